// Storing the working pair into the database and the open profile, fetching it back, and saving
// profiles: the prompts, what is copied, and when the database file is written.

#include "data/profile_save.h"
#include "data/sounding_store.h"
#include "tests/data/database_file_fixture.h"
#include "tests/support/row_name.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace orva {
namespace {

using testing_support::addNamedSoundings;
using testing_support::addProfile;
using testing_support::DatabaseFileTest;
using testing_support::makeFixturePair;

// Stands in a test row in place of a button id, so it must differ from the ids of the buttons used
// there.
constexpr int kPromptMissing = 0;

// The working pair is an edited version of sounding 2, "B", of a database that holds "A" and "B".
// Its first voltage is 42 where the database has 2, and its first data frame has an XStep of 9
// against 0, so a test can tell from either value whether the pair was stored.
class StoreTest : public DatabaseFileTest {
 protected:
  void SetUp() override {
    DatabaseFileTest::SetUp();
    addNamedSoundings(database_, {"A", "B"});
    database_.DatabaseName = "STORE";
    // The shared fixture names the sounding "Station 7" and sets its first voltage to 100 x 1 + 1
    // = 101, so the name and the voltage below must be set after this call.
    ASSERT_EQ(makeFixturePair(working_, twin_), 0);
    working_.SoundingName = "B";
    working_.VOLTS(1, 1) = 42.0f;
    dataFrames_[0].XStep = 9.0f;
    // Positions count from 1, and 0 stands for no open sounding. Storing goes to this position.
    stateCommon().OpenSounding = 2;
  }
  void TearDown() override {
    releaseDialogsOfWindow(0);
    // A test may have emptied the resources to make a prompt impossible, so they are installed
    // again here. Otherwise later tests in the same process would find no dialog templates.
    installResources(programResources());
    DatabaseFileTest::TearDown();
  }
  // Tells only that the file exists, not when it was written. A test that looks for a second write
  // has to remove the file first.
  bool fileWritten() const { return std::filesystem::exists(file("STORE.OVP")); }
  // The Save Changes prompt cannot be shown any more: its dialog is gone and its template too.
  static void removeSaveChangesPrompt() {
    releaseDialogsOfWindow(0);
    installResources({});
  }
  // Ends the next prompt with the button, or makes it impossible to show (kPromptMissing).
  static void answerPrompt(DialogScript& script, int button) {
    if (button == kPromptMissing) {
      removeSaveChangesPrompt();
    } else {
      script.next().press(button);
    }
  }

  SoundingRecord working_;
  SmoothTwin twin_;
  WorkingFrames dataFrames_{};
  WorkingFrames modelFrames_{};
};

TEST_F(StoreTest, AnInStepPairAsksNothingAndWritesNoFile) {
  // The flag alone decides: the pair differs from the database (42 against 2), yet it is neither
  // asked about nor stored.
  working_.InStep = kTrue;
  DialogScript script;
  bool cancel = true;
  StoreSounding(view_, database_, working_, twin_, dataFrames_, modelFrames_, mapFrame_, controls_, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(script.shown().empty());
  EXPECT_FALSE(fileWritten());
  EXPECT_EQ(database_.Soundings(2).VOLTS(1, 1), 2.0f);
}

// One answer to the Save Changes prompt and its outcome. No and Cancel both store nothing; they
// differ in whether the calling command is told to stop.
struct StoreRow {
  std::string name;
  int answer;  // the button that ends the prompt, or kPromptMissing
  bool expectedStored;
  bool expectedCancel;
};

class StoreAnswerTest : public StoreTest, public ::testing::WithParamInterface<StoreRow> {};

TEST_P(StoreAnswerTest, TheSaveChangesAnswerDecidesWhetherThePairIsStoredAndTheFileWritten) {
  DialogScript script;
  answerPrompt(script, GetParam().answer);
  // The flag starts as the opposite of what is expected, so the test fails if StoreSounding does
  // not set it.
  bool cancel = !GetParam().expectedCancel;
  StoreSounding(view_, database_, working_, twin_, dataFrames_, modelFrames_, mapFrame_, controls_, cancel);
  EXPECT_EQ(cancel, GetParam().expectedCancel);
  EXPECT_EQ(fileWritten(), GetParam().expectedStored);
  // Record, frame, file, InStep and the database's Saved flag must change together or not at all.
  // A pair marked in step without being stored would lose its edits, as the next store would not
  // ask.
  EXPECT_EQ(database_.Soundings(2).VOLTS(1, 1), GetParam().expectedStored ? 42.0f : 2.0f);
  EXPECT_EQ(database_.DataFrames(1, 2).XStep, GetParam().expectedStored ? 9.0f : 0.0f);
  EXPECT_EQ(isTrue(working_.InStep), GetParam().expectedStored);
  EXPECT_EQ(database_.Saved, GetParam().expectedStored);
}

INSTANTIATE_TEST_SUITE_P(Answers, StoreAnswerTest,
                         ::testing::Values(StoreRow{"Yes", kDialogButtonYes, true, false},
                                           StoreRow{"No", kDialogButtonNo, false, false},
                                           StoreRow{"Cancel", kDialogButtonCancel, false, true}),
                         testing_support::rowName<StoreRow>);

TEST_F(StoreTest, APromptThatCannotBeShownAfterAnEarlierYesStoresNothingAndCancels) {
  DialogScript script;
  script.next().press(kDialogButtonYes);
  bool cancel = true;
  StoreSounding(view_, database_, working_, twin_, dataFrames_, modelFrames_, mapFrame_, controls_, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_TRUE(fileWritten());
  // The first store left this file behind. With it gone, fileWritten() reports only what the
  // second store does.
  std::filesystem::remove(file("STORE.OVP"));

  removeSaveChangesPrompt();
  // The first store set InStep, and with the flag still set no prompt would be attempted at all.
  // The new voltage 43 then tells a second store from the first, which left 42.
  working_.InStep = kFalse;
  working_.VOLTS(1, 1) = 43.0f;
  StoreSounding(view_, database_, working_, twin_, dataFrames_, modelFrames_, mapFrame_, controls_, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(fileWritten());
  EXPECT_EQ(database_.Soundings(2).VOLTS(1, 1), 42.0f) << "the earlier Yes does not answer this prompt";
  EXPECT_FALSE(isTrue(working_.InStep));
}

// One case of storing into an open profile. The position counts the soundings of the profile from
// 1, and inStep is the flag of the working pair before the call.
struct ProfileStoreRow {
  std::string name;
  bool inStep;
  int answer;  // the button that ends the prompt, or kPromptMissing
  int position;
  bool expectedStored;
  bool expectedCancel;
};

class StoreProfileAnswerTest : public StoreTest, public ::testing::WithParamInterface<ProfileStoreRow> {};

TEST_P(StoreProfileAnswerTest, TheAnswerDecidesWhetherTheWorkingCopyTakesThePairAndNoFileIsWritten) {
  const ProfileStoreRow& row = GetParam();
  ProfileRecord& profile = addProfile(database_, "P", {1, 2});
  // Gives the profile its own copies of the database soundings. Until the profile is saved, edits
  // go to these copies, which is why the database voltage must still be 2 at the end.
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  working_.InStep = row.inStep ? kTrue : kFalse;
  DialogScript script;
  answerPrompt(script, row.answer);
  bool cancel = !row.expectedCancel;
  StoreProfileSounding(view_, database_, profile, row.position, working_, twin_, dataFrames_, modelFrames_, cancel);
  EXPECT_EQ(cancel, row.expectedCancel);
  EXPECT_EQ(profile.SoundingCopies(2).VOLTS(1, 1), row.expectedStored ? 42.0f : 2.0f);
  EXPECT_EQ(profile.DataFrameCopies(1, 2).XStep, row.expectedStored ? 9.0f : 0.0f);
  // Taking the pair marks the profile as changed, while refusing or failing leaves it marked as
  // saved.
  EXPECT_EQ(profile.Saved, !row.expectedStored);
  EXPECT_EQ(isTrue(working_.InStep), row.inStep || row.expectedStored);
  // An in-step pair raises no prompt even though an answer was queued for it, and a prompt that
  // cannot be shown is not recorded. The other rows show exactly one.
  EXPECT_EQ(script.shown().size(), row.inStep || row.answer == kPromptMissing ? 0u : 1u);
  EXPECT_EQ(database_.Soundings(2).VOLTS(1, 1), 2.0f) << "the database changes only when the profile is saved";
  EXPECT_FALSE(fileWritten());
}

// The profile holds two soundings, so position 3 is outside it: the prompt is still shown and
// answered with Yes, but nothing is stored and the command is cancelled.
INSTANTIATE_TEST_SUITE_P(
    Answers, StoreProfileAnswerTest,
    ::testing::Values(ProfileStoreRow{"Yes", false, kDialogButtonYes, 2, true, false},
                      ProfileStoreRow{"No", false, kDialogButtonNo, 2, false, false},
                      ProfileStoreRow{"Cancel", false, kDialogButtonCancel, 2, false, true},
                      ProfileStoreRow{"PromptNotShown", false, kPromptMissing, 2, false, true},
                      ProfileStoreRow{"YesForAPositionTheProfileDoesNotHold", false, kDialogButtonYes, 3, false, true},
                      ProfileStoreRow{"InStepAsksNothing", true, kDialogButtonYes, 2, false, false}),
    testing_support::rowName<ProfileStoreRow>);

TEST_F(StoreTest, ANameWithAnAsteriskAsksForAUniqueNameFirst) {
  constexpr int kSoundingNameDialog = 199;
  constexpr int kSoundingNameField = 1026;
  // The asterisk marks a name that still has to be chosen, which makes the store ask for one after
  // the Yes.
  working_.SoundingName = "New *";
  DialogScript script;
  script.next().press(kDialogButtonYes);
  script.next().type(kSoundingNameField, "A").press(kDialogButtonOk);  // taken: the name is asked again
  script.next().type(kSoundingNameField, "C").press(kDialogButtonOk);
  MessageBoxScript boxes;
  bool cancel = true;
  StoreSounding(view_, database_, working_, twin_, dataFrames_, modelFrames_, mapFrame_, controls_, cancel);
  EXPECT_FALSE(cancel);
  // The three dialogs are the Save Changes prompt and the name dialog twice, as "A" belongs to
  // sounding 1 and is refused. The entries read below rely on this count.
  ASSERT_EQ(script.shown().size(), 3u);
  EXPECT_EQ(script.shown()[1].dialog, kSoundingNameDialog);
  EXPECT_EQ(script.shown()[1].texts.at(kSoundingNameField), "New *");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Sounding name must be unique. " + std::string(Name24("A").view()) + " already used")
      << "the name with all its 24 characters";
  EXPECT_EQ(working_.SoundingName, Name24("C"));
  EXPECT_EQ(database_.Soundings(2).SoundingName, Name24("C"));
  // The database keeps the names in a list beside the records, and both must take the new name.
  EXPECT_EQ(database_.SoundingNames(2), Name24("C"));
  // The view is asked once although the dialog appears twice, so the repeat after a refused name
  // happens within that one request.
  EXPECT_EQ(view_.count("AskSoundingName"), 1);
}

TEST_F(StoreTest, ACancelledNamePromptStoresNothing) {
  working_.SoundingName = "New *";
  DialogScript script;
  script.next().press(kDialogButtonYes);
  // The Yes to Save Changes is not final: giving up on the name afterwards has to leave record and
  // file as they were.
  script.next().press(kDialogButtonCancel);
  bool cancel = false;
  StoreSounding(view_, database_, working_, twin_, dataFrames_, modelFrames_, mapFrame_, controls_, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(database_.Soundings(2).SoundingName, Name24("B"));
  EXPECT_FALSE(fileWritten());
}

TEST_F(StoreTest, NoOpenSoundingStoresNothingAndCancels) {
  // The pair is not in step and a Yes is queued, so only the lack of an open sounding can keep it
  // from being stored.
  stateCommon().OpenSounding = 0;
  DialogScript script;
  script.next().press(kDialogButtonYes);
  bool cancel = false;
  StoreSounding(view_, database_, working_, twin_, dataFrames_, modelFrames_, mapFrame_, controls_, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(fileWritten());
}

TEST_F(StoreTest, AProfilePositionIsStoredIntoTheWorkingCopyAndFetchedBack) {
  ProfileRecord& profile = addProfile(database_, "P", {1, 2});
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  bool cancel = true;
  // This call stores without a prompt, so no dialog script is set up; asking is the part of
  // StoreProfileSounding.
  UpdateProfileSounding(profile, 2, working_, twin_, dataFrames_, modelFrames_, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_FALSE(profile.Saved);
  EXPECT_EQ(profile.SoundingCopies(2).VOLTS(1, 1), 42.0f);
  EXPECT_EQ(database_.Soundings(2).VOLTS(1, 1), 2.0f) << "the database changes only when the profile is saved";
  EXPECT_FALSE(fileWritten());

  SoundingRecord fetched;
  SmoothTwin fetchedTwin;
  WorkingFrames data{};
  WorkingFrames model{};
  int status = -1;
  FetchSounding(profile, 2, fetched, fetchedTwin, data, model, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fetched.VOLTS(1, 1), 42.0f);
  EXPECT_EQ(data[0].XStep, 9.0f);
  // A freshly fetched pair equals its stored copy, so it must come back in step or the next store
  // would ask for nothing.
  EXPECT_TRUE(isTrue(fetched.InStep));
  FetchSounding(profile, 3, fetched, fetchedTwin, data, model, status);
  EXPECT_NE(status, 0) << "a position the profile does not hold";
}

TEST_F(StoreTest, SavingAChangedProfileAsksThenCopiesBackAndWritesTheFile) {
  ProfileRecord& profile = addProfile(database_, "P", {2});
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  bool cancel = false;
  // The profile holds only database sounding 2, so its position 1 stands for that sounding.
  // Confusing the two numberings would change "A" instead of "B".
  UpdateProfileSounding(profile, 1, working_, twin_, dataFrames_, modelFrames_, cancel);

  DialogScript script;
  script.next().press(kDialogButtonNo);
  SaveProfile(view_, database_, 1, mapFrame_, controls_, cancel);
  // No declines the save without cancelling the command. The profile stays marked as changed, so
  // the next save asks again.
  EXPECT_FALSE(cancel);
  EXPECT_FALSE(profile.Saved);
  EXPECT_FALSE(fileWritten());

  script.next().press(kDialogButtonYes);
  SaveProfile(view_, database_, 1, mapFrame_, controls_, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(profile.Saved);
  // Only now do the profile's copies go back into the database, and the file is written with them.
  EXPECT_EQ(database_.Soundings(2).VOLTS(1, 1), 42.0f);
  EXPECT_TRUE(fileWritten());
  EXPECT_EQ(script.shown().size(), 2u);
}

TEST_F(StoreTest, AProfileWhoseSavePromptCannotBeShownIsNotSavedAndTheCommandCancels) {
  ProfileRecord& profile = addProfile(database_, "P", {2});
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  // The flag is cleared by hand because a profile marked as saved would need no prompt, and the
  // missing dialog would go unnoticed.
  profile.Saved = false;
  removeSaveChangesPrompt();
  bool cancel = false;
  SaveProfile(view_, database_, 1, mapFrame_, controls_, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(profile.Saved);
  EXPECT_FALSE(fileWritten());
}

TEST_F(StoreTest, ASavedProfileNeedsNothingForSaveButSaveAsStillWrites) {
  ProfileRecord& profile = addProfile(database_, "P", {1});
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  ASSERT_TRUE(profile.Saved);
  DialogScript script;
  bool cancel = true;
  SaveProfile(view_, database_, 1, mapFrame_, controls_, cancel);
  // The command is a text padded with blanks to ten characters. SAVE does nothing for a profile
  // already saved, whereas SAVEAS below writes to the chosen file regardless of the flag.
  SaveProfileToDatabase(view_, database_, 1, mapFrame_, controls_, "SAVE      ", cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(script.shown().empty());
  EXPECT_FALSE(fileWritten());

  fileDialogs_.chooseFiles({file("COPY.OVP").string()});
  SaveProfileToDatabase(view_, database_, 1, mapFrame_, controls_, "SAVEAS    ", cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(std::filesystem::exists(file("COPY.OVP")));
}

TEST_F(StoreTest, AProfileIsNotMarkedSavedWhenItsFileCannotBeWritten) {
  ProfileRecord& profile = addProfile(database_, "P", {1});
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  profile.Saved = false;
  database_.DatabaseName = "New *";  // asks for the file; nobody answers
  bool cancel = false;
  SaveProfileToDatabase(view_, database_, 1, mapFrame_, controls_, "SAVE      ", cancel);
  EXPECT_TRUE(cancel);
  // The flag may be set only after the file has been written. Setting it earlier would make the
  // next save skip changes that never reached the disk.
  EXPECT_FALSE(profile.Saved);
}

}  // namespace
}  // namespace orva
