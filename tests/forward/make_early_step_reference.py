#!/usr/bin/env python3
"""Writes early_step_reference.h: the central-loop step response of earths with a thin top layer from
0.1 ns on, 20 times a decade, for the tests of CalcTEM with a measured system response, whose
convolution reads the step response from time 0. Computed with empymod as
make_land_tem_reference.py computes its central loops (its `impulse` and `equivalent_loop`: the
circle of the equivalent radius R of a side, 4 F R^3/3 times -dBz/dt at its centre, in nV/(A m^2)),
without the solver's own transforms or grids. On a half-space it agrees with the closed form
(Ward and Hohmann 1988, eq. 4.98) to 1e-10 from 0.1 ns to 1 ms.

Run with the peer modeller's interpreter (about ten minutes on two cores; the 20 layers take some 7 GB):
    ../shared/peers/python tests/forward/make_early_step_reference.py [--jobs N]

By 0.1 ns the step response of every model here has reached its early-time limit: the diffusion
depth sqrt(2 t rho_1 / mu0) is below a thirtieth of the top layer and 3e-4 of the loop's diffusion
time mu0 R^2 / (2 rho_1) has passed, so the tests hold it at its first value before then.
"""
import argparse
import concurrent.futures
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_land_tem_reference as land  # noqa: E402

FIRST_TIME = 1e-10  # s
PER_DECADE = 20
DECADES = 8
TIMES = [FIRST_TIME * 10.0 ** (k / PER_DECADE) for k in range(DECADES * PER_DECADE + 1)]


def smooth_shape():
    """20 layers from 10 to 1000 ohm-m geometrically, boundaries from 1 m to 151 m geometrically."""
    rho = [10.0 * 100.0 ** (k / 19) for k in range(20)]
    depths = [151.0 ** (k / 18) for k in range(19)]
    return rho, list(np.diff([0.0] + depths))


MODELS = [  # (name, resistivities ohm-m, thicknesses m, loop side m)
    ("10 ohm-m 0.5 m over 1000 ohm-m", [10.0, 1000.0], [0.5], 40.0),
    ("10 ohm-m 1 m over 1000 ohm-m", [10.0, 1000.0], [1.0], 40.0),
    ("10 ohm-m 2 m over 1000 ohm-m", [10.0, 1000.0], [2.0], 40.0),
    ("10 ohm-m 5 m over 1000 ohm-m", [10.0, 1000.0], [5.0], 40.0),
    ("10 ohm-m 10 m over 1000 ohm-m", [10.0, 1000.0], [10.0], 40.0),
    ("1000 ohm-m 1.5 m over 20 ohm-m", [1000.0, 20.0], [1.5], 40.0),
    ("30 ohm-m 4 m over 300 ohm-m, 100 m loop", [30.0, 300.0], [4.0], 100.0),
    ("20 layers 10 to 1000 ohm-m, boundaries 1 to 151 m", *smooth_shape(), 40.0),
]


def as_float(values):
    """The values as the test's floats hold them."""
    return [float(np.float32(v)) for v in values]


def step_response(rho, thickness, side):
    radius, scale = land.equivalent_loop(side)
    rho, thickness = as_float(rho), as_float(thickness)
    return scale * land.impulse(land.CENTRAL, radius, rho, thickness, np.array(TIMES))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(step_response, *zip(*[(rho, h, side) for _, rho, h, side in MODELS])))

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "early_step_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Central-loop step responses for CalcTEM, made by the independent modeller empymod {land.EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_early_step_reference.py, which tells how; keep the two in step): square loops\n")
        file.write("// as the solver models them (a circle of the equivalent radius of a side, scaled), in nV/(A m^2),\n")
        file.write(f"// at {PER_DECADE} times a decade from {FIRST_TIME:g} s (earlyStepTime(k)), every value positive.\n\n")
        file.write("#include <cmath>\n#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n")
        file.write(f"inline constexpr double kEarlyStepFirstTime = {FIRST_TIME:g};  // s\n")
        file.write(f"inline constexpr int kEarlyStepsPerDecade = {PER_DECADE};\n\n")
        file.write("// The time of value k (0-based), s.\n")
        file.write("inline double earlyStepTime(int k) {\n"
                   "  return kEarlyStepFirstTime * std::pow(10.0, static_cast<double>(k) / kEarlyStepsPerDecade);\n}\n\n")
        file.write("struct EarlyStepReference {\n  std::string_view model;\n  std::vector<float> rho;        // ohm-m\n"
                   "  std::vector<float> thickness;  // m\n  float side;                   // m\n"
                   "  std::vector<double> response;  // at earlyStepTime(0), (1), ...\n};\n\n")
        file.write("inline const std::vector<EarlyStepReference>& earlyStepReferences() {\n")
        file.write("  static const std::vector<EarlyStepReference> rows = {\n")
        for (name, rho, thickness, side), values in zip(MODELS, results):
            file.write(f"      {{\"{name}\",\n       {{{', '.join(land.c_float(r, 9) for r in as_float(rho))}}},\n"
                       f"       {{{', '.join(land.c_float(h, 9) for h in as_float(thickness))}}},\n       {land.c_float(side, 6)},\n       {{")
            file.write(",\n        ".join(", ".join(f"{v:.10e}" for v in values[i:i + 5]) for i in range(0, len(values), 5)))
            file.write("}},\n")
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
