// The child windows, the root menu and the sounding window's menu and caption (see child_windows.h).

#include "plots/child_windows.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "plots/windows/child_window_geometry.h"
#include "plots/windows/menu_items.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "util/debug_log.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

// The well-log window is marked closed by 0, where the other child windows take
// kClosedChildWindow.
constexpr int kClosedWellLogWindow = 0;
constexpr int kHeightQuery = 2;  // WindowQuery: the client area's height

constexpr int kSystemMenu = 30039;
constexpr int kSuiteMenu = 30024;
constexpr int kSuiteToolbar = 30111;
constexpr int kWellLogMenu = 30009;
// The well-log menu's items of the vertical resistivity, which only marine logs have.
constexpr std::array<int, 4> kVerticalLogItems = {40162, 40163, 40154, 40161};

constexpr int kScreenWidthQuery = 1;   // WScreenQuery: the screen's width and height in pixels
constexpr int kScreenHeightQuery = 2;
// A screen of 1920 by 1080 pixels gives 1152 by 648.
constexpr double kSystemScreenShare = 0.6;  // of the screen, each way, as the suite and well log start

int screenShare(int query) { return static_cast<int>(std::lround(kSystemScreenShare * WScreenQuery(query))); }

// The number of parts comes from the array's type, so it cannot disagree with the widths passed.
template <std::size_t N>
void setStatusParts(const std::array<int, N>& widths) {
  WindowStatusParts(static_cast<int>(N), widths.data());
}

// The sounding window's menu and toolbar by data type, and the items deleted from the menu.
struct SoundingMenuChoice {
  int menu;
  int toolbar;
  std::vector<int> deleted;
};

// The order of the tests matters: a Schlumberger sounding keeps 30013 even in TEM mode, but
// reduced and marine mode override it. The type is asked for land TEM last, so such a sounding
// gets the TEM menu only when no mode has decided before.
int soundingMenu(const DataTypeName& type, const StateCommon& modes) {
  if (modes.ReducedMode) return 30046;
  if (modes.MarineMode) return 30023;
  if (sameDataType(type, kSchlumbergerArray)) return 30013;
  if (modes.TemMode) return 30026;
  if (modes.BoreholeMode) return 30036;
  if (isLandTem(type)) return 30026;
  return 30013;
}

// The menu follows mode and type together, while the toolbar follows the type, with reduced mode
// changing it for MT and CSMT alone. The two are chosen independently, so the deleted items are
// listed by type whichever menu was picked.
SoundingMenuChoice soundingMenuChoice(const SoundingRecord& sounding) {
  const DataTypeName& type = sounding.DataType;
  const StateCommon& modes = stateCommon();
  SoundingMenuChoice choice;
  choice.menu = soundingMenu(type, modes);
  const bool twoComponents = sounding.NumComponents >= 2;
  if (isMtOrCsmt(type)) {
    choice.toolbar = modes.ReducedMode ? 30117 : 30103;
    choice.deleted = {40001, 40042, 40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (sameDataType(type, kEmConductivityData)) {
    choice.toolbar = 30105;
    choice.deleted = {40071, 40072, 40089, 40091, 40092, 40093};
  } else if (isLandTem(type)) {
    choice.toolbar = 30104;
    choice.deleted = {40027, 40089, 40091, 40092, 40093};
    if (isAnyOf(type, {kCoincidentLoopTEM, kVerticalHFieldTEM})) {
      choice.deleted.insert(choice.deleted.end(), {40228, 40229});
    }
  } else if (isCoilType(type)) {
    choice.toolbar = 30102;
    choice.deleted = {30106, 40061, 40042, 40050, 40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (isMarineType(type)) {
    choice.toolbar = 30109;
    if (isAnyOf(type, {kMarineFEMInlineE, kMarineFEMBroadsideE})) choice.deleted = {40181};
  } else if (isSurfaceBorehole(type)) {
    choice.toolbar = 30109;
    choice.deleted = {40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (sameDataType(type, kCircularLoopHz)) {
    choice.toolbar = 30102;
    choice.deleted = {40001, 30106, 40061, 40042, 40050, 40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (sameDataType(type, kSchlumbergerArray)) {
    // The four items 40089 to 40093 stay only with a second component: one component deletes six
    // items here, two components delete two.
    choice.toolbar = 30101;
    choice.deleted = {40071, 40072};
    if (!twoComponents) choice.deleted.insert(choice.deleted.end(), {40089, 40091, 40092, 40093});
  } else {
    choice.toolbar = 30101;
    choice.deleted = {40001, 30106, 40061, 40050, 40071, 40072, 40092, 40093};
    if (!twoComponents) choice.deleted.insert(choice.deleted.end(), {40089, 40091});
  }
  return choice;
}

}  // namespace

void SetSoundingMenu(SoundingRecord& sounding, int window) {
  if (window < 1 || !windowIsOpen(window)) return;
  const SoundingMenuChoice choice = soundingMenuChoice(sounding);
  // The deletions below name no window and act on the current one, so the window is chosen first.
  // The menu must also be attached before its items can be deleted.
  WindowChoose(window);
  WMenu(choice.menu, window);
  WMenuToolbar(choice.toolbar, window, 1);
  for (const int item : choice.deleted) deleteMenuItem(item);
  if (stateCommon().ReducedMode) greyDataEntryButtons();
  const SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // Measured after menu and toolbar are attached, so that the client height already lacks the
  // space they take. A kept height of 700 with 640 left for the client area gives 60, which
  // closing adds back. Zero means not yet measured. In other window states the client area does
  // not correspond to the kept height, so the measurement waits.
  if (settings.SoundingState == kWindowStateNormal && common.SoundingToolbarHeight == 0) {
    common.SoundingToolbarHeight = settings.SoundingH - WindowQuery(kHeightQuery);
  }
}

void CloseSoundingWindow() {
  // The model suite goes first, as it must not outlive the sounding window.
  if (stateCommon().SuiteWindow > 0) CloseSuiteWindow();
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // The window number and the geometry are passed as the shared fields themselves, so closing
  // updates them in place for the next opening.
  closeChildWindow(common.SoundingWindow,
                   {settings.SoundingX, settings.SoundingY, settings.SoundingW, settings.SoundingH,
                    settings.SoundingState},
                   common.SoundingToolbarHeight, kClosedChildWindow);
}

void CloseProfileWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  closeChildWindow(common.ProfileWindow,
                   {settings.ProfLineX, settings.ProfLineY, settings.ProfLineW, settings.ProfLineH,
                    settings.ProfLineState},
                   common.ProfileToolbarHeight, kClosedChildWindow);
}

void CloseWellLogWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // Position and state are settings, but width and height live in StateCommon. The bar height
  // passed is 0, so nothing is added to the height kept.
  closeChildWindow(common.WellLogWindow,
                   {settings.WellLogX, settings.WellLogY, common.WellLogW, common.WellLogH, settings.WellLogState}, 0,
                   kClosedWellLogWindow);
}

ChildGeometry SystemWindowGeometry() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // Width and height are tested separately: a kept width of 800 with a height of 0 on a screen
  // 1080 pixels high gives 800 by 648. The results are stored, so later calls return the same
  // size.
  if (settings.SystemW <= 0) settings.SystemW = screenShare(kScreenWidthQuery);
  if (common.SystemH <= 0) common.SystemH = screenShare(kScreenHeightQuery);
  return {settings.SystemX, settings.SystemY, settings.SystemW, common.SystemH, settings.SystemState};
}

// The geometry is worked out before the call, so sizes never kept are filled in even if no window
// is open.
void CloseSystemWindow() { closeChildWindow(stateCommon().SystemWindow, SystemWindowGeometry(), 0, kClosedChildWindow); }

void CloseSuiteWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  closeChildWindow(common.SuiteWindow,
                   {settings.SuiteX, settings.SuiteY, common.SuiteW, common.SuiteH, settings.SuiteState}, 0,
                   kClosedChildWindow);
}

void OpenInversionWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                         int& state) {
  // A window that was already open is only made current and ends the call here, without a new
  // status bar, activation or log line. Menu 0 means none, as SetSoundingMenu attaches it later.
  if (!openChildWindow(window, description, {x, y, width, height, state}, 0, "Tavrolen Limited Inversion")) return;
  setStatusParts(kSoundingStatusWidths);
  WindowActivate(window);
  if (stateCommon().LogSession) writeDebugLogLine("Sounding window: " + std::to_string(window));
}

void OpenProfileWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                       int& state, const Text20& profileName, bool marineMode, bool emConductivity, bool tem) {
  // Marine mode outranks TEM for the menu, but the toolbar below does not look at marine mode: a
  // TEM profile in marine mode gets menu 30040 with toolbar 30115.
  const int menu = marineMode ? 30040 : (tem ? 30043 : 30008);
  const std::string caption = "Tavrolen Sounding Profile: " + std::string(trimmedText(profileName));
  if (!openChildWindow(window, description, {x, y, width, height, state}, menu, caption)) return;
  setStatusParts(kProfileStatusWidths);
  StateCommon& common = stateCommon();
  // The client height is read on both sides of attaching the toolbar, and the difference is the
  // toolbar's height: 600 before and 572 after give 28. Moving either reading would spoil the
  // value that CloseProfileWindow adds back.
  const int heightBefore = WindowQuery(kHeightQuery);
  WMenuToolbar(emConductivity ? 30114 : (tem ? 30115 : 30108), window);
  if (common.ProfileToolbarHeight == 0) common.ProfileToolbarHeight = heightBefore - WindowQuery(kHeightQuery);
  if (common.LogSession) writeDebugLogLine("Profile window: " + std::to_string(window));
}

void OpenSystemWindow(int& window) {
  WindowDescription description;
  if (openChildWindow(window, description, SystemWindowGeometry(), kSystemMenu, "Tavrolen Limited System Response")) {
    setStatusParts(kSoundingStatusWidths);
  }
  // Outside the block above, so that a window already open comes forward too; the test skips
  // activation when opening failed.
  if (childWindowIsOpen(window)) WindowActivate(window);
}

void OpenSuiteWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                     int& state) {
  if (openChildWindow(window, description, {x, y, width, height, state}, kSuiteMenu, "Tavrolen Limited Model Suite")) {
    setStatusParts(kSoundingStatusWidths);
    WMenuToolbar(kSuiteToolbar, window);
  }
  // Stored whether or not a window was newly opened, because CloseSoundingWindow and
  // CloseSuiteWindow find the suite by this number, not by the caller's variable.
  stateCommon().SuiteWindow = window;
  if (childWindowIsOpen(window)) WindowActivate(window);
}

void OpenWellLogWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  WindowDescription description;
  if (openChildWindow(common.WellLogWindow, description,
                      {settings.WellLogX, settings.WellLogY, common.WellLogW, common.WellLogH, settings.WellLogState},
                      kWellLogMenu, "Tavrolen Limited Well Log Processing")) {
    setStatusParts(kRootStatusWidths);
  }
  // Deleting needs an open window, which the opening call has made current. Marine mode returns
  // early and keeps the vertical resistivity items.
  if (!childWindowIsOpen(common.WellLogWindow) || common.MarineMode) return;
  for (const int item : kVerticalLogItems) deleteMenuItem(item);
}

// No window is named, so the caller must have made the right one current.
void DropMenuItems() {
  deleteMenuItem(40069);
  deleteMenuItem(40073);
}

// The argument is ignored and the mode words decide. TEM mode has no branch, so it gets 30011
// unless another mode is set.
void SetMainMenu(int) {
  const StateCommon& modes = stateCommon();
  int menu = 30011;
  if (modes.ReducedMode) {
    menu = 30045;
  } else if (modes.MarineMode) {
    menu = 30022;
  } else if (modes.BoreholeMode) {
    menu = 30033;
  }
  WMenu(menu, kRootWindow);
}


}  // namespace orva
