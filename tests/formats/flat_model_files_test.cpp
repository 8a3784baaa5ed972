// The flat model files: the model exports checked against fixed lines (leading blanks and all),
// the model import reading them back through its column dialog answered by script, and the ways
// out that keep the model as it was.

#include "formats/flat/flat_model_files.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/formats/flat_file_test.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged_user.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// Numbers of the columns dialog and of the controls the scripts below fill in. The value and
// distance fields take column numbers, counted from 1 along a layer line; the third field takes
// the column of the second property (IP or Rho-V), and the button makes the import take the
// distances as depths instead of thicknesses.
constexpr int kModelDialog = 120;
constexpr int kValueField = 1045;
constexpr int kDistanceField = 1077;
constexpr int kThirdField = 1134;
constexpr int kDepthButton = 1076;

// The layer number ends at character 13 and each of the six fields after it is 13 wide, so the
// heading is 8 + 5 + 6 * 13 = 91 characters long. A changed blank here fails the exact comparisons
// below.
const std::string kTitle1 = "        LAYER  RESISTIVITY    THICKNESS        DEPTH    ELEVATION   LONG. COND.  T. RESIST.";

// A sounding with the model values, thicknesses (or depths) and p properties per layer.
SoundingRecord modelSounding(std::vector<float> values, std::vector<float> boundaries, int p = 1, bool depths = false) {
  // The model is built in a ModelRecord first and installed into the sounding at the end, so the
  // layer count, the parameter count and the values go in together.
  SoundingRecord s;
  s.SoundingName.assign("SITE1");
  s.DataType.assign(kSchlumbergerArray);
  // A float this large moves in steps of 0.5, so 6543210.5 is held exactly and prints as
  // 6543210.50. A northing ending in .25 would come back rounded and break the expected lines.
  s.Northing = 6543210.5f;
  s.Easting = 512345.5f;
  s.Elevation = 100.0f;
  s.LengthUnit.assign("(m)");
  s.RhoUnit.assign("(ohm-m)");
  s.IpUnit.assign("(pfe)");
  ModelRecord m;
  // The values must hold p full sets, one set per property: 100, 10, 2.5, 7.5 with p = 2 are two
  // layers with first properties 100 and 10 and second properties 2.5 and 7.5. With one boundary
  // that makes 4 + 1 = 5 parameters.
  m.NumLayers = static_cast<int>(values.size()) / p;
  m.PropsPerLayer = p;
  m.NumParams = static_cast<int>(values.size() + boundaries.size());
  m.UseDepths = toLogical(depths);
  // The array must have its size before the loops fill it. EXPECT is used because ASSERT may only
  // stand in a function that returns void.
  EXPECT_TRUE(allocateParameterArrays(m, m.NumParams));
  // PAR counts from 1, and k runs on from the first loop into the second, so the boundaries follow
  // directly after all the property values. The imports are compared in this same order.
  int k = 1;
  for (const float v : values) m.PAR(k++) = v;
  for (const float b : boundaries) m.PAR(k++) = b;
  installParameters(s, m);
  return s;
}


// The fixture joins the two directions: exported() leaves its file in the temporary folder, and
// import() can then be given that same path, so a test can send a model out and back.
class FlatModelFiles : public testing_support::FlatFileTest {
 protected:
  // Runs an export into the file; its lines.
  std::vector<std::string> exported(const std::function<void()>& export_, const std::string& name = "OUT.MDL") {
    // The scripted file choice has to exist before export_ runs and outlive it, since the export
    // asks for its file name during the call.
    StandardDialogScript files;
    files.chooseFiles({(folder_.path() / name).string()});
    export_();
    return testing_support::crlfLinesOf(folder_.path() / name);
  }

  // Reads the file into the sounding with the column dialog answered by steps; the cancel flag.
  bool import(SoundingRecord& s, const fs::path& file, const std::function<void(DialogScript&)>& steps,
              bool anisotropic = false) {
    // The lambda hands the runner's cancel flag on to the reader, so what import() returns is the
    // reader's own verdict: true means that nothing was imported.
    return runWithFile(file, kModelDialog, steps, [&](bool& cancel) { ReadFlatModel(s, cancel, anisotropic); });
  }
};

// Returns the same script, so a caller can go on with a button or another field. It does not press
// OK itself, which lets a test choose depths or fill the third column first.
DialogScript& columns(DialogScript& d, int value, int distance) {
  return d.type(kValueField, std::to_string(value)).type(kDistanceField, std::to_string(distance));
}

// Copies the whole array, so comparing the result with a list checks the number of parameters as
// well as their values.
std::vector<float> parameters(const SoundingRecord& s) {
  return {s.PAR.values().begin(), s.PAR.values().end()};
}

TEST_F(FlatModelFiles, OneModelIsWrittenInItsFixedFields) {
  const SoundingRecord s = modelSounding({100.0f, 10.0f, 1000.0f}, {4.0f, 20.0f});
  const std::vector<std::string> lines = exported([&] { ExportModelFile(s); });
  // Layer 2 traced: its bottom is at 4 + 20 = 24, its elevation 100 - 24 = 76, its conductance 20
  // / 10 = 2.0 and its resistance 20 * 10 = 200. Layer 1 has a conductance of 4 / 100 = 0.04,
  // which one decimal shows as 0.0. The last layer has no bottom, so its line ends after the
  // resistivity.
  const std::vector<std::string> expected = {
      "        DATASET: SITE1                    NORTH:   6543210.50 EAST:    512345.50 ELEVATION:       100.00",
      kTitle1,
      "            1        100.0          4.0          4.0         96.0          0.0        400.0",
      "            2         10.0         20.0         24.0         76.0          2.0        200.0",
      "            3       1000.0",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(kTitle1.size(), 8u + 83u);
}

TEST_F(FlatModelFiles, ConductanceAndResistanceFollowTheKindAndUnitsOfTheModel) {
  struct Case {
    const char* name;
    std::function<void(SoundingRecord&)> change;
    std::string line1;  // the first layer line
  };
  // Unchanged, the first layer gives 5 / 20 = 0.25 and 5 * 20 = 100. As 20 mS/m it is 50 ohm-m,
  // giving 0.1 and 250. In feet, 5 becomes 1.524 m, giving 0.08 and 30.48. In ohm-feet, 20 becomes
  // 6.096 ohm-m, giving 0.82 and 30.48. A resistivity of 0 has no finite conductance, and its
  // field is filled with 13 asterisks.
  const Case cases[] = {
      {"conductivity in mS/m", [](SoundingRecord& s) { s.DataType.assign(kEmConductivityData); },
       "            1         20.0          5.0          5.0         95.0          0.1        250.0"},
      {"lengths in feet", [](SoundingRecord& s) { s.LengthUnit.assign("(feet)"); },
       "            1         20.0          5.0          5.0         95.0          0.1         30.5"},
      {"resistivities in ohm-feet", [](SoundingRecord& s) { s.RhoUnit.assign("(Ohm-feet)"); },
       "            1         20.0          5.0          5.0         95.0          0.8         30.5"},
      {"depths", [](SoundingRecord& s) { s.UseDepths = kTrue; },
       "            1         20.0          5.0          5.0         95.0          0.3        100.0"},  // 0.25 away from 0
      {"a zero resistivity", [](SoundingRecord& s) { s.PAR(1) = 0.0f; },
       "            1          0.0          5.0          5.0         95.0*************          0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = modelSounding({20.0f, 100.0f}, {5.0f});
    c.change(s);
    const std::vector<std::string> lines = exported([&] { ExportModelFile(s); });
    // Dataset line, heading and two layers make four lines, so index 2 is the first layer. The
    // ASSERT stops the test before a shorter file is indexed past its end.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], c.line1);
  }
  // Only the heading is looked at here; the converted numbers of a conductivity model are covered
  // by the first case above.
  SoundingRecord conductivity = modelSounding({20.0f, 100.0f}, {5.0f});
  conductivity.DataType.assign(kEmConductivityData);
  EXPECT_EQ(exported([&] { ExportModelFile(conductivity); })[1],
            "        LAYER CONDUCTIVITY    THICKNESS        DEPTH    ELEVATION   LONG. COND.  T. RESIST.");
}

TEST_F(FlatModelFiles, TwoPropertiesCarryTheIpUnitAndBothHalfSpaceValues) {
  const SoundingRecord s = modelSounding({100.0f, 10.0f, 2.5f, 7.5f}, {12.0f}, 2);
  const std::vector<std::string> lines = exported([&] { ExportModelFile(s); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "        LAYER  RESISTIVITY   (pfe)         THICKNESS        DEPTH    ELEVATION   LONG. COND.  T. RESIST.");
  EXPECT_EQ(lines[2], "            1        100.0          2.5         12.0         12.0         88.0          0.1       1200.0");
  EXPECT_EQ(lines[3], "            2         10.0          7.5");
}

TEST_F(FlatModelFiles, EquivalentModelsAreBlocksWithTheirSetNumbers) {
  SoundingRecord s = modelSounding({100.0f, 10.0f}, {4.0f});
  // One row per equivalent model and one column per parameter. With 3 parameters this makes 6
  // models, and row k holds the resistivities 100 + k and 10 and the thickness 4 + k.
  ASSERT_TRUE(s.EQUIVA.allocate(2 * s.NumParams, s.NumParams));
  for (int k = 1; k <= 2 * s.NumParams; ++k) {
    s.EQUIVA(k, 1) = 100.0f + static_cast<float>(k);
    s.EQUIVA(k, 2) = 10.0f;
    s.EQUIVA(k, 3) = 4.0f + static_cast<float>(k);
  }
  // A correction for feet would turn the resistance 5 * 101 = 505 of the first set into about
  // 153.9, so the expected 505.0 shows that none is made.
  s.LengthUnit.assign("(feet)");  // no unit correction here
  const std::vector<std::string> lines = exported([&] { ExportModelFiles(s); });
  // Six blocks of four lines follow each other without a separator, so block 6 starts at index 5 *
  // 4 = 20 and its first layer is at 22. There 10 / 106 = 0.094: these conductances have three
  // decimals, not one.
  ASSERT_EQ(lines.size(), 6u * 4u);
  EXPECT_EQ(lines[0], "        DATASET: SITE1                    SET:    1 NORTH:   6543210.50 EAST:    512345.50 ELEVATION:       100.00");
  EXPECT_EQ(lines[1], kTitle1);
  EXPECT_EQ(lines[2], "            1        101.0          5.0          5.0         95.0        0.050        505.0");
  EXPECT_EQ(lines[3], "            2         10.0");
  EXPECT_EQ(lines[20].substr(0, 51), "        DATASET: SITE1                    SET:    6");
  EXPECT_EQ(lines[22], "            1        106.0         10.0         10.0         90.0        0.094       1060.0");
}

TEST_F(FlatModelFiles, AWellLogIsWrittenAsItsLayers) {
  WellLogRecord log;
  log.Name.assign("BH1");
  log.SampleCount = 3;
  ASSERT_TRUE(log.DEPTH.allocate(3) && log.SCUM.allocate(3) && log.RCUM.allocate(3) && log.IBOUND.allocate(100));
  // The sums run down the log, so a layer's resistivity comes from differences between its two
  // boundaries: horizontal (3 - 1) / (0.02 - 0) = 100 and (10 - 3) / (0.09 - 0.02) = 100, vertical
  // 400 / 2 = 200 and 2100 / 7 = 300.
  const float depth[] = {1.0f, 3.0f, 10.0f};
  const float scum[] = {0.0f, 0.02f, 0.09f};   // 100 and 100 ohm-m
  const float rcum[] = {0.0f, 400.0f, 2500.0f};  // 200 and 300 ohm-m vertical
  for (int i = 1; i <= 3; ++i) {
    log.DEPTH(i) = depth[i - 1];
    log.SCUM(i) = scum[i - 1];
    log.RCUM(i) = rcum[i - 1];
  }
  // The boundaries are sample numbers, not depths. Three of them enclose two layers. The first
  // layer is written 3.00 thick although the log starts at depth 1, because its thickness is
  // counted from the surface.
  log.BoundaryCount = 3;
  log.IBOUND(1) = 1;
  log.IBOUND(2) = 2;
  log.IBOUND(3) = 3;
  // The settings are shared by the whole program, so the test sets the column itself before each
  // layout: 0 leaves the vertical resistivity out, and a column above 0 adds it.
  settingsCommon().WellResistVColumn = 0;
  std::vector<std::string> lines = exported([&] { ExportAnisoModel(log); });
  const std::vector<std::string> horizontal = {
      "        DATASET: BH1" + std::string(21, ' '),
      "        LAYER  RESISTIVITY    THICKNESS        DEPTH",
      "            1       100.00         3.00         3.00",
      "            2       100.00",
  };
  EXPECT_EQ(lines, horizontal);
  settingsCommon().WellResistVColumn = 5;
  lines = exported([&] { ExportAnisoModel(log); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "        LAYER     RHO-H       RHO-V     THICKNESS        DEPTH    ELEVATION");
  EXPECT_EQ(lines[2], "            1       100.00       200.00         3.00         3.00");
  EXPECT_EQ(lines[3], "            2       100.00       300.00");
  // The column stays at 5, yet the heading falls back to the horizontal one: the vertical
  // resistivity needs both the column and this switch.
  settingsCommon().ShowResistanceSegments = false;
  EXPECT_EQ(exported([&] { ExportAnisoModel(log); })[1], horizontal[1]);
}

TEST_F(FlatModelFiles, AnExportedModelReadsBackByThicknessOrDepth) {
  const SoundingRecord written = modelSounding({100.0f, 10.0f, 1000.0f}, {4.0f, 20.0f});
  exported([&] { ExportModelFile(written); }, "SITE1.MDL");
  const fs::path file = folder_.path() / "SITE1.MDL";
  // Starts with one layer and a different value, so that the three layers compared below can only
  // have come from the file.
  SoundingRecord s = modelSounding({5.0f}, {});
  // In the exported layer lines column 1 is the layer number, 2 the resistivity, 3 the thickness
  // and 4 the depth. The dataset line and the heading hold no layer and are passed over without a
  // message.
  ASSERT_FALSE(import(s, file, [](DialogScript& d) { columns(d, 2, 3).press(kDialogButtonOk); }))
      << ::testing::PrintToString(messages());
  EXPECT_EQ(s.NumLayers, 3);
  EXPECT_EQ(s.NumParams, 5);
  EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 10.0f, 1000.0f, 4.0f, 20.0f}));
  EXPECT_FALSE(isTrue(s.UseDepths));
  EXPECT_EQ(s.SoundingName.trimmed(), "SITE1");  // the import names nothing
  // The same sounding is imported again: the second boundary is now the depth 4 + 20 = 24, and
  // UseDepths has to change with it or 24 would be taken for a thickness.
  ASSERT_FALSE(import(s, file, [](DialogScript& d) { columns(d, 2, 4).press(kDepthButton).press(kDialogButtonOk); }));
  EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 10.0f, 1000.0f, 4.0f, 24.0f}));
  EXPECT_TRUE(isTrue(s.UseDepths));
  EXPECT_EQ(settingsCommon().DistanceColumn, 4);
  EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
}

TEST_F(FlatModelFiles, TwoLayersAndTwoPropertiesComeBackWhole) {
  const SoundingRecord two = modelSounding({100.0f, 10.0f}, {4.0f});
  exported([&] { ExportModelFile(two); }, "TWO.MDL");
  SoundingRecord s = modelSounding({5.0f}, {});
  ASSERT_FALSE(import(s, folder_.path() / "TWO.MDL", [](DialogScript& d) { columns(d, 2, 3).press(kDialogButtonOk); }));
  EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 10.0f, 4.0f}));

  SoundingRecord ip = modelSounding({100.0f, 10.0f, 2.5f, 7.5f}, {12.0f}, 2);
  exported([&] { ExportModelFile(ip); }, "IP.MDL");
  SoundingRecord back = modelSounding({5.0f, 1.0f}, {}, 2);
  // With an IP column in the file everything after it moves one place: IP is column 3 and the
  // thickness column 4, not 3 as in the one-property export.
  ASSERT_FALSE(import(back, folder_.path() / "IP.MDL",
                      [](DialogScript& d) { columns(d, 2, 4).type(kThirdField, "3").press(kDialogButtonOk); }));
  EXPECT_EQ(parameters(back), (std::vector<float>{100.0f, 10.0f, 2.5f, 7.5f, 12.0f}));
  // This pair of words tells the two kinds of second property apart: an IP model sets ModelInt2
  // and clears ModelInt1, and the anisotropic import further down does the reverse.
  EXPECT_EQ(back.ModelInt2, 2);
  EXPECT_EQ(back.ModelInt1, 0);
}

TEST_F(FlatModelFiles, LayerLinesEndTheModelAsTheyShould) {
  struct Case {
    const char* name;
    const char* file;
    bool depths;
    std::vector<float> par;
  };
  // In the first case row 3 has the depth 12 of row 2 again, so it lies no deeper and becomes the
  // last layer; row 4 is not read. In the second, row 3 is short but its value is 0, so reading
  // goes on until row 5, short with the value 20, ends the model. The gap in the layers does no
  // harm: 100, 50, 300, 20 with 5, 7, 9.
  const Case cases[] = {
      {"depths 5, 12, 12 end at the third row", "1 100 5\n2 50 12\n3 300 12\n4 10 40\n", true, {100, 50, 300, 5, 12}},
      {"a short line with no value above 0 is passed over", "1 100 5\n2 50 7\n3 0\n4 300 9\n5 20\n", false,
       {100, 50, 300, 20, 5, 7, 9}},
      {"a heading and a blank line", "LAYER RHO H\n\n1 100 5\n2 200\n", false, {100, 200, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = modelSounding({5.0f}, {});
    ASSERT_FALSE(import(s, write("ROWS.MDL", c.file), [&](DialogScript& d) {
      columns(d, 2, 3);
      if (c.depths) d.press(kDepthButton);
      d.press(kDialogButtonOk);
    })) << ::testing::PrintToString(messages());
    EXPECT_EQ(parameters(s), c.par);
  }
}

TEST_F(FlatModelFiles, ABadFileKeepsTheModel) {
  // Each case gives the file, the answers to the message boxes and the first message expected. The
  // message names the line and word but does not quote the word, so a word of 10 MB gives the same
  // short text as n/a.
  const testing_support::BadFlatFile cases[] = {
      {"no layer line", "MODEL OF NOTHING\nLAYER RHO\n", {},
       "No data found in file: BAD.MDL\rFirst line not read: line 1, word 2: not a number"},
      {"a dropped line, Cancel", "1 100 5\n2 n/a 7\n3 300\n", {kAnswerCancel},
       "Lines not read from BAD.MDL:\r\nline 2, word 2: not a number\r\nImport the other 2 rows?"},
      {"a 10 MB word, Cancel", "1 100 5\n2 " + std::string(10'000'000, 'x') + " 7\n3 300\n", {kAnswerCancel},
       "Lines not read from BAD.MDL:\r\nline 2, word 2: not a number\r\n"
       "Import the other 2 rows?"},
  };
  for (const testing_support::BadFlatFile& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = modelSounding({100.0f, 10.0f}, {4.0f});
    // A new script for each case, so shown()[0] is the first message of this case and not one left
    // from the case before.
    MessageBoxScript boxes;
    for (const int answer : c.answers) boxes.answer(answer);
    EXPECT_TRUE(import(s, write("BAD.MDL", c.file), [](DialogScript& d) { columns(d, 2, 3).press(kDialogButtonOk); }));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown()[0].text, c.message);
    // The counts are checked along with the values, since a model whose counts and parameter array
    // disagree would be as damaged as one with wrong values.
    EXPECT_EQ(s.NumLayers, 2);
    EXPECT_EQ(s.NumParams, 3);
    EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 10.0f, 4.0f}));
  }
  // OK to the question reads the other rows.
  SoundingRecord s = modelSounding({5.0f}, {});
  MessageBoxScript boxes;
  boxes.answer(kAnswerOk);
  EXPECT_FALSE(import(s, write("BAD.MDL", "1 100 5\n2 n/a 7\n3 300\n"),
                      [](DialogScript& d) { columns(d, 2, 3).press(kDialogButtonOk); }));
  EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 300.0f, 5.0f}));
}

TEST_F(FlatModelFiles, TheDialogFollowsTheKindOfModel) {
  const fs::path file = write("K.MDL", "1 100 5 2\n2 50\n");
  // The anisotropic command on a one-property model, cancelled: the model keeps one property.
  SoundingRecord s = modelSounding({100.0f, 10.0f}, {4.0f});
  s.DataType.assign(kMarineTEMInlineE);
  EXPECT_TRUE(import(s, file, [](DialogScript& d) { d.press(kDialogButtonCancel); }, true));
  EXPECT_EQ(s.PropsPerLayer, 1);
  // The list holds the dialogs of the latest run only, which is why it is again expected to have
  // one entry after the later imports in this test.
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].texts.at(1066), "Column for Rho-H:");
  EXPECT_EQ(shown_[0].texts.at(1173), "Column for Rho-V:");
  // Accepted: Rho-H and Rho-V, the anisotropic layer count set.
  ASSERT_FALSE(import(s, file, [](DialogScript& d) { columns(d, 2, 3).type(kThirdField, "4").press(kDialogButtonOk); },
                      true));
  // Column 4 holds 2 for the first layer and is absent on the second line, so the last layer's
  // Rho-V is read as 0 and the line is still accepted. The order is Rho-H of both layers, Rho-V of
  // both, then the thickness 5.
  EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 50.0f, 2.0f, 0.0f, 5.0f}));
  EXPECT_EQ(s.ModelInt1, 2);
  EXPECT_EQ(s.ModelInt2, 0);
  // A one-property import sets the third column to 0 for the next two-property one.
  SoundingRecord one = modelSounding({100.0f}, {});
  ASSERT_FALSE(import(one, file, [](DialogScript& d) { columns(d, 2, 3).press(kDialogButtonOk); }));
  EXPECT_EQ(stateCommon().ModelThirdColumn, 0);
  SoundingRecord conductivity = modelSounding({100.0f}, {});
  conductivity.DataType.assign(kEmConductivityData);
  EXPECT_TRUE(import(conductivity, file, [](DialogScript& d) { d.press(kDialogButtonCancel); }));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].texts.at(1066), "Column for Conductivity:");
}

TEST_F(FlatModelFiles, AnExportIntoAFolderTheUserMayNotWriteKeepsTheOldFile) {
  const fs::path locked = folder_.path() / "locked";
  fs::create_directory(locked);
  const fs::path old = locked / "OLD.MDL";
  std::ofstream(old, std::ios::binary) << "the old model\n";
  // The old file is written before any rights are taken away. Both locks matter: a read-only file
  // cannot be opened for writing in place, and a folder without write permission lets no new file
  // be put in its stead. Read and execute stay on the folder so that the checks at the end can
  // still list it.
  fs::permissions(old, testing_support::kReadOnlyForEveryone);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const SoundingRecord s = modelSounding({100.0f, 10.0f}, {4.0f});
  // A superuser is not held back by permission bits, so the export runs as an ordinary user. The
  // scripts are made inside the function, and its message comes back as a string to be compared
  // here.
  const auto seen = testing_support::seenAsUnprivilegedUser(folder_.path(), [&] {
    MessageBoxScript boxes;
    StandardDialogScript files;
    files.chooseFiles({old.string()});
    ExportModelFile(s);
    return boxes.shown().empty() ? std::string("no message") : boxes.shown()[0].text;
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "CANNOT OPEN FILE: " + old.string());
  std::ifstream in(old, std::ios::binary);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "the old model");
  // Looks for leftovers as well: a failed export must not leave a half-written or temporary file
  // beside the old one.
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(locked)) entries.push_back(entry.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"OLD.MDL"});
}

}  // namespace
}  // namespace orva
