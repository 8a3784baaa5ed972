#pragma once
// Steps the flat sounding readers share around readFlatSounding (flat_import.h).

#include "data/sounding_record.h"
#include "formats/flat/flat_import.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace orva {

// Allocates the data arrays of the sounding's counts (NumPoints, NumComponents, NumSweeps 1 set by
// the caller) with the given columns of TIME and VOLTS, all cleared, the synthetic response for
// the points and components, and NSET(1) = the points. False when they cannot be had.
bool allocateFlatArrays(SoundingRecord& sounding, int abscissaColumns, int dataColumns);

// The components' errors and masks a flat file may hold, in the columns the columns dialog left in
// StateCommon (FlatErrorColumn, FlatMaskColumn; 0 or less: not in the file): component c's error in
// the error column + c - 1, its mask (any value but 0: masked) in the mask column + c - 1. Without
// errors only the masks are read (the MT layouts name their error columns themselves).
struct FlatErrorMasks {
  int components = 1;
  bool withErrors = true;

  // Appends their columns to the layout's quantities, errors before masks.
  void addColumns(FlatLayout& layout) const;
  // Point k's errors (0 for none in the file) and masks from the row's values, theirs starting at
  // first (the count of the layout's own quantities).
  void store(SoundingRecord& sounding, int k, std::span<const float> values, std::size_t first) const;
  // The sounding weighs its misfit by the errors read (WeightMisfit) and leaves the masked points
  // out (UseMask) when the file gave them.
  void markRead(SoundingRecord& sounding) const;
};

// Tells the user that the line holds a value the sounding cannot hold ("Line n of NAME: what.
// Nothing was imported."); false, to stop the reading.
bool refuseFlatLine(const FlatFile& file, int line, std::string_view what);

}  // namespace orva
