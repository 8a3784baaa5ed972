#!/usr/bin/env bash
# The land TEM solver on this tree and on an earlier one, side by side in one run, by the instructions
# of one forward run and by wall time: the earths of bench/land_tem_models_bench.cpp (a thin conductor
# on a resistive layer, resistivity rising through three layers or sixteen, and falling; central and
# coincident loops; without and with a system response), calc_tem_bench's layered earths, the forward
# runs of system_response_bench and two land TEM inversions held to four iterations (per forward run).
# - instructions: each benchmark under callgrind, collecting inside the solver only (CalcTEM; for an
#   inversion InvertLoop, divided by its forward runs), run for two repetitions and the second one's
#   count taken, so that the program's start and one-time set-up are left out;
# - time: the benchmark programs run in turns, one row a process, ROUNDS rounds (default 5), and the
#   median of each row's time printed (per forward run for an inversion).
# The earlier tree defaults to 86a6d721, before the step response measured its late decay against a
# resistive layer's half-space; it is exported (git archive) and its benches built as the shared
# build is (RelWithDebInfo without debug information, so the compiler cache serves it). An earlier
# tree's build folder may be named instead of a commit: its bench programs are then used as they are.
# Status 1 when a run fails or a row takes more than 1.10 times the instructions of the earlier tree:
# the instructions are the measure checked, as the same run gives the same count every time, where
# on a shared machine the time moves by more than the limit from run to run (both are printed).
#
# Usage: bench/land_tem_before_after.sh [earlier commit | earlier build folder]
#        (JOBS sets the build's jobs and the callgrind runs at once; ROUNDS the timed rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

benches="land_tem_models_bench calc_tem_bench system_response_bench"
earlier=${1:-86a6d721}
source bench/earlier_tree.sh
earlier_bench_folder "$earlier" build/release "${JOBS:-3}" "$benches" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_DEBUG_INFO=none

/usr/bin/python3 - "$BEFORE_FOLDER" build/release/bench "$earlier" "${JOBS:-3}" "${ROUNDS:-5}" <<'PYTHON'
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

before_folder, after_folder, earlier, jobs, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
LIMIT = 1.10
SIDES = {"before": before_folder, "after": after_folder}
SOLVER = "orva::CalcTEM(*"
INVERSION = "orva::InvertLoop(*"


def listed(program, pattern):
    out = subprocess.run([os.path.join(after_folder, program), "--benchmark_list_tests=true",
                          "--benchmark_filter=" + pattern], check=True, capture_output=True, text=True).stdout
    return out.split()


# Row: its program, its benchmark's name, the function counted, the benchmark function (a dump after
# each of its calls), and whether the count and time are per forward run.
ROWS = [("land_tem_models_bench", name, SOLVER, "forwardRun", False) for name in listed("land_tem_models_bench", "^BM_LandTem/")]
ROWS += [("land_tem_models_bench", name, INVERSION, "heldInversion", True)
         for name in listed("land_tem_models_bench", "^BM_LandTemInversion/")]
ROWS += [("calc_tem_bench", f"BM_CalcTEM_CentralLoop/{case}", SOLVER, "runCalcTem", False)
         for case in ("3_layers", "9_layers", "3_layers_ramp", "9_layers_ramp")]
ROWS += [("system_response_bench", name, SOLVER, name, False)
         for name in ("BM_Met1SystemResponse_Forward", "BM_SmoothShapeCentralLoopSystemResponse_Forward")]
ROWS += [("system_response_bench", "BM_Met1SystemResponse_FourIterations", INVERSION, "invertMet1", True)]


def only(name):
    return "--benchmark_filter=^" + re.escape(name) + "$"


def first_of_each_key(pairs):
    """A row's fields, the benchmark's own before a counter of the same name (an inversion's iterations)."""
    fields = {}
    for key, value in pairs:
        fields.setdefault(key, value)
    return fields


def checked_rows(side, name, output):
    rows = json.loads(output, object_pairs_hook=first_of_each_key)["benchmarks"] if output.strip() else []
    if not rows:
        sys.exit(f"{side}: {name}: the program ran no such benchmark")
    for row in rows:
        if row.get("error_occurred"):
            sys.exit(f"{side}: {row['name']}: {row.get('error_message')}")
    return [row for row in rows if row.get("run_type") == "iteration"]


def instructions(side, row):
    program, name, counted, bench_function, per_run = row
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", f"--toggle-collect={counted}",
             f"--dump-after=orva::(anonymous namespace)::{bench_function}(*",
             os.path.join(SIDES[side], program), only(name), "--benchmark_min_time=0.001",
             "--benchmark_repetitions=2", "--benchmark_format=json"],
            capture_output=True, text=True, env=dict(os.environ, TMPDIR=folder))
        if run.returncode != 0:
            sys.exit(f"{side}: {name} under callgrind: status {run.returncode}\n{run.stderr[-2000:]}")
        results = checked_rows(side, name, run.stdout)
        if any(r["iterations"] != 1 for r in results):
            sys.exit(f"{side}: {name}: more than one iteration under callgrind")
        if not os.path.exists(out + ".2"):
            sys.exit(f"{side}: {name}: callgrind made no count of the second repetition")
        annotated = subprocess.run(["callgrind_annotate", "--threshold=100", out + ".2"],
                                   check=True, capture_output=True, text=True).stdout
    total = int(re.search(r"^\s*([\d,]+)\s.*PROGRAM TOTALS", annotated, re.M).group(1).replace(",", ""))
    if total == 0:
        sys.exit(f"{side}: {name}: no instructions counted inside {counted}")
    runs = results[-1]["forward_runs"] if per_run else 1
    return total / runs, results[-1]


def timed(side, row):
    program, name, per_run = row[0], row[1], row[4]
    run = subprocess.run([os.path.join(SIDES[side], program), only(name), "--benchmark_format=json"],
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{side}: {name}: status {run.returncode}")
    (result,) = checked_rows(side, name, run.stdout)
    unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[result["time_unit"]]
    return result["real_time"] * unit / (result["forward_runs"] if per_run else 1)


counts, counters = {}, {}
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    futures = {(side, row[1]): pool.submit(instructions, side, row) for row in ROWS for side in SIDES}
    for key, future in futures.items():
        counts[key], counters[key] = future.result()

times = {}
for round_ in range(rounds):
    for row in ROWS:
        for side in (["before", "after"] if round_ % 2 == 0 else ["after", "before"]):
            times.setdefault((side, row[1]), []).append(timed(side, row))

print(f"before: {earlier}; instructions inside the solver of one forward run (callgrind); time of one forward run:"
      f" median of {rounds} runs in turns (ms); kernel evaluations of a forward run where counted")
print(f"{'':64} {'Ir before':>12} {'Ir after':>12} {'ratio':>6} {'ms before':>10} {'ms after':>9} {'ratio':>6}"
      f" {'kernels':>15}")
failed = False
for row in ROWS:
    name = row[1]
    ir = {side: counts[(side, name)] for side in SIDES}
    ms = {side: statistics.median(times[(side, name)]) for side in SIDES}
    ir_ratio, ms_ratio = ir["after"] / ir["before"], ms["after"] / ms["before"]
    kernels = ""
    if "kernel_calls" in counters[("after", name)]:
        kernels = f"{counters[('before', name)]['kernel_calls']:.0f} > {counters[('after', name)]['kernel_calls']:.0f}"
    elif row[4]:
        kernels = f"{counters[('before', name)]['forward_runs']:.0f} / {counters[('after', name)]['forward_runs']:.0f} runs"
    slower = ir_ratio > LIMIT
    failed = failed or slower
    print(f"{name:64} {ir['before']:12,.0f} {ir['after']:12,.0f} {ir_ratio:6.3f} {ms['before']:10.3f} {ms['after']:9.3f}"
          f" {ms_ratio:6.3f} {kernels:>15}{'  SLOWER' if slower else ''}")
sys.exit(1 if failed else 0)
PYTHON
