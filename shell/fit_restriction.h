#pragma once
// A fit restricted for a while: parameters fixed and a data component masked, the record's own
// fixed flags, masking switch and mask array given back exactly when the restriction ends, whatever
// happens. The restriction masks a copy of its own, so masks shared with another record (a
// sounding and its twin) are never written.

#include "data/sounding_record.h"

namespace orva {

class FitRestriction {
 public:
  explicit FitRestriction(SoundingRecord& record);
  ~FitRestriction();
  FitRestriction(const FitRestriction&) = delete;
  FitRestriction& operator=(const FitRestriction&) = delete;

  // The record's masks copied (or made) for the restriction, masking on; false when they cannot be
  // had (nothing is restricted then).
  bool begin();
  // Fixes parameters first..last (1-based, within the record's parameters).
  void fix(int first, int last);
  // Masks data component c at every point.
  void mask(int c);

 private:
  SoundingRecord& record_;
  RecordArray<Logical> fixed_;  // a copy
  RecordArray<Logical> masks_;  // the record's own array, moved out for the restriction
  Logical useMask_;
};

}  // namespace orva
