/*
 * Finds the default printer, works out its page in points and supplies the page words for printing
 * a window's picture. Three records live for the whole program: the printer's names, the saved
 * settings and the image page. YYDefaultPrinter fills the names and drops the saved settings when
 * it reads the printer anew; YYPrinterDC and YYPrinterDeviceString then use what is left there.
 * Settings from a dialog therefore have to be stored after such a reading, not before it.
 */
#include "toolkit/graphics/printer_context.h"

#include "base/fixed_text.h"

#include <algorithm>

namespace orva {

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kThousandthsPerInch = 1000;
constexpr int kHundredthsOfMillimetrePerInch = 2540;
// Taken off each paper side once, so it covers two margins of 72 points.
constexpr int kPageInset = 144;  // one inch all round
constexpr int kNoPrinterError = 2;  // the system's "not found"

constexpr int kPostScriptPageWidth = 756;
constexpr int kPostScriptPageHeight = 540;
constexpr int kPostScriptLeftMargin = 42;
constexpr int kPostScriptTopMargin = -20;
// Five values for the first five of the six image settings; the sixth is set from the printer type
// digit.
constexpr std::array<std::int32_t, 5> kImageSettingStarts{1, 3, 0, 0, 0};
constexpr int kLargestTypeDigit = 2;

std::string_view withoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlank);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Page-setup paper in points, rounded.
int setupPoints(int size, bool thousandths) {
  // Adding 0.5 before the cut rounds sizes that are not negative: 8500 thousandths give 612
  // points, and 21000 hundredths of a millimetre give 595.28, so 595.
  const int perInch = thousandths ? kThousandthsPerInch : kHundredthsOfMillimetrePerInch;
  return static_cast<int>((static_cast<double>(size) * kPointsPerInch) / perInch + 0.5);
}

}  // namespace

PrinterProfile parsePrinterProfile(std::string_view text) {
  PrinterProfile profile;
  const std::size_t first = text.find(',');
  // Without a comma, first is npos and the whole text becomes the device, leaving driver and port
  // empty. The device keeps its leading blanks. "A, B, C,D" gives "A", "B" and "C,D".
  profile.device = std::string(text.substr(0, first));
  if (first == std::string_view::npos) return profile;
  const std::string_view rest = text.substr(first + 1);
  const std::size_t second = rest.find(',');
  profile.driver = std::string(withoutLeadingBlanks(rest.substr(0, second)));
  if (second != std::string_view::npos) profile.port = std::string(withoutLeadingBlanks(rest.substr(second + 1)));
  return profile;
}

SavedPrinterSettings& savedPrinterSettings() {
  static SavedPrinterSettings settings;
  return settings;
}

PrinterIdentity& printerIdentity() {
  static PrinterIdentity identity;
  return identity;
}

PrintImagePage& printImagePage() {
  static PrintImagePage page;
  return page;
}

PaperPoints paperPoints(const platform::PrinterFigures& figures, const SavedPrinterSettings& saved) {
  int width = 0;
  int height = 0;
  if (saved.valid != 0) {
    width = setupPoints(saved.setupPaperWidth, saved.setupInThousandths != 0);
    height = setupPoints(saved.setupPaperHeight, saved.setupInThousandths != 0);
  } else if (figures.paperWidthPoints > 0 && figures.paperHeightPoints > 0) {
    width = figures.paperWidthPoints;
    height = figures.paperHeightPoints;
  } else if (figures.dpiX > 0 && figures.dpiY > 0) {
    // Multiplying before dividing keeps the fraction of an inch: 4960 pixels at 600 dpi give 595
    // points, while dividing first would give 576. If no source has a size, both sides stay 0.
    width = figures.paperWidthPixels * kPointsPerInch / figures.dpiX;
    height = figures.paperHeightPixels * kPointsPerInch / figures.dpiY;
  }
  return {std::max(width, height), std::min(width, height)};
}

DefaultPrinterResult YYDefaultPrinter(int reread) {
  DefaultPrinterResult result;
  // The figures are fetched on every call, even when the names are already known.
  const platform::PrinterFigures figures = platform::defaultPrinterFigures();
  PrinterIdentity& identity = printerIdentity();
  if (reread == 1 || !identity.known) {
    // A failed reading returns before the names or the saved settings are touched, so the earlier
    // ones stay in force.
    if (!figures.found) {
      result.error = kNoPrinterError;
      return result;
    }
    identity.names = parsePrinterProfile(figures.device + "," + figures.driver + "," + figures.port);
    identity.known = true;
    // Cleared before paperPoints runs below, so a fresh reading is measured from the printer's own
    // figures and not from an older page set-up.
    savedPrinterSettings().valid = 0;
  }
  // Catches a printer whose names are known from an earlier call but which is no longer found.
  if (!figures.found) {
    result.error = kNoPrinterError;
    return result;
  }
  const PaperPoints paper = paperPoints(figures, savedPrinterSettings());
  result.longSide = paper.longSide;
  result.shortSide = paper.shortSide;
  // Paper of 842 x 595 points leaves a page of 698 x 451.
  result.pageWidth = paper.longSide - kPageInset;
  result.pageHeight = paper.shortSide - kPageInset;
  result.leftMargin = result.topMargin = kPointsPerInch;
  result.landscape = 1;
  result.copies = 1;
  result.colours = figures.colours;
  return result;
}

std::unique_ptr<platform::PrinterDevice> YYPrinterDC(int landscape, int copies) {
  platform::PrinterSetup setup;
  setup.landscape = landscape != 0;
  setup.copies = copies;
  const SavedPrinterSettings& saved = savedPrinterSettings();
  // Passes a pointer to the lasting record, not a copy; without valid settings the field keeps its
  // default.
  if (saved.valid != 0) setup.saved = &saved.mode;
  return platform::createPrinterDevice(setup);
}

// Gives the names of the last successful reading, so YYDefaultPrinter has to run first; until then
// both names are empty.
void YYPrinterDeviceString(int code, std::span<char> text) {
  const PrinterIdentity& identity = printerIdentity();
  if (code == 4) assignText(text, identity.names.device);
  if (code == 5) assignText(text, identity.names.port);
}

void YYPrintImageDefaults(int code, int printerTypeDigit) {
  PrintImagePage& page = printImagePage();
  // This branch leaves the paper sides, landscape, copies and printerAvailable as they were; the
  // other branch leaves dumpFile alone.
  if (code == 2) {
    page.pageWidth = kPostScriptPageWidth;
    page.pageHeight = kPostScriptPageHeight;
    page.leftMargin = kPostScriptLeftMargin;
    page.topMargin = kPostScriptTopMargin;
    page.dumpFile = "qelvdump.ps";
  } else {
    // Passing 0 keeps valid saved settings when a printer is already known, so the page follows
    // the chosen paper. If none is found, the page words become 0.
    const DefaultPrinterResult printer = YYDefaultPrinter(0);
    page.longSide = printer.longSide;
    page.shortSide = printer.shortSide;
    page.pageWidth = printer.pageWidth;
    page.pageHeight = printer.pageHeight;
    page.leftMargin = printer.leftMargin;
    page.topMargin = printer.topMargin;
    page.landscape = printer.landscape;
    page.copies = printer.copies;
    page.printerAvailable = printer.error == 0 ? 1 : 0;
  }
  std::copy(kImageSettingStarts.begin(), kImageSettingStarts.end(), page.imageSettings.begin());
  // Caps the digit from above only: 5 becomes 2, while 1 stays 1.
  page.imageSettings.back() = std::min(printerTypeDigit, kLargestTypeDigit);
}

}  // namespace orva
