#!/usr/bin/env python3
"""Writes resistive_basement_reference.h: the decay of circular loops over earths on a basement of 1e3 to
1e5 ohm-m, from the early time of the loop's first layer to late in the decay, where the step response is
a small part of the first layer's half-space, for the tests of TemStepResponse. Computed with empymod as
make_land_tem_reference.py computes its circles (its `impulse`: -dBz/dt at the centre of a circle of
radius r, and the voltage -dPhi/dt a circle induces in itself, per ampere), without the solver's own
transforms or grids. Times 5 ms e^(-0.6 k), k = 0 ... 14 (5 ms to 1.1 us): every third sample of a
step-response grid that ends at 5 ms.

Run with the peer modeller's interpreter (a few minutes on two cores):
    ../shared/peers/python tests/forward/make_resistive_basement_reference.py [--jobs N]
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import late_step_table as table  # noqa: E402
import make_land_tem_reference as land  # noqa: E402

LAST_TIME = 5e-3  # s
TIME_STEP = 0.6  # in ln t: three steps of the step response's grid
TIMES = [LAST_TIME * np.exp(-TIME_STEP * k) for k in range(15)]

MODELS = [  # (name, loop, resistivities ohm-m, thicknesses m, radius m)
    ("20 ohm-m 5 m over 1e4 ohm-m", land.CENTRAL, [20.0, 1e4], [5.0], 20.0),
    ("50 ohm-m 10 m over 1e5 ohm-m", land.CENTRAL, [50.0, 1e5], [10.0], 50.0),
    ("5 ohm-m 1 m, 100 ohm-m 20 m, 1e4 ohm-m", land.CENTRAL, [5.0, 100.0, 1e4], [1.0, 20.0], 30.0),
    ("30 ohm-m 20 m, 300 ohm-m 60 m, 3000 ohm-m", land.CENTRAL, [30.0, 300.0, 3000.0], [20.0, 60.0], 56.4),
    ("10 ohm-m 2 m over 1000 ohm-m", land.COINCIDENT, [10.0, 1000.0], [2.0], 14.1),
    ("30 ohm-m 20 m, 300 ohm-m 60 m, 3000 ohm-m", land.COINCIDENT, [30.0, 300.0, 3000.0], [20.0, 60.0], 14.1),
    ("20 ohm-m 5 m over 1e4 ohm-m", land.COINCIDENT, [20.0, 1e4], [5.0], 20.0),
    ("100 ohm-m 3 m over 1e5 ohm-m", land.COINCIDENT, [100.0, 1e5], [3.0], 30.0),
]


def main():
    table.main("resistive_basement_reference.h",
               "#pragma once\n"
               "// Decays of circular loops over resistive basements, made by the independent modeller empymod\n"
               f"// {land.EMPYMOD_VERSION} (tests/forward/make_resistive_basement_reference.py, which tells how; keep the\n"
               "// two in step): -dBz/dt at the centre of a circle (T/s per A) or the voltage it induces in itself\n"
               "// (V/A), after a step off, at resistiveBasementTime(k).\n\n"
               "#include <cmath>\n#include <vector>\n\n#include \"tests/forward/late_step_reference.h\"\n\n"
               "namespace orva::testing_support {\n\n"
               f"inline constexpr double kResistiveBasementLastTime = {LAST_TIME:g};  // s\n"
               f"inline constexpr int kResistiveBasementGridSteps = {round(TIME_STEP / 0.2)};  // steps of e^0.2 between values\n\n"
               "// The time of value k (0-based), s: every third sample of the grid of a step response that ends\n"
               "// at kResistiveBasementLastTime.\n"
               "inline double resistiveBasementTime(int k) {\n"
               f"  return kResistiveBasementLastTime * std::exp(-{TIME_STEP} * static_cast<double>(k));\n}}\n\n"
               "// Rows of the late-step table's form, the values at resistiveBasementTime(0), (1), ...\n",
               "resistiveBasementReferences", MODELS, TIMES)


if __name__ == "__main__":
    main()
