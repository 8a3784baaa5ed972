// Presentation plots in a real window on an X server, through the screen driver: a filled contour
// map with labelled contour lines, a hole of undefined values, its axes and titles, and beside it
// the same values as a 3-D surface in its box; photographed (tests/support/x_server.h). Skipped
// where Xvfb is not installed.

#include "tests/support/x_server.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/contour_plot.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/filled_contours.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/presentation_axes.h"
#include "toolkit/graphics/presentation_options.h"
#include "toolkit/graphics/presentation_setup.h"
#include "toolkit/graphics/presentation_units.h"
#include "toolkit/graphics/surface_plot.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/units.h"
#include "toolkit/session/window_open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace orva {
namespace {

using testing_support::WindowTest;

// The folder where the child half writes its screenshot; set only in the child's environment.
constexpr const char* kScreenshotVariable = "ORVA_X11_PRESENTATION_SCREENSHOTS";
constexpr const char* kScreenshot = "presentation.png";
constexpr int kPresentationWidth = 960;
constexpr int kPresentationHeight = 480;
constexpr int kPresentationWhite = 0xFFFFFF;

// Values over 0..10 km by 0..6 km: a hill, a hollow and a gentle rise to the north; nodes every
// 0.25 km; the nodes of a patch in the north-east are undefined.
constexpr int kColumns = 41;
constexpr int kPresentationRows = 25;
constexpr int kBands = 8;
const std::vector<float> kLevels = {-20, -10, 0, 10, 20, 30, 40};

float valueAt(float x, float y) {
  return 40.0F * std::exp(-((x - 3.5F) * (x - 3.5F) + (y - 3) * (y - 3)) / 3) -
         30.0F * std::exp(-((x - 7.5F) * (x - 7.5F) + (y - 2.5F) * (y - 2.5F)) / 2) + 3 * y;
}

bool inHole(float x, float y) { return x >= 8.5F && x <= 9.5F && y >= 4.5F && y <= 5.5F; }

std::vector<float> values() {
  std::vector<float> z;
  for (int j = 0; j < kPresentationRows; ++j) {
    for (int i = 0; i < kColumns; ++i) {
      const float x = 0.25F * static_cast<float>(i), y = 0.25F * static_cast<float>(j);
      z.push_back(inHole(x, y) ? std::numeric_limits<float>::quiet_NaN() : valueAt(x, y));
    }
  }
  return z;
}

// Band b from deep blue to red.
int presentationBandColour(int b) {
  const int t = 255 * (b - 1) / (kBands - 1);
  return t + 256 * (96 + (t < 128 ? t : 255 - t)) + 65536 * (255 - t);
}

class X11Presentation : public WindowTest {};

TEST_F(X11Presentation, AFilledContourMapWithAxesAndTitlesAndASurfaceArePhotographed) {
  testing_support::expectScreenshotsFromXServer("X11Presentation.AFilledContourMapWithAxesAndTitlesAndASurfaceArePhotographed",
                                                kScreenshotVariable, {kScreenshot});
}

// The filled map in the left part of the window, contour lines labelled with their values over it.
void drawMap(const std::vector<float>& z) {
  IGrArea(0.0F, 0.0F, 0.55F, 1.0F);
  IGrUnits(0, 0, 1, 1);
  const int counts[] = {kColumns, kPresentationRows};
  IPgPlotSetup(8, kBands, counts);
  IPgArea(0, 0, 10, 6);
  IPgPlotMargins(0.12F, 0.12F, 0.96F, 0.94F);
  for (int b = 1; b <= kBands; ++b) IPgSetStyle(b, 4, 2, 3, presentationBandColour(b));
  IPgPreserveState("P");
  IPgConFillSteps(4);
  IPgConFill2(z, kColumns, kPresentationRows, kLevels);
  const int lineCounts[] = {kColumns, kPresentationRows};
  IPgPlotSetup(8, static_cast<int>(kLevels.size()), lineCounts);
  for (int n = 1; n <= static_cast<int>(kLevels.size()); ++n) {
    IPgSetStyle(n, 0, 5, 0, 0x000000, 0x000000);  // solid black lines, labelled with their values
  }
  IPgOption20(0);
  IPgContourPlot(z, kColumns, kPresentationRows, kLevels);
  IPgPreserveState("");
  IGrColourN(0x000000);
  IPgDrawAxes();
  IPgAxisTitleX("Easting (km)");
  IPgAxisTitleY("Northing (km)");
}

// The same values as a surface on the right, coloured in the same bands.
void drawSurface(const std::vector<float>& z) {
  IGrArea(0.55F, 0.0F, 1.0F, 1.0F);
  IGrUnits(0, 0, 1, 1);
  const int counts[] = {kColumns, kPresentationRows};
  IPgPlotSetup(8, kBands, counts, 1, 1);
  IPgArea(0, 0, 10, 6);
  IPgUnitsZ(-30, 50);  // bands of 10 from -20 to 40, as on the map
  IPgPlotMargins(0.1F, 0.12F, 0.95F, 0.95F);
  for (int b = 1; b <= kBands; ++b) IPgSetStyle(b, 4, 2, 3, presentationBandColour(b));
  IPgRotation3D(30);
  IPgElevation3D(25);
  IPgSurf3Options(0x404040, 1, 4, 4);
  IGrColourN(0x000000);
  IPgDrawAxes();
  IPgSurf3DataCol(z, kColumns, kPresentationRows);
  IGrColourN(0x000000);
  IPgAxisTitleX("Easting");
  IPgAxisTitleY("Northing");
  IPgAxisTitleZ("Value");
}

// The pixel of a point of the map (data units), rows from the top.
int mapPixel(const platform::Canvas& image, float x, float y) {
  const GraphicsState& s = graphicsState();
  float ux = 0, uy = 0, dx = 0, dy = 0;
  YYPgUnitsXY(x, y, ux, uy);
  YYUnitsToDevice(ux, uy, dx, dy);
  return image.pixel(static_cast<int>(dx), s.surfaceHeight - 1 - static_cast<int>(dy));
}

// The child half: on the X server the parent started, it opens a window, draws the two plots,
// checks a few pixels of the map, photographs the screen into the folder the variable names and
// ends the process with status 0 when all went as expected. It is no test of its own, so CTest
// never lists it.
int drawPresentationAndPhotograph(const std::filesystem::path& folder) {
  installResources(testResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 20, 20, kPresentationWidth, kPresentationHeight, 0, {}, 0, "ORVA presentation graphics");
  if (!windowIsOpen(0)) return 2;
  IGrSelect(kDestWindow, 0);
  IGrTrueColour(24);
  IGrTextQuality("H");
  WGrTextFont(102);
  IGrTextSizeRel(1.6F, 1.1F);
  const std::vector<float> z = values();
  drawMap(z);
  const platform::Canvas& image = *windowCanvas(0);
  // Checked before the surface, while the map's set-up is the presentation state.
  const int hillTop = mapPixel(image, 3.4F, 3.2F);      // about 49: the highest band
  const int hollow = mapPixel(image, 7.6F, 2.3F);       // about -23: the lowest
  const int hole = mapPixel(image, 9.0F, 5.0F);         // undefined: left white
  drawSurface(z);
  testing_support::letTheServerPaint();
  if (hillTop != presentationBandColour(kBands)) return 3;
  if (hollow != presentationBandColour(1)) return 4;
  if (hole != kPresentationWhite) return 5;
  if (!testing_support::photograph(folder / kScreenshot)) return 6;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kScreenshotVariable, drawPresentationAndPhotograph));

}  // namespace
}  // namespace orva
