#!/usr/bin/env python3
"""Writes late_step_reference.h: the late decay of circular loops over a thin conductive layer on a far
more resistive one, where the step response is a small part of the top layer's half-space, for the
tests of TemStepResponse. Computed with empymod as make_land_tem_reference.py computes its circles
(its `impulse`: -dBz/dt at the centre of a circle of radius r, and the voltage -dPhi/dt a circle induces
in itself, per ampere), without the solver's own transforms or grids. Times 5 ms e^-k, k = 0 ... 7, the
samples of a step-response grid that ends at 5 ms.

Run with the peer modeller's interpreter (a few minutes on two cores):
    ../shared/peers/python tests/forward/make_late_step_reference.py [--jobs N]
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import late_step_table as table  # noqa: E402
import make_land_tem_reference as land  # noqa: E402

LAST_TIME = 5e-3  # s
TIMES = [LAST_TIME * np.exp(-k) for k in range(8)]

MODELS = [  # (name, loop, resistivities ohm-m, thicknesses m, radius m)
    ("10 ohm-m 0.5 m over 1000 ohm-m", land.CENTRAL, [10.0, 1000.0], [0.5], 20.0),
    ("3 ohm-m 1 m over 3000 ohm-m", land.CENTRAL, [3.0, 3000.0], [1.0], 50.0),
    ("10 ohm-m 0.5 m, 1000 ohm-m 30 m, 100 ohm-m", land.CENTRAL, [10.0, 1000.0, 100.0], [0.5, 30.0], 20.0),
    ("10 ohm-m 1 m, 10000 ohm-m 1 m, 10 ohm-m", land.CENTRAL, [10.0, 10000.0, 10.0], [1.0, 1.0], 20.0),
    ("10 ohm-m 0.5 m over 1000 ohm-m", land.COINCIDENT, [10.0, 1000.0], [0.5], 20.0),
    ("5 ohm-m 1 m over 500 ohm-m", land.COINCIDENT, [5.0, 500.0], [1.0], 50.0),
]


def main():
    table.main("late_step_reference.h",
               "#pragma once\n"
               f"// Late decays of circular loops, made by the independent modeller empymod {land.EMPYMOD_VERSION}\n"
               "// (tests/forward/make_late_step_reference.py, which tells how; keep the two in step): -dBz/dt at\n"
               "// the centre of a circle (T/s per A) or the voltage it induces in itself (V/A), after a step\n"
               "// off, at lateStepTime(k).\n\n"
               "#include <cmath>\n#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n"
               f"inline constexpr double kLateStepLastTime = {LAST_TIME:g};  // s\n\n"
               "// The time of value k (0-based), s: the grid of a step response that ends at kLateStepLastTime.\n"
               "inline double lateStepTime(int k) { return kLateStepLastTime * std::exp(-static_cast<double>(k)); }\n\n"
               "struct LateStepReference {\n  std::string_view model;\n  bool coincident;\n"
               "  std::vector<float> rho;        // ohm-m\n  std::vector<float> thickness;  // m\n"
               "  double radius;                 // m\n  std::vector<double> response;  // at lateStepTime(0), (1), ...\n};\n\n",
               "lateStepReferences", MODELS, TIMES)


if __name__ == "__main__":
    main()
