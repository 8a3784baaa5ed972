// The model, equivalence and resolution tables of the text listing on small models worked out by
// hand: fixed parameters, depths, conductivities, feet, no layers, the marine two-property table,
// the grounding impedance, and matrices with fixed parameters or more columns than a line holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "listings/model_table.h"
#include "listings/quality_tables.h"
#include "tests/listings/listing_fixtures.h"

namespace orva {
namespace {

using testing_support::giveModel;
using testing_support::lineAt;
using testing_support::listingLines;

// Builds small sounding records by hand, prints one table of each and compares single records of
// the result with lines laid out by column. The model, equivalence and resolution tables all read
// the same parameter order: the first property of every layer, then the second property if there
// is one, then the thicknesses or depths. The expected marks, labels and derived values therefore
// follow from a parameter's number. The equivalence and resolution tables also need their bounds
// or matrix put into the record before they are printed.
SoundingRecord modelOf(std::string_view type, int nl, int npl, std::vector<float> parameters,
                       std::vector<int> fixed = {}) {
  SoundingRecord record;
  record.DataType = type;
  record.LengthUnit = "(m)";
  record.RhoUnit = "(ohm-m)";
  // The parameter count comes from the length of the list and is not checked against the layers. A
  // model of nl layers needs nl times npl properties and nl - 1 boundaries, so three layers of one
  // property take 3 + 2 = 5 values.
  giveModel(record, nl, npl, std::move(parameters), std::move(fixed));
  return record;
}

// The records come in a fixed order that the indexes below rely on: a blank, the titles, the
// units, the surface elevation, one record for each layer and a closing note. Three layers thus
// give 4 + 3 + 1 = 8 records, and layer 1 is at index 4.
std::vector<std::string> modelLines(const SoundingRecord& record) {
  return testing_support::printedLines([&record](ListingText& listing) { PrintModel(record, listing); });
}

TEST(ModelTable, RowsMarksAndDerivedValuesByCase) {
  struct Row {
    const char* name;
    SoundingRecord record;
    std::size_t line;  // 1-based record of the table
    std::string expected;
  };
  SoundingRecord feet = modelOf(kSchlumbergerArray, 2, 1, {100.0f, 10.0f, 10.0f});
  feet.LengthUnit = "(feet)";
  feet.RhoUnit = "(Ohm-feet)";
  // With UseDepths set, parameters 4 and 5 are the depths of the two boundaries. Layer 2 then has
  // a conductance of 20 / 20 = 1 and a resistance of 20 x 20 = 400.
  SoundingRecord depths = modelOf(kSchlumbergerArray, 3, 1, {10.0f, 20.0f, 30.0f, 10.0f, 30.0f}, {5});
  depths.UseDepths = kTrue;
  const Row rows[] = {
      {"a fixed half-space", modelOf(kSchlumbergerArray, 2, 1, {100.0f, 1000.0f, 5.0f}, {2}), 6,
       lineAt({{8, "2"}, {16, "1000.000"}, {25, "*"}})},
      {"and its note", modelOf(kSchlumbergerArray, 2, 1, {100.0f, 1000.0f, 5.0f}, {2}), 7,
       lineAt({{30, "\"*\" INDICATES FIXED PARAMETER"}})},
      // depths 10 and 30: thicknesses 10 and 20, the boundary's mark after the depth
      {"depths", depths, 6,
       lineAt({{8, "2"}, {16, "20.00000"}, {28, "20.00000"}, {41, "30.00000"}, {50, "*"}, {53, "-30.00000"},
               {66, "1.00000"}, {78, "400.0000"}})},
      // 20 mS/m over 5 m: 5 x 20 / 1000 = 0.1 S and 5 x 1000 / 20 = 250 ohm-m^2
      {"a conductivity", modelOf(kEmConductivityData, 2, 1, {20.0f, 100.0f, 5.0f}), 5,
       lineAt({{8, "1"}, {16, "20.00000"}, {28, "5.00000"}, {41, "5.00000"}, {53, "-5.00000"}, {66, "0.10000"},
               {78, "250.0000"}})},
      {"its title", modelOf(kEmConductivityData, 2, 1, {20.0f, 100.0f, 5.0f}), 2,
       lineAt({{6, "L #"}, {13, "CONDUCTIVITY"}, {28, "THICKNESS"}, {42, "DEPTH"}, {53, "ELEVATION"},
               {64, "LONG. COND."}, {76, "TRANS. RES."}})},
      // 10 ft / 100 ohm-ft x 0.3048 = 0.03048; 10 x 100 x 0.3048 x 0.3048 = 92.90304
      {"feet", feet, 5,
       lineAt({{8, "1"}, {16, "100.0000"}, {28, "10.00000"}, {41, "10.00000"}, {53, "-10.00000"},
               {66, "0.03048"}, {78, "92.90304"}})},
      {"feet units", feet, 3,
       lineAt({{14, "(Ohm-feet)"}, {29, "(feet)"}, {54, "(feet)"}, {65, "(Siemens)"}, {77, "(Ohm-m^2)"}})},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> lines = modelLines(row.record);
    // This must stop the test, since the next line would index past the end of a table that came
    // out too short.
    ASSERT_GE(lines.size(), row.line) << row.name;
    EXPECT_EQ(lines[row.line - 1], row.expected) << row.name;
  }
}

// Each number text takes its own form: a column holds 2.5e6 ohm-m (too wide for the fixed form) and
// a thickness of 0.0005 m (below 0.001) in the exponent form, 12 characters with their leading
// blanks, over 150 ohm-m and 12.5 m in the fixed form.
TEST(ModelTable, EachValueOfAColumnTakesItsOwnForm) {
  const std::vector<std::string> lines =
      modelLines(modelOf(kSchlumbergerArray, 3, 1, {2.5e6f, 150.0f, 20.0f, 0.0005f, 12.5f}));
  ASSERT_EQ(lines.size(), 8u);
  // No elevation was given, so the surface stands at zero and the layers' elevations are their
  // depths with the sign turned.
  EXPECT_EQ(lines[3], lineAt({{53, "0.00000"}}));
  // 0.0005 / 2.5e6 = 2e-10 S and 0.0005 x 2.5e6 = 1250 ohm-m^2 (the conductance's 12 characters end in
  // column 77, the resistance begins in 78)
  EXPECT_EQ(lines[4], lineAt({{8, "1"}, {16, "   2.500E+06"}, {28, "   5.000E-04"}, {41, "   5.000E-04"},
                              {53, "  -5.000E-04"}, {66, "   2.000E-10"}, {78, "1250.000"}}));
  // 12.5 / 150 = 0.08333 S and 12.5 x 150 = 1875 ohm-m^2
  EXPECT_EQ(lines[5], lineAt({{8, "2"}, {16, "150.0000"}, {28, "12.50000"}, {41, "12.50050"}, {53, "-12.50050"},
                              {66, "0.08333"}, {78, "1875.000"}}));
  // The last layer has no lower boundary, so its thickness, depth, elevation and both derived
  // values stay blank.
  EXPECT_EQ(lines[6], lineAt({{8, "3"}, {16, "20.00000"}}));
}

TEST(ModelTable, AModelWithoutLayersListsItsHeadingsSurfaceAndNote) {
  SoundingRecord record = modelOf(kWennerArray, 0, 1, {});
  record.Elevation = 12.5f;
  // The surface elevation is printed even without layers, and with no parameter to be fixed the
  // note is the one for a free model.
  EXPECT_EQ(modelLines(record), (std::vector<std::string>{
                                    "",
                                    lineAt({{6, "L #"}, {14, "RESISTIVITY"}, {28, "THICKNESS"}, {42, "DEPTH"},
                                            {53, "ELEVATION"}, {64, "LONG. COND."}, {76, "TRANS. RES."}}),
                                    lineAt({{16, "(ohm-m)"}, {31, "(m)"}, {56, "(m)"}, {65, "(Siemens)"},
                                            {77, "(Ohm-m^2)"}}),
                                    lineAt({{53, "12.50000"}}),
                                    lineAt({{33, "ALL PARAMETERS ARE FREE"}}),
                                }));
}

TEST(ModelTable, TwoPropertiesTakeTheirOwnColumnsAndMarineTitles) {
  // vertical 1 and 2 ohm-m, horizontal 10 and 20, 100 m; the horizontal one of layer 2 fixed
  SoundingRecord record = modelOf(kMarineTEMInlineE, 2, 2, {1.0f, 2.0f, 10.0f, 20.0f, 100.0f}, {4, 5});
  // The second property's column takes its unit from IpUnit, which modelOf leaves unset.
  record.IpUnit = "(ohm-m)";
  const std::vector<std::string> lines = modelLines(record);
  ASSERT_EQ(lines.size(), 7u);
  // A table of two properties has no DEPTH column; the room goes to the second property.
  EXPECT_EQ(lines[1], lineAt({{6, "L #"}, {12, "Rho-Vert.  "}, {26, "Rho-Horiz. "}, {39, "THICKNESS"},
                              {52, "ELEVATION"}, {64, "LONG. COND."}, {77, "TRANS. RES."}}));
  EXPECT_EQ(lines[2], lineAt({{14, "(ohm-m)"}, {28, "(ohm-m)"}, {42, "(m)"}, {55, "(m)"}, {65, "(Siemens)"},
                              {78, "(Ohm-m^2)"}}));
  // conductance 100 / 1, resistance 100 x 1; the thickness's mark at column 36
  EXPECT_EQ(lines[4], lineAt({{8, "1"}, {13, "1.00000"}, {27, "10.00000"}, {36, "*"}, {39, "100.0000"},
                              {52, "-100.000"}, {65, "100.0000"}, {78, "100.0000"}}));
  EXPECT_EQ(lines[5], lineAt({{8, "2"}, {13, "2.00000"}, {27, "20.00000"}, {48, "*"}}));
  EXPECT_EQ(lines[6], lineAt({{30, "\"*\" INDICATES FIXED PARAMETER"}}));
  // The type chooses the titles: the same two-property layout on a Schlumberger sounding is headed
  // as resistivity and IP response. One layer has no thickness, so two parameters are enough.
  EXPECT_EQ(modelLines(modelOf(kSchlumbergerArray, 1, 2, {10.0f, 5.0f}))[1],
            lineAt({{6, "L #"}, {12, "RESISTIVITY"}, {26, "IP RESPONSE"}, {39, "THICKNESS"}, {52, "ELEVATION"},
                    {64, "LONG. COND."}, {77, "TRANS. RES."}}));
}

TEST(ModelTable, TheGroundingImpedanceHasALineAndABoundsRowOfItsOwn) {
  SoundingRecord record = modelOf(kGroundingImpedance, 2, 1, {100.0f, 10.0f, 5.0f, 3.5f});
  const std::vector<std::string> lines = modelLines(record);
  // The impedance is parameter 4, after two resistivities and one thickness, and its line between
  // the layers and the note makes eight records instead of seven.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[6], lineAt({{3, "IMPEDANCE"}, {16, "3.50000"}}));
  // Both bounds need an entry for each parameter, the impedance included. Its row then reads lower
  // bound, value, upper bound: 1.00, 3.50, 6.00.
  record.PARMIN.allocate(4, 1, 1, 1.0f);
  record.PARMAX.allocate(4, 1, 1, 6.0f);
  ListingText listing;
  PrintEquivalence(record, listing);
  const std::vector<std::string> bounds = listingLines(listing.records);
  ASSERT_EQ(bounds.size(), 10u);
  EXPECT_EQ(bounds[7], "");
  // the label over positions 6..16 of the row text (columns 8..18) hides the number 4
  EXPECT_EQ(bounds[8], lineAt({{8, "IMPEDANCE"}, {27, "1.00"}, {39, "3.50"}, {51, "6.00"}}));
  EXPECT_EQ(bounds[9], "");
}

TEST(EquivalenceBounds, GroupLabelsByTypeAndBoundaryKind) {
  SoundingRecord conductivity = modelOf(kEmConductivityData, 2, 1, {20.0f, 100.0f, 5.0f});
  SoundingRecord depths = modelOf(kSchlumbergerArray, 2, 2, {10.0f, 20.0f, 3.0f, 4.0f, 7.0f});
  depths.UseDepths = kTrue;
  // The loop goes over pointers so that the bounds are allocated in the records themselves and not
  // in copies.
  for (SoundingRecord* record : {&conductivity, &depths}) {
    record->PARMIN.allocate(record->NumParams, 1, 1, 0.0f);
    record->PARMAX.allocate(record->NumParams, 1, 1, 1000.0f);
  }
  ListingText listing;
  PrintEquivalence(conductivity, listing);
  std::vector<std::string> lines = listingLines(listing.records);
  ASSERT_EQ(lines.size(), 8u);
  // All rows share the bounds 0 and 1000, so the middle value tells which parameter was printed.
  // The first group starts at index 3; two layers and one more record put the next group at index
  // 6.
  EXPECT_EQ(lines[3], lineAt({{10, "COND"}, {18, "1"}, {27, "0.00"}, {38, "20.00"}, {48, "1000.00"}}));
  EXPECT_EQ(lines[6], lineAt({{10, "THICK"}, {18, "1"}, {27, "0.00"}, {39, "5.00"}, {48, "1000.00"}}));
  // A fresh listing is needed because records pile up in it, and the indexes below count from the
  // start of this table.
  listing = ListingText{};
  PrintEquivalence(depths, listing);
  lines = listingLines(listing.records);
  ASSERT_EQ(lines.size(), 11u);
  // Here the second property comes between the resistivities and the boundary, so index 6 shows
  // parameter 3 and the boundary, parameter 5, moves to index 9.
  EXPECT_EQ(lines[6], lineAt({{10, " IP"}, {18, "1"}, {27, "0.00"}, {39, "3.00"}, {48, "1000.00"}}));
  EXPECT_EQ(lines[9], lineAt({{10, "DEPTH"}, {18, "1"}, {27, "0.00"}, {39, "7.00"}, {48, "1000.00"}}));
  // The first two records are left out, as this limit is set for the rows and not for the
  // headings.
  for (std::size_t k = 2; k < lines.size(); ++k) EXPECT_LE(lines[k].size(), 54u) << "the rows end at column 54";
}

std::vector<std::string> resolutionLines(const SoundingRecord& record) {
  return testing_support::printedLines([&record](ListingText& listing) { PrintResolution(record, listing); });
}

// Works on its own copy of the record and fills the whole matrix with one value. The matrix is
// symmetric and stored as a triangle, so np parameters need np (np + 1) / 2 entries: 15 for five.
SoundingRecord withResolution(SoundingRecord record, float entry) {
  const int np = record.NumParams;
  record.ResolutionPresent = kTrue;
  record.RESOLV.allocate(np * (np + 1) / 2, 1, 1, entry);
  return record;
}

TEST(ResolutionMatrix, RowsAndLabelsFollowTheFreeParameters) {
  const std::vector<float> threeLayers = {10.0f, 20.0f, 30.0f, 5.0f, 6.0f};
  const std::vector<std::string> fixedRho2 =
      resolutionLines(withResolution(modelOf(kSchlumbergerArray, 3, 1, threeLayers, {2}), 0.5f));
  ASSERT_EQ(fixedRho2.size(), 9u);
  // Three heading records come first, so parameter 2 is at index 4. A fixed parameter with a free
  // one after it keeps its row, marked FIX, and a row holds as many entries as its own number.
  EXPECT_EQ(fixedRho2[4], lineAt({{3, "FIX"}, {9, "2"}, {13, "0.50"}, {19, "0.50"}}));
  EXPECT_EQ(fixedRho2[7], lineAt({{3, "THK"}, {9, "2"}, {13, "0.50"}, {19, "0.50"}, {25, "0.50"}, {31, "0.50"},
                                  {37, "0.50"}}));
  // The column labels close the table, with F in place of R for the fixed resistivity.
  EXPECT_EQ(fixedRho2[8], lineAt({{13, "R  1"}, {19, "F  2"}, {25, "R  3"}, {31, "T  1"}, {37, "T  2"}}));

  const std::vector<std::string> lastFixed =
      resolutionLines(withResolution(modelOf(kSchlumbergerArray, 3, 1, threeLayers, {5}), 0.5f));
  // Three headings, four rows and the labels make eight records.
  ASSERT_EQ(lastFixed.size(), 8u) << "the trailing fixed thickness has no row";
  EXPECT_EQ(lastFixed[7], lineAt({{13, "R  1"}, {19, "R  2"}, {25, "R  3"}, {31, "T  1"}}));

  const std::vector<std::string> ip =
      resolutionLines(withResolution(modelOf(kSchlumbergerArray, 2, 2, {1, 2, 3, 4, 5}), 0.5f));
  EXPECT_EQ(ip.back(), lineAt({{13, "R  1"}, {19, "R  2"}, {25, "I  1"}, {31, "I  2"}, {37, "T  1"}}));

  const std::vector<std::string> allFixed =
      resolutionLines(withResolution(modelOf(kSchlumbergerArray, 2, 1, {1, 2, 3}, {1, 2, 3}), 0.5f));
  // With every parameter fixed no row is left, and the label line is still written but empty.
  EXPECT_EQ(allFixed, (std::vector<std::string>{"", lineAt({{30, "PARAMETER RESOLUTION MATRIX:"}}),
                                                lineAt({{29, "\"FIX\" INDICATES FIXED PARAMETER"}}), ""}));

  // Without ResolutionPresent the table is one message and the matrix is not needed.
  EXPECT_EQ(resolutionLines(modelOf(kSchlumbergerArray, 2, 1, {1, 2, 3})),
            (std::vector<std::string>{"", lineAt({{25, "CURRENT RESOLUTION MATRIX NOT AVAILABLE"}})}));
}

TEST(ResolutionMatrix, ALineHoldsEighteenColumnsAndNothingPastColumn120) {
  std::vector<float> parameters(19, 1.0f);  // ten layers: 10 resistivities and 9 thicknesses
  SoundingRecord record = withResolution(modelOf(kSchlumbergerArray, 10, 1, parameters), -1.25f);
  const std::vector<std::string> lines = resolutionLines(record);
  // All 19 parameters keep their rows, so there are 3 + 19 + 1 = 23 records; only the columns are
  // limited.
  ASSERT_EQ(lines.size(), 23u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 120u);
  // Entries are six columns apart and the first ends at column 16, so the 18th ends at 16 + 17 x 6
  // = 118. A 19th would end at 124, past the line.
  EXPECT_EQ(lines[21].size(), 118u) << "the last row's 18th entry ends at column 118";
  // Each entry has one decimal point and the row's label has none, so the points count the
  // entries.
  EXPECT_EQ(std::count(lines[21].begin(), lines[21].end(), '.'), 18);
  EXPECT_EQ(lines[21].substr(112), " -1.25");
  // Column 18 is parameter 18, the eighth thickness after ten resistivities; the label line stops
  // there with the entries.
  EXPECT_EQ(lines[22].substr(114), "T  8");
}

}  // namespace
}  // namespace orva
