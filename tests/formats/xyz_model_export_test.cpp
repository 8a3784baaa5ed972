// The XYZ model file: the own column layout and the "/XYZ" layout, their options, the depth limit,
// the file dialog and the messages.

#include "formats/xyz/xyz_model_export.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/support/scoped_file_calls.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;

// A sounding at (easting, northing, elevation) with a fitted model of the resistivities and the
// thicknesses (or, with depths, the depths of the boundaries).
SoundingRecord modelSounding(float easting, float northing, float elevation, const std::vector<float>& resistivities,
                             const std::vector<float>& boundaries, bool depths = false) {
  // The boundaries must be one fewer than the resistivities: PAR gets room for exactly NumParams
  // values, and the loops below fill it without a check of their own.
  SoundingRecord s;
  s.DataType = DataTypeName(kSchlumbergerArray);
  s.Easting = easting;
  s.Northing = northing;
  s.Elevation = elevation;
  s.NumLayers = static_cast<int>(resistivities.size());
  s.PropsPerLayer = 1;
  // The lowest layer has no bottom, so three layers give 3 * 2 - 1 = 5 parameters: three
  // resistivities and two boundaries.
  s.NumParams = s.NumLayers * 2 - 1;
  s.UseDepths = depths ? kTrue : kFalse;
  s.ResponseValid = kTrue;
  EXPECT_TRUE(s.PAR.allocate(s.NumParams));
  // PAR counts from 1. All resistivities come first, from the top layer down, then the boundaries
  // in the same order.
  int k = 1;
  for (float r : resistivities) s.PAR(k++) = r;
  for (float b : boundaries) s.PAR(k++) = b;
  return s;
}

// Splits at white space, so blank fields vanish and only filled ones are counted. A title such as
// "Resis   1" gives two words. This suits the column layout, not the comma-separated one.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Two soundings of unequal depth, three layers against five, so that the shorter one must leave
// fields blank. The list points at the members themselves, so a test can change a_ or b_ after
// SetUp and the next call of text sees it.
class XyzModelExport : public ::testing::Test {
 protected:
  void SetUp() override {
    a_ = modelSounding(100.4f, 200.6f, 50.0f, {100.0f, 10.0f, 1000.0f}, {10.0f, 20.0f});
    b_ = modelSounding(300.0f, 400.0f, 60.0f, {50.0f, 60.0f, 70.0f, 80.0f, 90.0f}, {5.0f, 5.0f, 5.0f, 5.0f});
    list_ = {&a_, &b_};
  }
  XyzModelText text(const XyzModelOptions& options, std::span<const float> distances = {}, bool fromProfile = false) {
    return xyzModelText("LINE7", list_, distances, fromProfile, options);
  }

  SoundingRecord a_;
  SoundingRecord b_;
  std::vector<const SoundingRecord*> list_;
};

// The deepest model sets the columns: b_ has five layers and four thicknesses, so a_ lacks two of
// each. Its missing resistivities are 2 * 15 = 30 blanks, which keep the thicknesses under their
// titles, while nothing is written for the missing thicknesses at the row's end.
TEST_F(XyzModelExport, OwnLayoutWritesTitlesTheLineAndOneRowPerSoundingWithBlankFieldsForShorterModels) {
  const XyzModelText out = text(XyzModelOptions{});
  ASSERT_EQ(out.lines.size(), 4u);
  std::string titles = "      Easting     Northing";
  for (int t = 1; t <= 5; ++t) titles += "      Resis   " + std::to_string(t);
  for (int t = 1; t <= 4; ++t) titles += "    Thick   " + std::to_string(t);
  EXPECT_EQ(out.lines[0], titles);
  EXPECT_EQ(out.lines[1], "LINE LINE7" + blanks(21) + "2 Models");
  EXPECT_EQ(out.lines[2], "        100.4        200.6     1.0000E+02     1.0000E+01     1.0000E+03" + blanks(30) +
                              "         10.0         20.0");
  EXPECT_EQ(words(out.lines[3]).size(), 2u + 5u + 4u);
  EXPECT_FALSE(out.depthsExceeded);
}

// All options at once: the titles stay Easting and Northing even with latLong set, and the
// distance column comes first.
TEST_F(XyzModelExport, CsvProfileSurfaceLatLongAndFeetOptions) {
  XyzModelOptions options;
  options.csv = true;
  options.surface = true;
  options.latLong = true;
  options.feet = true;
  options.interfaces = 2;
  const std::vector<float> distances = {0.0f, 282.8f};
  const XyzModelText out = text(options, distances, true);
  ASSERT_EQ(out.lines.size(), 4u);
  EXPECT_TRUE(out.lines[0].starts_with("     \"Profile\",     \"Easting\",    \"Northing\",   \"Elevation\",      Resis   1,"))
      << out.lines[0];
  EXPECT_TRUE(out.lines[0].ends_with("    Depth   4,"));
  // Feet apply to the elevation (50 m gives 164.0) and the depths (10 and 30 m give 32.8 and
  // 98.4), not to the coordinates. Six decimals show the single-precision value of 100.4. The two
  // missing layers keep their commas, so later fields stay in their columns.
  EXPECT_EQ(out.lines[2], "     0.000000,  100.400002,  200.600006,       164.0,    1.0000E+02,    1.0000E+01,    1.0000E+03," +
                              blanks(14) + "," + blanks(14) + ",        32.8,        98.4");
}

// Sounding a_ has its surface at 50 and boundaries at depths 10 and 30. Choice 1 gives
// thicknesses, 2 depths, 3 elevations led by the surface (50 - 10 = 40, 50 - 30 = 20). Choices 4
// and 5 give the middles of the layers as depths (5, 20) or elevations (45, 30), followed by two
// values below the lowest boundary; choice 5 also starts with the surface.
TEST_F(XyzModelExport, InterfaceChoicesWriteTheirValuesAndCounts) {
  const struct {
    int choice;
    std::vector<std::string> interfacesOfA;  // after the 5 layer fields of the 3-layer sounding
    std::size_t countOfB;                    // interface values of the 5-layer sounding
  } rows[] = {
      {1, {"10.0", "20.0"}, 4},
      {2, {"10.0", "30.0"}, 4},
      {3, {"50.0", "40.0", "20.0"}, 5},
      {4, {"5.0", "20.0", "50.0", "70.0"}, 6},
      {5, {"50.0", "45.0", "30.0", "10.0", "-10.0"}, 7},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.choice);
    XyzModelOptions options;
    options.interfaces = row.choice;
    const XyzModelText out = text(options);
    // The first five words are two coordinates and three resistivities, since the blank fields of
    // layers 4 and 5 leave no word. For b_ the same count is 2 + 5 = 7.
    const std::vector<std::string> a = words(out.lines[2]);
    EXPECT_EQ(std::vector<std::string>(a.begin() + 5, a.end()), row.interfacesOfA);
    EXPECT_EQ(words(out.lines[3]).size() - 7u, row.countOfB);
  }
}

// Boundaries at depths 10 and 30 are the thicknesses 10 and 20 of a_; all else is equal, so the
// lines must match for each interface choice in both layouts.
TEST_F(XyzModelExport, AModelStoredAsDepthsWritesAsTheSameModelStoredAsThicknesses) {
  const SoundingRecord depths = modelSounding(100.4f, 200.6f, 50.0f, {100.0f, 10.0f, 1000.0f}, {10.0f, 30.0f}, true);
  for (int choice = 1; choice <= 5; ++choice) {
    XyzModelOptions options;
    options.interfaces = choice;
    const std::vector<const SoundingRecord*> one = {&depths}, other = {&a_};
    EXPECT_EQ(xyzModelText("L", one, {}, false, options).lines, xyzModelText("L", other, {}, false, options).lines);
    // The options are made anew in each round, so the next choice starts with the own layout
    // again.
    options.layout = 2;
    EXPECT_EQ(xyzModelText("L", one, {}, false, options).lines, xyzModelText("L", other, {}, false, options).lines);
  }
}

TEST_F(XyzModelExport, OnlySoundingsWithAModelSetTheColumnsButEveryOneIsWritten) {
  // Without a valid response b_ no longer widens the table, yet its row remains: titles, LINE line
  // and two rows still make four lines.
  b_.ResponseValid = kFalse;
  const XyzModelText out = text(XyzModelOptions{});
  ASSERT_EQ(out.lines.size(), 4u);
  EXPECT_EQ(words(out.lines[0]).size(), 2u + 3u * 2u + 2u * 2u) << "three layer columns, two interfaces";
  // With no valid model left there are no lines at all, not even titles; WriteXYZModels answers
  // this case with a message.
  a_.ResponseValid = kFalse;
  EXPECT_TRUE(text(XyzModelOptions{}).lines.empty());
}

// Thicknesses 10, 20 and 50 put the boundaries at 10, 30 and 80, so a limit of 50 holds back the
// last one. The own layout still writes all four resistivities; the other layout ends after the
// row at 30 and reports the cut in depthsExceeded.
TEST_F(XyzModelExport, TheMaximumDepthHoldsBackDeepInterfacesAndCutsTheThirdPartyRows) {
  const SoundingRecord four = modelSounding(0.0f, 0.0f, 0.0f, {10.0f, 20.0f, 30.0f, 40.0f}, {10.0f, 20.0f, 50.0f});
  const std::vector<const SoundingRecord*> one = {&four};
  XyzModelOptions options;
  options.interfaces = 2;
  options.maximumDepth = 50.0f;
  const XyzModelText own = xyzModelText("L", one, {}, false, options);
  const std::vector<std::string> row = words(own.lines[2]);
  // Six words come before the interfaces: two coordinates and four resistivities.
  EXPECT_EQ(std::vector<std::string>(row.begin() + 6, row.end()), (std::vector<std::string>{"10.0", "30.0"}));
  options.layout = 2;
  const XyzModelText geosoft = xyzModelText("L", one, {}, false, options);
  EXPECT_EQ(geosoft.lines, (std::vector<std::string>{"/XYZ", "Line       0", "      0       0      10.0 1.00000E+01",
                                                     "      0       0      30.0 2.00000E+01"}));
  EXPECT_TRUE(geosoft.depthsExceeded);
  options.layout = 1;
  options.maximumDepth = -1.0f;
  const std::vector<std::string> none = words(xyzModelText("L", one, {}, false, options).lines[2]);
  EXPECT_EQ(none.size(), 6u) << "a negative maximum depth writes no interface";
}

TEST_F(XyzModelExport, ThirdPartyLayoutLineChoicesAndThicknessRows) {
  const std::vector<const SoundingRecord*> one = {&a_};
  const std::vector<float> distance = {12.6f};
  const struct {
    int lineChoice;
    std::span<const float> distances;
    std::string line;
  } rows[] = {{0, {}, "Line     100"}, {2, {}, "Line     201"}, {3, distance, "Line      13"},
              {4, {}, "Line       1"}};
  for (const auto& row : rows) {
    XyzModelOptions options;
    options.layout = 2;
    options.lineChoice = row.lineChoice;
    EXPECT_EQ(xyzModelText("L", one, row.distances, false, options).lines.at(1), row.line);
  }
  XyzModelOptions options;
  options.layout = 2;
  options.csv = true;
  // With thicknesses chosen, a layer takes two rows of equal resistivity instead of the one row
  // that depths give. The upper row lies 0.1 below the boundary above, as 10.1 after 10.0, so the
  // step between two layers falls between two different depths.
  EXPECT_EQ(xyzModelText("L", one, {}, false, options).lines,
            (std::vector<std::string>{"/XYZ", "Line     100", "    100,    201,      0.1,1.00000E+02",
                                      "    100,    201,     10.0,1.00000E+02", "    100,    201,     10.1,1.00000E+01",
                                      "    100,    201,     30.0,1.00000E+01", "    100,    201,     30.1,1.00000E+03",
                                      "    100,    201,     30.0,1.00000E+03"}));
}

// The water becomes the first layer, with the sea's resistivity and depth. The boundaries below
// move down by that depth, so the model's own 20 is written as 5 + 20 = 25.
TEST_F(XyzModelExport, AFloatingSchlumbergerModelGetsItsWaterLayerOnTop) {
  SoundingRecord floating = modelSounding(0.0f, 0.0f, 0.0f, {100.0f, 1000.0f}, {20.0f});
  floating.DataType = DataTypeName(kFloatingSchlumberger);
  floating.SeaDepth = 5.0f;
  floating.SeaResistivity = 0.3f;
  const std::vector<const SoundingRecord*> one = {&floating};
  XyzModelOptions options;
  options.interfaces = 2;
  const std::vector<std::string> row = words(xyzModelText("L", one, {}, false, options).lines[2]);
  EXPECT_EQ(row, (std::vector<std::string>{"0.0", "0.0", "3.0000E-01", "1.0000E+02", "1.0000E+03", "5.0", "25.0"}));
}

// WriteXYZModels takes its options from the shared settings and state, not from an argument. SetUp
// gives these the values that match a default XyzModelOptions, so text can supply the expected
// lines. The two scripts answer the dialogs and record what was shown.
class XyzModelFile : public XyzModelExport {
 protected:
  void SetUp() override {
    XyzModelExport::SetUp();
    start_ = fs::current_path();
    settingsCommon().IXYZFormat = 1;
    settingsCommon().IThkDpthElev = 1;
    // Zero sets no limit here: the file then holds the same interfaces as the default options
    // write.
    stateCommon().XyzMaxDepth = 0.0f;
  }
  void TearDown() override { fs::current_path(start_); }
  fs::path file(std::string_view name) const { return folder_.path() / name; }

  testing_support::TemporaryFolder folder_;
  StandardDialogScript dialogs_;
  MessageBoxScript boxes_;
  fs::path start_;
};

TEST_F(XyzModelFile, TheChosenFileTakesTheLinesWithCrLf) {
  // The answer must be given before the call, since the dialog runs inside WriteXYZModels.
  dialogs_.chooseFiles({file("MODELS.XYZ").string()});
  WriteXYZModels("LINE7", list_, {}, false);
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "XYZ Model File");
  EXPECT_EQ(dialogs_.shown()[0].flags, 47);
  std::string expected;
  // The last line also ends with CR LF.
  for (const std::string& line : text(XyzModelOptions{}).lines) expected += line + "\r\n";
  EXPECT_EQ(fileContent(file("MODELS.XYZ")), expected);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(XyzModelFile, AFileNamedByTheCallerIsWrittenWithoutADialog) {
  // The name holds a second dot and must be used whole, with neither its ending replaced nor a
  // part cut off.
  EXPECT_TRUE(WriteXYZModels("SURVEY1                 ", list_, {}, false, file("Line1.v2.XYZ").string()));
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_TRUE(fileContent(file("Line1.v2.XYZ")).starts_with("      Easting"));
  EXPECT_FALSE(fs::exists(file("SURVEY1.XYZ"))) << "the file is not named after the database name";
}

// The message list grows through the whole test, so each step looks at the next index.
TEST_F(XyzModelFile, MessagesForNoModelsDepthsExceededAndAFailedWrite) {
  a_.ResponseValid = b_.ResponseValid = kFalse;
  WriteXYZModels("L", list_, {}, false);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "No models to write!");
  EXPECT_TRUE(dialogs_.shown().empty()) << "no file asked for";

  a_.ResponseValid = b_.ResponseValid = kTrue;
  settingsCommon().IXYZFormat = 2;
  // The boundary of a_ at 30 lies below 12, so the message comes, but the file is written all the
  // same.
  stateCommon().XyzMaxDepth = 12.0f;
  dialogs_.chooseFiles({file("CUT.XYZ").string()});
  WriteXYZModels("L", list_, {}, false);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[1].text, "Some depths exceeded max depth specified.");
  EXPECT_TRUE(fileContent(file("CUT.XYZ")).starts_with("/XYZ\r\nLine     100\r\n"));

  const std::string old = "old\n";
  testing_support::writeWholeFile(file("FULL.XYZ"), old);
  dialogs_.chooseFiles({file("FULL.XYZ").string()});
  {
    // The limit of 10 bytes lasts only for this block and makes the write fail part of the way.
    // The old content must survive that, so the writer may not empty the file first.
    const testing_support::ScopedWriteLimit diskFull(10);
    WriteXYZModels("L", list_, {}, false);
  }
  EXPECT_EQ(fileContent(file("FULL.XYZ")), old) << "the old file stays";
  // The depth limit of 12 is still set, so the number of messages is not fixed here; only the
  // third one is checked, and the next step counts from the size it finds.
  ASSERT_GE(boxes_.shown().size(), 3u);
  EXPECT_TRUE(boxes_.shown()[2].text.starts_with("WRITE ERROR")) << boxes_.shown()[2].text;

  dialogs_.cancelFileDialog();
  const std::size_t before = boxes_.shown().size();
  WriteXYZModels("L", list_, {}, false);
  EXPECT_EQ(boxes_.shown().size(), before) << "a cancelled dialog writes and says nothing";
}

}  // namespace
}  // namespace orva
