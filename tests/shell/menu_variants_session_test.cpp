// The items whose texts differ between menus, in the root, sounding and profile windows of each menu
// mode through the program's own loop: the item text each window's menu bar shows and the
// status-bar text the pointer on the item gives (an item without a text of its own leaves the bar
// empty): New Model of the sounding and profile windows, New Isotropic and New Anisotropic Model of
// the marine sounding window, the new-sounding items, and the export items of models, synthetics and
// USF files with their own access keys and texts per menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "shell/core/menu_mode_option.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::menu_variants_session {
namespace {

constexpr int kWennerSounding = 3;  // of the example database

enum class Window { Root, Sounding, Profile };

int windowNumber(Window window) {
  switch (window) {
    case Window::Root:
      return kRootWindow;
    case Window::Sounding:
      return stateCommon().SoundingWindow;
    case Window::Profile:
      return stateCommon().ProfileWindow;
  }
  return -1;
}

struct Variant {
  Window window;
  int command;
  const char* item;
  const char* status;  // "" for an item without a status-bar text of its own
};

struct ModeVariants {
  MenuMode mode;
  std::vector<Variant> variants;
};

const std::vector<ModeVariants>& modeVariants() {
  static const std::vector<ModeVariants> table = {
      {MenuMode::Land,
       {{Window::Root, 40034, "&Model", "Create new Model"},
        {Window::Root, 40067, "Resistivty/&IP Sounding", ""},
        {Window::Root, 40037, "DC Resistivty Sounding", "Create new DC Resistivty Sounding"},
        {Window::Root, 40088, "&EM Conductivity Sounding", ""},
        {Window::Root, 40039, "&Frequency EM Sounding", "Create new Frequency EM Sounding"},
        {Window::Root, 40062, "&MT Sounding", ""},
        {Window::Root, 40058, "XYZ &Smooth Model File", "Export smooth models to XYZ file"},
        {Window::Root, 40112, "Export database to &USF format", "Export all soundings in database to USF format file"},
        {Window::Sounding, 40034, "New Model", "Create  model"},
        {Window::Sounding, 40017, "ASCII &Synthetics File", "Export synthetics from layered model to ASCII file"},
        {Window::Sounding, 40018, "ASCII S&mooth Synthetics File", "Export synthetics from smooth model to ASCII file"},
        {Window::Sounding, 40049, "ASCII &Model File", "Export layered model to ASCII file"},
        {Window::Sounding, 40058, "&Smooth Model File", "Export Smooth model to ASCII file"},
        {Window::Sounding, 40112, "&USF format ASCII file", "Export This sounding to USF format file"},
        {Window::Profile, 40034, "New Model", "Create new Model"},
        {Window::Profile, 40266, "Clear M&odels", "Clear the models of the profile's soundings"},
        {Window::Profile, 40049, "XYZ &Model File", "Export layered models to XYZ file"},
        {Window::Profile, 40058, "XYZ &Smooth Model File", "Export smooth models to XYZ file"},
        {Window::Profile, 40112, "Profile to &USF format", "Export all soundings in profile to USF format file"}}},
      {MenuMode::Tem,
       {{Window::Sounding, 40034, "New Model", "Create  model"},
        {Window::Sounding, 40018, "ASCII S&mooth Synthetics File", "Export synthetics from smooth model to ASCII file"},
        {Window::Sounding, 40058, "&Smooth Model File", "Export Smooth model to ASCII file"},
        {Window::Profile, 40034, "New Model", "Create new Model"}}},
      {MenuMode::Marine,
       {{Window::Root, 40034, "&Isotropic Model", "Create new Isotropic Model"},
        {Window::Root, 40164, "&Anisotropic Model", "Create new Anisotropic Model"},
        {Window::Root, 40058, "XYZ &Smooth Model File", "Export smooth models to XYZ data file"},
        {Window::Sounding, 40034, "New &Isotropic Model", "Create new isotropic model"},
        {Window::Sounding, 40164, "New &Anisotropic Model", "Create new Anisotropic Model"},
        {Window::Sounding, 40017, "ASCII &Synthetics File", "Export synthetic from layered model to ASCII file"},
        {Window::Sounding, 40018, "ASCII Smoot&h Synthetics File", "Export synthetic from smooth model to ASCII file"},
        {Window::Sounding, 40049, "ASCII &Model File", "Export Layered model to ASCII file"},
        {Window::Sounding, 40058, "Sm&ooth Model File", "Export Smooth model to ASCII file"},
        {Window::Profile, 40034, "New Model", "Create new Model"},
        {Window::Profile, 40058, "XYZ &Smooth Model File", "Export smooth models to XYZ file"}}},
      {MenuMode::SurfaceToBorehole,
       {{Window::Root, 40034, "&Model", "Create new Model"},
        {Window::Root, 40112, "Database to &USF format", "Export all soundings in database to USF format file"},
        {Window::Sounding, 40034, "New Model", "Create  model"},
        {Window::Sounding, 40018, "ASCII S&mooth Synthetics File", "Export synthetics from Smooth model to ASCII file"}}},
      {MenuMode::Reduced,
       {{Window::Root, 40112, "Export database to &USF format", "Export all soundings in database to USF format file"},
        {Window::Sounding, 40018, "ASCII S&mooth Synthetics File", "Export synthetics from smooth model to ASCII file"},
        {Window::Sounding, 40058, "&Smooth Model File", "Export Smooth model to ASCII file"}}},
  };
  return table;
}

TEST(MenuVariants, EachWindowShowsItsOwnItemTextAndStatusBarText) {
  for (const ModeVariants& mode : modeVariants()) {
    SCOPED_TRACE(std::string(menuModeOption(mode.mode)));
    const auto session = testing_support::startExampleSession(kWennerSounding, mode.mode);
    ASSERT_NE(session, nullptr);
    for (const Variant& variant : mode.variants) {
      const int window = windowNumber(variant.window);
      SCOPED_TRACE("window " + std::to_string(window) + " menu " + std::to_string(windowSlot(window).menuId) +
                   " item " + std::to_string(variant.command));
      ASSERT_TRUE(windowIsOpen(window));
      platform::NativeWindow& native = *windowSlot(window).native;
      const auto state = windowSlot(window).menu->state(variant.command);
      ASSERT_TRUE(state.has_value());
      EXPECT_EQ(state->text, variant.item);
      ASSERT_TRUE(platform::simulateMenuHover(native, variant.command));
      EXPECT_EQ(native.statusSimpleText(), variant.status);
      platform::simulateMenuClose(native);
    }
  }
}

}  // namespace
}  // namespace orva::menu_variants_session
