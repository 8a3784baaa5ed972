// The station map's View Properties dialog (see map_view_props.h).

#include "dialogs/view/map_view_props.h"

#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/view/view_dialog.h"
#include "plots/axis_title_entries.h"
#include "plots/map/station_map_window.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"

#include <vector>

namespace orva {
namespace {

// Lets the user edit the northing and easting axes of the station map and draws the map again from
// the result. The two pages point straight at the caller's frame, so each accepted reading changes
// it in place and Cancel depends on a separate copy. The shared dialog loop decides when to read,
// redraw or give up, and reaches the map through the three callbacks handed to it.
constexpr int kMapDialog = 176;
constexpr AxisPageFields kNorthingPage{177, 1264, 1091, 1092, 1093, 1099, 1081, 1082, 1140, 1141};
constexpr AxisPageFields kEastingPage{178, 1263, 1100, 1101, 1102, 1103, 1112, 1113, 1260, 1261};

}  // namespace

void MapViewProps(SoundingDatabase& database, PlotFrame& mapFrame, bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  PlotFrame saved = mapFrame;
  // Both lengths are taken before the dialog can write to the frame, since the rescale needs the
  // axes as they were at opening.
  const NotedAxisLength xLength = noteAxisLength(mapFrame.XDivisions, mapFrame.XInchesPerUnit);
  const NotedAxisLength yLength = noteAxisLength(mapFrame.YDivisions, mapFrame.YInchesPerUnit);
  const std::vector<AxisPageUse> pages = {
      {kNorthingPage, true, false, &mapFrame, &axisTitle(settings.axisTitles, axis_title::Northing), &settings.HIMAPV,
       &state.OFFMAPV},
      {kEastingPage, true, true, &mapFrame, &axisTitle(settings.axisTitles, axis_title::Easting), &settings.HIMAPH,
       &state.OFFMAPH},
  };
  WDialogLoad(kMapDialog);
  for (const AxisPageUse& use : pages) putAxisPage(use);
  const auto redraw = [&] {
    WindowChoose(0);
    RedrawMapWindow(database, mapFrame);
  };
  const auto rescale = [&] {
    keepAxisLength(mapFrame.XInchesPerUnit, xLength, mapFrame.XDivisions);
    keepAxisLength(mapFrame.YInchesPerUnit, yLength, mapFrame.YDivisions);
  };
  const auto accept = [&](bool applying) {
    // False keeps the dialog open. A count out of range is no refusal: readAxisPages reports it
    // and returns true, so the map is still redrawn.
    if (!readAxisPages(pages)) return false;
    if (applying) {
      rescale();
      redraw();
      saved = mapFrame;
    } else {
      redraw();
      rescale();
    }
    return true;
  };
  const ViewDialog view{kMapDialog, 0, pages, &settings.HICNAME, &settings.LineWidth, &state.MapViewTab};
  runViewDialog(view, {redraw, accept, [&] { mapFrame = saved; }}, cancel);
  WDialogSelect(kMapDialog);
  WDialogHide();
}

}  // namespace orva
