#!/usr/bin/env bash
# The forward routine table's dispatch (every forward run of the commands: the solver, then the look
# at its response for one that gives no number) on this tree and on an earlier one, side by side in
# one run, by instructions and by time: the dispatched forward runs of forward_routine_table_bench
# (a Schlumberger sounding, a coil sounding in ppm and a central loop, per forward run) and the
# one-thread inversions of inversion_loop_bench (whole runs).
# - instructions: each benchmark under callgrind, collecting inside the dispatched run (the bench's
#   forwardRun; per forward run) or inside InvertLoop, for two repetitions and the second one's count
#   taken, so that the program's start and one-time set-up are left out;
# - time: the benchmark programs run in turns, one row a process, each tree first in turn, ROUNDS
#   rounds (default 9), every run held to the core PIN_CORE (default 1) by taskset; the median of
#   each row's processor time printed (per forward run for the dispatched runs).
# The earlier tree defaults to 0d7952b9, before the dispatch looked at the response; it is exported
# (git archive) with this tree's bench sources and built as the shared build is (RelWithDebInfo
# without debug information, so the compiler cache serves it); an earlier build folder may be named
# instead. Status 1 when a run fails or a row is over a limit: 1.01 times the earlier instructions,
# or its time by more than TIME_NOISE (default 0.03, the spread of the medians of a row timed
# against itself on a busy machine). Over a limit is marked beside the ratio.
#
# Usage: bench/forward_dispatch_before_after.sh [earlier commit | build folder]
#        (JOBS sets the build's jobs and the callgrind runs at once; ROUNDS the timed rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

export PIN_CORE=${PIN_CORE:-1} ROUNDS=${ROUNDS:-9}
source bench/earlier_tree.sh
compare_with_earlier "${1:-0d7952b9}" "forward_routine_table_bench inversion_loop_bench" <<'PYTHON'
import os
import statistics
import sys

from bench.before_after import Comparison, listed, milliseconds, program_total

comparison = Comparison(name_end="$")
TIME_NOISE = float(os.environ.get("TIME_NOISE", "0.03"))
INSTRUCTION_LIMIT = 1.01
INVERSION = "orva::InvertLoop(*"

# Row: its program, its benchmark's name, the function counted, the function after each call of
# which the count is dumped (a function the benchmark library calls through a pointer, so never
# inlined), and whether the count and time are per forward run.
ROWS = [("forward_routine_table_bench", name, "orva::(anonymous namespace)::forwardRun(*",
         "orva::(anonymous namespace)::dispatchedRuns(*", True)
        for name in listed(comparison.program("after", "forward_routine_table_bench"), "^dispatchedRuns/")]
ROWS += [("inversion_loop_bench", name, INVERSION, f"orva::(anonymous namespace)::{name.split('/')[0]}(*", False)
         for name in ("BM_InvertLoop_Schlumberger3Layers25Points", "BM_InvertLoop_CoilPpm3Layers13Frequencies",
                      "BM_OccamAushield/one_thread:1", "BM_MarineTem3LayersDigitalFilter/one_thread:1")]


def instructions(side, row):
    program, name, counted, dumped, per_run = row
    report, results = comparison.callgrind_report(side, program, name, [counted], None, dump_after=dumped)
    return program_total(report) / (results[-1]["forward_runs"] if per_run else 1)


counted = comparison.on_both_sides(ROWS, instructions)
runs = comparison.rows_in_turns(ROWS)


def over(ratio, limit):
    return f"{ratio:7.4f}" + ("!" if ratio > limit else " ")


print(f"earlier tree: {comparison.earlier}; instructions inside one dispatched forward run or one inversion"
      f" (callgrind); processor time: median of {comparison.rounds} runs in turns on core {os.environ['PIN_CORE']} (ms,"
      f" per forward run for the dispatched runs); ratios after / before, ! over the limit")
print(f"{'':48} {'Ir before':>14} {'Ir after':>14} {'ratio':>8} {'ms before':>11} {'ms after':>11} {'ratio':>8}")
failed = False
for program, name, _, _, per_run in ROWS:
    ir = {side: counted[(side, name)] for side in comparison.sides}
    ms = {side: statistics.median(milliseconds(row, "cpu_time") / (row["forward_runs"] if per_run else 1)
                                  for row, _ in runs[(side, name)]) for side in comparison.sides}
    ir_ratio, ms_ratio = ir["after"] / ir["before"], ms["after"] / ms["before"]
    failed = failed or ir_ratio > INSTRUCTION_LIMIT or ms_ratio > 1.0 + TIME_NOISE
    print(f"{name:48} {ir['before']:14,.0f} {ir['after']:14,.0f} {over(ir_ratio, INSTRUCTION_LIMIT):>8}"
          f" {ms['before']:11.4f} {ms['after']:11.4f} {over(ms_ratio, 1.0 + TIME_NOISE):>8}")
sys.exit(1 if failed else 0)
PYTHON
