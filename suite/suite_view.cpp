// View Properties, zoom, readout and the linear axis of the model-suite window (see suite_view.h).

#include "suite/suite_view.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/view/view_properties.h"
#include "plots/cursor_readout.h"
#include "plots/plot_data_types.h"
#include "plots/windows/menu_checks.h"
#include "suite/suite_plot.h"
#include "suite/suite_state.h"
#include "suite/suite_window.h"
#include "toolkit/graphics/destination.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_zoom.h"
#include "util/penplot/window_units.h"

#include <algorithm>

namespace orva {
namespace {

// Keeps the count within the two data frames that ZoomSuite indexes as 0 and 1: a NumGraphs of 0
// gives 1, and 5 gives 2.
int zoomDataPanelCount(const SoundingRecord& base) { return std::clamp(base.NumGraphs, 1, 2); }

}  // namespace

void SuiteViewProperties(SoundingRecord& sounding, SmoothTwin& twin, bool& cancel) {
  SuiteState& suite = suiteState();
  const int window = stateCommon().SuiteWindow;
  // The callback chooses the suite window before it draws, since PlotSuite is given no window. A
  // window number of 0 or below means there is nothing to draw on.
  ViewProperties(suite.SuiteBase, suite.frames.data, suite.frames.model, cancel, window, [&] {
    if (window <= 0) return;
    WindowChoose(window);
    PlotSuite(sounding, twin);
  });
}

void ZoomSuite(int x1, int y1, int x2, int y2) {
  SuiteState& suite = suiteState();
  const SoundingRecord& base = suite.SuiteBase;
  // The mean of the two corners does not depend on which way the rectangle was dragged.
  const float c = 0.5f * (windowToPageX(x1) + windowToPageX(x2));
  if (c < suite.frames.model[0].XOrigin) {
    if (suiteIsContoured(suite)) {
      ZoomFrame(x1, y1, x2, y2, suite.frames.contour);
    } else {
      const float middle = 0.5f * (windowToPageY(y1) + windowToPageY(y2));
      // Page y grows upwards, so a centre above the origin of data[0] picks that panel. Corners at
      // window y 2500 and 3500 lie at 6.0 and 5.2 inches, so middle is 5.6; with a YOrigin of 4.5
      // k becomes 0.
      const std::size_t k = suite.frames.data[0].YOrigin < middle ? 0 : 1;
      ZoomFrame(x1, y1, x2, y2, suite.frames.data[k]);
      CopyFrameX(suite.frames.data[1 - k], suite.frames.data[k]);
    }
  } else {
    const bool twoPanels = base.PropsPerLayer >= 2 && base.ModelInt2 >= 1;
    // The origin of the second model frame counts only when two model panels are in use; otherwise
    // the whole right side belongs to model[0].
    const std::size_t k = twoPanels && c >= suite.frames.model[1].XOrigin ? 1 : 0;
    ZoomFrame(x1, y1, x2, y2, suite.frames.model[k]);
    CopyFrameY(suite.frames.model[1 - k], suite.frames.model[k]);
  }
  CopyPlotFrames(suite.frames.label, suite.frames.data, zoomDataPanelCount(base));
}

void SuiteCursorReadout(float x, float y, const SoundingRecord& sounding) {
  const SuiteState& suite = suiteState();
  SoundingCursorReadout(x, y, sounding, suite.frames.data, suite.frames.model);
}

void ToggleSuiteLinearAxis(SoundingRecord& sounding, SmoothTwin& twin) {
  SettingsCommon& settings = settingsCommon();
  // The flag flips before the check marks, scales and drawing are renewed. Drawing ahead of
  // ScaleSuiteFrames would use frames scaled for the former axis.
  settings.LogData = !settings.LogData;
  SetSuiteMenuChecks();
  ScaleSuiteFrames();
  PlotSuite(sounding, twin);
}

}  // namespace orva
