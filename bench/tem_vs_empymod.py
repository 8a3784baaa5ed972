#!/usr/bin/env python3
"""Times ORVA's land TEM solver against empymod computing the same quantity, in one run on one
machine, prints the ratios (empymod time / ORVA time) and checks that both sides computed the same
response, with each side's accuracy.

    ../shared/peers/python bench/tem_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program calc_tem_bench (tools/bench builds it in build/bench; by
default the script looks there in its own clone, from any folder). The computation is that of the
program: -dBz/dt at the centre of a 100 m x 100 m loop after the current is switched off, at 20
gates from 1 us to 10 ms, over a half-space, 3 and 9 layers. The program puts one circular source of
the sides' equivalent radius R = 55.6 m in the loop's place (forward/wire_factors.h) and scales its
response by 4 F R^3/3, so the same thing in empymod is the circular loop of radius R.

empymod has no circular loop of its own: empymod.loop is a magnetic dipole (the small-loop
approximation, whose field at its own place, the loop's centre, is not the finite loop's), and a
wavenumber kernel through a J1 filter of one's own choosing is a hand-built transform, not a call of
empymod (it serves below as the converged computation). A user of empymod writes a loop of any shape
as straight wires, empymod.bipole, with the receiver at the centre (mrec=True, dip 90 degrees), and,
the loop being symmetric about that receiver, computes one wire and multiplies by their number. So:
the circle as 360 one-degree chords (vertices on the circle; each 0.97 m, short enough for the
dipole at its middle, srcpts=1), one chord times 360, with empymod's standard settings (the
201-point Hankel filter key_201_2009, the 201-point sine/cosine filter key_201_2012 by lagged
convolution), the impulse response of Hz (signal=0) times mu0, which is -dBz/dt after switch-off;
quasi-static. Written out as 36 chords of 5 points each, all computed, the loop takes 3.5 s to 14 s
a call.

The computation done to convergence: the circle's own J1 transform, (R/2) integral of (1 + r_TE)
lambda J1(lambda R) dlambda, r_TE from empymod.dipole_k, by the filter wer_201_2018, and the
sine/cosine filter at every frequency (no lagged convolution): 1e-9 from the closed form on the
half-space, 1e-8 from the filters key_401_2009 and key_601_2009 on the layered earths (and ORVA's
closed form is 8e-6 from it on the half-space). The chords are 4.5 % off it at 1 us, 0.9 % at
1.6 us and within 3e-3 from 2.6 us; a longer Hankel filter, the sine filter at every frequency or the
direct field in closed form (xdirect) make the earliest gates worse, not better. A row fails when
the two sides differ by more than 5 % at any gate: what empymod's standard settings show here and
the 5e-4 the solver's test allows against the converged response.
ORVA's ramp cases have no empymod counterpart and are timed without a ratio.
"""
import os

import empymod
import numpy as np

from peer_timing import Comparison, ComparisonTable, bench_folder, largest_relative_difference, orva_responses, \
    orva_times_on_one_core, run_in_shared_environment, times_in_rounds

AIR = 2e14
MU0 = 4e-7 * np.pi
GATES = 1e-6 * 10.0 ** (4.0 * np.arange(20) / 19.0)  # s
SIDE = 100.0
MODELS = {
    "half_space": ([100.0], []),
    "3_layers": ([100.0, 10.0, 1000.0], [50.0, 100.0]),
    "9_layers": ([50.0, 200.0, 10.0, 500.0, 5.0, 100.0, 20.0, 300.0, 8.0],
                 [10.0, 20.0, 30.0, 40.0, 60.0, 80.0, 100.0, 150.0]),
}
CHORDS = 360
BOUND = 5e-2


def equivalent_loop():
    """The solver's equivalent radius of the square loop and the scale of its datum (this times -dBz/dt)."""
    half = SIDE / 2
    integral = 2 * half * (2 * half * half + 3 * half * half) / (3 * half ** 4 * (2 * half * half) ** 1.5)
    radius = (SIDE / integral) ** 0.2
    factor = (SIDE / 2) * half / (radius ** 5 * np.pi / 3 * 1e-9)
    return radius, 4 * factor * radius ** 3 / 3


def circle_call(rho, thickness):
    """-dBz/dt at the centre of the circle of chords, per ampere, as a user of empymod computes it."""
    radius, _ = equivalent_loop()
    x, y = radius * np.cos(2 * np.pi / CHORDS * np.arange(2)), radius * np.sin(2 * np.pi / CHORDS * np.arange(2))
    depth = list(np.concatenate(([0.0], np.cumsum(thickness))))
    return lambda: CHORDS * MU0 * np.asarray(empymod.bipole(
        src=[x[0], x[1], y[0], y[1], 0.0, 0.0], rec=[0.0, 0.0, 0.0, 0.0, 90.0], depth=depth, res=[AIR] + list(rho),
        freqtime=GATES, signal=0, mrec=True, srcpts=1, strength=1, verb=0))


def converged_circle(rho, thickness):
    """-dBz/dt at the centre of the circle by its own J1 transform, every frequency of the time filter."""
    radius, _ = equivalent_loop()
    depth = [0.0] + list(np.cumsum(thickness))
    res = [AIR] + list(rho)
    hankel = empymod.filters.Hankel().wer_201_2018
    lam = hankel.base / radius
    time, freq, ft, ftarg = empymod.utils.check_time(GATES, 0, "dlf", {"dlf": "key_201_2012", "pts_per_dec": 0}, 0)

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


def main():
    run_in_shared_environment()
    program = os.path.join(bench_folder(), "calc_tem_bench")
    _, scale = equivalent_loop()
    table = ComparisonTable("CalcTEM, central loop, 20 gates from 1 us to 10 ms", 16)
    calls = {name: circle_call(*model) for name, model in MODELS.items()}
    orva, peer = times_in_rounds(lambda: orva_times_on_one_core(program), calls)
    responses = orva_responses(program)
    for name, times in orva.items():
        if name not in MODELS:
            table.add_orva_only(name, times)
            continue
        mine, theirs, converged = responses[name] / scale, calls[name](), converged_circle(*MODELS[name])
        table.add(Comparison(name, times, peer[name], largest_relative_difference(mine, theirs), BOUND,
                             largest_relative_difference(mine, converged),
                             largest_relative_difference(theirs, converged)))
    table.finish()


if __name__ == "__main__":
    main()
