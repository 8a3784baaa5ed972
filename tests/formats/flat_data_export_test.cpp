// The flat data export and the fitting-error export: every layout against fixed lines (leading and
// trailing blanks and all), the noise drawn from the shared generator, the TEM apparent-resistivity
// form, a written file read back by its flat reader, and the ways out that keep the old file.

#include "formats/flat/flat_data_files.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_record.h"
#include "data/state_common.h"
#include "formats/flat/flat_readers.h"
#include "plots/tem_plotted_values.h"
#include "tests/formats/flat_reader_fixture.h"
#include "tests/support/scoped_file_calls.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;


// A sounding of the type with points rows: TIME, VOLTS, UVOLTS and SVOLT filled from the columns
// given (column-major by the lists).
struct Columns {
  // Each inner list is one column from the first row down and must hold at least as many values as
  // the sounding has points, since fill() indexes it unchecked. Extra values are ignored: the
  // one-point circular loop case uses lists of two.
  std::vector<std::vector<float>> time, volts, uvolts, svolt;
};

// Void because gtest's ASSERT macros return from the function they stand in. A failed allocation
// therefore ends this helper alone, and the caller goes on.
void fill(RecordArray<float>& a, const std::vector<std::vector<float>>& columns, int points) {
  // No columns given means the array is left as the new record has it, which is how a case goes
  // without errors or a response.
  if (columns.empty()) return;
  ASSERT_TRUE(a.allocate(points, static_cast<int>(columns.size())));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // Record arrays count rows and columns from 1, the lists from 0: columns[1][0] goes to a(1,
    // 2).
    for (int i = 1; i <= points; ++i) a(i, static_cast<int>(c + 1)) = columns[c][static_cast<std::size_t>(i - 1)];
  }
}

// The component count is passed apart from the columns because the two can differ: the voltage and
// IP cases have two components but four VOLTS columns, the last two carrying voltage and current.
// Masks and log flags are not set here; masked(), onScales() and withIpAndVoltages() add them.
SoundingRecord sounding(std::string_view type, int points, int components, const Columns& c) {
  SoundingRecord s;
  s.SoundingName.assign("SITE1");
  s.DataType.assign(type);
  // These coordinates are exact in single precision, so the two decimals of the DATASET line show
  // them without rounding.
  s.Northing = 6543210.5f;
  s.Easting = 512345.25f;
  s.Elevation = 12.5f;
  s.DipoleLength = 25.0f;
  s.NumPoints = points;
  s.NumComponents = components;
  fill(s.TIME, c.time, points);
  fill(s.VOLTS, c.volts, points);
  fill(s.UVOLTS, c.uvolts, points);
  fill(s.SVOLT, c.svolt, points);
  return s;
}

// The first line of every exported data file in these tests. It repeats the name and position set
// in sounding(), so the two must be changed together.
const std::string kDataset =
    "        DATASET: SITE1                    NORTH:   6543210.50 EAST:    512345.25 ELEVATION:        12.50";

// Each test scripts the file dialog, runs an export into the temporary folder and compares the
// lines read back. The generator state belongs to the fixture and is handed to every data export,
// so successive exports in one test continue the same random sequence unless the test resets it.
class FlatDataExport : public testing_support::FlatFileTest {
 protected:
  std::vector<std::string> exported(const std::function<void()>& export_, const std::string& name = "OUT.DAT") {
    // The answer must be waiting before export_ runs, since the export asks for its file name
    // through the dialog.
    StandardDialogScript files;
    files.chooseFiles({(folder_.path() / name).string()});
    export_();
    return testing_support::crlfLinesOf(folder_.path() / name);
  }
  // The defaults export the measured values without noise. ExportFlatData takes the percentage
  // before the synthetic flag, the reverse of the order here.
  std::vector<std::string> exportData(const SoundingRecord& s, bool synthetic = false, float percent = 0.0f) {
    return exported([&] { ExportFlatData(s, percent, synthetic, {seed_, generator_}); });
  }
  // Seed and generator together make the starting point. To repeat a sequence a test has to put
  // both back, the seed to -1 and the generator to a new RandomState.
  int seed_ = -1;
  RandomState generator_;
};

// One record and the text expected of it. The DATASET line is left out of the list because it is
// the same for every case and is compared on its own.
struct LayoutCase {
  const char* name;
  SoundingRecord record;
  bool synthetic;
  std::vector<std::string> lines;  // after the DATASET line
};

// Points 2 and 3 of component 1 masked, and the first point of component 2 when there is one.
SoundingRecord masked(SoundingRecord s) {
  // EXPECT rather than ASSERT, as a function that returns a value cannot use gtest's ASSERT
  // macros.
  EXPECT_TRUE(s.LMASK.allocate(s.NumPoints, s.NumComponents));
  for (int i = 1; i <= s.NumPoints; ++i) s.LMASK(i, 1) = toLogical(i == 2 || i == 3);
  if (s.NumComponents >= 2) s.LMASK(1, 2) = kTrue;
  return s;
}

// The components on a logarithmic scale or not, as the readers and the data entry set them (a
// sounding without log flags has every component on a logarithmic scale).
SoundingRecord onScales(SoundingRecord s, std::initializer_list<bool> logarithmic) {
  // One flag per component, in component order. The index is raised before use because LOGDAT
  // counts from 1.
  EXPECT_TRUE(s.LOGDAT.allocate(static_cast<int>(logarithmic.size())));
  int c = 0;
  for (const bool log : logarithmic) s.LOGDAT(++c) = toLogical(log);
  return s;
}

// IP and voltages, with errors and masks of both components: the resistivity on a logarithmic
// scale (its errors in percent), the IP on a linear one (in its unit).
SoundingRecord withIpAndVoltages(SoundingRecord s) {
  s = onScales(s, {true, false});
  // The IP column needs this word and a second component as well: a later case sets the word with
  // one component and expects no IP column.
  s.ModelInt2 = 2;
  s.VoltCurrent = kTrue;
  // Sized for two points and two components, so only such a sounding may be passed in. The
  // elements not set below are expected in the file as mask 0.
  EXPECT_TRUE(s.UVOLTS.allocate(2, 2) && s.LMASK.allocate(2, 2));
  // The first component's errors are percentages here but are written in the unit of the value: 3
  // % of 120.5 gives 3.615 and 2.5 % of 80.25 gives 2.00625. The IP errors, 0.5 and 0.25, are
  // written as they stand.
  s.UVOLTS(1, 1) = 3.0f;
  s.UVOLTS(2, 1) = 2.5f;
  s.UVOLTS(1, 2) = 0.5f;
  s.UVOLTS(2, 2) = 0.25f;
  // One mask per row, each in a different component, so the rows end in 0 1 and 1 0 and exchanged
  // mask columns would fail the comparison.
  s.LMASK(1, 2) = kTrue;
  s.LMASK(2, 1) = kTrue;
  return s;
}

TEST_F(FlatDataExport, EveryLayoutWritesItsHeadingAndRows) {
  // TIME holds AB/2 and MN; VOLTS holds resistivity, IP, voltage and current in that order. The
  // file puts the IP value after voltage and current, so the columns do not simply follow the
  // array.
  const Columns dcVi{{{10.0f, 20.0f}, {2.0f, 4.0f}}, {{120.5f, 80.25f}, {3.5f, 4.5f}, {0.25f, 0.125f}, {1.5f, 2.0f}}, {}, {}};
  // The second TIME column serves as MN for Schlumberger and as the offset of the marine series.
  // With one point, the 9 in the response list is not used.
  const Columns dcOne{{{1.5f}, {0.5f}}, {{100.0f}}, {}, {{101.0f, 9.0f}}};
  // Response and data differ in every value, so a synthetic export that took VOLTS instead of
  // SVOLT would show.
  const Columns mt{{{1000.0f, 1.0f}}, {{100.0f, 50.0f}, {45.0f, 60.0f}}, {{5.0f, 2.5f}, {1.0f, 2.0f}}, {{90.0f, 40.0f}, {44.0f, 61.0f}}};
  // The three TIME columns are frequency, spacing and height, one row per reading.
  const Columns fem{{{880.0f}, {10.0f}, {1.0f}}, {{-12.5f}, {33.0f}}, {}, {{-12.0f}, {32.0f}}};
  // Column 1 of each array belongs to the electric field and column 2 to the magnetic field. The
  // expected rows hold values of column 1 only.
  const Columns joint{{{0.1f, 0.2f}, {2000.0f, 2000.0f}}, {{1.5f, 1.25f}, {0.002f, 0.001f}}, {{3.0f, 4.0f}, {5.0f, 5.0f}}, {}};
  // Chosen around the switch of number form: 100000 still fits with six decimals, while 3.923e-5
  // would shrink to 0.000039 and is expected with an exponent instead. The negative value checks
  // that the sign has room too.
  const Columns tem{{{0.1f, 1.0f, 2.0f, 3.0f}}, {{100000.0f, 3.923e-5f, -1.2345678e-6f, 1.23456789e-7f}}, {{2.5f, 7.25f, 30.0f, 100.0f}}, {}};
  std::vector<LayoutCase> cases = {
      {"Schlumberger with voltages and IP", withIpAndVoltages(sounding(kSchlumbergerArray, 2, 2, dcVi)), false,
       {"       NUMBER         AB/2           MN  RESISTIVITY      VOLTAGE      CURRENT     IP VALUE      ERROR 1      ERROR 2       MASK 1       MASK 2",
        "            1    10.000000      2.000000    120.500000      0.250000      1.500000      3.500000      3.615000      0.500000             0             1 ",
        "            2    20.000000      4.000000     80.250000      0.125000      2.000000      4.500000      2.006250      0.250000             1             0 "}},
      {"Wenner with voltages and IP", withIpAndVoltages(sounding(kWennerArray, 2, 2, dcVi)), false,
       {"       NUMBER      SPACING  RESISTIVITY      VOLTAGE      CURRENT     IP VALUE      ERROR 1      ERROR 2       MASK 1       MASK 2",
        "            1    10.000000    120.500000      0.250000      1.500000      3.500000      3.615000      0.500000             0             1 ",
        "            2    20.000000     80.250000      0.125000      2.000000      4.500000      2.006250      0.250000             1             0 "}},
      {"dipole-dipole: the dipole length line", sounding(kDipoleDipoleArray, 1, 1, dcOne), false,
       {"        DIPOLE LENGTH:     25.0", "       NUMBER      SPACING  RESISTIVITY    ERROR (%)         MASK",
        "            1     1.500000    100.000000      0.000000             0 "}},
      {"an IP word with one component writes no IP column", [&] {
         SoundingRecord s = sounding(kPoleDipoleArray, 1, 1, dcOne);
         s.ModelInt2 = 2;
         return s;
       }(), false,
       {"        DIPOLE LENGTH:     25.0", "       NUMBER      SPACING  RESISTIVITY    ERROR (%)         MASK",
        "            1     1.500000    100.000000      0.000000             0 "}},
      {"Schlumberger synthetic", sounding(kSchlumbergerArray, 1, 1, dcOne), true,
       {"       NUMBER         AB/2           MN  RESISTIVITY", "            1     1.500000      0.500000    101.000000 "}},
      {"marine TEM in the DC spacing form, on a linear scale", onScales(sounding(kMarineTEMInlineE, 1, 1, dcOne), {false}), false,
       {"       NUMBER      SPACING  RESISTIVITY        ERROR         MASK",
        "            1     1.500000    100.000000      0.000000             0 "}},
      {"a marine TEM offset series: its offset in the SPACING column, not the time its points share", [&] {
         SoundingRecord s = onScales(sounding(kMarineTEMBroadsideE, 1, 1, dcOne), {false});
         // In this mode the SPACING column takes the second TIME column: 0.5 is expected, where
         // the marine case before it, without the mode, writes 1.5 from the first.
         s.SoundingMode = 2;
         return s;
       }(), true,
       {"       NUMBER      SPACING  RESISTIVITY", "            1     0.500000    101.000000 "}},
      {"joint E/H data: the electric field alone, whatever IP word its model carries", [&] {
         SoundingRecord s = onScales(sounding(kMarineTEMEHData, 2, 2, joint), {true, true});
         // With two components this word would call for an IP column in a DC sounding. Here the
         // second component is the magnetic field, and 0.002 must not turn up as an IP value.
         s.ModelInt2 = 2;
         return s;
       }(), false,
       {"       NUMBER      SPACING  RESISTIVITY    ERROR (%)         MASK",
        "            1     0.100000      1.500000      3.000000             0 ",
        "            2     0.200000      1.250000      4.000000             0 "}},
      {"joint E/H synthetic: the electric field's response alone",
       onScales(sounding(kMarineTEMEHData, 1, 2, {{{0.1f}, {2000.0f}}, {{1.5f}, {0.002f}}, {}, {{1.25f}, {0.003f}}}),
                {true, true}),
       true, {"       NUMBER      SPACING  RESISTIVITY", "            1     0.100000      1.250000 "}},
      {"MT data: its own error columns, then the masks", sounding(kMagnetotelluricData, 2, 2, mt), false,
       {"       NUMBER    FREQUENCY  RESISTIVITY        PHASE    RES ERROR  PHASE ERROR       MASK 1       MASK 2",
        "            1  1000.000000    100.000000     45.000000      5.000000      1.000000             0             0 ",
        "            2     1.000000     50.000000     60.000000      2.500000      2.000000             0             0 "}},
      {"MT synthetic", sounding(kMagnetotelluricData, 2, 2, mt), true,
       {"       NUMBER    FREQUENCY  RESISTIVITY        PHASE ",
        "            1  1000.000000     90.000000     44.000000 ", "            2     1.000000     40.000000     61.000000 "}},
      {"circular loop Hz data", sounding(kCircularLoopHz, 2, 2, mt), false,
       {"       NUMBER    FREQUENCY  Hz Amplitude       PHASE     Hz ERROR  PHASE ERROR       MASK 1       MASK 2",
        "            1  1000.000000    100.000000     45.000000      5.000000      1.000000             0             0 ",
        "            2     1.000000     50.000000     60.000000      2.500000      2.000000             0             0 "}},
      {"circular loop Hz synthetic", sounding(kCircularLoopHz, 1, 2, mt), true,
       {"       NUMBER    FREQUENCY  Hz Amplitude       PHASE ", "            1  1000.000000     90.000000     44.000000 "}},
      {"frequency EM data", onScales(sounding(kVerticalCoplanar, 1, 2, fem), {false, false}), false,
       {"       NUMBER    FREQUENCY      SPACING       HEIGHT     IN-PHASE   QUADRATURE      ERROR 1      ERROR 2       MASK 1       MASK 2",
        "            1   880.000000     10.000000      1.000000    -12.500000     33.000000      0.000000      0.000000             0             0 "}},
      {"frequency EM synthetic", sounding(kHorizontalCoplanar, 1, 2, fem), true,
       {"       NUMBER    FREQUENCY      SPACING       HEIGHT     IN-PHASE   QUADRATURE",
        "            1   880.000000     10.000000      1.000000    -12.000000     32.000000 "}},
      {"EM conductivity", onScales(sounding(kEmConductivityData, 1, 2, fem), {false, false}), false,
       {"       NUMBER    FREQUENCY      SPACING       HEIGHT          HMD          VMD      ERROR 1      ERROR 2       MASK 1       MASK 2",
        "            1   880.000000     10.000000      1.000000    -12.500000     33.000000      0.000000      0.000000             0             0 "}},
      {"TEM voltages in V/A: the exponent form where six decimals would lose digits", masked(sounding(kCentralLoopTEM, 4, 1, tem)), false,
       {"       NUMBER         TIME      VOLTAGE    ERROR (%)         MASK",
        "            1     0.100000 100000.000000      2.500000             0 ",
        "            2     1.000000  3.923000E-05      7.250000             1 ",
        "            3     2.000000 -1.2345678E-06     30.000000             1 ",
        "            4     3.000000  1.2345679E-07    100.000000             0 "}},
      {"a resistivity of a million or no number", sounding(kWennerArray, 2, 1, {{{1.0f, 2.0f}}, {{1.0e6f, std::nanf("")}}, {}, {}}), false,
       {"       NUMBER      SPACING  RESISTIVITY    ERROR (%)         MASK",
        "            1     1.000000  1.000000E+06      0.000000             0 ",
        "            2     2.000000 *************      0.000000             0 "}},
  };
  // Every case writes to the same OUT.DAT, each export replacing the last. The messages collect
  // over the whole loop and are compared after it, in the order of the cases.
  for (const LayoutCase& c : cases) {
    std::vector<std::string> lines = exportData(c.record, c.synthetic);
    // Stops the test before lines[0] is read from an empty list.
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines[0], kDataset) << c.name;
    lines.erase(lines.begin());
    EXPECT_EQ(lines, c.lines) << c.name;
  }
  // Told of the joint sounding's alone: the file holds its E set.
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "OUT.DAT holds the inline E data of SITE1 alone: a data file holds one set, and the "
                            "crossline H data are not written.",
                            "OUT.DAT holds the inline E response of SITE1 alone: a data file holds one set, and the "
                            "crossline H response is not written."}));
}

// The values of the rows' word (0 the point number), as a reader that splits at blanks takes them.
std::vector<double> valueColumn(const std::vector<std::string>& lines, std::size_t firstRow, std::size_t word) {
  // Both indices count from 0. In a Schlumberger file firstRow 2 skips the DATASET line and the
  // heading, and word 3 is the resistivity after number, AB/2 and MN.
  std::vector<double> values;
  for (std::size_t k = firstRow; k < lines.size(); ++k) {
    std::istringstream words(lines[k]);
    std::string w;
    // Reads word + 1 words and keeps the last, so the row must have at least that many.
    for (std::size_t j = 0; j <= word; ++j) words >> w;
    // std::stod throws on text that is no number, such as a field of asterisks, and so fails the
    // test.
    values.push_back(std::stod(w));
  }
  return values;
}

TEST_F(FlatDataExport, NoiseDrawsTwoDeviatesAPointFromTheSharedGenerator) {
  // The measured values are all 1 and the response runs 100, 200, 300, so the column written tells
  // which array was exported.
  const Columns c{{{1.0f, 2.0f, 3.0f}, {0.5f, 0.5f, 0.5f}}, {{1.0f, 1.0f, 1.0f}}, {}, {{100.0f, 200.0f, 300.0f}}};
  const SoundingRecord s = sounding(kSchlumbergerArray, 3, 1, c);

  // 0 %: the values as they are, and the generator two draws a point further on, data or synthetic.
  for (const bool synthetic : {true, false}) {
    // Both passes start from the same state, so neither depends on the draws of the other.
    seed_ = -1;
    generator_ = RandomState{};
    const std::vector<std::string> lines = exportData(s, synthetic, 0.0f);
    EXPECT_EQ(valueColumn(lines, 2, 3), (synthetic ? std::vector<double>{100, 200, 300} : std::vector<double>{1, 1, 1}));
    int seed = -1;
    RandomState counted;
    // Three points at two deviates each make six draws, repeated here on a separate generator.
    for (int k = 0; k < 6; ++k) GaussDev(seed, counted);
    // The next deviate of each generator is compared; they agree only if the export used up the
    // same number of draws, even at 0 %.
    EXPECT_EQ(GaussDev(seed_, generator_), GaussDev(seed, counted)) << "synthetic " << synthetic;
  }

  // 10 % from a fixed start: each value times 1 + g1 p with g1 the first deviate of its pair, and
  // the same file again from the same start.
  seed_ = -1;
  generator_ = RandomState{};
  const std::vector<std::string> noisy = exportData(s, true, 10.0f);
  // A second generator from the same start replays the draws the export made.
  int seed = -1;
  RandomState truth;
  std::vector<double> expected;
  for (const float v : {100.0f, 200.0f, 300.0f}) {
    const float g1 = GaussDev(seed, truth);
    // The second deviate of the pair does not enter the value but has to be drawn, or the next
    // point's g1 would be out of step.
    GaussDev(seed, truth);
    // Rounded to the six decimals of the file. With g1 = 0.5, for example, 100 becomes 100 * (1 +
    // 0.05) = 105.
    expected.push_back(std::round(1e6 * double{v * (1.0f + g1 * 0.1f)}) / 1e6);
  }
  const std::vector<double> written = valueColumn(noisy, 2, 3);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(written[k], expected[k], 1e-6) << k;
  // Makes sure the noise really moved the values.
  EXPECT_NE(written, (std::vector<double>{100, 200, 300}));
  seed_ = -1;
  generator_ = RandomState{};
  EXPECT_EQ(exportData(s, true, 10.0f), noisy);
}

TEST_F(FlatDataExport, TemAsApparentResistivityIsConvertedWhateverTheViewShows) {
  const Columns c{{{0.1f, 1.0f, 10.0f}}, {{5000.0f, 30.0f, 0.2f}}, {}, {{4000.0f, 20.0f, 0.1f}}};
  SoundingRecord s = sounding(kCoincidentLoopTEM, 3, 1, c);
  s.LoopSizeX = 100.0f;
  // One sweep that holds all three points, so the count in NSET matches the rows of the arrays.
  ASSERT_TRUE(s.NSET.allocate(1));
  s.NSET(1) = 3;
  s.NumSweeps = 1;
  stateCommon().LRHOAExport = true;
  stateCommon().LateRhoa = true;
  // Set against the conversion on purpose: the reference values below are computed with this
  // switch off, and the export has to reach the same values with it on.
  stateCommon().RawDataPlot = true;
  for (const bool synthetic : {false, true}) {
    // Noise of 50 % is asked for, yet the rows are compared with the plain conversion, so any
    // noise applied to resistivities would fail.
    const std::vector<std::string> lines = exportData(s, synthetic, 50.0f);
    // The DATASET line, the heading and three points. The heading has neither error nor mask
    // columns in this form, for measured data too.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "       NUMBER         TIME  RESISTIVITY");
    std::vector<float> rhoa(3);
    stateCommon().RawDataPlot = false;
    stateCommon().TemLateTime = true;
    // The conversion gets its own copy, so s goes into the next pass unchanged.
    SoundingRecord copy = s;
    TemApparentRes(rhoa, (synthetic ? s.SVOLT : s.VOLTS).values(), 3, 1, copy);
    // Switched on again so that the second pass also exports under the raw data view.
    stateCommon().RawDataPlot = true;
    const std::vector<double> written = valueColumn(lines, 2, 2);
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_TRUE(std::isfinite(rhoa[k]) && rhoa[k] > 0.0f);
      // The absolute part allows for six decimals and the relative part for single precision: at
      // 100 ohm-m the two come to 0.000101.
      EXPECT_NEAR(written[k], rhoa[k], 1e-6 + 1e-6 * double{rhoa[k]}) << "no noise on resistivities, point " << k;
    }
  }
  EXPECT_TRUE(stateCommon().RawDataPlot) << "the view's switch is left as it was";
}

TEST_F(FlatDataExport, AWrittenDcFileReadsBackThroughItsReader) {
  const Columns c{{{1.5f, 3.0f, 10.0f}, {0.5f, 0.5f, 2.0f}}, {{120.5f, 80.125f, 310.0f}}, {}, {}};
  SoundingRecord s = sounding(kSchlumbergerArray, 3, 1, c);
  exported([&] { ExportFlatData(s, 0.0f, false, {seed_, generator_}); }, "BACK.DAT");
  SoundingRecord read;
  // Apart from its type the record starts empty, so what is compared below can only come from the
  // file.
  read.DataType.assign(kSchlumbergerArray);
  SettingsCommon& settings = settingsCommon();
  // Columns count from 1 and include the point number: AB/2 is 2, MN is 3 and the resistivity is
  // 4, as the Schlumberger heading has them.
  settings.SpacingColumn = 2;
  settings.ResistivityColumn = 4;
  settings.MNColumn = 3;
  StandardDialogScript files;
  files.chooseFiles({(folder_.path() / "BACK.DAT").string()});
  DialogScript script;
  script.whileShown(102).press(kDialogButtonOk);
  // Starts as true so that the check after the call proves the reader cleared it.
  bool cancel = true;
  ReadFlatRes(read, cancel);
  ASSERT_FALSE(cancel) << (messages().empty() ? "" : messages()[0]);
  ASSERT_EQ(read.NumPoints, 3);
  for (int i = 1; i <= 3; ++i) {
    // The inputs have at most three decimals, so the six written lose nothing and the values come
    // back equal in single precision.
    EXPECT_FLOAT_EQ(read.TIME(i, 1), s.TIME(i, 1));
    EXPECT_FLOAT_EQ(read.TIME(i, 2), s.TIME(i, 2));
    EXPECT_FLOAT_EQ(read.VOLTS(i, 1), s.VOLTS(i, 1));
  }
}

TEST_F(FlatDataExport, AFailedExportLeavesTheOldFileAndNoOtherFile) {
  const SoundingRecord s = sounding(kWennerArray, 2, 1, {{{1.0f, 2.0f}}, {{10.0f, 20.0f}}, {}, {}});
  const fs::path old = folder_.path() / "FULL.DAT";
  testing_support::writeWholeFile(old, "old\n");
  {
    // The block ends the write limit before the checks below look at the folder.
    StandardDialogScript files;
    files.chooseFiles({old.string()});
    const testing_support::ScopedWriteLimit diskFull(40);
    ExportFlatData(s, 0.0f, false, {seed_, generator_});
  }
  EXPECT_EQ(testing_support::fileContent(old), "old\n");
  ASSERT_FALSE(messages().empty());
  EXPECT_TRUE(messages().back().starts_with("WRITE ERROR")) << messages().back();
  std::vector<std::string> entries;
  // The old file must be the only entry: a partly written or temporary file left behind would show
  // up here.
  for (const auto& entry : fs::directory_iterator(folder_.path())) entries.push_back(entry.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"FULL.DAT"});

  const fs::path locked = folder_.path() / "locked";
  fs::create_directory(locked);
  // The folder can be listed and entered but not written to. The export runs as an unprivileged
  // user because such permissions do not hold back root.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto seen = testing_support::seenAsUnprivilegedUser(folder_.path(), [&] {
    // The boxes are caught inside the function and their text is returned, so the message is
    // checked outside through its result.
    MessageBoxScript boxes;
    StandardDialogScript files;
    files.chooseFiles({(locked / "NEW.DAT").string()});
    ExportFlatData(s, 0.0f, false, {seed_, generator_});
    return boxes.shown().empty() ? std::string("no message") : boxes.shown()[0].text;
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "CANNOT OPEN FILE: " + (locked / "NEW.DAT").string());
  EXPECT_TRUE(fs::is_empty(locked));

  StandardDialogScript cancelled;
  cancelled.cancelFileDialog();
  // The write error above is already in the list, so the count is compared rather than expecting
  // no messages.
  const std::size_t before = messages().size();
  ExportFlatData(s, 0.0f, false, {seed_, generator_});
  EXPECT_EQ(messages().size(), before) << "a cancelled dialog writes and says nothing";
}

// Fitting errors.
SoundingRecord fitted(const char* name, bool present, float error) {
  // The error is stored even when the response is marked as not valid. The sounding NONE relies on
  // this: its errors of 1 and 2 must come out as blanks.
  SoundingRecord s;
  s.SoundingName.assign(name);
  s.ResponseValid = toLogical(present);
  s.MisfitPercent = error;
  return s;
}

TEST_F(FlatDataExport, FitErrorsStandUnderTheirModelsHeadingInDatabaseOrProfileOrder) {
  SoundingDatabase database;
  // The four pairs cover neither fit, the layered one, the smooth one and both. 3.456 checks the
  // rounding to 3.46, and 1e10 needs 14 characters with two decimals, too many for its column, so
  // asterisks are expected.
  const std::vector<std::pair<SoundingRecord, SmoothTwin>> pairs = {
      {fitted("NONE", false, 1.0f), fitted("NONE", false, 2.0f)},
      {fitted("LAYERED", true, 3.456f), fitted("LAYERED", false, 2.0f)},
      {fitted("SMOOTH", false, 1.0f), fitted("SMOOTH", true, 7.5f)},
      {fitted("BOTH", true, 1.25f), fitted("BOTH", true, 1e10f)},
  };
  ASSERT_TRUE(database.Soundings.resize(4) && database.Twins.resize(4));
  for (int k = 1; k <= 4; ++k) {
    database.Soundings(k) = pairs[static_cast<std::size_t>(k - 1)].first;
    database.Twins(k) = pairs[static_cast<std::size_t>(k - 1)].second;
  }
  // The count is kept apart from the array sizes and has to be set as well.
  database.NumSoundings = 4;
  // Index 0 asks for the whole database in its own order; 1 or more, as used below, picks a
  // profile.
  const std::vector<std::string> lines = exported([&] { ExportFitErrors(database, 0); }, "FIT.TXT");
  EXPECT_EQ(lines, (std::vector<std::string>{"DATASET                        Layered Fit Smooth Fit",
                                             "NONE                    ,             ,             ",
                                             "LAYERED                 ,         3.46,             ",
                                             "SMOOTH                  ,             ,         7.50",
                                             "BOTH                    ,         1.25, ************"}));

  ProfileRecord profile;
  profile.SoundingCount = 2;
  ASSERT_TRUE(profile.SoundingCopies.resize(2) && profile.TwinCopies.resize(2));
  ASSERT_TRUE(profile.DataFrameCopies.allocate(2, 2) && profile.ModelFrameCopies.allocate(2, 2));
  for (const int k : {1, 2}) {
    // Index into pairs, from 0. The order is the reverse of the database's, so an export that
    // ignored the profile would fail.
    const std::size_t pair = k == 1 ? 3 : 1;  // the profile runs BOTH, then LAYERED
    profile.SoundingCopies.edit(k) = pairs[pair].first;
    profile.TwinCopies.edit(k) = pairs[pair].second;
  }
  // These arrays and the names are sized to the two soundings but not filled. The names expected
  // in the file therefore have to come from the sounding copies.
  for (auto* a : {&profile.SoundingFamily, &profile.DatabaseIndex}) ASSERT_TRUE(a->allocate(2));
  for (auto* a : {&profile.Easting, &profile.Northing, &profile.Distance, &profile.Elevation}) ASSERT_TRUE(a->allocate(2));
  ASSERT_TRUE(profile.SoundingNames.allocate(2));
  ASSERT_TRUE(database.Profiles.resize(1));
  database.Profiles(1) = std::move(profile);
  database.NumProfiles = 1;
  const std::vector<std::string> profileLines = exported([&] { ExportFitErrors(database, 1); }, "PROFILE.TXT");
  EXPECT_EQ(profileLines, (std::vector<std::string>{"DATASET                        Layered Fit Smooth Fit",
                                                    "BOTH                    ,         1.25, ************",
                                                    "LAYERED                 ,         3.46,             "}));

  // Without soundings the file is still written and holds the heading alone.
  SoundingDatabase empty;
  EXPECT_EQ(exported([&] { ExportFitErrors(empty, 0); }, "EMPTY.TXT"),
            std::vector<std::string>{"DATASET                        Layered Fit Smooth Fit"});
}

}  // namespace
}  // namespace orva
