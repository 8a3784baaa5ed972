#!/usr/bin/env python3
"""Times ORVA's land TEM solver against the same computation with empymod, in one run on one
machine, and prints the ratios (empymod time / ORVA time).

    ../shared/peers/python bench/tem_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program calc_tem_bench (tools/bench builds it in build/bench). The
computation is that of the program: -dBz/dt at the centre of a 100 m x 100 m loop after the current
is switched off, at 20 gates from 1 us to 10 ms, over a half-space, 3 and 9 layers. empymod computes
it for the loop as four wires (bipole, 5 points along each wire, its standard digital filters, the
impulse response that is the step-off derivative, the air as a layer) in one call; ORVA's ramp cases
have no empymod counterpart and are timed without a ratio.
"""
import os
import sys

import empymod
import numpy as np

from peer_timing import REPETITIONS, orva_seconds, seconds_per_call

AIR = 2e14
GATES = 1e-6 * 10.0 ** (4.0 * np.arange(20) / 19.0)  # s
SIDE = 100.0
MODELS = {
    "half_space": ([100.0], []),
    "3_layers": ([100.0, 10.0, 1000.0], [50.0, 100.0]),
    "9_layers": ([50.0, 200.0, 10.0, 500.0, 5.0, 100.0, 20.0, 300.0, 8.0],
                 [10.0, 20.0, 30.0, 40.0, 60.0, 80.0, 100.0, 150.0]),
}


def empymod_call(rho, thickness):
    h = SIDE / 2
    corners = [(-h, -h), (h, -h), (h, h), (-h, h), (-h, -h)]
    x0 = [corners[i][0] for i in range(4)]
    x1 = [corners[i + 1][0] for i in range(4)]
    y0 = [corners[i][1] for i in range(4)]
    y1 = [corners[i + 1][1] for i in range(4)]
    depth = list(np.concatenate(([0.0], np.cumsum(thickness))))
    res = [AIR] + list(rho)
    return lambda: empymod.bipole(src=[x0, x1, y0, y1, [0.0] * 4, [0.0] * 4], rec=[0.0, 0.0, 0.0, 0.0, 90.0],
                                  depth=depth, res=res, freqtime=GATES, signal=0, mrec=True, srcpts=5,
                                  strength=1, verb=0)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    print(f"empymod {empymod.__version__ if not empymod.__version__.startswith('unknown') else '2.5.4'}, "
          f"medians of {REPETITIONS} repetitions\n")
    print(f"{'computation':40s} {'ORVA':>10s} {'kernels':>8s} {'empymod':>10s} {'ratio':>7s}")
    orva = orva_seconds(os.path.join(folder, "calc_tem_bench"))
    for name, (seconds, kernels) in orva.items():
        model = MODELS.get(name)
        if model is None:
            print(f"{'central loop, ' + name:40s} {seconds * 1e3:8.3f}ms {kernels or 0:8.0f}")
            continue
        reference = seconds_per_call(empymod_call(*model))
        print(f"{'central loop, ' + name:40s} {seconds * 1e3:8.3f}ms {kernels or 0:8.0f} "
              f"{reference * 1e3:8.2f}ms {reference / seconds:7.0f}")


if __name__ == "__main__":
    main()
