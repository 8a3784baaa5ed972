#!/usr/bin/env bash
# The Resistivity Model dialog's committed cell edit (bench/model_dialog_bench: a resistivity typed
# anew, the grid applied, the window redrawn) and the grid editor window's open, sort and save
# (bench/grid_editor_bench) on this tree and on two earlier ones, side by side in one run, by the
# instructions of one edit (one pass) and by time:
# - instructions: each benchmark under callgrind for two repetitions, collecting inside the benchmark
#   function for a cell edit and the last count dumped after the window's redraw taken (the second
#   repetition's edit, its set-up's redraw left out); for a grid editor row inside the routine it
#   names, the second repetition's count taken;
# - time: the benchmark programs run in turns, one row a process, the three trees' runs of a row one
#   after the other and each tree first in turn, ROUNDS rounds (default 9), every run held to the core
#   PIN_CORE (default 1) by taskset; the median of each row's processor time printed.
# The earlier trees default to 2e09f4a2, before a grid's typed cell was announced ahead of a button
# and a computed curve outside the frames widened them, and ae766d49, the tree whose cell edit took
# 8-14 % more time than 2e09f4a2's for the same instructions (a grid cell's value asked by writing its
# text into 100 blank-padded characters and scanning them back, a loop whose place in the program
# then cost a cache line more); each is exported (git archive) and its benches built as the shared
# build is (RelWithDebInfo without debug information, so the compiler cache serves it). An earlier
# tree's build folder may be named instead of a commit (as NAME=FOLDER to be shown as NAME): its bench
# programs are then used as they are.
# Status 1 when a run fails or a row is over a limit: against each earlier tree its instructions by
# more than IR_NOISE (default 0.002: the grid editor's passes count a few hundred thousand more or
# fewer as the heap lies, 0.06 % of a sort), and its time by more than TIME_NOISE (default 0.03, the
# spread of the medians of a row timed against itself on a busy machine). Over a limit is marked
# beside the ratio.
#
# Usage: bench/model_dialog_before_after.sh [first earlier commit | build folder] [second one]
#        (JOBS sets the build's jobs and the callgrind runs at once; ROUNDS the timed rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

export PIN_CORE=${PIN_CORE:-1} ROUNDS=${ROUNDS:-9}
source bench/earlier_tree.sh
compare_with_earlier_trees "${1:-2e09f4a2} ${2:-ae766d49}" "model_dialog_bench grid_editor_bench" <<'PYTHON'
import os
import statistics
import sys

from bench.before_after import Comparison, milliseconds, program_total

comparison = Comparison(name_end="(/|$)")
EARLIER = comparison.sides[:-1]
IR_NOISE = float(os.environ.get("IR_NOISE", "0.002"))
TIME_NOISE = float(os.environ.get("TIME_NOISE", "0.03"))

# Row: its program, its benchmark's name, the functions counted, the benchmark function and the
# function after whose last call the count is taken (None: the benchmark function's second call).
ROWS = [("model_dialog_bench", name, ["*commitCellEdit<*"], name, "orva::RedrawSounding(*")
        for name in ("CellEditSchlumberger60", "CellEditTem20")]
ROWS += [("grid_editor_bench", f"grid_editor/{name}", [f"orva::{routine}(*"], function, None)
         for name, routine, function in (("open_csv", "YYGridLoadCsv", "BM_OpenCsv"),
                                         ("sort_reading", "WGridSort", "BM_SortOnAReading"),
                                         ("save_csv", "YYGridSaveCsv", "BM_SaveCsv"))]


def instructions(side, row):
    program, name, counted, bench_function, dump_after = row
    report, _ = comparison.callgrind_report(side, program, name, counted, bench_function, dump_after=dump_after)
    return program_total(report)


counted = comparison.on_both_sides(ROWS, instructions)
runs = comparison.rows_in_turns(ROWS)


def ratio_text(ratio, limit):
    return f"{ratio:6.3f}" + ("!" if ratio > limit else " ")


print(f"earlier trees: {', '.join(EARLIER)}; instructions of one edit or pass (callgrind, millions); processor"
      f" time: median of {comparison.rounds} runs in turns on core {os.environ['PIN_CORE']} (ms); ratios after /"
      f" earlier, ! over the limit")
print(f"{'':26}" + "".join(f" {'Ir ' + side:>12}" for side in comparison.sides) +
      "".join(f" {'/' + side:>9}" for side in EARLIER) + "".join(f" {'ms ' + side:>12}" for side in comparison.sides) +
      "".join(f" {'/' + side:>9}" for side in EARLIER))
failed = False
for _, name, _, _, _ in ROWS:
    ir = {side: counted[(side, name)] / 1e6 for side in comparison.sides}
    ms = {side: statistics.median(milliseconds(row, "cpu_time") for row, _ in runs[(side, name)])
          for side in comparison.sides}
    columns = [f"{name:26}"]
    for quantity, limit in ((ir, 1.0 + IR_NOISE), (ms, 1.0 + TIME_NOISE)):
        columns += [f" {quantity[side]:12.3f}" for side in comparison.sides]
        for side in EARLIER:
            ratio = quantity["after"] / quantity[side]
            failed = failed or ratio > limit
            columns.append(f" {ratio_text(ratio, limit):>9}")
    print("".join(columns))
sys.exit(1 if failed else 0)
PYTHON
