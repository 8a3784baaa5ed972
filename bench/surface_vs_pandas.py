#!/usr/bin/env python3
"""Times ORVA's surface file reader against pandas.read_csv of the same bytes, in one run on one
machine, and prints the ratio (pandas time / ORVA time; at least 1.0 is the target).

    python3 bench/surface_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program surface_bench (tools/bench builds it in build/bench), which
writes the file it reads, a 1000 x 1000-node surface as 1,000,000 rows of X Y Z I J after a heading
line, into the temporary folder as orva_surface_bench.dat. pandas reads the bytes as blank-separated
values with the heading as column names: it only splits and converts the fields, where ORVA also
checks every index against the mesh and every node's X and Y against those stored, and fills the
mesh.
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
    orva = orva_times(os.path.join(folder, "surface_bench"))
    with open(os.path.join(tempfile.gettempdir(), "orva_surface_bench.dat"), "rb") as file:
        data = file.read()
    reference = times_per_call(lambda: pandas.read_csv(io.BytesIO(data), sep=" "))
    print_against_pandas("Surface file", orva, reference, len(data), pandas.__version__)


if __name__ == "__main__":
    main()
