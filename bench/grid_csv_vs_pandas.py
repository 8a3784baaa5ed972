#!/usr/bin/env python3
"""Times the grid editor's CSV open, sort and save against pandas on the same bytes, in one run on one
machine, and prints the ratios (pandas time / ORVA time; at least 1.0 is the target for open and save;
the sort's target is under 100 ms). The bench's page scroll is left out here: it runs beside Qt's own
table view inside the bench itself.

    /usr/bin/python3 bench/grid_csv_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program grid_editor_bench (tools/bench builds it in build/bench), which
writes a 100,000-row export shaped like fem/coverCrop.csv (a byte-order mark, a headings line, 15
columns) into the temporary folder as orva_grid_editor_bench.csv and opens it in a grid editor window
through YYGridLoadCsv, sorts it on a reading column and saves it through YYGridSaveCsv. pandas reads
the same bytes with read_csv, sorts with sort_values on that column and writes with to_csv into a file
of the same folder. ORVA also stores every value into the grid's cells in single precision with its
own number reader, and writes every number through the column's format.
"""
import io
import os
import sys
import tempfile

import pandas

from peer_timing import orva_times, times_per_call

READING = "VCP0.32"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    # Run names "grid_editor/<computation>/real_time": the computation names the row.
    orva = {name.split("/")[0]: times
            for name, times in orva_times(os.path.join(folder, "grid_editor_bench"), ["--benchmark_filter=-scroll"]).items()}
    with open(os.path.join(tempfile.gettempdir(), "orva_grid_editor_bench.csv"), "rb") as file:
        data = file.read()
    frame = pandas.read_csv(io.BytesIO(data))
    target = os.path.join(tempfile.gettempdir(), "orva_grid_editor_pandas.csv")
    reference = {
        "open_csv": times_per_call(lambda: pandas.read_csv(io.BytesIO(data))),
        "sort_reading": times_per_call(lambda: frame.sort_values(READING)),
        "save_csv": times_per_call(lambda: frame.to_csv(target, index=False)),
    }
    print(f"pandas {pandas.__version__}, {len(data) / 1e6:.1f} MB, {frame.shape[0]} rows x {frame.shape[1]} columns\n")
    print(f"{'computation':24s} {'ORVA':>10s} {'pandas':>10s} {'ratio':>7s} {'ORVA cpu':>10s} {'pandas cpu':>10s}"
          f" {'cpu ratio':>9s}")
    for name, mine in orva.items():
        if name not in reference:
            continue
        theirs = reference[name]
        print(f"{name:24s} {mine.real * 1e3:8.1f}ms {theirs.real * 1e3:8.1f}ms {theirs.real / mine.real:7.2f}"
              f" {mine.processor * 1e3:8.1f}ms {theirs.processor * 1e3:8.1f}ms {theirs.processor / mine.processor:9.2f}")


if __name__ == "__main__":
    main()
