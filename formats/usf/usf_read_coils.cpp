// The EM-conductivity and frequency-EM data blocks (UsfReadEMS, UsfReadFEM): two readings by
// frequency, coil spacing and height.

#include "data/state_common.h"
#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_data_block.h"

#include <array>

namespace orva {
namespace {

constexpr int kUsfCoilAbscissae = 3;  // frequency, spacing, height
constexpr int kUsfCoilFrequency = 1;
constexpr int kUsfCoilSpacing = 2;
constexpr int kUsfCoilHeight = 3;
constexpr std::array kUsfCoilPairing = {2, 1};  // the second reading's columns are tried first
constexpr std::array kUsfCoilColumnOfGroup = {0, 1, 2};

// The block of either family with its words: the column line, the arrays (two components, three
// abscissae, one graph) and the data lines. The layout is left for the caller.
bool readUsfCoilBlock(SoundingData& s, UsfReadChannel& channel, int& lineCounter, std::span<const UsfColumnWord> words,
                      std::string_view endOfFile, UsfColumnLayout& layout) {
  if (s.NumPoints < 1) {
    UsfLineError(lineCounter, kUsfNoPoints);
    return false;
  }
  s.NumComponents = 2;
  s.NumAbscissae = kUsfCoilAbscissae;
  s.NumGraphs = 1;
  s.VoltCurrent = kFalse;
  if (!allocateUsfBlockArrays(s, channel, kUsfCoilAbscissae, 2, lineCounter)) return false;
  UsfLine line;
  if (!readUsfColumnLine(channel, line, lineCounter, endOfFile)) return false;
  layout = classifyUsfColumns(line, words, kUsfCoilPairing, kUsfMostColumns, lineCounter);
  if (s.NSET.size() >= 1) s.NSET(1) = s.NumPoints;
  return readUsfDataLines(s, channel, layout, kUsfCoilColumnOfGroup, lineCounter, endOfFile, [](int) {});
}

constexpr UsfColumnWord kUsfEmsColumns[] = {
    {"INDEX", UsfColumnRole::kIndex, 0},
    {"FREQUENCY", UsfColumnRole::kAbscissa, kUsfCoilFrequency},
    {"SPACING", UsfColumnRole::kAbscissa, kUsfCoilSpacing},
    {"HEIGHT", UsfColumnRole::kAbscissa, kUsfCoilHeight},
    {"HMD", UsfColumnRole::kValue, 1},
    {"VMD", UsfColumnRole::kValue, 2},
};

constexpr UsfColumnWord kUsfFemColumns[] = {
    {"INDEX", UsfColumnRole::kIndex, 0},
    {"FREQUENCY", UsfColumnRole::kAbscissa, kUsfCoilFrequency},
    {"SPACING", UsfColumnRole::kAbscissa, kUsfCoilSpacing},
    {"HEIGHT", UsfColumnRole::kAbscissa, kUsfCoilHeight},
    {"INPHASE", UsfColumnRole::kValue, 1},
    {"QUADRATURE", UsfColumnRole::kValue, 2},
};

float firstUsfSweepValue(const RecordArray<float>& values) { return values.size() >= 1 ? values(1) : 0.0f; }

}  // namespace

void UsfReadEMS(SoundingData& s, UsfReadChannel& channel, int& lineCounter, bool& cancel) {
  cancel = true;
  UsfColumnLayout layout;
  const bool read = readUsfCoilBlock(s, channel, lineCounter, kUsfEmsColumns,
                                     "end of file while trying to read EM conductivity data", layout);
  setUsfReadingKind(s, layout);  // an empty layout (a stop before the column line) changes nothing
  cancel = !read;
}

void UsfReadFEM(SoundingData& s, UsfReadChannel& channel, int& lineCounter, bool& cancel) {
  cancel = true;
  if (s.NumPoints >= 1) {
    StateCommon& run = stateCommon();
    run.LastFemFrequency = firstUsfSweepValue(s.FREQ);
    run.LastFemSpacing = firstUsfSweepValue(s.AMPS);
    run.LastFemHeight = firstUsfSweepValue(s.RAMP);
  }
  UsfColumnLayout layout;
  if (!readUsfCoilBlock(s, channel, lineCounter, kUsfFemColumns, "end of file while trying to read EM frequency data",
                        layout)) {
    return;
  }
  const bool frequency = layout.hasAbscissa(kUsfCoilFrequency);
  const bool spacing = layout.hasAbscissa(kUsfCoilSpacing);
  const bool height = layout.hasAbscissa(kUsfCoilHeight);
  // The kind follows the one abscissa that varies; the others are the header's for every point.
  std::array<bool, kUsfCoilAbscissae + 1> fill{};
  if (!frequency && !spacing) {
    s.SoundingMode = 3;
    fill = {false, true, true, false};
  } else if (spacing && !frequency && !height) {
    s.SoundingMode = 2;
    fill = {false, true, false, true};
  } else if (frequency && !spacing && !height) {
    s.SoundingMode = 1;
    fill = {false, false, true, true};
  }
  const StateCommon& run = stateCommon();
  const std::array<float, kUsfCoilAbscissae + 1> header = {0.0f, run.LastFemFrequency, run.LastFemSpacing,
                                                           run.LastFemHeight};
  for (int column = 1; column <= kUsfCoilAbscissae; ++column) {
    if (!fill[static_cast<std::size_t>(column)]) continue;
    for (int j = 1; j <= s.NumPoints; ++j) s.TIME(j, column) = header[static_cast<std::size_t>(column)];
  }
  cancel = false;
}

}  // namespace orva
