#include "forward/left_out_points.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_mfem.h"
#include "forward/calc_mt.h"
#include "forward/calc_mtem.h"
#include "forward/calc_tem.h"
#include "forward/dc_arrays.h"
#include "forward/dc_left_out_points.h"

namespace orva {
namespace {

bool isMarineFem(const SoundingRecord& s) {
  return sameDataType(s.DataType, kMarineFEMInlineE) || sameDataType(s.DataType, kMarineFEMBroadsideE);
}

bool isMarineTem(const SoundingRecord& s) {
  return sameDataType(s.DataType, kMarineTEMInlineE) || sameDataType(s.DataType, kMarineTEMBroadsideE);
}

// The types CalcMT computes.
bool isMtFamily(const SoundingRecord& s) {
  return sameDataType(s.DataType, kMagnetotelluricData) || sameDataType(s.DataType, kControlledSourceMT) ||
         sameDataType(s.DataType, kSeaFloorMTDataTE) || sameDataType(s.DataType, kSeaFloorMTDataTM);
}

bool isDcArray(const SoundingRecord& s) { return dcArrayOf(s.DataType.view()) != DcArray::Unknown; }

}  // namespace

std::string leftOutPointsNote(const SoundingRecord& sounding) {
  if (isMarineFem(sounding)) return offsetsLeftOutNote(sounding);
  if (isMarineTem(sounding)) return marineTemPointsLeftOutNote(sounding);
  if (isMtFamily(sounding)) return mtFrequenciesLeftOutNote(sounding);
  if (isDcArray(sounding)) return dcPointsLeftOutNote(sounding);
  return coincidentGatesNote(sounding);
}

void tellLeftOutPoints(const SoundingRecord& sounding, DiagnosticsSink& diagnostics) {
  if (!isTrue(sounding.ResponseValid)) return;
  if (const std::string note = leftOutPointsNote(sounding); !note.empty()) diagnostics.message(note);
}

std::string noPointComputedReason(const SoundingRecord& sounding) {
  if (isMarineFem(sounding)) return marineFemNoPointReason(sounding);
  if (isMarineTem(sounding)) return marineTemNoPointReason(sounding);
  if (isMtFamily(sounding)) return mtNoPointReason(sounding);
  if (isDcArray(sounding)) return dcNoPointReason(sounding);
  return coincidentGatesReason(sounding);
}

}  // namespace orva
