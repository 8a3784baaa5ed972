#!/usr/bin/env bash
# MET1's forward run and inversion with a measured system response (bench/system_response_bench.cpp)
# timed on this tree and on the commit before the system-response convolution from time 0, side by
# side in one run: the earlier tree is exported (git archive) into a temporary folder and the bench
# source copied into it; both are built optimised, the two programs run in turns (five rounds), and
# for each benchmark the median times and their ratio (after / before) are printed, with the
# misfits both reached. Status 1 when a ratio exceeds 1.5.
#
# Usage: bench/system_response_before_after.sh [earlier commit]   (JOBS sets the build's jobs)
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-$(git log --diff-filter=A --format=%H -- forward/step_response_convolution.cpp | tail -1)^}
jobs=${JOBS:-$(nproc)}
earlier=$(mktemp -d)
trap 'rm -rf "$earlier"' EXIT
git archive "$base" | tar -x -C "$earlier"
cp bench/system_response_bench.cpp "$earlier/bench/"

export CCACHE_NOHASHDIR=1
for tree in "$PWD" "$earlier"; do
  (cd "$tree" && export CCACHE_BASEDIR="$tree" &&
     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_BUILD_TESTS=OFF >/dev/null &&
     cmake --build build/bench -j "$jobs" --target system_response_bench >/dev/null)
done

/usr/bin/python3 - "$earlier/build/bench/bench/system_response_bench" build/bench/bench/system_response_bench "$base" <<'PYTHON'
import json
import statistics
import subprocess
import sys

before, after, base = sys.argv[1:4]
ROUNDS = 5
LIMIT = 1.5
times = {"before": {}, "after": {}}
misfits = {"before": {}, "after": {}}
for round_ in range(ROUNDS):
    order = [("before", before), ("after", after)] if round_ % 2 == 0 else [("after", after), ("before", before)]
    for side, program in order:
        out = subprocess.run([program, "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
        for row in json.loads(out)["benchmarks"]:
            if row.get("error_occurred"):
                sys.exit(f"{side}: {row['name']}: {row.get('error_message')}")
            times[side].setdefault(row["name"], []).append(row["real_time"])
            misfits[side][row["name"]] = row.get("percent_misfit")
            unit = row["time_unit"]

worst = 0.0
print(f"before: {base}; medians of {ROUNDS} runs each, in turns")
print(f"{'benchmark':36} {'before':>12} {'after':>12} {'after/before':>13}  misfit % before, after")
for name in times["after"]:
    b = statistics.median(times["before"][name])
    a = statistics.median(times["after"][name])
    worst = max(worst, a / b)
    print(f"{name:36} {b:12.4g} {a:12.4g} {a / b:13.2f}  {misfits['before'][name]:.4g}, {misfits['after'][name]:.4g}")
print(f"largest ratio {worst:.2f} (allowed {LIMIT})")
sys.exit(0 if worst <= LIMIT else 1)
PYTHON
