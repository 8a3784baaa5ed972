/*
 * Holds the width table that proportional text is measured with, and maps character codes to its
 * slots. charWidths() hands out the one live table by reference, so a caller's write through it is
 * seen by every later reader. The constant defaults are kept apart from it, which lets
 * YYCharWidthSet undo such writes for one code or for the whole table.
 */
#include "toolkit/graphics/char_widths.h"

#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_errors.h"

#include <cstddef>

namespace orva {

namespace {

constexpr int kEuroCode = 128;
constexpr int kEuroSlot = 95;

// The built-in widths, slot by slot.
constexpr std::array<float, kCharWidthSlots> kDefaultWidths = {
    // codes 32..47
    0.70f, 0.56f, 0.69f, 0.84f, 0.84f, 1.39f, 1.30f, 0.56f, 0.56f, 0.56f, 0.84f, 0.94f, 0.42f, 0.56f, 0.42f, 0.47f,
    // 48..63
    0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.84f, 0.47f, 0.47f, 0.94f, 0.94f, 0.94f, 0.74f,
    // 64..79
    1.54f, 1.11f, 1.11f, 1.11f, 1.20f, 1.02f, 0.93f, 1.20f, 1.05f, 0.56f, 0.65f, 1.20f, 0.98f, 1.30f, 1.20f, 1.20f,
    // 80..95
    0.93f, 1.20f, 1.11f, 0.93f, 1.02f, 1.11f, 1.02f, 1.50f, 1.20f, 1.20f, 1.02f, 0.56f, 0.47f, 0.56f, 0.78f, 0.84f,
    // 96..111
    0.56f, 0.74f, 0.84f, 0.74f, 0.84f, 0.74f, 0.56f, 0.84f, 0.84f, 0.46f, 0.46f, 0.84f, 0.46f, 1.30f, 0.84f, 0.84f,
    // 112..126, then the euro slot
    0.84f, 0.84f, 0.56f, 0.65f, 0.50f, 0.84f, 0.84f, 1.20f, 0.84f, 0.84f, 0.74f, 0.80f, 0.33f, 0.80f, 0.90f, 0.74f,
    // 161..176
    0.55f, 0.83f, 0.83f, 0.83f, 0.83f, 0.33f, 0.83f, 0.55f, 1.27f, 0.46f, 0.83f, 0.94f, 0.55f, 1.27f, 0.55f, 0.67f,
    // 177..192
    0.94f, 0.50f, 0.50f, 0.55f, 0.83f, 0.75f, 0.42f, 0.55f, 0.50f, 0.52f, 0.83f, 1.25f, 1.25f, 1.25f, 0.74f, 1.20f,
    // 193..208
    1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 1.49f, 1.11f, 1.02f, 1.02f, 1.02f, 1.02f, 0.55f, 0.55f, 0.55f, 0.55f, 1.20f,
    // 209..224
    1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 0.94f, 1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 1.20f, 0.93f, 0.83f, 0.74f,
    // 225..240
    0.74f, 0.74f, 0.74f, 0.74f, 0.74f, 1.11f, 0.74f, 0.74f, 0.74f, 0.74f, 0.74f, 0.46f, 0.46f, 0.46f, 0.46f, 0.83f,
    // 241..255
    0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.94f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f, 0.83f,
};

}  // namespace

// The live table is a copy of the defaults made at the first call and lasts until the program
// ends.
std::array<float, kCharWidthSlots>& charWidths() {
  static std::array<float, kCharWidthSlots> widths = kDefaultWidths;
  return widths;
}

int charWidthSlot(int code) {
  if (code >= 32 && code <= 126) return code - 32;
  if (code == kEuroCode) return kEuroSlot;
  // The second block starts right after the euro slot: code 161 gives 96 and code 255 gives 190,
  // the last slot.
  if (code >= 161 && code <= 255) return code - 161 + kEuroSlot + 1;
  return -1;
}

void YYCharWidthSet(int code) {
  // Zero has no slot of its own, so it must be handled before the lookup, which would return -1
  // and report an error.
  if (code == 0) {
    charWidths() = kDefaultWidths;
    return;
  }
  const int slot = charWidthSlot(code);
  // Codes such as 127 or 160 fall between the blocks. Returning here also keeps -1 from becoming a
  // huge index in the cast below.
  if (slot < 0) {
    WErrorReport(kErrorCharacterCode, routineName().trimmed());
    return;
  }
  const auto index = static_cast<std::size_t>(slot);
  charWidths()[index] = kDefaultWidths[index];
}

}  // namespace orva
