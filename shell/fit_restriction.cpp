// A fit restricted for a while (see fit_restriction.h).

#include "shell/fit_restriction.h"

#include <algorithm>
#include <utility>

namespace orva {

// Holds the record's own mask array aside from construction to destruction, then puts it back with
// the saved fixed flags and masking switch. begin() has to succeed before mask() writes, because
// the constructor has already moved the record's array out.
FitRestriction::FitRestriction(SoundingRecord& record)
    : record_(record), fixed_(record.LFIX), masks_(std::move(record.LMASK)), useMask_(record.UseMask) {}

FitRestriction::~FitRestriction() {
  record_.LFIX = fixed_;
  record_.LMASK = std::move(masks_);  // the very array it had
  record_.UseMask = useMask_;
}

bool FitRestriction::begin() {
  const int points = record_.NumPoints;
  const int components = record_.NumComponents;
  // Held masks too small for the record's points and components, an empty array included, are not
  // copied: a new array is allocated instead.
  const bool copied = masks_.extent(1) >= points && masks_.extent(2) >= components
                          ? record_.LMASK.copyFrom(masks_)
                          : record_.LMASK.allocate(points, components, 1, kFalse);
  if (!copied) return false;
  record_.UseMask = kTrue;
  return true;
}

void FitRestriction::fix(int first, int last) {
  for (int k = std::max(first, 1); k <= std::min(last, record_.LFIX.size()); ++k) record_.LFIX(k) = kTrue;
}

void FitRestriction::mask(int c) {
  for (int p = 1; p <= record_.NumPoints; ++p) record_.LMASK(p, c) = kTrue;
}

}  // namespace orva
