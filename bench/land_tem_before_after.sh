#!/usr/bin/env bash
# The land TEM solver on this tree and on three earlier ones, side by side in one run, by the
# instructions of one forward run and by processor time: the earths of bench/land_tem_models_bench.cpp
# (thin conductors on resistive layers, resistivity rising through three layers or sixteen, and falling,
# smooth earths of 30, 60 and 100 layers; central and coincident loops; without and with a system
# response), calc_tem_bench's layered earths, the forward runs of system_response_bench and two land
# TEM inversions held to four iterations (per forward run).
# - instructions: each benchmark under callgrind, collecting inside the solver only (CalcTEM; for an
#   inversion InvertLoop, divided by its forward runs), run for two repetitions and the second one's
#   count taken, so that the program's start and one-time set-up are left out;
# - time: the benchmark programs run in turns, one row a process, the three trees' runs of a row one
#   after the other and each tree first in turn, ROUNDS rounds (default 9), every run held to the core
#   PIN_CORE (default 1) by taskset; the median of each row's processor time printed (per forward run
#   for an inversion): on a shared machine the wall time of a run held to one core counts the other
#   processes that the core serves too (twice the processor time and more under a load of 30).
# The earlier trees default to 86a6d721, before the step response measured its late decay against a
# resistive layer's half-space, 2e09f4a2, before it read the late decay to 1 s, and 0d7952b9, before
# the layer recursion's last pair was brought into range (its values over about 30 layers and more are
# not numbers: its rows there are timed as they run), the TEM walks added remainders only where known
# and the step response's grid ended on fixed times; each is exported (git archive) and its benches
# built as the shared build is (RelWithDebInfo without debug information, so the compiler cache serves
# it). An earlier tree's build folder may be named instead of a commit (as NAME=FOLDER to be shown as
# NAME): its bench programs are then used as they are.
# Status 1 when a run fails or a row is over a limit: against the first earlier tree 1.10 times its
# instructions for every row, and 1.10 times its time for the rows of land_tem_models_bench; against
# the second and the third their instructions, and their time by more than TIME_NOISE (default 0.03,
# the spread of the medians of a row timed against itself on a busy machine). Over a limit is marked
# beside the ratio.
#
# Usage: bench/land_tem_before_after.sh [first earlier commit | build folder] [second one] [third one]
#        (JOBS sets the build's jobs and the callgrind runs at once; ROUNDS the timed rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

export PIN_CORE=${PIN_CORE:-1} ROUNDS=${ROUNDS:-9}
source bench/earlier_tree.sh
compare_with_earlier_trees "${1:-86a6d721} ${2:-2e09f4a2} ${3:-0d7952b9}" "land_tem_models_bench calc_tem_bench system_response_bench" <<'PYTHON'
import os
import statistics
import sys

from bench.before_after import Comparison, listed, milliseconds, program_total

SOLVER = "orva::CalcTEM(*"
INVERSION = "orva::InvertLoop(*"
comparison = Comparison(name_end="$")
EARLIER = FIRST, SECOND, THIRD = comparison.sides[:3]
TIME_NOISE = float(os.environ.get("TIME_NOISE", "0.03"))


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


def limits(program):
    """{earlier side: (instruction limit, time limit or None)} of a row of the program."""
    return {FIRST: (1.10, 1.10 if program == "land_tem_models_bench" else None), SECOND: (1.0, 1.0 + TIME_NOISE),
            THIRD: (1.0, 1.0 + TIME_NOISE)}


def instructions(side, row):
    program, name, counted, bench_function, per_run = row
    report, results = comparison.callgrind_report(side, program, name, [counted], bench_function)
    return program_total(report) / (results[-1]["forward_runs"] if per_run else 1), results[-1]


counted = comparison.on_both_sides(ROWS, instructions)
runs = comparison.rows_in_turns(ROWS)


def ratio_text(ratio, limit):
    return f"{ratio:6.3f}" + ("!" if limit is not None and ratio > limit else " ")


print(f"earlier trees: {', '.join(EARLIER)}; instructions inside the solver of one forward run (callgrind, millions);"
      f" processor time of one forward run: median of {comparison.rounds} runs in turns on core {os.environ['PIN_CORE']} (ms);"
      f" ratios after / earlier, ! over the limit; kernel evaluations of a forward run where counted")
print(f"{'':64} " + " ".join(f"{'Ir ' + side:>12}" for side in EARLIER) + f" {'Ir after':>10} " +
      " ".join(f"{'/' + side:>9}" for side in EARLIER) + " " + " ".join(f"{'ms ' + side:>12}" for side in EARLIER) +
      f" {'ms after':>9} " + " ".join(f"{'/' + side:>9}" for side in EARLIER) + f" {'kernels':>28}")
failed = False
for program, name, _, _, per_run in ROWS:
    ir = {side: counted[(side, name)][0] / 1e6 for side in comparison.sides}
    ms = {side: statistics.median(milliseconds(row, "cpu_time") / (row["forward_runs"] if per_run else 1)
                                  for row, _ in runs[(side, name)]) for side in comparison.sides}
    counters = {side: counted[(side, name)][1] for side in comparison.sides}
    kernels = ""
    if "kernel_calls" in counters["after"]:
        kernels = " > ".join(f"{counters[side]['kernel_calls']:.0f}" for side in comparison.sides)
    elif per_run:
        kernels = " / ".join(f"{counters[side]['forward_runs']:.0f}" for side in comparison.sides) + " runs"
    columns = []
    for measure, quantity, width in ((0, ir, 10), (1, ms, 9)):
        columns += [f"{quantity[side]:12.3f}" for side in EARLIER] + [f"{quantity['after']:{width}.3f}"]
        for side in EARLIER:
            ratio = quantity["after"] / quantity[side]
            limit = limits(program)[side][measure]
            failed = failed or (limit is not None and ratio > limit)
            columns.append(f"{ratio_text(ratio, limit):>9}")
    print(f"{name:64} " + " ".join(columns) + f" {kernels:>28}")
sys.exit(1 if failed else 0)
PYTHON
