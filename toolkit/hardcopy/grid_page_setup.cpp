// The page set-up of grid printing (see grid_page_setup.h).

#include "toolkit/hardcopy/grid_page_setup.h"

#include "platform/locale_facts.h"
#include "platform/qt/printer_device.h"
#include "toolkit/grid/grid_print_settings.h"
#include "toolkit/hardcopy/page_setup.h"

namespace orva {

namespace {

constexpr int kThousandthsPerInch = 1000;
constexpr int kHundredthsOfMmPerInch = 2540;
// The factor between thousandths of an inch and hundredths of a millimetre the page values are
// converted by (not 2.54: set-ups kept over several conversions stay as they always were).
constexpr double kInchToMillimetre = 2.54065;

int unitsPerInchOf(int units) {
  if (units == -1) {
    return platform::measurementSystem() == platform::MeasurementSystem::Us ? kThousandthsPerInch : kHundredthsOfMmPerInch;
  }
  return units >= 2 ? kHundredthsOfMmPerInch : kThousandthsPerInch;
}

void convertUnits(GridPrintSettings& s, int perInch) {
  if (perInch == s.unitsPerInch) return;
  const double factor = perInch == kHundredthsOfMmPerInch ? kInchToMillimetre : 1.0 / kInchToMillimetre;
  for (int* value : {&s.paperWidth, &s.paperHeight, &s.marginLeft, &s.marginTop, &s.marginRight, &s.marginBottom}) {
    *value = static_cast<int>(*value * factor);
  }
  for (int& value : s.minimumMargins) value = static_cast<int>(value * factor);
  s.unitsPerInch = perInch;
}

PageGeometry pageOf(const GridPrintSettings& s) {
  PageGeometry page;
  page.paperWidth = s.paperWidth;
  page.paperHeight = s.paperHeight;
  page.left = s.marginLeft;
  page.top = s.marginTop;
  page.pageWidth = s.paperWidth - s.marginLeft - s.marginRight;
  page.pageHeight = s.paperHeight - s.marginTop - s.marginBottom;
  page.landscape = s.landscape ? 1 : 0;
  return page;
}

// The printer's minimum margins in the record's units (the printable area against the paper).
void takeMinimumMargins(GridPrintSettings& s) {
  const platform::PrinterFigures figures = platform::defaultPrinterFigures();
  if (!figures.found || figures.dpiX <= 0 || figures.dpiY <= 0) return;
  s.minimumMargins = {figures.offsetLeft * s.unitsPerInch / figures.dpiX, figures.offsetTop * s.unitsPerInch / figures.dpiY,
                      figures.offsetRight * s.unitsPerInch / figures.dpiX,
                      figures.offsetBottom * s.unitsPerInch / figures.dpiY};
}

}  // namespace

void YYGridPageSetup(int units, int index) {
  GridPrintSettings& s = gridPrintSettings(index);
  convertUnits(s, unitsPerInchOf(units));
  PageSetupRecord record;
  record.millimetres = s.unitsPerInch == kHundredthsOfMmPerInch;
  record.page = pageOf(s);
  if (!YYPageSetup(record)) return;
  const PageGeometry& page = record.page;
  s.paperWidth = page.paperWidth;
  s.paperHeight = page.paperHeight;
  s.marginLeft = page.left;
  s.marginTop = page.top;
  s.marginRight = page.paperWidth - page.left - page.pageWidth;
  s.marginBottom = page.paperHeight - page.top - page.pageHeight;
  s.landscape = page.landscape != 0;
  takeMinimumMargins(s);
}

}  // namespace orva
