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

source bench/earlier_tree.sh
compare_with_earlier "${1:-86a6d721}" "land_tem_models_bench calc_tem_bench system_response_bench" <<'PYTHON'
import statistics
import sys

from bench.before_after import SIDES, Comparison, listed, milliseconds, print_table, program_total

LIMIT = 1.10
SOLVER = "orva::CalcTEM(*"
INVERSION = "orva::InvertLoop(*"
comparison = Comparison(name_end="$")


def models(pattern):
    return listed(comparison.program("after", "land_tem_models_bench"), pattern)


# Row: its program, its benchmark's name, the function counted, the benchmark function (a dump after
# each of its calls), and whether the count and time are per forward run.
ROWS = [("land_tem_models_bench", name, SOLVER, "forwardRun", False) for name in models("^BM_LandTem/")]
ROWS += [("land_tem_models_bench", name, INVERSION, "heldInversion", True) for name in models("^BM_LandTemInversion/")]
ROWS += [("calc_tem_bench", f"BM_CalcTEM_CentralLoop/{case}", SOLVER, "runCalcTem", False)
         for case in ("3_layers", "9_layers", "3_layers_ramp", "9_layers_ramp")]
ROWS += [("system_response_bench", name, SOLVER, name, False)
         for name in ("BM_Met1SystemResponse_Forward", "BM_SmoothShapeCentralLoopSystemResponse_Forward")]
ROWS += [("system_response_bench", "BM_Met1SystemResponse_FourIterations", INVERSION, "invertMet1", True)]


def instructions(side, row):
    program, name, counted, bench_function, per_run = row
    report, results = comparison.callgrind_report(side, program, name, [counted], bench_function)
    return program_total(report) / (results[-1]["forward_runs"] if per_run else 1), results[-1]


counted = comparison.on_both_sides(ROWS, instructions)
runs = comparison.rows_in_turns(ROWS)

print(f"before: {comparison.earlier}; instructions inside the solver of one forward run (callgrind); time of one"
      f" forward run: median of {comparison.rounds} runs in turns (ms); kernel evaluations of a forward run where"
      f" counted")
entries = []
for _, name, _, _, per_run in ROWS:
    counters = {side: counted[(side, name)][1] for side in SIDES}
    kernels = ""
    if "kernel_calls" in counters["after"]:
        kernels = f"{counters['before']['kernel_calls']:.0f} > {counters['after']['kernel_calls']:.0f}"
    elif per_run:
        kernels = f"{counters['before']['forward_runs']:.0f} / {counters['after']['forward_runs']:.0f} runs"
    ms = {side: statistics.median(milliseconds(row) / (row["forward_runs"] if per_run else 1)
                                  for row, _ in runs[(side, name)]) for side in SIDES}
    entries.append((name, {side: counted[(side, name)][0] for side in SIDES}, ms, [kernels]))
sys.exit(1 if print_table(entries, 64, 12, 3, [("kernels", 15)], LIMIT) else 0)
PYTHON
