#pragma once
// DC geometric factors and apparent resistivities, and the counts of leading valid values of a
// column, shared by the data entry dialogs, their geometry files and the DC readers.
//
// Every apparent resistivity is rhoA = g x 6.2832 x V/I: V in mV, I in mA (V/I in ohms), and g
// the array's geometric factor divided by 2 pi (the constant 6.2832, not 2 pi to full precision).
// The DataTypeName decides g, from the spacing a (the abscissa: spacing, AB/2, or the dipole
// separation factor n), the MN length (Schlumberger) and the dipole length L:
//   Wenner and pole-pole (a > 0): a; Schlumberger (a > 0, MN > 0): (4a^2 - MN^2) / (8 MN);
//   dipole-dipole: n(n+1)(n+2) L / 2; pole-dipole: n(n+1) L; grounding impedance (a > 0):
//   1 / 6.2832, so that rhoA = V/I; any other type: no factor. Lengths are taken as given (the
//   caller converts feet). All arithmetic is in single precision.

#include "data/sounding_record.h"

#include <span>

namespace orva {

inline constexpr float kTwoPiDc = 6.2832f;

// The mode of a reading: V and I given (V/I computed), or V/I and I given (V computed).
inline constexpr int kReadingFromVoltage = 1;
inline constexpr int kReadingFromCurrent = 2;
inline constexpr int kReadingFromRatio = 3;

// g of the table above for the sounding's type and dipole length; 0 when there is none (and for a
// Schlumberger MN of 0 or less).
float dcGeometricFactor(const SoundingData& data, float a, float mn);

// One reading. Mode 3: V = I x V/I (written back when I > 0); any other mode: V/I = V / I (written
// back when I > 0). valid is true, with rhoA set, when g > 0 and 2 pi V/I > 0; otherwise rhoA is
// left as it was. A Schlumberger reading with a > 0 and MN <= 0 writes nothing at all.
void GeomFactor(const SoundingData& data, float a, float mn, float& v, float& i, float& vi, float& rhoA, int mode,
                bool& valid);

// A length of the sounding in metres: times 0.3048 when its length unit is "(feet)".
float dcLengthInMetres(const SoundingData& data, float length);

// The number of leading values greater than 0 among values(1..n) (0 when n < 1).
int CountPositive(std::span<const float> values, int n);
// The same, stopping at the first negative value (zeros count).
int CountNonNegative(std::span<const float> values, int n);

}  // namespace orva
