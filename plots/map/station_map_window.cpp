/*
 * Lays out and redraws the map in the root window, and converts between pointer positions and map
 * coordinates. AutoScaleMap chooses new data ranges, whereas RedrawMapWindow only refits the
 * existing ones to the window. Both go through fitMapToPage, which measures the current window, so
 * the root window has to be chosen beforehand. The crosshair and profile highlight are added last
 * in exclusive-or, over the finished picture, and can be removed by drawing them again with an
 * unchanged frame.
 */
#include "plots/map/station_map_window.h"

#include "base/logical.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/frame_grid.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_geometry.h"
#include "plots/map/map_page.h"
#include "plots/map/station_map_drawing.h"
#include "plots/map/station_map_extent.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/window_units.h"

#include <algorithm>
#include <span>
#include <string>

namespace orva {
namespace {

constexpr float kWindowMapOrigin = 1.25f;      // in
constexpr float kMapWidth = 8.5f;        // in: the largest map
constexpr float kMapHeight = 6.0f;
constexpr float kClipMargin = 0.01f;     // in around the map
constexpr float kRightEdge = 9.5f;       // in: the map ends here when it is narrower than kMapWidth
constexpr int kWindowWidthQuery = 1;     // WindowQuery codes: client width and height, pixels
constexpr int kWindowHeightQuery = 2;
constexpr int kCurrentWindowQuery = 4;  // WindowQuery code: the current window's number
// The open profile's highlight shows black on the white page. In exclusive-or that is drawn with
// white: "Black" itself (pen 0, all bits clear) would leave every pixel as it was.
constexpr int kOpenProfilePen = kWhitePen;

void line(float x1, float y1, float x2, float y2) {
  PlotPen(x1, y1, kPenUp);
  PlotPen(x2, y2, kPenDown);
}

}  // namespace

bool mapHasSoundings(const SoundingDatabase& database) { return database.NumSoundings > 0 || database.HeadSpare3 > 0; }

void fitMapToPage(PlotFrame& f) {
  const int nx = f.XDivisions;
  const int ny = f.YDivisions;
  const float ux = f.XStep;
  const float uy = f.YStep;
  if (nx <= 0 || ny <= 0 || !(ux > 0.0f) || !(uy > 0.0f)) return;
  // Start from the largest inches per division on each axis; the steps below only reduce them.
  float sx = kMapWidth / static_cast<float>(nx);
  float sy = kMapHeight / static_cast<float>(ny);
  // Pixels per page inch: the 10 x 8 inch page covers the whole client area.
  const float w = static_cast<float>(WindowQuery(kWindowWidthQuery)) / kPageWidth;
  const float h = static_cast<float>(WindowQuery(kWindowHeightQuery)) / kPageHeight;
  // ux / sx is map units per page inch, and dividing by w makes that map units per pixel, so this
  // tests whether the two axes have different scales on the screen.
  if (w > 0.0f && h > 0.0f && (ux / sx) / w != (uy / sy) / h) {
    // The x size that would match the present y size. For a 1000 x 800 pixel window, 5 by 4
    // divisions and equal steps, sx is 1.7 and sy 1.5; narrower is 1.5, so x shrinks. If it came
    // out above sx, y would shrink instead.
    const float narrower = h * sy * ux / (uy * w);
    if (narrower <= sx) {
      sx = narrower;
    } else {
      sy = w * sx * uy / (ux * h);
    }
  }
  const float width = static_cast<float>(nx) * sx + kClipMargin;
  const float height = static_cast<float>(ny) * sy + kClipMargin;
  // The margin pushes a full-size axis just over the limit. Both sizes are multiplied by the same
  // factor to keep the common scale: in the example the height is 6.01, so both become 1.5 * 6 /
  // 6.01, about 1.4975.
  if (width > kMapWidth) {
    sx *= kMapWidth / width;
    sy *= kMapWidth / width;
  } else if (height > kMapHeight) {
    sx *= kMapHeight / height;
    sy *= kMapHeight / height;
  }
  f.XInchesPerUnit = sx;
  f.YInchesPerUnit = sy;
  // Only the high edges follow the fit; the low ones stay as AutoScaleMap set them.
  f.ClipHighX = static_cast<float>(nx) * sx + kClipMargin;
  f.ClipHighY = static_cast<float>(ny) * sy + kClipMargin;
  // In the example the map is about 7.49 in wide and starts at 2.01. A map 8.5 in wide would start
  // at 1.0 and is moved to 1.25.
  f.XOrigin = std::max(kRightEdge - static_cast<float>(nx) * sx, kWindowMapOrigin);
}

void AutoScaleMap(SoundingDatabase& database, PlotFrame& f) {
  if (!mapHasSoundings(database)) return;
  f.AnnotateBottom = kTrue;
  f.AnnotateLeft = kTrue;
  f.AnnotateRight = kFalse;
  f.AnnotateTop = kFalse;
  f.XOrigin = kWindowMapOrigin;
  f.YOrigin = kWindowMapOrigin;
  f.ClipLowX = -kClipMargin;
  // The high edges are provisional: fitMapToPage replaces them unless it returns early.
  f.ClipHighX = kMapWidth + kClipMargin;
  f.ClipLowY = -kClipMargin;
  f.ClipHighY = kMapHeight + kClipMargin;
  // The extent must come first, because the fit reads the steps and division counts it stores.
  StationMapExtent(database, f);
  fitMapToPage(f);
}

void RedrawMapWindow(SoundingDatabase& database, PlotFrame& f) {
  if (!windowIsOpen(kRootWindow)) return;
  WindowChoose(kRootWindow);
  // Cleared before the test for soundings, so an empty database leaves a blank window rather than
  // the previous map.
  IGrClearToColour();
  if (!mapHasSoundings(database)) return;
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  WGrTextFont(settings.IFont, settings.IStyle, settings.FWidth, settings.FHeight);
  fitMapToPage(f);
  PlotPen(1.0f, 0.0f, kPenInitialise);
  DrawStationMap(database, f);

  // The grid is drawn with a screen width of 1, and the configured line width is put back before
  // the labels and markers.
  IGrPenWidth(1, kMapHardcopyWidthFactor);
  const int minorPen = state.LGRIDNMP ? kMinorMapGridPen : 0;
  DrawFrameGrid(std::span<PlotFrame>(&f, 1), state.LGRIDJMP, minorPen, minorPen, false, 1);
  IGrPenWidth(settings.LineWidth, kMapHardcopyWidthFactor * settings.LineWidth);
  if (state.LabelsShown && labelsInUse(plotLabels()) > 0) DrawPlotLabels(kLabelOwnerMap, f);

  // The open sounding's number is checked before it is used as an index, since the state may hold
  // none that fits this database.
  if (isSoundingPosition(database, state.OpenSounding)) {
    const SoundingRecord& open = database.Soundings(state.OpenSounding);
    DrawCrosshair(open.Easting, open.Northing, f);
  }
  if (const ProfileRecord* profile = profileAt(database, state.OpenProfile)) {
    MarkMapProfile(*profile, f, kOpenProfilePen);
  }
  WindowTitle(databaseCaption(database));
}

std::string databaseCaption(const SoundingDatabase& database) {
  return std::string(kMapCaptionStart) + std::string(database.DatabaseName.trimmed()) + "]";
}

void RedrawMapKeepingCurrentWindow(SoundingDatabase& database, PlotFrame& mapFrame) {
  // Read before the redraw, which makes the root window current.
  const int current = WindowQuery(kCurrentWindowQuery);
  RedrawMapWindow(database, mapFrame);
  // Nothing needs restoring when the root window was current, and a window that is no longer open
  // must not be chosen.
  if (current > kRootWindow && windowIsOpen(current)) WindowChoose(current);
}

void MarkMapProfile(const ProfileRecord& profile, PlotFrame& f, int pen) {
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  WindowChoose(kRootWindow);
  // DrawProfileLine uses the current pen, so the pen has to be set before it is called.
  NewPen(pen);
  // The plot mode is saved and restored around the highlight; otherwise later drawing would stay
  // in exclusive-or.
  SavePlotMode();
  XorModeOn();
  DrawProfileLine(profile, f);
  RestorePlotMode();
}

void DrawCrosshair(float easting, float northing, PlotFrame& f) {
  WindowChoose(kRootWindow);
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  const MapPage page(f);
  const double x = page.x(easting);
  const double y = page.y(northing);
  NewPen(kCrosshairPen);
  SavePlotMode();
  XorModeOn();
  // The lines are tested separately: a sounding that a zoom leaves beside the map but within its
  // height still shows the horizontal line.
  if (withinClip(x, f.ClipLowX, f.ClipHighX)) line(static_cast<float>(x), f.ClipLowY, static_cast<float>(x), f.ClipHighY);
  if (withinClip(y, f.ClipLowY, f.ClipHighY)) line(f.ClipLowX, static_cast<float>(y), f.ClipHighX, static_cast<float>(y));
  RestorePlotMode();
}

// One shared instance for the whole program; the next MapToUser call overwrites it, so read or
// copy the results before then.
MapToUserResults& mapToUserResults() {
  static MapToUserResults results;
  return results;
}

void MapToUser(int ix1, int iy1, int ix2, int iy2, const PlotFrame& f) {
  const MapPage page(f);
  MapToUserResults& results = mapToUserResults();
  // Two conversions in sequence: window units to page position, then page position to map
  // coordinate through the current frame. The results hold only for the layout in force at the
  // call.
  results.easting1 = static_cast<float>(page.easting(windowToPageX(ix1)));
  results.northing1 = static_cast<float>(page.northing(windowToPageY(iy1)));
  results.easting2 = static_cast<float>(page.easting(windowToPageX(ix2)));
  results.northing2 = static_cast<float>(page.northing(windowToPageY(iy2)));
}

}  // namespace orva
