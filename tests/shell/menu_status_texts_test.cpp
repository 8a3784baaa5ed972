// The status-bar texts of the program's menus (its compiled resources) for the commands whose
// texts are documented: each menu that carries the command shows the text meant for that menu (a
// root, profile or sounding window's variant where the command has several). And the item texts
// documented for particular menus, floating menus among them: names, spellings and access keys; and
// the places of the New Model items, under File > New in the root menus and in the File menus of the
// sounding and profile windows.

#include "tests/support/program_resources.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace orva {
namespace {

// The menus, by their resource numbers.
constexpr int kLandRoot = 30011;
constexpr int kMarineRoot = 30022;
constexpr int kBoreholeRoot = 30033;
constexpr int kLandImportPopup = 30002;
constexpr int kNewSoundingPopup = 30005;
constexpr int kProfile = 30008;
constexpr int kTemProfile = 30043;
constexpr int kMarineProfile = 30040;
constexpr int kSounding = 30013;
constexpr int kTemSounding = 30026;
constexpr int kMarineSounding = 30023;
constexpr int kBoreholeSounding = 30036;
constexpr int kRangePopup = 30020;
constexpr int kWellLog = 30009;
constexpr int kSuite = 30024;
constexpr int kSuiteSection = 30029;
constexpr int kSystemResponse = 30039;
constexpr int kArray = 30042;

// A menu's text for a command.
struct MenuText {
  int menu;
  int command;
  const char* text;
};

TEST(MenuStatusTexts, EachMenuShowsTheTextOfItsCommand) {
  const MenuText rows[] = {
      {kSounding, 30106, "Display Bostick Model on Mode plot"},
      {kSounding, 40041, "Export data to ASCII file"},
      {kSounding, 40112, "Export This sounding to USF format file"},
      {kTemSounding, 40235, "Export data to BRASK .TEM file format"},
      {kTemSounding, 40181, "Import System Response from ASCII file"},
      {kTemSounding, 40227, "Toggle Voltage/Apparent Resistivity output for TEM data"},
      {kLandRoot, 40037, "Create new DC Resistivty Sounding"},
      {kLandRoot, 40112, "Export all soundings in database to USF format file"},
      {kLandRoot, 40208, "Import TEM Data from several BRASK .TEM files"},
      {kMarineRoot, 40034, "Create new Isotropic Model"},
      {kMarineRoot, 40179, "Create Marine TEM Data"},
      {kMarineRoot, 40238, "Merge E and H Marine soundings to make joint sounding"},
      {kMarineRoot, 40209, "Import Modall data file and write to column text format"},
      {kMarineRoot, 40181, "Import System Response from ASCII file"},
      {kTemProfile, 40181, "Import and process System Response"},
      {kMarineProfile, 40181, "Import and process System Response"},
      {kBoreholeRoot, 40222, "Create New Sounding"},
      {kProfile, 40011, "Multiple iterations of least squares inversion"},
      {kProfile, 40112, "Export all soundings in profile to USF format file"},
      {kProfile, 40159, "Export Model Section Grid as XYZ fikle"},
      {kProfile, 40034, "Create new Model"},
      {kRangePopup, 40176, "Multiple iterations of least squares inversion"},
      {kWellLog, 40022, "Print graphics or text listings"},
      {kWellLog, 40049, "Export layered model to ASCII file"},
      {kSuite, 40022, "Print graphics display of model suite"},
      {kSuite, 40160, "Export suite data as SEG-Y Traces"},
      {kSuite, 40041, "Export data to ASCII file"},
      {kSuite, 40227, "Toggle Voltage/Apparent Resistivity output for TEM data"},
      {kSuiteSection, 40227, "Toggle Voltage/Apparent Resistivity output for TEM data"},
      {kSystemResponse, 40022, "Print graphics or text listings"},
      {kArray, 40022, "Print graphics or text listings"},
  };
  const ResourceBundle& bundle = resources();
  for (const MenuText& row : rows) {
    SCOPED_TRACE(std::to_string(row.menu) + " " + std::to_string(row.command));
    const auto menu = bundle.statusTexts.find(row.menu);
    ASSERT_NE(menu, bundle.statusTexts.end());
    const auto text = menu->second.find(row.command);
    ASSERT_NE(text, menu->second.end());
    EXPECT_EQ(text->second, row.text);
  }
}

// The text of the first item with the command among the items and their popups, after the titles
// of the popups on the way (" > " between them) when asked; "" when none.
std::string itemText(const std::vector<platform::MenuItemSpec>& items, int command, bool withPopups) {
  for (const platform::MenuItemSpec& item : items) {
    if (!item.popup && item.id == command) return item.text;
    if (const std::string inner = itemText(item.items, command, withPopups); !inner.empty()) {
      return withPopups ? item.text + " > " + inner : inner;
    }
  }
  return {};
}

// Each row's menu resource names its command with the row's text (withPopups: as itemText gives it).
void expectItemTexts(std::span<const MenuText> rows, bool withPopups) {
  const ResourceBundle& bundle = resources();
  for (const MenuText& row : rows) {
    SCOPED_TRACE(std::to_string(row.menu) + " " + std::to_string(row.command));
    const auto menu = bundle.menus.find(row.menu);
    ASSERT_NE(menu, bundle.menus.end());
    EXPECT_EQ(itemText(menu->second.items, row.command, withPopups), row.text);
  }
}

TEST(MenuItemTexts, EachMenuNamesItsCommandAsDocumented) {
  const MenuText rows[] = {
      {kLandRoot, 40037, "DC Resistivty Sounding"},
      {kLandRoot, 40067, "Resistivty/&IP Sounding"},
      {kNewSoundingPopup, 40037, "DC Resistivty Sounding"},
      {kNewSoundingPopup, 40067, "Resistivty/&IP Sounding"},
      {kLandImportPopup, 40063, "MT/CSMT Data from EM&I Data file"},
      {kLandImportPopup, 40065, "MT/CSMT Data from &Geotools TBL file"},
      {kLandImportPopup, 40087, "TEM Data from BRASK .TEM file"},
      {kLandImportPopup, 40208, "TEM Data from several BRASK .TEM files"},
      {kMarineRoot, 40209, "&Modall Data File"},
      {kTemSounding, 40181, "&System Response"},
      {kMarineSounding, 40181, "ASCII &System File"},
      {kMarineSounding, 40236, "ASCII &System File"},
      {kSounding, 40059, "D&XF Graphics File"},
      {kSuite, 40059, "D&XF Graphics File"},
      {kTemSounding, 40151, "&Model Suite"},
      {kMarineSounding, 40151, "&Model Suite"},
      {kBoreholeSounding, 40151, "&Model Suite"},
      {kSuite, 40041, "ASCII &Suite Data File"},
      {kSuite, 40160, "SEG-&Y Suite Data File"},
  };
  expectItemTexts(rows, false);
}

TEST(MenuItemPlaces, TheNewModelItemsStandWhereEachMenuOffersThem) {
  const MenuText rows[] = {
      {kLandRoot, 40034, "&File > &New > &Model"},
      {kMarineRoot, 40034, "&File > &New > &Isotropic Model"},
      {kMarineRoot, 40164, "&File > &New > &Anisotropic Model"},
      {kBoreholeRoot, 40034, "&File > &New > &Model"},
      {kSounding, 40034, "&File > New Model"},
      {kTemSounding, 40034, "&File > New Model"},
      {kBoreholeSounding, 40034, "&File > New Model"},
      {kMarineSounding, 40034, "&File > New &Isotropic Model"},
      {kMarineSounding, 40164, "&File > New &Anisotropic Model"},
      {kProfile, 40034, "&File > New Model"},
      {kTemProfile, 40034, "&File > New Model"},
      {kMarineProfile, 40034, "&File > New Model"},
      {kProfile, 40266, "&File > Clear M&odels"},
      {kTemProfile, 40266, "&File > Clear M&odels"},
      {kMarineProfile, 40266, "&File > Clear M&odels"},
  };
  expectItemTexts(rows, true);
}

}  // namespace
}  // namespace orva
