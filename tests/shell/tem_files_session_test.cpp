// The fixed-column TEM files and the multi-sounding TEM import through the program's own commands
// on the example database, the dialogs answered by script: the seven lake soundings written as one
// column file and imported by 40269 (MET ones equal to their twins, each taking Edit > Data's OK
// without a frequency and inverting from water over two layers), and the four MET twins exported by
// 40235 and read back by 40087 and 40208.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/parameter_arrays.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/tem_field_gates.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kSessionImportTemFile = 40087;
constexpr int kSessionImportTemFiles = 40208;
constexpr int kSessionExportTemFiles = 40235;
constexpr int kSessionConvertPrint = 40209;
constexpr int kSessionAnswerYes = 1;  // the message box's Yes
constexpr double kSessionEarthRadius = 6371000.0;  // m, as the example database places its soundings

struct Place {
  double latitude = 0.0, longitude = 0.0, waterDepth = 0.0;
};

std::map<std::string, Place> places(const fs::path& file) {
  std::ifstream in(file);
  std::map<std::string, Place> all;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::string name;
    Place p;
    double z = 0.0;
    if (words >> name >> p.latitude >> p.longitude >> z >> p.waterDepth) all[name] = p;
  }
  return all;
}

// A gate of a TEM-FAST file: time (us), E/I (V/A) and its error (V/A).
struct Gate {
  double time = 0.0, value = 0.0, error = 0.0;
};

std::vector<Gate> gates(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Gate> all;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (line <= 8) continue;
    std::istringstream words(text);
    words.imbue(std::locale::classic());
    double channel = 0.0;
    Gate g;
    if (words >> channel >> g.time >> g.value >> g.error) all.push_back(g);
  }
  return all;
}

// The examples' start: the water, its depth held, over two layers of 10 ohm-m.
ModelRecord waterOverTwoLayers(float depth) {
  ModelRecord model;
  model.NumLayers = 3;
  model.PropsPerLayer = 1;
  model.NumParams = 5;
  EXPECT_TRUE(allocateParameterArrays(model, 5));
  for (int k = 1; k <= 3; ++k) model.PAR(k) = 10.0f;
  model.PAR(4) = depth;
  model.PAR(5) = 30.0f;
  model.LFIX(4) = kTrue;
  return model;
}

class TemFilesSession : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(examples / "EXAMPLES.OVP", session.folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session.start());
  }
  // Answers the question about the open sounding (No: it is stored as it is) when one is open.
  void answerOpenSounding(DialogScript& script) {
    if (stateCommon().OpenSounding > 0) script.next().press(testing_support::kNo);
  }
  void open(int k) {
    stateCommon().OpenSounding = k;
    session.shell().ShowDatabaseSounding(true, true);
    session.shell().HandleWaitingMessages();
  }

  const fs::path examples = fs::absolute("../examples");
  const fs::path samples = fs::absolute("fixtures/samples");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
};

TEST_F(TemFilesSession, SevenLakeSoundingsFromOneColumnFileMatchTheirTwinsAndInvert) {
  struct Station {
    std::string name;
    fs::path file;
    Place place;
  };
  std::map<std::string, Place> all = places(examples / "sources" / "MET_TEM_coordinates.txt");
  all.merge(places(samples / "TZI_TEM_coordinates.txt"));
  std::vector<Station> stations;
  for (const char* name : {"MET1", "MET5", "MET10", "MET20"})
    stations.push_back({name, examples / "sources" / (std::string("met") + (name + 3) + "_txt.tem"), all.at(name)});
  for (const char* name : {"TZI1", "TZI10", "TZI20"})
    stations.push_back({name, samples / (std::string("tzi") + (name + 3) + "_txt.tem"), all.at(name)});

  // One file: northing, easting (m from MET1), elevation 0, frequency 0, time (us), E/I (V/A).
  const Place origin = all.at("MET1");
  const double toRadians = std::numbers::pi / 180.0;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.precision(9);
  text << "NORTHING EASTING ELEVATION FREQUENCY TIME VOLTAGE\r\n";
  std::vector<std::pair<float, float>> written;
  for (const Station& s : stations) {
    const float easting = static_cast<float>(kSessionEarthRadius * std::cos(origin.latitude * toRadians) *
                                             (s.place.longitude - origin.longitude) * toRadians);
    const float northing = static_cast<float>(kSessionEarthRadius * (s.place.latitude - origin.latitude) * toRadians);
    written.emplace_back(northing, easting);
    for (const Gate& g : gates(s.file)) text << northing << ' ' << easting << " 0 0 " << g.time << ' ' << g.value << "\r\n";
  }
  const fs::path survey = session.folder() / "LAKES.DAT";
  std::ofstream(survey, std::ios::binary) << text.str();

  Shell& shell = session.shell();
  const int before = shell.Database.NumSoundings;
  const std::string working = shell.WorkSounding.SoundingName.str();
  const int workingPoints = shell.WorkSounding.NumPoints;
  StandardDialogScript files;
  files.chooseFiles({survey.string()});
  DialogScript script;
  answerOpenSounding(script);
  script.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);  // coincident loop, V/A, us
  script.whileShown(testing_support::kMultiTemColumnsDialog)
      .type(1277, "1").type(1275, "2").type(1281, "3").type(1571, "4").type(1222, "5").type(1223, "6")
      .type(1574, "1").type(1575, "412.09").type(1227, "20.3").type(1228, "20.3")
      .press(kDialogButtonOk);
  session.command(testing_support::kImportMultiSoundingTem, kRootWindow);
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(shell.Database.NumSoundings, before + 7);
  EXPECT_EQ(stateCommon().OpenSounding, 0);  // no sounding window opened
  EXPECT_EQ(shell.WorkSounding.SoundingName.str(), working);  // the working sounding is not the template
  EXPECT_EQ(shell.WorkSounding.NumPoints, workingPoints);

  for (std::size_t n = 0; n < stations.size(); ++n) {
    const Station& st = stations[n];
    SCOPED_TRACE(st.name);
    const int k = before + 1 + static_cast<int>(n);
    SoundingRecord& s = shell.Database.Soundings(k);
    ASSERT_EQ(s.NumPoints, 32);
    EXPECT_EQ(s.KCALC(1), 3);
    EXPECT_TRUE(sameDataType(s.DataType, kCoincidentLoopTEM));
    EXPECT_EQ(s.Northing, written[n].first);
    EXPECT_EQ(s.Easting, written[n].second);
    const std::vector<Gate> file = gates(st.file);
    const int twinAt = testing_support::soundingNamed(shell.Database, st.name);
    if (twinAt > 0) {
      const SoundingRecord& twin = shell.Database.Soundings(twinAt);
      for (int i = 1; i <= twin.NumPoints; ++i) {
        int same = 0;
        for (int j = 1; j <= s.NumPoints; ++j) {
          if (std::fabs(s.TIME(j, 1) - twin.TIME(i, 1)) > 1e-5f * twin.TIME(i, 1)) continue;
          EXPECT_FLOAT_EQ(s.VOLTS(j, 1), twin.VOLTS(i, 1)) << "gate at " << twin.TIME(i, 1);
          ++same;
        }
        EXPECT_EQ(same, 1) << "gate at " << twin.TIME(i, 1);
      }
    }

    // Edit > Data takes OK at once: the sweep came without a frequency (the column's 0), which it keeps.
    open(k);
    SoundingRecord& work = shell.WorkSounding;
    const std::size_t told = session.boxTexts().size();
    DialogScript edit;
    edit.whileShown(testing_support::kLoopEntryDialog).press(kDialogButtonOk);
    ASSERT_TRUE(session.choose(testing_support::kEditDataCommand, stateCommon().SoundingWindow));
    EXPECT_EQ(session.boxTexts().size(), told) << session.boxTexts().back();
    EXPECT_EQ(work.FREQ(1), 0.0f);

    // The empty, negative and within-error gates masked, and the early ones where the loop's own
    // transient rings (as the examples mask them); then from the examples' start.
    for (int j = 1; j <= work.NumPoints; ++j) {
      const Gate& g = file[static_cast<std::size_t>(j - 1)];
      work.LMASK(j, 1) = toLogical(g.time < 1000.0 * testing_support::kEarlyTemGate || g.value <= 0.0 || g.value <= g.error);
    }
    work.UseMask = kTrue;
    ASSERT_EQ(PutModel(work, waterOverTwoLayers(static_cast<float>(st.place.waterDepth))), 0);
    session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    ASSERT_TRUE(isTrue(work.ResponseValid));
    EXPECT_LT(work.Misfit, 0.15f);
    if (twinAt > 0) {
      const float twinFit = testing_support::fitNow(shell.Database.Soundings(twinAt));
      EXPECT_LE(work.Misfit, 1.5f * twinFit) << "twin " << twinFit;
    }
  }
}

TEST_F(TemFilesSession, ExportedMetSoundingsReadBackOneAtATimeAndAllAtOnce) {
  Shell& shell = session.shell();
  const std::vector<std::string> names = {"MET1", "MET5", "MET10", "MET20"};
  std::vector<int> twins;
  for (const std::string& name : names) twins.push_back(testing_support::soundingNamed(shell.Database, name));
  // Written from each sounding window; the second run asks about every file.
  for (int round = 1; round <= 2; ++round) {
    for (const int k : twins) {
      open(k);
      if (round == 2) session.boxes.answer(kSessionAnswerYes);
      session.command(kSessionExportTemFiles, stateCommon().SoundingWindow);
    }
  }
  ASSERT_EQ(session.boxTexts().size(), 4u);
  EXPECT_EQ(session.boxTexts()[0], "File MET1.TEM exists. Overwrite?");
  for (const std::string& name : names) EXPECT_TRUE(fs::exists(session.folder() / (name + ".TEM"))) << name;

  const auto sameAsTwin = [&](const SoundingRecord& s, int twinAt) {
    const SoundingRecord& twin = shell.Database.Soundings(twinAt);
    EXPECT_EQ(s.SoundingName.trimmed(), twin.SoundingName.trimmed());
    EXPECT_TRUE(sameDataType(s.DataType, kCoincidentLoopTEM));
    ASSERT_EQ(s.NumPoints, twin.NumPoints);
    EXPECT_EQ(s.LoopSizeX, twin.LoopSizeX);
    EXPECT_NEAR(s.Easting, twin.Easting, 1e-4f);
    EXPECT_NEAR(s.Northing, twin.Northing, 1e-4f);
    EXPECT_EQ(s.AMPS(1), twin.AMPS(1));
    EXPECT_FLOAT_EQ(s.AREA(1), twin.AREA(1));
    for (int i = 1; i <= twin.NumPoints; ++i) {
      EXPECT_NEAR(s.TIME(i, 1), twin.TIME(i, 1), 5e-5f * twin.TIME(i, 1)) << i;  // E13.4: five digits
      EXPECT_NEAR(s.VOLTS(i, 1), twin.VOLTS(i, 1), 5e-5f * std::fabs(twin.VOLTS(i, 1))) << i;
    }
  };

  // 40087, one file at a time.
  for (std::size_t n = 0; n < names.size(); ++n) {
    SCOPED_TRACE(names[n]);
    StandardDialogScript files;
    files.chooseFiles({(session.folder() / (names[n] + ".TEM")).string()});
    DialogScript script;
    answerOpenSounding(script);
    const int count = shell.Database.NumSoundings;
    session.command(kSessionImportTemFile, kRootWindow);
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    EXPECT_EQ(shell.Database.NumSoundings, count + 1);
    sameAsTwin(shell.WorkSounding, twins[n]);
  }

  // 40208, all four at once.
  StandardDialogScript files;
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back((session.folder() / (name + ".TEM")).string());
  files.chooseFiles(paths);
  DialogScript script;
  answerOpenSounding(script);
  const int count = shell.Database.NumSoundings;
  session.command(kSessionImportTemFiles, kRootWindow);
  ASSERT_EQ(shell.Database.NumSoundings, count + 4) << ::testing::PrintToString(session.boxTexts());
  for (std::size_t n = 0; n < names.size(); ++n) sameAsTwin(shell.Database.Soundings(count + 1 + static_cast<int>(n)), twins[n]);
  EXPECT_EQ(stateCommon().OpenSounding, count + 4);
  EXPECT_EQ(session.boxTexts().size(), 4u) << session.boxTexts().back();
}

// The error column of a .TEM file is in percent, as the program holds TEM errors, both ways: a file
// written here with errors of 5 % reads as 5 % through 40087, with Use Error Bars on; MET1 given
// errors of 0.7447 % and more is written by 40235 with those very figures, and reads back with them.
TEST_F(TemFilesSession, TheErrorColumnIsInPercentBothWays) {
  Shell& shell = session.shell();
  const auto fixed = [](double value) {  // F10.3
    char text[32];
    std::snprintf(text, sizeof text, "%10.3f", value);
    return std::string(text);
  };
  std::string file = "     FIVE      CLHZ" + fixed(12.0) + "  PHOE       500.0000     900.0000\r\n\r\n\r\n\r\n     ";
  for (const double v : {1.0, 30.0, 25.0, 400.0, 0.0}) file += fixed(v);
  file += "    0   58 F F\r\n     " + fixed(20.0) + fixed(0.0) + fixed(0.0) + fixed(20.0) +
          "\r\n   No.      TIME (msec)     nV/m**2\r\n";
  for (int i = 1; i <= 12; ++i) {  // I5, then time (ms), voltage and error (%) in 1PE13.4
    char gate[64];
    std::snprintf(gate, sizeof gate, "%5d%13.4E%13.4E%13.4E\r\n", i, 0.01 * std::pow(1.5, i),
                  3.0e4 * std::pow(1.5, -2.5 * i), 5.0);
    file += gate;
  }
  const fs::path five = session.folder() / "FIVE.TEM";
  std::ofstream(five, std::ios::binary) << file;
  {
    StandardDialogScript files;
    files.chooseFiles({five.string()});
    DialogScript script;
    answerOpenSounding(script);
    session.command(kSessionImportTemFile, kRootWindow);
  }
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(shell.WorkSounding.NumPoints, 12);
  EXPECT_EQ(shell.WorkSounding.SystemName.trimmed(), "Phoenix") << "the file's instrument code PHOE";
  EXPECT_TRUE(isTrue(shell.WorkSounding.WeightMisfit));
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(shell.WorkSounding.UVOLTS(i, 1), 5.0f) << i;

  open(testing_support::soundingNamed(shell.Database, "MET1"));
  SoundingRecord& met = shell.WorkSounding;
  const float errors[] = {0.7447f, 2.5f, 12.25f, 0.1f, 40.0f};
  for (int i = 1; i <= met.NumPoints; ++i) met.UVOLTS(i, 1) = errors[(i - 1) % 5];
  met.WeightMisfit = kTrue;
  session.command(kSessionExportTemFiles, stateCommon().SoundingWindow);
  std::ifstream in(session.folder() / "MET1.TEM");
  std::string line;
  while (std::getline(in, line) && line.find("TIME (msec)") == std::string::npos) {
  }
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line.substr(31, 13), "   7.4470E-01") << line;
  const SoundingRecord written = met;
  {
    StandardDialogScript files;
    files.chooseFiles({(session.folder() / "MET1.TEM").string()});
    DialogScript script;
    answerOpenSounding(script);
    session.command(kSessionImportTemFile, kRootWindow);
  }
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(shell.WorkSounding.NumPoints, written.NumPoints);
  EXPECT_TRUE(isTrue(shell.WorkSounding.WeightMisfit));
  for (int i = 1; i <= written.NumPoints; ++i) EXPECT_EQ(shell.WorkSounding.UVOLTS(i, 1), written.UVOLTS(i, 1)) << i;
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
}

TEST_F(TemFilesSession, ExportNamesAreSafeStemsAndAnEmptyNameAsksForTheFile) {
  Shell& shell = session.shell();
  const int before = shell.Database.NumSoundings;
  // The four TEM soundings named with a slash, a backslash, a leading minus and blanks only.
  const std::vector<std::string> names = {"A/B", "C\\D", "-X", "   "};
  for (std::size_t n = 0; n < names.size(); ++n) {
    SoundingRecord& s = shell.Database.Soundings(4 + static_cast<int>(n));
    ASSERT_TRUE(sameDataType(s.DataType, kCoincidentLoopTEM));
    s.SoundingName.assign(names[n]);
  }
  StandardDialogScript files;
  files.cancelFileDialog();
  session.command(kSessionExportTemFiles, kRootWindow);
  EXPECT_EQ(shell.Database.NumSoundings, before);
  for (const char* file : {"A-B.TEM", "C_D.TEM", "_X.TEM"}) EXPECT_TRUE(fs::exists(session.folder() / file)) << file;
  ASSERT_EQ(files.shown().size(), 1u);  // the blank name: the save dialog, cancelled
  EXPECT_EQ(files.shown()[0].title, "BRASK ASCII TEM Data File");
  EXPECT_EQ(files.shown()[0].filter, "BRASK ASCII TEM Data File|*.TEM;*.tem|");
  ASSERT_EQ(session.boxTexts().size(), 1u);  // the three DC soundings left out

  // From a window that holds no soundings to export.
  stateCommon().OpenSounding = 0;
  session.command(kSessionExportTemFiles, -5);
  ASSERT_EQ(session.boxTexts().size(), 2u);
  EXPECT_EQ(session.boxTexts()[1], "Invalid Window");
}

// The example database holds three DC soundings beside the four TEM ones: only the TEM soundings
// become .TEM files, whose time column holds their gate times in ms and whose value column their
// E/I, and the user is told how many were left out and why. The DC profile writes nothing.
TEST_F(TemFilesSession, OnlyTemSoundingsAreWrittenAndTheOthersAreCounted) {
  Shell& shell = session.shell();
  std::vector<std::string> written;
  session.command(kSessionExportTemFiles, kRootWindow);
  for (const auto& entry : fs::directory_iterator(session.folder())) {
    if (entry.path().extension() == ".TEM") written.push_back(entry.path().filename().string());
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"MET1.TEM", "MET10.TEM", "MET20.TEM", "MET5.TEM"}));
  ASSERT_EQ(session.boxTexts().size(), 1u);
  EXPECT_EQ(session.boxTexts()[0],
            "Soundings not written: 3 of 7. A .TEM file holds the times and voltages of a land TEM sounding; "
            "these soundings are of other types.");

  // Read as plain text: the lines after the "TIME (msec)" heading are number, time, value.
  for (const char* name : {"MET1", "MET5", "MET10", "MET20"}) {
    SCOPED_TRACE(name);
    const SoundingRecord& s = shell.Database.Soundings(testing_support::soundingNamed(shell.Database, name));
    std::ifstream in(session.folder() / (std::string(name) + ".TEM"));
    std::string line;
    while (std::getline(in, line) && line.find("TIME (msec)") == std::string::npos) {
    }
    ASSERT_TRUE(in) << "no time heading";
    for (int i = 1; i <= s.NumPoints; ++i) {
      ASSERT_TRUE(std::getline(in, line));
      std::istringstream words(line);
      words.imbue(std::locale::classic());
      int number = 0;
      double time = 0.0, value = 0.0;
      ASSERT_TRUE(words >> number >> time >> value) << line;
      EXPECT_EQ(number, i);
      const double stored = s.TIME(i, 1), voltage = s.VOLTS(i, 1);
      EXPECT_NEAR(time, stored, 5e-5 * stored) << line;
      EXPECT_NEAR(value, voltage, 5e-5 * std::fabs(voltage)) << line;
    }
  }

  // The profile of the three DC soundings, from the profile window: no file, and why.
  const int myanmar = [&] {
    for (int p = 1; p <= shell.Database.NumProfiles; ++p) {
      if (shell.Database.ProfileNames(p).trimmed() == "Myanmar") return p;
    }
    return 0;
  }();
  ASSERT_GT(myanmar, 0);
  for (const std::string& name : written) fs::remove(session.folder() / name);
  stateCommon().OpenProfile = myanmar;
  shell.ShowOpenProfile(false);
  shell.HandleWaitingMessages();
  ASSERT_GT(stateCommon().ProfileWindow, 0);
  session.command(kSessionExportTemFiles, stateCommon().ProfileWindow);
  for (const auto& entry : fs::directory_iterator(session.folder())) {
    EXPECT_NE(entry.path().extension(), ".TEM") << entry.path();
  }
  ASSERT_EQ(session.boxTexts().size(), 2u);
  EXPECT_EQ(session.boxTexts()[1].substr(0, 28), "Soundings not written: 3 of ");
}

// Three of the four TEM soundings' files refused: a folder, a named pipe and a link to a device where
// MET1.TEM, MET5.TEM and MET10.TEM belong (each "Overwrite?" answered Yes). Only MET20 is written,
// and the count tells the 3 land TEM soundings not written apart from the 3 of other types: 6 of 7.
TEST_F(TemFilesSession, TargetsRefusedAreCountedApartFromSoundingsOfOtherTypes) {
  const fs::path folder = session.folder();
  fs::create_directory(folder / "MET1.TEM");
  ASSERT_EQ(::mkfifo((folder / "MET5.TEM").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", folder / "MET10.TEM");
  for (int answer = 0; answer < 5; ++answer) session.boxes.answer(kSessionAnswerYes);  // each Yes, each refusal's OK
  session.command(kSessionExportTemFiles, kRootWindow);
  std::vector<std::string> refusals;
  for (const std::string& text : session.boxTexts()) {
    if (text.starts_with("CANNOT OPEN FILE: ")) refusals.push_back(text);
  }
  std::sort(refusals.begin(), refusals.end());
  EXPECT_EQ(refusals, (std::vector<std::string>{"CANNOT OPEN FILE: MET1.TEM\r\nIT IS A FOLDER, NOT A FILE",
                                                "CANNOT OPEN FILE: MET10.TEM\r\nIT IS A DEVICE, NOT A FILE",
                                                "CANNOT OPEN FILE: MET5.TEM\r\nIT IS A NAMED PIPE, NOT A FILE"}));
  ASSERT_FALSE(session.boxTexts().empty());
  EXPECT_EQ(session.boxTexts().back(),
            "Soundings not written: 6 of 7. 3 are land TEM soundings whose files could not be written or were not "
            "chosen (the messages before say why). 3 are of other types: a .TEM file holds the times and voltages of "
            "a land TEM sounding.");
  EXPECT_TRUE(fs::is_regular_file(folder / "MET20.TEM"));
  EXPECT_TRUE(fs::is_directory(folder / "MET1.TEM") && fs::is_empty(folder / "MET1.TEM"));
  EXPECT_TRUE(fs::is_fifo(folder / "MET5.TEM"));
  EXPECT_EQ(fs::read_symlink(folder / "MET10.TEM"), "/dev/null");
}

TEST_F(TemFilesSession, PrintFileCommandWritesTheColumnTextBesideIt) {
  // Two curves of three points, the axis and the curves in their blocks.
  const std::string print =
      "PRINT\r\nMODEL\r\n  ABSCISSA IN MSEC\r\n\r\n\r\n2 CURVES\r\n\r\n3 DATA POINTS\r\nskipped\r\n"
      " TIME SCALE:\r\n           0.1            0.2            0.4\r\n"
      " VERTICAL SCALE:\r\n          10.0            5.0            2.5\r\n"
      " VERTICAL SCALE:\r\n          20.0           10.0            5.0\r\n";
  const fs::path input = session.folder() / "MODEL.PRT";
  std::ofstream(input, std::ios::binary) << print;
  StandardDialogScript files;
  files.chooseFiles({input.string()});
  session.command(kSessionConvertPrint, kRootWindow);
  std::ifstream out(session.folder() / "MODEL.TXT");
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line.substr(0, line.find('\r')));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "    4.00000E-01    2.50000E+00    5.00000E+00");
  EXPECT_EQ(files.shown().at(0).title, "MODALL ASCII PRT Data File");
  EXPECT_EQ(files.shown().at(0).filter, "MODALL ASCII PRT Data File|*.PRT;*.prt|");
  EXPECT_TRUE(session.boxTexts().empty());
}

}  // namespace
}  // namespace orva
