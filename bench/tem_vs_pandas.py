#!/usr/bin/env python3
"""Times ORVA's multi-sounding TEM import against pandas.read_csv of the same bytes, in one run on one
machine, and prints the ratio (pandas time / ORVA time; at least 1.0 is the target).

    python3 bench/tem_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program tem_import_bench (tools/bench builds it in build/bench), which
writes the file it imports, 10,000 stations of 32 gates (northing, easting, elevation, frequency, time,
voltage; 320,000 rows, blank-separated), into the temporary folder as orva_tem_bench.DAT. pandas reads
the file's bytes as blank-separated values with the heading as column names: it only splits and
converts the fields, where ORVA also cleans every line, checks every value, groups the rows into
stations and builds each station's sounding with its frames and starting model.
"""
import io
import os
import sys
import tempfile

import pandas

from peer_timing import orva_times, print_against_pandas, times_per_call


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    # The reader's own time; the command's run (timed against the reader) is not a file read.
    orva = {name: value for name, value in orva_times(os.path.join(folder, "tem_import_bench")).items()
            if "iterations" not in name}
    with open(os.path.join(tempfile.gettempdir(), "orva_tem_bench.DAT"), "rb") as file:
        data = file.read()
    reference = times_per_call(lambda: pandas.read_csv(io.BytesIO(data), sep=" "))
    print_against_pandas("multi-sounding TEM import", orva, reference, len(data), pandas.__version__)


if __name__ == "__main__":
    main()
