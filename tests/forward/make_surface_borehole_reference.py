#!/usr/bin/env python3
"""Writes surface_borehole_reference.h: transient Ez and Hz of a grounded wire on the surface of a layered
earth at receivers in a borehole, computed with empymod (Werthmueller 2017), for the tests of StoBore.

Run with the peer modeller's interpreter:  ../shared/peers/python tests/forward/make_surface_borehole_reference.py
Conventions: quasi-static (epermH = epermV = 0), the air a layer of 2e14 ohm-m, z positive down, the wire
1 mm below the surface carrying 1 A from its first end to its second (empymod.bipole, strength=1, the wire
integrated with 41 points), receivers pointing down (dip 90): Ez in V/m, Hz in A/m, per ampere.
"""
import os

import empymod
import numpy as np

EMPYMOD_VERSION = "2.5.4"  # the copy in ../shared/peers (its package reports no version of its own)
AIR = 2e14
RHO = [100.0, 10.0, 100.0]
THICKNESS = [200.0, 200.0]
WIRE = ((-400.0, -300.0), (400.0, 300.0))  # (east, north) of its two ends
BOREHOLE = (700.0, -200.0)                 # (east, north)
DEPTHS = [150.0, 300.0]
TIMES = [1e-4, 1e-3, 1e-2, 1e-1]
SIGNALS = {"STEP OFF": -1, "STEP ON": 1}


def main():
    depth = [0.0] + list(np.cumsum(THICKNESS))
    res = [AIR] + RHO
    n = len(res)
    (e1, n1), (e2, n2) = WIRE
    rows = []
    for component, magnetic in (("Ez", False), ("Hz", True)):
        for waveform, signal in SIGNALS.items():
            for z in DEPTHS:
                values = empymod.bipole(src=[e1, e2, n1, n2, 1e-3, 1e-3], rec=[BOREHOLE[0], BOREHOLE[1], z, 0.0, 90.0],
                                        depth=depth, res=res, freqtime=TIMES, signal=signal, strength=1.0,
                                        srcpts=41, mrec=magnetic, epermH=[0.0] * n, epermV=[0.0] * n, verb=0)
                rows.append((component, waveform, z, np.asarray(values)))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "surface_borehole_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Reference values for StoBore, made by the independent modeller empymod {EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_surface_borehole_reference.py; keep the two in step):\n")
        file.write("//   empymod.bipole(src=[e1, e2, n1, n2, 0.001, 0.001], rec=[east, north, z, 0, 90],\n")
        file.write("//     depth=[0, 200, 400], res=[2e14, 100, 10, 100], freqtime=t, signal=-1 (step off) or 1,\n")
        file.write("//     strength=1, srcpts=41, mrec=False (Ez, V/m) or True (Hz, A/m), epermH=0, epermV=0, verb=0),\n")
        file.write("// a 1 A wire from (e1, n1) to (e2, n2) on the surface, z positive down.\n\n")
        file.write("#include <string_view>\n#include <vector>\n\n")
        file.write("namespace orva::testing_support {\n\n")
        file.write("inline const std::vector<float> kBoreholeRho = {%s};        // ohm-m\n" % ", ".join(f"{v!r}f" for v in RHO))
        file.write("inline const std::vector<float> kBoreholeThickness = {%s};  // m\n" %
                   ", ".join(f"{v!r}f" for v in THICKNESS))
        file.write(f"inline constexpr float kWireEast1 = {e1!r}f, kWireNorth1 = {n1!r}f;\n")
        file.write(f"inline constexpr float kWireEast2 = {e2!r}f, kWireNorth2 = {n2!r}f;\n")
        file.write(f"inline constexpr float kBoreholeEast = {BOREHOLE[0]!r}f, kBoreholeNorth = {BOREHOLE[1]!r}f;\n")
        file.write("inline const std::vector<float> kBoreholeTimes = {%s};  // s\n\n" % ", ".join(f"{v!r}f" for v in TIMES))
        file.write("struct BoreholeReferenceRow {\n  std::string_view component;  // Ez or Hz\n"
                   "  std::string_view waveform;\n  float depth;  // m\n  std::vector<double> values;  // at kBoreholeTimes\n};\n\n")
        file.write("inline const std::vector<BoreholeReferenceRow>& boreholeReferenceRows() {\n")
        file.write("  static const std::vector<BoreholeReferenceRow> rows = {\n")
        for component, waveform, z, values in rows:
            file.write('      {"%s", "%s", %g, {%s}},\n' % (component, waveform, z, ", ".join("%.9e" % v for v in values)))
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
