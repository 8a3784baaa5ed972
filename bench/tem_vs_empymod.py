#!/usr/bin/env python3
"""Times ORVA's land TEM solver against empymod computing the same quantity, in one run on one
machine, and prints the ratios (empymod time / ORVA time) beside each side's accuracy.

    ../shared/peers/python bench/tem_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program calc_tem_bench (tools/bench builds it in build/bench). The
computation is that of the program: -dBz/dt at the centre of a 100 m x 100 m loop after the current
is switched off, at 20 gates from 1 us to 10 ms, over a half-space, 3 and 9 layers. The program puts
one circular source of the sides' equivalent radius R in the loop's place (forward/wire_factors.h),
so empymod is timed on two things:
- circle: the same circular source: empymod.dipole_k (ab=66, air 2e14 ohm-m, quasi-static) at the
  abscissae of its 201-point J1 filter wer_201_2018 for lambda R, and empymod.model.tem with the
  201-point sine/cosine filter key_201_2012 by lagged convolution (pts_per_dec=-1), its default;
- square: the square loop itself, by its symmetry one side (empymod.bipole, 5 points along the wire,
  its default filters and lagged convolution, the impulse response) times four.
Accuracy: the largest relative deviation over the gates from 0.1 ms on, of ORVA and of the circle
from the circle computed with pts_per_dec=0 (every frequency; 1e-9 from the closed form on the
half-space), of the square from the square with 41 points along the wire. ORVA's ramp cases have no
empymod counterpart and are timed without a ratio.
"""
import os
import subprocess
import sys

import empymod
import numpy as np

from peer_timing import REPETITIONS, orva_seconds, seconds_per_call

AIR = 2e14
MU0 = 4e-7 * np.pi
GATES = 1e-6 * 10.0 ** (4.0 * np.arange(20) / 19.0)  # s
LATE = GATES >= 1e-4
SIDE = 100.0
MODELS = {
    "half_space": ([100.0], []),
    "3_layers": ([100.0, 10.0, 1000.0], [50.0, 100.0]),
    "9_layers": ([50.0, 200.0, 10.0, 500.0, 5.0, 100.0, 20.0, 300.0, 8.0],
                 [10.0, 20.0, 30.0, 40.0, 60.0, 80.0, 100.0, 150.0]),
}


def equivalent_loop():
    half = SIDE / 2
    integral = 2 * half * (2 * half * half + 3 * half * half) / (3 * half ** 4 * (2 * half * half) ** 1.5)
    radius = (SIDE / integral) ** 0.2
    factor = (SIDE / 2) * half / (radius ** 5 * np.pi / 3 * 1e-9)
    return radius, 4 * factor * radius ** 3 / 3  # ORVA's datum is this scale times -dBz/dt


def circle_call(rho, thickness, points_per_decade=-1):
    radius, _ = equivalent_loop()
    depth = [0.0] + list(np.cumsum(thickness))
    res = [AIR] + list(rho)
    hankel = empymod.filters.Hankel().wer_201_2018
    lam = hankel.base / radius

    def call():
        time, freq, ft, ftarg = empymod.utils.check_time(GATES, 0, "dlf", {"dlf": "key_201_2012",
                                                                          "pts_per_dec": points_per_decade}, 0)

        def reflected(r, d):
            n = len(r)
            pj0, _ = empymod.dipole_k(src=[0, 0, 0], rec=[radius, 0, 0], depth=d, res=r, freq=freq, wavenumber=lam,
                                      ab=66, epermH=[0] * n, epermV=[0] * n, verb=0)
            return pj0.reshape(freq.size, -1)

        kernel = 4 * np.pi * (reflected(res, depth) - reflected([AIR, AIR], [0.0])) / lam
        kernel *= 2j * np.pi * MU0 * freq.reshape(-1, 1)
        hz = 0.5 * (kernel @ hankel.j1)
        impulse, _ = empymod.model.tem(hz[:, None], np.array([radius]), freq, time, 0, ft, ftarg)
        return MU0 * impulse[:, 0]
    return call


def square_call(rho, thickness, points=5):
    h = SIDE / 2
    depth = list(np.concatenate(([0.0], np.cumsum(thickness))))
    return lambda: 4 * MU0 * np.asarray(empymod.bipole(
        src=[h, h, -h, h, 0.0, 0.0], rec=[0.0, 0.0, 0.0, 0.0, 90.0], depth=depth, res=[AIR] + list(rho),
        freqtime=GATES, signal=0, mrec=True, srcpts=points, strength=1, verb=0))


def orva_values(folder):
    output = subprocess.run([os.path.join(folder, "calc_tem_bench"), "--print_responses"], check=True,
                            capture_output=True, text=True).stdout
    values = {}
    for line in output.splitlines():
        name, *numbers = line.split()
        values[name] = np.array([float(x) for x in numbers])
    return values


def deviation(values, reference):
    return np.max(np.abs(values[LATE] / reference[LATE] - 1))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    print(f"empymod 2.5.4, medians of {REPETITIONS} repetitions; accuracy: largest relative deviation from 0.1 ms\n")
    print(f"{'central loop':16s} {'ORVA':>9s} {'acc.':>8s} {'circle':>9s} {'acc.':>8s} {'ratio':>6s} "
          f"{'square':>9s} {'acc.':>8s} {'ratio':>6s}")
    orva = orva_seconds(os.path.join(folder, "calc_tem_bench"))
    responses = orva_values(folder)
    _, scale = equivalent_loop()
    for name, (seconds, _) in orva.items():
        model = MODELS.get(name)
        if model is None:
            print(f"{name:16s} {seconds * 1e3:7.3f}ms")
            continue
        exact_circle = circle_call(*model, points_per_decade=0)()
        circle = circle_call(*model)
        square = square_call(*model)
        circle_seconds = seconds_per_call(circle)
        square_seconds = seconds_per_call(square)
        print(f"{name:16s} {seconds * 1e3:7.3f}ms {deviation(responses[name] / scale, exact_circle):8.1e} "
              f"{circle_seconds * 1e3:7.2f}ms {deviation(circle(), exact_circle):8.1e} {circle_seconds / seconds:6.1f} "
              f"{square_seconds * 1e3:7.2f}ms {deviation(square(), square_call(*model, points=41)()):8.1e} "
              f"{square_seconds / seconds:6.1f}")


if __name__ == "__main__":
    main()
