#!/usr/bin/env python3
"""Times ORVA's EDI import against pandas.read_csv of the same files, in one run on one machine, and
prints the ratio (pandas time / ORVA time; at least 1.0 is the target).

    python3 bench/edi_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program edi_import_bench (tools/bench builds it in build/bench),
which writes the 10,000 files it reads (40 frequencies, Z and its variance for both modes) into the
temporary folder under orva_edi_bench/. pandas reads each file as blank-separated values with the
keyword lines taken as comments: it only splits and converts the numbers, where ORVA also finds the
blocks of the data set, derives both modes, folds the phases, forms the invariant and stores it.
"""
import glob
import os
import sys
import tempfile

import pandas

from peer_timing import REPETITIONS, orva_seconds, seconds_per_call


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    orva = orva_seconds(os.path.join(folder, "edi_import_bench"))
    files = sorted(glob.glob(os.path.join(tempfile.gettempdir(), "orva_edi_bench", "*.EDI")))

    def read_all():
        for name in files:
            pandas.read_csv(name, sep=r"\s+", comment=">", header=None, names=range(5), on_bad_lines="skip")

    reference = seconds_per_call(read_all)
    print(f"pandas {pandas.__version__}, medians of {REPETITIONS} repetitions, {len(files)} files\n")
    print(f"{'computation':40s} {'ORVA':>10s} {'pandas':>10s} {'ratio':>7s}")
    for name, (seconds, _) in orva.items():
        print(f"{'EDI import, ' + name:40s} {seconds * 1e3:8.1f}ms {reference * 1e3:8.1f}ms {reference / seconds:7.2f}")


if __name__ == "__main__":
    main()
