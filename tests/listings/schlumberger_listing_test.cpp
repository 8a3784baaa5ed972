// The whole text listing of a small Schlumberger sounding with its layered model, equivalence
// bounds, resolution and an Occam smooth model, worked out by hand from the column rule and the
// number texts, written through the listing file and read back byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "listings/listing_driver.h"
#include "tests/listings/listing_fixtures.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

using testing_support::lineAt;
using testing_support::ListedPair;

// Two points, the second masked; a two-layer model (100, 50 ohm-m, 10 m) with its resolution and
// bounds, and the smooth model (120, 40 ohm-m, 10 m) of Occam's inversion.
ListedPair schlumbergerPair() {
  ListedPair pair(kSchlumbergerArray, 2, 1, 2);
  SoundingRecord& s = pair.sounding;
  s.Easting = 1000.0f;
  s.Northing = 2000.0f;
  s.Elevation = 50.0f;
  // Point 1 has spacings 10 and 1 with a resistivity of 120, and point 2 has 100 and 10 with 80.
  // The listing's data rows show them in this order, so a change here also changes the rows and
  // the percentages in expectedListing().
  pair.point(1, {10.0f, 1.0f}, {120.0f});
  pair.point(2, {100.0f, 10.0f}, {80.0f});
  // The mask puts the "*" beside point 2 and brings the explanatory line under the data table,
  // which the section test uses as the sign that the table was printed.
  s.LMASK(2, 1) = kTrue;
  // Parameters run resistivities first, then thicknesses: 100 and 50 ohm-m, then 10 m. The lower
  // layer has no thickness, so two layers make three parameters, and the bounds and the resolution
  // below follow the same order.
  testing_support::giveModel(s, 2, 1, {100.0f, 50.0f, 10.0f});
  s.ResponseValid = kTrue;
  // Point 1 misses its datum of 120 by 10, which lists as 8.33333 percent. Point 2 meets its datum
  // of 80 exactly, which covers the text of a zero difference.
  s.SVOLT(1, 1) = 110.0f;
  s.SVOLT(2, 1) = 80.0f;
  s.ResolutionPresent = kTrue;
  // Three parameters need 3 x 4 / 2 = 6 entries: the lower triangle, stored row by row. Row 1 is
  // 0.9, row 2 is 0.1 and 0.8, row 3 is 0.05, 0.2 and 0.7, so the diagonal sits at entries 1, 3
  // and 6.
  s.RESOLV.allocate(6);
  const float resolution[] = {0.9f, 0.1f, 0.8f, 0.05f, 0.2f, 0.7f};
  // The record's arrays count from 1 and the C++ array from 0, hence the k - 1.
  for (int k = 1; k <= 6; ++k) s.RESOLV(k) = resolution[k - 1];
  s.EquivalencePresent = kTrue;
  s.PARMIN.allocate(3);
  s.PARMAX.allocate(3);
  // The lower and upper bounds enclose each best value: 90..110 around 100, 40..60 around 50 and
  // 8..12 around 10. The three columns of the bounds table therefore all differ and cannot be
  // swapped unnoticed.
  const float least[] = {90.0f, 40.0f, 8.0f};
  const float most[] = {110.0f, 60.0f, 12.0f};
  for (int k = 1; k <= 3; ++k) {
    s.PARMIN(k) = least[k - 1];
    s.PARMAX(k) = most[k - 1];
  }
  pair.share();
  testing_support::giveModel(pair.twin, 2, 1, {120.0f, 40.0f, 10.0f});
  pair.twin.ResponseValid = kTrue;
  // This switch picks the smooth model's heading: Occam's inversion when true, ridge regression
  // when false, as a row of the section test shows.
  pair.twin.OccamSwitch = kTrue;
  pair.twin.SVOLT(1, 1) = 118.0f;
  // A response above the datum gives a negative difference: (80 - 82) 100 / 80 = -2.5, so the sign
  // of the column is checked too.
  pair.twin.SVOLT(2, 1) = 82.0f;
  return pair;
}

// The model table's headings (one property per layer, metres, ohm-m).
std::vector<std::string> modelHeadings() {
  // The block opens with an empty line and ends with the surface elevation, 50 m, alone in its
  // column above the first layer. Both models print the same block, since the smooth model is
  // listed under the same station elevation.
  return {"",
          lineAt({{6, "L #"}, {14, "RESISTIVITY"}, {28, "THICKNESS"}, {42, "DEPTH"}, {53, "ELEVATION"},
                  {64, "LONG. COND."}, {76, "TRANS. RES."}}),
          lineAt({{16, "(ohm-m)"}, {31, "(m)"}, {56, "(m)"}, {65, "(Siemens)"}, {77, "(Ohm-m^2)"}}),
          lineAt({{53, "50.00000"}})};
}

// Sections come in the order station, data table, layered model, its bounds, its resolution,
// smooth model. Each pair is a column, counted from 1, and the text that starts there; the pairs
// of a line need not be in column order.
std::vector<std::string> expectedListing() {
  std::vector<std::string> lines = {
      lineAt({{42, "VES 1"}}),
      lineAt({{35, "Schlumberger Array"}}),
      lineAt({{16, "Northing:    2000.0 Easting:   1000.0 Elevation:    50.0"}}),
      // the data table
      "",
      "",
      lineAt({{44, "Layered Model:"}, {73, "Smooth Model:"}}),
      lineAt({{69, "Synthetic"}, {13, "Spacing"}, {29, "Data"}, {40, "Synthetic"}}),
      lineAt({{3, "No."}, {15, "(m)"}, {26, "Resistivity"}, {39, "Resistivity"}, {53, "DIFFERENCE"},
              {68, "Resistivity"}, {81, "DIFFERENCE"}}),
      lineAt({{10, "AB/2"}, {20, "MN"}}),
      // (120 - 110) 100 / 120 = 8.33333; (120 - 118) 100 / 120 = 1.66667
      lineAt({{5, "1"}, {8, "10.00000"}, {17, "1.00000"}, {28, "120.0000"}, {40, "110.0000"}, {54, "8.33333"},
              {69, "118.0000"}, {83, "1.66667"}}),
      lineAt({{5, "2"}, {6, "*"}, {8, "100.0000"}, {17, "10.00000"}, {28, "80.00000"}, {40, "80.00000"},
              {54, "0.00000"}, {69, "82.00000"}, {83, "-2.50000"}}),
      lineAt({{29, "\"*\" INDICATES MASKED DATA POINT"}}),
      // the layered model: conductance 10 / 100, resistance 10 x 100
      "",
      lineAt({{37, "Layered Model:"}}),
  };
  const auto append = [&lines](const std::vector<std::string>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
  append(modelHeadings());
  // Layer 1 ends 10 m down, at elevation 50 - 10 = 40. Layer 2 has no lower boundary, so its row
  // holds the resistivity alone.
  append({lineAt({{8, "1"}, {16, "100.0000"}, {28, "10.00000"}, {41, "10.00000"}, {53, "40.00000"}, {66, "0.10000"},
                  {78, "1000.000"}}),
          lineAt({{8, "2"}, {16, "50.00000"}}), lineAt({{33, "ALL PARAMETERS ARE FREE"}}),
          // the bounds: (14X, I2, 3F12.2) in columns 3..54
          "", lineAt({{23, "Parameter Bounds from Equivalence Analysis"}}),
          lineAt({{14, "LAYER"}, {24, "MINIMUM"}, {39, "BEST"}, {48, "MAXIMUM"}}),
          lineAt({{10, "RHO"}, {18, "1"}, {26, "90.00"}, {37, "100.00"}, {49, "110.00"}}),
          lineAt({{18, "2"}, {26, "40.00"}, {38, "50.00"}, {50, "60.00"}}), "",
          lineAt({{10, "THICK"}, {18, "1"}, {27, "8.00"}, {38, "10.00"}, {50, "12.00"}}), "",
          // the resolution: entry k right-justified at column 16 + 6 (k - 1)
          "", lineAt({{30, "PARAMETER RESOLUTION MATRIX:"}}), lineAt({{29, "\"FIX\" INDICATES FIXED PARAMETER"}}),
          lineAt({{3, "RHO"}, {9, "1"}, {13, "0.90"}}), lineAt({{3, "RHO"}, {9, "2"}, {13, "0.10"}, {19, "0.80"}}),
          lineAt({{3, "THK"}, {9, "1"}, {13, "0.05"}, {19, "0.20"}, {25, "0.70"}}),
          lineAt({{13, "R  1"}, {19, "R  2"}, {25, "T  1"}}),
          // the smooth model: conductance 10 / 120
          "", lineAt({{29, "Smooth Model: Occam's Inversion"}})});
  append(modelHeadings());
  // The transverse resistance is 10 x 120 = 1200. The listing ends here because the pair is built
  // without bounds or resolution for the smooth model.
  append({lineAt({{8, "1"}, {16, "120.0000"}, {28, "10.00000"}, {41, "10.00000"}, {53, "40.00000"}, {66, "0.08333"},
                  {78, "1200.000"}}),
          lineAt({{8, "2"}, {16, "40.00000"}}), lineAt({{33, "ALL PARAMETERS ARE FREE"}})});
  return lines;
}

// Every line gets its CR LF, the last one included, so two listings can be joined without anything
// between them.
std::string joinedWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

using SchlumbergerListing = testing_support::ListingSettingsTest;

// Compares line by line in memory, so a failure names the line that moved; the file test below
// compares the same lines as one block of bytes.
TEST_F(SchlumbergerListing, ListsEverySectionAtItsColumns) {
  const ListedPair pair = schlumbergerPair();
  ListingText listing;
  PrintListing(listing, pair.sounding, pair.twin, true);
  const std::vector<std::string> expected = expectedListing();
  const std::vector<std::string> lines = testing_support::listingLines(listing.records);
  // The sizes must agree before the loop, which indexes both lists with one counter. On a mismatch
  // the whole listing is shown.
  ASSERT_EQ(lines.size(), expected.size()) << listing.records;
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << "line " << k + 1;
}

// Each row makes one change to the full listing and names heading lines that must stay or vanish.
// Some changes go to the common settings, others to the records themselves, so both conditions for
// a section are covered.
TEST_F(SchlumbergerListing, TheSelectionAndWhatTheSoundingHoldsChooseTheSections) {
  struct Row {
    const char* name;
    std::function<void(ListedPair&)> change;
    // These are whole lines and must match to the column; a heading that shifts counts as missing.
    std::vector<std::string> present, absent;
  };
  const std::string ridge = lineAt({{29, "Smooth Model: Ridge Regression"}});
  const std::string occam = lineAt({{29, "Smooth Model: Occam's Inversion"}});
  const std::string layered = lineAt({{37, "Layered Model:"}});
  const std::string bounds = lineAt({{23, "Parameter Bounds from Equivalence Analysis"}});
  const std::string matrix = lineAt({{30, "PARAMETER RESOLUTION MATRIX:"}});
  const std::string masked = lineAt({{29, "\"*\" INDICATES MASKED DATA POINT"}});
  const std::string volts = lineAt({{13, "Spacing"}, {82, "Apparent"}});
  const std::vector<Row> rows = {
      {"no data table", [](ListedPair&) { settingsCommon().LPDATA = false; }, {layered, occam}, {masked}},
      {"ridge regression", [](ListedPair& p) { p.twin.OccamSwitch = kFalse; }, {ridge}, {occam}},
      {"no smooth model: not even its heading", [](ListedPair& p) { p.twin.ResponseValid = kFalse; },
       {layered, bounds, matrix}, {occam, ridge}},
      {"no layered model table", [](ListedPair&) { settingsCommon().LPMODEL = false; }, {occam, bounds}, {layered}},
      {"bounds and resolution switched off", [](ListedPair&) {
         settingsCommon().LPBOUND = false;
         settingsCommon().LPRESOLV = false;
       }, {layered, occam}, {bounds, matrix}},
      {"no results: no sections", [](ListedPair& p) {
         p.sounding.EquivalencePresent = kFalse;
         p.sounding.ResolutionPresent = kFalse;
       }, {layered}, {bounds, matrix}},
      {"voltages wanted but not held", [](ListedPair&) { stateCommon().LPWORK = true; }, {masked}, {volts}},
  };
  for (const Row& row : rows) {
    // The common settings outlive a row, so the fixture's set-up runs again before each one. If
    // LPDATA = false stayed from the first row, the last row would miss the masked-point line it
    // expects.
    SetUp();
    ListedPair pair = schlumbergerPair();
    row.change(pair);
    const std::vector<std::string> lines = testing_support::printedLines(
        [&pair](ListingText& listing) { PrintListing(listing, pair.sounding, pair.twin, true); });
    for (const std::string& line : row.present) {
      // Exactly one, not at least one: a section printed twice fails as well.
      EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << row.name << ": " << line;
    }
    for (const std::string& line : row.absent) {
      EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 0) << row.name << ": " << line;
    }
  }
  // The smooth model's own bounds and resolution, from the settings file only.
  ListedPair pair = schlumbergerPair();
  pair.twin.EquivalencePresent = kTrue;
  // The smooth model borrows the sounding's own bounds and resolution, so both models print
  // identical section lines. Only their place before or after the smooth model's heading tells
  // them apart.
  pair.twin.PARMIN.copyFrom(pair.sounding.PARMIN);
  pair.twin.PARMAX.copyFrom(pair.sounding.PARMAX);
  pair.twin.ResolutionPresent = kTrue;
  pair.twin.RESOLV.copyFrom(pair.sounding.RESOLV);
  // These two switches, with a final S, govern the smooth model's sections; LPBOUND and LPRESOLV,
  // used in the rows above, govern the layered model's.
  stateCommon().LPBOUNDS = true;
  stateCommon().LPRESOLVS = true;
  ListingText listing;
  PrintListing(listing, pair.sounding, pair.twin, true);
  const std::vector<std::string> lines = testing_support::listingLines(listing.records);
  const auto smooth = std::find(lines.begin(), lines.end(), occam);
  // Without the heading the split would mean nothing: the first range would cover the whole
  // listing and the second would be empty.
  ASSERT_NE(smooth, lines.end());
  EXPECT_EQ(std::count(lines.begin(), smooth, bounds), 1);
  EXPECT_EQ(std::count(smooth, lines.end(), bounds), 1);
  EXPECT_EQ(std::count(smooth, lines.end(), matrix), 1);
  // The column labels close the resolution matrix, so finding them last shows that the smooth
  // model's matrix ends the listing.
  EXPECT_EQ(lines.back(), lineAt({{13, "R  1"}, {19, "R  2"}, {25, "T  1"}}));
  // Nothing selected: nothing at all.
  listing = ListingText{};
  PrintListing(listing, pair.sounding, pair.twin, false);
  EXPECT_TRUE(listing.records.empty());
}

TEST_F(SchlumbergerListing, TheFileHoldsTwoSoundingsBackToBackInCrLfLinesAndLeavesThemAsTheyWere) {
  testing_support::TemporaryFolder folder;
  const std::string name = (folder.path() / "LISTING.TXT").string();
  // Old content under the chosen name makes it visible when the file is really replaced: not on
  // opening, only on closing.
  testing_support::writeWholeFile(name, "an older listing");
  ListedPair pair = schlumbergerPair();
  pair.sounding.RhoUnit = "(ohm-m)\x01";  // a control character: blanked in the listing only
  // A copy taken before printing, to show that blanking the control character does not reach the
  // record.
  const SoundingRecord before = pair.sounding;
  MessageBoxScript boxes;
  ListingFile file;
  ASSERT_FALSE(testing_support::openListingChosen(name, file));
  EXPECT_EQ(testing_support::fileContent(name), "an older listing") << "replaced only when complete";
  PrintListing(file, pair.sounding, pair.twin, true);
  PrintListing(file, pair.sounding, pair.twin, false);  // nothing selected: nothing written
  PrintListing(file, pair.sounding, pair.twin, true);
  // Closing must come before the content is read, as the name holds the older listing until then.
  EXPECT_TRUE(CloseListing(file));
  EXPECT_TRUE(boxes.shown().empty());
  const std::string one = joinedWithCrLf(expectedListing());
  // The middle call, with nothing selected, leaves no bytes, not even an empty line, between the
  // two listings.
  EXPECT_EQ(testing_support::fileContent(name), one + one);
  EXPECT_EQ(pair.sounding.RhoUnit, before.RhoUnit);
}

}  // namespace
}  // namespace orva
