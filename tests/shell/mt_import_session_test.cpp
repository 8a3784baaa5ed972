// File > Import > ASCII Data File > MT/CSMT Data through the program's own loop on the example
// database, the dialogs answered as a person answers them: the real EDI files of three stations
// of one profile imported as new soundings at their places on the map, their invariant curves
// inverted with error bars from a layered start; a RES file through 40271; a station's curves
// written as TBL and LSG files through 40065 and 40063 and inverted likewise; and a file of
// resistivities and phases only whose errors are floored in Edit > Data's grid before it is
// inverted.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "formats/mt/edi_import.h"
#include "platform/qt/native_grid.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/mt_fit_measures.h"
#include "tests/support/mt_layouts.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::kImportEdi;
constexpr int kImportRes = 40271;
using testing_support::kImportLsgLsi;
using testing_support::kImportTbl;
using testing_support::kEditDataCommand;
constexpr int kMtEntryDialog = 134;
constexpr int kMtEntryGrid = 1156;
using testing_support::kRotationDialog;
using testing_support::kInvariantButton;
constexpr float kLeastRhoError = 5.0f;     // percent
constexpr float kLeastPhaseError = 1.43f;  // degrees: the same relative error of |Z|

using testing_support::normalisedMisfit;

class MtImportSession : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(examples / "EXAMPLES.OVP", session.folder() / "EXAMPLES.OVP");
    // The files are read from the session's folder: the program works on in the folder a file was
    // chosen from and saves its database there.
    for (const char* station : {"pb23c", "pb25c", "pb27c", "tf_edi_rho_only"}) {
      const std::string name = std::string(station) + ".edi";
      fs::copy_file(mtFixtures / name, samples / name);
    }
    ASSERT_TRUE(session.start());
    ASSERT_EQ(session.shell().Database.NumSoundings, 7);
  }

  // Runs the command on the file: the open sounding's changes kept when asked, set 1 kept in the
  // set question (EDI), the pair chosen (the invariant unless said).
  void import(int command, const fs::path& file, bool keepOpenSounding = false, int button = kInvariantButton) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    if (keepOpenSounding) script.next().press(testing_support::kYes);  // "Save Changes To"
    if (command == kImportEdi) script.next().press(kDialogButtonOk);  // "sequence number of data to read:"
    script.whileShown(kRotationDialog).press(button).press(kDialogButtonOk);
    session.command(command, kRootWindow);
  }

  // A uniform layered start at the curve's mean resistivity (the layered estimate serves DC), five
  // layers unless the boundaries (m) are given, fitted with the error bars by Multiple Iterations:
  // the normalised misfit reached.
  double invertFromUniformStart(const std::vector<float>& boundaries = {100.0f, 300.0f, 1000.0f, 3000.0f}) {
    SoundingRecord& s = session.shell().WorkSounding;
    s.WeightMisfit = kTrue;
    EXPECT_EQ(PutModel(s, testing_support::uniformLayeredModel(testing_support::meanApparentResistivity(s), boundaries)),
              0);
    session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    EXPECT_EQ(s.ResponseValid, kTrue);
    const double chi = normalisedMisfit(s);
    std::printf("%s: normalised misfit %.3f, RMS %.2f %%\n", std::string(s.SoundingName.trimmed()).c_str(), chi,
                static_cast<double>(s.MisfitPercent));
    return chi;
  }

  const fs::path examples = fs::absolute("../examples");
  const fs::path mtFixtures = fs::absolute("fixtures/samples/mt");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  const fs::path samples = session.folder();
};

TEST_F(MtImportSession, ThreeStationsAreImportedAndTheirInvariantsInvertWithinTheirErrors) {
  Shell& shell = session.shell();
  std::vector<std::pair<float, float>> places;
  for (const std::string station : {"pb23c", "pb25c", "pb27c"}) {
    SCOPED_TRACE(station);
    const int before = shell.Database.NumSoundings;
    import(kImportEdi, samples / (station + ".edi"), station != "pb23c");
    ASSERT_FALSE(shell.Cancelled);
    ASSERT_EQ(shell.Database.NumSoundings, before + 1);
    EXPECT_EQ(stateCommon().OpenSounding, before + 1);
    SoundingRecord& s = shell.WorkSounding;
    EXPECT_EQ(s.SoundingName.trimmed(), station + "Inv");
    EXPECT_EQ(s.DataType.trimmed(), kMagnetotelluricData);
    ASSERT_EQ(s.NumPoints, 43);
    // Errors floored as an interpreter floors them, then the estimated model fitted with them.
    for (int i = 1; i <= s.NumPoints; ++i) {
      s.UVOLTS(i, 1) = std::max(s.UVOLTS(i, 1), kLeastRhoError);
      s.UVOLTS(i, 2) = std::max(s.UVOLTS(i, 2), kLeastPhaseError);
    }
    places.emplace_back(s.Easting, s.Northing);
    const double chi = invertFromUniformStart();
    EXPECT_GT(chi, 0.2);  // field data no layered model fits exactly
    // pb27c's invariant is not reached by a layered earth as closely (its modes part widely).
    EXPECT_LE(chi, station == "pb27c" ? 2.0 : 1.5) << "RMS " << s.MisfitPercent << " %";
  }
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
  // The stations' places from their files' latitudes and longitudes, in metres of one UTM zone: a
  // line from west to east, 0.6 and 0.9 km between neighbours, each also on the database's map.
  ASSERT_EQ(places.size(), 3u);
  for (std::size_t k = 0; k < places.size(); ++k) {
    const SoundingRecord& stored = shell.Database.Soundings(8 + static_cast<int>(k));
    EXPECT_EQ(stored.Easting, places[k].first);
    EXPECT_EQ(stored.Northing, places[k].second);
    EXPECT_GT(places[k].first, 350000.0f);  // 139.7 E: 1.3 degrees west of zone 54's meridian ...
    EXPECT_LT(places[k].first, 400000.0f);
    EXPECT_GT(places[k].second, 6600000.0f);  // ... and 30.2 degrees south
    EXPECT_LT(places[k].second, 6700000.0f);
  }
  const auto apart = [&](std::size_t a, std::size_t b) {
    return std::hypot(places[b].first - places[a].first, places[b].second - places[a].second);
  };
  EXPECT_GT(places[1].first, places[0].first);
  EXPECT_GT(places[2].first, places[1].first);
  EXPECT_NEAR(apart(0, 1), 596.0f, 10.0f);
  EXPECT_NEAR(apart(1, 2), 897.0f, 10.0f);
}

TEST_F(MtImportSession, AVarianceWrittenAsNaNIsNotedAndReadAsMissingAndADamagedWordNamesFileAndBlock) {
  Shell& shell = session.shell();
  const std::string nan = "pb23c_nan_variance.edi";
  fs::copy_file(mtFixtures / nan, samples / nan);
  import(kImportEdi, samples / nan, false, kInvariantButton - 2);
  ASSERT_FALSE(shell.Cancelled);
  ASSERT_EQ(shell.Database.NumSoundings, 8);
  EXPECT_EQ(session.boxTexts(),
            (std::vector<std::string>{"NaN OR Inf READ AS MISSING OF pb23c_nan_variance.edi: >ZXY.VAR AT 11.719 HZ",
                                      "pb23c_nan_varianceXY: 1 of the 43 points in use has no error bar (0 or less), "
                                      "so Use Error Bars is left off."}));
  const SoundingRecord& s = shell.WorkSounding;
  EXPECT_FALSE(isTrue(s.WeightMisfit));
  EXPECT_EQ(s.SoundingName.trimmed(), "pb23c_nan_varianceXY");
  ASSERT_EQ(s.NumPoints, 43);
  // The curves of the file before the change; the one error bar unknown (0) at 11.72 Hz, point 9.
  std::ifstream original(samples / "pb23c.edi");
  const MtReading whole = readEdiCurves(original, 1);
  ASSERT_EQ(whole.message, "");
  for (int i = 1; i <= s.NumPoints; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    EXPECT_EQ(s.VOLTS(i, 1), whole.curves.value[0][k]) << "point " << i;
    EXPECT_EQ(s.VOLTS(i, 2), whole.curves.value[1][k]) << "point " << i;
    EXPECT_EQ(s.UVOLTS(i, 1), i == 9 ? 0.0f : whole.curves.error[0][k]) << "point " << i;
  }

  // A word that is no number and no NaN: the import refused, the file and block named.
  const std::string damaged = "pb23c_damaged.edi";
  std::string text = testing_support::fileContent(samples / nan);
  text.replace(text.find("            NaN"), 15, "   1.7464750F-02");
  testing_support::writeWholeFile(samples / damaged, text);
  StandardDialogScript files;
  files.chooseFiles({(samples / damaged).string()});
  DialogScript script;
  script.next().press(testing_support::kNo);  // "Save Changes To"
  script.next().press(kDialogButtonOk);      // set 1
  session.command(kImportEdi, kRootWindow);
  EXPECT_TRUE(shell.Cancelled);
  EXPECT_EQ(shell.Database.NumSoundings, 8);
  EXPECT_EQ(session.boxTexts().back(), "READ ERROR AT LINE   149 IN >ZXY.VAR OF pb23c_damaged.edi;:1.7464750F-02");
}

// Processing programs write the file's empty value, NaN or a number beyond every real where they
// rejected a frequency. Copies of two real files with such values in their impedance, variance,
// resistivity, phase and error blocks (fixtures/samples/README.md): the points the chosen pair has
// no value at are left out and named in one note, the others kept as the unedited file gives them,
// an error bar whose variance or error is missing 0 (unknown).
TEST_F(MtImportSession, PointsWithoutAValueAreLeftOutOfTheChosenPairAndNamedInOneNote) {
  Shell& shell = session.shell();
  struct Case {
    std::string file, original;
    int button;
    std::string name;
    std::vector<int> leftOut;        // points (from 1) of the file
    std::vector<int> errorsUnknown;  // points whose error bars the file no longer gives
    std::vector<std::string> notes;
  };
  const std::string empowerNote =
      "NaN OR Inf READ AS MISSING OF tf_edi_empower_missing.edi: >ZXYI AT 114.71 HZ, >ZXY.VAR AT 0.43945E-01 HZ, "
      ">ZYXR AT 8.1250 HZ, >ZYXI AT 0.58594 HZ, >ZYX.VAR AT 0.79346E-02 HZ";
  const std::string cggNote =
      "NaN OR Inf READ AS MISSING OF tf_edi_cgg_missing.edi: >ZXYR AT 383.12 HZ, >RHOXY.ERR AT 3.1623 HZ, "
      ">PHSXY AT 0.46416 HZ, >PHSYX AT 21.544 HZ";
  const std::vector<Case> cases = {
      {"tf_edi_empower_missing.edi", "tf_edi_empower.edi", testing_support::kXyRotationButton,
       "tf_edi_empower_missingXY", {10, 25}, {70},
       {empowerNote, "2 POINTS LEFT OUT OF tf_edi_empower_missingXY: NO XY APPARENT RESISTIVITY AT POINT 10 (2200 HZ), "
                     "NO XY APPARENT RESISTIVITY AT POINT 25 (114.706 HZ)",
        "tf_edi_empower_missingXY: 1 of the 96 points in use has no error bar (0 or less), so Use Error Bars is left off."}},
      {"tf_edi_empower_missing.edi", "tf_edi_empower.edi", testing_support::kXyRotationButton + 1,
       "tf_edi_empower_missingYX", {40, 55}, {80},
       {empowerNote, "2 POINTS LEFT OUT OF tf_edi_empower_missingYX: NO YX APPARENT RESISTIVITY AT POINT 40 (8.125 HZ), "
                     "NO YX APPARENT RESISTIVITY AT POINT 55 (0.585938 HZ)",
        "tf_edi_empower_missingYX: 1 of the 96 points in use has no error bar (0 or less), so Use Error Bars is left off."}},
      {"tf_edi_cgg_missing.edi", "tf_edi_cgg.edi", testing_support::kXyRotationButton, "tf_edi_cgg_missingXY",
       {10, 40}, {30},
       {cggNote, "2 POINTS LEFT OUT OF tf_edi_cgg_missingXY: NO XY APPARENT RESISTIVITY AT POINT 10 (146.78 HZ), "
                 "NO XY PHASE AT POINT 40 (0.464159 HZ)",
        "tf_edi_cgg_missingXY: 1 of the 71 points in use has no error bar (0 or less), so Use Error Bars is left off."}},
      {"tf_edi_cgg_missing.edi", "tf_edi_cgg.edi", kInvariantButton, "tf_edi_cgg_missingInv", {10, 20, 40}, {30},
       {cggNote, "3 POINTS LEFT OUT OF tf_edi_cgg_missingInv: NO INVARIANT APPARENT RESISTIVITY AT POINT 10 (146.78 HZ), "
                 "NO INVARIANT APPARENT RESISTIVITY AT POINT 20 (21.5443 HZ), NO INVARIANT APPARENT RESISTIVITY AT "
                 "POINT 40 (0.464159 HZ)"}},
  };
  for (const std::string file : {"tf_edi_empower_missing.edi", "tf_edi_cgg_missing.edi"}) {
    fs::copy_file(mtFixtures / file, samples / file);
  }
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    const std::size_t boxesBefore = session.boxTexts().size();
    const int before = shell.Database.NumSoundings;
    import(kImportEdi, samples / c.file, k > 0, c.button);
    ASSERT_FALSE(shell.Cancelled);
    ASSERT_EQ(shell.Database.NumSoundings, before + 1);
    const std::vector<std::string> boxes = session.boxTexts();
    EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore), boxes.end()), c.notes);
    const SoundingRecord& s = shell.WorkSounding;
    EXPECT_EQ(s.SoundingName.trimmed(), c.name);
    // The unedited file's curves at every point kept.
    std::ifstream original(mtFixtures / c.original, std::ios::binary);
    const MtReading whole = readEdiCurves(original, 1);
    ASSERT_EQ(whole.message, "");
    ASSERT_EQ(s.NumPoints, whole.curves.points - static_cast<int>(c.leftOut.size()));
    const std::size_t pair = static_cast<std::size_t>(2 * (c.button - testing_support::kXyRotationButton));
    const auto among = [](const std::vector<int>& points, int i) { return std::ranges::find(points, i) != points.end(); };
    for (int i = 1, kept = 0; i <= whole.curves.points; ++i) {
      if (among(c.leftOut, i)) continue;
      ++kept;
      const auto at = static_cast<std::size_t>(i - 1);
      EXPECT_EQ(s.TIME(kept, 1), whole.curves.frequency[at]) << "point " << i;
      for (int component = 1; component <= 2; ++component) {
        const std::size_t curve = pair + static_cast<std::size_t>(component - 1);
        EXPECT_EQ(s.VOLTS(kept, component), whole.curves.value[curve][at]) << "point " << i;
        EXPECT_EQ(s.LMASK(kept, component), kFalse) << "point " << i;
        if (!among(c.errorsUnknown, i)) {
          EXPECT_EQ(s.UVOLTS(kept, component), whole.curves.error[curve][at]) << "point " << i;
        } else if (component == 1 && pair < 4) {
          EXPECT_EQ(s.UVOLTS(kept, component), 0.0f) << "point " << i;
        }
      }
    }
  }
}

TEST_F(MtImportSession, ACancelledRotationAddsNothingAndAResFileImportsThrough40271) {
  Shell& shell = session.shell();
  StandardDialogScript files;
  files.chooseFiles({(samples / "pb23c.edi").string()});
  DialogScript script;
  script.next().press(kDialogButtonOk);
  script.whileShown(kRotationDialog).press(kDialogButtonCancel);
  session.command(kImportEdi, kRootWindow);
  EXPECT_TRUE(shell.Cancelled);
  EXPECT_EQ(shell.Database.NumSoundings, 7);

  testing_support::TemporaryFolder folder;
  const fs::path res = folder.path() / "SITE12.RES";
  testing_support::writeWholeFile(res, "ST D:20010203 XX E:431000.5 N:6512000. Z:12.5 AA BB A:0\n"
                                        "1.0000E+02          1.0000E+02    45.000          1.2000E+02    46.000\n\n\n"
                                        "1.0000E+01          1.1000E+02    44.000          1.3000E+02    45.000\n\n\n"
                                        "1.0000E+00          1.2000E+02    43.000          1.4000E+02    44.000\n");
  import(kImportRes, res);
  ASSERT_FALSE(shell.Cancelled);
  ASSERT_EQ(shell.Database.NumSoundings, 8);
  EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), "SITE12Inv");
  EXPECT_FLOAT_EQ(shell.WorkSounding.Easting, 431000.5f);
  EXPECT_EQ(shell.WorkSounding.NumPoints, 3);
}

TEST_F(MtImportSession, AStationWrittenAsTblAndLsgFilesImportsThrough40065And40063AndInvertsAsItsEdi) {
  Shell& shell = session.shell();
  testing_support::TemporaryFolder folder;
  struct Case {
    int command;
    std::string station, file;
  };
  const std::vector<Case> cases = {{kImportTbl, "pb23c", "PB23C.TBL"}, {kImportLsgLsi, "pb25c", "PB25C.LSG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::ifstream edi(samples / (c.station + ".edi"));
    const MtReading reading = readEdiCurves(edi, 1);
    ASSERT_EQ(reading.message, "");
    const fs::path file = folder.path() / c.file;
    testing_support::writeWholeFile(file, c.command == kImportTbl ? testing_support::tblFileOf(reading.curves, c.station)
                                                                  : testing_support::lsgFileOf(reading.curves, c.station));
    const int before = shell.Database.NumSoundings;
    import(c.command, file, before > 7);
    ASSERT_FALSE(shell.Cancelled);
    ASSERT_EQ(shell.Database.NumSoundings, before + 1);
    SoundingRecord& s = shell.WorkSounding;
    EXPECT_EQ(s.SoundingName.trimmed(), file.stem().string() + "Inv");
    EXPECT_EQ(s.DataType.trimmed(), kMagnetotelluricData);
    ASSERT_EQ(s.NumPoints, 43);
    for (int i = 1; i <= s.NumPoints; ++i) {
      s.UVOLTS(i, 1) = std::max(s.UVOLTS(i, 1), kLeastRhoError);
      s.UVOLTS(i, 2) = std::max(s.UVOLTS(i, 2), kLeastPhaseError);
    }
    const double chi = invertFromUniformStart();
    EXPECT_GT(chi, 0.2);
    EXPECT_LE(chi, 1.5);
  }
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
}

TEST_F(MtImportSession, ResistivitiesAndPhasesOnlyFlooredInTheDataGridInvertWithinTheirErrors) {
  // tf_edi_rho_only.edi has no impedance; its yx phases follow another sign convention, so its xy
  // curve is the one an interpreter keeps.
  Shell& shell = session.shell();
  import(kImportEdi, samples / "tf_edi_rho_only.edi", false, testing_support::kXyRotationButton);
  ASSERT_FALSE(shell.Cancelled);
  SoundingRecord& s = shell.WorkSounding;
  EXPECT_EQ(s.SoundingName.trimmed(), "tf_edi_rho_onlyXY");
  ASSERT_EQ(s.NumPoints, 28);
  // The grid's rows as copied out, errors below the floor raised and the three points of the dead
  // band (0.08 to 0.2 Hz: 113 ohm-m between 10 and 31, a phase of -3 degrees) masked, pasted back
  // over them.
  std::ostringstream block;
  block.precision(9);
  std::vector<std::array<float, 4>> floored;
  std::vector<bool> deadBand;
  for (int i = 1; i <= s.NumPoints; ++i) {
    floored.push_back({s.VOLTS(i, 1), std::max(s.UVOLTS(i, 1), kLeastRhoError), s.VOLTS(i, 2),
                       std::max(s.UVOLTS(i, 2), kLeastPhaseError)});
    deadBand.push_back(s.TIME(i, 1) > 0.07f && s.TIME(i, 1) < 0.2f);
    const std::array<float, 4>& row = floored.back();
    const std::string mask = deadBand.back() ? "Yes" : "";
    block << s.TIME(i, 1) << '\t' << row[0] << '\t' << row[1] << '\t' << mask << '\t' << row[2] << '\t' << row[3]
          << '\t' << mask << "\r\n";
  }
  platform::setClipboardText(block.str());
  DialogScript script;
  script.whileShown(kMtEntryDialog).paste(kMtEntryGrid, 2, 1).press(kDialogButtonOk);
  session.command(kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
  ASSERT_EQ(s.NumPoints, 28);
  for (int i = 1; i <= s.NumPoints; ++i) {
    const std::array<float, 4>& row = floored[static_cast<std::size_t>(i - 1)];
    EXPECT_FLOAT_EQ(s.VOLTS(i, 1), row[0]);
    EXPECT_FLOAT_EQ(s.UVOLTS(i, 1), row[1]);
    EXPECT_FLOAT_EQ(s.VOLTS(i, 2), row[2]);
    EXPECT_FLOAT_EQ(s.UVOLTS(i, 2), row[3]);
    EXPECT_EQ(s.LMASK(i, 1), toLogical(deadBand[static_cast<std::size_t>(i - 1)]));
    EXPECT_EQ(s.LMASK(i, 2), toLogical(deadBand[static_cast<std::size_t>(i - 1)]));
  }
  EXPECT_EQ(std::count(deadBand.begin(), deadBand.end(), true), 3);
  // The curve is 0.3 ohm-m at 126 Hz and 100 ohm-m at 0.0004 Hz: boundaries from 15 m to 20 km.
  const double chi = invertFromUniformStart(
      {15.0f, 30.0f, 60.0f, 120.0f, 250.0f, 500.0f, 1000.0f, 2000.0f, 5000.0f, 10000.0f, 20000.0f});
  EXPECT_GT(chi, 0.2);
  // 1.58: the steep rise from 1 to 10 ohm-m under phases of 10 to 15 degrees is not a layered
  // earth's within 5 % and 1.43 degrees.
  EXPECT_LE(chi, 1.7);
}

// RES headers as instruments write them, a unit or a letter after a number: each header field's
// number is read from its start (the whole of it: 12.75 stays 12.75) and the file imports through
// 40271; a field that does not start with a number still refuses the file, naming it.
TEST_F(MtImportSession, ResHeadersWithUnitsAfterTheirNumbersImportThrough40271) {
  struct Case {
    std::string header;
    int date;
    float easting, northing, elevation;
    std::string refusal;  // the message, when the file is refused
  };
  const std::vector<Case> cases = {
      {"ST D=20110403Z XX E=356051.5m N=6512000.25m Z=42.5m AA BB A=12.5deg", 20110403, 356051.5f, 6512000.25f, 42.5f, ""},
      {"ST D:19990412 XX E:431000.5 N:6512000. Z:12.75 AA BB A:0", 19990412, 431000.5f, 6512000.0f, 12.75f, ""},
      {"ST D:19990412 XX E:431000.5 N:6512000. Z:HIGH AA BB A:0", 0, 0, 0, 0,
       "READ ERROR AT LINE    1: Z:HIGH"},
  };
  Shell& shell = session.shell();
  testing_support::TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const fs::path res = folder.path() / "SITE7.RES";
    testing_support::writeWholeFile(res, c.header + "\n"
                                        "1.0000E+02          1.0000E+02    45.000          1.2000E+02    46.000\n\n\n"
                                        "1.0000E+01          1.1000E+02    44.000          1.3000E+02    45.000\n\n\n");
    const int before = shell.Database.NumSoundings;
    import(kImportRes, res, before > 7);
    if (!c.refusal.empty()) {
      EXPECT_TRUE(shell.Cancelled);
      EXPECT_EQ(shell.Database.NumSoundings, before);
      ASSERT_FALSE(session.boxTexts().empty());
      EXPECT_EQ(session.boxTexts().back(), c.refusal);
      continue;
    }
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    ASSERT_EQ(shell.Database.NumSoundings, before + 1);
    const SoundingRecord& s = shell.WorkSounding;
    EXPECT_EQ(s.SoundingName.trimmed(), "SITE7Inv");
    EXPECT_EQ(s.NumPoints, 2);
    EXPECT_EQ(s.Date, c.date);
    EXPECT_EQ(s.Easting, c.easting);
    EXPECT_EQ(s.Northing, c.northing);
    EXPECT_EQ(s.Elevation, c.elevation);
  }
}

}  // namespace
}  // namespace orva
