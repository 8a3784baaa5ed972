// The well-log window's View Properties dialog (see well_log_view_properties.h).

#include "dialogs/view/well_log_view_properties.h"

#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/view/view_dialog.h"
#include "plots/axis_title_entries.h"
#include "plots/welllog/well_log_window.h"
#include "toolkit/dialog/dialog_record.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <vector>

namespace orva {
namespace {

constexpr int kWellLogDialog = 164;
// As in the sounding's dialog, the two linear pages carry ten numbers and the logarithmic
// resistivity page eight.
constexpr AxisPageFields kDepthPage{166, 1087, 1200, 1201, 1202, 1203, 1204, 1217, 1205, 1206};
constexpr AxisPageFields kResistivityPage{174, 1262, 1083, 1084, 1079, 1080, 1108, 1109};
constexpr AxisPageFields kConductancePage{167, 1207, 1215, 1216, 1212, 1213, 1209, 1214, 1210, 1211};

}  // namespace

// Two frames serve three pages: depth and resistivity are the two axes of the log panel, and
// conductance is the horizontal axis of its neighbour.
void WellLogViewProperties(WellLogRecord& log, WellLogFramesOut frames, bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  PlotFrame& logPanel = frames[0];
  PlotFrame& conductancePanel = frames[1];
  // Lengths are noted before the pages can alter the frames. The conductance panel's depth length
  // is not noted, since accept gives that panel the log panel's scale.
  const NotedAxisLength resistivityLength = noteAxisLength(logPanel.XDivisions, logPanel.XInchesPerUnit);
  const NotedAxisLength depthLength = noteAxisLength(logPanel.YDivisions, logPanel.YInchesPerUnit);
  const NotedAxisLength conductanceLength =
      noteAxisLength(conductancePanel.XDivisions, conductancePanel.XInchesPerUnit);
  AxisTitleTable& titles = settings.axisTitles;
  // The resistivity page uses the same title entry, height and offset as the layered-model plot of
  // the sounding window, so an edit here shows there too. The other two pages have sizes of their
  // own.
  const std::vector<AxisPageUse> pages = {
      {kDepthPage, true, false, &logPanel, &axisTitle(titles, axis_title::Depth), &settings.WellDepthTitleHeight,
       &settings.WellDepthTitleOffset},
      {kResistivityPage, false, true, &logPanel, &axisTitle(titles, axis_title::Resistivity), &settings.HIMODH,
       &state.OFFMODH},
      {kConductancePage, true, true, &conductancePanel, &axisTitle(titles, axis_title::CumulativeConductance),
       &settings.WellConductanceTitleHeight, &settings.WellConductanceTitleOffset},
  };
  WDialogLoad(kWellLogDialog);
  for (const AxisPageUse& use : pages) putAxisPage(use);
  WDialogSelect(kDepthPage.page);
  WDialogFieldState(kShowSeaCheckBox, kFieldHidden);
  const int window = state.WellLogWindow;
  const auto redraw = [&] {
    if (window <= 0) return;
    WindowChoose(window);
    PlotPen(1.0f, 0.0f, 1);
    PlotWellLog(log, frames);
  };
  // OK and Apply are treated alike here: all three pages are read either way.
  const auto accept = [&](bool) {
    if (!readAxisPages(pages)) return false;
    // The conductance panel shares the log panel's depth axis.
    conductancePanel.YStart = logPanel.YStart;
    // No page edits the depth axis of the conductance panel, so it is copied once the pages have
    // been read.
    conductancePanel.YStep = logPanel.YStep;
    conductancePanel.YDivisions = logPanel.YDivisions;
    conductancePanel.YDecadeOrMinor = logPanel.YDecadeOrMinor;
    keepAxisLength(logPanel.XInchesPerUnit, resistivityLength, logPanel.XDivisions);
    keepAxisLength(logPanel.YInchesPerUnit, depthLength, logPanel.YDivisions);
    keepAxisLength(conductancePanel.XInchesPerUnit, conductanceLength, conductancePanel.XDivisions);
    // Copied only after keepAxisLength has set the log panel's depth scale; earlier, the two
    // panels would be drawn at different depth scales.
    conductancePanel.YInchesPerUnit = logPanel.YInchesPerUnit;
    SetPlotScales(logPanel);
    SetPlotScales(conductancePanel);
    redraw();
    return true;
  };
  // The two null pointers mean that this dialog has no line width field and does not remember its
  // tab.
  const ViewDialog view{kWellLogDialog, window, pages, &settings.HICNAME, nullptr, nullptr};
  runViewDialog(view, {redraw, accept, [] {}}, cancel);
  WDialogSelect(kWellLogDialog);
  WDialogHide();
}

}  // namespace orva
