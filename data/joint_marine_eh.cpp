// The joint marine E/H sounding (see joint_marine_eh.h).

#include "data/joint_marine_eh.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/error_bars.h"
#include "data/sounding_pair.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr std::string_view kJointName = "Merged*";
constexpr std::string_view kDifferentLengths = "Data sets have different lengths";
constexpr std::string_view kOutsideDatabase = "No Soundings!";
constexpr std::string_view kAllocationError = "Allocation error in JoinMarineEH";

// "First selected array is not "<expected>"", two line breaks, "But instead is "<found>"". The
// crossline H check says "First" too, as the program always has.
std::string wrongTypeMessage(std::string_view expected, const DataTypeName& found) {
  return "First selected array is not \"" + std::string(expected) + "\"\r\n\r\nBut instead is \"" +
         std::string(found.view()) + "\"";
}

bool wrongType(const SoundingRecord& sounding, std::string_view expected) {
  if (sameDataType(sounding.DataType, expected)) return false;
  LibMessage(wrongTypeMessage(expected, sounding.DataType));
  return true;
}

constexpr int kOffsetSeries = 2;  // SoundingMode of a marine TEM sounding whose points differ in range

bool isOffsetSeries(const SoundingRecord& sounding) { return sounding.SoundingMode == kOffsetSeries; }

// Abscissa (i, c) of a sounding; 0 where it has no such column (a set of one abscissa column has
// no receiver offset).
float abscissaOf(const SoundingRecord& sounding, int i, int c) {
  return c <= sounding.NumAbscissae && i <= sounding.TIME.extent(1) && c <= sounding.TIME.extent(2) ? sounding.TIME(i, c)
                                                                                                  : 0.0f;
}

// The receiver offset a sounding keeps in its second abscissa column (of its first point).
float offsetOf(const SoundingRecord& sounding) { return sounding.NumPoints >= 1 ? abscissaOf(sounding, 1, 2) : 0.0f; }

bool sameAbscissae(const SoundingRecord& e, const SoundingRecord& h, int c) {
  for (int i = 1; i <= e.NumPoints; ++i) {
    if (abscissaOf(e, i, c) != abscissaOf(h, i, c)) return false;
  }
  return true;
}

// Point i of a set as component c of the joint sounding: its value, its mask and its error bar as a
// percent of the value (the joint sounding's components are on a log scale).
void takeComponent(SoundingRecord& joint, int c, const SoundingRecord& set, int i) {
  joint.VOLTS(i, c) = set.VOLTS(i, 1);
  joint.LMASK(i, c) = set.LMASK(i, 1);
  joint.UVOLTS(i, c) = errorBarPercent(set, i, 1);
}

// The system response of source as values and times of the joint sounding; false when the arrays
// cannot be had.
bool copySystemResponse(int count, const RecordArray<float>& values, const RecordArray<float>& times, int& jointCount,
                        RecordArray<float>& jointValues, RecordArray<float>& jointTimes) {
  jointCount = 0;
  jointValues.release();
  jointTimes.release();
  if (count <= 0) return true;
  if (!jointValues.copyFrom(values) || !jointTimes.copyFrom(times)) return false;
  jointCount = count;
  return true;
}

bool putChosenModel(SoundingRecord& joint, const SoundingRecord& e, const SoundingRecord& h,
                    const ModelRecord& defaultModel, int choice) {
  if (choice == kModelFromE || choice == kModelFromH) {
    ModelRecord model;
    if (GetModel(choice == kModelFromE ? e : h, model) != 0) return false;
    return PutModel(joint, model) == 0;
  }
  if (choice == kModelFromClipboard && holdsModel(modelClipboard())) return PutModel(joint, modelClipboard()) == 0;
  return PutModel(joint, defaultModel) == 0;
}

// The joint sounding built from e and h in built; false when storage could not be had.
bool buildJoint(SoundingRecord& built, SoundingRecord& e, const SoundingRecord& h, const ModelRecord& defaultModel,
                int modelChoice) {
  CopySoundingFixed(built, e);
  built.SoundingName.assign(kJointName);
  built.NumPoints = e.NumPoints;
  built.NumComponents = 2;
  built.NumSweeps = 1;
  built.NumAbscissae = 2;
  built.NumShifts = 0;
  int status = 0;
  AllocDataArrays(built, 2, built.NumComponents, status);
  if (status != 0) return false;
  built.VoltCurrent = kFalse;
  built.NumGraphs = 1;
  built.LOGDAT(1) = kTrue;
  built.LOGDAT(2) = kTrue;
  built.NSET(1) = built.NumPoints;
  built.Waveform.assign(h.SourceMode.view());
  for (int i = 1; i <= built.NumPoints; ++i) {
    takeComponent(built, 1, e, i);
    takeComponent(built, 2, h, i);
    built.TIME(i, 1) = abscissaOf(e, i, 1);
    built.TIME(i, 2) = abscissaOf(e, i, 2);
  }
  built.EOffset = offsetOf(e);
  built.HOffset = offsetOf(h);
  built.UseMask = toLogical(isTrue(e.UseMask) || isTrue(h.UseMask));
  // Weighted by the error bars as both sets were, while every point in use has its error bar.
  built.WeightMisfit = toLogical(isTrue(e.WeightMisfit) && isTrue(h.WeightMisfit) && errorBarsUsable(built));
  // The E sounding's source corners stay the joint sounding's source.
  if (built.NumCorners > 0 && (!built.ECORNER.copyFrom(e.ECORNER) || !built.NCORNER.copyFrom(e.NCORNER))) return false;
  return copySystemResponse(e.NumSystem, e.SYSTEM, e.TSYSTEM, built.NumSystem, built.SYSTEM, built.TSYSTEM) &&
         copySystemResponse(h.NumSystem, h.SYSTEM, h.TSYSTEM, built.NumSystemH, built.SYSTEMH, built.TSYSTEMH) &&
         putChosenModel(built, e, h, defaultModel, modelChoice);
}

}  // namespace

void JoinMarineEH(SoundingDatabase& database, SoundingRecord& joint, const ModelRecord& defaultModel,
                  const JointEHChoices& choices, bool& cancel) {
  cancel = true;
  if (!isSoundingPosition(database, choices.eSounding) || !isSoundingPosition(database, choices.hSounding)) {
    LibMessage(kOutsideDatabase);
    return;
  }
  SoundingRecord& e = database.Soundings(choices.eSounding);
  const SoundingRecord& h = database.Soundings(choices.hSounding);
  if (wrongType(e, kMarineTEMInlineE) || wrongType(h, kMarineTEMCrosslineH)) return;
  if (e.NumPoints != h.NumPoints) {
    LibMessage(kDifferentLengths);
    return;
  }
  if (isOffsetSeries(e) != isOffsetSeries(h)) {
    LibMessage(kJointKindsDiffer);
    return;
  }
  SoundingRecord built = joint;
  if (!buildJoint(built, e, h, defaultModel, choices.modelChoice)) {
    LibMessage(kAllocationError);
    return;
  }
  if (!sameAbscissae(e, h, 1)) LibMessage(kJointTimesDifferWarning);
  if (isOffsetSeries(e) && !sameAbscissae(e, h, 2)) LibMessage(kJointOffsetsDifferWarning);
  joint = std::move(built);
  cancel = false;
}

void keepJointSet(const SoundingRecord& joint, JointSet set, SoundingRecord& read) {
  const bool hField = set == JointSet::CrosslineH;
  read.DataType.assign(hField ? kMarineTEMCrosslineH : kMarineTEMInlineE);
  const bool offsets = isOffsetSeries(joint);
  const float shared = offsets ? abscissaOf(joint, 1, 1) : hField ? joint.HOffset : joint.EOffset;
  const int column = offsets ? 1 : 2;
  if (read.TIME.extent(2) >= column) {
    for (int i = 1; i <= std::min(read.NumPoints, read.TIME.extent(1)); ++i) read.TIME(i, column) = shared;
  }
  if (hField) {
    read.SourceMode.assign(joint.Waveform.view());
    read.NumSystem = read.NumSystemH;
    read.SYSTEM = std::move(read.SYSTEMH);
    read.TSYSTEM = std::move(read.TSYSTEMH);
  }
  read.NumSystemH = 0;
  read.SYSTEMH.release();
  read.TSYSTEMH.release();
}

}  // namespace orva
