// The Hex/Float Conversion dialog (see hex_float_dialog.h).

#include "formats/xyz/hex_float_dialog.h"

#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/window/events.h"
#include "toolkit/window/reporting_kept.h"

#include <array>
#include <bit>
#include <cstdio>

namespace orva {
namespace {

// Converts between a hex field and a real field, with one kept float between them. The event loop
// in HexFloatDialog calls hexToFloat or floatToHex on a button press. Each reads its own field,
// reinterprets the same 32 bits with bit_cast and fills the other field, so no numeric rounding
// happens between the real and its digits.
constexpr int kHexFloatDialog = 252;
constexpr int kHexField = 1478;
constexpr int kRealField = 1479;
constexpr int kHexToFloatButton = 1480;
constexpr int kFloatToHexButton = 1481;
constexpr std::size_t kHexDigits = 8;

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The real converted last, kept while the program runs.
float& keptReal() {
  static float real = 0.0f;
  return real;
}

void hexToFloat() {
  std::array<char, kHexDigits + 1> text{};
  WDialogGetString(kHexField, text);
  std::uint32_t bits = std::bit_cast<std::uint32_t>(keptReal());
  // The view spans the whole array, end characters included; readHexWord skips those and looks at
  // 8 characters at most.
  if (readHexWord(std::string_view(text.data(), text.size()), bits)) keptReal() = std::bit_cast<float>(bits);
  // Runs after a refused text too, so the real field then shows the kept real again.
  WDialogPutReal(kRealField, keptReal());
}

void floatToHex() {
  // A refused real ends here and leaves the hex field as it was.
  if (!FieldNumbers().real(kRealField, keptReal()).store()) return;
  WDialogPutString(kHexField, hexWordText(std::bit_cast<std::uint32_t>(keptReal())));
}

}  // namespace

bool readHexWord(std::string_view text, std::uint32_t& bits) {
  std::uint32_t value = 0;
  // Eight digits of 4 bits fill the 32 exactly, so the shift never pushes a digit out. An empty or
  // blank text is accepted as 0.
  for (const char c : text.substr(0, kHexDigits)) {
    if (c == ' ' || c == '\0') continue;
    const int digit = hexDigitValue(c);
    if (digit < 0) return false;
    // "3F8" grows as 3, 3F, 3F8.
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  bits = value;
  return true;
}

std::string hexWordText(std::uint32_t bits) {
  std::array<char, kHexDigits + 1> text{};
  std::snprintf(text.data(), text.size(), "%08X", static_cast<unsigned>(bits));
  return text.data();
}

void HexFloatDialog() {
  const ReportingKept reporting{EvButton, EvFieldChange};
  WDialogLoad(kHexFloatDialog);
  WDialogShow(0, 0, 0, kDialogSemiModeless);
  WEventEnable(EvButton, 1);
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    if (event.Window != kHexFloatDialog) continue;
    // The close box and Escape (button 2) end it as OK does: a dialog nobody can close would hold
    // an unattended run.
    if (kind == EvClose || (kind == EvButton && event.Value1 == kDialogButtonCancel)) break;
    if (kind != EvButton) continue;
    // The field calls in both converters name no dialog, so this one has to be the selected one.
    WDialogSelect(kHexFloatDialog);
    if (event.Value1 == kHexToFloatButton) hexToFloat();
    if (event.Value1 == kFloatToHexButton) floatToHex();
    if (event.Value1 == kDialogButtonOk) break;
  }
  // The close box leaves the loop without passing the selection above, and WDialogHide names no
  // dialog.
  WDialogSelect(kHexFloatDialog);
  WDialogHide();
}

}  // namespace orva
