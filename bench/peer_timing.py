"""Timing shared by the comparisons with the peer modeller (bench/*_vs_empymod.py) and pandas
(bench/*_vs_pandas.py): the median time of a Python call, and the median real times of a Google
Benchmark program's runs with their "kernel_calls" counters. The pandas comparisons print processor
time beside real time: on a loaded machine the real-time ratio flatters whichever side waits less."""
import json
import statistics
import subprocess
import time
import timeit
from typing import NamedTuple

REPETITIONS = 5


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
