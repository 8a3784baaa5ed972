#!/usr/bin/env python3
"""Times CalcMFEM against the same marine CSEM computation with empymod, in one run on one machine,
and prints the ratios (empymod time / ORVA time).

    ../shared/peers/python bench/marine_csem_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program calc_mfem_bench (tools/bench builds it in build/bench). The
survey is the program's: a 500 m sea of 0.3 ohm-m, an x-directed point dipole 50 m above the sea floor,
800 m of 2 ohm-m, 50 m of 50 ohm-m, 2 ohm-m, 40 receivers on the sea floor from 0.5 to 8 km at 1 Hz,
inline or broadside. empymod computes Ex at all 40 receivers in one call with its standard settings
(the 201-point Hankel filter), quasi-static; ORVA's time includes the amplitude, phase and misfit.
"""
import os
import sys

import empymod
import numpy as np

from peer_timing import REPETITIONS, orva_seconds, seconds_per_call

OFFSETS = np.linspace(500.0, 8000.0, 40)
DEPTH = [0.0, 500.0, 1300.0, 1350.0]
RES = [2e14, 0.3, 2.0, 50.0, 2.0]


def empymod_call(inline):
    rec = [OFFSETS, OFFSETS * 0.0, 500.0] if inline else [OFFSETS * 0.0, OFFSETS, 500.0]
    return lambda: empymod.dipole(src=[0.0, 0.0, 450.0], rec=rec, depth=DEPTH, res=RES, freqtime=1.0, ab=11,
                                  epermH=[0.0] * len(RES), epermV=[0.0] * len(RES), verb=0)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    print(f"empymod 2.5.4, medians of {REPETITIONS} repetitions\n")
    print(f"{'computation':44s} {'ORVA':>10s} {'kernels':>8s} {'empymod':>10s} {'ratio':>7s}")
    orva = orva_seconds(os.path.join(folder, "calc_mfem_bench"))
    for name, inline in (("inline_40_offsets_point_dipole", True), ("broadside_40_offsets_point_dipole", False)):
        peer = seconds_per_call(empymod_call(inline))
        mine, kernels = orva[name]
        print(f"CalcMFEM {name:35s} {mine * 1e6:8.1f}us {kernels:8.0f} {peer * 1e6:8.1f}us {peer / mine:6.1f}x")


if __name__ == "__main__":
    main()
