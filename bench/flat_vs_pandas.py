#!/usr/bin/env python3
"""Times ORVA's flat imports (ReadFlatRes: voltages, currents and MN; ReadFlatTEM: thinned sweeps;
ReadFlatMT: periods; each with the preview and both passes) against pandas.read_csv of the same
bytes, in one run on one machine, and prints the ratios (pandas time / ORVA time; at least 1.0 is
the target).

    python3 bench/flat_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program flat_import_bench (tools/bench builds it in build/bench),
which writes the file it imports, 10,000 Schlumberger soundings in the layout of the Mawlamyine field
files (260,000 rows of AB/2, MN, K, V, I, V/I and rho_a), into the temporary folder as
orva_flat_bench.csv. pandas (python3-pandas from Debian, installed by tools/setup) reads the file as
comma-separated values with its header line: it only splits and converts the fields, where ORVA also
checks every row and computes each apparent resistivity from K, V and I. The same program writes
orva_flat_tem_bench.txt (10,000 coincident-loop sweeps in the TEM-FAST layout, 320,000 tab-separated
CR LF rows after eight heading lines; pandas skips the first seven and takes the eighth as its
header) and orva_flat_mt_bench.txt (10,000 MT soundings of 23 rows, 230,000 tab-separated rows).

Two more cases come from flat_model_log_bench: a 10,000-line station file read into a database of
10,000 soundings (orva_station_bench.txt) and a 500,000-sample well log (orva_log_bench.log); pandas
reads each as blank-separated values with its header line.

Two more from flat_data_system_bench: FlatSystem of a 1,000,000-sample system response
(orva_system_bench.txt, read by pandas as blank-separated values with its header line), and
ExportFlatData of the 10,000 Schlumberger soundings of a generated database, each into its own file,
against pandas.DataFrame.to_csv of the same numbers (AB/2, MN and resistivity of 260,000 rows, six
decimals) into one file.
"""
import io
import os
import sys
import tempfile

import numpy

import pandas

from peer_timing import orva_times, print_against_pandas, times_per_call


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    orva = orva_times(os.path.join(folder, "flat_import_bench"))
    cases = [("flat import", "orva_flat_bench.csv", {}, "260000_rows"),
             ("flat TEM import", "orva_flat_tem_bench.txt", {"sep": "\t", "skiprows": 7}, "320000_rows"),
             ("flat MT import", "orva_flat_mt_bench.txt", {"sep": "\t"}, "230000_rows")]
    for what, name, options, run in cases:
        with open(os.path.join(tempfile.gettempdir(), name), "rb") as file:
            data = file.read()
        reference = times_per_call(lambda: pandas.read_csv(io.BytesIO(data), **options))
        mine = {name: times for name, times in orva.items() if name.startswith(run)}
        print_against_pandas(what, mine, reference, len(data), pandas.__version__)
    others = orva_times(os.path.join(folder, "flat_model_log_bench"))
    for name, file in (("10000_lines", "orva_station_bench.txt"), ("500000_samples", "orva_log_bench.log")):
        with open(os.path.join(tempfile.gettempdir(), file), "rb") as handle:
            data = handle.read()
        reference = times_per_call(lambda: pandas.read_csv(io.BytesIO(data), sep=r"\s+"))
        print()
        timed = {key: value for key, value in others.items() if key.startswith(name)}
        print_against_pandas("stations" if "lines" in name else "well log", timed, reference, len(data),
                             pandas.__version__)
    compare_data_and_system(folder)


def export_frame():
    """The numbers of flat_data_system_bench's generated database: 10,000 soundings of 26 points."""
    k = numpy.repeat(numpy.arange(1, 10001), 26)
    i = numpy.tile(numpy.arange(1, 27), 10000)
    return pandas.DataFrame({"NUMBER": i, "AB/2": 1.5 * 1.25 ** (i - 1), "MN": 0.5 * (1 + (i - 1) // 7),
                             "RESISTIVITY": 100.0 + k % 97 + 2.5 * i})


def compare_data_and_system(folder):
    timed = orva_times(os.path.join(folder, "flat_data_system_bench"))
    with open(os.path.join(tempfile.gettempdir(), "orva_system_bench.txt"), "rb") as handle:
        data = handle.read()
    reference = times_per_call(lambda: pandas.read_csv(io.BytesIO(data), sep=r"\s+"))
    print()
    print_against_pandas("system response", {k: v for k, v in timed.items() if k.startswith("1000000")}, reference,
                         len(data), pandas.__version__)
    frame = export_frame()
    target = os.path.join(tempfile.gettempdir(), "orva_export_bench_pandas.csv")
    reference = times_per_call(lambda: frame.to_csv(target, float_format="%.6f", index=False))
    print()
    print_against_pandas("data export", {k: v for k, v in timed.items() if k.startswith("10000_soundings")},
                         reference, os.path.getsize(target), pandas.__version__)


if __name__ == "__main__":
    main()
