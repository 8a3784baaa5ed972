#!/usr/bin/env python3
"""Writes land_tem_reference.h: central-loop and coincident-loop TEM responses of half-spaces and of
thick and thin layered earths, for square loops of two sizes and four repetition frequencies, for the
tests of CalcTEM. Computed with empymod (Werthmueller 2017) for the circular loops that the solver puts
in the square loops' place, without the solver's own transforms or grids.

Run with the peer modeller's interpreter (about half an hour on two cores):
    ../shared/peers/python tests/forward/make_land_tem_reference.py [--jobs N]

The loops. A central loop of side L: the solver replaces the loop around the central receiver by one
circular source of the equivalent radius R of a side (forward/wire_factors.h: L / R^5 = integral of
(x^2 + (L/2)^2)^(-5/2) over the side) and scales r^3/3 times -dBz/dt at the centre of that circle by
4 F, F = (L/2) (L/2) / (R^5 pi/3 1e-9); the data unit "(nV/A-m^2)" adds no factor. So the expected
value is 4 F R^3/3 (-dBz/dt)(t), in nV/(A m^2). A coincident loop of side L: the circle of the same
area, a = L / sqrt(pi); the expected value is the voltage it induces in itself per ampere, -dPhi/dt,
in microvolts per ampere (the data unit "(uV/Amp)"). The solver's factor 2.5132 sqrt(pi) for
0.8 pi sqrt(pi) leaves its coincident values 2.9e-5 below these.

The fields. With K(lambda) the reflected part of the magnetic field of a vertical magnetic dipole at
the surface, taken from empymod.dipole_k (ab=66, source and receiver at the surface, the air a layer
of 2e14 ohm-m, epermH = epermV = 0) less the same call over air alone, times i omega mu0 (as for a
unit current moment):
  Hz at the centre of the circle of radius R = (R/2) integral K(lambda) J1(lambda R) dlambda,
    by the digital filter wer_201_2018 at lambda = base/R;
  the flux of the secondary field through the circle of radius a
    Phi/mu0 = pi a^2 integral K(lambda) J1(lambda a)^2 / lambda dlambda,
    by Gauss-Legendre quadrature in x = lambda a: 25 panels evenly in ln x from 1e-6 to 1, then
    panels of length pi up to x = 300, ten points each, and beyond that the mean of J1(x)^2,
    1/(pi x), over 5 decades of ln x (trapezoids). Ten times that reach changes no value up to
    1 s by more than 1e-7.
The time transform: empymod.model.tem(signal=0, ft='dlf', key_601_2009, pts_per_dec=0), the impulse
response, which is the negative time derivative after the current is switched off, times mu0. The
shorter filter key_201_2012 errs late in the decay of the coincident loop (1.6e-3 above the exact
half-space series at 100 ms for a 20 m loop); with key_601_2009 the half-space coincident loop agrees
with the exact half-space series to 3e-8 from 1 ms to 100 ms, and the central loop with the
closed form (Ward and Hohmann 1988, eq. 4.98) to 2e-8 from 1 us to 10 ms.

A repetition frequency f adds the earlier half cycles as the solver's bipolar waveform has them
(forward/tem_waveform.h, HalfCycleSum): with Q = 250/f ms, the terms -S(t + Q - 0.028 + 2kQ) for
k = 0..3 and -S(t + 2(k+1)Q) for k = 0..2, signs alternating from minus in each series.

DENSE_ROWS repeat two models at 61 gates (20 a decade from 0.01 ms to 10 ms) for the tests of the
response between the samples of the solver's grid.
"""
import argparse
import concurrent.futures
import os

import empymod
import numpy as np
from scipy.special import j1

EMPYMOD_VERSION = "2.5.4"  # the copy in ../shared/peers (its package reports no version of its own)
AIR = 2e14
MU0 = 4e-7 * np.pi
TIME_FILTER = {"dlf": "key_601_2009", "pts_per_dec": 0}
QUADRATURE_REACH = 300.0  # x = lambda a up to which the flux integral is summed panel by panel
CENTRAL = "central"
COINCIDENT = "coincident"
MODELS = [  # (name, resistivities ohm-m, thicknesses m)
    ("half-space", [100.0], []),
    ("conductor over a resistive basement", [100.0, 10.0, 1000.0], [50.0, 100.0]),
    ("thin conductor, resistive basement", [30.0, 3.0, 3000.0], [20.0, 40.0]),
    ("thin conductor near the surface", [100.0, 10.0, 1000.0], [5.0, 20.0]),
    ("very thin layers", [50.0, 5.0, 500.0], [2.0, 5.0]),
    ("thin resistive layer over a conductor", [100.0, 1000.0, 10.0], [5.0, 30.0]),
    ("four layers", [200.0, 20.0, 2.0, 2000.0], [10.0, 30.0, 60.0]),
]
SIDES = [40.0, 100.0]  # m
FREQUENCIES = [0.0, 0.01, 0.1, 1.0]  # Hz
GATES = [float(np.float32(1e-3 * 10.0 ** (4.0 * k / 24.0))) for k in range(25)]  # ms, as the test's floats
DENSE_GATES = [float(np.float32(1e-2 * 10.0 ** (k / 20.0))) for k in range(61)]
DENSE_ROWS = [(kind, "thin conductor near the surface", 40.0) for kind in (CENTRAL, COINCIDENT)] + \
             [(kind, "four layers", 100.0) for kind in (CENTRAL, COINCIDENT)]


def equivalent_loop(side):
    """R and the factor 4 F R^3/3 of a central loop of this side."""
    half = side / 2
    integral = 2 * half * (2 * half * half + 3 * half * half) / (3 * half ** 4 * (2 * half * half) ** 1.5)
    radius = (side / integral) ** 0.2
    factor = (side / 2) * half / (radius ** 5 * np.pi / 3 * 1e-9)
    return radius, 4 * factor * radius ** 3 / 3


def reflected_kernel(rho, thickness, freq, lam, radius):
    """K(lambda) for every frequency (rows) and wavenumber (columns)."""
    depth = [0.0] + list(np.cumsum(thickness))

    def reflected(res, interfaces):
        n = len(res)
        pj0, _ = empymod.dipole_k(src=[0, 0, 0], rec=[radius, 0, 0], depth=interfaces, res=res, freq=freq,
                                  wavenumber=lam, ab=66, epermH=[0] * n, epermV=[0] * n, verb=0)
        return pj0.reshape(freq.size, -1)

    # Hz of a unit magnetic current moment is (1/4pi) int (...) lambda^2 J0; times i omega mu0 per A m^2.
    kernel = 4 * np.pi * (reflected([AIR] + list(rho), depth) - reflected([AIR, AIR], [0.0])) / lam
    return kernel * 2j * np.pi * MU0 * freq.reshape(-1, 1)


def central_field(radius, rho, thickness, freq, hankel="wer_201_2018"):
    """Hz at the centre of the circle, per ampere, by the named Hankel filter."""
    filt = getattr(empymod.filters.Hankel(), hankel)
    lam = filt.base / radius
    return (radius / 2) * (reflected_kernel(rho, thickness, freq, lam, radius) @ filt.j1) / radius


def flux_quadrature(radius):
    """Abscissae lambda and weights w: integral f(lambda) J1(lambda a)^2 / lambda dlambda = sum w f(lambda)."""
    nodes, weights = np.polynomial.legendre.leggauss(10)
    edges = np.concatenate([np.geomspace(1e-6, 1.0, 25), np.arange(1.0 + np.pi, QUADRATURE_REACH + np.pi / 2, np.pi)])
    low, high = edges[:-1], edges[1:]
    x = ((high - low)[:, None] * (nodes + 1) / 2 + low[:, None]).ravel()
    w = ((high - low)[:, None] * weights / 2).ravel() * j1(x) ** 2 / x
    u = np.linspace(np.log(edges[-1]), np.log(edges[-1]) + np.log(1e5), 400)
    tail_x = np.exp(u)
    tail_w = (u[1] - u[0]) / (np.pi * tail_x)  # J1^2/x dx with J1^2 = 1/(pi x) and dx = x d(ln x)
    tail_w[0] *= 0.5
    tail_w[-1] *= 0.5
    return np.concatenate([x, tail_x]) / radius, np.concatenate([w, tail_w])


def coincident_flux(radius, rho, thickness, freq, chunk=200):
    """Phi/mu0 of the secondary field through the circle, per ampere."""
    lam, weights = flux_quadrature(radius)
    out = np.empty(freq.size, dtype=complex)
    for i in range(0, freq.size, chunk):
        part = freq[i:i + chunk]
        out[i:i + chunk] = reflected_kernel(rho, thickness, part, lam, radius) @ weights
    return np.pi * radius ** 2 * out


def time_response(field_of, radius, times_s, signal):
    """mu0 times empymod's time-domain response (signal 0: impulse, -1: switch-off) of the frequency-domain
    field that field_of(frequencies) gives."""
    time, freq, ft, ftarg = empymod.utils.check_time(np.asarray(times_s), signal, "dlf", TIME_FILTER, 0)
    values, _ = empymod.model.tem(field_of(np.ravel(freq))[:, None], np.array([radius]), freq, time, signal, ft, ftarg)
    return MU0 * values[:, 0]


def impulse(kind, radius, rho, thickness, times_s, hankel="wer_201_2018"):
    """-d/dt of the field (central, T/s per A; its Hankel transform by the named filter) or of the flux
    (coincident, V per A) after switch-off."""
    if kind == CENTRAL:
        return time_response(lambda freq: central_field(radius, rho, thickness, freq, hankel), radius, times_s, 0)
    return time_response(lambda freq: coincident_flux(radius, rho, thickness, freq), radius, times_s, 0)


def terms(gate, f):
    out = [(gate, 1.0)]
    if f > 0:
        quarter = 250.0 / f
        for first, count in ((gate + quarter - 0.028, 4), (gate + 2 * quarter, 3)):
            for k in range(count):
                out.append((first + 2 * k * quarter, -1.0 if k % 2 == 0 else 1.0))
    return out


def responses(kind, rho, thickness, side, frequencies, gates):
    """The expected data at the gates, one list per repetition frequency."""
    if kind == CENTRAL:
        radius, scale = equivalent_loop(side)
    else:
        radius, scale = side / np.sqrt(np.pi), 1e6
    times = sorted({t for f in frequencies for g in gates for t, _ in terms(g, f)})
    values = dict(zip(times, impulse(kind, radius, rho, thickness, np.array(times) * 1e-3)))
    return [[scale * sum(s * values[t] for t, s in terms(g, f)) for g in gates] for f in frequencies]


def c_float(x, digits):
    """A C++ float literal: always with a point or an exponent."""
    text = f"{x:.{digits}g}"
    return (text if any(c in text for c in ".e") else text + ".0") + "f"


def write_row(file, kind, name, rho, thickness, side, f, gates_name, values):
    file.write(f"      {{k{kind.capitalize()}, \"{name}\", {{{', '.join(c_float(r, 6) for r in rho)}}}, "
               f"{{{', '.join(c_float(h, 6) for h in thickness)}}}, {c_float(side, 6)}, {c_float(f, 6)}, "
               f"{gates_name}(),\n       {{")
    file.write(",\n        ".join(", ".join(f"{v:.10e}" for v in values[i:i + 5]) for i in range(0, len(values), 5)))
    file.write("}},\n")


def write_table(file, comment, function, gates_name, rows):
    """rows: (kind, model name, resistivities, thicknesses, side, frequency, values) each."""
    file.write(f"// {comment}\n")
    file.write(f"inline const std::vector<LandTemReference>& {function}() {{\n")
    file.write("  using enum LandTemLoop;\n  static const std::vector<LandTemReference> rows = {\n")
    for kind, name, rho, thickness, side, f, values in rows:
        write_row(file, kind, name, rho, thickness, side, f, gates_name, values)
    file.write("  };\n  return rows;\n}\n\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    models = {name: (rho, thickness) for name, rho, thickness in MODELS}
    jobs = [(kind, name, side, FREQUENCIES, GATES) for kind in (CENTRAL, COINCIDENT) for name, _, _ in MODELS
            for side in SIDES]
    jobs += [(kind, name, side, [0.0], DENSE_GATES) for kind, name, side in DENSE_ROWS]
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(responses, kind, *models[name], side, frequencies, gates)
                   for kind, name, side, frequencies, gates in jobs]
        results = [future.result() for future in futures]

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "land_tem_reference.h")
    with open(out, "w") as file:
        file.write("#pragma once\n")
        file.write(f"// Reference values for CalcTEM, made by the independent modeller empymod {EMPYMOD_VERSION}\n")
        file.write("// (tests/forward/make_land_tem_reference.py, which tells how; keep the two in step): the\n")
        file.write("// central-loop response (nV/(A m^2)) and the coincident-loop voltage (uV/A) of square loops\n")
        file.write("// of 40 m and 100 m as the solver models them (a circle of the equivalent radius of a side,\n")
        file.write("// scaled; the circle of equal area), with the earlier half cycles of a repetition frequency.\n\n")
        file.write("#include <string_view>\n#include <vector>\n\nnamespace orva::testing_support {\n\n")
        file.write("enum class LandTemLoop { kCentral, kCoincident };\n\n")
        file.write("struct LandTemReference {\n  LandTemLoop loop;\n  std::string_view model;\n  std::vector<float> rho;\n"
                   "  std::vector<float> thickness;\n  float side;       // m\n  float frequency;  // Hz, 0 for none\n"
                   "  std::vector<float> gates;         // ms\n  std::vector<double> response;  // at the gates\n};\n\n")
        file.write("inline std::vector<float> landTemReferenceGates() {  // ms, 1 us to 10 ms\n  return {")
        file.write(", ".join(c_float(g, 9) for g in GATES))
        file.write("};\n}\n\n")
        file.write("inline std::vector<float> landTemDenseGates() {  // ms, 20 a decade from 0.01 ms to 10 ms\n  return {")
        file.write(",\n          ".join(", ".join(c_float(g, 9) for g in DENSE_GATES[i:i + 6]) for i in range(0, len(DENSE_GATES), 6)))
        file.write("};\n}\n\n")
        regular = [(kind, name, *models[name], side, f, values)
                   for (kind, name, side, frequencies, gates), result in zip(jobs, results) if gates is GATES
                   for f, values in zip(frequencies, result)]
        dense = [(kind, name, *models[name], side, 0.0, result[0])
                 for (kind, name, side, frequencies, gates), result in zip(jobs, results) if gates is DENSE_GATES]
        write_table(file, "Every model, loop size and repetition frequency at landTemReferenceGates().",
                    "landTemReferences", "landTemReferenceGates", regular)
        write_table(file, "Two layered earths without repetition at landTemDenseGates().", "landTemDenseReferences",
                    "landTemDenseGates", dense)
        file.write("}  // namespace orva::testing_support\n")

if __name__ == "__main__":
    main()
