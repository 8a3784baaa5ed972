#!/usr/bin/env bash
# The 500 MB XYZ survey import (bench/xyz_survey_file_bench.cpp) on this tree and on the tree before
# the survey readers read a line at a time, side by side in one run: the earlier tree is exported
# (git archive) into a temporary folder and the bench source copied into it; both are built as the
# shared build is (RelWithDebInfo without debug information, so the compiler cache serves the
# earlier tree), the two programs run in turns (three rounds, one import a process, so each peak
# memory is its import's), and the median times, the peak memories and their ratios (after /
# before) are printed. Status 1 when a run fails, the import is more than 10 % slower, or its peak
# memory is not lower.
#
# Usage: bench/xyz_survey_before_after.sh [earlier commit]   (JOBS sets the build's jobs)
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-$(git log -S readWholeXyzFile --format=%H -1 -- formats/xyz/xyz_survey_file.cpp)^}
source bench/earlier_tree.sh
earlier_tree_build "$base" build/release "${JOBS:-3}" xyz_survey_file_bench \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_DEBUG_INFO=none

/usr/bin/python3 - "$EARLIER/build/release/bench/xyz_survey_file_bench" build/release/bench/xyz_survey_file_bench \
  "$base" <<'PYTHON'
import statistics
import sys

from bench.before_after import programs_in_turns

before, after, base = sys.argv[1:4]
ROUNDS = 3
SLOWEST = 1.10
runs = {side: [rows[0] for rows in rows_of_runs]
        for side, rows_of_runs in programs_in_turns({"before": before, "after": after}, ROUNDS).items()}

name = runs["after"][0]["name"]
time = {side: statistics.median(r["real_time"] for r in runs[side]) for side in runs}
memory = {side: statistics.median(r["peak_rss_MiB"] for r in runs[side]) for side in runs}
print(f"before: {base}; {name}: {runs['after'][0]['bytes'] / 1e6:.0f} MB, {runs['after'][0]['stations']:.0f} stations;"
      f" medians of {ROUNDS} runs each, in turns")
print(f"{'':18} {'before':>10} {'after':>10} {'after/before':>13}")
print(f"{'time (ms)':18} {time['before']:10.0f} {time['after']:10.0f} {time['after'] / time['before']:13.2f}")
print(f"{'peak memory (MiB)':18} {memory['before']:10.0f} {memory['after']:10.0f} "
      f"{memory['after'] / memory['before']:13.2f}")
ok = time["after"] <= SLOWEST * time["before"] and memory["after"] < memory["before"]
sys.exit(0 if ok else 1)
PYTHON
