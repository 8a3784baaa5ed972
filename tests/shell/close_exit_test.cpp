// Leaving the program and closing windows: unsaved work is offered for storing first, and a
// changed database is never dropped silently.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::kCancel;
using testing_support::kNo;
using testing_support::kSaveChangesDialog;
using testing_support::kYes;
using testing_support::ScriptedSession;
using testing_support::writeFixtureDatabase;

constexpr int kExitCommand = 40009;
// The field of the Save Changes dialog from which questions() reads the name of what is to be
// saved.
constexpr int kNameField = 1002;

// A session on LINEDB.OVP with its profile open and the database changed in memory.
class LeavingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name carries no path: the file lands in the session's folder because the session member,
    // built before SetUp runs, has made that folder current. It must be written before start(),
    // which loads it.
    writeFixtureDatabase("LINEDB", 0, 1);
    original = fileContent(file());
    ASSERT_TRUE(session.start());
    // The two changes do different jobs: the cleared flag makes leaving ask, and the value 777
    // makes a saved file differ from the original bytes.
    session.shell().Database.Saved = false;
    session.shell().Database.Soundings(2).VOLTS(1, 1) = 777.0f;
  }
  std::filesystem::path file() const { return session.folder() / "LINEDB.OVP"; }
  // The names the Save Changes questions showed.
  std::vector<std::string> questions() const {
    // Gives one entry for each dialog shown since the session began, so a second question adds to
    // the list. A dialog without the name field yields "?" rather than an exception from at(), and
    // the caller's comparison then fails with a readable text.
    std::vector<std::string> names;
    for (const DialogScript::Shown& shown : session.dialogs.shown()) {
      EXPECT_EQ(shown.dialog, kSaveChangesDialog);
      names.push_back(shown.texts.count(kNameField) != 0 ? shown.texts.at(kNameField) : "?");
    }
    return names;
  }

  ScriptedSession session{{"LINEDB.OVP"}};
  std::string original;
};

TEST_F(LeavingTest, TheRootCloseBoxAsksAboutTheChangedDatabaseAndCancelKeepsTheProgramRunning) {
  session.dialogs.next().press(kCancel);
  session.closeBox(kRootWindow);
  EXPECT_EQ(questions(), (std::vector<std::string>{"LINEDB"}));
  EXPECT_FALSE(session.ended());
  // Cancel stops the exit but does not bring back what was closed on the way to the question: the
  // program goes on with the database loaded and no profile open.
  EXPECT_EQ(stateCommon().OpenProfile, 0) << "the profile was closed before the database question";
  EXPECT_LE(stateCommon().ProfileWindow, 0);
  EXPECT_EQ(fileContent(file()), original);
}

TEST(Leaving, YesSavesTheChangedDatabaseBeforeTheProgramEndsAndNoLeavesTheFile) {
  struct Row {
    int answer;
    bool written;
  };
  // Each answer needs a session of its own, since both Yes and No end the program.
  for (const Row row : {Row{kYes, true}, Row{kNo, false}}) {
    SCOPED_TRACE(row.answer);
    ScriptedSession run{{"LINEDB.OVP"}};
    writeFixtureDatabase("LINEDB", 0, 1);
    const std::string before = fileContent(run.folder() / "LINEDB.OVP");
    ASSERT_TRUE(run.start());
    run.shell().Database.Saved = false;
    run.shell().Database.Soundings(2).VOLTS(1, 1) = 777.0f;
    run.dialogs.next().press(row.answer);
    run.closeBox(kRootWindow);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.shell().exitStatus(), 0);
    // The comparison yields true when the file changed: after Yes the bytes must differ because of
    // the 777, after No they must be identical.
    EXPECT_EQ(fileContent(run.folder() / "LINEDB.OVP") != before, row.written);
  }
}

TEST_F(LeavingTest, FileExitFromTheRootWindowAsksAboutTheChangedDatabaseToo) {
  session.dialogs.next().press(kCancel);
  session.command(kExitCommand, kRootWindow);
  EXPECT_EQ(questions(), (std::vector<std::string>{"LINEDB"}));
  EXPECT_FALSE(session.ended());
  // Cancel left the database marked as changed, so the second exit asks again and needs its own
  // answer. No then ends the program without writing.
  session.dialogs.next().press(kNo);
  session.command(kExitCommand, kRootWindow);
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(fileContent(file()), original);
}

TEST_F(LeavingTest, AFailedSaveAfterYesKeepsTheProgramRunning) {
  // A folder where the file was: the new file cannot take its place.
  std::filesystem::remove(file());
  std::filesystem::create_directory(file());
  session.dialogs.next().press(kYes);
  session.closeBox(kRootWindow);
  // A save that fails after Yes has to act like Cancel. If the program ended here, the changes
  // would be lost although the user asked to keep them.
  EXPECT_FALSE(session.ended());
  EXPECT_FALSE(session.boxes.shown().empty()) << "the writer said why";
  // The flag must stay false after the failed write, or the next exit would take the database for
  // stored and drop the changes without a question.
  EXPECT_FALSE(session.shell().Database.Saved);
}

TEST(Leaving, AnUnchangedDatabaseEndsTheProgramWithoutAQuestionAndKeepsLastFileAndGeometry) {
  ScriptedSession session({"LINEDB.OVP"});
  writeFixtureDatabase("LINEDB", 0, 0);
  ASSERT_TRUE(session.start());
  session.command(kExitCommand, kRootWindow);
  EXPECT_TRUE(session.ended());
  EXPECT_TRUE(session.dialogs.shown().empty());
  EXPECT_EQ(windowTable().rootOpen, false) << "the toolkit is shut down";
  // Read after the program has ended, because the last file and the window state are written on
  // the way out.
  const std::string settings = fileContent(session.settingsFile());
  EXPECT_NE(settings.find("Last File=LINEDB"), std::string::npos) << settings;
  // The number is right-aligned in five columns, so the text searched for needs four blanks before
  // the 1.
  EXPECT_NE(settings.find("Window State=    1"), std::string::npos) << settings;
}

// The database remembered at the last exit is loaded again at a start without a file named, also
// when its name holds letters beyond ASCII (their UTF-8 bytes were blanked: "CANNOT FIND FILE: S  d.OVP").
TEST(Leaving, TheRememberedDatabaseIsLoadedAgainWhateverLettersItsNameHolds) {
  // The names step up in UTF-8 length: the first has one byte per letter, the second has one
  // two-byte letter, and the third has three of them, seven bytes for four letters.
  for (const std::string name : {"Nord", "S\u00fcd", "\u0141\u00f3d\u017a"}) {
    SCOPED_TRACE(name);
    ScriptedSession session;
    writeFixtureDatabase(name, 0, 0);
    // The settings must be in place before start(): the session names no file, so this entry is
    // its only lead to the database.
    session.writeSettings(SettingsCommon{}, StateCommon{}, Name24(name));
    ASSERT_TRUE(session.start());
    EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
    EXPECT_EQ(session.shell().Database.DatabaseName.trimmed(), name);
    EXPECT_EQ(session.shell().Database.NumSoundings, testing_support::kFixtureSoundings);
  }
}

TEST(Leaving, AMaximisedRootWindowKeepsTheGeometryStoredBeforeAndWritesOnlyItsState) {
  ScriptedSession session;
  SettingsCommon stored;
  // Four different numbers, so that a mix-up of position and size would show in the checks below.
  stored.WindowX = 111;
  stored.WindowY = 22;
  stored.WindowW = 333;
  stored.WindowH = 244;
  session.writeSettings(stored, StateCommon{});
  ASSERT_TRUE(session.start());
  // Maximised only after the start, so the stored geometry has already been read. At the close the
  // maximised window's own position and size must not replace it, or a later return to the normal
  // state would have lost the old rectangle.
  windowSlot(kRootWindow).native->setState(kWindowStateMaximised);
  session.closeBox(kRootWindow);
  ASSERT_TRUE(session.ended());
  EXPECT_EQ(settingsCommon().WindowState, kWindowStateMaximised);
  EXPECT_EQ(settingsCommon().WindowX, 111);
  EXPECT_EQ(settingsCommon().WindowY, 22);
  EXPECT_EQ(settingsCommon().WindowW, 333);
  EXPECT_EQ(settingsCommon().WindowH, 244);
}

// Leaves position 1 of the profile in the sounding window with an unsaved change. The tests then
// compare the working sounding's 555 with the profile's stored copy to see whether closing the
// window stored it.
class ProfilePositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFixtureDatabase("LINEDB", 0, 1);
    ASSERT_TRUE(session.start());
    session.key(270, kRootWindow);  // Home: position 1 in the sounding window
    ASSERT_GT(stateCommon().SoundingWindow, 0);
    session.shell().WorkSounding.VOLTS(1, 1) = 555.0f;
    // Marks the working sounding as differing from its stored position. The value was set
    // directly, past the program's own editing, so the flag has to be cleared by hand.
    session.shell().WorkSounding.InStep = kFalse;
  }
  // Reads the copy held by the profile, not the working sounding, so it gives 555 only once the
  // position has been stored.
  float storedValue() { return session.shell().Database.Profiles(1).SoundingCopies(1).VOLTS(1, 1); }

  ScriptedSession session{{"LINEDB.OVP"}};
};

TEST_F(ProfilePositionTest, TheSoundingWindowsCloseBoxAsksBeforeStoringAChangedPosition) {
  session.dialogs.next().press(kYes);
  session.closeBox(stateCommon().SoundingWindow);
  EXPECT_EQ(session.dialogsShown(), (std::vector<int>{kSaveChangesDialog}));
  EXPECT_EQ(storedValue(), 555.0f);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  // Closing the window also gives up the position: 0 means that none is shown.
  EXPECT_EQ(session.shell().ProfilePosition, 0);
}

TEST_F(ProfilePositionTest, FileExitInTheSoundingWindowStoresThePositionWithoutAsking) {
  session.command(kExitCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session.dialogs.shown().empty());
  EXPECT_EQ(storedValue(), 555.0f);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  // The command that ends the program from the root window closes just this window when it is sent
  // here.
  EXPECT_FALSE(session.ended());
}

TEST_F(ProfilePositionTest, CancelInTheSoundingWindowsQuestionKeepsTheWindowAndThePair) {
  session.dialogs.next().press(kCancel);
  // Kept before the close, because a closed window leaves 0 or less in SoundingWindow and the
  // number to compare with would be gone.
  const int window = stateCommon().SoundingWindow;
  session.closeBox(window);
  EXPECT_EQ(stateCommon().SoundingWindow, window);
  EXPECT_EQ(session.shell().ProfilePosition, 1);
  // Cancel must not store the change either; the 555 stays in the working sounding alone.
  EXPECT_NE(storedValue(), 555.0f);
}

}  // namespace
}  // namespace orva
