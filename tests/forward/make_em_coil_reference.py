#!/usr/bin/env python3
"""Writes em_coil_reference.h: secondary fields of two-coil EM systems over layered earths,
computed with empymod (Werthmueller 2017), for the coil-solver tests.

Run with the peer modeller's interpreter:  ../shared/peers/python tests/forward/make_em_coil_reference.py
Model conventions as in ORVA's coil solvers: quasi-static (no displacement currents: epermH = epermV
= 0 in every layer, air included), time factor e^(+i omega t), the air a layer of 2e14 ohm-m, z
positive down (coils at height h lie at z = -h; h = 0 is the air side of the surface). The secondary
field is the total field minus the free-space field, in percent of the free-space field.
"""
import os

import empymod
import numpy as np

MODELS = [  # (name, resistivities in ohm-m, thicknesses in m)
    ("two_layers", [100.0, 10.0], [8.0]),
    ("five_layers", [50.0, 200.0, 10.0, 500.0, 5.0], [3.0, 8.0, 10.0, 20.0]),
]
SPACINGS = [4.0, 8.0, 20.0, 40.0]
HEIGHTS = [0.0, 1.5]
FREQUENCIES = [100.0, 1000.0, 10000.0, 100000.0]
# Coil pair: (data type, empymod ab code, receiver direction): vertical dipoles offset along x;
# horizontal x-directed dipoles offset along y (broadside) and along x (coaxial).
PAIRS = [
    ("kHorizontalCoplanar", 66, (1.0, 0.0)),
    ("kVerticalCoplanar", 44, (0.0, 1.0)),
    ("kVerticalCoaxial", 44, (1.0, 0.0)),
]
AIR = 2e14
EMPYMOD_VERSION = "2.5.4"  # the copy in ../shared/peers (its package reports no version of its own)
HANKEL = dict(ht="qwe", htarg={"rtol": 1e-10, "atol": 1e-30, "nquad": 51, "maxint": 200})


def field(res, depth, ab, s, direction, h, f):
    n = len(res)
    return empymod.dipole(src=[0.0, 0.0, -h], rec=[s * direction[0], s * direction[1], -h], depth=depth,
                          res=res, freqtime=f, ab=ab, epermH=[0.0] * n, epermV=[0.0] * n, xdirect=True,
                          verb=0, **HANKEL)


def main():
    rows = []
    for index, (_, rho, thickness) in enumerate(MODELS):
        depth = list(np.concatenate(([0.0], np.cumsum(thickness))))
        for pair, ab, direction in PAIRS:
            for s in SPACINGS:
                for h in HEIGHTS:
                    for f in FREQUENCIES:
                        total = field([AIR] + rho, depth, ab, s, direction, h, f)
                        primary = field([AIR], [], ab, s, direction, h, f)
                        z = 100.0 * (total - primary) / primary
                        rows.append((index, pair, s, h, f, z.real, z.imag))

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "em_coil_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write("// Reference values for the coil solvers, made by the independent modeller empymod "
                   f"{EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_em_coil_reference.py; keep the two in step). Each value is\n")
        file.write("//   100 * (total - primary) / primary, total = empymod.dipole(src=[0, 0, -h], "
                   "rec=[s*dx, s*dy, -h],\n")
        file.write("//   depth=[0, ...], res=[2e14, ...], freqtime=f, ab=ab, epermH=0, epermV=0, "
                   "xdirect=True, verb=0,\n")
        file.write("//   ht='qwe', htarg={rtol: 1e-10, atol: 1e-30, nquad: 51, maxint: 200}), primary the "
                   "same call with\n")
        file.write("//   res=[2e14] and depth=[]: horizontal coplanar ab=66 (dx, dy) = (1, 0); vertical "
                   "coplanar ab=44\n")
        file.write("//   (0, 1); vertical coaxial ab=44 (1, 0). Quasi-static, time factor e^(+i omega t).\n\n")
        file.write("#include <array>\n#include <string_view>\n#include <vector>\n\n")
        file.write('#include "data/data_type.h"\n\n')
        file.write("namespace orva::testing_support {\n\n")
        file.write("struct EmCoilReferenceModel {\n  std::string_view name;\n"
                   "  std::vector<float> resistivities;  // ohm-m\n"
                   "  std::vector<float> thicknesses;    // m\n};\n\n")
        file.write("inline const std::array<EmCoilReferenceModel, %d>& emCoilReferenceModels() {\n" % len(MODELS))
        file.write("  static const std::array<EmCoilReferenceModel, %d> models = {{\n" % len(MODELS))
        for name, rho, thickness in MODELS:
            file.write('      {"%s", {%s}, {%s}},\n' % (name, ", ".join("%g" % r for r in rho),
                                                       ", ".join("%g" % t for t in thickness)))
        file.write("  }};\n  return models;\n}\n\n")
        file.write("struct EmCoilReferenceRow {\n  int model;  // index into emCoilReferenceModels()\n"
                   "  std::string_view type;\n  float spacing, height, frequency;  // m, m, Hz\n"
                   "  double inPhase, quadrature;      // percent of the primary field\n};\n\n")
        file.write("inline const std::vector<EmCoilReferenceRow>& emCoilReferenceRows() {\n")
        file.write("  static const std::vector<EmCoilReferenceRow> rows = {\n")
        for index, pair, s, h, f, p, q in rows:
            file.write("      {%d, %s, %g, %g, %g, %.10e, %.10e},\n" % (index, pair, s, h, f, p, q))
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
