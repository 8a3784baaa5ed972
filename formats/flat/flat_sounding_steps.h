#pragma once
// Steps the flat sounding readers share around readFlatSounding (flat_import.h).

#include "data/sounding_record.h"
#include "formats/flat/flat_import.h"

#include <cstddef>
#include <span>
#include <string>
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
//
// The file gives the errors in percent of each value or in the data's own unit, as the dialog
// says (StateCommon's FlatErrorsInDataUnit); the sounding keeps them as its grids and plots do
// (UVOLTS: a percent of the datum on a log scale, the data's unit on a linear one, isOnLogScale of
// forward/solver_frame.h, so the readers set LOGDAT before they store). An error given as it is
// kept is kept as read, so that a file the flat export wrote reads back exactly.
struct FlatErrorMasks {
  int components = 1;
  bool withErrors = true;

  // Appends their columns to the layout's quantities, errors before masks.
  void addColumns(FlatLayout& layout) const;
  // Point k's errors (0 for none in the file) and masks from the row's values, theirs starting at
  // first (the count of the layout's own quantities). readings: each component's value as the
  // file gives it, which an error in the data's unit is a part of (a DC voltage, of which the
  // datum is the apparent resistivity); VOLTS(k, c) holds the datum already.
  void store(SoundingRecord& sounding, int k, std::span<const float> values, std::size_t first,
             std::span<const float> readings) const;
  // False after the message naming the line ("the error in column 7 is below 0") when an error of
  // the row, theirs starting at first, is below 0: an error bar is a size.
  bool errorsUsable(const FlatFile& file, int line, std::span<const float> values, std::size_t first) const;
  // The sounding weighs its misfit by the errors (WeightMisfit) when the file gave them, and not
  // when it gave none (the layouts that name their error columns set it themselves), and leaves the
  // masked points out (UseMask) when the file gave masks. Whether every point in use has its error
  // is told as the import ends (acceptFlatSounding).
  void markRead(SoundingRecord& sounding) const;
};

// The error of a datum as the sounding keeps it (a percent of the datum on a log scale, the data's
// unit on a linear one) from an error in the data's unit (inDataUnit) or in percent of the value
// the file gives (reading). Unchanged when the file gives it as it is kept; 0 (no error bar) where
// the reading or the datum gives a percent no meaning (0, or no value).
float keptFlatError(float error, bool inDataUnit, float reading, float datum, bool logScale);

// The data's unit as the columns dialogs name it: "the data's unit" and the sounding's unit text
// ("the data's unit (uV/Amp)").
std::string flatDataUnit(std::string_view unit);

// Tells the user that the line holds a value the sounding cannot hold ("Line n of NAME: what.
// Nothing was imported."); false, to stop the reading.
bool refuseFlatLine(const FlatFile& file, int line, std::string_view what);

}  // namespace orva
