#!/usr/bin/env python3
"""Writes marine_csem_reference.h: frequency-domain fields of a horizontal electric dipole in the sea
over a layered seabed with a thin resistor, computed with empymod (Werthmueller 2017), for the tests
of the dipole kernels and of CalcMFEM.

Run with the peer modeller's interpreter:  ../shared/peers/python tests/forward/make_marine_csem_reference.py
Conventions as in the dipole kernels: quasi-static (epermH = epermV = 0 in every layer), time factor
e^(+i omega t), the air a layer of 2e14 ohm-m, z positive down, an x-directed unit dipole 50 m above
the sea floor, receivers on the sea floor; inline at (r, 0), broadside at (0, r). Fields per unit
dipole moment: Ex (V/m per A m) and, inline, Hy (A/m per A m).
"""
import os

import empymod
import numpy as np

EMPYMOD_VERSION = "2.5.4"  # the copy in ../shared/peers (its package reports no version of its own)
AIR = 2e14
SEA_RHO, SEA_DEPTH, SOURCE_DEPTH = 0.3, 500.0, 450.0
SEABED_RHO = [2.0, 50.0, 2.0]
SEABED_THICKNESS = [800.0, 50.0]
FREQUENCIES = [0.5, 1.0]
OFFSETS = [500.0, 1000.0, 2000.0, 3000.0, 4000.0, 6000.0, 8000.0]
COMPONENTS = [("InlineE", 11, (1.0, 0.0)), ("BroadsideE", 11, (0.0, 1.0)), ("InlineH", 51, (1.0, 0.0))]
HANKEL = dict(ht="qwe", htarg={"rtol": 1e-12, "atol": 1e-40})


def main():
    depth = [0.0, SEA_DEPTH] + list(SEA_DEPTH + np.cumsum(SEABED_THICKNESS))
    res = [AIR, SEA_RHO] + SEABED_RHO
    rows = []
    for name, ab, (dx, dy) in COMPONENTS:
        for f in FREQUENCIES:
            for r in OFFSETS:
                value = empymod.dipole(src=[0.0, 0.0, SOURCE_DEPTH], rec=[r * dx, r * dy, SEA_DEPTH], depth=depth,
                                       res=res, freqtime=f, ab=ab, epermH=[0.0] * len(res), epermV=[0.0] * len(res),
                                       verb=0, **HANKEL)
                rows.append((name, f, r, complex(value)))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "marine_csem_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Reference values for the marine dipole kernels and CalcMFEM, made by the independent modeller\n")
        file.write(f"// empymod {EMPYMOD_VERSION} (tests/forward/make_marine_csem_reference.py; keep the two in step):\n")
        file.write("//   empymod.dipole(src=[0, 0, 450], rec=[x, y, 500], depth=[0, 500, 1300, 1350],\n")
        file.write("//     res=[2e14, 0.3, 2, 50, 2], freqtime=f, ab=11 (Ex) or 51 (Hy), epermH=0, epermV=0, verb=0,\n")
        file.write("//     ht='qwe', htarg={rtol: 1e-12, atol: 1e-40}),\n")
        file.write("// an x-directed unit dipole 50 m above the sea floor of a 500 m sea of 0.3 ohm-m; below it 800 m\n")
        file.write("// of 2 ohm-m, 50 m of 50 ohm-m, 2 ohm-m. Quasi-static, time factor e^(+i omega t).\n\n")
        file.write("#include <complex>\n#include <string_view>\n#include <vector>\n\n")
        file.write("namespace orva::testing_support {\n\n")
        file.write(f"inline constexpr double kCsemSeaResistivity = {SEA_RHO!r};  // ohm-m\n")
        file.write(f"inline constexpr double kCsemSeaDepth = {SEA_DEPTH!r};       // m\n")
        file.write(f"inline constexpr double kCsemSourceDepth = {SOURCE_DEPTH!r};    // m\n")
        file.write("inline const std::vector<float> kCsemSeabedResistivities = {%s};\n" %
                   ", ".join(f"{v!r}f" for v in SEABED_RHO))
        file.write("inline const std::vector<float> kCsemSeabedThicknesses = {%s};\n\n" %
                   ", ".join(f"{v!r}f" for v in SEABED_THICKNESS))
        file.write("struct CsemReferenceRow {\n  std::string_view component;  // InlineE, BroadsideE or InlineH\n"
                   "  double frequency;  // Hz\n  double offset;     // m\n  std::complex<double> field;\n};\n\n")
        file.write("inline const std::vector<CsemReferenceRow>& csemReferenceRows() {\n")
        file.write("  static const std::vector<CsemReferenceRow> rows = {\n")
        for name, f, r, v in rows:
            file.write('      {"%s", %g, %g, {%.12e, %.12e}},\n' % (name, f, r, v.real, v.imag))
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
