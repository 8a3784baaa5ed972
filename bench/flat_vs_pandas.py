#!/usr/bin/env python3
"""Times ORVA's flat imports (ReadFlatRes: voltages, currents and MN; ReadFlatTEM: thinned sweeps;
ReadFlatMT: periods; each with the preview and both passes) against pandas.read_csv of the same
bytes, in one run on one machine, and prints the ratios (pandas time / ORVA time; at least 1.0 is
the target).

    python3 bench/flat_vs_pandas.py [--processes N] [--only WORD] [FOLDER ...]

Each FOLDER (default build/bench/bench) holds the benchmark programs (tools/bench builds them in
build/bench); given two, say a build of an older commit beside the new one, each gets its own rows in
the same run. --only keeps the cases whose name holds WORD ("stations", "well log", ...).

One process of either side can be much faster or slower than the next (the allocator gives memory
back to the system or maps large blocks anew depending on the order of the process's allocations),
so each side runs in N processes (default 5), taken in turns: every ORVA program, then pandas in a
fresh Python. Each process gives the median of its repetitions; the table shows them, their median
and their best, real and processor time, and the ratios of the medians and of the bests.

flat_import_bench writes the file it imports, 10,000 Schlumberger soundings in the layout of the
Mawlamyine field files (260,000 rows of AB/2, MN, K, V, I, V/I and rho_a), into the temporary folder
as orva_flat_bench.csv. pandas (python3-pandas from Debian, installed by tools/setup) reads the file
as comma-separated values with its header line: it only splits and converts the fields, where ORVA
also checks every row and computes each apparent resistivity from K, V and I. The same program
writes orva_flat_tem_bench.txt (10,000 coincident-loop sweeps in the TEM-FAST layout, 320,000
tab-separated CR LF rows after eight heading lines; pandas skips the first seven and takes the
eighth as its header) and orva_flat_mt_bench.txt (10,000 MT soundings of 23 rows, 230,000
tab-separated rows).

Two more cases come from flat_model_log_bench: a 10,000-line station file read into a database of
10,000 soundings (orva_station_bench.txt; the run "10000_lines" with the column dialog,
"10000_lines_reader" the reader alone) and a 500,000-sample well log (orva_log_bench.log); pandas
reads each as blank-separated values with its header line.

Two more from flat_data_system_bench: FlatSystem of a 1,000,000-sample system response
(orva_system_bench.txt, read by pandas as blank-separated values with its header line), and
ExportFlatData of the 10,000 Schlumberger soundings of a generated database, each into its own file,
against pandas.DataFrame.to_csv of the same numbers (AB/2, MN and resistivity of 260,000 rows, six
decimals) into one file.
"""
import argparse
import io
import json
import os
import statistics
import subprocess
import sys
import tempfile
from typing import NamedTuple

import numpy

import pandas

from peer_timing import REPETITIONS, Times, orva_times, times_per_call

BLANKS = {"sep": r"\s+"}


class Case(NamedTuple):
    what: str
    program: str
    run: str  # ORVA's runs whose name starts with this
    file: str  # in the temporary folder; pandas reads it, or writes it for the export
    options: dict  # of pandas.read_csv; None: the export


CASES = [Case("flat import", "flat_import_bench", "260000_rows", "orva_flat_bench.csv", {}),
         Case("flat TEM import", "flat_import_bench", "320000_rows", "orva_flat_tem_bench.txt",
              {"sep": "\t", "skiprows": 7}),
         Case("flat MT import", "flat_import_bench", "230000_rows", "orva_flat_mt_bench.txt", {"sep": "\t"}),
         Case("stations", "flat_model_log_bench", "10000_lines", "orva_station_bench.txt", BLANKS),
         Case("well log", "flat_model_log_bench", "500000_samples", "orva_log_bench.log", BLANKS),
         Case("system response", "flat_data_system_bench", "1000000", "orva_system_bench.txt", BLANKS),
         Case("data export", "flat_data_system_bench", "10000_soundings", "orva_export_bench_pandas.csv", None)]


def temporary(name):
    return os.path.join(tempfile.gettempdir(), name)


def export_frame():
    """The numbers of flat_data_system_bench's generated database: 10,000 soundings of 26 points."""
    k = numpy.repeat(numpy.arange(1, 10001), 26)
    i = numpy.tile(numpy.arange(1, 27), 10000)
    return pandas.DataFrame({"NUMBER": i, "AB/2": 1.5 * 1.25 ** (i - 1), "MN": 0.5 * (1 + (i - 1) // 7),
                             "RESISTIVITY": 100.0 + k % 97 + 2.5 * i})


def pandas_times(case):
    if case.options is None:
        frame = export_frame()
        return times_per_call(lambda: frame.to_csv(temporary(case.file), float_format="%.6f", index=False))
    with open(temporary(case.file), "rb") as handle:
        data = handle.read()
    return times_per_call(lambda: pandas.read_csv(io.BytesIO(data), **case.options))


def pandas_process(whats):
    """The pandas side of one round, in a process of its own: Times by case, as JSON."""
    print(json.dumps({case.what: pandas_times(case) for case in CASES if case.what in whats}))


def orva_round(folder, cases, orva):
    """One process of each ORVA program the cases need; their medians appended to orva[case][run]."""
    for program in dict.fromkeys(case.program for case in cases):
        mine = [case for case in cases if case.program == program]
        pattern = "|".join("/" + case.run for case in mine)
        times = orva_times(os.path.join(folder, program), [f"--benchmark_filter={pattern}"])
        for case in mine:
            for run, timed in times.items():
                if run.startswith(case.run):
                    orva[case.what].setdefault(run, []).append(timed)


def milliseconds(values):
    return " ".join(f"{1e3 * v:7.2f}" for v in values)


def print_case(case, orva_by_folder, reference, version):
    size = os.path.getsize(temporary(case.file))
    print(f"\n{case.what}: {size / 1e6:.2f} MB, pandas {version}; {len(reference)} processes a side, each the"
          f" median of {REPETITIONS} repetitions; ratio = pandas / ORVA")
    rows = {"pandas": reference}
    for folder, orva in orva_by_folder.items():
        for run, times in orva[case.what].items():
            rows[f"ORVA {run.removesuffix('/real_time')} ({folder})"] = times
    width = max(len(label) for label in rows)
    for field in Times._fields:
        theirs = [getattr(t, field) for t in reference]
        print(f"  {field + ' ms':{width}s} {'each process':>{8 * len(theirs)}s} {'median':>8s} {'best':>8s}"
              f" {'ratio of medians':>17s} {'of bests':>9s}")
        for label, times in rows.items():
            mine = [getattr(t, field) for t in times]
            line = f"  {label:{width}s} {milliseconds(mine)} {1e3 * statistics.median(mine):8.2f} {1e3 * min(mine):8.2f}"
            if times is not reference:
                line += (f" {statistics.median(theirs) / statistics.median(mine):17.2f}"
                         f" {min(theirs) / min(mine):9.2f}")
            print(line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folders", nargs="*", default=[os.path.join("build", "bench", "bench")])
    parser.add_argument("--processes", type=int, default=5)
    parser.add_argument("--only", default="")
    parser.add_argument("--pandas-process", nargs="+", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if arguments.pandas_process:
        pandas_process(arguments.pandas_process)
        return
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    # The files are written and read in a folder of this run's own: another run at the same time
    # (the benchmark programs alone too) would rewrite the same names in the shared one.
    with tempfile.TemporaryDirectory(prefix="orva_flat_vs_pandas_") as folder:
        os.environ["TMPDIR"] = folder
        tempfile.tempdir = folder
        compare(arguments)


def compare(arguments):
    cases = [case for case in CASES if arguments.only in case.what]
    orva_by_folder = {folder: {case.what: {} for case in cases} for folder in arguments.folders}
    reference = {case.what: [] for case in cases}
    for _ in range(arguments.processes):
        for folder, orva in orva_by_folder.items():
            orva_round(folder, cases, orva)
        output = subprocess.run([sys.executable, __file__, "--pandas-process", *reference], check=True,
                                capture_output=True, text=True).stdout
        for what, times in json.loads(output).items():
            reference[what].append(Times(*times))
    print(f"GLIBC_TUNABLES={os.environ.get('GLIBC_TUNABLES', '(not set)')}")
    for case in cases:
        print_case(case, orva_by_folder, reference[case.what], pandas.__version__)


if __name__ == "__main__":
    main()
