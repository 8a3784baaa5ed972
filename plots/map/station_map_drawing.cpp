/*
 * Paints the station map in layers: axes and titles first, then the profile lines, then the
 * station markers with their outlines. The frame carries the state between the steps: the scales
 * set at the start, and the label extents that the axes leave behind for placing the titles. Axis
 * drawing briefly puts the frame into kilometres and then restores metres, because the profiles
 * and stations drawn afterwards are in metres. DrawProfileLine is also used for the exclusive-or
 * highlight, so it leaves the choice of pen to its caller.
 */
#include "plots/map/station_map_drawing.h"

#include "base/no_value.h"
#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/map/map_page.h"
#include "plots/map/station_outlines.h"
#include "plots/report_title.h"
#include "toolkit/graphics/attributes.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plot_symbol.h"
#include "util/penplot/plotted_text.h"
#include "util/plane_geometry.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace orva {
namespace {

constexpr int kEastingTitle = 7;           // AxisTitleTable entries "Easting (m)" and "Northing (m)"
constexpr int kNorthingTitle = 8;
constexpr float kKilometreStep = 1000.0f;  // steps from here on are labelled in kilometres
constexpr float kMapTickLimit = 0.1f;         // in
constexpr float kNameRaise = 0.75f;        // the database name's baseline, heights above the frame
constexpr float kTitleCharacters = 0.5f;   // a title is at most this many of its lengths per character
constexpr float kNorthingTitleOffset = 1.5f;  // heights left of the labels
constexpr float kEastingTitleOffset = 0.8f;   // heights below the labels

struct AxisWords {
  float xStart, xStep, yStart, yStep;
};

// The frame's axes, in kilometres when asked: start values and steps divided by 1000 while the
// axes are drawn.
void drawAxes(PlotFrame& f, bool kilometres) {
  // The metre values are kept as a copy because dividing a float by 1000 and multiplying it back
  // need not give the same number, and the error would build up over repeated redraws.
  const AxisWords metres{f.XStart, f.XStep, f.YStart, f.YStep};
  if (kilometres) {
    f.XStart /= kKilometreStep;
    f.XStep /= kKilometreStep;
    f.YStart /= kKilometreStep;
    f.YStep /= kKilometreStep;
  }
  // The extents start from zero for every drawing, so that labels of an earlier redraw do not
  // shift the titles. drawTitles reads the left and bottom ones, which is why it must run after
  // this function.
  f.LeftLabelExtent = 0.0f;
  f.RightLabelExtent = 0.0f;
  f.BottomLabelExtent = 0.0f;
  f.LimitTicks = kTrue;
  f.TickLengthLimit = kMapTickLimit;
  NewPen(settingsCommon().KGRID);
  DrawAxes(f);
  f.XStart = metres.xStart;
  f.XStep = metres.xStep;
  f.YStart = metres.yStart;
  f.YStep = metres.yStep;
}

// An axis title, "m)" made "km)" in kilometres.
Text40 axisTitleText(int entry, bool kilometres) {
  Text40 title = axisTitle(settingsCommon().axisTitles, entry);
  if (kilometres) ReplaceSubstring(title.span(), static_cast<int>(Text40::width), "m)", 2, "km)", 3);
  return title;
}

// The height shrinks as the title gets longer, up to the cap. A 12-character title on a 3 inch
// axis may be 3 / (0.5 * 12) = 0.5 in high; if the largest height is 0.2 in, 0.2 is used. An empty
// title on an axis of positive length divides by zero, giving infinity, and so also takes the cap.
float titleHeight(float axisLength, int length, float largest) {
  return std::min(axisLength / (kTitleCharacters * static_cast<float>(length)), largest);
}

void drawTitles(const SoundingDatabase& database, const PlotFrame& f, bool kilometres) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  // XInchesPerUnit is inches per axis division here, as fitMapToPage sets it, so five divisions of
  // 1.5 give a width of 7.5 in.
  const float width = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
  const float height = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
  PlotTextLeft(0.0f, height + kNameRaise * settings.HICNAME, settings.HICNAME, database.DatabaseName.view(), 0.0f,
               database.DatabaseName.length());

  const Text40 northing = axisTitleText(kNorthingTitle, kilometres);
  const float hN = titleHeight(height, northing.length(), settings.HIMAPV);
  // The title runs up the page (90 degrees) at half the map's height. LeftLabelExtent moves it
  // according to the tick labels just drawn.
  PlotText(state.OFFMAPV - kNorthingTitleOffset * hN + f.LeftLabelExtent, height / 2.0f, hN, northing.view(), 90.0f,
           northing.length());

  const Text40 easting = axisTitleText(kEastingTitle, kilometres);
  const float hE = titleHeight(width, easting.length(), settings.HIMAPH);
  PlotText(width / 2.0f, state.OFFMAPH - kEastingTitleOffset * hE + f.BottomLabelExtent, hE, easting.view(), 0.0f,
           easting.length());

  DrawReportTitle(f, state.ReportTitle);
}

// Takes page inches relative to the frame's corner, not map coordinates; a station must pass on
// both axes.
bool insideClipWindow(double x, double y, const PlotFrame& f) {
  return withinClip(x, f.ClipLowX, f.ClipHighX) && withinClip(y, f.ClipLowY, f.ClipHighY);
}

}  // namespace

void DrawStationMap(SoundingDatabase& database, PlotFrame& f) {
  const SettingsCommon& settings = settingsCommon();
  // This comes first because the later page coordinates count from the frame's corner: drawTitles,
  // for example, puts the database name at x = 0.
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  IGrPenWidth(settings.LineWidth, kMapHardcopyWidthFactor * settings.LineWidth);
  // Must run while the steps are still in metres: drawStationOutline multiplies a loop size in map
  // units by XScale and YScale.
  SetPlotScales(f);

  // One large step switches both axes, so that they share a unit. Steps of 500 and 1000 m are
  // labelled as 0.5 and 1 km.
  const bool kilometres = std::fabs(f.XStep) >= kKilometreStep || std::fabs(f.YStep) >= kKilometreStep;
  drawAxes(f, kilometres);
  drawTitles(database, f, kilometres);

  f.UnbrokenCurves = kTrue;
  NewPen(settings.KPLIN);
  // Both the stored count and the list's size limit the loop, so a count larger than the list
  // cannot index past its end.
  for (int k = 1; k <= database.NumProfiles && k <= database.Profiles.size(); ++k) {
    DrawProfileLine(database.Profiles(k), f);
  }

  NewPen(settings.KSOUN);
  f.UnbrokenCurves = kFalse;
  // Created after drawAxes has put the metres back, since the stations' coordinates are converted
  // through the same frame.
  const MapPage page(f);
  const int count = std::min(database.NumSoundings, database.Soundings.size());
  for (int k = 1; k <= count; ++k) {
    const SoundingRecord& sounding = database.Soundings(k);
    const double x = page.x(sounding.Easting);
    const double y = page.y(sounding.Northing);
    // The station alone decides: when it lies outside the window its outline is skipped too, even
    // if part of that outline would reach inside.
    if (!insideClipWindow(x, y, f)) continue;
    PlotSymbol(static_cast<float>(x), static_cast<float>(y), kStationMarker, kStationMarker, false, f);
    drawStationOutline(sounding, page, settings.LVSource, f);
  }
}

void DrawProfileLine(const ProfileRecord& profile, PlotFrame& f) {
  const int n = positionCount(profile);
  if (n <= 0) return;
  const MapPage page(f);
  const std::array<MapPoint, 2> line{{{profile.LineStartEasting, profile.LineStartNorthing},
                                      {profile.LineEndEasting, profile.LineEndNorthing}}};
  plotMapPolyline(line, page, f);
  for (int i = 1; i <= n; ++i) {
    const float easting = profile.Easting(i);
    const float northing = profile.Northing(i);
    float footEasting = 0.0f;
    float footNorthing = 0.0f;
    ProjectOntoSegment(easting, northing, profile.LineStartEasting, profile.LineStartNorthing, profile.LineEndEasting,
                       profile.LineEndNorthing, footEasting, footNorthing);
    // A dummy foot means there is no tie to draw. For a line from (0, 0) to (100, 0), a station at
    // (30, 40) is tied to (30, 0), while one at (130, 40) has its foot beyond the end and gets no
    // tie.
    if (isDummy(footEasting) || isDummy(footNorthing)) continue;
    plotMapPolyline(std::array<MapPoint, 2>{{{easting, northing}, {footEasting, footNorthing}}}, page, f);
  }
}

}  // namespace orva
