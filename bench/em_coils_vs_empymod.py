#!/usr/bin/env python3
"""Times ORVA's coil solvers against the same computation with empymod, in one run on one machine,
and prints the ratios (empymod time / ORVA time).

    ../shared/peers/python bench/em_coils_vs_empymod.py [build/bench/bench]

The folder holds the benchmark programs calc_max_min_bench and calc_ems_bench (tools/bench builds
them in build/bench). The models, frequencies and geometry are those of the two programs; empymod
computes the layered-earth field of the same coil pairs at all frequencies (or all spacings) in one
call, with its standard digital filter and the direct field in closed form, quasi-static; the
free-space primary of the normalisation is not timed, which favours empymod.
"""
import os
import sys

import empymod
import numpy as np

from peer_timing import REPETITIONS, orva_seconds, seconds_per_call

AIR = 2e14

FEM_MODELS = {
    2: ([100.0, 10.0], [8.0]),
    9: ([50.0, 200.0, 10.0, 500.0, 5.0, 100.0, 20.0, 300.0, 8.0], [2.0, 3.0, 5.0, 8.0, 10.0, 15.0, 20.0, 30.0]),
}
FEM_FREQUENCIES = 10.0 ** (2.0 + np.arange(13) / 4.0)
FEM_SPACING, FEM_HEIGHT = 10.0, 1.0
# Coil pair: empymod ab code and receiver direction (vertical dipoles along x; x-directed dipoles
# broadside along y and coaxial along x).
PAIRS = {"HorizontalCoplanar": (66, (1.0, 0.0)), "VerticalCoplanar": (44, (0.0, 1.0)),
         "VerticalCoaxial": (44, (1.0, 0.0))}

EMS_MODEL = ([1000.0 / 20.0, 1000.0 / 200.0, 1000.0 / 5.0], [3.0, 6.0])  # 20, 200, 5 mS/m
EMS_FREQUENCY, EMS_HEIGHT = 10000.0, 1.0
EMS_SPACINGS = {"3_layers_6_spacings_on_the_filter_lattice": np.exp(0.4) ** np.arange(6),
                "3_layers_6_doubling_spacings": 2.0 ** np.arange(6)}


def empymod_call(rho, thickness, ab, x, y, height, frequencies):
    depth = list(np.concatenate(([0.0], np.cumsum(thickness))))
    res = [AIR] + list(rho)
    n = len(res)
    return lambda: empymod.dipole(src=[0.0, 0.0, -height], rec=[x, y, -height], depth=depth, res=res,
                                  freqtime=frequencies, ab=ab, epermH=[0.0] * n, epermV=[0.0] * n,
                                  xdirect=True, verb=0)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    print(f"empymod {empymod.__version__ if not empymod.__version__.startswith('unknown') else '2.5.4'}, "
          f"medians of {REPETITIONS} repetitions\n")
    print(f"{'computation':52s} {'ORVA':>10s} {'kernels':>8s} {'empymod':>10s} {'ratio':>7s}")

    orva = orva_seconds(os.path.join(folder, "calc_max_min_bench"))
    for pair, (ab, direction) in PAIRS.items():
        for layers, (rho, thickness) in FEM_MODELS.items():
            name = f"{pair}_{layers}_layers"
            peer = seconds_per_call(empymod_call(rho, thickness, ab, FEM_SPACING * direction[0],
                                                 FEM_SPACING * direction[1], FEM_HEIGHT, FEM_FREQUENCIES))
            mine, kernels = orva[name]
            print(f"CalcMaxMin {name + ', 13 frequencies':41s} {mine * 1e6:8.1f}us {kernels:8.0f} "
                  f"{peer * 1e6:8.1f}us {peer / mine:6.1f}x")

    orva = orva_seconds(os.path.join(folder, "calc_ems_bench"))
    rho, thickness = EMS_MODEL
    for name, spacings in EMS_SPACINGS.items():
        peer = sum(seconds_per_call(empymod_call(rho, thickness, ab, spacings * direction[0],
                                                 spacings * direction[1], EMS_HEIGHT, EMS_FREQUENCY))
                   for ab, direction in (PAIRS["HorizontalCoplanar"], PAIRS["VerticalCoplanar"]))
        mine, kernels = orva[name]
        print(f"CalcEMS {name:44s} {mine * 1e6:8.1f}us {kernels:8.0f} {peer * 1e6:8.1f}us {peer / mine:6.1f}x")


if __name__ == "__main__":
    main()
