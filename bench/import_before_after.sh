#!/usr/bin/env bash
# The common imports (EDI, column files: DC / TEM / MT, USF, multi-sounding TEM, XYZ FEM and DC) on
# this tree and on an earlier one, side by side in one run, by the instructions of one import and by
# wall time:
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

benches="edi_import_bench flat_import_bench usf_import_bench tem_import_bench xyz_import_bench xyz_dc_import_bench"
earlier=${1:-1d3bac2c}
source bench/earlier_tree.sh
earlier_bench_folder "$earlier" build/release "${JOBS:-3}" "$benches" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_DEBUG_INFO=none

/usr/bin/python3 - "$BEFORE_FOLDER" build/release/bench "$earlier" "${JOBS:-3}" "${ROUNDS:-5}" <<'PYTHON'
import concurrent.futures
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

before_folder, after_folder, earlier, jobs, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
LIMIT = 1.03
# Row: its program, its benchmark's name, the functions whose instructions are counted (none calls
# another) and the benchmark function.
ROWS = [
    ("edi_import_bench", "edi_import/10000_files",
     ["orva::readEdiCurves(*", "orva::buildMtPreview(*", "orva::StoreMtRotation(*"], "BM_ImportEdi"),
    ("flat_import_bench", "flat_import/260000_rows", ["orva::ReadFlatRes(*"], "BM_ReadFlatRes"),
    ("flat_import_bench", "flat_tem_import/320000_rows", ["orva::ReadFlatTEM(*"], "BM_ReadFlatTEM"),
    ("flat_import_bench", "flat_mt_import/230000_rows", ["orva::ReadFlatMT(*"], "BM_ReadFlatMT"),
    ("usf_import_bench", "usf_import/10000_soundings", ["orva::ImportUSF(*"], "BM_ImportUsf"),
    ("tem_import_bench", "tem_import/10000_stations", ["orva::readTemXyzStations(*"], "BM_TemImportReader"),
    ("xyz_import_bench", "xyz_fem_import/10000_stations", ["orva::readXyzFemText(*"], "BM_ReadXyzFem"),
    ("xyz_dc_import_bench", "xyz_dc_import/10000_stations", ["orva::readXyzDcText(*"], "BM_ReadXyzDc"),
]
SIDES = {"before": before_folder, "after": after_folder}


def only(name):
    return "--benchmark_filter=^" + re.escape(name) + "(/|$)"


def checked_rows(side, output):
    rows = json.loads(output)["benchmarks"]
    for row in rows:
        if row.get("error_occurred"):
            sys.exit(f"{side}: {row['name']}: {row.get('error_message')}")
    return [row for row in rows if row.get("run_type") == "iteration"]


def instructions(side, row):
    program, name, counted, bench_function = row
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] +
            [f"--toggle-collect={function}" for function in counted] +
            [f"--dump-after=orva::(anonymous namespace)::{bench_function}(*",
             os.path.join(SIDES[side], program), only(name), "--benchmark_min_time=0.001",
             "--benchmark_repetitions=2", "--benchmark_format=json"],
            capture_output=True, text=True, env=dict(os.environ, TMPDIR=folder))
        if run.returncode != 0:
            sys.exit(f"{side}: {name} under callgrind: status {run.returncode}\n{run.stderr[-2000:]}")
        if any(r["iterations"] != 1 for r in checked_rows(side, run.stdout)):
            sys.exit(f"{side}: {name}: more than one iteration under callgrind")
        if not os.path.exists(out + ".2"):
            sys.exit(f"{side}: {name}: callgrind made no count of the second repetition")
        annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out + ".2"],
                                   check=True, capture_output=True, text=True).stdout
    total = int(re.search(r"^\s*([\d,]+)\s.*PROGRAM TOTALS", annotated, re.M).group(1).replace(",", ""))
    redraws = sum(int(m.group(1).replace(",", ""))
                  for m in re.finditer(r"^\s*([\d,]+)\s.*:orva::WDialogPutProgressBar\(", annotated, re.M))
    return total - redraws


def timed(side, row):
    program, name = row[0], row[1]
    with tempfile.TemporaryFile() as output:
        process = subprocess.Popen([os.path.join(SIDES[side], program), only(name), "--benchmark_format=json"],
                                   stdout=output, stderr=subprocess.DEVNULL, env=dict(os.environ, TMPDIR=files))
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        output.seek(0)
        text = output.read().decode()
    if process.returncode != 0:
        sys.exit(f"{side}: {name}: status {process.returncode}")
    (result,) = checked_rows(side, text)
    return result["real_time"], usage.ru_maxrss / 1024.0


counts = {}
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    futures = {(side, row[1]): pool.submit(instructions, side, row) for row in ROWS for side in SIDES}
    for key, future in futures.items():
        counts[key] = future.result()

times, memory = {}, {}
files = tempfile.mkdtemp()
for round_ in range(rounds):
    for row in ROWS:
        sides = ["before", "after"] if round_ % 2 == 0 else ["after", "before"]
        for side in sides:
            seconds, peak = timed(side, row)
            times.setdefault((side, row[1]), []).append(seconds)
            memory.setdefault((side, row[1]), []).append(peak)
shutil.rmtree(files)

print(f"before: {earlier}; instructions of one import (callgrind); time: median of {rounds} runs in turns (ms);"
      f" peak memory of the bench process (MiB)")
print(f"{'':30} {'Ir before':>14} {'Ir after':>14} {'ratio':>6} {'ms before':>10} {'ms after':>9} {'ratio':>6}"
      f" {'MiB before':>10} {'MiB after':>9}")
failed = False
for row in ROWS:
    name = row[1]
    ir = {side: counts[(side, name)] for side in SIDES}
    ms = {side: statistics.median(times[(side, name)]) for side in SIDES}
    mib = {side: statistics.median(memory[(side, name)]) for side in SIDES}
    ir_ratio, ms_ratio = ir["after"] / ir["before"], ms["after"] / ms["before"]
    slower = ir_ratio > LIMIT
    failed = failed or slower
    print(f"{name:30} {ir['before']:14,} {ir['after']:14,} {ir_ratio:6.3f} {ms['before']:10.1f} {ms['after']:9.1f}"
          f" {ms_ratio:6.3f} {mib['before']:10.0f} {mib['after']:9.0f}{'  SLOWER' if slower else ''}")
sys.exit(1 if failed else 0)
PYTHON
