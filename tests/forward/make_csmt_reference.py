#!/usr/bin/env python3
"""Writes csmt_reference.h: the apparent resistivity and phase of controlled-source MT soundings over
layered earths of 3 to 200 layers (resistive and conductive, contrasts up to 1e4), for the tests of
CalcMT. Computed with empymod as an independent modeller, without the solver's kernel or filter.

What the solver computes. For a grounded wire it forms the surface fields of a horizontal electric
dipole at the distance R of the receiver from the wire's midpoint (the wire's length is not used), as
four coefficients that depend on R alone: with the dipole along x and the receiver at angle psi from
it, E_r = cos(psi) e_r(R), E_psi = sin(psi) e_psi(R), H_r = sin(psi) h_r(R), H_psi = cos(psi) h_psi(R).
It combines them at theta = psi - 90 degrees as
    X = (-e_psi cos(theta) - e_r sin(theta)) / (i omega mu0 (h_r cos(theta) - h_psi sin(theta))),
and reports omega mu0 |X|^2 and arg(X) + 90 degrees. Broadside (theta = 0) X = E_x / (i omega mu0 H_y) at
(0, R), in line (theta = -90) the same at (R, 0): the electric field along the wire over the magnetic
field across it. So the peer is a point dipole, the like of what the solver computes: a finite wire
would add the effect of its length, which the solver leaves out by design. empymod.dipole gives E_x
(ab=11) and H_y (ab=51) of an x-directed dipole at (R, 0) and (0, R); there
e_r = E_x(R, 0), h_psi = H_y(R, 0), e_psi = -E_x(0, R), h_r = H_y(0, R), and X is formed as above for
every receiver angle of the table.

Like with like: source and receiver 1 um below the surface in the first layer (at the surface itself
empymod puts them in the air), the air an insulator of 2e14 ohm-m, no displacement currents in any
layer (epermH = epermV = 0, the quasi-static earth the solver models), mu0 = 4 pi 1e-7, time factor
e^(+i omega t) as the solver's. Each value is computed by two of empymod's Hankel filters
(key_201_2009, written first, and wer_201_2018); a test judges a value only where the two agree.

Run with the peer modeller's interpreter (a minute):
    ../shared/peers/python tests/forward/make_csmt_reference.py
"""
import math
import os
import sys

import empymod
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_layered_decay_reference as layered  # noqa: E402  (its smooth and alternating earths)

EMPYMOD_VERSION = "2.5.4"  # the copy in ../shared/peers (its package reports no version of its own)
MU0 = 4e-7 * math.pi
DEPTH = 1e-6  # m below the surface: source and receiver in the first layer
AIR = 2e14  # ohm-m
FILTERS = ("key_201_2009", "wer_201_2018")
FREQUENCIES = [10.0 ** (k / 2.0) for k in range(-6, 9)]  # Hz, 1 mHz to 10 kHz, 2 a decade
DISTANCES = (1000.0, 6000.0)  # m from the wire's midpoint
RECEIVERS = (("broadside", 90.0), ("in line", 0.0), ("at 30 degrees", 30.0))  # angle psi from the wire


def single(values):
    """Values as the solver's single-precision model holds them."""
    return [float(np.float32(v)) for v in values]


EARTHS = [  # (name, (resistivities ohm-m, thicknesses m))
    ("300, 3000, 30 ohm-m over 10 and 200 m", ([300.0, 3000.0, 30.0], [10.0, 200.0])),
    ("100, 1, 100 ohm-m over 50 and 20 m", ([100.0, 1.0, 100.0], [50.0, 20.0])),
    ("1e4, 1, 1000, 10 ohm-m over 100, 30 and 500 m", ([1e4, 1.0, 1000.0, 10.0], [100.0, 30.0, 500.0])),
    ("40 layers around 100 ohm-m, boundaries 1 to 2000 m", layered.smooth(40, 1.0, 2000.0, 100.0, 0.8, 2.0)),
    ("100 layers around 1000 ohm-m, boundaries 1 to 2000 m", layered.smooth(100, 1.0, 2000.0, 1000.0, 0.8, 2.5)),
    ("199 layers of 10 and 1000 ohm-m, 2 m each, on 100 ohm-m", layered.alternating(199, 10.0, 1000.0, 2.0, 100.0)),
]


def fields(rho, thickness, distance, hankel_filter):
    """E_x and H_y of a unit x-directed dipole at (R, 0) and (0, R) at every frequency."""
    depth = [0.0] + list(np.cumsum(thickness))
    res = [AIR] + list(rho)
    zero = [0.0] * len(res)
    common = dict(src=[0.0, 0.0, DEPTH], rec=[[distance, 0.0], [0.0, distance], DEPTH], depth=depth, res=res,
                  freqtime=np.array(FREQUENCIES), epermH=zero, epermV=zero, htarg={"dlf": hankel_filter}, verb=0)
    ex = np.asarray(empymod.dipole(ab=11, **common))
    hy = np.asarray(empymod.dipole(ab=51, **common))
    return ex[:, 0], hy[:, 0], ex[:, 1], hy[:, 1]


def apparent(rho, thickness, distance, psi, hankel_filter):
    """The solver's apparent resistivity (ohm-m) and phase (degrees) at every frequency, and how much of its
    parts each combination keeps: the smaller of |E| / (|E_psi cos| + |E_r sin|) and the same of H (1 where
    one part is 0, broadside and in line; a small value multiplies the parts' errors)."""
    e_line, h_line, e_side, h_side = fields(rho, thickness, distance, hankel_filter)
    theta = math.radians(psi - 90.0)
    c, s = math.cos(theta), math.sin(theta)
    e_r, h_psi, e_psi, h_r = e_line, h_line, -e_side, h_side
    omega_mu0 = 2 * math.pi * np.array(FREQUENCIES) * MU0
    electric, magnetic = -e_psi * c - e_r * s, h_r * c - h_psi * s
    x = electric / (1j * omega_mu0 * magnetic)
    kept = np.minimum(np.abs(electric) / (np.abs(e_psi * c) + np.abs(e_r * s)),
                      np.abs(magnetic) / (np.abs(h_r * c) + np.abs(h_psi * s)))
    return omega_mu0 * np.abs(x) ** 2, np.degrees(np.angle(x)) + 90.0, kept


def doubles(values, indent):
    return f",\n{indent}".join(", ".join(f"{v:.10e}" for v in values[i:i + 5]) for i in range(0, len(values), 5))


def floats(values, indent):
    return f",\n{indent}".join(", ".join(f"{np.float32(v)!r}f".replace("np.float32(", "").replace(")", "")
                                         for v in values[i:i + 6]) for i in range(0, len(values), 6))


def main():
    earths = [(name, single(rho), single(thickness)) for name, (rho, thickness) in EARTHS]
    rows = []
    for e, (_, rho, thickness) in enumerate(earths):
        for distance in DISTANCES:
            for receiver, psi in RECEIVERS:
                first, second = (apparent(rho, thickness, distance, psi, h) for h in FILTERS)
                rows.append((e, distance, receiver, psi, first, second))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "csmt_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write("// Controlled-source MT soundings for CalcMT, made by the independent modeller empymod "
                   f"{EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_csmt_reference.py, which tells how; keep the two in step): the surface fields of a\n")
        file.write("// point dipole at the receiver's distance from the wire's midpoint, combined as the solver combines them\n")
        file.write("// (empymod.dipole, ab=11 and ab=51, quasi-static layers under an insulating air), at\n")
        file.write("// csmtReferenceFrequencies(); each value by two Hankel filters (key_201_2009, then wer_201_2018).\n\n")
        file.write("#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n")
        file.write("inline const std::vector<float>& csmtReferenceFrequencies() {  // Hz, 1 mHz to 10 kHz, 2 a decade\n")
        file.write(f"  static const std::vector<float> frequencies = {{{floats(FREQUENCIES, '      ')}}};\n")
        file.write("  return frequencies;\n}\n\n")
        file.write("struct CsmtReferenceEarth {\n  std::string_view name;\n  std::vector<float> rho;        // ohm-m\n"
                   "  std::vector<float> thickness;  // m\n};\n\n")
        file.write("inline const std::vector<CsmtReferenceEarth>& csmtReferenceEarths() {\n")
        file.write("  static const std::vector<CsmtReferenceEarth> earths = {\n")
        indent = "        "
        for name, rho, thickness in earths:
            file.write(f"      {{\"{name}\",\n       {{{floats(rho, indent)}}},\n       {{{floats(thickness, indent)}}}}},\n")
        file.write("  };\n  return earths;\n}\n\n")
        file.write("struct CsmtReference {\n  int earth;                     // position in csmtReferenceEarths()\n"
                   "  float distance;               // m from the wire's midpoint\n"
                   "  std::string_view receiver;\n  float angle;                  // degrees from the wire's direction\n"
                   "  std::vector<double> rhoA, phase;              // ohm-m, degrees: first filter\n"
                   "  std::vector<double> secondRhoA, secondPhase;  // the same by the second filter\n"
                   "  std::vector<double> kept;  // of the parts the angle combines, the least fraction kept (1: one part)\n"
                   "};\n\n")
        file.write("inline const std::vector<CsmtReference>& csmtReferences() {\n")
        file.write("  static const std::vector<CsmtReference> rows = {\n")
        for e, distance, receiver, psi, first, second in rows:
            file.write(f"      {{{e}, {distance:.1f}f, \"{receiver}\", {psi:.1f}f,\n"
                       f"       {{{doubles(first[0], indent)}}},\n       {{{doubles(first[1], indent)}}},\n"
                       f"       {{{doubles(second[0], indent)}}},\n       {{{doubles(second[1], indent)}}},\n"
                       f"       {{{doubles(first[2], indent)}}}}},\n")
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
