// The choice of the block reader by the data type (UsfReadBlock).

#include "data/data_type.h"
#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_header_lines.h"

#include <array>

namespace orva {
namespace {

constexpr std::array<std::string_view, 6> kUsfLandTemTypes = {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM,
                                                              kSegmentedWireTEM, kSegmentedWireLOTEM, kGroundedWireTEM};

}  // namespace

// The tests run in order and the first match decides. No type is refused: one that matches
// nothing, such as an ARRAY word kept as written, ends as kDC.
UsfBlockReaderKind usfBlockReaderOf(std::string_view type) {
  if (isUsfCoilType(type)) return UsfBlockReaderKind::kFEM;
  if (sameDataType(type, kEmConductivityData)) return UsfBlockReaderKind::kEMS;
  if (sameDataType(type, kMagnetotelluricData) || sameDataType(type, kControlledSourceMT)) {
    return UsfBlockReaderKind::kMT;
  }
  if (sameDataType(type, kCircularLoopHz)) return UsfBlockReaderKind::kClHz;
  for (const std::string_view tem : kUsfLandTemTypes) {
    if (sameDataType(type, tem)) return UsfBlockReaderKind::kTEM;
  }
  return UsfBlockReaderKind::kDC;
}

// The reader is chosen from s.DataType alone, so the type must be set before the call. cancel is
// left to that reader: UsfReadClHz, for one, sets it true on entry and clears it only once its
// data lines are read.
void UsfReadBlock(SoundingData& s, UsfReadChannel& channel, int& lineCounter, int rotation, bool& cancel) {
  switch (usfBlockReaderOf(s.DataType)) {
    case UsfBlockReaderKind::kFEM:
      UsfReadFEM(s, channel, lineCounter, cancel);
      return;
    case UsfBlockReaderKind::kEMS:
      UsfReadEMS(s, channel, lineCounter, cancel);
      return;
    case UsfBlockReaderKind::kMT:
      // Only the MT reader takes rotation; for the other kinds it has no effect.
      UsfReadMT(s, channel, lineCounter, rotation, cancel);
      return;
    case UsfBlockReaderKind::kClHz:
      UsfReadClHz(s, channel, lineCounter, cancel);
      return;
    case UsfBlockReaderKind::kTEM:
      UsfReadTEM(s, channel, lineCounter, cancel);
      return;
    case UsfBlockReaderKind::kDC:
      // Leaves the switch for the DC call below, the one path that does not return from its case.
      break;
  }
  UsfReadDC(s, channel, lineCounter, cancel);
}

}  // namespace orva
