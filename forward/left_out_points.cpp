#include "forward/left_out_points.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_mfem.h"
#include "forward/calc_mtem.h"
#include "forward/calc_tem.h"

namespace orva {
namespace {

bool isMarineFem(const SoundingRecord& s) {
  return sameDataType(s.DataType, kMarineFEMInlineE) || sameDataType(s.DataType, kMarineFEMBroadsideE);
}

bool isMarineTem(const SoundingRecord& s) {
  return sameDataType(s.DataType, kMarineTEMInlineE) || sameDataType(s.DataType, kMarineTEMBroadsideE);
}

}  // namespace

std::string leftOutPointsNote(const SoundingRecord& sounding) {
  if (isMarineFem(sounding)) return offsetsLeftOutNote(sounding);
  if (isMarineTem(sounding)) return marineTemOffsetsLeftOutNote(sounding);
  return coincidentGatesNote(sounding);
}

void tellLeftOutPoints(const SoundingRecord& sounding, DiagnosticsSink& diagnostics) {
  if (!isTrue(sounding.ResponseValid)) return;
  if (const std::string note = leftOutPointsNote(sounding); !note.empty()) diagnostics.message(note);
}

std::string noPointComputedReason(const SoundingRecord& sounding) {
  if (isMarineFem(sounding)) return marineFemNoPointReason(sounding);
  if (isMarineTem(sounding)) return marineTemNoPointReason(sounding);
  return coincidentGatesReason(sounding);
}

}  // namespace orva
