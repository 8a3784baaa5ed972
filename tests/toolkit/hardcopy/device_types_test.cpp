// The printer, plotter and HP-GL/2 printer types: what a selection takes from a printer's
// descriptor and family, which types follow which, the lists in the dialogs' order and the names
// WInfoDeviceName gives.

#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/hardcopy/device_types.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::HardcopyTest;

using DeviceTypeTables = HardcopyTest;

// The rows run one after another without a reset, so a selection must overwrite all that the one
// before it set: type 23 leaves three planes, and the fallback to 28 in the next row must bring
// them back to one.
TEST_F(DeviceTypeTables, APrinterTypeSetsItsFamilysResolutionsAndDescriptorValues) {
  struct Row {
    int given;
    int type;
    bool explicitly;
    int family, planes, colourKind, limit;
    std::vector<int> resolutions;
    int word1;
  };
  // The last three rows fall back to type 28 and do not count as given: 27 has no name to offer,
  // and 0 and 39 lie outside the types.
  const Row rows[] = {
      {2, 2, true, 1, 1, 0, 0, {240, 120, 60}, 8},
      {3, 3, true, 2, 1, 0, 0, {240, 120, 90, 80}, 8},
      {9, 9, true, 3, 1, 0, 0, {160, 80}, 8},
      {19, 19, true, 4, 1, 0, 0, {360, 180, 120, 60}, 24},
      {17, 17, true, 5, 1, 0, 0, {360, 180, 120, 90}, 24},
      {36, 36, true, 6, 1, 0, 1, {720, 360, 180}, 1},
      {28, 28, true, 7, 1, 0, 2, {300, 150, 100, 75}, 1},
      {14, 14, true, 8, 1, 0, 2, {300, 150, 100, 75}, 1},
      {13, 13, true, 9, 3, 1, 1, {180, 90}, 1},
      {30, 30, true, 10, 3, 1, 1, {300, 150, 100, 75}, 1},
      {29, 29, true, 7, 1, 0, 2, {600, 300, 200, 150}, 1},  // family 11, kept as 7
      {33, 33, true, 8, 3, 2, 2, {300, 150, 75}, 1},        // family 12, kept as 8; the colour model
      {34, 34, true, 8, 1, 0, 2, {300, 150, 75}, 1},        // the mono model
      {23, 23, true, 2, 3, 2, 0, {240, 120, 90, 80}, 8},
      {27, 28, false, 7, 1, 0, 2, {300, 150, 100, 75}, 1},  // not offered: the settings file's only
      {0, 28, false, 7, 1, 0, 2, {300, 150, 100, 75}, 1},
      {39, 28, false, 7, 1, 0, 2, {300, 150, 100, 75}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given);
    YYPrinterSelect(row.given);
    const DeviceTypes& t = hardcopyState().types;
    EXPECT_EQ(t.printerType, row.type);
    EXPECT_EQ(t.printerGiven, row.explicitly);
    EXPECT_EQ(t.family, row.family);
    EXPECT_EQ(t.planes, row.planes);
    EXPECT_EQ(t.colourKind, row.colourKind);
    EXPECT_EQ(t.option24Limit, row.limit);
    EXPECT_EQ(t.resolutionCount, static_cast<int>(row.resolutions.size()));
    // Just the first resolutionCount entries are compared, as the array may be longer than a
    // printer's list.
    EXPECT_THAT(std::vector<int>(t.resolutions.begin(), t.resolutions.begin() + t.resolutionCount), ElementsAreArray(row.resolutions));
    EXPECT_EQ(t.familyWord1, row.word1);
    EXPECT_EQ(IGrHardCopyInfo(11), row.type);
    EXPECT_EQ(IGrHardCopyInfo(21), row.explicitly ? 1 : 0);
  }
}

TEST_F(DeviceTypeTables, TheSecondFamilyWordIsSetForTheFirstFiveFamiliesAndLeftByTheOthers) {
  // The order matters. Types 2, 3, 9, 19 and 17 belong to families 1 to 5 and set the word; 36, 13
  // and 28 belong to families 6, 9 and 7, and show the 24 that type 17 left.
  const std::pair<int, int> rows[] = {{2, 23}, {3, 23}, {9, 22}, {19, 29}, {17, 24}, {36, 24}, {13, 24}, {28, 24}};
  for (const auto& [type, word] : rows) {
    YYPrinterSelect(type);
    EXPECT_EQ(hardcopyState().types.familyWord2, word) << type;
  }
}

TEST_F(DeviceTypeTables, TheHpgl2TypeFollowsAPrinterThatTakesHpgl2UnlessGivenItself) {
  const std::pair<int, int> rows[] = {{35, 2}, {32, 2}, {29, 3}, {38, 5}, {28, 1}};
  for (const auto& [printer, hpgl2] : rows) {
    // Type 4 is none of the expected results, so a printer that failed to set its own type would
    // show. Clearing the flag afterwards makes the 4 count as not given, which lets the printer
    // replace it.
    YYHpgl2Select(4);
    hardcopyState().types.hpgl2Given = false;
    YYPrinterSelect(printer);
    EXPECT_EQ(IGrHardCopyInfo(15), hpgl2) << printer;
    // A type taken over from the printer does not count as given, so the next printer may change
    // it again.
    EXPECT_EQ(IGrHardCopyInfo(25), 0);
  }
  // 0 is no type of its own and falls back to that of the current printer, here 28 from the last
  // row of the loop.
  YYHpgl2Select(0);
  EXPECT_EQ(IGrHardCopyInfo(15), 1) << "printer 28 gives 1";
  YYHpgl2Select(4);
  YYPrinterSelect(35);
  EXPECT_EQ(IGrHardCopyInfo(15), 4) << "given explicitly, it stays";
  EXPECT_EQ(IGrHardCopyInfo(25), 1);
  // With the flag still set the type would stay for that reason alone, and the check below would
  // say nothing about printer 17.
  hardcopyState().types.hpgl2Given = false;
  YYHpgl2Select(2);
  YYPrinterSelect(17);
  EXPECT_EQ(IGrHardCopyInfo(15), 2) << "a printer without HP-GL/2 leaves it";
}

// Numbers 1 to 10 are plotters. The tested numbers from 11 to 15 choose plotter 1 and carry an
// HP-GL/2 type of the number less 10, so 13 gives type 3, and both then count as given. 0 and 16
// fall back to plotter 1, not given.
TEST_F(DeviceTypeTables, PlotterTypesAndTheHpgl2TypesTheyMayCarry) {
  struct Row {
    int given;
    int plotter, hpgl2;
    int plotterGiven, hpgl2Given;
  };
  const Row rows[] = {
      {1, 1, 0, 1, 0}, {10, 10, 0, 1, 0}, {11, 1, 1, 1, 1}, {13, 1, 3, 1, 1}, {15, 1, 5, 1, 1}, {0, 1, 0, 0, 0}, {16, 1, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given);
    // A plain plotter leaves the HP-GL/2 type alone, so the expected 0 holds only from a fresh
    // state.
    hardcopyState().types = DeviceTypes{};
    YYPlotterSelect(row.given);
    EXPECT_EQ(IGrHardCopyInfo(12), row.plotter);
    EXPECT_EQ(IGrHardCopyInfo(15), row.hpgl2);
    EXPECT_EQ(IGrHardCopyInfo(22), row.plotterGiven);
    EXPECT_EQ(IGrHardCopyInfo(25), row.hpgl2Given);
  }
  for (int type = 1; type <= 5; ++type) {
    YYHpgl2Select(type);
    EXPECT_EQ(IGrHardCopyInfo(15), type);
  }
}

TEST_F(DeviceTypeTables, TheListsKeepTheDialogsOrderAndOfferEveryNamedTypeOnce) {
  EXPECT_THAT(printerListOrder(), ElementsAre(4, 5, 6, 23, 24, 25, 26, 17, 18, 7, 8, 36, 37, 35, 38, 14, 22, 21, 34, 33, 31, 32,
                                              10, 11, 28, 29, 13, 30, 2, 12, 15, 16, 19, 20, 3, 9));
  EXPECT_THAT(plotterListOrder(), ElementsAre(4, 5, 9, 10, 1, 6, 2, 3, 7, 8));
  EXPECT_THAT(hpgl2ListOrder(), ElementsAre(5, 4, 2, 1, 3));
  // The fallback constants are positions counted from 1, hence the - 1. Reordering a list means
  // moving its constant too: plotter type 1 stands fifth and HP-GL/2 type 1 fourth.
  EXPECT_EQ(printerListOrder()[kPrinterListFallback - 1], kFallbackPrinterType);
  EXPECT_EQ(plotterListOrder()[kPlotterListFallback - 1], 1);
  EXPECT_EQ(hpgl2ListOrder()[kHpgl2ListFallback - 1], 1);

  std::set<int> named;
  for (int type = kFirstPrinterType; type <= kLastPrinterType; ++type) {
    // The table starts at kFirstPrinterType, so a type's entry is found by subtracting it.
    const PrinterType& printer = printerTypes()[static_cast<std::size_t>(type - kFirstPrinterType)];
    EXPECT_LE(printer.name.size(), kPrinterNameWidth) << type;
    EXPECT_EQ(printer.descriptor.size(), 5U) << type;
    if (!printer.name.empty()) named.insert(type);
  }
  // The comparison works both ways: a named type absent from the list fails, and so does a listed
  // type without a name. Duplicates vanish in the set and are caught by the exact list above.
  EXPECT_EQ(named, std::set<int>(printerListOrder().begin(), printerListOrder().end())) << "type 27 alone is not offered";
  for (const std::string_view name : plotterTypeNames()) EXPECT_LE(name.size(), kPlotterNameWidth) << name;
  for (const std::string_view name : hpgl2TypeNames()) EXPECT_LE(name.size(), kHpgl2NameWidth) << name;
}

TEST_F(DeviceTypeTables, TheDeskJet540ColourModelPrintsInColourAndTheMonoModelInBlack) {
  const PrinterType& colour = printerTypes()[33 - kFirstPrinterType];
  const PrinterType& mono = printerTypes()[34 - kFirstPrinterType];
  EXPECT_EQ(colour.name, "HP DeskJet 540 colour");
  // The second character agrees with the planes the first test expects, 3 for type 33 and 1 for
  // type 34, and the fourth with their limit of 2.
  EXPECT_EQ(colour.descriptor, "53C2 ");
  EXPECT_EQ(mono.name, "HP DeskJet 540 mono");
  EXPECT_EQ(mono.descriptor, "51M2 ");
}

TEST_F(DeviceTypeTables, DeviceNamesArePaddedAndCutWithAReportWhenTheVariableIsTooSmall) {
  YYPrinterSelect(22);
  YYPlotterSelect(5);
  YYHpgl2Select(2);
  struct Row {
    int code;
    std::size_t width;
    std::string expected;
    int error;
  };
  // The report depends on the width of the name's field, not on its visible length: the plotter
  // name has 26 characters and fits a variable of 26, yet 1023 is set because the field is 27
  // wide. Codes 0 and 6 name no device and give blanks without an error.
  const Row rows[] = {
      {1, 27, "HP DeskJet 310/500/510/520 ", 0},
      {1, 30, "HP DeskJet 310/500/510/520    ", 0},
      {2, 27, "Facit 4550 A4     (6 pens) ", 0},
      {2, 26, "Facit 4550 A4     (6 pens)", 1023},
      {3, 31, "HP DJet 1200C/1600C, Color LJet", 0},
      {3, 27, "HP DJet 1200C/1600C, Color ", 1023},
      {0, 10, std::string(10, ' '), 0},
      {6, 10, std::string(10, ' '), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    clearError();
    // Filled with x so that any character left unwritten shows in the comparison.
    std::string name(row.width, 'x');
    WInfoDeviceName(row.code, name);
    EXPECT_EQ(name, row.expected);
    EXPECT_EQ(lastError(), row.error);
  }
  // The same cut as in the 27-wide row for code 3, this time for the text of the message.
  const std::vector<std::string> reports = reportsOf([] {
    std::string tooSmall(27, ' ');
    WInfoDeviceName(3, tooSmall);
  });
  EXPECT_THAT(reports, ElementsAre("Routine:WInfoDeviceName Error=1023:Variable too small to receive text"));
}

}  // namespace
}  // namespace orva
