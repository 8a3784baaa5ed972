#!/usr/bin/env python3
"""Times ORVA's frequency-EM and DC resistivity XYZ imports against pandas.read_csv of the same bytes,
in one run on one machine, and prints the ratios (pandas time / ORVA time; at least 1.0 is the
target).

    python3 bench/xyz_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program xyz_import_bench (tools/bench builds it in build/bench), which
writes the file it imports, 10,000 stations on 100 lines with 10 frequencies, tab-separated like the
MaxMin sample, into the temporary folder as orva_xyz_bench.XYZ. pandas reads the file's bytes as
tab-separated values with no header and 22 fixed column names, passing over the "/" header records
as comments: it only splits and converts the fields (the LINE records come out as rows of missing
values), where ORVA also cleans and classifies every record, checks every value, splits the lines at
turns and builds the soundings with their starting models and the profiles.

The DC case: xyz_dc_import_bench writes orva_xyz_dc_bench.XYZ, 10,000 stations on 100 LINE records
with 20 spacings in an "/AB/2:" header, blank-separated; pandas reads it as blank-separated values
with 24 fixed column names, "/" records as comments.
"""
import io
import os
import sys
import tempfile

import pandas

from peer_timing import orva_times, print_against_pandas, times_per_call

COLUMNS = [f"c{k}" for k in range(22)]
DC_COLUMNS = [f"c{k}" for k in range(24)]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    orva = orva_times(os.path.join(folder, "xyz_import_bench"))
    with open(os.path.join(tempfile.gettempdir(), "orva_xyz_bench.XYZ"), "rb") as file:
        data = file.read()
    reference = times_per_call(
        lambda: pandas.read_csv(io.BytesIO(data), sep="\t", header=None, names=COLUMNS, comment="/"))
    print_against_pandas("XYZ frequency-EM import", orva, reference, len(data), pandas.__version__)
    dc = orva_times(os.path.join(folder, "xyz_dc_import_bench"))
    with open(os.path.join(tempfile.gettempdir(), "orva_xyz_dc_bench.XYZ"), "rb") as file:
        dc_data = file.read()
    dc_reference = times_per_call(
        lambda: pandas.read_csv(io.BytesIO(dc_data), sep=r"\s+", header=None, names=DC_COLUMNS, comment="/"))
    print()
    print_against_pandas("XYZ DC resistivity import", dc, dc_reference, len(dc_data), pandas.__version__)


if __name__ == "__main__":
    main()
