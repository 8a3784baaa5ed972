// WHardcopyOptions: the options dialog of the selected driver (see hardcopy_dialogs.h).

#include "platform/qt/printer_device.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/page_setup.h"

#include <algorithm>
#include <cstdlib>

namespace orva {

namespace {

constexpr int kNoDriverError = 46;
constexpr int kNoPrinterError = 63;
constexpr int kUsMeasure = 1;
constexpr int kMonochromeOption = 7;
constexpr int kCopiesOption = 8;
constexpr int kMonochromeColours = 2;

// The units of the dialogs from the mode's magnitude, else the locale's measurement system.
int unitsOf(std::optional<int> mode, bool pageSetup) {
  // The sign of the mode carries the attribute lock in WHardcopyOptions, so only the size picks
  // the unit; -1 stands for no mode and leads to the locale.
  const int magnitude = mode ? std::abs(*mode) : -1;
  if (magnitude >= 0 && magnitude <= 3) {
    // The page set-up has two units, so the magnitudes are paired: 0 and 1 give inches, 2 and 3
    // millimetres.
    if (pageSetup) return magnitude <= 1 ? kUnitInches : kUnitMillimetres;
    return magnitude;
  }
  int system = 0;
  YYLocaleMeasure(system);
  if (system == kUsMeasure) return kUnitInches;
  return pageSetup ? kUnitMillimetres : kUnitCentimetres;
}

// Points to the page set-up's units (thousandths of an inch or hundredths of a millimetre) and back.
double setupPerPoint(int units) { return units == kUnitInches ? 1000.0 / 72.0 : 2540.0 / 72.0; }
int toSetupUnits(int points, int units) { return static_cast<int>(points * setupPerPoint(units)); }
// toSetupUnits cuts the fraction, which loses less than a tenth of a point, and the half added
// here wins it back for positive sizes: 595 points become 8263 thousandths of an inch, and 8263 /
// 13.889 + 0.5 cuts to 595 again.
int toPoints(int value, int units) { return static_cast<int>(value / setupPerPoint(units) + 0.5); }

// Copies the options and paper into a PageGeometry, lets the page set-up edit that copy, and
// writes it back only on result 1. The options return through IGrHardCopyOption, so its range
// checks apply to the answers as well.
void printerPageSetup(int units) {
  HardcopyState& state = hardcopyState();
  const bool landscape = hardcopyOption(5) % 2 != 0;
  PageGeometry page;
  const int shortSide = toSetupUnits(state.PaperShortSide, units);
  const int longSide = toSetupUnits(state.PaperLongSide, units);
  // The state holds the paper without a direction, as short and long side, so the sides are laid
  // out here for the current orientation and sorted again at the end.
  page.paperWidth = landscape ? longSide : shortSide;
  page.paperHeight = landscape ? shortSide : longSide;
  page.pageWidth = toSetupUnits(hardcopyOption(1), units);
  page.pageHeight = toSetupUnits(hardcopyOption(2), units);
  page.left = toSetupUnits(hardcopyOption(3), units);
  page.top = toSetupUnits(hardcopyOption(4), units);
  page.landscape = landscape ? 1 : 0;
  page.copies = hardcopyOption(kCopiesOption);
  // A reference, so the assignment further down changes the graphics state itself; the set-up
  // works on the copy in colours.
  int& colourCount = graphicsState().hardcopyInfo.colourCount;
  int colours = colourCount;
  int result = 0;
  YYHardcopyPageSetup(page, units, colours, result);
  dialogAnswers().lastResult = result;
  if (result != 1) return;
  IGrHardCopyOption(1, toPoints(page.pageWidth, units));
  IGrHardCopyOption(2, toPoints(page.pageHeight, units));
  IGrHardCopyOption(3, toPoints(page.left, units));
  IGrHardCopyOption(4, toPoints(page.top, units));
  IGrHardCopyOption(5, page.landscape);
  IGrHardCopyOption(kCopiesOption, page.copies);
  // Option 7 changes only when the count crosses the monochrome limit: 256 to 2 stores 1, while
  // 256 to 16 leaves it alone. The test needs the old count, so it comes before colourCount is
  // overwritten.
  if ((colourCount <= kMonochromeColours) != (colours <= kMonochromeColours)) {
    IGrHardCopyOption(kMonochromeOption, colours <= kMonochromeColours ? 1 : 0);
  }
  colourCount = colours;
  const int paperWidth = toPoints(page.paperWidth, units);
  const int paperHeight = toPoints(page.paperHeight, units);
  state.PaperShortSide = std::min(paperWidth, paperHeight);
  state.PaperLongSide = std::max(paperWidth, paperHeight);
}

}  // namespace

void WHardcopyOptions(std::optional<int> mode, std::string* fileName) {
  HardcopyState& state = hardcopyState();
  const int driver = state.DriverCode;
  if (driver == 0) {
    WErrorReport(kNoDriverError, "WHardcopyOptions");
    return;
  }
  const int attributeLock = mode && *mode < 0 ? 1 : 0;
  if (driver == kPrinterDevice) {
    if (!platform::defaultPrinterFigures().found) {
      WErrorReport(kNoPrinterError, "WHardcopyOptions");
      return;
    }
    printerPageSetup(unitsOf(mode, true));
    return;
  }
  const int units = unitsOf(mode, false);
  // The dialogs edit a copy, so a result other than 1 leaves both the caller's name and the
  // default name untouched.
  std::string work = fileName != nullptr ? *fileName : state.DefaultFileName;
  int result = 0;
  // These four drivers share one dialog; the others get a dialog whose number is built from the
  // device code.
  if (driver == kHpglDevice || driver == kPostScriptDevice || driver == kPrinterFileDevice || driver == kHpgl2Device) {
    result = YYHardcopyDialog(units, work, driver, attributeLock);
  } else {
    result = YYDriverOptionsDialog(units, work, kDriverDialogBase + driver, 3, attributeLock);
  }
  dialogAnswers().lastResult = result;
  if (result != 1) return;
  if (fileName != nullptr) {
    *fileName = work;
  } else {
    state.DefaultFileName = work;
  }
}

}  // namespace orva
