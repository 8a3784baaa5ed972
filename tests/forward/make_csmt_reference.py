#!/usr/bin/env python3
"""Writes csmt_reference.h: the apparent resistivity and phase of controlled-source MT soundings over
layered earths of 3 to 200 layers (resistive and conductive, contrasts up to 1e4), for the tests of
CalcMT, and the plane-wave response of each earth. Computed with empymod as an independent modeller,
without the solver's kernel or filter.

What a receiver measures. For a grounded wire the sounding is the electric field along the wire over
the magnetic field across it, at the receiver: X = E_x / (i omega mu0 H_y), reported as omega mu0 |X|^2
and arg(X) + 90 degrees. The solver forms the fields of a point dipole at the wire's midpoint (the
wire's length is not used), so the peer is a point dipole too: a finite wire would add the effect of
its length, which the solver leaves out by design. empymod.dipole gives E_x (ab=11) and H_y (ab=51) of
an x-directed dipole at every receiver (R cos psi, R sin psi), psi the angle from the wire: broadside
(90 degrees), in line (0) and at 15, 30, 60 and 75 degrees, 1, 6 and 25 km from the dipole, so that
|k R| reaches 1e4.

Where E_x or H_y passes near a null (at oblique receivers the in-line and broadside parts, weighted by
cos^2 psi and sin^2 psi, can cancel), a value's error grows as much: `kept`, the smaller of
|E_x| / (cos^2 psi |E_x in line| + sin^2 psi |E_x broadside|) and the same of H_y (1 broadside and in
line), tells how much of its parts a value keeps.

The plane-wave response of each earth at every frequency (its surface impedance by the impedance
recursion, in double precision) is written beside, for the far field.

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
DISTANCES = (1000.0, 6000.0, 25000.0)  # m from the dipole
RECEIVERS = (("broadside", 90.0), ("in line", 0.0), ("at 15 degrees", 15.0), ("at 30 degrees", 30.0),
             ("at 60 degrees", 60.0), ("at 75 degrees", 75.0))  # angle psi from the wire


def single(values):
    """Values as the solver's single-precision model holds them."""
    return [float(np.float32(v)) for v in values]


EARTHS = [  # (name, (resistivities ohm-m, thicknesses m))
    ("300, 3000, 30 ohm-m over 10 and 200 m", ([300.0, 3000.0, 30.0], [10.0, 200.0])),
    ("100, 1, 100 ohm-m over 50 and 20 m", ([100.0, 1.0, 100.0], [50.0, 20.0])),
    ("1e4, 1, 1000, 10 ohm-m over 100, 30 and 500 m", ([1e4, 1.0, 1000.0, 10.0], [100.0, 30.0, 500.0])),
    ("0.3, 3, 0.1, 30, 3 ohm-m over 20, 80, 400 and 1000 m",
     ([0.3, 3.0, 0.1, 30.0, 3.0], [20.0, 80.0, 400.0, 1000.0])),
    ("40 layers around 100 ohm-m, boundaries 1 to 2000 m", layered.smooth(40, 1.0, 2000.0, 100.0, 0.8, 2.0)),
    ("60 layers around 30 ohm-m, boundaries 1 to 3000 m", layered.smooth(60, 1.0, 3000.0, 30.0, 0.8, 2.0)),
    ("100 layers around 1000 ohm-m, boundaries 1 to 2000 m", layered.smooth(100, 1.0, 2000.0, 1000.0, 0.8, 2.5)),
    ("199 layers of 10 and 1000 ohm-m, 2 m each, on 100 ohm-m", layered.alternating(199, 10.0, 1000.0, 2.0, 100.0)),
    ("200 layers around 3 ohm-m, boundaries 0.5 to 3000 m", layered.smooth(200, 0.5, 3000.0, 3.0, 1.0, 3.0)),
]


def fields(rho, thickness, distance, hankel_filter):
    """E_x and H_y of a unit x-directed dipole at every receiver (rows) and frequency (columns)."""
    depth = [0.0] + list(np.cumsum(thickness))
    res = [AIR] + list(rho)
    zero = [0.0] * len(res)
    angles = np.radians([psi for _, psi in RECEIVERS])
    common = dict(src=[0.0, 0.0, DEPTH], rec=[distance * np.cos(angles), distance * np.sin(angles), DEPTH],
                  depth=depth, res=res, freqtime=np.array(FREQUENCIES), epermH=zero, epermV=zero,
                  htarg={"dlf": hankel_filter}, verb=0)
    ex = np.asarray(empymod.dipole(ab=11, **common)).T
    hy = np.asarray(empymod.dipole(ab=51, **common)).T
    return ex, hy


def apparent(rho, thickness, distance, hankel_filter):
    """Per receiver: apparent resistivity (ohm-m), phase (degrees) and `kept` at every frequency."""
    ex, hy = fields(rho, thickness, distance, hankel_filter)
    omega_mu0 = 2 * math.pi * np.array(FREQUENCIES) * MU0
    broadside, in_line = 0, 1  # rows of RECEIVERS
    rows = []
    for k, (_, psi) in enumerate(RECEIVERS):
        x = ex[k] / (1j * omega_mu0 * hy[k])
        c2, s2 = math.cos(math.radians(psi)) ** 2, math.sin(math.radians(psi)) ** 2
        kept = np.minimum(np.abs(ex[k]) / (c2 * np.abs(ex[in_line]) + s2 * np.abs(ex[broadside])),
                          np.abs(hy[k]) / (c2 * np.abs(hy[in_line]) + s2 * np.abs(hy[broadside])))
        rows.append((omega_mu0 * np.abs(x) ** 2, np.degrees(np.angle(x)) + 90.0, kept))
    return rows


def plane_wave(rho, thickness):
    """Apparent resistivity (ohm-m) and phase (degrees) of the earth's surface impedance at every frequency."""
    omega = 2 * math.pi * np.array(FREQUENCIES)
    k = [np.sqrt(1j * omega * MU0 / r) for r in rho]
    z = 1j * omega * MU0 / k[-1]
    for j in range(len(rho) - 2, -1, -1):
        intrinsic = 1j * omega * MU0 / k[j]
        t = np.tanh(k[j] * thickness[j])
        z = intrinsic * (z + intrinsic * t) / (intrinsic + z * t)
    return np.abs(z) ** 2 / (omega * MU0), np.degrees(np.angle(z))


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
            first, second = (apparent(rho, thickness, distance, h) for h in FILTERS)
            for k, (receiver, psi) in enumerate(RECEIVERS):
                rows.append((e, distance, receiver, psi, first[k], second[k]))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "csmt_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write("// Controlled-source MT soundings for CalcMT, made by the independent modeller empymod "
                   f"{EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_csmt_reference.py, which tells how; keep the two in step): E_x over H_y of a\n")
        file.write("// point dipole along x at the receiver (empymod.dipole, ab=11 and ab=51, quasi-static layers under an\n")
        file.write("// insulating air), at csmtReferenceFrequencies(); each value by two Hankel filters (key_201_2009,\n")
        file.write("// then wer_201_2018); and each earth's plane-wave response.\n\n")
        file.write("#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n")
        file.write("inline const std::vector<float>& csmtReferenceFrequencies() {  // Hz, 1 mHz to 10 kHz, 2 a decade\n")
        file.write(f"  static const std::vector<float> frequencies = {{{floats(FREQUENCIES, '      ')}}};\n")
        file.write("  return frequencies;\n}\n\n")
        file.write("struct CsmtReferenceEarth {\n  std::string_view name;\n  std::vector<float> rho;        // ohm-m\n"
                   "  std::vector<float> thickness;  // m\n"
                   "  std::vector<double> planeRhoA, planePhase;  // ohm-m, degrees: the plane-wave response\n};\n\n")
        file.write("inline const std::vector<CsmtReferenceEarth>& csmtReferenceEarths() {\n")
        file.write("  static const std::vector<CsmtReferenceEarth> earths = {\n")
        indent = "        "
        for name, rho, thickness in earths:
            plane_rho, plane_phase = plane_wave(rho, thickness)
            file.write(f"      {{\"{name}\",\n       {{{floats(rho, indent)}}},\n       {{{floats(thickness, indent)}}},\n"
                       f"       {{{doubles(plane_rho, indent)}}},\n       {{{doubles(plane_phase, indent)}}}}},\n")
        file.write("  };\n  return earths;\n}\n\n")
        file.write("struct CsmtReference {\n  int earth;                     // position in csmtReferenceEarths()\n"
                   "  float distance;               // m from the wire's midpoint\n"
                   "  std::string_view receiver;\n  float angle;                  // degrees from the wire's direction\n"
                   "  std::vector<double> rhoA, phase;              // ohm-m, degrees: first filter\n"
                   "  std::vector<double> secondRhoA, secondPhase;  // the same by the second filter\n"
                   "  std::vector<double> kept;  // how much of their in-line and broadside parts E_x and H_y keep (1: one part)\n"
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
