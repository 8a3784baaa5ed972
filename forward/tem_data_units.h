#pragma once
// What a land TEM datum means, for every data unit the program offers. The solver's base quantity
// is B = -dBz/dt per ampere of transmitter current in nV/(A m^2) (the same number in nT/s per A);
// a datum of sweep k is B times the factor u_k of its unit:
//   "(nV/A-m^2)"  1                    B itself
//   "(uV/Amp)  "  1e-3 AREA(k)         microvolts per ampere in a receiver of (effective) area AREA
//   "(V/Amp)   "  1e-9 AREA(k)         volts per ampere in that receiver
//   any other     NTURNS(k) AMPS(k)    B for the transmitter's ampere-turns: "(nV/m^2)" (nanovolts per
//                                      square metre of receiver) and "(nT/sec)" alike
// The coincident loop's datum is the loop's own voltage per ampere: microvolts for "(uV/Amp)" and
// units without "nV", nanovolts for units with "nV", volts for "(V/Amp)".

#include "base/fixed_text.h"

namespace orva {

// u_k of the table above.
double temUnitFactor(const Text10& unit, double area, int turns, double amps);

// The coincident loop's datum per microvolt per ampere: 1, 1e3 ("nV") or 1e-6 ("(V/Amp)").
double coincidentUnitFactor(const Text10& unit);

}  // namespace orva
