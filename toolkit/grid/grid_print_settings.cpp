// Grid printing's settings records (see grid_print_settings.h).

#include "toolkit/grid/grid_print_settings.h"

#include "platform/qt/print_job.h"

#include <utility>

namespace orva {

namespace {

// Keeps the two settings records of grid printing for the length of the run and converts their
// page values to and from points. The public routines reach a record through gridPrintSettings,
// which fills both from the default paper before the first use. pageValueGet and pageValueSet work
// on whatever record they are given.
constexpr int kPointsPerInch = 72;

std::array<GridPrintSettings, 2>& records() {
  static std::array<GridPrintSettings, 2> both;
  return both;
}

// Both conversions cut off fractions, so a value may shrink on its way there and back: 1234 gives
// 88 points, and 88 points give 1222.
int toPoints(const GridPrintSettings& s, int value) { return value * kPointsPerInch / s.unitsPerInch; }
int fromPoints(const GridPrintSettings& s, int points) { return points * s.unitsPerInch / kPointsPerInch; }

void setOrientation(GridPrintSettings& s, int value) {
  const bool landscape = value == 1 || value == 3;
  // The sides are swapped just when the direction changes, so setting landscape twice does not
  // turn the paper back.
  if (landscape != s.landscape) std::swap(s.paperWidth, s.paperHeight);
  s.landscape = landscape;
  const int wide = s.marginRight - s.marginLeft;
  const int tall = s.marginBottom - s.marginTop;
  if ((value == 2 && tall < wide) || (value == 3 && wide < tall)) {
    s.marginRight = s.marginLeft + tall;
    s.marginBottom = s.marginTop + wide;
  }
}

}  // namespace

void YYGridPrintDefaults() {
  // The first record's flag stands for both, as they are filled together. records() is used here
  // because gridPrintSettings calls this routine and would recurse without end.
  if (records()[0].prepared) return;
  const platform::DefaultPaper paper = platform::defaultPaper();
  for (GridPrintSettings& s : records()) {
    s.paperWidth = paper.width;
    s.paperHeight = paper.height;
    s.scale = 100;
    s.options = {1, 1, 1, paper.colour ? 1 : 0, paper.colour ? 1 : 0};
    s.prepared = true;
  }
}

GridPrintSettings& gridPrintSettings(int index) {
  YYGridPrintDefaults();
  return records()[index == 1 ? 0 : 1];
}

void YYGridPrintOptionsGet(std::array<int, 5>& options, int& scale, int index) {
  const GridPrintSettings& s = gridPrintSettings(index);
  options = s.options;
  scale = s.scale;
}

void YYGridPrintOptionsSet(const std::array<int, 5>& options, int scale, int index) {
  GridPrintSettings& s = gridPrintSettings(index);
  for (std::size_t k = 0; k < options.size(); ++k) s.options[k] = options[k] == 1 ? 1 : 0;
  s.scale = scale;
}

void YYGridPageInfo(int code, int& value, int index) { pageValueGet(gridPrintSettings(index), code, value); }

void YYGridPageSetInfo(int code, int value, int index) { pageValueSet(gridPrintSettings(index), code, value); }

// An unlisted code leaves value as the caller had it. Orientation reads back as 0 or 1, so a 3
// that was set returns as 1.
void pageValueGet(const GridPrintSettings& s, int code, int& value) {
  switch (code) {
    case 1: value = toPoints(s, s.marginRight - s.marginLeft); break;
    case 2: value = toPoints(s, s.marginBottom - s.marginTop); break;
    case 3: value = toPoints(s, s.marginLeft); break;
    case 4: value = toPoints(s, s.marginTop); break;
    case 5: value = s.landscape ? 1 : 0; break;
    default: break;
  }
}

void pageValueSet(GridPrintSettings& s, int code, int value) {
  switch (code) {
    // Measured from the left margin as it stands, so set code 3 first. With left 1000, 468 points
    // put the right at 7500; moving left to 2000 afterwards makes code 1 read 396.
    case 1: s.marginRight = s.marginLeft + fromPoints(s, value); break;
    case 2: s.marginBottom = s.marginTop + fromPoints(s, value); break;
    case 3: s.marginLeft = fromPoints(s, value); break;
    case 4: s.marginTop = fromPoints(s, value); break;
    case 5:
      if (value >= 0 && value <= 3) setOrientation(s, value);
      break;
    default: break;
  }
}

}  // namespace orva
