// The circular-loop Hz data block (UsfReadClHz).

#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_data_block.h"

#include <array>

namespace orva {
namespace {

constexpr UsfColumnWord kUsfClHzColumns[] = {
    {"INDEX", UsfColumnRole::kIndex, 0},
    {"FREQUENCY", UsfColumnRole::kAbscissa, 1},
    {"AMPLITUDE", UsfColumnRole::kValue, 1},
    {"PHASE", UsfColumnRole::kValue, 2},
};
constexpr std::array kUsfClHzPairing = {2, 1};  // the phase's columns are tried first
constexpr std::array kUsfClHzColumnOfGroup = {0, 1, 2};

}  // namespace

void UsfReadClHz(SoundingData& s, UsfReadChannel& channel, int& lineCounter, bool& cancel) {
  cancel = true;
  if (s.NumPoints < 1) {
    UsfLineError(lineCounter, kUsfNoPoints);
    return;
  }
  if (!startUsfTwoCurveBlock(s, channel, lineCounter)) return;
  // The end of the file right after the header is told apart from one later in the block.
  const std::string_view endOfFile = "end of file while trying to read FEM data";
  UsfLine line;
  if (!readUsfColumnLine(channel, line, lineCounter,
                         channel.bytesLeft() > 0 ? endOfFile : "end of file while trying to read EM data")) {
    return;
  }
  const UsfColumnLayout layout =
      classifyUsfColumns(line, kUsfClHzColumns, kUsfClHzPairing, kUsfMostColumns, lineCounter);
  setUsfReadingKind(s, layout);
  if (s.NSET.size() >= 1) s.NSET(1) = s.NumPoints;
  cancel = !readUsfDataLines(s, channel, layout, kUsfClHzColumnOfGroup, lineCounter, endOfFile, [](int) {});
}

}  // namespace orva
