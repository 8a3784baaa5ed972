"""Timing shared by the comparisons with the peer modeller (bench/*_vs_empymod.py) and pandas
(bench/*_vs_pandas.py): the median time of a Python call, and the median real times of a Google
Benchmark program's runs with their "kernel_calls" counters. The pandas comparisons print processor
time beside real time: on a loaded machine the real-time ratio flatters whichever side waits less.
The empymod comparisons run both sides in the same environment, read ORVA's values beside its times
and print how far the two sides' values are apart."""
import json
import os
import statistics
import subprocess
import sys
import time
import timeit
from typing import NamedTuple

import numpy as np

REPETITIONS = 5

# The allocator as ORVA's programs set it (base/freed_memory.h: blocks up to 32 MiB come from the
# heap and are reused, up to 1 GiB of free memory is kept), given to a Python process before it starts.
FREED_MEMORY_KEPT = "glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=33554432"
# One thread in the numerical libraries empymod uses (numpy's BLAS, numba).
ONE_THREAD = {"OMP_NUM_THREADS": "1", "OPENBLAS_NUM_THREADS": "1", "MKL_NUM_THREADS": "1", "NUMBA_NUM_THREADS": "1"}
SHARED_ENVIRONMENT = {"GLIBC_TUNABLES": FREED_MEMORY_KEPT, **ONE_THREAD}


def run_in_shared_environment():
    """Starts the calling script again in the environment both sides of an empymod comparison share,
    unless it already runs in it: the allocator keeps freed memory as ORVA's programs keep it, and the
    numerical libraries run on one thread (ORVA's bench programs run with --one_core). Left to itself,
    glibc serves empymod's large temporaries from mappings of their own, unmapped when freed, so that
    every call faults their pages in again (3900 page faults a call of the marine TEM computation)."""
    if any(os.environ.get(name) != value for name, value in SHARED_ENVIRONMENT.items()):
        os.execve(sys.executable, [sys.executable, *sys.argv], {**os.environ, **SHARED_ENVIRONMENT})


def bench_folder():
    """The folder of the benchmark programs: the script's argument, else build/bench/bench of the
    clone the script is in (tools/bench builds them there)."""
    if len(sys.argv) > 1:
        return sys.argv[1]
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "build", "bench", "bench")


def seconds_per_call(call):
    call()  # compiles empymod's kernels on the first use
    timer = timeit.Timer(call)
    number, _ = timer.autorange()
    return statistics.median(t / number for t in timer.repeat(REPETITIONS, number))


class Times(NamedTuple):
    """Median real and processor seconds of one computation."""
    real: float
    processor: float


def times_per_call(call):
    """Median real and processor seconds of a Python call, each repetition timed both ways."""
    call()
    number, _ = timeit.Timer(call).autorange()
    reals, processors = [], []
    for _ in range(REPETITIONS):
        real, processor = time.perf_counter(), time.process_time()
        for _ in range(number):
            call()
        reals.append((time.perf_counter() - real) / number)
        processors.append((time.process_time() - processor) / number)
    return Times(statistics.median(reals), statistics.median(processors))


def orva_medians(program, arguments=()):
    """The median entries of a Google Benchmark program's runs by run name, with their time scale;
    arguments go to the program (such as --benchmark_filter=...)."""
    output = subprocess.run([program, "--benchmark_format=json", f"--benchmark_repetitions={REPETITIONS}",
                             "--benchmark_report_aggregates_only=true", *arguments], check=True,
                            capture_output=True, text=True).stdout
    medians = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
            medians[entry["run_name"].split("/", 1)[1]] = (entry, scale)
    return medians


def orva_seconds(program):
    return {name: (entry["real_time"] * scale, entry.get("kernel_calls"))
            for name, (entry, scale) in orva_medians(program).items()}


def orva_times(program, arguments=()):
    return {name: Times(entry["real_time"] * scale, entry["cpu_time"] * scale)
            for name, (entry, scale) in orva_medians(program, arguments).items()}


def orva_responses(program):
    """The values a benchmark program computes, by run name (its --print_responses)."""
    output = subprocess.run([program, "--print_responses"], check=True, capture_output=True, text=True).stdout
    return {name: np.array([float(x) for x in numbers]) for name, *numbers in map(str.split, output.splitlines())}


def largest_relative_difference(values, reference, floor=0.0):
    """The largest of |value - reference| / |reference| (complex or real), a reference smaller than
    floor times the largest taken as that (values near a sign change)."""
    values, reference = np.asarray(values), np.asarray(reference)
    if values.shape != reference.shape:
        raise ValueError(f"{values.shape} values against {reference.shape}")
    scale = np.maximum(np.abs(reference), floor * np.max(np.abs(reference)))
    return float(np.max(np.abs(values - reference) / scale))


def orva_times_on_one_core(program, arguments=()):
    """orva_times with the program's parallel pieces on one core (--one_core)."""
    return orva_times(program, ["--one_core", *arguments])


ROUNDS = 3


def times_in_rounds(orva_run, empymod_calls):
    """ORVA's Times by name (orva_run: one run of its bench program) and empymod's of its calls by
    name, each the best of ROUNDS rounds that take turns: on a shared machine other work slows
    whichever side runs at the time, its processor time too (by up to 1.7 times for a second or so:
    a busy sibling of the core, memory traffic), and nothing makes a computation faster than it is."""
    orva_runs, empymod_runs = [], []
    for _ in range(ROUNDS):
        orva_runs.append(orva_run())
        empymod_runs.append({name: times_per_call(call) for name, call in empymod_calls.items()})
    return tuple({name: spread.best for name, spread in spread_across_processes(runs).items()}
                 for runs in (orva_runs, empymod_runs))


class Comparison(NamedTuple):
    """One computation timed on both sides (Times); the largest relative difference of the two sides'
    values and the most it may be for the row to pass (both computed the same thing); each side's
    largest relative deviation from the same computation done to convergence."""
    name: str
    orva: Times
    empymod: Times
    difference: float
    bound: float
    orva_error: float
    empymod_error: float


def duration(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale or unit == "us":
            return f"{seconds / scale:7.2f}{unit}"


class ComparisonTable:
    """Prints the rows of an empymod comparison as they come, under a heading that says how both sides
    ran and how loaded the machine was, and at the end exits non-zero if a row's two sides differ by
    more than its bound."""

    def __init__(self, title, width):
        self.width = width
        self.failures = []
        print(f"{title}\nempymod 2.5.4 and ORVA on one thread each, the allocator as ORVA's programs set it on both"
              f" sides; load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores.\nTimes: processor time,"
              f" the best of {ROUNDS} rounds' medians of {REPETITIONS} repetitions (on a loaded machine real time also"
              f" counts the waits for a core); ratio: empymod time / ORVA time, processor and real.\nDifference: the"
              f" largest relative difference of the two sides' values; error: each side's from the computation done"
              f" to convergence.\n")
        print(f"{'computation':{width}s} {'ORVA':>9s} {'empymod':>9s} {'ratio':>7s} {'real':>7s} {'difference':>10s}"
              f" {'bound':>7s} {'ORVA err':>8s} {'empymod err':>11s}", flush=True)

    def add(self, row):
        fails = not row.difference <= row.bound
        if fails:
            self.failures.append(row.name)
        print(f"{row.name:{self.width}s} {duration(row.orva.processor)} {duration(row.empymod.processor)}"
              f" {row.empymod.processor / row.orva.processor:6.1f}x {row.empymod.real / row.orva.real:6.1f}x"
              f" {row.difference:10.1e} {row.bound:7.0e} {row.orva_error:8.1e} {row.empymod_error:11.1e}"
              f"{'  FAILS' if fails else ''}", flush=True)

    def add_orva_only(self, name, times):
        print(f"{name:{self.width}s} {duration(times.processor)}", flush=True)

    def finish(self):
        print(f"\nload average at the end {os.getloadavg()[0]:.1f}")
        if self.failures:
            sys.exit(f"the two sides differ by more than the bound in: {', '.join(self.failures)}")


def print_against_pandas(what, orva, reference, size, version):
    """Prints ORVA's medians of one file read (Times by run name) beside pandas's Times of the same
    bytes and the ratios (pandas time / ORVA time), real and processor."""
    print(f"pandas {version}, medians of {REPETITIONS} repetitions, {size / 1e6:.1f} MB\n")
    print(f"{'computation':40s} {'ORVA':>10s} {'pandas':>10s} {'ratio':>7s} {'ORVA cpu':>10s} {'pandas cpu':>10s}"
          f" {'cpu ratio':>9s}")
    for name, mine in orva.items():
        print(f"{what + ', ' + name:40s} {mine.real * 1e3:8.1f}ms {reference.real * 1e3:8.1f}ms"
              f" {reference.real / mine.real:7.2f} {mine.processor * 1e3:8.1f}ms {reference.processor * 1e3:8.1f}ms"
              f" {reference.processor / mine.processor:9.2f}")


PROCESSES = 5


class Spread(NamedTuple):
    """Times of one computation across processes: the median and the best of the processes' medians."""
    median: Times
    best: Times


def spread_across_processes(runs):
    """The Spread by name of several processes' Times by name (one dict per process): a process's
    allocator state can make all its repetitions slow alike, so only a comparison across processes
    says what the computation costs."""
    return {name: Spread(Times(statistics.median(run[name].real for run in runs),
                               statistics.median(run[name].processor for run in runs)),
                         Times(min(run[name].real for run in runs), min(run[name].processor for run in runs)))
            for name in runs[0]}


def print_spread_against_pandas(what, orva, references, size, version):
    """Prints ORVA's Spread by name beside pandas's Spreads of the same bytes (by how pandas ran), each
    measured in PROCESSES processes, with the ratios (pandas time / ORVA time) of the medians and of the
    best."""
    print(f"pandas {version}, {PROCESSES} processes of {REPETITIONS} repetitions each, {size / 1e6:.1f} MB:"
          f" the median and the best of the processes' medians\n")
    width = max(len(f"{what}, {name}, {how}") for name in orva for how in references)
    print(f"{'computation':{width}s} {'':6s} {'ORVA':>10s} {'pandas':>10s} {'ratio':>7s} {'ORVA cpu':>10s}"
          f" {'pandas cpu':>10s} {'cpu ratio':>9s}")
    for name, mine in orva.items():
        for how, reference in references.items():
            for kind, ours, theirs in (("median", mine.median, reference.median), ("best", mine.best, reference.best)):
                print(f"{what + ', ' + name + ', ' + how:{width}s} {kind:6s} {ours.real * 1e3:8.1f}ms"
                      f" {theirs.real * 1e3:8.1f}ms {theirs.real / ours.real:7.2f} {ours.processor * 1e3:8.1f}ms"
                      f" {theirs.processor * 1e3:8.1f}ms {theirs.processor / ours.processor:9.2f}")
