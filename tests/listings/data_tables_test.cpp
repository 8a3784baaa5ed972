// The data table, its heading block by data type, the voltage and current table and the heading
// of a sounding in the text listing, on small soundings worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "listings/data_header.h"
#include "listings/data_table.h"
#include "listings/listing_driver.h"
#include "listings/voltage_table.h"
#include "plots/tem_plotted_values.h"
#include "tests/listings/listing_fixtures.h"

namespace orva {
namespace {

using testing_support::lineAt;
using testing_support::ListedPair;
using testing_support::listingLines;

using DataTables = testing_support::ListingSettingsTest;

// Prints the heading block alone. It has five lines: a blank one, the titles of the two models,
// the Data and Synthetic titles, then the column names (c in the rows below) and their units (d).
std::vector<std::string> headerLines(const SoundingRecord& sounding) {
  return testing_support::printedLines([&sounding](ListingText& listing) { PrintDataHeader(sounding, listing); });
}

TEST_F(DataTables, HeadingLinesCAndDByGroup) {
  struct Row {
    const char* name;
    std::string_view type;
    int components, kind;
    std::string c, d;
  };
  // Two-component types print a pair of columns for the data, for each model and for each
  // difference; one-component types print single columns. Where the pair is an amplitude or
  // resistivity with a phase, the difference is in percent for the first and in degrees for the
  // second. The name of no group must still give a full heading, with Spacing, (m) and Resistivity
  // as its fallback.
  const Row rows[] = {
      {"spacing sounding of the coils: the spacing's unit", kVerticalCoplanar, 2, 2,
       lineAt({{3, "No."}, {8, "Spacing"}, {23, "I-P"}, {29, "QUAD"}, {38, "I-P"}, {43, "QUAD"}, {53, "I-P"},
               {58, "QUAD"}, {68, "I-P"}, {73, "QUAD"}, {82, "I-P"}, {87, "QUAD"}}),
       lineAt({{10, "(m)"}, {23, "(%)"}, {30, "(%)"}, {38, "(%)"}, {44, "(%)"}, {53, "(%)"}, {59, "(%)"},
               {68, "(%)"}, {74, "(%)"}, {82, "(%)"}, {88, "(%)"}})},
      {"magnetotellurics", kMagnetotelluricData, 2, 0,
       lineAt({{3, "No."}, {7, "Frequency"}, {22, "RHO-A"}, {29, "PHASE"}, {37, "RHO-A"}, {43, "PHASE"},
               {52, "RHO-A"}, {58, "PHASE"}, {67, "RHO-A"}, {73, "PHASE"}, {81, "RHO-A"}, {87, "PHASE"}}),
       lineAt({{10, "(Hz)"}, {21, "(Ohm-m)"}, {29, "(deg)"}, {36, "(Ohm-m)"}, {43, "(deg)"}, {53, "(%)"},
               {58, "(deg)"}, {66, "(Ohm-m)"}, {73, "(deg)"}, {82, "(%)"}, {87, "(deg)"}})},
      {"circular loop", kCircularLoopHz, 2, 0,
       lineAt({{3, "No."}, {7, "Frequency"}, {22, "AMPL"}, {29, "PHASE"}, {37, "AMPL"}, {43, "PHASE"},
               {52, "AMPL"}, {58, "PHASE"}, {67, "AMPL"}, {73, "PHASE"}, {81, "AMPL"}, {87, "PHASE"}}),
       lineAt({{10, "(Hz)"}, {22, "(nT)"}, {29, "(deg)"}, {37, "(nT)"}, {43, "(deg)"}, {53, "(%)"},
               {58, "(deg)"}, {67, "(nT)"}, {73, "(deg)"}, {82, "(%)"}, {87, "(deg)"}})},
      {"a vertical H field among the land TEM types: its values are dB/dt", kVerticalHFieldTEM, 1, 0,
       lineAt({{3, "No."}, {14, "Time"}, {29, "dB/dt"}, {42, "dB/dt"}, {53, "DIFFERENCE"},
               {71, "dB/dt"}, {81, "DIFFERENCE"}}),
       lineAt({{14, "(ms)"}, {27, "(nT/sec)"}, {40, "(nT/sec)"}, {54, "(percent)"}, {69, "(nT/sec)"},
               {82, "(percent)"}})},
      {"a name of no group", "Schlumberger Arrays ", 1, 0,
       lineAt({{3, "No."}, {13, "Spacing"}, {26, "Resistivity"}, {39, "Resistivity"}, {53, "DIFFERENCE"},
               {68, "Resistivity"}, {81, "DIFFERENCE"}}),
       lineAt({{15, "(m)"}, {27, "(nT/sec)"}, {40, "(nT/sec)"}, {54, "(percent)"}, {69, "(nT/sec)"},
               {82, "(percent)"}})},
      {"Schlumberger with IP: six characters of the IP unit", kSchlumbergerArray, 2, 0,
       lineAt({{3, "No."}, {15, "(m)"}, {22, "RHO-A"}, {28, "IP DATA"}, {37, "RHO-A"}, {42, "IP DATA"},
               {52, "RHO-A"}, {57, "IP DATA"}, {67, "RHO-A"}, {72, "IP DATA"}, {81, "RHO-A"}, {86, "IP DATA"}}),
       lineAt({{10, "AB/2"}, {17, "MN"}, {21, "(Ohm-m)"}, {28, "(mSec)"}, {36, "(Ohm-m)"}, {42, "(mSec)"},
               {53, "(%)"}, {57, "(mSec)"}, {66, "(Ohm-m)"}, {72, "(mSec)"}, {82, "(%)"}, {86, "(mSec)"}})},
  };
  for (const Row& row : rows) {
    ListedPair pair(row.type, 0, row.components, 3);
    pair.sounding.SoundingMode = row.kind;
    // All rows get this unit, but only the one-component ones show it. The two-component types
    // print units of their own, such as (nT) for the circular loop.
    pair.sounding.DataUnit = "(nT/sec)";
    // The x lies beyond the sixth character, so it would appear in line D if the unit were not cut
    // to (mSec).
    pair.sounding.IpUnit = "(mSec)   x";
    const std::vector<std::string> lines = headerLines(pair.sounding);
    ASSERT_EQ(lines.size(), 5u) << row.name;
    EXPECT_EQ(lines[0], "") << row.name;
    EXPECT_EQ(lines[1], lineAt({{44, "Layered Model:"}, {73, "Smooth Model:"}})) << row.name;
    EXPECT_EQ(lines[3], row.c) << row.name;
    EXPECT_EQ(lines[4], row.d) << row.name;
  }
}

// A land-TEM sounding's value columns are named after what they hold: its stored voltages, or the
// apparent resistivities the listing makes of them with LRHOAExport.
TEST_F(DataTables, LandTemValueColumnsAreNamedAfterWhatTheyHold) {
  struct Row {
    const char* unit;
    bool asResistivity;
    const char* title;
    const char* shownUnit;
  };
  // In the middle row the listing converts the values, so both the title and the unit must change:
  // the stored (uV/Amp) gives way to (Ohm-m). The other two rows keep the unit of the record.
  for (const Row& row : {Row{"(V/Amp)", false, "Voltage", "(V/Amp)"}, Row{"(uV/Amp)", true, "Resistivity", "(Ohm-m)"},
                         Row{"(nV/m^2)", false, "Voltage", "(nV/m^2)"}}) {
    SCOPED_TRACE(row.unit);
    stateCommon().LRHOAExport = row.asResistivity;
    ListedPair pair(kCentralLoopTEM, 0, 1, 3);
    pair.sounding.DataUnit = row.unit;
    const std::vector<std::string> lines = headerLines(pair.sounding);
    ASSERT_EQ(lines.size(), 5u);
    // Gives the first column of a text centred at position x, with 12.5 columns to one unit of x.
    // For "Voltage" at 2.5, 31.25 rounds to 31, and half of 7 characters, cut to 3, leaves column
    // 28. At 5.8 the product is 72.5, which lround takes up to 73, so "Voltage" starts at 70.
    const auto at = [](double x, std::string_view text) {
      return static_cast<int>(std::lround(12.5 * x)) - static_cast<int>(text.size()) / 2;
    };
    const std::string title = row.title;
    const std::string unit = row.shownUnit;
    EXPECT_EQ(lines[3], lineAt({{3, "No."}, {14, "Time"}, {at(2.5, title), title}, {at(3.5, title), title},
                                {53, "DIFFERENCE"}, {at(5.8, title), title}, {81, "DIFFERENCE"}}));
    EXPECT_EQ(lines[4], lineAt({{14, "(ms)"}, {at(2.5, unit), unit}, {at(3.5, unit), unit}, {54, "(percent)"},
                                {at(5.8, unit), unit}, {82, "(percent)"}}));
  }
  stateCommon().LRHOAExport = false;
}

// Prints the data table of a pair: the sounding supplies the data and the layered model's columns,
// the twin the smooth model's. Two blank lines and four heading lines come first, so the first
// point is at index 6, and the mask legend is the last line.
std::vector<std::string> tableLines(const ListedPair& pair) {
  return testing_support::printedLines(
      [&pair](ListingText& listing) { PrintDataTable(pair.sounding, pair.twin, listing); });
}

TEST_F(DataTables, RowsByCase) {
  // Schlumberger with IP and no model: the abscissa from column 6, overwritten at 12; d1 alone at 2.32
  ListedPair ip(kSchlumbergerArray, 1, 2, 2);
  ip.point(1, {10.0f, 1.0f}, {100.0f, 5.0f});
  ip.twin.ResponseValid = kFalse;
  // The first abscissa is eight characters long and fills columns 6 to 13. The second starts at 12
  // and replaces its last two, so the row reads 10.0001.00000. The IP value 5 is not listed.
  EXPECT_EQ(tableLines(ip).at(6), lineAt({{5, "1"}, {6, "10.00000"}, {12, "1.00000"}, {29, "100.0000"}}));

  // MT with a layered model and a zero datum: its percentage is asterisks, the phase difference
  // 45 - 40 = 5 is not
  ListedPair mt(kMagnetotelluricData, 1, 2, 1);
  mt.point(1, {100.0f}, {0.0f, 45.0f});
  mt.sounding.ResponseValid = kTrue;
  mt.sounding.SVOLT(1, 1) = 10.0f;
  mt.sounding.SVOLT(1, 2) = 40.0f;
  EXPECT_EQ(tableLines(mt).at(6), lineAt({{5, "1"}, {8, "100.0000"}, {24, "0.0"}, {29, "45.0"}, {37, "10.0"},
                                          {43, "40.0"}, {50, "******"}, {59, "5.0"}}));

  // the coils: a smooth model without a layered one fills only the smooth columns; the spacing
  // sounding's abscissa is its second column
  ListedPair coils(kVerticalCoplanar, 1, 2, 3);
  coils.sounding.SoundingMode = 2;
  coils.sounding.TIME(1, 2) = 20.0f;
  coils.sounding.VOLTS(1, 1) = 12.5f;
  coils.sounding.VOLTS(1, 2) = -3.0f;
  // Only the twin has a response here, so the columns of the layered model stay blank instead of
  // the smooth ones moving left. The differences of the coils are plain, datum minus synthetic:
  // 12.5 - 12 = 0.5 and -3 - (-2) = -1, not percentages.
  coils.twin.ResponseValid = kTrue;
  coils.twin.SVOLT(1, 1) = 12.0f;
  coils.twin.SVOLT(1, 2) = -2.0f;
  EXPECT_EQ(tableLines(coils).at(6), lineAt({{5, "1"}, {8, "20.00000"}, {24, "12.5"}, {30, "-3.0"}, {69, "12.0"},
                                             {75, "-2.0"}, {83, "0.5"}, {89, "-1.0"}}));
}

TEST_F(DataTables, AMarineTemSeriesListsTheAbscissaItIsDrawnAgainst) {
  const struct {
    std::string_view type;
    int components;
    int kind;  // SoundingMode: 1 a time series, 2 an offset series
    std::string_view abscissa;
  } rows[] = {{kMarineTEMInlineE, 1, 1, "1.00000"},    {kMarineTEMInlineE, 1, 2, "300.0000"},
              {kMarineTEMBroadsideE, 1, 2, "300.0000"}, {kMarineTEMCrosslineH, 1, 2, "300.0000"},
              {kMarineTEMEHData, 2, 1, "1.00000"},      {kMarineTEMEHData, 2, 2, "300.0000"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.type) + " kind " + std::to_string(row.kind));
    ListedPair series(row.type, 1, row.components, 2);
    series.sounding.SoundingMode = row.kind;
    // The point has time 1 in its first abscissa column and offset 300 in its second, so the
    // printed number tells which column was taken. Reading the row word by word leaves the print
    // position out of the check.
    series.point(1, {1.0f, 300.0f}, {2.5f});
    series.twin.ResponseValid = kFalse;
    std::istringstream words(tableLines(series).at(6));
    std::string point;
    std::string abscissa;
    words >> point >> abscissa;
    EXPECT_EQ(point, "1");
    EXPECT_EQ(abscissa, row.abscissa);
  }
}

TEST_F(DataTables, AnEmptySoundingAndTheMaskLegend) {
  ListedPair empty(kSchlumbergerArray, 0, 1, 2);
  const std::vector<std::string> lines = tableLines(empty);
  // Six lines of heading are followed by one empty line where the points would be, then by the
  // legend, which is printed even when there are no points.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], lineAt({{35, "NO DATA ARE MASKED"}}));

  // a mask in component 2 alone shows nothing
  ListedPair ip(kSchlumbergerArray, 1, 2, 2);
  ip.sounding.LMASK(1, 2) = kTrue;
  EXPECT_EQ(tableLines(ip).back(), lineAt({{35, "NO DATA ARE MASKED"}}));
}

TEST_F(DataTables, LandTemIsListedAsStoredOrAsTheApparentResistivityTheWindowShows) {
  ListedPair tem(kCentralLoopTEM, 1, 1, 1);
  SoundingRecord& s = tem.sounding;
  s.LoopSizeX = 100.0f;
  s.LoopSizeY = 100.0f;
  s.DataUnit = "(uV/Amp)";
  s.NumSweeps = 1;
  s.NSET.allocate(1, 1, 1, 1);
  s.AMPS.allocate(1, 1, 1, 1.0f);
  s.TIME(1, 1) = 1.0f;
  s.VOLTS(1, 1) = 2.5f;
  s.ResponseValid = kTrue;
  s.SVOLT(1, 1) = 2.0f;
  tem.share();
  // as stored: (2.5 - 2) 100 / 2.5 = 20
  EXPECT_EQ(tableLines(tem).at(6), lineAt({{5, "1"}, {12, "1.00000"}, {28, "2.50000"}, {40, "2.00000"},
                                           {54, "20.00000"}}));

  StateCommon& state = stateCommon();
  state.LRHOAExport = true;
  state.LateRhoa = true;
  state.TemLateTime = false;
  std::vector<float> shown(2);
  SoundingRecord copy = s;
  // The expected resistivities are made with TemLateTime on, but the table is printed with it off.
  // The listing must therefore convert as if it were on and still leave the switch off afterwards.
  // The conversion works on a copy, so the sounding that is listed stays as it was set up.
  state.TemLateTime = true;
  TemApparentRes(std::span(shown).first(1), s.VOLTS.values(), 1, 1, copy);
  TemApparentRes(std::span(shown).last(1), s.SVOLT.values(), 1, 1, copy);
  state.TemLateTime = false;
  // If the conversion returned the voltage unchanged, the comparisons below would also pass for a
  // table that lists the stored values.
  ASSERT_NE(shown[0], 2.5f);
  const SoundingRecord before = s;
  const std::string row = tableLines(tem).at(6);
  const std::string data = listingNumber(shown[0]);
  const std::string synthetic = listingNumber(shown[1]);
  // substr counts from 0 and lineAt from 1, so index 27 is column 28, where the stored value stood
  // above; likewise index 39 is column 40.
  EXPECT_EQ(row.substr(27, data.size()), data);
  EXPECT_EQ(row.substr(39, synthetic.size()), synthetic);
  EXPECT_FALSE(state.TemLateTime) << "the view's switch is left as it was";
  EXPECT_EQ(s.AMPS(1), before.AMPS(1));
}

TEST_F(DataTables, VoltageAndCurrentTable) {
  // The three values of a point are the apparent resistivity, the voltage and the current, in that
  // order. The table divides voltage by current for V/I but prints the resistivity as stored,
  // which is why row 1 still shows 100.0000 although its current is zero.
  ListedPair pair(kSchlumbergerArray, 2, 1, 2, true);
  SoundingRecord& s = pair.sounding;
  pair.point(1, {10.0f, 1.0f}, {100.0f, 500.0f, 0.0f});  // no current: the ratios are asterisks
  pair.point(2, {20.0f, 2.0f}, {90.0f, 500.0f, 50.0f});
  ListingText listing;
  PrintVoltageTable(s, listing);
  const std::vector<std::string> lines = listingLines(listing.records);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], lineAt({{13, "Spacing"}, {82, "Apparent"}}));
  EXPECT_EQ(lines[3], lineAt({{3, "No."}, {15, "(m)"}, {28, "Voltage"}, {41, "Current"}, {57, "V/I"},
                              {70, "2piV/I"}, {81, "Resistivity"}}));
  EXPECT_EQ(lines[4], lineAt({{10, "AB/2"}, {20, "MN"}, {29, "(mV)"}, {42, "(ma)"}, {56, "(ohm)"}, {71, "(ohm)"},
                              {83, "(ohm-m)"}}));
  EXPECT_EQ(lines[5], lineAt({{5, "1"}, {7, "10.00000"}, {16, "1.00000"}, {26, "500.0000"}, {39, "0.00000"},
                              {53, "************"}, {68, "************"}, {81, "100.0000"}}));
  // 500 / 50 = 10; 10 x 6.283185 = 62.83185
  EXPECT_EQ(lines[6], lineAt({{5, "2"}, {7, "20.00000"}, {16, "2.00000"}, {26, "500.0000"}, {39, "50.00000"},
                              {53, "10.00000"}, {68, "62.83185"}, {81, "90.00000"}}));

  // A Wenner sounding has a single abscissa, so the AB/2 and MN titles are gone and Spacing moves
  // down to the line of the column names, with (m) below it. With no points, one empty line ends
  // the table.
  ListedPair wenner(kWennerArray, 0, 1, 1, true);
  // Starts an empty listing, since the lines of the first table are still in the records.
  listing = ListingText{};
  PrintVoltageTable(wenner.sounding, listing);
  EXPECT_EQ(listingLines(listing.records),
            (std::vector<std::string>{"", "", lineAt({{82, "Apparent"}}),
                                      lineAt({{3, "No."}, {13, "Spacing"}, {28, "Voltage"}, {41, "Current"},
                                              {57, "V/I"}, {70, "2piV/I"}, {81, "Resistivity"}}),
                                      lineAt({{15, "(m)"}, {29, "(mV)"}, {42, "(ma)"}, {56, "(ohm)"}, {71, "(ohm)"},
                                              {83, "(ohm-m)"}}),
                                      ""}));
}

// Each number text takes its own form: a voltage column holds 0.0118 in the fixed form and 0.00083,
// below 0.001, in the exponent form, 12 characters with their leading blanks from the same column.
TEST_F(DataTables, EachValueOfAVoltageColumnTakesItsOwnForm) {
  ListedPair pair(kSchlumbergerArray, 2, 1, 2, true);
  // The large current pushes the ratios into the exponent form: 0.0118 / 500 = 2.36E-05, and times
  // 2 pi 1.483E-04. In the next row 0.00083 / 500 = 1.66E-06, and times 2 pi 1.043E-05. The form
  // is chosen value by value, so one column can mix both.
  pair.point(1, {10.0f, 1.0f}, {100.0f, 0.0118f, 500.0f});
  pair.point(2, {20.0f, 2.0f}, {90.0f, 0.00083f, 500.0f});
  ListingText listing;
  PrintVoltageTable(pair.sounding, listing);
  const std::vector<std::string> lines = listingLines(listing.records);
  ASSERT_EQ(lines.size(), 7u);
  // V/I and 2 pi V/I are below 0.001 in both rows; the resistivities in neither.
  EXPECT_EQ(lines[5], lineAt({{5, "1"}, {7, "10.00000"}, {16, "1.00000"}, {26, "0.01180"}, {39, "500.0000"},
                              {53, "   2.360E-05"}, {68, "   1.483E-04"}, {81, "100.0000"}}));
  EXPECT_EQ(lines[6], lineAt({{5, "2"}, {7, "20.00000"}, {16, "2.00000"}, {26, "   8.300E-04"}, {39, "500.0000"},
                              {53, "   1.660E-06"}, {68, "   1.043E-05"}, {81, "90.00000"}}));
}

// A whole listing of a coil spacing sounding with a layered model and nothing else: the FEM
// geometry line, the coils' paired columns and the model.
TEST_F(DataTables, AWholeListingOfACoilSpacingSounding) {
  StateCommon& state = stateCommon();
  state.LastFemFrequency = 1000.0f;
  state.LastFemHeight = 1.5f;
  ListedPair pair(kVerticalCoplanar, 1, 2, 3);
  pair.sounding.SoundingMode = 2;
  pair.point(1, {1000.0f, 20.0f, 1.5f}, {12.5f, -3.0f});
  // Two layers with one property each: resistivities 100 and 10, then the thickness 5 of the upper
  // layer. Its row follows from these: depth 5, elevation 0 - 5 = -5, longitudinal conductance 5 /
  // 100 = 0.05 and transverse resistance 5 · 100 = 500. The lowest layer has no thickness, so its
  // row stops after the resistivity.
  testing_support::giveModel(pair.sounding, 2, 1, {100.0f, 10.0f, 5.0f});
  pair.sounding.ResponseValid = kTrue;
  pair.sounding.SVOLT(1, 1) = 12.0f;
  pair.sounding.SVOLT(1, 2) = -2.0f;
  pair.sounding.EquivalencePresent = kFalse;
  const std::vector<std::string> expected = {
      lineAt({{42, "VES 1"}}),
      lineAt({{36, "Vertical Coplanar"}}),
      lineAt({{16, "Northing:       0.0 Easting:      0.0 Elevation:     0.0"}}),
      lineAt({{18, "Frequency (Hz):   1000.0 Instrument Height:      1.5"}}),
      "",
      "",
      lineAt({{44, "Layered Model:"}, {73, "Smooth Model:"}}),
      lineAt({{26, "Data"}, {38, "Synthetic"}, {53, "DIFFERENCE"}, {69, "Synthetic"}, {81, "DIFFERENCE"}}),
      lineAt({{3, "No."}, {8, "Spacing"}, {23, "I-P"}, {29, "QUAD"}, {38, "I-P"}, {43, "QUAD"}, {53, "I-P"},
              {58, "QUAD"}, {68, "I-P"}, {73, "QUAD"}, {82, "I-P"}, {87, "QUAD"}}),
      lineAt({{10, "(m)"}, {23, "(%)"}, {30, "(%)"}, {38, "(%)"}, {44, "(%)"}, {53, "(%)"}, {59, "(%)"},
              {68, "(%)"}, {74, "(%)"}, {82, "(%)"}, {88, "(%)"}}),
      // F6.1 at 1.77, 2.27, 2.92, 3.42 and the plain differences 0.5 and -1 at 4.12 and 4.62
      lineAt({{5, "1"}, {8, "20.00000"}, {24, "12.5"}, {30, "-3.0"}, {39, "12.0"}, {45, "-2.0"}, {55, "0.5"},
              {60, "-1.0"}}),
      lineAt({{35, "NO DATA ARE MASKED"}}),
      "",
      lineAt({{37, "Layered Model:"}}),
      "",
      lineAt({{6, "L #"}, {14, "RESISTIVITY"}, {28, "THICKNESS"}, {42, "DEPTH"}, {53, "ELEVATION"},
              {64, "LONG. COND."}, {76, "TRANS. RES."}}),
      lineAt({{16, "(ohm-m)"}, {31, "(m)"}, {56, "(m)"}, {65, "(Siemens)"}, {77, "(Ohm-m^2)"}}),
      lineAt({{53, "0.00000"}}),
      lineAt({{8, "1"}, {16, "100.0000"}, {28, "5.00000"}, {41, "5.00000"}, {53, "-5.00000"}, {66, "0.05000"},
              {78, "500.0000"}}),
      lineAt({{8, "2"}, {16, "10.00000"}}),
      lineAt({{33, "ALL PARAMETERS ARE FREE"}}),
  };
  EXPECT_EQ(testing_support::printedLines(
                [&pair](ListingText& listing) { PrintListing(listing, pair.sounding, pair.twin, true); }),
            expected);
}

TEST_F(DataTables, CountsBeyondTheArraysNeverReadOutsideThemNorWritePastColumn120) {
  // These switches are on so that as many optional parts of the listing as possible meet the
  // overstated counts, with the conversion to resistivity among them.
  stateCommon().LPWORK = true;
  stateCommon().LPBOUNDS = true;
  stateCommon().LPRESOLVS = true;
  stateCommon().LRHOAExport = true;
  for (const std::string_view type : {kVerticalCoplanar, kCentralLoopTEM, kSchlumbergerArray, kEmConductivityData}) {
    ListedPair pair(type, 2, 2, 1, true);
    SoundingRecord& s = pair.sounding;
    s.NumPoints = 40;       // the arrays hold 2
    s.NumComponents = 5;    // and 2 components
    s.NumAbscissae = 3;     // and 1 abscissa
    s.SoundingMode = 9;     // no such kind
    s.SoundingName.assign(std::string(24, 'N'));
    // Claims 30 layers of 3 properties but hands over two parameter values, so a loop over the
    // layers runs past PAR unless it also checks the array's own size.
    testing_support::giveModel(s, 30, 3, {1.0f, 2.0f});
    s.NumParams = 200;      // PAR holds 2
    s.ResponseValid = kTrue;
    s.ResolutionPresent = kTrue;  // RESOLV not made
    s.EquivalencePresent = kTrue;
    pair.share();
    // The twin gets the same overstated counts, so the smooth model's columns are put to the same
    // test as the layered ones.
    pair.twin = s;
    for (const std::string& line : testing_support::printedLines(
             [&pair](ListingText& listing) { PrintListing(listing, pair.sounding, pair.twin, true); })) {
      // The text of the lines is left open, since no listing is right for such counts. Each line
      // must end by column 120, and the printing must run to its end.
      EXPECT_LE(line.size(), 120u) << type;
    }
  }
}

TEST_F(DataTables, HeadingByType) {
  struct Row {
    const char* name;
    std::string_view type;
    int kind;
    float easting;
    std::vector<std::string> lines;
  };
  StateCommon& state = stateCommon();
  // The last line of a coil heading names the two quantities that stay fixed: a spacing sounding
  // shows frequency and instrument height, a height sounding shows coil spacing and frequency. In
  // the third row 1000000.0 needs nine characters where the field has eight, so eight asterisks
  // take its place and the texts after it keep their columns.
  const std::vector<Row> rows = {
      {"coils, spacing sounding", kVerticalCoplanar, 2, 10.0f,
       {lineAt({{42, "VES 1"}}), lineAt({{36, "Vertical Coplanar"}}),
        lineAt({{16, "Northing:       0.0 Easting:     10.0 Elevation:     0.0"}}),
        lineAt({{18, "Frequency (Hz):   1000.0 Instrument Height:      1.5"}})}},
      {"coils, height sounding", kHorizontalCoplanar, 3, 10.0f,
       {lineAt({{42, "VES 1"}}), lineAt({{35, "Horizontal Coplanar"}}),
        lineAt({{16, "Northing:       0.0 Easting:     10.0 Elevation:     0.0"}}),
        lineAt({{21, "Coil Spacing:      3.7 Frequency (Hz):   1000.0"}})}},
      {"an easting that does not fit", kDipoleDipoleArray, 0, 1.0e6f,
       {lineAt({{42, "VES 1"}}), lineAt({{35, "Dipole-Dipole Array"}}),
        lineAt({{16, "Northing:       0.0 Easting: ******** Elevation:     0.0"}}),
        lineAt({{33, "Dipole length:     25.0"}})}},
  };
  // The soundings below are made without points, so the frequency, height and spacing in the
  // expected lines come from this shared state and not from a record.
  state.LastFemFrequency = 1000.0f;
  state.LastFemHeight = 1.5f;
  state.LastFemSpacing = 3.7f;
  for (const Row& row : rows) {
    ListedPair pair(row.type, 0, 1, 1);
    pair.sounding.SoundingMode = row.kind;
    pair.sounding.Easting = row.easting;
    // Set for all rows, but only the dipole-dipole heading prints it; the coil headings must not
    // pick it up.
    pair.sounding.DipoleLength = 25.0f;
    ListingText listing;
    printListingHeading(pair.sounding, listing);
    EXPECT_EQ(listingLines(listing.records), row.lines) << row.name;
  }
}

}  // namespace
}  // namespace orva
