"""Timing shared by the comparisons with the peer modeller (bench/*_vs_empymod.py): the median time
of a Python call, and the median real times of a Google Benchmark program's runs with their
"kernel_calls" counters."""
import json
import statistics
import subprocess
import timeit

REPETITIONS = 5


def seconds_per_call(call):
    call()  # compiles empymod's kernels on the first use
    timer = timeit.Timer(call)
    number, _ = timer.autorange()
    return statistics.median(t / number for t in timer.repeat(REPETITIONS, number))


def orva_seconds(program):
    output = subprocess.run([program, "--benchmark_format=json", f"--benchmark_repetitions={REPETITIONS}",
                             "--benchmark_report_aggregates_only=true"], check=True, capture_output=True,
                            text=True).stdout
    times = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
            times[entry["run_name"].split("/", 1)[1]] = (entry["real_time"] * scale, entry.get("kernel_calls"))
    return times


def print_against_pandas(what, orva, reference, size, version):
    """Prints ORVA's medians of one file read beside pandas.read_csv's of the same bytes and the ratio
    (pandas time / ORVA time)."""
    print(f"pandas {version}, medians of {REPETITIONS} repetitions, {size / 1e6:.1f} MB\n")
    print(f"{'computation':40s} {'ORVA':>10s} {'pandas':>10s} {'ratio':>7s}")
    for name, (seconds, _) in orva.items():
        print(f"{what + ', ' + name:40s} {seconds * 1e3:8.1f}ms {reference * 1e3:8.1f}ms {reference / seconds:7.2f}")
