#!/usr/bin/env python3
"""Times CalcMFEM against the same marine CSEM computation with empymod, in one run on one machine,
prints the ratios (empymod time / ORVA time) and checks that both sides computed the same field.

    ../shared/peers/python bench/marine_csem_vs_empymod.py [build/bench/bench]

The folder holds the benchmark program calc_mfem_bench (tools/bench builds it in build/bench; by
default the script looks there in its own clone, from any folder). The survey is the program's: a
500 m sea of 0.3 ohm-m, an x-directed point dipole 50 m above the sea floor, 800 m of 2 ohm-m, 50 m
of 50 ohm-m, 2 ohm-m, 40 receivers on the sea floor from 0.5 to 8 km at 1 Hz, inline or broadside.
empymod computes Ex at all 40 receivers in one call with its standard settings (the 201-point
Hankel filter), quasi-static; ORVA's time includes the amplitude, phase and misfit. Both sides run
on one thread with the same allocator settings (peer_timing.run_in_shared_environment).

ORVA's amplitudes (|Ex| 2 pi r^3) and phases are turned back into Ex and compared with empymod's,
and both with empymod's Ex by quadrature with extrapolation to 1e-12 (the computation done to
convergence; that of tests/forward/make_marine_csem_reference.py). A row fails when the two sides
differ by more than 1e-4 of the field, what the solver's test asks against the converged field
(empymod's filter agrees with it to 1e-10 here).
"""
import os

import empymod
import numpy as np

from peer_timing import Comparison, ComparisonTable, bench_folder, largest_relative_difference, orva_responses, \
    orva_times_on_one_core, run_in_shared_environment, times_in_rounds

OFFSETS = np.linspace(500.0, 8000.0, 40)
DEPTH = [0.0, 500.0, 1300.0, 1350.0]
RES = [2e14, 0.3, 2.0, 50.0, 2.0]
CASES = {"inline_40_offsets_point_dipole": True, "broadside_40_offsets_point_dipole": False}
CONVERGED = dict(ht="qwe", htarg={"rtol": 1e-12, "atol": 1e-40})
BOUND = 1e-4


def empymod_call(inline, **settings):
    rec = [OFFSETS, OFFSETS * 0.0, 500.0] if inline else [OFFSETS * 0.0, OFFSETS, 500.0]
    return lambda: np.asarray(empymod.dipole(src=[0.0, 0.0, 450.0], rec=rec, depth=DEPTH, res=RES, freqtime=1.0,
                                             ab=11, epermH=[0.0] * len(RES), epermV=[0.0] * len(RES), verb=0,
                                             **settings))


def orva_field(values):
    """Ex from ORVA's amplitudes (|Ex| 2 pi r^3) and phases (degrees), point by point."""
    amplitude, phase = values[0::2], values[1::2]
    return amplitude / (2 * np.pi * OFFSETS ** 3) * np.exp(1j * np.radians(phase))


def main():
    run_in_shared_environment()
    program = os.path.join(bench_folder(), "calc_mfem_bench")
    table = ComparisonTable("CalcMFEM, Ex of a point dipole at 1 Hz, 40 offsets", 42)
    calls = {name: empymod_call(inline) for name, inline in CASES.items()}
    orva, peer = times_in_rounds(lambda: orva_times_on_one_core(program, ["--benchmark_filter=point_dipole"]), calls)
    responses = orva_responses(program)
    for name, inline in CASES.items():
        mine, theirs = orva_field(responses[name]), calls[name]()
        converged = empymod_call(inline, **CONVERGED)()
        table.add(Comparison(f"CalcMFEM {name}", orva[name], peer[name], largest_relative_difference(mine, theirs),
                             BOUND, largest_relative_difference(mine, converged),
                             largest_relative_difference(theirs, converged)))
    table.finish()


if __name__ == "__main__":
    main()
