#!/usr/bin/env python3
"""Times CalcMTEM against the same marine TEM computation with empymod, in one run on one machine,
and prints the ratios (empymod time / ORVA time).

    ../shared/peers/python bench/marine_tem_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program calc_mtem_bench (tools/bench builds it in build/bench). The
survey is the benchmark's: 1 km of 0.3 ohm-m sea over 1 km of 1 ohm-m, 100 m of 50 ohm-m and
1 ohm-m; inline Ex at 1 km on the sea floor, 20 gates from 0.1 to 100 s, step-on and step-off.
Method 1 averages the field over the 250 m dipole on the sea floor; empymod's counterpart is the
wire 1 m above it by 5 points of Gauss-Legendre quadrature. Method 2 computes the point dipole
1 m above the sea floor (the digital filter does not average over the dipole), and so does
empymod. empymod computes the 20 gates in one call with its standard settings (the 201-point
Hankel filter, the lagged sine/cosine filter), quasi-static; ORVA's time includes the misfit.
"""
import os
import sys

import empymod
import numpy as np

from peer_timing import REPETITIONS, orva_seconds, seconds_per_call

GATES = 10.0 ** (-1.0 + 3.0 * np.arange(20) / 19.0)  # s
DEPTH = [0.0, 1000.0, 2000.0, 2100.0]
RES = [2e14, 0.3, 1.0, 50.0, 1.0]
SIGNAL = {"step_on": 1, "step_off": -1}


QUASI_STATIC = dict(epermH=[0.0] * len(RES), epermV=[0.0] * len(RES), verb=0)


def empymod_call(signal, wire):
    if wire:
        return lambda: empymod.bipole(src=[-125.0, 125.0, 0.0, 0.0, 999.0, 999.0], rec=[1000.0, 0.0, 1000.0, 0.0, 0.0],
                                      depth=DEPTH, res=RES, freqtime=GATES, signal=signal, srcpts=5, strength=1.0,
                                      **QUASI_STATIC)
    return lambda: empymod.dipole(src=[0.0, 0.0, 999.0], rec=[1000.0, 0.0, 1000.0], depth=DEPTH, res=RES,
                                  freqtime=GATES, signal=signal, ab=11, **QUASI_STATIC)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    print(f"empymod 2.5.4, medians of {REPETITIONS} repetitions\n")
    print(f"{'computation':52s} {'ORVA':>9s} {'kernels':>8s} {'empymod':>9s} {'ratio':>6s}")
    peers = {}
    for name, (seconds, kernels) in orva_seconds(os.path.join(folder, "calc_mtem_bench")).items():
        waveform = "step_on" if name.endswith("step_on") else "step_off"
        wire = name.startswith("method_1")
        if (waveform, wire) not in peers:
            peers[waveform, wire] = seconds_per_call(empymod_call(SIGNAL[waveform], wire))
        peer = peers[waveform, wire]
        print(f"CalcMTEM {name:43s} {seconds * 1e3:7.2f}ms {kernels:8.0f} {peer * 1e3:7.2f}ms {peer / seconds:5.1f}x")


if __name__ == "__main__":
    main()
