/*
 * Picks the menu bar and toolbar that the root window and the sounding window carry, and trims the
 * items that do not fit the sounding shown. For the sounding window the choice is first worked out
 * as plain data, from the data type, the component count and the shared mode words, without
 * touching a window. SetSoundingMenu then makes the window current, attaches both bars and deletes
 * items. Those deletions name no window, so they have to come after the other two steps.
 */
#include "plots/windows/window_menus.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "plots/windows/menu_items.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <vector>

namespace orva {
namespace {

constexpr int kHeightQuery = 2;

struct SoundingMenuChoice {
  int menu = 0;
  int toolbar = 0;
  // Stays empty for marine types other than the two FEM E ones, so their bars are left whole.
  std::vector<int> deleted;
};

int soundingMenu(const DataTypeName& type, const StateCommon& modes) {
  if (modes.ReducedMode) return 30046;
  if (modes.MarineMode) return 30023;
  // Tested ahead of TEM and borehole mode, so such a sounding keeps 30013 in both; reduced and
  // marine mode still win over it.
  if (sameDataType(type, kSchlumbergerArray)) return 30013;
  if (modes.TemMode) return 30026;
  if (modes.BoreholeMode) return 30036;
  if (isLandTem(type)) return 30026;
  return 30013;
}

SoundingMenuChoice soundingMenuChoice(const SoundingRecord& sounding, const StateCommon& modes) {
  const DataTypeName& type = sounding.DataType;
  SoundingMenuChoice choice;
  choice.menu = soundingMenu(type, modes);
  // Read only by the last two branches. A Schlumberger sounding with one component loses six
  // items, with two components only 40071 and 40072.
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

void SetMainMenu(int) {
  const StateCommon& modes = stateCommon();
  // TEM mode is not asked about here: with it alone set, this value stands.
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

void SetSoundingMenu(SoundingRecord& sounding, int window) {
  if (window < 1 || !windowIsOpen(window)) return;
  StateCommon& common = stateCommon();
  const SoundingMenuChoice choice = soundingMenuChoice(sounding, common);
  WindowChoose(window);
  WMenu(choice.menu, window);
  WMenuToolbar(choice.toolbar, window, 1);
  for (const int item : choice.deleted) deleteMenuItem(item);
  const SettingsCommon& settings = settingsCommon();
  // Zero means not measured yet, so later calls keep the stored height. The bars must already be
  // attached, because the difference is what they take: a SoundingH of 700 and a queried height of
  // 640 store 60.
  if (settings.SoundingState == kWindowStateNormal && common.SoundingToolbarHeight == 0) {
    common.SoundingToolbarHeight = settings.SoundingH - WindowQuery(kHeightQuery);
  }
}

void DropMenuItems() {
  deleteMenuItem(40069);
  deleteMenuItem(40073);
}

}  // namespace orva
