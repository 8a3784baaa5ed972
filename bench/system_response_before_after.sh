#!/usr/bin/env bash
# MET1's forward run and inversion with a measured system response (bench/system_response_bench.cpp)
# timed on this tree and on the commit before the system-response convolution from time 0, side by
# side in one run: the earlier tree is exported (git archive) into a temporary folder and the bench
# source copied into it; both are built optimised, the two programs run in turns (five rounds), and
# for each benchmark the median times and their ratio (after / before) are printed, with the
# misfits both reached. Status 1 when a ratio exceeds 1.5: for an inversion, the ratio per forward
# run, since a tree that fits better may rightly iterate longer (both counts are printed).
#
# Usage: bench/system_response_before_after.sh [earlier commit]   (JOBS sets the build's jobs)
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-$(git log --diff-filter=A --format=%H -- forward/step_response_convolution.cpp | tail -1)^}
source bench/earlier_tree.sh
earlier_tree_build "$base" build/bench "${JOBS:-$(nproc)}" system_response_bench \
  -DCMAKE_BUILD_TYPE=Release -DORVA_BUILD_TESTS=OFF

/usr/bin/python3 - "$EARLIER/build/bench/bench/system_response_bench" build/bench/bench/system_response_bench "$base" <<'PYTHON'
import statistics
import sys

from bench.before_after import programs_in_turns

before, after, base = sys.argv[1:4]
ROUNDS = 5
LIMIT = 1.5
runs = programs_in_turns({"before": before, "after": after}, ROUNDS)
times = {side: {} for side in runs}
counters = {side: {} for side in runs}
units = {}
for side, rows_of_runs in runs.items():
    for rows in rows_of_runs:
        for row in rows:
            times[side].setdefault(row["name"], []).append(row["real_time"])
            counters[side][row["name"]] = row
            units[row["name"]] = row["time_unit"]


def described(row):
    words = [f"misfit {row['percent_misfit']:.4g} %"]
    if "iterations" in row and "forward_runs" in row:
        words.append(f"{row['iterations']:.0f} iterations, {row['forward_runs']:.0f} forward runs")
    return ", ".join(words)


worst = 0.0
print(f"before: {base}; medians of {ROUNDS} runs each, in turns")
print(f"{'benchmark':34} {'before':>10} {'after':>10} {'after/before':>13}")
for name in times["after"]:
    b = statistics.median(times["before"][name])
    a = statistics.median(times["after"][name])
    ratio = a / b
    print(f"{name:34} {b:10.4g} {a:10.4g} {ratio:13.2f}  ({units[name]})")
    print(f"    before: {described(counters['before'][name])}; after: {described(counters['after'][name])}")
    if all("forward_runs" in counters[side][name] for side in ("before", "after")):
        per = [statistics.median(times[side][name]) / counters[side][name]["forward_runs"] for side in ("before", "after")]
        ratio = per[1] / per[0]
        print(f"    per forward run: {per[0]:.4g} and {per[1]:.4g} {units[name]}, ratio {ratio:.2f} (the one checked)")
    worst = max(worst, ratio)
print(f"largest checked ratio {worst:.2f} (allowed {LIMIT})")
sys.exit(0 if worst <= LIMIT else 1)
PYTHON
