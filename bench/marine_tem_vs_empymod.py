#!/usr/bin/env python3
"""Times CalcMTEM against the same marine TEM computation with empymod, in one run on one machine,
prints the ratios (empymod time / ORVA time) and checks that both sides computed the same field.

    ../shared/peers/python bench/marine_tem_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program calc_mtem_bench (tools/bench builds it in build/bench; by
default the script looks there in its own clone, from any folder). The survey is the benchmark's:
1 km of 0.3 ohm-m sea over 1 km of 1 ohm-m, 100 m of 50 ohm-m and 1 ohm-m; inline Ex at 1 km on the
sea floor, 20 gates from 0.1 to 100 s, step-on and step-off, per unit dipole moment times 2 pi r^3.
Method 1 (Gaver-Stehfest) averages the field over the 250 m dipole on the sea floor; empymod's
counterpart is the same wire by 5 points of Gauss-Legendre quadrature (empymod.bipole). Method 2
(digital filter) computes the point dipole 1 m above the sea floor (the filter does not average over
the dipole), and so does empymod (empymod.dipole). empymod computes the 20 gates in one call with its
standard settings (the 201-point Hankel filter, the lagged sine/cosine filter), quasi-static; ORVA's
time includes the misfit. Both sides run on one thread with the same allocator settings
(peer_timing.run_in_shared_environment): ORVA's method 2 would otherwise spread its frequencies over
all cores.

The computation done to convergence: the same empymod call with the 401-point Hankel filter and the
sine/cosine filter at every frequency (no lagged convolution); it agrees with the DC field less the
step-off response to 3e-6, and 5 points along the wire with 21 to 4e-7. A row fails when the two
sides differ by more than the solver's tests allow against the converged field plus what empymod's
standard settings show here: 3 % for method 1 (2 % for a finite dipole by twelve Gaver-Stehfest terms;
empymod's filter is 1 % off at 0.1 s with the wire on the sea floor, where source and receiver share
the depth), 1e-3 for method 2; beside that 1e-3 of the largest value (values near a sign change).
"""
import os

import empymod
import numpy as np

from peer_timing import Comparison, ComparisonTable, bench_folder, largest_relative_difference, orva_responses, \
    orva_times_on_one_core, run_in_shared_environment, times_in_rounds

GATES = 10.0 ** (-1.0 + 3.0 * np.arange(20) / 19.0)  # s
RANGE, SEA_FLOOR = 1000.0, 1000.0                     # m
DEPTH = [0.0, SEA_FLOOR, 2000.0, 2100.0]
RES = [2e14, 0.3, 1.0, 50.0, 1.0]
# The bench's computations by name: ORVA's method and the signal (1 step-on, -1 step-off).
CASES = {f"method_{method}_inline_E_3_layers_20_gates_{waveform}": (method, signal)
         for method in (1, 2) for waveform, signal in (("step_on", 1), ("step_off", -1))}
QUASI_STATIC = dict(epermH=[0.0] * len(RES), epermV=[0.0] * len(RES), verb=0)
CONVERGED = dict(htarg={"dlf": "key_401_2009"}, ftarg={"dlf": "key_201_2012", "pts_per_dec": 0})
BOUND = {1: 3e-2, 2: 1e-3}
NEAR_A_SIGN_CHANGE = 1e-3


def empymod_call(signal, method, **settings):
    """Ex 2 pi r^3 per unit dipole moment, as ORVA's method computes it."""
    if method == 1:
        def field():
            return empymod.bipole(src=[-125.0, 125.0, 0.0, 0.0, SEA_FLOOR, SEA_FLOOR],
                                  rec=[RANGE, 0.0, SEA_FLOOR, 0.0, 0.0], depth=DEPTH, res=RES, freqtime=GATES,
                                  signal=signal, srcpts=5, strength=0, **QUASI_STATIC, **settings)
    else:
        def field():
            return empymod.dipole(src=[0.0, 0.0, SEA_FLOOR - 1.0], rec=[RANGE, 0.0, SEA_FLOOR], depth=DEPTH, res=RES,
                                  freqtime=GATES, signal=signal, ab=11, **QUASI_STATIC, **settings)
    return lambda: 2 * np.pi * RANGE ** 3 * np.asarray(field())


def main():
    run_in_shared_environment()
    program = os.path.join(bench_folder(), "calc_mtem_bench")
    table = ComparisonTable("CalcMTEM, inline Ex at 1 km, 20 gates", 54)
    calls = {name: empymod_call(signal, method) for name, (method, signal) in CASES.items()}
    orva, peer = times_in_rounds(lambda: orva_times_on_one_core(program), calls)
    responses = orva_responses(program)
    for name, (method, signal) in CASES.items():
        mine, theirs = responses[name], calls[name]()
        converged = empymod_call(signal, method, **CONVERGED)()
        table.add(Comparison(f"CalcMTEM {name}", orva[name], peer[name],
                             largest_relative_difference(mine, theirs, NEAR_A_SIGN_CHANGE), BOUND[method],
                             largest_relative_difference(mine, converged, NEAR_A_SIGN_CHANGE),
                             largest_relative_difference(theirs, converged, NEAR_A_SIGN_CHANGE)))
    table.finish()


if __name__ == "__main__":
    main()
