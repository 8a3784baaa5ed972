#!/usr/bin/env python3
"""Writes marine_tem_reference.h: time-domain electric fields of a horizontal electric dipole on the
sea floor over layered seabeds, computed with empymod (Werthmueller 2017), for the tests of CalcMTEM.

Run with the peer modeller's interpreter:  ../shared/peers/python tests/forward/make_marine_tem_reference.py
Model conventions as in CalcMTEM's Gaver-Stehfest method: quasi-static (epermH = epermV = 0 in every
layer), the air a layer of 2e14 ohm-m, z positive down, source and receivers on the sea floor (z = the sea
depth, which empymod counts to the sea) or 1 m above it (as the digital-filter method places a source
given on the sea floor), an x-directed source; inline receivers at (r, 0), broadside at (0, r). Values
are Ex per unit dipole moment (V/m per A m) times 2 pi r^3, or for the crossline type Hy (A/m per A m)
times 2 pi r^2, with their signs. A finite source of length L is an empymod bipole normalised to unit
length and current (the field averaged over the wire).
"""
import os

import empymod
import numpy as np

EMPYMOD_VERSION = "2.5.4"  # the copy in ../shared/peers (its package reports no version of its own)
AIR = 2e14
SEA_RHO, SEA_DEPTH = 0.3, 1000.0
# Hankel transform by quadrature with extrapolation, time transform by the 201-point sine/cosine
# filter evaluated at every frequency (no interpolation); both agree with the other filters and with
# the step-off form (DC value less the step-off response) to 1e-5 over these times.
ACCURATE = dict(ht="qwe", htarg={"rtol": 1e-10, "atol": 1e-30}, ftarg={"dlf": "key_201_2012", "pts_per_dec": 0})

MODELS = [  # (name, seabed resistivities, thicknesses, anisotropy sqrt(rho_v / rho_h))
    ("thin_resistor", [1.0, 50.0, 1.0], [1000.0, 100.0], [1.0, 1.0, 1.0]),
    ("anisotropic", [1.0, 2.0], [500.0], [2.0 ** 0.5, 2.0]),
]
DECADE_TIMES = [float(np.float32(10.0 ** (-1.0 + k / 4.0))) for k in range(13)]  # 0.1 .. 100 s
EARLY_TIMES = DECADE_TIMES[:9]                                                    # 0.1 .. 10 s
CASES = [  # (model, type, waveform, range m, dipole length m, source height above the floor m, times)
    (0, "kMarineTEMInlineE", "STEP ON", 1000.0, 1.0, 0.0, DECADE_TIMES),
    (0, "kMarineTEMBroadsideE", "STEP ON", 1000.0, 1.0, 0.0, DECADE_TIMES),
    (0, "kMarineTEMInlineE", "STEP OFF", 2000.0, 1.0, 0.0, EARLY_TIMES),
    (0, "kMarineTEMBroadsideE", "STEP OFF", 2000.0, 1.0, 0.0, EARLY_TIMES),
    (0, "kMarineTEMInlineE", "IMPULSE", 1000.0, 1.0, 0.0, EARLY_TIMES),
    (1, "kMarineTEMInlineE", "STEP ON", 1000.0, 1.0, 0.0, DECADE_TIMES),
    (0, "kMarineTEMInlineE", "STEP ON", 1000.0, 250.0, 0.0, DECADE_TIMES),
    (0, "kMarineTEMInlineE", "STEP ON", 1000.0, 1.0, 1.0, DECADE_TIMES),
    (0, "kMarineTEMBroadsideE", "STEP OFF", 1000.0, 1.0, 1.0, EARLY_TIMES),
    (0, "kMarineTEMCrosslineH", "STEP OFF", 1000.0, 1.0, 1.0, EARLY_TIMES),
    (0, "kMarineTEMInlineE", "IMPULSE", 1000.0, 1.0, 1.0, EARLY_TIMES),
    (1, "kMarineTEMInlineE", "STEP OFF", 1000.0, 1.0, 1.0, EARLY_TIMES),
]
SIGNAL = {"STEP ON": 1, "STEP OFF": -1, "IMPULSE": 0}


def field(model, kind, waveform, r, length, height, times):
    _, rho, thickness, aniso = MODELS[model]
    depth = [0.0] + list(SEA_DEPTH + np.concatenate(([0.0], np.cumsum(thickness))))
    res = [AIR, SEA_RHO] + rho
    n = len(res)
    common = dict(depth=depth, res=res, aniso=[1.0, 1.0] + aniso, freqtime=times, signal=SIGNAL[waveform],
                  epermH=[0.0] * n, epermV=[0.0] * n, verb=0, **ACCURATE)
    broadside = kind == "kMarineTEMBroadsideE"
    magnetic = kind == "kMarineTEMCrosslineH"
    rec = [0.0, r, SEA_DEPTH] if broadside else [r, 0.0, SEA_DEPTH]
    source_depth = SEA_DEPTH - height
    if length == 1.0:
        value = empymod.dipole(src=[0.0, 0.0, source_depth], rec=rec, ab=51 if magnetic else 11, **common)
    else:
        src = [-length / 2, length / 2, 0.0, 0.0, source_depth, source_depth]
        value = empymod.bipole(src=src, rec=rec + [0.0, 0.0], srcpts=5, strength=0, **common)
    return np.asarray(value) * 2.0 * np.pi * r ** (2 if magnetic else 3)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "marine_tem_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Reference values for CalcMTEM, made by the independent modeller empymod {EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_marine_tem_reference.py; keep the two in step): Ex of an x-directed\n")
        file.write("// dipole on the sea floor, or 1 m above it, times 2 pi r^3 (Hy times 2 pi r^2), from\n")
        file.write("//   empymod.dipole(src=[0, 0, h0 - height], rec=[r, 0, h0] inline or [0, r, h0] broadside,\n")
        file.write("//     ab=11 (Ex) or 51 (Hy),\n")
        file.write("//     depth=[0, h0, ...], res=[2e14, 0.3, ...], aniso=[1, 1, ...], freqtime=t,\n")
        file.write("//     signal=1 step on, -1 step off, 0 impulse, epermH=0, epermV=0, verb=0, ht='qwe',\n")
        file.write("//     htarg={rtol: 1e-10, atol: 1e-30}, ftarg={dlf: 'key_201_2012', pts_per_dec: 0}),\n")
        file.write("// and for a source of length L the same through empymod.bipole(src=[-L/2, L/2, 0, 0, h0, h0],\n")
        file.write("//   rec=[..., 0, 0], srcpts=5, strength=0). Sea: h0 = 1000 m of 0.3 ohm-m under the air.\n\n")
        file.write("#include <string_view>\n#include <vector>\n\n")
        file.write('#include "data/data_type.h"\n\n')
        file.write("namespace orva::testing_support {\n\n")
        file.write(f"inline constexpr float kMarineReferenceSeaResistivity = {SEA_RHO!r}f;  // ohm-m\n")
        file.write(f"inline constexpr float kMarineReferenceSeaDepth = {SEA_DEPTH!r}f;       // m\n\n")
        file.write("struct MarineReferenceModel {\n  std::string_view name;\n"
                   "  std::vector<float> resistivities;  // horizontal, ohm-m\n"
                   "  std::vector<float> vertical;       // vertical, ohm-m\n"
                   "  std::vector<float> thicknesses;    // m\n};\n\n")
        file.write("inline const std::vector<MarineReferenceModel>& marineReferenceModels() {\n")
        file.write("  static const std::vector<MarineReferenceModel> models = {\n")
        for name, rho, thickness, aniso in MODELS:
            vertical = [r * a * a for r, a in zip(rho, aniso)]
            file.write('      {"%s", {%s}, {%s}, {%s}},\n' % (name, ", ".join("%g" % v for v in rho),
                                                             ", ".join("%.9g" % v for v in vertical),
                                                             ", ".join("%g" % v for v in thickness)))
        file.write("  };\n  return models;\n}\n\n")
        file.write("struct MarineReferenceCase {\n  int model;  // index into marineReferenceModels()\n"
                   "  std::string_view type;\n  std::string_view waveform;\n"
                   "  float range, dipoleLength;  // m\n  float sourceHeight;          // m above the sea floor\n"
                   "  std::vector<float> times;     // s\n"
                   "  std::vector<double> values;  // Ex 2 pi r^3 or Hy 2 pi r^2 (per second for an impulse)\n};\n\n")
        file.write("inline const std::vector<MarineReferenceCase>& marineReferenceCases() {\n")
        file.write("  static const std::vector<MarineReferenceCase> cases = {\n")
        for model, kind, waveform, r, length, height, times in CASES:
            values = field(model, kind, waveform, r, length, height, times)
            print(kind, waveform, r, length, height, flush=True)
            file.write('      {%d, %s, "%s", %g, %g, %g,\n       {%s},\n       {%s}},\n' % (
                model, kind, waveform, r, length, height, ", ".join("%.9g" % t for t in times),
                ", ".join("%.9e" % v for v in values)))
        file.write("  };\n  return cases;\n}\n\n}  // namespace orva::testing_support\n")


if __name__ == "__main__":
    main()
