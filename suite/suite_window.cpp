// The suite's computation and window (see suite_window.h).

#include "suite/suite_window.h"

#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/child_windows.h"
#include "plots/labels/label_editing.h"
#include "plots/sounding_model_ranges.h"
#include "plots/windows/menu_checks.h"
#include "suite/contour_params.h"
#include "suite/suite_computation.h"
#include "suite/suite_legend.h"
#include "suite/suite_plot.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/windows.h"
#include "util/interrupt.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kMemberField = 1331;
constexpr int kMemberCountField = 1332;
constexpr int kProgressBar = 1371;
constexpr int kArrowCursor = 0;
constexpr int kWaitCursor = 1;
constexpr int kSegyExportItem = 40160;
constexpr int kApparentResistivityItem = 40227;
constexpr int kEnableItem = 1;
constexpr int kCheckItem = 2;

// The bar runs from 0 to count, so the committed hook in ComputeSuiteMembers can put a member
// number in it without converting it.
void showProgress(int count) {
  WDialogLoad(kSuiteProgressDialog);
  WDialogPutInteger(kMemberField, 0);
  WDialogPutInteger(kMemberCountField, count);
  WDialogRangeProgressBar(kProgressBar, 0, count);
  WDialogPutProgressBar(kProgressBar, 0);
  WDialogShow();
}

// WDialogHide and WDialogUnload name no dialog and act on the current one, so the progress dialog
// is selected first.
void endProgress() {
  PollInterrupt(1);
  WDialogSelect(kSuiteProgressDialog);
  WDialogHide();
  WDialogUnload();
}

// Loads the menu anew on each call and then removes the items that the family has no use for. The
// check marks are set once the menu is in place.
void setSuiteMenu(const SuiteState& suite) {
  WMenu(suiteIsContoured(suite) ? kSuiteContourMenu : kSuiteMenu, stateCommon().SuiteWindow);
  SetSuiteMenuChecks();
  if (suite.family == SuiteFamily::LandTem || suite.family == SuiteFamily::MarineFem) {
    WMenuItemDelete(kSegyExportItem);
  } else {
    WMenuSetState(kSegyExportItem, kEnableItem, suite.segyExport ? 1 : 0);
  }
  if (suite.family == SuiteFamily::LandTem) {
    WMenuSetState(kApparentResistivityItem, kCheckItem, stateCommon().LRHOAExport ? 1 : 0);
  } else {
    WMenuItemDelete(kApparentResistivityItem);
  }
}

}  // namespace

// Type 4 of this family carries the same quantity name as type 5 but is not contoured.
bool suiteIsContoured(const SuiteState& suite) {
  return suite.family == SuiteFamily::MarineFem && settingsCommon().ISuiteType == 5;
}

// Runs in a fixed order: prepare, compute under the progress dialog, scale the frames, open the
// window, then legend, menu and drawing. cancel is set to true on a stop but not reset to false
// here, so the caller must hand it in as false.
void ComputeSuiteMembers(SuiteState& suite, SoundingRecord& open, SmoothTwin& twin, bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  WCursorShape(kWaitCursor);
  // A refusal leaves before the progress dialog is loaded; just the cursor has to be put back.
  if (!prepareSuite(suite, open)) {
    WCursorShape(kArrowCursor);
    return;
  }
  showProgress(settings.NSuite);
  PollInterrupt(1);
  const auto stopPolled = [] { return PollInterrupt(0); };
  // Selects the progress dialog each time, because the two field calls write to whichever dialog
  // is current.
  const auto committed = [](int k) {
    WDialogSelect(kSuiteProgressDialog);
    WDialogPutInteger(kMemberField, k);
    WDialogPutProgressBar(kProgressBar, k);
  };
  // A stop does not return: the steps below still run, so the members finished so far are drawn.
  if (computeSuiteMembers(suite, 0, SuiteRunHooks{stopPolled, committed})) cancel = true;
  endProgress();
  if (!suite.noValue.empty()) LibMessage(suite.noValue);

  if (settings.LDifference) {
    SuiteRanges& r = suite.ranges;
    DataRanges(suite.SuiteSecond, false, r.propertyLow, r.propertyHigh, r.depthLow, r.depthHigh, r.elevationLow,
               r.elevationHigh);
  }
  // ContourParams takes no arguments, so the data limits are put into the suite state before the
  // call.
  if (suiteIsContoured(suite)) {
    suite.contour.dataLow = suite.ranges.dataLow[0];
    suite.contour.dataHigh = suite.ranges.dataHigh[0];
    ContourParams();
  }
  ScaleSuiteFrames();
  restoreSuiteBase(suite);
  WindowDescription description;
  OpenSuiteWindow(common.SuiteWindow, description, settings.SuiteX, settings.SuiteY, common.SuiteW, common.SuiteH,
                  settings.SuiteState);
  WindowChoose(common.SuiteWindow);
  // A contoured section has no curve legend; labels that this window still owns are deleted.
  if (suiteIsContoured(suite)) {
    DeleteOwnerLabels(suiteLabelOwner(common.SuiteWindow));
  } else {
    buildSuiteLegend(suite, suiteLabelOwner(common.SuiteWindow));
  }
  setSuiteMenu(suite);
  PlotSuite(open, twin);
  // Keeps the frames as first drawn. ZoomSuite changes data, label and model but leaves these
  // copies alone.
  suite.frames.savedData = suite.frames.data;
  suite.frames.savedLabel = suite.frames.label;
  suite.frames.savedModel = suite.frames.model;
  WCursorShape(kArrowCursor);
}

}  // namespace orva
