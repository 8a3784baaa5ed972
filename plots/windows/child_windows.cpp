/*
 * Opens and closes the program's child windows, giving each its menu, caption, status parts and,
 * for some, a toolbar. The named routines pick the geometry words, from their arguments or from
 * the settings and state commons, and hand them by reference to openChildWindow and
 * closeChildWindow, which do the shared work. Opening corrects those words to fit the screen, and
 * closing writes the window's last geometry back. The window numbers link the routines: a number
 * of 1 or more that the toolkit reports open counts as open, and opening such a window again makes
 * it current.
 */
#include "plots/windows/child_windows.h"

#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/windows/menu_items.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "util/debug_log.h"

#include <algorithm>
#include <array>
#include <string>

namespace orva {
namespace {

constexpr int kClosedWindow = -1;
constexpr int kClosedWellLogWindow = 0;
constexpr int kChildWindowFlags = 295;  // system menu, boxes, status bar, kept above the root window
constexpr int kLeastChildSize = 200;    // pixels
constexpr int kScreenWidthQuery = 1;
constexpr int kScreenHeightQuery = 2;
constexpr int kStateQuery = 9;
constexpr int kXQuery = 5;
constexpr int kYQuery = 6;
constexpr int kWidthQuery = 1;
constexpr int kHeightQuery = 2;

constexpr int kSystemMenu = 30039;
constexpr int kSuiteMenu = 30024;
constexpr int kSuiteToolbar = 30111;
constexpr int kWellLogMenu = 30009;
// The vertical-log items of the well-log menu, which only marine logs have.
constexpr std::array<int, 4> kVerticalLogItems = {40162, 40163, 40154, 40161};

// The count comes from the array's type, so it cannot disagree with the widths passed.
template <std::size_t N>
void setStatusParts(const std::array<int, N>& widths) {
  WindowStatusParts(static_cast<int>(N), widths.data());
}

// The size at least 200 and at most the screen's (a screen smaller than that still gets 200), the
// corner where the window fits on the screen.
void holdOnScreen(ChildGeometry g) {
  const int screenWidth = WScreenQuery(kScreenWidthQuery);
  const int screenHeight = WScreenQuery(kScreenHeightQuery);
  // The inner maximum keeps the upper bound at 200 or more; std::clamp is undefined when its
  // bounds are reversed.
  g.width = std::clamp(g.width, kLeastChildSize, std::max(kLeastChildSize, screenWidth));
  g.height = std::clamp(g.height, kLeastChildSize, std::max(kLeastChildSize, screenHeight));
  // Uses the width just corrected: one of 5000 on a screen 1920 wide becomes 1920, which leaves 0
  // as the sole x that fits.
  g.x = std::clamp(g.x, 0, std::max(0, screenWidth - g.width));
  g.y = std::clamp(g.y, 0, std::max(0, screenHeight - g.height));
}

bool isOpen(int window) { return window >= 1 && windowIsOpen(window); }

}  // namespace

bool openChildWindow(int& window, WindowDescription& description, ChildGeometry g, int menu,
                     std::string_view caption) {
  // An open window keeps its geometry words and the description untouched; false tells the caller
  // not to set it up a second time.
  if (isOpen(window)) {
    WindowChoose(window);
    return false;
  }
  holdOnScreen(g);
  // A state other than normal or maximised, such as one never set, opens the window normal, and
  // the correction is stored.
  if (g.state != kWindowStateNormal && g.state != kWindowStateMaximised) g.state = kWindowStateNormal;
  description.Flags = kChildWindowFlags;
  description.X = g.x;
  description.Y = g.y;
  description.Width = g.width;
  description.Height = g.height;
  description.MenuId = menu;
  description.Caption.assign(caption);
  WindowOpenChild(window, kChildWindowFlags, g.x, g.y, g.width, g.height, menu, {}, 0, caption);
  // The description and geometry are already filled in at this point, even though no window came
  // of it.
  if (window < 1) return false;
  WindowChildSettings(g.width, g.height, g.x, g.y, g.state);
  return true;
}

void closeChildWindow(int& window, ChildGeometry g, int heightAdded, int closedNumber) {
  // A window that is not open skips the queries, so its kept geometry is not overwritten.
  if (isOpen(window)) {
    WindowChoose(window);
    g.state = WindowQuery(kStateQuery);
    // When maximised, just the state is kept, so the window still has its earlier normal size to
    // return to.
    if (g.state == kWindowStateNormal) {
      g.x = WindowQuery(kXQuery);
      g.y = WindowQuery(kYQuery);
      g.width = WindowQuery(kWidthQuery);
      // heightAdded makes up for height that the query leaves out: 572 pixels with a toolbar of 28
      // are kept as 600, and without it the window would shrink by 28 at each reopening.
      g.height = WindowQuery(kHeightQuery) + heightAdded;
    }
    WindowCloseChild(window);
  }
  WindowChoose(kRootWindow);
  window = closedNumber;
}

void OpenInversionWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                         int& state) {
  // The five integers are bound as references, so the caller's own variables receive the corrected
  // geometry. An early return covers both a failed opening and a window already open, which is
  // then not activated here.
  if (!openChildWindow(window, description, {x, y, width, height, state}, 0, "Tavrolen Limited Inversion")) return;
  setStatusParts(kSoundingStatusWidths);
  WindowActivate(window);
  if (stateCommon().LogSession) writeDebugLogLine("Sounding window: " + std::to_string(window));
}

void OpenSystemWindow(int& window) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // The description serves this call alone and is dropped afterwards.
  WindowDescription description;
  // The height is kept in StateCommon and the other four words in the settings; CloseSystemWindow
  // must name the same five.
  if (openChildWindow(window, description,
                      {settings.SystemX, settings.SystemY, settings.SystemW, common.SystemH, settings.SystemState},
                      kSystemMenu, "Tavrolen Limited System Response")) {
    setStatusParts(kSoundingStatusWidths);
  }
  // Asked separately from the opening, so a window that was already open is activated as well.
  if (isOpen(window)) WindowActivate(window);
}

void OpenSuiteWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                     int& state) {
  if (openChildWindow(window, description, {x, y, width, height, state}, kSuiteMenu, "Tavrolen Limited Model Suite")) {
    setStatusParts(kSoundingStatusWidths);
    WMenuToolbar(kSuiteToolbar, window);
  }
  // Copied whether or not the window was opened now, because CloseSoundingWindow and
  // CloseSuiteWindow find the suite through this number.
  stateCommon().SuiteWindow = window;
  if (isOpen(window)) WindowActivate(window);
}

void OpenProfileWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                       int& state, const Text20& profileName, bool marineMode, bool emConductivity, bool tem) {
  // Marine mode is tested first, so a marine log with tem set gets menu 30040, not 30043. The
  // toolbar below goes by emConductivity first and ignores marine mode, so menu and toolbar are
  // chosen independently.
  const int menu = marineMode ? 30040 : (tem ? 30043 : 30008);
  const std::string caption = "Tavrolen Sounding Profile: " + std::string(trimmedText(profileName));
  if (!openChildWindow(window, description, {x, y, width, height, state}, menu, caption)) return;
  setStatusParts(kProfileStatusWidths);
  StateCommon& common = stateCommon();
  // Must be read before the toolbar is added, since the difference between the two heights is the
  // toolbar's.
  const int heightBefore = WindowQuery(kHeightQuery);
  WMenuToolbar(emConductivity ? 30114 : (tem ? 30115 : 30108), window);
  // Measured while the stored value is still 0 and then reused: 600 before and 572 after gives 28.
  // CloseProfileWindow adds it back to the height it keeps.
  if (common.ProfileToolbarHeight == 0) common.ProfileToolbarHeight = heightBefore - WindowQuery(kHeightQuery);
  if (common.LogSession) writeDebugLogLine("Profile window: " + std::to_string(window));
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
  // The items can be deleted only from a window that is there, so a failed opening stops here;
  // marine mode keeps them.
  if (!isOpen(common.WellLogWindow) || common.MarineMode) return;
  for (const int item : kVerticalLogItems) deleteMenuItem(item);
}

void CloseSoundingWindow() {
  // The suite goes first, while the sounding window is still open. That leaves the root window
  // current, and closeChildWindow then chooses the sounding window itself before asking for its
  // geometry.
  if (stateCommon().SuiteWindow > 0) CloseSuiteWindow();
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  closeChildWindow(common.SoundingWindow,
                   {settings.SoundingX, settings.SoundingY, settings.SoundingW, settings.SoundingH,
                    settings.SoundingState},
                   common.SoundingToolbarHeight, kClosedWindow);
}

void CloseProfileWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // ProfileToolbarHeight is 0 until a profile window has been opened, in which case nothing is
  // added.
  closeChildWindow(common.ProfileWindow,
                   {settings.ProfLineX, settings.ProfLineY, settings.ProfLineW, settings.ProfLineH,
                    settings.ProfLineState},
                   common.ProfileToolbarHeight, kClosedWindow);
}

void CloseWellLogWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // The closed number is 0 here, not -1; both fail the test for 1 or more in isOpen, so code that
  // compares with -1 would miss a closed well log.
  closeChildWindow(common.WellLogWindow,
                   {settings.WellLogX, settings.WellLogY, common.WellLogW, common.WellLogH, settings.WellLogState}, 0,
                   kClosedWellLogWindow);
}

void CloseSystemWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  closeChildWindow(common.SystemWindow,
                   {settings.SystemX, settings.SystemY, settings.SystemW, common.SystemH, settings.SystemState}, 0,
                   kClosedWindow);
}

void CloseSuiteWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // Width and height go to StateCommon, while position and state go to the settings. The -1 stored
  // in SuiteWindow also keeps CloseSoundingWindow from closing the suite a second time.
  closeChildWindow(common.SuiteWindow,
                   {settings.SuiteX, settings.SuiteY, common.SuiteW, common.SuiteH, settings.SuiteState}, 0,
                   kClosedWindow);
}

}  // namespace orva
