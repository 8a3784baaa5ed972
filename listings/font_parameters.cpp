#include "listings/font_parameters.h"

#include <array>
#include <string_view>

#include "data/settings_common.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kFontDialog = 227;
constexpr int kExitButtonInfo = 1;
constexpr int kOkButton = 1;
constexpr int kWidthField = 1408;
constexpr int kHeightField = 1409;

// The buttons of each group in the dialog's order, and the setting each one stands for.
constexpr std::array<int, 3> kFontButtons = {1095, 1402, 1403};  // Courier, Helvetica/Arial, Times Roman
constexpr std::array<int, 3> kFontCodes = {101, 102, 103};
constexpr std::array<int, 4> kStyleButtons = {1404, 1405, 1406, 1407};  // Regular, Italic, Bold, Bold Italic
constexpr std::array<int, 4> kStyleCodes = {0, 2, 1, 3};

// The button standing for the setting's value, the group's first for any other value.
template <std::size_t N>
int buttonFor(const std::array<int, N>& buttons, const std::array<int, N>& codes, int value) {
  for (std::size_t k = 0; k < N; ++k) {
    if (codes[k] == value) return buttons[k];
  }
  return buttons[0];
}

// The setting of the group's set button.
template <std::size_t N>
int chosenCode(const std::array<int, N>& buttons, const std::array<int, N>& codes) {
  int place = 1;
  WDialogGetRadioButton(buttons[0], place);
  return place >= 1 && place <= static_cast<int>(N) ? codes[static_cast<std::size_t>(place - 1)] : codes[0];
}

bool inFontRange(float value) { return value >= kSmallestFontFraction && value <= kLargestFontFraction; }

// The field whose value is refused (after its message), 0 when both are taken.
int refusedField(float width, float height) {
  if (!inFontRange(width)) {
    LibMessage("The character width must be a number from 0.005 to 0.2.");
    return kWidthField;
  }
  if (!inFontRange(height)) {
    LibMessage("The character height must be a number from 0.005 to 0.2.");
    return kHeightField;
  }
  return 0;
}

}  // namespace

void FontParameters(bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  WDialogLoad(kFontDialog);
  WDialogPutRadioButton(buttonFor(kFontButtons, kFontCodes, settings.IFont));
  WDialogPutRadioButton(buttonFor(kStyleButtons, kStyleCodes, settings.IStyle));
  WDialogPutReal(kWidthField, settings.FWidth);
  WDialogPutReal(kHeightField, settings.FHeight);
  cancel = true;
  int focus = 0;
  for (;;) {
    WDialogShow(-1, -1, focus, kDialogModal);
    if (WDialogInfo(kExitButtonInfo) != kOkButton) break;
    float width = 0.0f;
    float height = 0.0f;
    FieldNumbers numbers;
    focus = numbers.real(kWidthField, width).real(kHeightField, height).store() ? refusedField(width, height)
                                                                                 : numbers.refusedField();
    if (focus != 0) continue;
    settings.FWidth = width;
    settings.FHeight = height;
    settings.IFont = chosenCode(kFontButtons, kFontCodes);
    settings.IStyle = chosenCode(kStyleButtons, kStyleCodes);
    cancel = false;
    break;
  }
  WDialogUnload();
}

}  // namespace orva
