#!/usr/bin/env python3
"""Times ORVA's export of the sounding plots of Mawlamyine 1 and MET5 to PostScript, EPS, SVG and PDF, and
of Mawlamyine 1 to a 640 x 480 PNG (the bit-image driver; its BMP and PCX are timed beside it),
against matplotlib drawing and saving a comparable figure, in one run on one machine, and prints the
ratio (matplotlib time / ORVA time; at least 10 is the target).

    python3 bench/hardcopy_vs_matplotlib.py [build/bench/bench]

The folder holds the benchmark program hardcopy_export_bench (tools/bench builds it in build/bench),
whose rows export each plot as the command does it (select, open, redraw, close) and which writes the
plotted values of each sounding into the temporary folder (orva_hardcopy_bench_<name>.txt).
matplotlib (python3-matplotlib from Debian, installed by tools/setup for this comparison) draws the
same values the way the sounding window shows them: two log-log panels, the data points with their
error bars and the response curve, and the layered model as a staircase, with axis titles and
labels, and saves the figure in each format.
"""
import io
import os
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

from peer_timing import REPETITIONS, orva_seconds, seconds_per_call  # noqa: E402

FORMATS = ("ps", "eps", "svg", "pdf")
IMAGE_SIZE = (6.4, 4.8)  # inches at 100 dots an inch: 640 x 480 pixels


def read_values(name):
    points, layers = [], []
    with open(os.path.join(tempfile.gettempdir(), f"orva_hardcopy_bench_{name}.txt")) as file:
        for line in file:
            kind, *values = line.split()
            (points if kind == "point" else layers).append([abs(float(v)) for v in values])
    return points, layers


def sounding_figure(points, layers, size, title="Sounding"):
    """The figure of one sounding as the sounding window shows it (points: spacing, value, error
    percentage, response; layers: resistivity, thickness)."""
    figure, (data, model) = plt.subplots(1, 2, figsize=size, dpi=100, gridspec_kw={"width_ratios": [2, 1]})
    x = [p[0] for p in points]
    data.errorbar(x, [p[1] for p in points], yerr=[p[1] * p[2] / 100.0 for p in points], fmt="s", mfc="none")
    data.plot(x, [p[3] for p in points], "-")
    data.set_xscale("log")
    data.set_yscale("log")
    data.set_xlabel("Spacing or time")
    data.set_ylabel("Apparent resistivity (ohm-m)")
    depth, steps_x, steps_y = 1.0, [], []
    for rho, thickness in layers:
        steps_x += [rho, rho]
        steps_y += [depth, depth + (thickness if thickness > 0 else depth)]
        depth += thickness
    model.plot(steps_x, steps_y, "-")
    model.set_xscale("log")
    model.set_yscale("log")
    model.invert_yaxis()
    model.set_xlabel("Resistivity (ohm-m)")
    model.set_ylabel("Depth (m)")
    figure.suptitle(title)
    return figure


def draw_and_save(points, layers, fmt):
    figure = sounding_figure(points, layers, IMAGE_SIZE if fmt == "png" else (10, 8))
    buffer = io.BytesIO()
    figure.savefig(buffer, format=fmt)
    plt.close(figure)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    orva = orva_seconds(os.path.join(folder, "hardcopy_export_bench"))
    print(f"matplotlib {matplotlib.__version__}, medians of {REPETITIONS} repetitions\n")
    print(f"{'export':28s} {'ORVA':>10s} {'matplotlib':>11s} {'ratio':>7s}")
    for name in ("Mawlamyine1", "MET5"):
        points, layers = read_values(name)
        for fmt in FORMATS:
            seconds, _ = orva[f"{name}_{fmt}"]
            reference = seconds_per_call(lambda: draw_and_save(points, layers, fmt))
            print(f"{name + ' ' + fmt:28s} {seconds * 1e3:8.2f}ms {reference * 1e3:9.2f}ms {reference / seconds:7.1f}")
    points, layers = read_values("Mawlamyine1")
    reference = seconds_per_call(lambda: draw_and_save(points, layers, "png"))
    for fmt in ("png", "bmp", "pcx"):
        seconds, _ = orva[f"Mawlamyine1_{fmt}"]
        print(f"{'Mawlamyine1 640x480 ' + fmt:28s} {seconds * 1e3:8.2f}ms {reference * 1e3:9.2f}ms {reference / seconds:7.1f}")


if __name__ == "__main__":
    main()
