#pragma once
// The geometry of a DC sounding's points as CalcDC reads it: the array of its data type, the spacing
// TIME(i, 1), for the Schlumberger types MN/2 from the MN column TIME(i, 2) when there are two
// abscissa columns and every held point's MN is above 0, else 5 % of AB/2, and the dipole length.

#include "data/sounding_record.h"
#include "forward/dc_arrays.h"

namespace orva {

// MN/2 of a Schlumberger point without a usable MN column: 5 % of AB/2.
inline constexpr double kDefaultHalfMNFraction = 0.05;

// Points the record's arrays really hold (the count may promise more).
int dcPointsHeld(const SoundingRecord& sounding);

struct DcSoundingGeometry {
  DcArray array = DcArray::Unknown;
  bool mnColumn = false;  // MN/2 from the MN column

  DcPointGeometry pointAt(const SoundingRecord& sounding, int i) const {
    DcPointGeometry point;
    point.spacing = sounding.TIME(i, 1);
    point.halfMN = mnColumn ? static_cast<double>(sounding.TIME(i, 2)) / 2.0 : kDefaultHalfMNFraction * point.spacing;
    point.dipoleLength = sounding.DipoleLength;
    return point;
  }
};

// The geometry of the sounding's points 1..points.
DcSoundingGeometry dcSoundingGeometry(const SoundingRecord& sounding, int points);

}  // namespace orva
