// The MT and CSMT data block (UsfReadMT).

#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_data_block.h"
#include "dialogs/mt_rotation_dialog.h"
#include "toolkit/core/unattended_dialogs.h"

#include <array>
#include <numeric>
#include <string>

namespace orva {
namespace {

constexpr std::string_view kUsfMtEndOfFile = "end of file while trying to read MT data";
constexpr float kUsfPhaseTurn = 180.0f;  // degrees added to phases whose mean is below 0

// Value groups: 1..3 the xy, yx and invariant resistivities, 4..6 their phases.
constexpr int kUsfMtPhaseGroup = 3;  // a curve's phase group is its resistivity group + 3
constexpr UsfColumnWord kUsfMtColumns[] = {
    {"INDEX", UsfColumnRole::kIndex, 0},    {"FREQUENCY", UsfColumnRole::kAbscissa, 1},
    {"RHOXY", UsfColumnRole::kValue, 1},    {"RHOYX", UsfColumnRole::kValue, 2},
    {"RHOINV", UsfColumnRole::kValue, 3},   {"RESISTIVITY", UsfColumnRole::kValue, 3},
    {"PHASEXY", UsfColumnRole::kValue, 4},  {"PHASEYX", UsfColumnRole::kValue, 5},
    {"PHASEINV", UsfColumnRole::kValue, 6}, {"PHASE", UsfColumnRole::kValue, 6},
};
constexpr std::array kUsfMtPairing = {4, 5, 6, 1, 2, 3};

struct UsfMtCurve {
  int group;                  // the resistivity group
  std::string_view suffix;    // put after the name
  std::string_view modeText;  // the sounding's mode text
};

constexpr UsfMtCurve usfMtCurveOf(int rotation) {
  if (rotation == kUsfRotationXY) return {1, "XY", "Z-xy"};
  if (rotation == kUsfRotationYX) return {2, "YX", "Z-yx"};
  return {3, "Inv", "Z-Invariant"};
}

bool holdsUsfMtCurve(const UsfColumnLayout& layout, int rotation) {
  const int group = usfMtCurveOf(rotation).group;
  return layout.hasValue(group) || layout.hasValue(group + kUsfMtPhaseGroup);
}

// The rotation whose curve the block keeps: the one chosen, or where the channel takes the
// blocks' curves and the block lacks it, the first the block holds (told, as an answer taken).
int usfMtRotationKept(const UsfColumnLayout& layout, int rotation, const UsfReadChannel& channel,
                      const SoundingData& s) {
  if (holdsUsfMtCurve(layout, rotation) || !channel.file.mtCurveHeldTaken) return rotation;
  for (const int held : {kUsfRotationXY, kUsfRotationYX, kUsfRotationInvariant}) {
    if (!holdsUsfMtCurve(layout, held)) continue;
    tellAnswerTaken("Sounding \"" + std::string(s.SoundingName.trimmed()) + "\" holds no " +
                        std::string(mtRotationCaption(rotation)) + " curve; its MT rotation",
                    mtRotationCaption(held));
    return held;
  }
  return rotation;
}

void appendUsfNameSuffix(Name24& name, std::string_view suffix) {
  const std::string_view trimmed = name.trimmed();
  if (trimmed.size() + suffix.size() > Name24::width) return;
  name = Name24(std::string(trimmed) + std::string(suffix));
}

}  // namespace

void UsfReadMT(SoundingData& s, UsfReadChannel& channel, int& lineCounter, int rotation, bool& cancel) {
  cancel = true;
  if (s.NumPoints < 1) {
    UsfLineError(lineCounter, kUsfNoPoints);
    return;
  }
  if (!startUsfTwoCurveBlock(s, channel, lineCounter)) return;
  if (s.AMPS.size() >= 1 && s.AMPS(1) == 0.0f) s.AMPS(1) = 1.0f;
  UsfLine line;
  if (!readUsfColumnLine(channel, line, lineCounter, kUsfMtEndOfFile)) return;
  const UsfColumnLayout layout = classifyUsfColumns(line, kUsfMtColumns, kUsfMtPairing, kUsfMostColumns, lineCounter);
  const UsfMtCurve curve = usfMtCurveOf(usfMtRotationKept(layout, rotation, channel, s));
  const int phaseGroup = curve.group + kUsfMtPhaseGroup;
  appendUsfNameSuffix(s.SoundingName, curve.suffix);
  s.SourceMode = curve.modeText;
  const bool resistivity = layout.hasValue(curve.group);
  const bool phase = layout.hasValue(phaseGroup);
  if (!resistivity && !phase) {
    UsfLineError(lineCounter, "Requested data not available\r\n\r\nXY, YX, INVARIANT");
    return;
  }
  s.SoundingMode = resistivity ? (phase ? 1 : 2) : 3;
  if (s.NSET.size() >= 1) s.NSET(1) = s.NumPoints;
  std::array<int, kUsfMostGroups + 1> columnOfGroup{};
  columnOfGroup[static_cast<std::size_t>(curve.group)] = 1;
  columnOfGroup[static_cast<std::size_t>(phaseGroup)] = 2;
  if (!readUsfDataLines(s, channel, layout, columnOfGroup, lineCounter, kUsfMtEndOfFile, [](int) {})) return;
  double sum = 0.0;
  for (int j = 1; j <= s.NumPoints; ++j) sum += static_cast<double>(s.VOLTS(j, 2));
  if (sum / s.NumPoints < 0.0) {
    for (int j = 1; j <= s.NumPoints; ++j) s.VOLTS(j, 2) += kUsfPhaseTurn;
  }
  cancel = false;
}

}  // namespace orva
