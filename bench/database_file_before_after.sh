#!/usr/bin/env bash
# The database file's save and load of 10,000 and 100,000 soundings (bench/database_bench.cpp:
# ProfileFileIO's SAVE, the whole command with its check of the file it replaces, work file, flush
# to disk and rename; LOAD of that file, warm and cold) on this tree and on an earlier one, side by
# side in one run, by the instructions of one command, by the time its thread ran on a processor and
# by wall time:
# - instructions: each benchmark under callgrind, collecting inside ProfileFileIO only, run for two
#   repetitions of the five iterations its registration fixes and the second one's count taken (per
#   command), so that the program's start and the database's making are left out;
# - time: the benchmark programs run in turns, one row a process, ROUNDS rounds (default 5), and the
#   median of each row's processor time and wall time printed; pin the script to one core
#   (taskset -c N) on a shared machine. A save's wall time holds its flushes to disk, a cold load's
#   its reads from it: they follow the disk and what else uses it.
# The file's size (MB) of each side is printed: both write and read the same file.
# The earlier tree defaults to 0d7952b9, before the file's bytes were told by XXH3 and its copy
# backups and results beside it written under hidden work names; it is exported (git archive) and
# its benches built as the shared build is (RelWithDebInfo without debug information, so the
# compiler cache serves it). An earlier tree's build folder may be named instead of a commit: its
# bench programs are then used as they are. Status 1 when a run fails or a row takes more than 1.02
# times the instructions of the earlier tree (the times are printed beside them).
#
# Usage: bench/database_file_before_after.sh [earlier commit | earlier build folder]
#        (JOBS sets the build's jobs and the callgrind runs at once; ROUNDS the timed rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/earlier_tree.sh
compare_with_earlier "${1:-0d7952b9}" "database_bench" <<'PYTHON'
import statistics
import sys

from bench.before_after import SIDES, Comparison, milliseconds, print_table, program_total

LIMIT = 1.02
ITERATIONS = 5  # as database_bench registers the rows
comparison = Comparison(name_end="(/|$)")
# Row: its program, its benchmark's name and the benchmark function.
ROWS = [("database_bench", f"BM_SaveDatabase/{n}", "BM_SaveDatabase") for n in (10000, 100000)] + [
    ("database_bench", f"BM_LoadDatabase/{n}/{cold}", "BM_LoadDatabase") for n in (10000, 100000) for cold in (0, 1)]


def instructions(side, row):
    program, name, bench_function = row
    report, rows = comparison.callgrind_report(side, program, name, ["orva::ProfileFileIO(*"], bench_function,
                                               ITERATIONS)
    return program_total(report) / ITERATIONS


counts = comparison.on_both_sides(ROWS, instructions)
runs = comparison.rows_in_turns(ROWS)

print(f"before: {comparison.earlier}; instructions of one command inside ProfileFileIO (callgrind); time: median of"
      f" {comparison.rounds} runs in turns (ms: wall; cpu: the benchmark's thread on a processor); the file's size (MB)")


def median(side, name, key):
    return statistics.median(milliseconds(row, key) for row, _ in runs[(side, name)])


entries = []
for _, name, _ in ROWS:
    ms = {side: median(side, name, "real_time") for side in SIDES}
    cpu = {side: median(side, name, "cpu_time") for side in SIDES}
    mb = {side: runs[(side, name)][0][0]["file_MB"] for side in SIDES}
    entries.append((name, {side: counts[(side, name)] for side in SIDES}, ms,
                    [f"{cpu['before']:.1f}", f"{cpu['after']:.1f}", f"{cpu['after'] / cpu['before']:.3f}"] +
                    [f"{mb[side]:.1f}" for side in SIDES]))
sys.exit(1 if print_table(entries, 26, 14, 1, [("cpu before", 10), ("cpu after", 9), ("ratio", 6), ("MB before", 9),
                                               ("MB after", 8)], LIMIT) else 0)
PYTHON
