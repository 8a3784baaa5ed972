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
"""
import io
import os
import sys
import tempfile

import pandas

from peer_timing import orva_seconds, print_against_pandas, seconds_per_call


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    orva = orva_seconds(os.path.join(folder, "flat_import_bench"))
    cases = [("flat import", "orva_flat_bench.csv", {}, "260000_rows"),
             ("flat TEM import", "orva_flat_tem_bench.txt", {"sep": "\t", "skiprows": 7}, "320000_rows"),
             ("flat MT import", "orva_flat_mt_bench.txt", {"sep": "\t"}, "230000_rows")]
    for what, name, options, run in cases:
        with open(os.path.join(tempfile.gettempdir(), name), "rb") as file:
            data = file.read()
        reference = seconds_per_call(lambda: pandas.read_csv(io.BytesIO(data), **options))
        mine = {name: times for name, times in orva.items() if name.startswith(run)}
        print_against_pandas(what, mine, reference, len(data), pandas.__version__)
    others = orva_seconds(os.path.join(folder, "flat_model_log_bench"))
    for name, file in (("10000_lines", "orva_station_bench.txt"), ("500000_samples", "orva_log_bench.log")):
        with open(os.path.join(tempfile.gettempdir(), file), "rb") as handle:
            data = handle.read()
        reference = seconds_per_call(lambda: pandas.read_csv(io.BytesIO(data), sep=r"\s+"))
        print()
        timed = {key: value for key, value in others.items() if key.startswith(name)}
        print_against_pandas("stations" if "lines" in name else "well log", timed, reference, len(data),
                             pandas.__version__)


if __name__ == "__main__":
    main()
