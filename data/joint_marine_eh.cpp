// The joint marine E/H sounding (see joint_marine_eh.h).

#include "data/joint_marine_eh.h"

#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "util/library_messages.h"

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

// The receiver offset a sounding keeps in its second abscissa column; 0 without one.
float offsetOf(const SoundingRecord& sounding) {
  return sounding.NumAbscissae >= 2 && sounding.NumPoints >= 1 && sounding.TIME.extent(2) >= 2 ? sounding.TIME(1, 2)
                                                                                                 : 0.0f;
}

bool sameTimes(const SoundingRecord& e, const SoundingRecord& h) {
  for (int i = 1; i <= e.NumPoints; ++i) {
    if (e.TIME(i, 1) != h.TIME(i, 1)) return false;
  }
  return true;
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
  built.NumAbscissae = 1;
  built.NumShifts = 0;
  int status = 0;
  AllocDataArrays(built, 2, built.NumComponents, status);
  if (status != 0) return false;
  built.VoltCurrent = kFalse;
  built.NumGraphs = 1;
  built.LOGDAT(1) = kFalse;
  built.LOGDAT(2) = kFalse;
  built.NSET(1) = built.NumPoints;
  built.Waveform.assign(h.SourceMode.view());
  for (int i = 1; i <= built.NumPoints; ++i) {
    built.LMASK(i, 1) = e.LMASK(i, 1);
    built.LMASK(i, 2) = h.LMASK(i, 1);
    built.VOLTS(i, 1) = e.VOLTS(i, 1);
    built.VOLTS(i, 2) = h.VOLTS(i, 1);
    built.TIME(i, 1) = e.TIME(i, 1);
  }
  built.EOffset = offsetOf(e);
  built.HOffset = offsetOf(h);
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
  SoundingRecord built = joint;
  if (!buildJoint(built, e, h, defaultModel, choices.modelChoice)) {
    LibMessage(kAllocationError);
    return;
  }
  if (!sameTimes(e, h)) LibMessage(kJointTimesDifferWarning);
  joint = std::move(built);
  cancel = false;
}

}  // namespace orva
