#include "formats/flat/flat_sounding_steps.h"

#include "data/sounding_pair.h"
#include "util/library_messages.h"

#include <string>

namespace orva {

bool allocateFlatArrays(SoundingRecord& sounding, int abscissaColumns, int dataColumns) {
  int status = 0;
  AllocDataArrays(sounding, abscissaColumns, dataColumns, status);
  if (status != 0 || !sounding.SVOLT.allocate(sounding.NumPoints, sounding.NumComponents)) return false;
  sounding.NSET(1) = sounding.NumPoints;
  return true;
}

bool refuseFlatLine(const FlatFile& file, int line, std::string_view what) {
  LibMessage("Line " + std::to_string(line) + " of " + file.bareName + ": " + std::string(what) +
             ". Nothing was imported.");
  return false;
}

}  // namespace orva
