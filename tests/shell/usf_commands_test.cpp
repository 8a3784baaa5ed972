// The USF menu commands through the program's own loop: the example database's real soundings
// exported by 40112 and imported again by 40110 come back with their data, masks, MN and sweeps
// (TEM voltages per ampere as microvolts per ampere), and their stored models fit them as before.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/database_file.h"
#include "data/model_record.h"
#include "data/profile_record.h"
#include "data/state_common.h"
#include "inversion/calc_forward.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "tests/support/edi_blocks.h"
#include "tests/support/example_database.h"
#include "tests/support/usf_counted_files.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/record_file.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::kImportUsf;
using testing_support::kExportUsf;

// Within the 7 significant digits both number forms keep (F15.7 values of the examples carry
// fewer decimals than 7, so they come back exactly; TEM's E15.7 to 7 digits).
void expectSameValue(float expected, float actual, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::max(5e-8f, std::abs(expected) * 5e-7f)) << what;
}

void expectSameSounding(const SoundingRecord& original, const SoundingRecord& back, bool tem) {
  EXPECT_EQ(back.DataType, original.DataType);
  ASSERT_EQ(back.NumPoints, original.NumPoints);
  ASSERT_EQ(back.NumComponents, original.NumComponents);
  const int abscissae = tem ? 1 : original.NumAbscissae;  // TEM gate widths are not carried
  // Volts per ampere come back as the file's V/AMP, microvolts per ampere.
  const bool voltsPerAmpere = tem && original.DataUnit.trimmed() == "(V/Amp)";
  const float factor = voltsPerAmpere ? 1e6f : 1.0f;
  if (voltsPerAmpere) {
    EXPECT_EQ(back.DataUnit.trimmed(), "(uV/Amp)");
  }
  for (int j = 1; j <= original.NumPoints; ++j) {
    const std::string at = std::to_string(j);
    for (int c = 1; c <= abscissae; ++c) expectSameValue(original.TIME(j, c), back.TIME(j, c), "TIME " + at);
    for (int c = 1; c <= original.NumComponents; ++c) {
      expectSameValue(original.VOLTS(j, c) * factor, back.VOLTS(j, c), "VOLTS " + at);
      expectSameValue(original.UVOLTS(j, c), back.UVOLTS(j, c), "UVOLTS " + at);
      EXPECT_EQ(back.LMASK(j, c), original.LMASK(j, c)) << at;
    }
  }
  if (!tem) return;
  ASSERT_EQ(back.NumSweeps, original.NumSweeps);
  for (int k = 1; k <= original.NumSweeps; ++k) {
    EXPECT_EQ(back.NSET(k), original.NSET(k));
    expectSameValue(original.RAMP(k), back.RAMP(k), "RAMP");
    expectSameValue(original.AMPS(k), back.AMPS(k), "AMPS");
  }
}

TEST(UsfCommands, TheExampleSoundingsGoOutAndComeBackThroughTheMenus) {
  const fs::path examples = fs::absolute("../examples/EXAMPLES.OVP");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  ASSERT_EQ(shell.Database.NumSoundings, 7);
  StandardDialogScript files;
  const std::string usf = (session.folder() / "EXAMPLES.USF").string();
  files.chooseFiles({usf});
  session.command(kExportUsf, kRootWindow);
  ASSERT_TRUE(fs::exists(usf));
  files.chooseFiles({usf});
  session.command(kImportUsf, kRootWindow);
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
  EXPECT_TRUE(session.dialogsShown().empty());  // no MT data: no rotation asked
  ASSERT_EQ(shell.Database.NumSoundings, 14);
  EXPECT_FALSE(shell.Database.Saved);
  EXPECT_FALSE(shell.Cancelled);

  for (int k = 1; k <= 7; ++k) {
    const SoundingRecord& original = shell.Database.Soundings(k);
    SCOPED_TRACE(original.SoundingName.str());
    const bool tem = sameDataType(original.DataType, kCoincidentLoopTEM);
    SoundingRecord back = shell.Database.Soundings(k + 7);
    EXPECT_EQ(shell.Database.SoundingNames(k + 7), original.SoundingName);
    expectSameSounding(original, back, tem);
    EXPECT_EQ(back.NumLayers, 1);

    // The stored model on the imported sounding fits it as it fits the original (both computed
    // now: the stored misfit may come from an older version of a solver).
    ModelRecord model;
    ASSERT_EQ(GetModel(original, model), 0);
    ASSERT_EQ(PutModel(back, model), 0);
    back.AuxFlag9 = original.AuxFlag9;  // the land TEM solver's settings, not a USF value
    CalcForward(back, testing_support::CollectingContext());
    SoundingRecord fitted = original;
    CalcForward(fitted, testing_support::CollectingContext());
    EXPECT_NEAR(back.Misfit, fitted.Misfit, std::abs(fitted.Misfit) * 5e-4f);
  }
}

// File > Export > USF onto a named pipe: refused at once in the words every writer uses, not as a
// "USF File Error" at line 0 (no line was written), and the pipe is left as it was.
TEST(UsfCommands, AnExportOntoANamedPipeIsRefusedAsEveryWriterRefusesIt) {
  const fs::path examples = fs::absolute("../examples/EXAMPLES.OVP");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  const fs::path pipe = session.folder() / "LINE.USF";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  StandardDialogScript files;
  files.chooseFiles({pipe.string()});
  session.command(kExportUsf, kRootWindow);
  ASSERT_EQ(session.boxes.shown().size(), 1u);
  EXPECT_EQ(session.boxes.shown()[0].title, "Tavrolen Library Message");
  EXPECT_EQ(session.boxes.shown()[0].text, "CANNOT OPEN FILE: " + pipe.string() + "\r\nIT IS A NAMED PIPE, NOT A FILE");
  EXPECT_TRUE(fs::is_fifo(pipe));
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(session.folder())) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"EXAMPLES.OVP", "LINE.USF", "state"})) << "nothing else written";
}

// The words of the file's ARRAY lines and its sounding names, in order.
std::vector<std::string> soundingNamesOf(const std::string& content) {
  std::vector<std::string> names;
  const std::string_view key = "/SOUNDING_NAME: \"";
  for (std::size_t at = content.find(key); at != std::string::npos; at = content.find(key, at + 1)) {
    const std::size_t from = at + key.size();
    names.push_back(content.substr(from, content.find('"', from) - from));
  }
  return names;
}

TEST(UsfCommands, TheExportTakesTheProfileInItsOrderTheOpenSoundingOrNothingByWindow) {
  const fs::path examples = fs::absolute("../examples/EXAMPLES.OVP");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  const StateCommon& common = stateCommon();
  ASSERT_GT(common.ProfileWindow, 0);
  const ProfileRecord& profile = shell.Database.Profiles(common.OpenProfile);
  std::vector<std::string> profileOrder;
  for (int k = 1; k <= profile.SoundingCount; ++k) {
    profileOrder.push_back(shell.Database.Soundings(profile.DatabaseIndex(k)).SoundingName.str());
  }
  StandardDialogScript files;
  const fs::path profileFile = session.folder() / "PROFILE.USF";
  files.chooseFiles({profileFile.string()});
  session.command(kExportUsf, common.ProfileWindow);
  EXPECT_EQ(soundingNamesOf(testing_support::fileContent(profileFile)), profileOrder);

  session.key(testing_support::kKeyRight, common.ProfileWindow);  // a sounding of the profile in the sounding window
  ASSERT_GT(common.SoundingWindow, 0);
  const fs::path soundingFile = session.folder() / "SOUNDING.USF";
  files.chooseFiles({soundingFile.string()});
  session.command(kExportUsf, common.SoundingWindow);
  EXPECT_EQ(soundingNamesOf(testing_support::fileContent(soundingFile)),
            std::vector<std::string>{shell.WorkSounding.SoundingName.str()});
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];

  constexpr int kOtherWindow = 40;  // neither the root, the profile nor the sounding window
  session.command(kExportUsf, kOtherWindow);
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"Invalid Window"});
}

// A USF file on the command line becomes the database of its name beside it. When that database
// is there, the person is asked first: Cancel keeps it and imports nothing, OK replaces it.
TEST(UsfCommands, AUsfFileOnTheCommandLineAsksBeforeItReplacesTheDatabaseOfItsName) {
  const fs::path usf = fs::absolute("fixtures/usf/hand_made.USF");
  const fs::path examples = testing_support::exampleDatabaseFile();
  const std::string question = "File LINE1.OVP exists. Overwrite it with the soundings of LINE1.USF?";
  for (const int answer : {kAnswerCancel, kAnswerOk}) {
    SCOPED_TRACE(answer == kAnswerOk ? "OK" : "Cancel");
    testing_support::ScriptedSession session{{"LINE1.USF"}};
    fs::copy_file(usf, session.folder() / "LINE1.USF");
    fs::copy_file(examples, session.folder() / "LINE1.OVP");
    const std::string before = testing_support::fileContent(session.folder() / "LINE1.OVP");
    session.boxes.answer(answer);
    session.dialogs.next().press(1145).press(kDialogButtonOk);  // the yx curve of "MT 5"
    ASSERT_TRUE(session.start());
    ASSERT_FALSE(session.boxTexts().empty());
    EXPECT_EQ(session.boxTexts()[0], question);
    const Shell& shell = session.shell();
    if (answer == kAnswerCancel) {
      EXPECT_EQ(testing_support::fileContent(session.folder() / "LINE1.OVP"), before);
      EXPECT_EQ(shell.Database.NumSoundings, 0);
      EXPECT_EQ(session.dialogsShown(), std::vector<int>{}) << "nothing imported, nothing asked";
    } else {
      EXPECT_EQ(shell.Database.NumSoundings, 2);
      EXPECT_EQ(shell.Database.SoundingNames(2).trimmed(), "MT 5YX");
      EXPECT_NE(testing_support::fileContent(session.folder() / "LINE1.OVP"), before);
    }
  }
}

// Files of 3 soundings whose SOUNDINGS line is not 3 (below, above, 0, negative, blank, missing),
// through File > Import > USF Data File and as the command line's file of a session: every
// sounding is read, shown in the database and the selector and written, and the count told in a
// box. A file that ends before its count is told so; the import keeps what it read, as it keeps
// what it read before any failure, and the command line, which imports a whole file or none,
// writes nothing. A right count says nothing.
TEST(UsfCommands, ASoundingCountThatIsNotTheSoundingsHeldIsToldInABox) {
  for (const auto& row : testing_support::kUsfCountCases) {
    SCOPED_TRACE(row.countLine);
    const std::vector<std::string> boxes =
        row.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.told)};
    const std::string content = testing_support::usfFileHolding(3, row.countLine);
    {
      testing_support::ScriptedSession session;
      ASSERT_TRUE(session.start());
      const fs::path usf = session.folder() / testing_support::kCountedUsfFileName;
      testing_support::writeWholeFile(usf, content);
      StandardDialogScript files;
      files.chooseFiles({usf.string()});
      session.command(kImportUsf, kRootWindow);
      EXPECT_EQ(session.boxTexts(), boxes);
      const Shell& shell = session.shell();
      ASSERT_EQ(shell.Database.NumSoundings, 3);
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(shell.Database.SoundingNames(k).trimmed(), "W" + std::to_string(k));
      EXPECT_EQ(shell.Cancelled, !row.whole);
      EXPECT_FALSE(shell.Database.Saved);
    }
    {
      testing_support::ScriptedSession session{{std::string(testing_support::kCountedUsfFileName)}};
      testing_support::writeWholeFile(session.folder() / testing_support::kCountedUsfFileName, content);
      ASSERT_TRUE(session.start());
      EXPECT_EQ(session.boxTexts(), boxes);
      EXPECT_EQ(session.shell().Database.NumSoundings, row.whole ? 3 : 0);
      EXPECT_EQ(fs::exists(session.folder() / "LINE1.OVP"), row.whole);
      if (row.whole) {
        EXPECT_TRUE(session.shell().Database.Saved) << "written as it is";
      }
    }
  }
}

// A survey named with letters beyond ASCII, on the command line of a session, its database there
// already: the question names the file the import writes, OK replaces that very file (no other is
// made), and the root window shows the name as typed. The title read back from the window is
// Windows-1252, "?" for the letters it lacks ("\u0141", "\u017a").
TEST(UsfCommands, ASurveyNamedBeyondAsciiIsAskedAboutWrittenAndShownUnderItsOwnName) {
  const fs::path usf = fs::absolute("fixtures/usf/hand_made.USF");
  const fs::path examples = testing_support::exampleDatabaseFile();
  struct Row {
    std::string name;
    std::string shown;  // the root window's title as the window gives it back
  };
  const Row rows[] = {{"S\u00fcd", "S\xFC" "d"}, {"A\u00f1il", "A\xF1il"}, {"\u0141\u00f3d\u017a", "?\xF3" "d?"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::ScriptedSession session{{row.name + ".USF"}};
    fs::copy_file(usf, session.folder() / (row.name + ".USF"));
    fs::copy_file(examples, session.folder() / (row.name + ".OVP"));
    const std::string before = testing_support::fileContent(session.folder() / (row.name + ".OVP"));
    session.boxes.answer(kAnswerOk);
    session.dialogs.next().press(1145).press(kDialogButtonOk);  // the yx curve of "MT 5"
    ASSERT_TRUE(session.start());
    ASSERT_FALSE(session.boxTexts().empty());
    EXPECT_EQ(session.boxTexts().size(), 1u) << ::testing::PrintToString(session.boxTexts());
    EXPECT_EQ(session.boxTexts()[0],
              "File " + row.name + ".OVP exists. Overwrite it with the soundings of " + row.name + ".USF?");
    EXPECT_NE(testing_support::fileContent(session.folder() / (row.name + ".OVP")), before);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(session.folder())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names.count(row.name + ".OVP"), 1u);
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".OVP"); }), 1)
        << "no file of another spelling";
    const Shell& shell = session.shell();
    EXPECT_EQ(shell.Database.DatabaseName.trimmed(), row.name);
    EXPECT_EQ(windowSlot(kRootWindow).native->title(), "Tavrolen 1-D Sounding Inversion [" + row.shown + "]");
  }
}

// An MT sounding of long periods, down to 1e-5 Hz, from an EDI file written here: exported by 40112
// and read back by 40110, it holds the very frequencies it held (2.5119e-5 Hz is no 0.0000251), and
// so its resistivities, phases and errors.
TEST(UsfCommands, LongPeriodFrequenciesComeBackToTheLastBit) {
  const std::string edi = testing_support::ediSite("DATAID=\"LONG\"\n", testing_support::longPeriodCurve(41));
  testing_support::ScriptedSession session;
  testing_support::writeWholeFile(session.folder() / "LONG.EDI", edi);
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  StandardDialogScript files;
  files.chooseFiles({(session.folder() / "LONG.EDI").string()});
  session.dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read:"
  session.dialogs.whileShown(testing_support::kRotationDialog).press(testing_support::kXyRotationButton).press(kDialogButtonOk);
  session.command(testing_support::kImportEdi, kRootWindow);
  ASSERT_GT(stateCommon().SoundingWindow, 0) << ::testing::PrintToString(session.boxTexts());
  const SoundingRecord original = shell.WorkSounding;
  ASSERT_EQ(original.NumPoints, 41);
  EXPECT_EQ(original.TIME(41, 1), 1.0e-5f);

  const fs::path usf = session.folder() / "LONG.USF";
  files.chooseFiles({usf.string()});
  session.command(kExportUsf, stateCommon().SoundingWindow);
  files.chooseFiles({usf.string()});
  session.dialogs.next().press(testing_support::kInvariantButton).press(kDialogButtonOk);  // the file's one curve
  const int before = shell.Database.NumSoundings;
  session.command(kImportUsf, kRootWindow);
  ASSERT_EQ(shell.Database.NumSoundings, before + 1) << ::testing::PrintToString(session.boxTexts());
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
  const SoundingRecord& back = shell.Database.Soundings(before + 1);
  ASSERT_EQ(back.NumPoints, original.NumPoints);
  for (int j = 1; j <= original.NumPoints; ++j) {
    SCOPED_TRACE(original.TIME(j, 1));
    EXPECT_EQ(back.TIME(j, 1), original.TIME(j, 1));
    for (int c = 1; c <= 2; ++c) {
      EXPECT_EQ(back.VOLTS(j, c), original.VOLTS(j, c));
      EXPECT_EQ(back.UVOLTS(j, c), original.UVOLTS(j, c));
    }
  }
}

// The soundings a database file holds, read aside, and the first value of the first.
struct HeldSoundings {
  int count = -1;
  float firstValue = 0.0f;
};
HeldSoundings soundingsHeldIn(const fs::path& file) {
  HeldSoundings held;
  const std::int32_t handle = OpenBinaryRead(file.string());
  if (handle < 0) return held;
  DatabaseFileContent content;
  readDatabaseFile(handle, file.string(), content);
  CloseBinaryFile(handle);
  held.count = content.database.NumSoundings;
  if (held.count > 0) held.firstValue = content.database.Soundings(1).VOLTS(1, 1);
  return held;
}

// Two USF files whose names differ only past the 24 bytes a database name keeps, each on the
// command line of a session: each becomes a database file of its own, named after its whole name
// (both databases are named SURVEY_NORTH_LINE_000001), and File > Save writes the file the import
// made. The database file of the cut name, another database, is never touched or asked about.
TEST(UsfCommands, TwoUsfFilesWhoseNamesDifferPast24BytesImportIntoTwoDatabaseFiles) {
  constexpr int kSave = 40020;
  const std::string cutFile = "SURVEY_NORTH_LINE_000001.OVP";
  const fs::path handMade = fs::absolute("fixtures/usf/hand_made.USF");  // 2 soundings
  const fs::path writerMade = fs::absolute("fixtures/usf/writer_made.USF");  // 3 soundings
  const fs::path examples = testing_support::exampleDatabaseFile();
  testing_support::ScriptedSession session{{"SURVEY_NORTH_LINE_000001_A.USF"}};
  const fs::path folder = session.folder();
  fs::copy_file(handMade, folder / "SURVEY_NORTH_LINE_000001_A.USF");
  fs::copy_file(writerMade, folder / "SURVEY_NORTH_LINE_000001_B.USF");
  fs::copy_file(examples, folder / cutFile);
  const std::string other = testing_support::fileContent(folder / cutFile);
  const auto databaseFiles = [&folder] {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".OVP" || entry.path().string().find(".OVP.") != std::string::npos) {
        names.insert(entry.path().filename().string());
      }
    }
    return names;
  };

  session.dialogs.next().press(1145).press(kDialogButtonOk);  // the yx curve of "MT 5"
  ASSERT_TRUE(session.start());
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
  EXPECT_EQ(session.shell().Database.DatabaseName.trimmed(), "SURVEY_NORTH_LINE_000001");
  EXPECT_EQ(soundingsHeldIn(folder / "SURVEY_NORTH_LINE_000001_A.OVP").count, 2);
  session.shell().Database.Soundings(1).VOLTS(1, 1) = 4321.0f;
  session.shell().Database.Saved = false;
  ASSERT_TRUE(session.choose(kSave, kRootWindow));
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
  EXPECT_EQ(soundingsHeldIn(folder / "SURVEY_NORTH_LINE_000001_A.OVP").firstValue, 4321.0f);

  setCommandWords({(folder / "orva").string(), "SURVEY_NORTH_LINE_000001_B.USF"});
  session.dialogs.next().press(kDialogButtonOk);  // the rotation preset
  ASSERT_TRUE(session.restart());
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"Load Central Loop data as Fixed Loop?"}) << "no other question";
  EXPECT_EQ(session.shell().Database.DatabaseName.trimmed(), "SURVEY_NORTH_LINE_000001");
  EXPECT_EQ(soundingsHeldIn(folder / "SURVEY_NORTH_LINE_000001_B.OVP").count, 3);
  const HeldSoundings first = soundingsHeldIn(folder / "SURVEY_NORTH_LINE_000001_A.OVP");
  EXPECT_EQ(first.count, 2);
  EXPECT_EQ(first.firstValue, 4321.0f) << "the first file keeps its own work";
  EXPECT_EQ(testing_support::fileContent(folder / cutFile), other);
  EXPECT_EQ(databaseFiles(),
            (std::set<std::string>{cutFile, "SURVEY_NORTH_LINE_000001_A.OVP", "SURVEY_NORTH_LINE_000001_B.OVP"}));
}

}  // namespace
}  // namespace orva
