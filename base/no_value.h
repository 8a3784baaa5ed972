#pragma once
// The no-value convention of real data arrays.
//
// - A dummy is any real greater than 1e10; 1e10 itself is an ordinary value. Averages skip dummies.
// - 1e20 marks a missing or uncomputable entry (an empty grid cell, a point that does not exist);
//   being greater than 1e10 it is a dummy too.
// - 1e10 is the misfit of an invalid model; +-1e30 start range searches.
// - A NaN is no dummy: averages that meet one return NaN.
// Some routines apply thresholds of their own (see their headers); all thresholds are the
// single-precision numbers nearest to the decimal constants.

namespace orva {

inline constexpr float kDummyThreshold = 1e10f;   // values above are dummies
inline constexpr float kMissingValue = 1e20f;     // missing or uncomputable
inline constexpr float kInvalidMisfit = 1e10f;    // misfit of an invalid model
inline constexpr float kRangeStart = 1e30f;       // start value of a minimum search (-1e30 for a maximum)
inline constexpr int kMissingInteger = 9999999;   // an integer field that held "*"

constexpr bool isDummy(float value) { return value > kDummyThreshold; }
constexpr bool isDummy(double value) { return value > static_cast<double>(kDummyThreshold); }

}  // namespace orva
