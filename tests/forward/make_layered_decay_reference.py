#!/usr/bin/env python3
"""Writes layered_decay_reference.h: the land TEM data of square loops over deep layer stacks (smooth and
alternating earths of 30 to 200 layers) and over thin conductors on 1e4 and 1e5 ohm-m, after a step off
from 10 us to 100 ms and under a linear turn-off ramp, for the tests of CalcTEM. Computed with empymod as
make_land_tem_reference.py computes its loops (the same circles and factors: a central loop as the circle
of the equivalent radius R of a side, 4 F R^3/3 times -dBz/dt at its centre, in nV/(A m^2); a coincident
loop as the circle of its area, the voltage it induces in itself, in uV/A), without the solver's own
transforms or grids.

Every value is computed twice, by two Hankel transforms of one empymod kernel, and both are written; a
test judges a gate only where the two agree:
- central loop: empymod's digital linear filters wer_201_2018 (written first) and key_201_2012;
- coincident loop: empymod has no filter for the J1^2 of the loop's own flux, so its two transforms are two
  quadratures of different panels (make_land_tem_reference.py's, written first, and `zeros_quadrature`:
  panels between the zeros of J1 and a tail of their own), which agree where the quadrature has converged.
The time transform is empymod's key_601_2009 filter, as in make_land_tem_reference.py. A ramp of length r:
the mean of the step response over [t, t + r] (the current falls linearly to 0 at time 0 of the gates),
that is (B(t) - B(t + r)) / r with B the switch-off response. The script stops when a value is not positive.

Run with the peer modeller's interpreter (about half an hour on three cores; the coincident loops over the
deep earths take the longest):
    ../shared/peers/python tests/forward/make_layered_decay_reference.py [--jobs N]
"""
import argparse
import concurrent.futures
import math
import os
import sys

import numpy as np
from scipy.special import j1, jn_zeros

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import late_step_table as table  # noqa: E402
import make_land_tem_reference as land  # noqa: E402

PER_DECADE = 10
STEP_GATES = table.log_gates(1e-2, 4, PER_DECADE)  # ms, 10 us to 100 ms
RAMP_PER_DECADE = 3
RAMP_GATES = table.log_gates(1e-2, 3, RAMP_PER_DECADE)  # ms, 10 us to 10 ms
CENTRAL_FILTERS = ("wer_201_2018", "key_201_2012")
ZEROS_REACH = 300.0  # x = lambda a up to which the second quadrature's panels run from zero to zero of J1
ZEROS_PANEL_POINTS = 12
TAIL_DECADES = 6  # beyond the reach: the mean 1/(pi x) of J1(x)^2, 4 panels a decade


def smooth(layers, first, last, middle, swing, waves):
    """`layers` layers whose log10 resistivity swings by `swing` around log10 `middle` in `waves` sine waves
    over the stack, boundaries from `first` to `last` m evenly in log depth."""
    rho = [middle * 10.0 ** (swing * math.sin(2 * math.pi * waves * k / (layers - 1))) for k in range(layers)]
    depths = [first * (last / first) ** (k / (layers - 2)) for k in range(layers - 1)]
    return rho, list(np.diff([0.0] + depths))


def alternating(layers, first, second, thickness, basement):
    """`layers` layers of `thickness` m, `first` and `second` ohm-m in turn, on a basement."""
    return [first if k % 2 == 0 else second for k in range(layers)] + [basement], [thickness] * layers


MODELS = [  # (name, loop, (resistivities ohm-m, thicknesses m), side m, ramp us)
    ("40 layers of 10 and 1000 ohm-m, 2 m each, on 100 ohm-m", land.CENTRAL, alternating(40, 10.0, 1000.0, 2.0, 100.0), 50.0, 0.0),
    ("40 layers of 10 and 1000 ohm-m, 2 m each, on 100 ohm-m", land.COINCIDENT, alternating(40, 10.0, 1000.0, 2.0, 100.0), 50.0, 0.0),
    ("30 layers around 100 ohm-m, boundaries 1 to 300 m", land.CENTRAL, smooth(30, 1.0, 300.0, 100.0, 1.0, 1.5), 100.0, 0.0),
    ("60 layers around 100 ohm-m, boundaries 1 to 400 m", land.CENTRAL, smooth(60, 1.0, 400.0, 100.0, 1.0, 2.0), 50.0, 0.0),
    ("60 layers around 100 ohm-m, boundaries 1 to 400 m", land.COINCIDENT, smooth(60, 1.0, 400.0, 100.0, 1.0, 2.0), 40.0, 0.0),
    ("100 layers around 100 ohm-m, boundaries 1 to 400 m", land.CENTRAL, smooth(100, 1.0, 400.0, 100.0, 1.0, 2.5), 100.0, 100.0),
    ("100 layers of 5 and 500 ohm-m, 1 m each, on 50 ohm-m", land.CENTRAL, alternating(100, 5.0, 500.0, 1.0, 50.0), 25.0, 0.0),
    ("200 layers around 50 ohm-m, boundaries 0.5 to 500 m", land.CENTRAL, smooth(200, 0.5, 500.0, 50.0, 1.2, 3.0), 50.0, 0.0),
    ("2 ohm-m 0.5 m over 1e5 ohm-m", land.CENTRAL, ([2.0, 1e5], [0.5]), 40.0, 0.0),
    ("2 ohm-m 0.5 m over 1e5 ohm-m", land.COINCIDENT, ([2.0, 1e5], [0.5]), 100.0, 0.0),
    ("1 ohm-m 1 m over 1e5 ohm-m", land.CENTRAL, ([1.0, 1e5], [1.0]), 100.0, 0.0),
    ("1 ohm-m 1 m over 1e5 ohm-m", land.COINCIDENT, ([1.0, 1e5], [1.0]), 100.0, 0.0),
    ("2 ohm-m 0.5 m over 1e4 ohm-m", land.CENTRAL, ([2.0, 1e4], [0.5]), 40.0, 0.0),
]


def zeros_quadrature(radius):
    """Abscissae lambda and weights w of a second quadrature of integral f(lambda) J1(lambda a)^2 / lambda
    dlambda: panels evenly in ln x (x = lambda a) from 1e-8 to the first zero of J1, then from each zero to
    the next up to ZEROS_REACH, ZEROS_PANEL_POINTS Gauss-Legendre points each; beyond, the mean 1/(pi x) of
    J1^2 by Gauss-Legendre panels in ln x over TAIL_DECADES decades."""
    nodes, weights = np.polynomial.legendre.leggauss(ZEROS_PANEL_POINTS)
    zeros = jn_zeros(1, int(ZEROS_REACH / np.pi))
    edges_log = np.linspace(np.log(1e-8), np.log(zeros[0]), 24)
    low, high = edges_log[:-1], edges_log[1:]
    u = ((high - low)[:, None] * (nodes + 1) / 2 + low[:, None]).ravel()
    x_log = np.exp(u)
    w_log = ((high - low)[:, None] * weights / 2).ravel() * x_log * j1(x_log) ** 2 / x_log
    low, high = zeros[:-1], zeros[1:]
    x_zeros = ((high - low)[:, None] * (nodes + 1) / 2 + low[:, None]).ravel()
    w_zeros = ((high - low)[:, None] * weights / 2).ravel() * j1(x_zeros) ** 2 / x_zeros
    edges_tail = np.linspace(np.log(zeros[-1]), np.log(zeros[-1]) + TAIL_DECADES * np.log(10.0), 4 * TAIL_DECADES + 1)
    low, high = edges_tail[:-1], edges_tail[1:]
    u = ((high - low)[:, None] * (nodes + 1) / 2 + low[:, None]).ravel()
    x_tail = np.exp(u)
    w_tail = ((high - low)[:, None] * weights / 2).ravel() / (np.pi * x_tail)  # J1^2/x dx = dx/(pi x^2), dx = x du
    return np.concatenate([x_log, x_zeros, x_tail]) / radius, np.concatenate([w_log, w_zeros, w_tail])


def coincident_flux_between_zeros(radius, rho, thickness, freq, chunk=200):
    """Phi/mu0 of the secondary field through the circle, per ampere, by `zeros_quadrature`."""
    lam, weights = zeros_quadrature(radius)
    out = np.empty(freq.size, dtype=complex)
    for i in range(0, freq.size, chunk):
        out[i:i + chunk] = land.reflected_kernel(rho, thickness, freq[i:i + chunk], lam, radius) @ weights
    return np.pi * radius ** 2 * out


def fields(kind, radius, rho, thickness):
    """The two frequency-domain fields of the loop (functions of the frequencies), the written one first."""
    if kind == land.CENTRAL:
        return [lambda freq, h=h: land.central_field(radius, rho, thickness, freq, h) for h in CENTRAL_FILTERS]
    return [lambda freq: land.coincident_flux(radius, rho, thickness, freq),
            lambda freq: coincident_flux_between_zeros(radius, rho, thickness, freq)]


def gate_values(kind, rho, thickness, side, ramp_us):
    """The data at the gates by each of the two transforms: the step response, or its mean over the ramp."""
    rho, thickness = table.as_float(rho), table.as_float(thickness)
    if kind == land.CENTRAL:
        radius, scale = land.equivalent_loop(side)
    else:
        radius, scale = side / np.sqrt(np.pi), 1e6
    gates = np.array(RAMP_GATES if ramp_us > 0 else STEP_GATES) * 1e-3
    ramp = ramp_us * 1e-6
    out = []
    for field_of in fields(kind, radius, rho, thickness):
        if ramp > 0:
            off = land.time_response(field_of, radius, np.concatenate([gates, gates + ramp]), -1)
            values = scale * (off[:gates.size] - off[gates.size:]) / ramp
        else:
            values = scale * land.time_response(field_of, radius, gates, 0)
        if not np.all(values > 0):
            sys.exit(f"a value not positive: {kind} {len(rho)} layers, {rho[:3]}...")
        out.append(values)
    return out


def floats(values, per_line, indent):
    return f",\n{indent}".join(", ".join(land.c_float(v, 9) for v in values[i:i + per_line])
                               for i in range(0, len(values), per_line))


def doubles(values, indent):
    return f",\n{indent}".join(", ".join(f"{v:.10e}" for v in values[i:i + 5]) for i in range(0, len(values), 5))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(gate_values, kind, *model, side, ramp) for _, kind, model, side, ramp in MODELS]
        for done in concurrent.futures.as_completed(futures):
            name, kind = MODELS[futures.index(done)][:2]
            print(f"{name}, {kind}: done", file=sys.stderr)
        results = [future.result() for future in futures]

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layered_decay_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Land TEM data for CalcTEM over deep layer stacks and thin conductors, made by the independent\n")
        file.write(f"// modeller empymod {land.EMPYMOD_VERSION} (tests/forward/make_layered_decay_reference.py, which tells how; keep\n")
        file.write("// the two in step): square loops as the solver models them, central loops in nV/(A m^2), coincident\n")
        file.write("// loops in uV/A, after a step off (layeredDecayStepGates(), 10 us to 100 ms) or a linear turn-off\n")
        file.write("// ramp (layeredDecayRampGates(), 10 us to 10 ms); each value by two Hankel transforms.\n\n")
        file.write("#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n")
        for name, gates, text, per_decade in (("layeredDecayStepGates", STEP_GATES, "10 us to 100 ms", PER_DECADE),
                                              ("layeredDecayRampGates", RAMP_GATES, "10 us to 10 ms", RAMP_PER_DECADE)):
            file.write(f"inline std::vector<float> {name}() {{  // ms, {text}, {per_decade} a decade\n")
            file.write(f"  return {{{floats(gates, 6, '          ')}}};\n}}\n\n")
        file.write("struct LayeredDecayReference {\n  std::string_view model;\n  bool coincident;\n"
                   "  std::vector<float> rho;        // ohm-m\n  std::vector<float> thickness;  // m\n"
                   "  float side;                   // m\n  float ramp;                   // us, 0 for a step\n"
                   "  std::vector<double> response;  // at the step or the ramp gates\n"
                   "  std::vector<double> second;    // the same by the second Hankel transform\n};\n\n")
        file.write("inline const std::vector<LayeredDecayReference>& layeredDecayReferences() {\n")
        file.write("  static const std::vector<LayeredDecayReference> rows = {\n")
        for (name, kind, (rho, thickness), side, ramp), (first, second) in zip(MODELS, results):
            indent = "        "
            file.write(f"      {{\"{name}\", {'true' if kind == land.COINCIDENT else 'false'},\n"
                       f"       {{{floats(table.as_float(rho), 6, indent)}}},\n"
                       f"       {{{floats(table.as_float(thickness), 6, indent)}}},\n"
                       f"       {land.c_float(side, 6)}, {land.c_float(ramp, 6)},\n"
                       f"       {{{doubles(first, indent)}}},\n"
                       f"       {{{doubles(second, indent)}}}}},\n")
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
