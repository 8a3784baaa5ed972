#!/usr/bin/env python3
"""Writes land_tem_reference.h: the central-loop TEM response of a layered earth for the tests of
CalcTEM, computed with empymod (Werthmueller 2017) for the circular loop that the solver puts in the
place of a square loop, without the solver's own transforms or grids.

Run with the peer modeller's interpreter:  ../shared/peers/python tests/forward/make_land_tem_reference.py

The solver replaces the 100 m x 100 m loop around a central receiver by one circular source of the
equivalent radius R of a side (forward/wire_factors.h: L / R^5 = integral of (x^2 + 50^2)^(-5/2) over
the side) and scales r^3/3 times -dBz/dt at the centre of that circle by 4 F, F = (L/2) 50 / (R^5 pi/3
1e-9); the data unit "(nV/A-m^2)" adds no factor. So the expected value is 4 F R^3/3 (-dBz/dt)(t).

-dBz/dt at the centre of a circular loop of radius R on the surface, per ampere, after the current is
switched off: Hz = (R/2) integral (1 + r_TE(lambda)) lambda J1(lambda R) dlambda, the reflection
term taken from empymod.dipole_k (ab=66, a vertical magnetic dipole and receiver at the surface, the
air a layer of 2e14 ohm-m, epermH = epermV = 0) less the same call over air alone; the lambda
integral by the digital filter wer_201_2018 at lambda = base/R; the time transform by
empymod.model.tem(signal=0, ft='dlf', key_201_2012, pts_per_dec=0): the impulse response of Hz, which
is -dHz/dt after switch-off, times mu0. Over a half-space it agrees with the closed form
(Ward and Hohmann 1988, eq. 4.98) to 1e-9, and with the filters key_401_2009 and key_601_2009
to 1e-8 on the layered models.

A repetition frequency f adds the earlier half cycles as the solver's bipolar waveform has them
(forward/tem_waveform.h, HalfCycleSum): with Q = 250/f ms, the terms -S(t + Q - 0.028 + 2kQ) for
k = 0..3 and -S(t + 2(k+1)Q) for k = 0..2, signs alternating from minus in each series.
"""
import os

import empymod
import numpy as np

EMPYMOD_VERSION = "2.5.4"  # the copy in ../shared/peers (its package reports no version of its own)
AIR = 2e14
MU0 = 4e-7 * np.pi
SIDE = 100.0
MODELS = [  # (name, resistivities ohm-m, thicknesses m)
    ("half-space", [100.0], []),
    ("conductor over a resistive basement", [100.0, 10.0, 1000.0], [50.0, 100.0]),
    ("thin conductor, resistive basement", [30.0, 3.0, 3000.0], [20.0, 40.0]),
]
FREQUENCIES = [0.0, 0.1, 1.0]  # Hz
GATES = [float(np.float32(1e-3 * 10.0 ** (4.0 * k / 24.0))) for k in range(25)]  # ms, as the test's floats


def equivalent_loop():
    half = SIDE / 2
    integral = 2 * half * (2 * half * half + 3 * half * half) / (3 * half ** 4 * (2 * half * half) ** 1.5)
    radius = (SIDE / integral) ** 0.2
    factor = (SIDE / 2) * half / (radius ** 5 * np.pi / 3 * 1e-9)
    return radius, 4 * factor * radius ** 3 / 3


def dbz_dt(radius, rho, thickness, times_s):
    depth = [0.0] + list(np.cumsum(thickness))
    time, freq, ft, ftarg = empymod.utils.check_time(np.asarray(times_s), 0, "dlf",
                                                     {"dlf": "key_201_2012", "pts_per_dec": 0}, 0)
    hankel = empymod.filters.Hankel().wer_201_2018
    lam = hankel.base / radius

    def reflected(res, interfaces):
        n = len(res)
        pj0, _ = empymod.dipole_k(src=[0, 0, 0], rec=[radius, 0, 0], depth=interfaces, res=res, freq=freq,
                                  wavenumber=lam, ab=66, epermH=[0] * n, epermV=[0] * n, verb=0)
        return pj0.reshape(freq.size, -1)

    # Hz of a unit magnetic current moment is (1/4pi) int (...) lambda^2 J0; times i omega mu0 per A m^2.
    kernel = 4 * np.pi * (reflected([AIR] + list(rho), depth) - reflected([AIR, AIR], [0.0])) / lam
    kernel *= 2j * np.pi * MU0 * freq.reshape(-1, 1)
    hz = (radius / 2) * (kernel @ hankel.j1) / radius
    impulse, _ = empymod.model.tem(hz[:, None], np.array([radius]), freq, time, 0, ft, ftarg)
    return MU0 * impulse[:, 0]


def terms(gate, f):
    out = [(gate, 1.0)]
    if f > 0:
        quarter = 250.0 / f
        for first, count in ((gate + quarter - 0.028, 4), (gate + 2 * quarter, 3)):
            for k in range(count):
                out.append((first + 2 * k * quarter, -1.0 if k % 2 == 0 else 1.0))
    return out


def c_float(x, digits):
    """A C++ float literal: always with a point or an exponent."""
    text = f"{x:.{digits}g}"
    return (text if any(c in text for c in ".e") else text + ".0") + "f"


def main():
    radius, scale = equivalent_loop()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "land_tem_reference.h")
    rows = []
    for name, rho, thickness in MODELS:
        times = sorted({t for f in FREQUENCIES for g in GATES for t, _ in terms(g, f)})
        values = dict(zip(times, dbz_dt(radius, rho, thickness, np.array(times) * 1e-3)))
        for f in FREQUENCIES:
            wanted = [terms(g, f) for g in GATES]
            rows.append((name, rho, thickness, f, [scale * sum(s * values[t] for t, s in row) for row in wanted]))
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Reference values for CalcTEM, made by the independent modeller empymod {EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_land_tem_reference.py, which tells how; keep the two in step): the\n")
        file.write("// central-loop response (nV/(A m^2)) of a 100 m x 100 m loop as the solver models it, one\n")
        file.write(f"// circular source of the equivalent radius {radius:.10g} m scaled by 4 F R^3/3 = {scale:.10g},\n")
        file.write("// at 25 gates from 1 us to 10 ms, with the earlier half cycles of a repetition frequency.\n\n")
        file.write("#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n")
        file.write("struct LandTemReference {\n  std::string_view model;\n  std::vector<float> rho;\n"
                   "  std::vector<float> thickness;\n  float frequency;  // Hz, 0 for none\n"
                   "  std::vector<double> response;  // at landTemReferenceGates()\n};\n\n")
        file.write("inline std::vector<float> landTemReferenceGates() {  // ms\n  return {")
        file.write(", ".join(c_float(g, 9) for g in GATES))
        file.write("};\n}\n\ninline const std::vector<LandTemReference>& landTemReferences() {\n")
        file.write("  static const std::vector<LandTemReference> rows = {\n")
        for name, rho, thickness, f, values in rows:
            file.write(f"      {{\"{name}\", {{{', '.join(c_float(r, 6) for r in rho)}}}, "
                       f"{{{', '.join(c_float(h, 6) for h in thickness)}}}, {c_float(f, 6)},\n       {{")
            file.write(",\n        ".join(", ".join(f"{v:.10e}" for v in values[i:i + 5]) for i in range(0, len(values), 5)))
            file.write("}},\n")
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
