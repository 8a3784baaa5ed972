/*
 * Shared steps for importing a sounding from a flat file: sizing its arrays, and reading the error
 * and mask columns that follow a member's own quantities. The column settings come from the shared
 * stateCommon(). addColumns fixes the order of the values that errorsUsable and store later index
 * from the same first, so the three must agree on it and the settings must not change between
 * them.
 */
#include "formats/flat/flat_sounding_steps.h"

#include "base/logical.h"
#include "data/sounding_pair.h"
#include "base/no_value.h"
#include "data/state_common.h"
#include "forward/solver_frame.h"
#include "util/library_messages.h"

#include <cmath>
#include <string>

namespace orva {

bool allocateFlatArrays(SoundingRecord& sounding, int abscissaColumns, int dataColumns) {
  int status = 0;
  AllocDataArrays(sounding, abscissaColumns, dataColumns, status);
  if (status != 0 || !sounding.SVOLT.allocate(sounding.NumPoints, sounding.NumComponents)) return false;
  sounding.NSET(1) = sounding.NumPoints;
  return true;
}

// An absent column still takes its slot, as 0, so the offsets into a row's values do not depend on
// the settings.
void FlatErrorMasks::addColumns(FlatLayout& layout) const {
  const StateCommon& state = stateCommon();
  const auto add = [&](int first) {
    for (int c = 0; c < components; ++c) layout.columns.push_back(first > 0 ? first + c : 0);
  };
  if (withErrors) add(state.FlatErrorColumn);
  add(state.FlatMaskColumn);
}

// Gives percent on a log scale and the data's unit otherwise. An error of 0.5 on a reading of 10
// is the fraction 0.05: 5 percent on a log scale, or 1.0 for a linear datum of 20.
float keptFlatError(float error, bool inDataUnit, float reading, float datum, bool logScale) {
  if (inDataUnit != logScale && (logScale || reading == datum)) return error;
  const double fraction = inDataUnit ? static_cast<double>(error) / std::fabs(static_cast<double>(reading))
                                     : static_cast<double>(error) / 100.0;
  const double kept = logScale ? 100.0 * fraction : fraction * std::fabs(static_cast<double>(datum));
  // A zero reading makes the division infinite or NaN, which ends here as an error of 0.
  const bool meaningful = std::isfinite(kept) && !isDummy(std::fabs(reading)) && !isDummy(std::fabs(datum));
  return meaningful ? static_cast<float>(kept) : 0.0f;
}

// VOLTS(k, c) must already hold the row's datum, since the error is scaled to it.
void FlatErrorMasks::store(SoundingRecord& sounding, int k, std::span<const float> values, std::size_t first,
                           std::span<const float> readings) const {
  const StateCommon& state = stateCommon();
  const auto component = static_cast<std::size_t>(components);
  for (int c = 1; c <= components; ++c) {
    const std::size_t at = first + static_cast<std::size_t>(c - 1);
    if (withErrors && state.FlatErrorColumn > 0) {
      sounding.UVOLTS(k, c) = keptFlatError(values[at], state.FlatErrorsInDataUnit, readings[static_cast<std::size_t>(c - 1)],
                                            sounding.VOLTS(k, c), isOnLogScale(sounding, c));
    }
    // The mask slots follow the error slots only when errors were laid out.
    const std::size_t mask = withErrors ? at + component : at;
    if (state.FlatMaskColumn > 0 && values[mask] != 0.0f) sounding.LMASK(k, c) = kTrue;
  }
}

bool FlatErrorMasks::errorsUsable(const FlatFile& file, int line, std::span<const float> values,
                                  std::size_t first) const {
  const int column = stateCommon().FlatErrorColumn;
  if (!withErrors || column <= 0) return true;
  for (int c = 0; c < components; ++c) {
    if (values[first + static_cast<std::size_t>(c)] < 0.0f) {
      return refuseFlatLine(file, line, "the error in column " + std::to_string(column + c) + " is below 0");
    }
  }
  return true;
}

// WeightMisfit is set either way, whereas UseMask is only ever switched on here.
void FlatErrorMasks::markRead(SoundingRecord& sounding) const {
  const StateCommon& state = stateCommon();
  if (withErrors) sounding.WeightMisfit = toLogical(state.FlatErrorColumn > 0);
  if (state.FlatMaskColumn > 0) sounding.UseMask = kTrue;
}

std::string flatDataUnit(std::string_view unit) {
  const std::string_view text = trimmedText(unit);
  return text.empty() ? std::string("the data's unit") : "the data's unit " + std::string(text);
}

// The constant false lets a caller report and fail in one return statement.
bool refuseFlatLine(const FlatFile& file, int line, std::string_view what) {
  LibMessage("Line " + std::to_string(line) + " of " + file.bareName + ": " + std::string(what) +
             ". Nothing was imported.");
  return false;
}

}  // namespace orva
