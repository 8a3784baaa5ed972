#!/usr/bin/env python3
"""Times ORVA's coil solvers against the same computation with empymod, in one run on one machine,
prints the ratios (empymod time / ORVA time) and checks that both sides computed the same responses.

    ../shared/peers/python bench/em_coils_vs_empymod.py [build/bench/bench]

The folder holds the benchmark programs calc_max_min_bench and calc_ems_bench (tools/bench builds
them in build/bench; by default the script looks there in its own clone, from any folder). The
models, frequencies and geometry are those of the two programs; empymod computes the layered-earth
field of the same coil pairs at all frequencies (or all spacings) in one call, with its standard
digital filter and the direct field in closed form, quasi-static; the free-space primary of the
normalisation is not timed, which favours empymod. Both sides run on one thread with the same
allocator settings (peer_timing.run_in_shared_environment).

Compared: CalcMaxMin's in-phase and quadrature (percent of the primary) with 100 (H - H0) / H0 as
complex numbers; CalcEMS's apparent conductivities 4 Q / (omega mu0 s^2) (mS/m) of both dipole pairs,
Q the quadrature of (H - H0) / H0; and both sides with empymod by quadrature with extrapolation to
1e-10 (the computation done to convergence; that of tests/forward/make_em_coil_reference.py). A row
fails when the two sides differ by more than 1e-3, what the solvers' tests ask against the converged
responses.
"""
import os

import empymod
import numpy as np

from peer_timing import Comparison, ComparisonTable, bench_folder, largest_relative_difference, orva_responses, \
    orva_times_on_one_core, run_in_shared_environment, times_in_rounds

AIR = 2e14
MU0 = 4e-7 * np.pi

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
# CalcEMS's components in order: the horizontal dipoles (vertical coplanar), then the vertical ones.
EMS_PAIRS = ("VerticalCoplanar", "HorizontalCoplanar")

CONVERGED = dict(ht="qwe", htarg={"rtol": 1e-10, "atol": 1e-30, "nquad": 51, "maxint": 200})
BOUND = 1e-3


def empymod_call(rho, thickness, pair, distances, height, frequencies, **settings):
    """The field of a coil pair in one call, the earth's or (rho None) free space's."""
    ab, (dx, dy) = PAIRS[pair]
    depth = list(np.concatenate(([0.0], np.cumsum(thickness)))) if rho else []
    res = [AIR] + list(rho or [])
    n = len(res)
    return lambda: np.asarray(empymod.dipole(src=[0.0, 0.0, -height], rec=[distances * dx, distances * dy, -height],
                                             depth=depth, res=res, freqtime=frequencies, ab=ab, epermH=[0.0] * n,
                                             epermV=[0.0] * n, xdirect=True, verb=0, **settings))


def secondary(rho, thickness, pair, distances, height, frequencies, **settings):
    """(H - H0) / H0 of a coil pair."""
    primary = empymod_call(None, [], pair, distances, height, frequencies)()
    return empymod_call(rho, thickness, pair, distances, height, frequencies, **settings)() / primary - 1


def max_min_comparison(name, orva, peer, values, layers, pair):
    model = FEM_MODELS[layers]
    theirs = 100 * secondary(*model, pair, FEM_SPACING, FEM_HEIGHT, FEM_FREQUENCIES)
    converged = 100 * secondary(*model, pair, FEM_SPACING, FEM_HEIGHT, FEM_FREQUENCIES, **CONVERGED)
    mine = values[0::2] + 1j * values[1::2]
    return Comparison(f"CalcMaxMin {name}, 13 frequencies", orva, peer, largest_relative_difference(mine, theirs),
                      BOUND, largest_relative_difference(mine, converged),
                      largest_relative_difference(theirs, converged))


def apparent_conductivities(spacings, **settings):
    """4 Q / (omega mu0 s^2) in mS/m of CalcEMS's components, spacing by spacing."""
    weight = 2 * np.pi * EMS_FREQUENCY * MU0 * spacings ** 2
    return np.column_stack([4e3 * secondary(*EMS_MODEL, pair, spacings, EMS_HEIGHT, EMS_FREQUENCY, **settings).imag
                            / weight for pair in EMS_PAIRS]).ravel()


def ems_comparison(name, orva, peer, values, spacings):
    theirs, converged = apparent_conductivities(spacings), apparent_conductivities(spacings, **CONVERGED)
    return Comparison(f"CalcEMS {name}", orva, peer, largest_relative_difference(values, theirs), BOUND,
                      largest_relative_difference(values, converged), largest_relative_difference(theirs, converged))


def ems_call(spacings):
    """Both of CalcEMS's coil pairs, one empymod call each."""
    calls = [empymod_call(*EMS_MODEL, pair, spacings, EMS_HEIGHT, EMS_FREQUENCY) for pair in EMS_PAIRS]
    return lambda: [call() for call in calls]


def main():
    run_in_shared_environment()
    folder = bench_folder()
    programs = [os.path.join(folder, name) for name in ("calc_max_min_bench", "calc_ems_bench")]
    table = ComparisonTable("CalcMaxMin and CalcEMS, coils 1 m above layered earths", 55)
    max_min = {f"{pair}_{layers}_layers": (layers, pair) for pair in PAIRS for layers in FEM_MODELS}
    calls = {name: empymod_call(*FEM_MODELS[layers], pair, FEM_SPACING, FEM_HEIGHT, FEM_FREQUENCIES)
             for name, (layers, pair) in max_min.items()}
    calls.update({name: ems_call(spacings) for name, spacings in EMS_SPACINGS.items()})
    orva, peer = times_in_rounds(lambda: {name: times for program in programs
                                          for name, times in orva_times_on_one_core(program).items()}, calls)
    responses = {name: values for program in programs for name, values in orva_responses(program).items()}
    for name, (layers, pair) in max_min.items():
        table.add(max_min_comparison(name, orva[name], peer[name], responses[name], layers, pair))
    for name, spacings in EMS_SPACINGS.items():
        table.add(ems_comparison(name, orva[name], peer[name], responses[name], spacings))
    table.finish()


if __name__ == "__main__":
    main()
