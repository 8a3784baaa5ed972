// Conversion of program positions to the control's (see editor_positions.h).

#include "toolkit/editor/editor_positions.h"

#include <algorithm>
#include <string>

namespace orva {

// Converts between program positions, where a line break counts two, and control positions, where
// it counts one. YYEditPosConvert walks the text onward from a pair of positions cached in the
// record, so the cache has to be dropped whenever the text changes. The way back uses the
// control's line number and needs no cache.
void invalidatePositionCache(EditorRecord& record) {
  record.cachedControl = -1;
  record.cachedProgram = -1;
}

void YYEditPosConvert(EditorRecord& record, int a, int b, int& controlA, int& controlB) {
  const int length = record.control->length();
  if (record.switches.controlPositions) {
    controlA = std::clamp(a, 0, length);
    controlB = std::clamp(b, 0, length);
    return;
  }
  // The walk goes forward, so a position before the cached pair, or a cache beyond the text's end,
  // starts again at 0.
  if (record.cachedControl < 0 || record.cachedProgram < 0 || a < record.cachedProgram || b < record.cachedProgram ||
      record.cachedControl > length) {
    record.cachedControl = 0;
    record.cachedProgram = 0;
  }
  const int target = std::max(a, b);
  // A control character covers at least one program position, so this many characters reach the
  // target.
  const int count = std::max(target - record.cachedProgram + 1, 0);
  const std::string piece = record.control->rangeText(record.cachedControl, record.cachedControl + count, "\n");
  controlA = -1;
  controlB = -1;
  const auto note = [&] {
    if (controlA < 0 && a == record.cachedProgram) controlA = record.cachedControl;
    if (controlB < 0 && b == record.cachedProgram) controlB = record.cachedControl;
  };
  for (const char c : piece) {
    if (controlA >= 0 && controlB >= 0) break;
    note();
    // With "ab", a break and "cd", program positions 2 and 3 both give control position 2, and 4
    // gives 3.
    if (c == '\n') {
      ++record.cachedProgram;  // the line feed half of the break: the same control position
      note();
    }
    ++record.cachedControl;
    ++record.cachedProgram;
  }
  // The text's end has no character for the loop to stop at, so it is tested here.
  note();
  if (controlA < 0) controlA = length;
  if (controlB < 0) controlB = length;
}

int programPosition(const EditorRecord& record, int control) {
  const int position = std::clamp(control, 0, record.control->length());
  return record.switches.controlPositions ? position : position + record.control->lineOf(position);
}

int programLength(const EditorRecord& record) { return programPosition(record, record.control->length()); }

}  // namespace orva
