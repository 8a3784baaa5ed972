#!/usr/bin/env bash
# The sounding window's redraw (bench/sounding_window_bench: a Schlumberger sounding, the same with
# IP, whose model pane has two panels side by side, and a central-loop TEM sounding) and the flat data
# export (bench/flat_data_system_bench: 10000 soundings written) on this tree and on an earlier one,
# side by side in one run, by instructions and by time:
# - instructions: each benchmark under callgrind for two repetitions, collecting inside
#   RedrawSounding (one redraw) or ExportFlatData (the three exports of a repetition), the second
#   repetition's count taken;
# - time: the benchmark programs run in turns, one row a process, each tree first in turn, ROUNDS
#   rounds (default 9), every run held to the core PIN_CORE (default 1) by taskset; the median of each
#   row's processor time printed.
# The earlier tree defaults to 0d7952b9, before the x labels and bottom titles of panels side by
# side kept a room off their shared edge and the export wrote a marine TEM offset series' offsets;
# it is exported (git archive) and its benches built as the shared build is (RelWithDebInfo without
# debug information, so the compiler cache serves it). An earlier tree's build folder may be named
# instead of a commit: its bench programs are then used as they are.
# Status 1 when a run fails or a row is over a limit: its instructions by more than IR_NOISE (default
# 0.002) or its time by more than TIME_NOISE (default 0.03, the spread of the medians of a row timed
# against itself on a busy machine). Over a limit is marked beside the ratio.
#
# Usage: bench/model_pane_before_after.sh [earlier commit | build folder]
#        (JOBS sets the build's jobs and the callgrind runs at once; ROUNDS the timed rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

export PIN_CORE=${PIN_CORE:-1} ROUNDS=${ROUNDS:-9}
source bench/earlier_tree.sh
compare_with_earlier_trees "${1:-0d7952b9}" "sounding_window_bench flat_data_system_bench" <<'PYTHON'
import os
import statistics
import sys

from bench.before_after import Comparison, milliseconds, program_total

comparison = Comparison(name_end="(/|$)")
EARLIER = comparison.sides[:-1]
IR_NOISE = float(os.environ.get("IR_NOISE", "0.002"))
TIME_NOISE = float(os.environ.get("TIME_NOISE", "0.03"))

# Row: its program, its benchmark's name, the functions counted, the benchmark function and the
# iterations of a repetition.
REDRAWS = [("sounding_window_bench", name, ["orva::RedrawSounding(*"], name, 1)
           for name in ("RedrawSchlumberger40", "RedrawSchlumbergerIp40", "RedrawTem20")]
EXPORTS = [("flat_data_system_bench", "export/10000_soundings", ["orva::ExportFlatData(*"], "BM_ExportFlatData", 3)]
ROWS = REDRAWS + EXPORTS


def instructions(side, row):
    program, name, counted, bench_function, iterations = row
    report, _ = comparison.callgrind_report(side, program, name, counted, bench_function, iterations)
    return program_total(report)


counted = comparison.on_both_sides(REDRAWS, instructions)
comparison.jobs = 1  # the export writes into one fixed folder: one run at a time
counted.update(comparison.on_both_sides(EXPORTS, instructions))
runs = comparison.rows_in_turns(ROWS)


def ratio_text(ratio, limit):
    return f"{ratio:6.3f}" + ("!" if ratio > limit else " ")


print(f"earlier tree: {', '.join(EARLIER)}; instructions of one repetition (callgrind, millions); processor"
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
