/*
 * Picks the family of solvers that speaks for a sounding's left-out points, and passes the request
 * for a note or a reason on to it. Both requests go through leftOutTextsOf, which takes the first
 * row of kLeftOutTexts whose test accepts the data type. No state is kept between calls.
 */
#include "forward/left_out_points.h"

#include <iterator>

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

bool isAnyOther(const SoundingRecord&) { return true; }

// The texts of the points a family of solvers leaves out: the note, and the reason no point is
// computed.
struct LeftOutTexts {
  // The test that claims a sounding for this row. A row placed after the one with isAnyOther would
  // never be reached.
  bool (*family)(const SoundingRecord&);
  std::string (*note)(const SoundingRecord&);
  std::string (*reason)(const SoundingRecord&);
};

// In order; the coincident loop's gates (none for any other type) last.
constexpr LeftOutTexts kLeftOutTexts[] = {
    {&isMarineFem, &offsetsLeftOutNote, &marineFemNoPointReason},
    {&isMarineTem, &marineTemPointsLeftOutNote, &marineTemNoPointReason},
    {&isMtFamily, &mtFrequenciesLeftOutNote, &mtNoPointReason},
    {&isDcArray, &dcPointsLeftOutNote, &dcNoPointReason},
    {&isAnyOther, &coincidentGatesNote, &coincidentGatesReason},
};

// The last row accepts every sounding, so the loop always finds one; the final return only gives
// the function a value on every path.
const LeftOutTexts& leftOutTextsOf(const SoundingRecord& s) {
  for (const LeftOutTexts& texts : kLeftOutTexts) {
    if (texts.family(s)) return texts;
  }
  return kLeftOutTexts[std::size(kLeftOutTexts) - 1];
}

}  // namespace

std::string leftOutPointsNote(const SoundingRecord& sounding) { return leftOutTextsOf(sounding).note(sounding); }

// A response not marked valid gets no message, and its note is not even built; an empty note sends
// nothing either.
void tellLeftOutPoints(const SoundingRecord& sounding, DiagnosticsSink& diagnostics) {
  if (!isTrue(sounding.ResponseValid)) return;
  if (const std::string note = leftOutPointsNote(sounding); !note.empty()) diagnostics.message(note);
}

// Does not look at ResponseValid, unlike tellLeftOutPoints, so it can be asked about a sounding
// whose response was not accepted.
std::string noPointComputedReason(const SoundingRecord& sounding) {
  return leftOutTextsOf(sounding).reason(sounding);
}

}  // namespace orva
