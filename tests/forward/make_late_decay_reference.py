#!/usr/bin/env python3
"""Writes late_decay_reference.h: the land TEM data of square loops over earths whose first layer is the
most resistive (1e3 to 1e5 ohm-m over conductors) and earths whose resistivity falls smoothly with
depth, from 10 us to 1 s, and of earths under linear turn-off ramps of 50 us to 1 ms, for the tests of
CalcTEM. Computed with empymod as make_land_tem_reference.py computes its loops (its `impulse` and
`equivalent_loop`: a central loop as the circle of the equivalent radius R of a side, 4 F R^3/3 times
-dBz/dt at its centre, in nV/(A m^2); a coincident loop as the circle of its area, the voltage it
induces in itself, in uV/A), without the solver's own transforms or grids.

A ramp of length r: the mean of the step response over [t, t + r] (the current falls linearly to 0 at
time 0 of the gates), by Gauss-Legendre quadrature of 16 points in ln t.

The central loop's step responses are computed with two Hankel filters (wer_201_2018, the value
written, and key_201_2012); the script stops when they differ by more than 1e-6 at any gate, as it
stops when a value is not positive.

Run with the peer modeller's interpreter (about ten minutes on four cores):
    ../shared/peers/python tests/forward/make_late_decay_reference.py [--jobs N]
"""
import argparse
import concurrent.futures
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import late_step_table as table  # noqa: E402
import make_land_tem_reference as land  # noqa: E402

PER_DECADE = 6
STEP_GATES = table.log_gates(1e-2, 5, PER_DECADE)  # ms, 10 us to 1 s
RAMP_PER_DECADE = 3
RAMP_GATES = table.log_gates(1e-2, 3, RAMP_PER_DECADE)  # ms, 10 us to 10 ms
RAMP_POINTS = 16
CHUNK = 120  # times per empymod call
FILTER_AGREEMENT = 1e-6


def falling(top, bottom, layers, first, last):
    """`layers` layers from `top` to `bottom` ohm-m evenly in log resistivity, boundaries from `first` to
    `last` m evenly in log depth."""
    rho = [top * (bottom / top) ** (k / (layers - 1)) for k in range(layers)]
    depths = [first * (last / first) ** (k / (layers - 2)) for k in range(layers - 1)]
    return rho, list(np.diff([0.0] + depths))


MODELS = [  # (name, loop, resistivities ohm-m, thicknesses m, side m, ramp us)
    ("1e5 ohm-m 50 m over 10 ohm-m", land.CENTRAL, [1e5, 10.0], [50.0], 100.0, 0.0),
    ("1e5 ohm-m 50 m over 10 ohm-m", land.COINCIDENT, [1e5, 10.0], [50.0], 100.0, 0.0),
    ("1e4 ohm-m 30 m over 3 ohm-m", land.CENTRAL, [1e4, 3.0], [30.0], 50.0, 0.0),
    ("1000 ohm-m 20 m over 1 ohm-m", land.CENTRAL, [1000.0, 1.0], [20.0], 200.0, 0.0),
    ("3e4 ohm-m 20 m, 300 ohm-m 50 m, 5 ohm-m", land.COINCIDENT, [3e4, 300.0, 5.0], [20.0, 50.0], 100.0, 0.0),
    ("8 layers 3000 to 3 ohm-m, boundaries 5 to 200 m", land.CENTRAL, *falling(3000.0, 3.0, 8, 5.0, 200.0), 100.0, 0.0),
    ("6 layers 1e4 to 2 ohm-m, boundaries 10 to 300 m", land.CENTRAL, *falling(1e4, 2.0, 6, 10.0, 300.0), 200.0, 0.0),
    ("10 ohm-m 5 m over 1000 ohm-m", land.CENTRAL, [10.0, 1000.0], [5.0], 100.0, 100.0),
    ("0.5 ohm-m 10 m over 50 ohm-m", land.CENTRAL, [0.5, 50.0], [10.0], 200.0, 1000.0),
    ("10 ohm-m 2 m over 1000 ohm-m", land.COINCIDENT, [10.0, 1000.0], [2.0], 40.0, 50.0),
]


def decay(kind, radius, rho, thickness, times, hankel):
    """The impulse response at the times (s), CHUNK of them a call."""
    return np.concatenate([land.impulse(kind, radius, rho, thickness, np.array(times[i:i + CHUNK]), hankel)
                           for i in range(0, len(times), CHUNK)])


def gate_values(kind, rho, thickness, side, ramp_us):
    """The data at the gates: the step response, or its mean over the ramp after each gate time."""
    rho, thickness = table.as_float(rho), table.as_float(thickness)
    if kind == land.CENTRAL:
        radius, scale = land.equivalent_loop(side)
    else:
        radius, scale = side / np.sqrt(np.pi), 1e6
    gates = np.array(RAMP_GATES if ramp_us > 0 else STEP_GATES) * 1e-3
    if ramp_us > 0:
        nodes, weights = np.polynomial.legendre.leggauss(RAMP_POINTS)
        low, high = np.log(gates), np.log(gates + ramp_us * 1e-6)
        u = (high - low)[:, None] * (nodes + 1) / 2 + low[:, None]
        w = (high - low)[:, None] * weights / 2 * np.exp(u) / (ramp_us * 1e-6)
        times = np.exp(u).ravel()
    else:
        times, w = gates, None
    values = {}
    for hankel in ("wer_201_2018", "key_201_2012") if kind == land.CENTRAL and ramp_us == 0 else ("wer_201_2018",):
        impulse = decay(kind, radius, rho, thickness, list(times), hankel)
        values[hankel] = scale * (impulse if w is None else (impulse.reshape(w.shape) * w).sum(axis=1))
    main = values["wer_201_2018"]
    if not np.all(main > 0):
        sys.exit(f"a value not positive: {kind} {rho} {thickness}")
    if "key_201_2012" in values:
        spread = np.max(np.abs(values["key_201_2012"] / main - 1))
        if spread > FILTER_AGREEMENT:
            sys.exit(f"the Hankel filters differ by {spread:.2e}: {kind} {rho} {thickness}")
    return main


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(gate_values, kind, rho, h, side, ramp) for _, kind, rho, h, side, ramp in MODELS]
        for done in concurrent.futures.as_completed(futures):
            print(f"{MODELS[futures.index(done)][:2]} done", file=sys.stderr)
        results = [future.result() for future in futures]

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "late_decay_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Land TEM data for CalcTEM, made by the independent modeller empymod {land.EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_late_decay_reference.py, which tells how; keep the two in step): square\n")
        file.write("// loops as the solver models them, central loops in nV/(A m^2), coincident loops in uV/A, after a\n")
        file.write("// step off (lateDecayStepGates(), 10 us to 1 s) or a linear turn-off ramp (lateDecayRampGates(),\n")
        file.write("// 10 us to 10 ms).\n\n")
        file.write("#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n")
        for name, gates, text, per_decade in (("lateDecayStepGates", STEP_GATES, "10 us to 1 s", PER_DECADE),
                                              ("lateDecayRampGates", RAMP_GATES, "10 us to 10 ms", RAMP_PER_DECADE)):
            file.write(f"inline std::vector<float> {name}() {{  // ms, {text}, {per_decade} a decade\n  return {{")
            file.write(",\n          ".join(", ".join(land.c_float(g, 9) for g in gates[i:i + 6]) for i in range(0, len(gates), 6)))
            file.write("};\n}\n\n")
        file.write("struct LateDecayReference {\n  std::string_view model;\n  bool coincident;\n"
                   "  std::vector<float> rho;        // ohm-m\n  std::vector<float> thickness;  // m\n"
                   "  float side;                   // m\n  float ramp;                   // us, 0 for a step\n"
                   "  std::vector<double> response;  // at the step or the ramp gates\n};\n\n")
        file.write("inline const std::vector<LateDecayReference>& lateDecayReferences() {\n")
        file.write("  static const std::vector<LateDecayReference> rows = {\n")
        for (name, kind, rho, thickness, side, ramp), values in zip(MODELS, results):
            file.write(f"      {{\"{name}\", {'true' if kind == land.COINCIDENT else 'false'},\n"
                       f"       {{{', '.join(land.c_float(r, 9) for r in table.as_float(rho))}}},\n"
                       f"       {{{', '.join(land.c_float(h, 9) for h in table.as_float(thickness))}}},\n"
                       f"       {land.c_float(side, 6)}, {land.c_float(ramp, 6)},\n       {{")
            file.write(",\n        ".join(", ".join(f"{v:.10e}" for v in values[i:i + 5]) for i in range(0, len(values), 5)))
            file.write("}},\n")
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
