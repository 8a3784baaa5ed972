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
