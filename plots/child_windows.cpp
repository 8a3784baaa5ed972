// The child windows, the root menu and the sounding window's menu and caption (see child_windows.h).

#include "plots/child_windows.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "util/debug_log.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kClosedWindow = -1;  // child-window number of a closed window
constexpr int kClosedWellLogWindow = 0;
constexpr int kChildWindowFlags = 295;  // system menu, boxes, status bar, kept above the root window
constexpr int kLeastChildSize = 200;    // pixels

// The geometry words of a child window in SettingsCommon.
struct Geometry {
  int* x;
  int* y;
  int* width;
  int* height;
  int* state;
};

// Keeps the geometry of the open child window `window` (its state always, position and size only in
// the normal state; barsHeight added to the height, the height its menu bar and toolbar took from
// the size it was opened with), closes it and makes the root window current; window becomes
// closedNumber.
void closeChild(int& window, const Geometry& geometry, int closedNumber, int barsHeight = 0) {
  if (windowIsOpen(window) && window != kRootWindow) {
    WindowChoose(window);
    *geometry.state = WindowQuery(9);
    if (*geometry.state == kWindowStateNormal) {
      *geometry.x = WindowQuery(5);
      *geometry.y = WindowQuery(6);
      if (geometry.width != nullptr) *geometry.width = WindowQuery(1);
      if (geometry.height != nullptr) *geometry.height = WindowQuery(2) + barsHeight;
    }
    WindowCloseChild(window);
  }
  WindowChoose(kRootWindow);
  window = closedNumber;
}

// Opens a child window (or makes the open one current); true when it was opened now.
bool openChild(int& window, WindowDescription& description, int& x, int& y, int& width, int& height, int& state,
               std::string_view caption) {
  if (window >= 1 && windowIsOpen(window)) {
    WindowChoose(window);
    return false;
  }
  width = std::max(width, kLeastChildSize);
  height = std::max(height, kLeastChildSize);
  description.Flags = kChildWindowFlags;
  description.X = x;
  description.Y = y;
  description.Width = width;
  description.Height = height;
  WindowOpenChild(window, kChildWindowFlags, x, y, width, height, 0, {}, 0, caption);
  if (window < 1) return false;
  if (state != kWindowStateNormal && state != kWindowStateMaximised) state = kWindowStateNormal;
  WindowChildSettings(width, height, x, y, state);
  return true;
}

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

bool isOneOf(const DataTypeName& type, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return sameDataType(type, name); });
}

constexpr std::initializer_list<std::string_view> kLandTemTypes = {
    kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM,     kSegmentedWireTEM,
    kSegmentedWireLOTEM, kGroundedWireTEM, kVerticalHFieldTEM};

SoundingMenuChoice soundingMenuChoice(const SoundingRecord& sounding) {
  const DataTypeName& type = sounding.DataType;
  const StateCommon& modes = stateCommon();
  SoundingMenuChoice choice;
  if (modes.MarineMode) {
    choice.menu = 30023;
  } else if (sameDataType(type, kSchlumbergerArray)) {
    choice.menu = 30013;
  } else if (modes.BoreholeMode) {
    choice.menu = 30036;
  } else if (isOneOf(type, kLandTemTypes)) {
    choice.menu = 30026;
  } else {
    choice.menu = 30013;
  }
  const bool twoComponents = sounding.NumComponents >= 2;
  if (isOneOf(type, {kMagnetotelluricData, kControlledSourceMT})) {
    choice.toolbar = 30103;
    choice.deleted = {40001, 40042, 40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (sameDataType(type, kEmConductivityData)) {
    choice.toolbar = 30105;
    choice.deleted = {40071, 40072, 40089, 40091, 40092, 40093};
  } else if (isOneOf(type, kLandTemTypes)) {
    choice.toolbar = 30104;
    choice.deleted = {40027, 40089, 40091, 40092, 40093};
    if (isOneOf(type, {kCoincidentLoopTEM, kVerticalHFieldTEM})) {
      choice.deleted.insert(choice.deleted.end(), {40228, 40229});
    }
  } else if (isOneOf(type, {kHorizontalCoplanar, kVerticalCoplanar, kVerticalCoaxial})) {
    choice.toolbar = 30102;
    choice.deleted = {30106, 40061, 40042, 40050, 40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (isOneOf(type, {kMarineTEMInlineE, kMarineTEMBroadsideE, kMarineTEMCrosslineH, kMarineFEMInlineE,
                            kMarineFEMBroadsideE, kMarineTEMEHData})) {
    choice.toolbar = 30109;
    if (isOneOf(type, {kMarineFEMInlineE, kMarineFEMBroadsideE})) choice.deleted = {40181};
  } else if (isOneOf(type, {kSurfaceBoreholeEz, kSurfaceBoreholeHz})) {
    choice.toolbar = 30109;
    choice.deleted = {40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (sameDataType(type, kCircularLoopHz)) {
    choice.toolbar = 30102;
    choice.deleted = {40001, 30106, 40061, 40042, 40050, 40027, 40071, 40072, 40089, 40091, 40092, 40093};
  } else if (sameDataType(type, kSchlumbergerArray)) {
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

bool currentIsSoundingWindow() {
  const int window = stateCommon().SoundingWindow;
  return window >= 1 && windowIsOpen(window) && windowTable().current == window;
}

// A status-bar text of 20 characters: the formatted value followed by its words.
std::string statusText(std::string_view formatted, std::string_view words) {
  std::string text(formatted);
  text += words;
  text.resize(20, ' ');
  return text;
}

}  // namespace

void SetSoundingMenu(SoundingRecord& sounding, int window) {
  if (window < 1 || !windowIsOpen(window)) return;
  const SoundingMenuChoice choice = soundingMenuChoice(sounding);
  WindowChoose(window);
  WMenu(choice.menu, window);
  WMenuToolbar(choice.toolbar, window, 1);
  for (const int item : choice.deleted) WMenuItemDelete(item);
  const SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  if (settings.SoundingState == kWindowStateNormal && common.SoundingToolbarHeight == 0) {
    common.SoundingToolbarHeight = settings.SoundingH - WindowQuery(2);
  }
}

void CloseSoundingWindow() {
  if (stateCommon().SuiteWindow > 0) CloseSuiteWindow();
  SettingsCommon& settings = settingsCommon();
  closeChild(stateCommon().SoundingWindow,
             {&settings.SoundingX, &settings.SoundingY, &settings.SoundingW, &settings.SoundingH,
              &settings.SoundingState},
             kClosedWindow, stateCommon().SoundingToolbarHeight);
}

void CloseProfileWindow() {
  SettingsCommon& settings = settingsCommon();
  closeChild(stateCommon().ProfileWindow,
             {&settings.ProfLineX, &settings.ProfLineY, &settings.ProfLineW, &settings.ProfLineH,
              &settings.ProfLineState},
             kClosedWindow);
}

void CloseWellLogWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  closeChild(common.WellLogWindow,
             {&settings.WellLogX, &settings.WellLogY, &common.WellLogW, &common.WellLogH, &settings.WellLogState},
             kClosedWellLogWindow);
}

void CloseSystemWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  closeChild(common.SystemWindow,
             {&settings.SystemX, &settings.SystemY, &settings.SystemW, &common.SystemH, &settings.SystemState},
             kClosedWindow);
}

void CloseSuiteWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  closeChild(common.SuiteWindow,
             {&settings.SuiteX, &settings.SuiteY, &common.SuiteW, &common.SuiteH, &settings.SuiteState},
             kClosedWindow);
}

void OpenInversionWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                         int& state) {
  if (!openChild(window, description, x, y, width, height, state, "Tavrolen Limited Inversion")) return;
  setStatusParts(kSoundingStatusWidths);
  WindowActivate(window);
  if (stateCommon().LogSession) writeDebugLogLine("Sounding window: " + std::to_string(window));
}

void OpenProfileWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                       int& state, const Text20& profileName, bool, bool, bool) {
  const std::string caption = "Tavrolen Sounding Profile: " + std::string(trimmedText(profileName));
  if (!openChild(window, description, x, y, width, height, state, caption)) return;
  setStatusParts(kProfileStatusWidths);
  if (stateCommon().LogSession) writeDebugLogLine("Profile window: " + std::to_string(window));
}

void SetMainMenu(int) {
  const StateCommon& modes = stateCommon();
  const int menu = modes.MarineMode ? 30022 : (modes.BoreholeMode ? 30033 : 30011);
  WMenu(menu, kRootWindow);
}

void ShowTitle(SoundingRecord& sounding, SmoothTwin& twin) {
  if (!currentIsSoundingWindow()) return;
  WindowTitle("Tavrolen 1-D Sounding Inversion [" + std::string(trimmedText(sounding.SoundingName)) + "]");
  const std::string blank(20, ' ');
  WindowStatusText(1, statusText(formatInteger(sounding.NumPoints, 4), " Points"));
  WindowStatusText(2, statusText(formatInteger(sounding.NumLayers, 3), " Layers"));
  WindowStatusText(3, isTrue(sounding.ResponseValid)
                          ? statusText(formatFixed(sounding.MisfitPercent, 8, 2), "% RMS")
                          : blank);
  const bool smooth = isTrue(twin.ResponseValid);
  WindowStatusText(4, smooth ? statusText(formatInteger(twin.NumLayers, 3), " Smooth Layers") : blank);
  WindowStatusText(5, smooth ? statusText(formatFixed(twin.MisfitPercent, 8, 2), "% RMS") : blank);
}

}  // namespace orva
