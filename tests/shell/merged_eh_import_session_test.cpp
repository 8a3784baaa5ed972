// A column file read into a joint marine E/H sounding by its window's File > Import > ASCII Data
// File, in the marine menus (--marine) with the dialogs answered by script. An inline E and a
// crossline H set (time series and offset series) are joined by Merge E and H Soundings and saved;
// the window's own File > Export > ASCII Data File writes the E set and says that it holds that set
// alone; the import asks before it replaces the joint data, naming the set that will be lost: on
// Cancel the joint sounding stays as it was, on Yes (the file holds the E set) or No (the H set) the
// sounding becomes a one-component sounding of that set (its type, its offset or time, its system
// response and source waveform), computed by Forward, stored by File > Save and read back by File >
// Open as it was. A joint sounding of one component (as an import made one before) says why Forward
// cannot compute it, in the window and in an unattended SMOOTH's log; the marine import of the joint
// type, whose file holds one set, adds nothing and says why.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "shell/core/menu_mode_option.h"
#include "shell/shell.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/data_file_rows.h"
#include "tests/shell/merged_eh_sets.h"
#include "tests/shell/no_response_session.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::merged_eh_import_session {
namespace {

namespace fs = std::filesystem;
using namespace testing_support::merged_eh;

constexpr int kImportAsciiDataFile = 40033;  // the sounding window's File > Import > ASCII Data File
constexpr int kFileSave = 40020;             // File > Save: stored in the database, the database saved
constexpr int kJointSounding = 3;
constexpr int kJointDataButton = 1546;  // the marine TEM parameters' "Marine TEM Inline E and CrossLine H"
constexpr float kHOffset = 2500.0f;  // m, of the H time series (the E set's is kOffset)
const std::string kJointName = "UXEH";

// What a sounding holds of its data: its type, the abscissae, the values, errors and masks.
struct Held {
  std::string type;
  std::vector<float> values;
  explicit Held(const SoundingRecord& s) : type(s.DataType.view()) {
    for (int c = 1; c <= s.NumComponents; ++c) {
      for (int i = 1; i <= s.NumPoints; ++i) {
        values.insert(values.end(), {s.TIME(i, 1), s.TIME(i, 2), s.VOLTS(i, c), s.UVOLTS(i, c),
                                     isTrue(s.LMASK(i, c)) ? 1.0f : 0.0f});
      }
    }
  }
  bool operator==(const Held&) const = default;
};

// The set a file holds, as the import's question is answered for it (Yes the E set, No the H set).
struct SetRead {
  bool hField;
  int answer;
  std::string_view type;
};
constexpr SetRead kESetRead{false, kAnswerOk, kMarineTEMInlineE};
constexpr SetRead kHSetRead{true, kAnswerNo, kMarineTEMCrosslineH};

class MergedEHImport : public ::testing::Test {
 protected:
  // The E set, the H set (its system response one value) and their joint sounding UXEH saved as
  // UXEH.OVP; then the program started again, UXEH.OVP opened by File > Open and UXEH shown.
  void begin(const Series& series) {
    session_.reset();
    session_ = std::make_unique<testing_support::ScriptedSession>(
        std::vector<std::string>{std::string(menuModeOption(MenuMode::Marine))});
    ASSERT_TRUE(session_->start());
    ASSERT_TRUE(importSet(*session_, series, false, writeSet(*session_, series, false, "E")));
    ASSERT_TRUE(importSet(*session_, series, true, writeSet(*session_, series, true, "H"), kHOffset));
    SoundingRecord& h = shell().Database.Soundings(2);
    h.NumSystem = 1;
    ASSERT_TRUE(h.SYSTEM.allocate(1));
    ASSERT_TRUE(h.TSYSTEM.allocate(1));
    h.SYSTEM(1) = 1.0f;
    h.TSYSTEM(1) = 1e-4f;
    ASSERT_TRUE(merge(*session_, 1, 2, kJointName)) << ::testing::PrintToString(session_->boxTexts());
    ASSERT_EQ(shell().WorkSounding.DataType.view(), kMarineTEMEHData);
    StandardDialogScript saved;
    saved.chooseFiles({database().string()});
    ASSERT_TRUE(session_->choose(testing_support::kFileSaveAs, kRootWindow));
    ASSERT_TRUE(session_->restart());
    open();
  }
  // File > Open of UXEH.OVP, the joint sounding shown.
  void open() {
    StandardDialogScript opened;
    opened.chooseFiles({database().string()});
    ASSERT_TRUE(session_->choose(testing_support::kFileOpen, kRootWindow));
    ASSERT_EQ(shell().Database.NumSoundings, 3);
    stateCommon().OpenSounding = kJointSounding;
    shell().ShowDatabaseSounding(true, true);
    shell().HandleWaitingMessages();
  }
  Shell& shell() { return session_->shell(); }
  int window() const { return stateCommon().SoundingWindow; }
  fs::path database() const { return session_->folder() / "UXEH.OVP"; }

  // File > Export > ASCII Data File of the open sounding into UXEH.DAT; the messages it shows.
  std::vector<std::string> exportData(fs::path& file) {
    file = session_->folder() / "UXEH.DAT";
    const std::size_t before = session_->boxTexts().size();
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session_->command(testing_support::kExportFlatData, window());
    return session_->boxTextsSince(before);
  }

  // File > Import > ASCII Data File of the file, the question answered as given, the file's
  // columns from the first given: the abscissa, the value, its error (percent) and its mask. The
  // messages shown.
  std::vector<std::string> importInWindow(const fs::path& file, int answer, int firstColumn) {
    const std::size_t before = session_->boxTexts().size();
    session_->boxes.answer(answer);
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session_->dialogs.whileShown(kMarineTemColumns)
        .type(1222, std::to_string(firstColumn))
        .type(1223, std::to_string(firstColumn + 1))
        .type(testing_support::kErrorsField, std::to_string(firstColumn + 2))
        .type(testing_support::kMasksField, std::to_string(firstColumn + 3))
        .press(testing_support::kErrorsInPercent)
        .press(kDialogButtonOk);
    EXPECT_TRUE(session_->choose(kImportAsciiDataFile, window()));
    return session_->boxTextsSince(before);
  }

  // After the question was answered for `set`: the open sounding holds that set alone (its type,
  // its points, its offset or time, its system response and waveform), Forward computes it, and
  // File > Save stores it as File > Open reads it back.
  void expectTheSetAlone(const Series& series, const SetRead& set, const SoundingRecord& joint) {
    const SoundingRecord& s = shell().WorkSounding;
    ASSERT_EQ(s.DataType.view(), set.type);
    ASSERT_EQ(s.NumComponents, 1);
    ASSERT_EQ(s.NumPoints, kPoints);
    const float fixed = series.offsets ? kSharedTime : set.hField ? kHOffset : kOffset;
    for (int i = 1; i <= kPoints; ++i) {
      const std::string point = "point " + std::to_string(i);
      EXPECT_EQ(s.TIME(i, series.offsets ? 2 : 1), abscissa(series, i)) << point;
      EXPECT_EQ(s.TIME(i, series.offsets ? 1 : 2), fixed) << point;
      EXPECT_EQ(s.VOLTS(i, 1), set.hField ? hValue(i) : eValue(i)) << point;
      EXPECT_EQ(isTrue(s.LMASK(i, 1)), i == maskedPoint(set.hField)) << point;
    }
    EXPECT_EQ(s.SourceMode.view(), set.hField ? joint.Waveform.view() : joint.SourceMode.view());
    EXPECT_EQ(s.NumSystem, set.hField ? 1 : 0) << "the set's own system response";
    EXPECT_EQ(s.NumSystemH, 0);
    // Forward computes it, but for a crossline H offset series, which no method computes: told.
    const std::size_t before = session_->boxTexts().size();
    session_->command(testing_support::kForwardCommand, window());
    if (set.hField && series.offsets) {
      EXPECT_EQ(session_->boxTextsSince(before),
                std::vector<std::string>{"Forward solution not available with Harlund code for Marine TEM XLine H"});
    } else {
      EXPECT_TRUE(isTrue(s.ResponseValid)) << ::testing::PrintToString(session_->boxTextsSince(before));
    }

    ASSERT_TRUE(session_->choose(kFileSave, window()));
    const Held stored(shell().Database.Soundings(kJointSounding));
    EXPECT_EQ(stored.type, std::string(set.type));
    open();
    EXPECT_TRUE(Held(shell().Database.Soundings(kJointSounding)) == stored);
  }

  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(MergedEHImport, TheImportAsksNamingTheSetLostKeepsTheJointSoundingOnCancelAndMakesItTheSetTheFileHolds) {
  const Series cases[] = {{"TIME", false}, {"OFFSET", true}};
  for (const Series& series : cases) {
    SCOPED_TRACE(series.name);
    begin(series);
    const SoundingRecord joint = shell().WorkSounding;
    fs::path exported;
    const std::vector<std::string> told = exportData(exported);
    EXPECT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    if (!told.empty()) {
      EXPECT_NE(told[0].find("inline E data of UXEH alone"), std::string::npos) << told[0];
      EXPECT_NE(told[0].find("crossline H"), std::string::npos) << told[0];
    }
    EXPECT_EQ(testing_support::rowsOf(exported).size(), static_cast<std::size_t>(kPoints));

    // Cancel: the question names the joint sounding and the set each answer loses; the joint
    // sounding stays as it was and no file is asked for.
    const std::vector<std::string> asked = importInWindow(exported, kAnswerCancel, 2);
    EXPECT_EQ(asked.size(), 1u) << ::testing::PrintToString(asked);
    if (!asked.empty()) {
      EXPECT_NE(asked[0].find("the crossline H data of UXEH are lost"), std::string::npos) << asked[0];
      EXPECT_NE(asked[0].find("the inline E data of UXEH are lost"), std::string::npos) << asked[0];
    }
    EXPECT_TRUE(Held(shell().WorkSounding) == Held(joint));
    EXPECT_EQ(shell().WorkSounding.NumComponents, 2);
    EXPECT_EQ(shell().WorkSounding.SoundingName.view(), joint.SoundingName.view());

    // Yes, the window's export holds the E set.
    EXPECT_EQ(importInWindow(exported, kESetRead.answer, 2).size(), 1u) << "the question alone";
    expectTheSetAlone(series, kESetRead, joint);

    // No, the H set's own file.
    begin(series);
    EXPECT_EQ(importInWindow(writeSet(*session_, series, true, "HAGAIN"), kHSetRead.answer, 1).size(), 1u);
    expectTheSetAlone(series, kHSetRead, joint);
  }
}

// A joint sounding of one component, as an import into a joint sounding left one before: typed
// "Marine TEM E/H Data " with the E set alone, saved, opened.
void makeJointOfOneSet(testing_support::ScriptedSession& session) {
  const Series series{"TIME", false};
  ASSERT_TRUE(importSet(session, series, false, writeSet(session, series, false, "EONLY")));
  session.shell().WorkSounding.DataType.assign(kMarineTEMEHData);
}

constexpr std::string_view kNoHSet =
    "Joint E/H data need two components, the inline E and the crossline H data (it holds 1)";

TEST(MergedEHOfOneSet, ForwardAndAnUnattendedSmoothTellWhyTheyComputeNothing) {
  testing_support::ScriptedSession session({std::string(menuModeOption(MenuMode::Marine))});
  ASSERT_TRUE(session.start());
  makeJointOfOneSet(session);
  const std::size_t before = session.boxTexts().size();
  session.command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
  EXPECT_EQ(session.boxTextsSince(before), std::vector<std::string>{std::string(kNoHSet)});
  EXPECT_FALSE(isTrue(session.shell().WorkSounding.ResponseValid));

  const testing_support::UnattendedSmooth run = testing_support::unattendedSmooth(
      {std::string(menuModeOption(MenuMode::Marine))}, makeJointOfOneSet, "SMOOTH,4,10,2000,1");
  EXPECT_NE(run.log.find("  1 EONLY: failed"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Sounding EONLY: " + std::string(kNoHSet) + "\r\n"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("SMOOTH 1 soundings: 0 done, 1 failed, 0 skipped"), std::string::npos) << run.log;
}

// File > Import > ASCII Data File > Marine TEM Data with the type "Marine TEM Inline E and CrossLine
// H": a column file holds one set, so no joint sounding is made of it; the reason is told.
TEST(MergedEHOfOneSet, TheMarineImportOfTheJointTypeAddsNoSoundingOfOneSetAndTellsWhy) {
  testing_support::ScriptedSession session({std::string(menuModeOption(MenuMode::Marine))});
  ASSERT_TRUE(session.start());
  const Series series{"TIME", false};
  const fs::path file = writeSet(session, series, false, "EH");
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  session.dialogs.whileShown(kMarineTemParameters)
      .press(kJointDataButton)
      .type(kFixedValueField, std::to_string(kOffset))
      .press(kDialogButtonOk);
  session.dialogs.whileShown(kMarineTemColumns).type(1222, "1").type(1223, "2").press(kDialogButtonOk);
  session.command(kImportMarineTem, kRootWindow);
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{std::string(kNoHSet)});
  EXPECT_EQ(session.shell().Database.NumSoundings, 0);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
}

// A one-component marine TEM sounding read again from a file of its own abscissae by its window's
// File > Import > ASCII Data File keeps the TIME column the file does not give (a time series'
// offset, an offset series' time), whatever was typed last for another sounding.
TEST(MarineTemReadAgain, KeepsItsOwnOffsetOrTimeNotTheOneLastTypedForAnotherSounding) {
  for (const Series& series : {Series{"TIME", false}, Series{"OFFSET", true}}) {
    for (const bool hField : {false, true}) {
      SCOPED_TRACE(std::string(series.name) + (hField ? " H" : " E"));
      testing_support::ScriptedSession session({std::string(menuModeOption(MenuMode::Marine))});
      ASSERT_TRUE(session.start());
      const fs::path file = writeSet(session, series, hField, "SET");
      ASSERT_TRUE(importSet(session, series, hField, file, kHOffset));
      const float own = series.offsets ? kSharedTime : kHOffset;
      // Typed since for another sounding.
      stateCommon().LastFemSpacing = 700.0f;
      stateCommon().LastMarineTime = 3.0f;

      StandardDialogScript files;
      files.chooseFiles({file.string()});
      session.dialogs.whileShown(kMarineTemColumns)
          .type(1222, "1")
          .type(1223, "2")
          .type(testing_support::kErrorsField, "3")
          .type(testing_support::kMasksField, "4")
          .press(testing_support::kErrorsInPercent)
          .press(kDialogButtonOk);
      ASSERT_TRUE(session.choose(kImportAsciiDataFile, stateCommon().SoundingWindow));
      const SoundingRecord& s = session.shell().WorkSounding;
      ASSERT_EQ(s.NumPoints, kPoints);
      for (int i = 1; i <= kPoints; ++i) {
        EXPECT_EQ(s.TIME(i, series.offsets ? 2 : 1), abscissa(series, i)) << "point " << i;
        EXPECT_EQ(s.TIME(i, series.offsets ? 1 : 2), own) << "point " << i;
      }
    }
  }
}

}  // namespace
}  // namespace orva::merged_eh_import_session
