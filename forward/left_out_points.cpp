#include "forward/left_out_points.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_mfem.h"
#include "forward/calc_tem.h"

namespace orva {

std::string leftOutPointsNote(const SoundingRecord& sounding) {
  if (sameDataType(sounding.DataType, kMarineFEMInlineE) || sameDataType(sounding.DataType, kMarineFEMBroadsideE)) {
    return offsetsLeftOutNote(sounding);
  }
  return coincidentGatesNote(sounding);
}

void tellLeftOutPoints(const SoundingRecord& sounding, DiagnosticsSink& diagnostics) {
  if (!isTrue(sounding.ResponseValid)) return;
  if (const std::string note = leftOutPointsNote(sounding); !note.empty()) diagnostics.message(note);
}

}  // namespace orva
