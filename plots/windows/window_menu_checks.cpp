// The check marks of the root, profile, well-log, model-suite and system-response windows (see
// menu_checks.h).

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "plots/windows/menu_check_rules.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/menu_items.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"

#include <array>
#include <string_view>

namespace orva {
namespace {

constexpr int kZoomItem = 40024;

// The root window's commands that create, open or import data (40033 is the root toolbar's import
// button).
constexpr std::array<int, 7> kMapDataCommands = {40028, 40055, 40033, 40110, 40103, 40106, 40133};
constexpr int kSortSoundingsItem = 40261;

// A pane's display modes and their radio items.
struct PaneMode {
  std::string_view tag;
  int item;
};
// The panes share tags but not items: "NONE" checks 40131 for the data pane and 40132 for the
// model pane.
constexpr std::array<PaneMode, 4> kDataPaneModes = {{{"ZABO", 40128}, {"PROF", 40126}, {"NONE", 40131}, {"SECS", 40124}}};
constexpr std::array<PaneMode, 4> kModelPaneModes = {{{"ZABO", 40125}, {"NONE", 40132}, {"SECS", 40129}, {"ELEV", 40130}}};

// Checks the item of the tag and unchecks the others; false (nothing changed) for a tag that is no
// mode of the pane.
template <std::size_t N>
bool setPaneMode(const std::array<PaneMode, N>& modes, std::string_view tag) {
  // Looks for the tag before touching any mark, since a single pass would uncheck every item for
  // an unknown tag.
  bool known = false;
  for (const PaneMode& mode : modes) known = known || mode.tag == tag;
  if (!known) return false;
  for (const PaneMode& mode : modes) setMenuCheck(mode.item, mode.tag == tag);
  return true;
}

// Profile types whose early-time, late-time and voltage views apply.
bool hasTemViews(std::string_view type) {
  return isAnyOf(type, {kGroundedWireTEM, kCentralLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                        kVerticalHFieldTEM});
}

void setMajorMinor(int majorItem, int minorItem, bool major, bool& minor) {
  // The minor word itself is cleared, so the stored switch and the mark agree.
  if (!major) minor = false;
  setMenuCheck(majorItem, major);
  setMenuCheck(minorItem, minor);
}

// Grid items whose switches nothing sets.
void uncheckUnusedGrid() {
  setMenuCheck(40153, false);
  setMenuCheck(40152, false);
}

}  // namespace

void SetMapMenuChecks() {
  WindowChoose(kRootWindow);
  StateCommon& state = stateCommon();
  setMenuCheck(40102, state.LGRIDNMP);
  setMenuCheck(40101, state.LGRIDJMP);
  if (!state.BoreholeMode) setMenuCheck(40216, settingsCommon().LVSource);
  setPasteItems(true);
  // Settles the mode words before the marks are set. With LZOOM and DragDrawMode both on,
  // DragDrawMode is cleared and only 40024 is checked; with DragDrawMode and PointClickMode on and
  // zoom off, only 40054 is.
  if (state.LZOOM) {
    state.PointClickMode = false;
    state.DragDrawMode = false;
  } else if (state.DragDrawMode) {
    state.PointClickMode = false;
  }
  // Line projection has no word of its own; it is what remains when the other three are off.
  const bool lineProjection = !state.LZOOM && !state.DragDrawMode && !state.PointClickMode;
  setMenuCheck(kZoomItem, state.LZOOM);
  setMenuCheck(40054, state.DragDrawMode);
  setMenuCheck(40116, state.PointClickMode);
  setMenuCheck(40115, lineProjection);
  if (!state.BoreholeMode) {
    setMenuCheck(40211, state.SelectProfiles);
    setMenuCheck(40212, state.SelectSoundings);
  }
  // Both numbers must be 0 or below, so one open sounding is enough to grey the item.
  setMenuEnabled(kSortSoundingsItem, state.OpenProfile <= 0 && state.OpenSounding <= 0);
}

void SetMapMenuEnable(int enable) {
  WindowChoose(kRootWindow);
  for (const int command : kMapDataCommands) setMenuEnabled(command, enable != 0);
  setMenuEnabled(kSortSoundingsItem, true);
  // Must follow the loop, which for a nonzero enable has just enabled 40028 and 40033, two of the
  // buttons greyed here.
  if (stateCommon().ReducedMode) greyDataEntryButtons();
}

void SetProfileMenuChecks(ProfileRecord& profile) {
  StateCommon& state = stateCommon();
  SettingsCommon& settings = settingsCommon();
  // Cleared ahead of the mark for 40265 further down, so a profile without IP data in all its
  // parts shows that view unchecked.
  if (!profile.AllHaveIP) state.ProfileIPView = false;
  setGridChecks(state.LGRIDJPD, state.LGRIDNPD, state.LGRIDJPM, state.LGRIDNPM);
  // The first copy exists only when the count is at least 1; for an empty profile the Depth in
  // Feet item stays as it was.
  if (copyCount(profile) >= 1) setDepthInFeet(profile.SoundingCopies(1).LengthUnit.view());
  if (state.MarineMode) setMenuCheck(40182, state.LinearDataAxis);
  // The same paste-to-all items as in the root window, now set on the profile window's menu.
  setPasteItems(true);
  setMenuCheck(kZoomItem, state.LZOOM);
  // Here layered governs equivalence, the reverse of the sounding window, where LEQUIV switches
  // LAYERED on. It has to run before 40012 is marked, or the menu would show equivalence checked
  // while layered is off.
  if (!settings.LAYEREDP) settings.LEQUIVP = false;
  setMenuCheck(40026, settings.LAYEREDP);
  // For other profile types these three items are left untouched rather than unchecked.
  if (hasTemViews(profile.ProfileDataType.view())) {
    setMenuCheck(40228, state.LEarlyRhoa);
    setMenuCheck(40229, state.LateRhoa);
    setMenuCheck(40071, state.RawDataPlot);
  }
  setMenuCheck(40012, settings.LEQUIVP);
  setMenuCheck(40019, settings.LSMOOTHP);
  setMenuCheck(40150, state.LDATALINE);
  setMenuCheck(40172, state.LINECOLORS);

  const std::string_view modelMode = profile.ModelPaneMode.view();
  if (setPaneMode(kModelPaneModes, modelMode)) {
    // Both section modes, "SECS" and "ELEV", enable the two dependent items; "ZABO" and "NONE"
    // grey them.
    const bool section = modelMode == "SECS" || modelMode == "ELEV";
    setMenuEnabled(40159, section);
    setMenuEnabled(40232, section);
    // The mark is dropped outside a section mode but VerticalResistivityView keeps its value, so
    // the check returns with the section.
    setMenuCheck(40232, section && state.VerticalResistivityView);
  }
  setMenuCheck(40265, state.ProfileIPView);
  const std::string_view dataMode = profile.DataPaneMode.view();
  // Only the data pane's "SECS" enables 40158. A tag unknown to the pane leaves this item, like
  // the radio marks, unchanged.
  if (setPaneMode(kDataPaneModes, dataMode)) setMenuEnabled(40158, dataMode == "SECS");
}

void SetWellLogMenuChecks() {
  StateCommon& state = stateCommon();
  const SettingsCommon& settings = settingsCommon();
  setMenuCheck(kZoomItem, state.LZOOM);
  // Each pair is independent: clearing LGRIDJL takes LGRIDNL with it and leaves the conductance
  // grid alone.
  setMajorMinor(40081, 40082, state.LGRIDJL, state.LGRIDNL);
  setMajorMinor(40083, 40084, state.LGRIDJC, state.LGRIDNC);
  // Pairs each item with a copy of its switch taken at this call, so the function must run again
  // after a switch changes. A new panel needs its row here and the array size raised.
  const std::array<std::pair<int, bool>, 8> panels = {{{40078, settings.ShowHorizontalLog},
                                                       {40162, settings.ShowVerticalLog},
                                                       {40085, settings.ShowHorizontalLayered},
                                                       {40163, settings.ShowVerticalLayered},
                                                       {40080, settings.ShowConductance},
                                                       {40154, settings.ShowResistance},
                                                       {40079, settings.ShowConductanceSegments},
                                                       {40161, settings.ShowResistanceSegments}}};
  for (const auto& [item, shown] : panels) setMenuCheck(item, shown);
}

void SetSuiteMenuChecks() {
  const StateCommon& state = stateCommon();
  setMenuCheck(kZoomItem, state.LZOOM);
  setMenuCheck(40245, state.LabelsShown);
  setMenuCheck(40098, state.LINEARMOD);
  // Inverted, because the item stands for the linear axis: LogData on leaves it unchecked.
  setMenuCheck(40182, !settingsCommon().LogData);
  uncheckUnusedGrid();
}

void SetSystemMenuChecks() {
  // LZOOM is one word shared by all the windows' menus, so zoom switched on in one shows as
  // checked in the others once their marks are set again.
  setMenuCheck(kZoomItem, stateCommon().LZOOM);
  uncheckUnusedGrid();
}

}  // namespace orva
