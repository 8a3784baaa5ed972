#!/usr/bin/env bash
# The common imports (EDI, column files: DC / TEM / MT and a million DC rows separated by commas, by
# tabs, by commas with a blank after each or by commas with a blank before each, USF, multi-sounding
# TEM, XYZ FEM and DC) on this tree and on an earlier one, side by side in one run, by the
# instructions of one import and by wall time:
# - instructions: each benchmark under callgrind, collecting inside its import only (for EDI the
#   reading, the preview and the storing of each file), run for two repetitions and the second one's
#   count taken, so the program's start and the first import's one-time set-up (fonts) are left out; the
#   progress bar's redraws (WDialogPutProgressBar) are taken out too, as under callgrind's slowdown
#   a bar moved by the clock redraws far more often than in a real run;
# - time: the benchmark programs run in turns, one row a process, ROUNDS rounds (default 5); the
#   medians of each row's time and of its process's peak memory are printed.
# The earlier tree defaults to 1d3bac2c, before the readers' line bound and stray-byte checks; it is
# exported (git archive) and its benches built as the shared build is (RelWithDebInfo without debug
# information, so the compiler cache serves it). An earlier tree's build folder may be named instead
# of a commit: its bench programs are then used as they are.
# Status 1 when a run fails or a row takes more than 1.03 times the instructions of the earlier tree:
# the instructions are the measure checked, as the same import gives the same count in every run,
# where on a shared machine the time of one import moves by more than the limit from run to run
# (both are printed).
#
# Usage: bench/import_before_after.sh [earlier commit | earlier build folder]
#        (JOBS sets the build's jobs and the callgrind runs at once; ROUNDS the timed rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/earlier_tree.sh
compare_with_earlier "${1:-1d3bac2c}" \
  "edi_import_bench flat_import_bench usf_import_bench tem_import_bench xyz_import_bench xyz_dc_import_bench" <<'PYTHON'
import statistics
import sys

from bench.before_after import SIDES, Comparison, inclusive_cost, milliseconds, print_table, program_total

LIMIT = 1.03
comparison = Comparison(name_end="(/|$)")
# Row: its program, its benchmark's name, the functions whose instructions are counted (none calls
# another) and the benchmark function.
ROWS = [
    ("edi_import_bench", "edi_import/10000_files",
     ["orva::readEdiCurves(*", "orva::buildMtPreview(*", "orva::StoreMtRotation(*"], "BM_ImportEdi"),
    ("flat_import_bench", "flat_import/260000_rows", ["orva::ReadFlatRes(*"], "BM_ReadFlatRes"),
    ("flat_import_bench", "flat_tem_import/320000_rows", ["orva::ReadFlatTEM(*"], "BM_ReadFlatTEM"),
    ("flat_import_bench", "flat_mt_import/230000_rows", ["orva::ReadFlatMT(*"], "BM_ReadFlatMT"),
    ("flat_import_bench", "flat_import_commas/1000000_rows", ["orva::ReadFlatRes(*"], "BM_ReadFlatMillionCommaRows"),
    ("flat_import_bench", "flat_import_tabs/1000000_rows", ["orva::ReadFlatRes(*"], "BM_ReadFlatMillionTabRows"),
    ("flat_import_bench", "flat_import_comma_blank/1000000_rows", ["orva::ReadFlatRes(*"],
     "BM_ReadFlatMillionCommaBlankRows"),
    ("flat_import_bench", "flat_import_blank_comma/1000000_rows", ["orva::ReadFlatRes(*"],
     "BM_ReadFlatMillionBlankCommaRows"),
    ("usf_import_bench", "usf_import/10000_soundings", ["orva::ImportUSF(*"], "BM_ImportUsf"),
    ("tem_import_bench", "tem_import/10000_stations", ["orva::readTemXyzStations(*"], "BM_TemImportReader"),
    ("xyz_import_bench", "xyz_fem_import/10000_stations", ["orva::readXyzFemText(*"], "BM_ReadXyzFem"),
    ("xyz_dc_import_bench", "xyz_dc_import/10000_stations", ["orva::readXyzDcText(*"], "BM_ReadXyzDc"),
]


def instructions(side, row):
    program, name, counted, bench_function = row
    report, _ = comparison.callgrind_report(side, program, name, counted, bench_function)
    return program_total(report) - inclusive_cost(report, "orva::WDialogPutProgressBar")


counts = comparison.on_both_sides(ROWS, instructions)
runs = comparison.rows_in_turns(ROWS)

print(f"before: {comparison.earlier}; instructions of one import (callgrind); time: median of {comparison.rounds} runs"
      f" in turns (ms); peak memory of the bench process (MiB)")
entries = []
for _, name, _, _ in ROWS:
    ms = {side: statistics.median(milliseconds(row) for row, _ in runs[(side, name)]) for side in SIDES}
    mib = {side: statistics.median(peak for _, peak in runs[(side, name)]) for side in SIDES}
    entries.append((name, {side: counts[(side, name)] for side in SIDES}, ms, [f"{mib[side]:.0f}" for side in SIDES]))
sys.exit(1 if print_table(entries, 36, 14, 1, [("MiB before", 10), ("MiB after", 9)], LIMIT) else 0)
PYTHON
