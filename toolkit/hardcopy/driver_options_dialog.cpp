// The options dialog of each driver: field 1000 + k shows option k (see hardcopy_dialogs.h).

#include "base/fixed_format.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/dialog/field_queries.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_dialog_support.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr int kSvgDialog = kDriverDialogBase + kSvgDevice;
constexpr int kBitImageDialog = kDriverDialogBase + kBitImageDevice;
constexpr int kDxfDialog = kDriverDialogBase + kDxfDevice;
constexpr int kMetafileDialog = kDriverDialogBase + kMetafileDevice;
constexpr int kFileButton = 1014;
constexpr int kClipboardButton = 4001;
constexpr int kResolutionOption = 13;
constexpr int kResetOption = 19;
constexpr int kMetafileFormatOption = 27;
constexpr int kCompatibleOption = 29;
constexpr int kEnhancedEntry = 3;          // "Enhanced (EMF)"
constexpr int kPcxEntry = 1;
constexpr int kBmpEntry = 2;               // uncompressed; 3 the compressed BMP
constexpr int kPngEntry = 4;
constexpr std::array<int, 4> kDxfBits{3, 4, 8, 24};
constexpr std::array<int, 4> kImageBits{1, 4, 8, 24};
constexpr std::array<int, 5> kLockedOptions{6, 7, 9, 10, 11};

// How an option appears in its field. showOption writes by this kind, refusedOptionField checks by
// it and readOption reads by it, so a new kind needs a case in the first and last, and in the
// check too if it holds a typed number.
enum class Shown { Length, Pixels, Integer, Resolution, Check, Combo, Bits };

int fieldOf(int option) { return kOptionFieldBase + option; }

bool isCombo(int field) { return YYDialogFieldInfo(field, 5) == kFieldTypeComboBox; }

// The dialog number matters only for options 1 and 2. The reset option may have a combo box or a
// check box, and the field itself is asked which, so the dialog must be loaded before this is
// called.
Shown shownAs(int dialog, int option) {
  switch (option) {
    case 1:
    case 2: return dialog == kSvgDialog || dialog == kBitImageDialog ? Shown::Pixels : Shown::Length;
    case 8:
    case 9:
    case 12:
    case 16:
    case 21: return Shown::Integer;
    case kResolutionOption: return Shown::Resolution;
    case 15:
    case 17:
    case 18:
    case 20:
    case 29: return Shown::Check;
    case kResetOption: return isCombo(fieldOf(option)) ? Shown::Combo : Shown::Check;
    case kBitsOption: return Shown::Bits;
    default: return Shown::Combo;
  }
}

void showOption(int dialog, int option, int units) {
  const int field = fieldOf(option);
  const int value = hardcopyOption(option);
  switch (shownAs(dialog, option)) {
    case Shown::Length:
      putLengthField(field, value, units);
      WDialogPutString(kUnitLabelBase + option, shortUnitName(units));
      return;
    case Shown::Pixels:
      WDialogPutInteger(field, value);
      WDialogPutString(kUnitLabelBase + option, "pixels");
      return;
    case Shown::Integer: WDialogPutInteger(field, value); return;
    case Shown::Resolution: {
      const DeviceTypes& types = hardcopyState().types;
      std::vector<std::string> texts;
      for (int k = 0; k < types.resolutionCount; ++k) {
        texts.push_back(formatInteger(types.resolutions[static_cast<std::size_t>(k)], 3));
      }
      const std::vector<std::string_view> names(texts.begin(), texts.end());
      // The option is the entry number itself, counted from 1; a value of 0 shows the first
      // resolution.
      WDialogPutMenu(field, names, static_cast<int>(names.size()), std::max(value, 1));
      return;
    }
    case Shown::Check: WDialogPutCheckBox(field, value % 2); return;
    // Options of this kind count from 0 and menu entries from 1; readOption takes the 1 off again.
    case Shown::Combo: WDialogPutOption(field, value + 1); return;
    // 1, 4, 8 and 24 bits give entries 1, 2, 3 and 4; the DXF value 3 also lands on 1, since 3 / 4
    // is 0.
    case Shown::Bits: WDialogPutOption(field, value == 24 ? 4 : value / 4 + 1); return;
  }
}

// The numbers of the options shown, read by the rule of number fields: 0, or the first field that
// does not hold one (a length above 0 whose points a whole number holds, a size in pixels above 0,
// a whole number for an integer option), told and given the focus. An empty field leaves its
// option as it is (one whose value its field could not show is empty).
int refusedOptionField(int dialog, const std::vector<int>& shown, int units) {
  // length and whole are only scratch: this pass checks the fields, and readOption fetches each
  // number again once the dialog is accepted.
  FieldNumbers numbers;
  double length = 0.0;
  int whole = 0;
  for (const int option : shown) {
    switch (shownAs(dialog, option)) {
      case Shown::Length:
        numbers.numberOrEmpty(fieldOf(option), length, 1.0, NumberNeed::Positive, lengthBounds(units));
        break;
      case Shown::Pixels: numbers.integerOrEmpty(fieldOf(option), whole, 1, NumberNeed::Positive); break;
      case Shown::Integer: numbers.integerOrEmpty(fieldOf(option), whole, 0); break;
      default: break;
    }
  }
  numbers.store();
  return numbers.refusedField();
}

// The option as the field shows it now (its number taken by refusedOptionField); nullopt when it
// cannot be read (the field then leaves it).
std::optional<int> readOption(int dialog, int option, int units) {
  const int field = fieldOf(option);
  switch (shownAs(dialog, option)) {
    case Shown::Length: {
      double value = 0.0;
      // A number that is not taken gives no value, which the caller treats as no change, not as 0.
      if (!FieldNumbers().number(field, value).storeWhenTaken()) return std::nullopt;
      return unitsToPoints(value, units);
    }
    case Shown::Pixels:
    case Shown::Integer: {
      int value = 0;
      if (!FieldNumbers().integer(field, value).storeWhenTaken()) return std::nullopt;
      return value;
    }
    case Shown::Resolution: return chosenMenuEntry(field);
    case Shown::Check: {
      int state = 0;
      WDialogGetCheckBox(field, state);
      return state;
    }
    case Shown::Combo: return chosenMenuEntry(field) - 1;
    case Shown::Bits: {
      const int entry = chosenMenuEntry(field);
      if (entry < 1 || entry > 4) return std::nullopt;
      return (dialog == kDxfDialog ? kDxfBits : kImageBits)[static_cast<std::size_t>(entry - 1)];
    }
  }
  return std::nullopt;
}

// The destination of a dialog run in mode 3: filter and title of its save-file selection.
struct Destination {
  std::string_view filter;
  std::string_view title;
};

// The order of the filter pairs is fixed by browse, which passes the position of the pair to show
// first: BMP 1, PCX 2, PNG 3, and WMF 1, EMF 2.
Destination destinationOf(int dialog) {
  switch (dialog) {
    case kSvgDialog: return {"Scalable Vector Graphics file|*.svg|", "SVG file"};
    case kBitImageDialog:
      return {"Windows bitmap (*.bmp)|*.bmp|PC Paintbrush (*.pcx)|*.pcx|Portable network graphics (*.png)|*.png|",
              "BMP/PCX/PNG bit image file"};
    case kDxfDialog: return {"AutoCAD DXF file|*.dxf|", "DXF file"};
    case kMetafileDialog:
      return {"Windows Metafile (*.wmf)|*.wmf|Enhanced Windows Metafile (*.emf)|*.emf|", "Windows Metafile"};
    default: return {"Computer Graphics Metafile|*.cgm|", "CGM file"};
  }
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The metafile's destination follows its name: File for a name, Clipboard without one.
void metafileDestinationFromName() {
  WDialogPutRadioButton(isBlank(dialogFieldText(kFileField)) ? kClipboardButton : kFileButton);
}

// Option 29 is open only while the enhanced format is chosen.
void compatibleFieldFollowsFormat() {
  WDialogFieldState(fieldOf(kCompatibleOption), chosenMenuEntry(fieldOf(kMetafileFormatOption)) == kEnhancedEntry ? 1 : 0);
}

void rewriteExtension(std::string_view extension) {
  const std::string work = dialogFieldText(kFileField);
  if (extensionMayChange(work)) WDialogPutString(kFileField, replacedExtension(work, extension));
}

std::string_view imageExtension(int entry) {
  if (entry == kPcxEntry) return ".pcx";
  return entry == kPngEntry ? ".png" : ".bmp";
}

// Browse: the chosen file's ending picks the format.
void browse(int dialog) {
  const Destination destination = destinationOf(dialog);
  int filterIndex = 1;
  if (dialog == kBitImageDialog) {
    const int entry = chosenMenuEntry(fieldOf(kImageFormatOption));
    // Menu order and filter order differ: PCX is entry 1 but filter 2, PNG entry 4 but filter 3.
    filterIndex = entry == kPcxEntry ? 2 : entry == kPngEntry ? 3 : 1;
  } else if (dialog == kMetafileDialog) {
    filterIndex = chosenMenuEntry(fieldOf(kMetafileFormatOption)) == kEnhancedEntry ? 2 : 1;
  }
  if (!browseForOutput(destination.filter, destination.title, filterIndex)) return;
  // The field calls that follow work on the selected dialog, so this one is selected again after
  // the file selection.
  WDialogSelect(dialog);
  const std::string name = dialogFieldText(kFileField);
  const std::string ending = lastThreeLetters(name);
  if (dialog == kBitImageDialog) {
    const int field = fieldOf(kImageFormatOption);
    const int entry = chosenMenuEntry(field);
    // A .bmp name leaves a chosen compressed BMP alone and only moves the other formats to the
    // uncompressed entry.
    if (ending == "bmp" && entry != kBmpEntry && entry != kBmpEntry + 1) WDialogPutOption(field, kBmpEntry);
    if (ending == "pcx") WDialogPutOption(field, kPcxEntry);
    if (ending == "png") WDialogPutOption(field, kPngEntry);
  } else if (dialog == kMetafileDialog) {
    const int field = fieldOf(kMetafileFormatOption);
    if (ending == "emf") {
      WDialogPutOption(field, kEnhancedEntry);
    } else if (chosenMenuEntry(field) == kEnhancedEntry) {
      WDialogPutOption(field, 1);
    }
    metafileDestinationFromName();
    compatibleFieldFollowsFormat();
  }
}

// The dialog's own loop (mode 3): destination and format rules; true after an OK that numbersTaken
// answers true for (false leaves the dialog open).
bool runWithDestination(int dialog, FunctionRef<bool()> numbersTaken) {
  const int formatOption = dialog == kBitImageDialog ? kImageFormatOption : kMetafileFormatOption;
  const bool hasFormat = (dialog == kBitImageDialog || dialog == kMetafileDialog) && dialogHasField(fieldOf(formatOption));
  // format, name and destination hold what was last seen, so that a field event can be told apart
  // as a real change. The handler writes fields itself and must bring them up to date, or its own
  // writes would look like the user's.
  int format = hasFormat ? chosenMenuEntry(fieldOf(formatOption)) : 0;
  std::string name = dialogFieldText(kFileField);
  int destination = 0;
  if (dialog == kMetafileDialog) WDialogGetRadioButton(kFileButton, destination);
  bool accepted = false;
  runHardcopyDialog(dialog, kFileField, [&](int kind, const EventRecord& event) {
    if (kind == EvFieldChange) {
      if (hasFormat) {
        if (const int now = chosenMenuEntry(fieldOf(formatOption)); now != format && now > 0) {
          format = now;
          if (dialog == kBitImageDialog) {
            rewriteExtension(imageExtension(now));
          } else {
            rewriteExtension(now == kEnhancedEntry ? ".emf" : ".wmf");
            compatibleFieldFollowsFormat();
          }
        }
      }
      if (dialog == kMetafileDialog) {
        // The name is looked at before the radio buttons: typing a name while Clipboard is set
        // turns on File, and the test below then sees that change, records it and puts the focus
        // in the name field.
        if (const std::string now = dialogFieldText(kFileField); now != name) {
          name = now;
          metafileDestinationFromName();
        }
        int place = 0;
        WDialogGetRadioButton(kFileButton, place);
        if (place != destination) {
          destination = place;
          if (place == 1) WDialogSetField(kFileField);
        }
      }
      // Read again because rewriteExtension may just have changed it.
      name = dialogFieldText(kFileField);
      return false;
    }
    if (kind == EvButton && event.Value1 == kBrowseButton) {
      browse(dialog);
      name = dialogFieldText(kFileField);
      // browse may have set another format; without this the next field change could rewrite the
      // extension of the name just chosen.
      if (hasFormat) format = chosenMenuEntry(fieldOf(formatOption));
      return false;
    }
    if (kind == EvButton && event.Value1 == kDialogButtonOk) {
      // A refused number keeps the loop running with accepted still false, so a later Cancel gives
      // false.
      accepted = numbersTaken();
      return accepted;
    }
    return (kind == EvButton && event.Value1 == kDialogButtonCancel) || kind == EvClose;
  });
  return accepted;
}

}  // namespace

int driverDialogOf(int device) {
  if (device != kPrinterFileDevice) return kDriverDialogBase + device;
  const DeviceTypes& types = hardcopyState().types;
  // The family here is the stored one, with 11 and 12 already folded into 7 and 8, so beyond these
  // two tests only 7 and 8 remain. Printer 29 is family 7 with one plane and gets 32024; printer
  // 38 has three planes and gets 32021.
  if (types.family <= 6) return 32023;
  if (types.family >= 9) return 32025;
  if (types.planes == 3) return 32021;
  return types.family == 7 ? 32024 : 32022;
}

// Fills the loaded dialog from the options, runs it in one of two ways, and writes back only what
// changed. Returns 1 after an OK with no number refused, 0 after a cancel or when the dialog does
// not load; name changes only on that OK, and only in mode 3 with a file field.
int YYDriverOptionsDialog(int units, std::string& name, int dialog, int mode, int attributeLock) {
  const int previousDialog = WDialogInfo(3);
  if (!loadHardcopyDialog(dialog)) return 0;
  std::vector<int> shown;
  for (int option = 1; option <= kHardcopyOptionCount; ++option) {
    if (!dialogHasField(fieldOf(option))) continue;
    shown.push_back(option);
    showOption(dialog, option, units);
  }
  if (attributeLock != 0) {
    // The fields of these options are closed but stay in shown, so they are still read back with
    // the values showOption put there.
    for (const int option : kLockedOptions) {
      if (dialogHasField(fieldOf(option))) WDialogFieldState(fieldOf(option), 0);
    }
  }
  const bool withDestination = mode == 3 && dialogHasField(kFileField);
  if (withDestination) {
    WDialogPutString(kFileField, name);
    if (dialog == kMetafileDialog) metafileDestinationFromName();
  }
  if (dialog == kMetafileDialog && dialogHasField(fieldOf(kCompatibleOption))) compatibleFieldFollowsFormat();

  bool accepted = false;
  if (mode == 3) {
    accepted = runWithDestination(dialog, [&] { return refusedOptionField(dialog, shown, units) == 0; });
  } else {
    // A number refused shows the dialog again as it was left, the field focused.
    int focus = 0;
    // focus is 0 on the first pass, after a cancel and after an OK without a refused number; the
    // last two end the loop.
    do {
      YYDialogShowAt(focus, kDialogModal);
      accepted = WDialogInfo(1) == kDialogButtonOk;
      WDialogSelect(dialog);
      focus = accepted ? refusedOptionField(dialog, shown, units) : 0;
    } while (focus != 0);
  }
  WDialogSelect(dialog);
  if (accepted) {
    if (withDestination) {
      // 1 is File, the only destination of dialogs without the radio buttons. 2 is Clipboard,
      // which the caller learns of as an empty name.
      int place = 1;
      if (dialog == kMetafileDialog) WDialogGetRadioButton(kFileButton, place);
      name = place == 2 ? std::string() : dialogFieldText(kFileField);
    }
    std::vector<std::pair<int, int>> changed;
    // All fields are read and compared before an option is set, so each comparison is with the
    // options as they stood at the OK, whatever setting one does to another.
    for (const int option : shown) {
      const std::optional<int> value = readOption(dialog, option, units);
      if (value && *value != hardcopyOption(option)) changed.emplace_back(option, *value);
    }
    for (const auto& [option, value] : changed) IGrHardCopyOption(option, value);
  }
  // The dialog is unloaded before the earlier one is selected again, so a caller that works in a
  // dialog of its own finds it current on return.
  WDialogHide();
  WDialogUnload();
  reselectDialog(previousDialog);
  return accepted ? 1 : 0;
}

}  // namespace orva
