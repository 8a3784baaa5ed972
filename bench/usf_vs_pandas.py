#!/usr/bin/env python3
"""Times ORVA's USF import against pandas.read_csv of the same bytes, in one run on one machine, and
prints the ratio (pandas time / ORVA time; at least 1.0 is the target).

    python3 bench/usf_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program usf_import_bench (tools/bench builds it in build/bench), which
writes the file it imports, 10,000 soundings of DC with MN, 2-sweep TEM, MT and frequency EM of 30
points each, into the temporary folder as orva_usf_bench.USF. pandas (python3-pandas from Debian,
installed by tools/setup for this comparison) reads the file's bytes as comma-separated values with
no header and ten fixed column names: it only splits and converts the fields, where ORVA also reads
the headers, checks every value and builds the soundings with their starting models.
"""
import io
import os
import sys
import tempfile

import pandas

from peer_timing import orva_times, print_against_pandas, times_per_call

COLUMNS = [f"c{k}" for k in range(10)]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    orva = orva_times(os.path.join(folder, "usf_import_bench"))
    with open(os.path.join(tempfile.gettempdir(), "orva_usf_bench.USF"), "rb") as file:
        data = file.read()
    reference = times_per_call(lambda: pandas.read_csv(io.BytesIO(data), header=None, names=COLUMNS))
    print_against_pandas("USF import", orva, reference, len(data), pandas.__version__)


if __name__ == "__main__":
    main()
