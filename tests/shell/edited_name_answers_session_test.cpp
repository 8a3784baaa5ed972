// A sounding renamed in Edit > Data on the example database, then the "Save Changes To" question
// answered: the name lists of the database and of the profile agree with the sounding records
// after every answer, in the session and in the file a later File > Save writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/database_file.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/record_file.h"

namespace orva {
namespace {

using testing_support::kEditDataCommand;
using testing_support::ScriptedSession;
using testing_support::kFileOpen;
constexpr int kDataEntryNameField = 1026;
constexpr int kRootSave = 40020;
constexpr int kLoopTemEntryDialog = 158;
constexpr int kLoopTemSweepGrid = 1219;

// Every name a database holds for its soundings: per sounding the record's name and the list's,
// per profile position the profile list's and the record's of the sounding it refers to.
struct HeldNames {
  std::vector<std::string> records;
  std::vector<std::string> list;
  std::vector<std::string> profileList;
  std::vector<std::string> profileRecords;
};

HeldNames namesIn(const SoundingDatabase& database, int profile) {
  HeldNames names;
  for (int k = 1; k <= database.NumSoundings; ++k) {
    names.records.emplace_back(database.Soundings(k).SoundingName.trimmed());
    names.list.emplace_back(database.SoundingNames(k).trimmed());
  }
  const ProfileRecord& line = database.Profiles(profile);
  for (int i = 1; i <= positionCount(line); ++i) {
    names.profileList.emplace_back(line.SoundingNames(i).trimmed());
    names.profileRecords.emplace_back(database.Soundings(line.DatabaseIndex(i)).SoundingName.trimmed());
  }
  return names;
}

HeldNames namesInFile(const std::string& file, int profile) {
  DatabaseFileContent content;
  const std::int32_t handle = OpenBinaryRead(file);
  if (handle < 0) return {};
  readDatabaseFile(handle, file, content);
  CloseBinaryFile(handle);
  return namesIn(content.database, profile);
}

void expectAgreeing(const HeldNames& names, const std::string& where) {
  EXPECT_EQ(names.list, names.records) << where;
  EXPECT_EQ(names.profileList, names.profileRecords) << where;
}

class EditedNameAnswers : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  // The example database's session, the Metzabok profile open.
  void start() {
    session_.reset();
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(stateCommon().OpenProfile, 1);
    ASSERT_EQ(shell().Database.Profiles(1).ProfileName.trimmed(), "Metzabok");
  }
  Shell& shell() { return session_->shell(); }
  std::string file() const { return (session_->folder() / "EXAMPLES.OVP").string(); }
  // Edit > Data of the sounding shown, its name typed over (and the sweep's base frequency, which
  // the example soundings leave out, typed in).
  void renameInEditData(const std::string& name) {
    session_->dialogs.whileShown(kLoopTemEntryDialog)
        .type(kDataEntryNameField, name)
        .cell(kLoopTemSweepGrid, 2, 1, "25")
        .press(kDialogButtonOk);
    ASSERT_TRUE(session_->choose(kEditDataCommand, stateCommon().SoundingWindow));
    ASSERT_EQ(shell().WorkSounding.SoundingName.trimmed(), name) << ::testing::PrintToString(session_->boxTexts());
  }

  std::unique_ptr<ScriptedSession> session_;
};

// MET5 shown from the Metzabok profile and renamed; the profile window closed, its question
// answered; then root File > Save. No keeps MET5 everywhere, Yes makes RENAMED5 of every name.
TEST_F(EditedNameAnswers, AProfileSoundingRenamedThenTheProfilesQuestionAnswered) {
  for (const int answer : {testing_support::kNo, testing_support::kYes}) {
    const bool yes = answer == testing_support::kYes;
    SCOPED_TRACE(yes ? "Yes" : "No");
    start();
    session_->key(testing_support::kKeyHome, stateCommon().ProfileWindow);
    session_->key(testing_support::kKeyRight, stateCommon().ProfileWindow);
    ASSERT_EQ(shell().WorkSounding.SoundingName.trimmed(), "MET5");
    renameInEditData("RENAMED5");
    session_->dialogs.next().press(answer);
    session_->closeBox(stateCommon().ProfileWindow);
    ASSERT_EQ(stateCommon().OpenProfile, 0);
    ASSERT_EQ(session_->dialogsShown().back(), testing_support::kSaveChangesDialog);
    const HeldNames held = namesIn(shell().Database, 1);
    expectAgreeing(held, "in the session");
    EXPECT_EQ(held.profileList, (std::vector<std::string>{"MET1", yes ? "RENAMED5" : "MET5", "MET10", "MET20"}));

    shell().Database.Saved = false;
    ASSERT_TRUE(session_->choose(kRootSave, kRootWindow));
    const HeldNames saved = namesInFile(file(), 1);
    expectAgreeing(saved, "in the file");
    EXPECT_EQ(saved.profileList, held.profileList);
  }
}

// MET5 shown from the Metzabok profile and renamed; the sounding window's close box asks "Save
// Changes To RENAMED5": No keeps MET5 in the profile's list and the database's.
TEST_F(EditedNameAnswers, AProfileSoundingRenamedThenItsWindowClosedAndItsQuestionAnsweredNo) {
  session_->key(testing_support::kKeyHome, stateCommon().ProfileWindow);
  session_->key(testing_support::kKeyRight, stateCommon().ProfileWindow);
  renameInEditData("RENAMED5");
  session_->dialogs.next().press(testing_support::kNo);
  session_->closeBox(stateCommon().SoundingWindow);
  ASSERT_EQ(session_->dialogsShown().back(), testing_support::kSaveChangesDialog);
  ASSERT_LE(stateCommon().SoundingWindow, 0);
  const HeldNames held = namesIn(shell().Database, 1);
  expectAgreeing(held, "in the session");
  EXPECT_EQ(held.profileList, (std::vector<std::string>{"MET1", "MET5", "MET10", "MET20"}));
  shell().Database.Saved = false;
  ASSERT_TRUE(session_->choose(kRootSave, kRootWindow));
  expectAgreeing(namesInFile(file(), 1), "in the file");
}

// MET5 opened as a database sounding and renamed; choosing MET1 in the sounding selector asks
// "Save Changes To RENAMED5": No keeps MET5 in the database's list as in its record, and in the
// file a later root File > Save writes.
TEST_F(EditedNameAnswers, ADatabaseSoundingRenamedThenItsQuestionAnsweredNo) {
  session_->closeBox(stateCommon().ProfileWindow);
  ASSERT_EQ(stateCommon().OpenProfile, 0);
  std::vector<std::string> before;
  for (int k = 1; k <= shell().Database.NumSoundings; ++k) before.emplace_back(shell().Database.SoundingNames(k).trimmed());
  const int met5 = static_cast<int>(std::find(before.begin(), before.end(), "MET5") - before.begin()) + 1;
  const int met1 = static_cast<int>(std::find(before.begin(), before.end(), "MET1") - before.begin()) + 1;
  ASSERT_LE(met5, shell().Database.NumSoundings);
  ASSERT_TRUE(testing_support::chooseInSelector(*session_, kSoundingListField, met5 + 1));
  ASSERT_EQ(stateCommon().OpenSounding, met5);
  renameInEditData("RENAMED5");
  session_->dialogs.next().press(testing_support::kNo);
  ASSERT_TRUE(testing_support::chooseInSelector(*session_, kSoundingListField, met1 + 1));
  ASSERT_EQ(session_->dialogsShown().back(), testing_support::kSaveChangesDialog);
  ASSERT_EQ(stateCommon().OpenSounding, met1);
  const HeldNames held = namesIn(shell().Database, 1);
  expectAgreeing(held, "in the session");
  EXPECT_EQ(held.list, before);
  shell().Database.Saved = false;
  ASSERT_TRUE(session_->choose(kRootSave, kRootWindow));
  const HeldNames saved = namesInFile(file(), 1);
  expectAgreeing(saved, "in the file");
  EXPECT_EQ(saved.list, before);
}

}  // namespace
}  // namespace orva
