#!/usr/bin/env python3
"""Times ORVA's Batch Print of 200 soundings into one PDF against matplotlib drawing the same 200
sounding plots as the pages of one PDF, in one run on one machine, and prints the ratio (matplotlib
time / ORVA time; at least 10 is the target).

    python3 bench/batch_print_vs_matplotlib.py [build/bench/bench]

The folder holds the benchmark program batch_print_bench (tools/bench builds it in build/bench),
which runs the command through the program's loop and writes the soundings' plotted values into
the temporary folder (orva_batch_print_bench.txt). matplotlib (python3-matplotlib from Debian,
installed by tools/setup) draws each sounding as the sounding window shows it: two log-log panels,
the data points with their error bars and the response, and the layered model as a staircase, with axis titles and
labels and the sounding's name, one page each (the figure of bench/hardcopy_vs_matplotlib.py), saved
with PdfPages.
"""
import io
import os
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.backends.backend_pdf import PdfPages  # noqa: E402

from hardcopy_vs_matplotlib import sounding_figure  # noqa: E402
from peer_timing import REPETITIONS, orva_seconds, seconds_per_call  # noqa: E402


def read_soundings():
    soundings = []
    with open(os.path.join(tempfile.gettempdir(), "orva_batch_print_bench.txt")) as file:
        for line in file:
            kind, *values = line.split()
            if kind == "sounding":
                soundings.append((" ".join(values), [], []))
            elif kind == "point":
                soundings[-1][1].append([abs(float(v)) for v in values])
            else:
                soundings[-1][2].append([abs(float(v)) for v in values])
    return soundings


def print_all(soundings):
    buffer = io.BytesIO()
    with PdfPages(buffer) as pdf:
        for name, points, layers in soundings:
            figure = sounding_figure(points, layers, (10, 8), name)
            pdf.savefig(figure)
            plt.close(figure)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    orva = orva_seconds(os.path.join(folder, "batch_print_bench"))
    seconds, _ = orva["pdf_200"]
    soundings = read_soundings()
    reference = seconds_per_call(lambda: print_all(soundings))
    print(f"matplotlib {matplotlib.__version__}, medians of {REPETITIONS} repetitions\n")
    print(f"{'batch print':28s} {'ORVA':>10s} {'matplotlib':>11s} {'ratio':>7s}")
    print(f"{str(len(soundings)) + ' soundings to one PDF':28s} {seconds:9.3f}s {reference:10.3f}s"
          f" {reference / seconds:7.1f}")


if __name__ == "__main__":
    main()
