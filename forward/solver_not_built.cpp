/*
 * Marks a sounding as uncomputable in place of a solver that does not exist yet, then logs the
 * solver's name with the sounding's name and data type.
 */
#include "forward/solver_not_built.h"

#include <algorithm>
#include <string>

#include "base/logical.h"
#include "forward/solver_frame.h"
#include "util/debug_log.h"

namespace orva {

void markSolverNotBuilt(SoundingRecord& record, std::string_view solverName) {
  const auto response = record.SVOLT.values();
  // Clamped so that first() gets neither a negative count nor one beyond the first column.
  const auto points = static_cast<std::size_t>(std::clamp(record.NumPoints, 0, record.SVOLT.extent(1)));
  markInvalidModel(record, response.first(points));
  record.ResponseValid = kFalse;
  record.InStep = kFalse;
  std::string line = "Forward solver ";
  line += solverName;
  line += " is not built yet: sounding \"";
  line += trimmedText(record.SoundingName);
  line += "\" (";
  line += trimmedText(record.DataType);
  line += ") left uncomputed with the invalid-model marks";
  writeDebugLogLine(line);
}

}  // namespace orva
