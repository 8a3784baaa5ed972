#pragma once
// Makes a sounding made in memory ready for inversion: its model parameters free and without soft
// limits, every component fitted on a log scale or every one linearly.

#include "data/sounding_record.h"
#include "base/logical.h"

namespace orva::testing_support {

inline void makeReadyForInversion(SoundingRecord& s, bool logComponents) {
  s.PARU.allocate(s.NumParams);
  s.PARD.allocate(s.NumParams);
  s.LFIX.allocate(s.NumParams, 1, 1, kFalse);
  s.LMTP.allocate(s.NumParams, 1, 1, kFalse);
  s.LOGDAT.allocate(s.NumComponents, 1, 1, toLogical(logComponents));
}

}  // namespace orva::testing_support
