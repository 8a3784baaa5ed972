#!/usr/bin/env python3
"""Times CalcMT's controlled-source soundings against the same computation with empymod, in one run on
one machine, prints the ratios (empymod time / ORVA time) and checks that both sides computed the same
soundings.

    ../shared/peers/python bench/csmt_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program mt_bench (tools/bench builds it in build/bench; by default the
script looks there in its own clone, from any folder). The soundings are its runCsmt cases: five layers
8 km broadside of the wire at 40 frequencies, and 40 layers 5 km from it at 30 degrees at 10
frequencies. empymod computes E_x and H_y of an x-directed point dipole at the receiver (two calls, all
frequencies in each) with its standard settings (the 201-point Hankel filter), quasi-static, source
and receiver 1 um into the ground; the ratio E_x / H_y is not timed, which favours empymod. ORVA's
time includes the apparent resistivity, phase and misfit. Both sides run on one thread with the same
allocator settings (peer_timing.run_in_shared_environment).

Compared: the impedance E_x / H_y, from ORVA's apparent resistivity and phase as sqrt(omega mu0 rho)
e^(i phase), with empymod's, and both with empymod's by quadrature with extrapolation to 1e-10 (the
computation done to convergence). A row fails when the two sides differ by more than 1e-3, what the
solver's test asks of the apparent resistivity against the reference (5e-4 in the impedance's modulus).
"""
import os

import empymod
import numpy as np

from peer_timing import Comparison, ComparisonTable, bench_folder, largest_relative_difference, orva_responses, \
    orva_times_on_one_core, run_in_shared_environment, times_in_rounds

AIR = 2e14
MU0 = 4e-7 * np.pi
DEPTH = 1e-6  # m into the ground
FIVE_LAYERS = ([50.0, 500.0, 20.0, 2000.0, 1.0], [30.0, 200.0, 800.0, 1500.0])
FORTY_LAYERS = ([30.0 if k % 2 == 0 else 300.0 for k in range(40)] + [100.0], [5.0] * 40)
# name: (earth, frequencies (Hz), distance (m), angle from the wire (degrees)), as mt_bench makes them
CASES = {"5_layers_40_frequencies_8_km_broadside": (FIVE_LAYERS, 10.0 ** np.linspace(-3.0, 3.0, 40), 8000.0, 90.0),
         "40_layers_10_frequencies_5_km_at_30_degrees": (FORTY_LAYERS, 10.0 ** np.linspace(-2.0, 3.0, 10), 5000.0,
                                                         30.0)}
CONVERGED = dict(ht="qwe", htarg={"rtol": 1e-10, "atol": 1e-40})
BOUND = 1e-3


def single(values):
    """Values as the solver's single-precision model and sounding hold them."""
    return [float(np.float32(v)) for v in values]


def empymod_call(case, **settings):
    """E_x and H_y at the receiver at every frequency, one call each."""
    (rho, thickness), frequencies, distance, angle = CASES[case]
    res = [AIR] + single(rho)
    common = dict(src=[0.0, 0.0, DEPTH], rec=[distance * np.cos(np.radians(angle)),
                                               distance * np.sin(np.radians(angle)), DEPTH],
                  depth=[0.0] + list(np.cumsum(single(thickness))), res=res,
                  freqtime=np.array(single(frequencies)), epermH=[0.0] * len(res), epermV=[0.0] * len(res), verb=0,
                  **settings)
    return lambda: (np.asarray(empymod.dipole(ab=11, **common)), np.asarray(empymod.dipole(ab=51, **common)))


def impedance(fields):
    ex, hy = fields
    return ex / hy


def orva_impedance(case, values):
    """E_x / H_y from ORVA's apparent resistivities (ohm-m) and phases (degrees), frequency by frequency."""
    frequencies = np.array(single(CASES[case][1]))
    rho, phase = values[0::2], values[1::2]
    return np.sqrt(rho * 2 * np.pi * frequencies * MU0) * np.exp(1j * np.radians(phase))


def main():
    run_in_shared_environment()
    program = os.path.join(bench_folder(), "mt_bench")
    table = ComparisonTable("CalcMT, controlled-source MT: E_x / H_y of a grounded wire at the receiver", 52)
    calls = {name: empymod_call(name) for name in CASES}
    orva, peer = times_in_rounds(lambda: orva_times_on_one_core(program, ["--benchmark_filter=runCsmt"]), calls)
    responses = orva_responses(program)
    for name in CASES:
        mine, theirs = orva_impedance(name, responses[name]), impedance(calls[name]())
        converged = impedance(empymod_call(name, **CONVERGED)())
        table.add(Comparison(f"CalcMT {name}", orva[name], peer[name], largest_relative_difference(mine, theirs),
                             BOUND, largest_relative_difference(mine, converged),
                             largest_relative_difference(theirs, converged)))
    table.finish()


if __name__ == "__main__":
    main()
