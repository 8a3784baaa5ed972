// DC geometric factors and apparent resistivities (see geom_factor.h).

#include "dialogs/dataentry/geom_factor.h"

#include "base/counted_span.h"
#include "data/data_type.h"
#include "data/units.h"

#include <algorithm>

namespace orva {
namespace {

// Turns a DC reading into an apparent resistivity and counts the leading column values fit to
// load. GeomFactor first settles V and V/I from each other, then multiplies the resulting
// resistance by the factor that dcGeometricFactor picks from the data type; a factor of zero or
// less leaves the reading invalid. Both public counters run one shared scan and differ in whether
// a zero stops it.
bool isSchlumbergerReading(const SoundingData& data) { return sameDataType(data.DataType, kSchlumbergerArray); }

int countLeading(std::span<const float> values, int n, bool zeroCounts) {
  const int usable = usableCount(n, values.size());
  const auto end = values.begin() + usable;
  const auto stop = std::find_if(values.begin(), end, [zeroCounts](float v) { return zeroCounts ? v < 0.0f : v <= 0.0f; });
  return static_cast<int>(stop - values.begin());
}

}  // namespace

float dcGeometricFactor(const SoundingData& data, float a, float mn) {
  const std::string_view type = data.DataType;
  const float length = data.DipoleLength;
  if ((sameDataType(type, kWennerArray) || sameDataType(type, kPolePoleArray)) && a > 0.0f) return a;
  if (sameDataType(type, kSchlumbergerArray) && a > 0.0f) {
    if (mn <= 0.0f) return 0.0f;
    // With a = 10 and mn = 2 this is 396 x 0.5 / 8 = 24.75. An mn above 2a gives a negative
    // factor, which GeomFactor rejects.
    return (4.0f * a * a - mn * mn) * 0.5f / (4.0f * mn);
  }
  if (sameDataType(type, kDipoleDipoleArray)) {
    if (length == 0.0f) return 0.0f;
    // For a = 2 and length 10, s is 30 and the result 0.5 x 30 x 800 / 100 = 120, the same as
    // n(n+1)(n+2) L / 2.
    const float s = (a + 1.0f) * length;
    return 0.5f * s * (s * s - length * length) / (length * length);
  }
  if (sameDataType(type, kPoleDipoleArray)) {
    const float near = length * a;
    const float far = (a + 1.0f) * length;
    if (near == 0.0f || far == 0.0f) return 0.0f;
    // For a = 2 and length 10 the distances are 20 and 30, and 1 / (1/20 - 1/30) gives 60.
    const float inverse = 1.0f / near - 1.0f / far;
    return inverse == 0.0f ? 0.0f : 1.0f / inverse;
  }
  if (sameDataType(type, kGroundingImpedance) && a > 0.0f) return 0.15915458f;
  return 0.0f;
}

void GeomFactor(const SoundingData& data, float a, float mn, float& v, float& i, float& vi, float& rhoA, int mode,
                bool& valid) {
  valid = false;
  if (isSchlumbergerReading(data) && a > 0.0f && mn <= 0.0f) return;
  float r = 0.0f;
  // Without a positive current r stays 0, so v and vi keep their values and the reading ends
  // invalid.
  if (i > 0.0f) {
    if (mode == kReadingFromRatio) {
      v = i * vi;
    } else {
      vi = v / i;
    }
    r = kTwoPiDc * vi;
  }
  const float g = dcGeometricFactor(data, a, mn);
  if (g > 0.0f && r > 0.0f) {
    rhoA = g * r;
    valid = true;
  }
}

float dcLengthInMetres(const SoundingData& data, float length) {
  return lengthUnitIsFeet(data.LengthUnit) ? length * kMetresPerFoot : length;
}

int CountPositive(std::span<const float> values, int n) { return countLeading(values, n, false); }

int CountNonNegative(std::span<const float> values, int n) { return countLeading(values, n, true); }

}  // namespace orva
