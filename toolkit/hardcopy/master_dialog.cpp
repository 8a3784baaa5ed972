// The master dialog of the plotter, PostScript, printer-file and HP-GL/2 output (see
// hardcopy_dialogs.h).

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_dialog_support.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orva {

namespace {

// Runs the dialog that asks for the output file, page size, position, orientation and device type,
// and returns 1 on OK, 0 on Cancel or when the dialog cannot be loaded. The fields are filled from
// the hardcopy options, and a callback then handles each event until it returns true. Choosing
// another type takes effect at once: the driver is selected again and the lengths are refilled
// from the options. For that reason the options and the type are saved first and put back on
// Cancel. OK checks the lengths before it stores anything.
constexpr int kTypeLabel = 3002;
constexpr int kTypeField = 1205;
constexpr int kSizeGroup = 1206;
constexpr int kOptionsButton = 1207;
constexpr int kPortrait = 1208;
constexpr int kLandscape = 1209;
constexpr int kFirstLength = 1001;  // Width, Height, X Pos, Y Pos: options 1..4
constexpr int kLengths = 4;
constexpr int kEpsOption = 22;

// What the dialog shows for a device: caption, type label, file filter and title, and its types.
struct MasterDevice {
  std::string_view caption;
  std::string_view typeLabel;
  std::string_view filter;
  std::string_view title;
};

MasterDevice masterDevice(int device) {
  switch (device) {
    case kHpglDevice: return {"HP-GL Plotter Output", "Plotter type :", "HP-GL plotter file|*.plt|", "HP-GL file"};
    case kPostScriptDevice: return {"PostScript Output", "Format :", "PostScript file|*.ps;*.eps|", "PostScript file"};
    case kPrinterFileDevice:
      return {"HP/Epson/IBM Printer Output", "Printer type :", "HP PCL/Epson/IBM printer file|*.prn|",
              "HP PCL/Epson/IBM printer file"};
    default: return {"HP-GL/2 Printer Output", "Device type :", "HP-GL/2 file|*.plt|", "HP-GL/2 file"};
  }
}

// The type codes the list shows, in its order, and the selected type's code.
std::vector<int> listedTypes(int device) {
  switch (device) {
    case kHpglDevice: return {plotterListOrder().begin(), plotterListOrder().end()};
    case kPrinterFileDevice: return {printerListOrder().begin(), printerListOrder().end()};
    case kHpgl2Device: return {hpgl2ListOrder().begin(), hpgl2ListOrder().end()};
    default: return {};
  }
}

// PostScript falls into the default branch, but its result goes unused: fillTypeList returns
// before asking, and typeChanged, which guards the use of shownType, is not set for that device.
int selectedType(int device) {
  const DeviceTypes& types = hardcopyState().types;
  switch (device) {
    case kHpglDevice: return types.plotterType;
    case kPrinterFileDevice: return types.printerType;
    default: return types.hpgl2Type;
  }
}

// The type must be one of the codes from listedTypes: it becomes an index by subtracting the first
// code, which is 1 for plotters and HP-GL/2 and kFirstPrinterType for printers.
std::string_view typeName(int device, int type) {
  switch (device) {
    case kHpglDevice: return plotterTypeNames()[static_cast<std::size_t>(type - 1)];
    case kPrinterFileDevice: return printerTypes()[static_cast<std::size_t>(type - kFirstPrinterType)].name;
    default: return hpgl2TypeNames()[static_cast<std::size_t>(type - 1)];
  }
}

int listFallback(int device) {
  switch (device) {
    case kHpglDevice: return kPlotterListFallback;
    case kPrinterFileDevice: return kPrinterListFallback;
    default: return kHpgl2ListFallback;
  }
}

void selectType(int device, int type) {
  switch (device) {
    case kHpglDevice: YYPlotterSelect(type); break;
    case kPrinterFileDevice: YYPrinterSelect(type); break;
    default: YYHpgl2Select(type); break;
  }
}

void fillTypeList(int device) {
  if (device == kPostScriptDevice) {
    const std::vector<std::string_view> formats{"Printer PostScript", "Encapsulated PostScript"};
    // Entry 1 stands for option value 0 and entry 2 for any other; the OK branch stores the entry
    // minus 1.
    WDialogPutMenu(kTypeField, formats, 2, hardcopyOption(kEpsOption) != 0 ? 2 : 1);
    return;
  }
  const std::vector<int> types = listedTypes(device);
  std::vector<std::string_view> names;
  for (const int type : types) names.push_back(typeName(device, type));
  const auto found = std::find(types.begin(), types.end(), selectedType(device));
  // Menu entries count from 1, so a type found at index 3 is entry 4. A selected type that the
  // list does not show gets the device's fallback entry.
  const int entry = found == types.end() ? listFallback(device) : static_cast<int>(found - types.begin()) + 1;
  WDialogPutMenu(kTypeField, names, static_cast<int>(names.size()), entry);
}

void fillLengths(int units) {
  for (int k = 0; k < kLengths; ++k) putLengthField(kFirstLength + k, hardcopyOption(k + 1), units);
}

// The four lengths checked as the options check them: each one number whose points a whole number
// holds, page sides 1..the largest page, positions any such number. The first field refused gets
// the focus after a message; false then.
bool lengthsAccepted(int units, std::array<int, kLengths>& points) {
  std::array<double, kLengths> values{};
  FieldNumbers numbers;
  for (int k = 0; k < kLengths; ++k) {
    numbers.number(kFirstLength + k, values[static_cast<std::size_t>(k)], NumberNeed::Any, lengthBounds(units));
  }
  if (!numbers.store()) return false;
  for (int k = 0; k < kLengths; ++k) {
    const int field = kFirstLength + k;
    points[static_cast<std::size_t>(k)] = unitsToPoints(values[static_cast<std::size_t>(k)], units);
    const int p = points[static_cast<std::size_t>(k)];
    const bool side = k < 2;
    // The test is on the converted points, the value that will be stored, so a positive width that
    // converts to 0 points is refused. Positions (k = 2 and 3) pass without this test.
    if (!side || (p >= 1 && p <= kLargestPageSize)) continue;
    char largest[32];
    // The limit is shown in the dialog's own units, although it is kept in points.
    std::snprintf(largest, sizeof largest, "%.2f", pointsToUnits(kLargestPageSize, units));
    WMessageBox(0, 3, 1,
                "The width and height must be numbers above 0 and at most " + std::string(largest) + " " +
                    std::string(unitName(units)) + ".",
                "Size/Position");
    WDialogSetField(field);
    return false;
  }
  return true;
}

}  // namespace

int YYHardcopyDialog(int units, std::string& name, int device, int attributeLock) {
  // Must be read before this dialog is loaded, since reselectDialog needs the earlier one at the
  // end.
  const int previousDialog = WDialogInfo(3);
  if (!loadHardcopyDialog(kMasterDialog)) return 0;
  // A copy, not a reference, so that option changes made while the dialog is open leave it intact
  // for Cancel.
  const auto savedOptions = hardcopyOptions().options;
  const int shownType = selectedType(device);
  bool typeChanged = false;
  const MasterDevice look = masterDevice(device);

  WDialogTitle(look.caption);
  WDialogPutString(kFileField, name);
  WDialogPutString(kTypeLabel, look.typeLabel);
  WDialogPutString(kSizeGroup, "Size/Position (" + std::string(unitName(units)) + ")");
  fillLengths(units);
  WDialogPutRadioButton(hardcopyOption(5) % 2 != 0 ? kLandscape : kPortrait);
  fillTypeList(device);
  // The last orientation and entry seen. A field change event can come from another field, so the
  // handler compares against these to find out what really changed.
  int orientation = chosenOrientation(kPortrait);
  int entry = chosenMenuEntry(kTypeField);
  int result = 0;

  runHardcopyDialog(kMasterDialog, kFileField, [&](int kind, const EventRecord& event) {
    if (kind == EvFieldChange) {
      if (const int now = chosenOrientation(kPortrait); now != orientation) {
        orientation = now;
        // The field texts are exchanged rather than the options, so typed but not yet accepted
        // lengths are kept: 20 by 28 becomes 28 by 20. The width is saved first because the next
        // line overwrites it.
        const std::string width = dialogFieldText(kFirstLength);
        WDialogPutString(kFirstLength, dialogFieldText(kFirstLength + 1));
        WDialogPutString(kFirstLength + 1, width);
      }
      // Without the test for now > 0, having no entry chosen would give index -1 into the type
      // list below.
      if (const int now = chosenMenuEntry(kTypeField); now != entry && now > 0) {
        entry = now;
        if (device == kPostScriptDevice) {
          const std::string work = dialogFieldText(kFileField);
          if (extensionMayChange(work)) WDialogPutString(kFileField, replacedExtension(work, entry == 2 ? ".eps" : ".ps"));
        } else {
          selectType(device, listedTypes(device)[static_cast<std::size_t>(entry - 1)]);
          typeChanged = true;
          IGrDriverSelect(1, device);
          // Read after the driver is selected and before the next line overwrites it. The driver's
          // width and height belong to this orientation, so they are swapped when the user's
          // choice differs: 500 by 700 with 0 here and 1 chosen becomes 700 by 500. The positions
          // are left as they are.
          const int driverDefault = hardcopyOption(5) % 2;
          hardcopyOption(5) = orientation;
          if (orientation != driverDefault) std::swap(hardcopyOption(1), hardcopyOption(2));
          fillLengths(units);
        }
      }
      return false;
    }
    if (kind == EvButton && event.Value1 == kBrowseButton) {
      int filterIndex = 1;
      browseForOutput(look.filter, look.title, filterIndex);
      // The field calls name a field but no dialog, so this one is made current again before the
      // next event is handled.
      WDialogSelect(kMasterDialog);
      return false;
    }
    if (kind == EvButton && event.Value1 == kOptionsButton) {
      std::string work = dialogFieldText(kFileField);
      YYDriverOptionsDialog(units, work, driverDialogOf(device), 1, attributeLock);
      WDialogSelect(kMasterDialog);
      return false;
    }
    if (kind == EvButton && event.Value1 == kDialogButtonOk) {
      std::array<int, kLengths> points{};
      // Refused lengths keep the dialog open with the name and options still unchanged.
      if (!lengthsAccepted(units, points)) return false;
      name = dialogFieldText(kFileField);
      for (int k = 0; k < kLengths; ++k) hardcopyOption(k + 1) = points[static_cast<std::size_t>(k)];
      hardcopyOption(5) = chosenOrientation(kPortrait);
      if (device == kPostScriptDevice) hardcopyOption(kEpsOption) = chosenMenuEntry(kTypeField) - 1;
      result = 1;
      return true;
    }
    if ((kind == EvButton && event.Value1 == kDialogButtonCancel) || kind == EvClose) {
      // The driver must be selected before the saved options are copied back, because selecting it
      // sets options of its own, which would replace the restored ones.
      if (typeChanged) {
        selectType(device, shownType);
        IGrDriverSelect(1, device);
      }
      hardcopyOptions().options = savedOptions;
      return true;
    }
    return false;
  });
  WDialogHide();
  WDialogUnload();
  reselectDialog(previousDialog);
  return result;
}

}  // namespace orva
