// The modeless dialogs' messages through the program's loop: choices in the toolbar selectors,
// made in their real combo boxes, open and close soundings and profiles; the model table's Forward
// computes the response of the model in its grid, and its OK hides it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/model_grid.h"
#include "inversion/calc_forward.h"
#include "platform/qt/dialog_simulation.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::chooseInSelector;
using testing_support::ScriptedSession;

// Drives the shell's message loop and checks what it leaves in two shared places: stateCommon(),
// which holds the open sounding, the open profile and their windows, and shell.WorkSounding, the
// sounding being worked on. Each test puts a database in the session's folder before start(),
// because the shell opens it while starting. Input then arrives as a choice in a selector's combo
// box, as a key, or as an EventRecord that is queued and handled by HandleWaitingMessages(). The
// checks follow once the loop has handled that input.
TEST(ToolbarSelectorChoices, ASoundingChosenOpensItAndNoSoundingClosesItThenAProfileOpens) {
  ScriptedSession session{{"LINEDB.OVP"}};
  testing_support::writeFixtureDatabase("LINEDB", 0, 0);
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  ASSERT_EQ(shell.SoundingSelectorId, kSoundingProfileSelector);

  // Entry 1 of the list stands for no sounding, so entry n opens sounding n - 1: entry 4 opens
  // sounding 3, "S3".
  ASSERT_TRUE(chooseInSelector(session, kSoundingListField, 4));
  EXPECT_EQ(stateCommon().OpenSounding, 3);
  ASSERT_GT(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), "S3");
  EXPECT_EQ(shell.SoundingSelectorId, kSoundingSelector);

  ASSERT_TRUE(chooseInSelector(session, kSoundingListField, 2));
  EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), "S1") << "another sounding replaces it";

  // Closing leaves index 0 and a window handle that is not positive, and the selector that offers
  // both lists comes back, which the profile choice below needs.
  ASSERT_TRUE(chooseInSelector(session, kSoundingListField, 1));
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(shell.SoundingSelectorId, kSoundingProfileSelector);

  // The profile list is offset in the same way: entry 2 opens profile 1 and entry 1 closes it.
  ASSERT_TRUE(chooseInSelector(session, kProfileListField, 2));
  EXPECT_EQ(stateCommon().OpenProfile, 1);
  EXPECT_GT(stateCommon().ProfileWindow, 0);
  EXPECT_EQ(shell.SoundingSelectorId, kProfileSelector);
  EXPECT_TRUE(session.boxTexts().empty());

  ASSERT_TRUE(chooseInSelector(session, kProfileListField, 1));
  EXPECT_EQ(stateCommon().OpenProfile, 0);
  EXPECT_LE(stateCommon().ProfileWindow, 0);
}

TEST(ToolbarSelectorChoices, ASoundingCannotBeChosenWhileAProfileIsOpen) {
  ScriptedSession session{{"LINEDB.OVP"}};
  // The last two arguments are the sounding and the profile open at the start, 0 for none; here
  // profile 1 is open.
  testing_support::writeFixtureDatabase("LINEDB", 0, 1);
  ASSERT_TRUE(session.start());
  ASSERT_GT(stateCommon().ProfileWindow, 0);
  // With a profile open the shell shows kProfileSelector, so the message of the combined selector
  // is queued by hand, with the field that changed in Value2.
  EventRecord event;
  event.Window = kSoundingProfileSelector;
  event.Value2 = kSoundingListField;
  queueEvent(EvFieldChange, event);
  session.shell().HandleWaitingMessages();
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"Cannot select sounding from map with profile open."});
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_GT(stateCommon().ProfileWindow, 0) << "the profile stays";
}

TEST(ToolbarSelectorChoices, CancelToTheStoreQuestionKeepsTheShownSoundingAndItsChanges) {
  ScriptedSession session{{"LINEDB.OVP"}};
  testing_support::writeFixtureDatabase("LINEDB", 2, 0);
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  ASSERT_EQ(stateCommon().OpenSounding, 2);
  // The cleared InStep marks the record as differing from the stored one, so the shell asks before
  // replacing it. The value 555 would be lost if the sounding were read again from the database.
  shell.WorkSounding.InStep = kFalse;
  shell.WorkSounding.VOLTS(1, 1) = 555.0f;
  // The answer has to be scripted before the choice, since the question comes up while the choice
  // is being handled.
  session.dialogs.next().press(testing_support::kCancel);
  ASSERT_TRUE(chooseInSelector(session, kSoundingListField, 5));
  EXPECT_EQ(session.dialogsShown(), std::vector<int>{testing_support::kSaveChangesDialog});
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  EXPECT_EQ(shell.WorkSounding.VOLTS(1, 1), 555.0f);
  const LoadedDialog* selector = loadedDialog(shell.SoundingSelectorId);
  // selection() counts from 0: sounding 2 is entry 3, hence index 2. A list left on the refused
  // entry 5 would give 4.
  EXPECT_EQ(selector->native->selection(selector->native->fieldIndex(kSoundingListField)), 2)
      << "the list shows the sounding still open";
}

// The example database opens with its TEM profile; its DC profile, chosen in the selector, puts the
// three DC soundings under the keys.
TEST(ToolbarSelectorChoices, TheExamplesDcProfileIsChosenInTheSelectorAndItsSoundingsReachedByTheKeys) {
  const std::filesystem::path example = testing_support::exampleDatabaseFile();
  ScriptedSession session{{"EXAMPLES.OVP"}};
  std::filesystem::copy_file(example, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  ASSERT_EQ(stateCommon().OpenProfile, 1);
  ASSERT_TRUE(chooseInSelector(session, kProfileListField, 3));
  ASSERT_EQ(stateCommon().OpenProfile, 2);
  const int profileWindow = stateCommon().ProfileWindow;
  ASSERT_GT(profileWindow, 0);
  EXPECT_EQ(windowSlot(profileWindow).native->title(), "Profile: [Myanmar]");
  // The order matters, as each key moves on from the sounding reached before: first, second, last,
  // then back from the third to the second.
  const std::pair<int, const char*> steps[] = {{testing_support::kKeyHome, "Mawlamyine 1"},
                                               {testing_support::kKeyRight, "Mawlamyine 2"},
                                               {testing_support::kKeyEnd, "Aung San"},
                                               {testing_support::kKeyLeft, "Mawlamyine 2"}};
  for (const auto& [key, name] : steps) {
    session.key(key, profileWindow);
    EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), name) << key;
  }
  EXPECT_TRUE(session.boxTexts().empty());
}

// The model table, shown modeless over the example's first sounding: Forward computes the response
// of the grid's model, OK hides the table.
TEST(ModelTableButtons, ForwardComputesTheResponseOfTheGridsModelAndOkHidesTheTable) {
  const std::filesystem::path example = testing_support::exampleDatabaseFile();
  ScriptedSession session{{"EXAMPLES.OVP"}};
  std::filesystem::copy_file(example, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  // The example opens with a profile, and no sounding can be chosen until that is closed.
  session.closeBox(stateCommon().ProfileWindow);
  ASSERT_TRUE(chooseInSelector(session, kSoundingListField, 2));
  ASSERT_GT(stateCommon().SoundingWindow, 0);
  ASSERT_EQ(shell.WorkSounding.PropsPerLayer, 1);
  ASSERT_GE(shell.WorkSounding.NumLayers, 2);
  // Copied before anything is changed, this is both the expected model and the input of the direct
  // computation below.
  const SoundingRecord original = shell.WorkSounding;

  // Loading comes first because the put and show calls name no dialog; they act on the one loaded
  // last.
  WDialogLoad(kModelDialog);
  WDialogPutReal(kSurfaceElevationField, shell.WorkSounding.Elevation);  // as the model dialog shows it
  ASSERT_TRUE(ModelToGrid(kModelGrid, shell.WorkSounding));
  WDialogShow(-1, -1, 0, kDialogModeless);
  // Record and grid now disagree on purpose. If Forward used the record, PAR(1) would stay three
  // times too large; getting the original value back shows that the grid was read. Clearing
  // ResponseValid makes sure that a true flag afterwards comes from Forward.
  shell.WorkSounding.PAR(1) *= 3.0f;  // the grid still holds the stored model
  shell.WorkSounding.ResponseValid = kFalse;

  EventRecord forward;
  forward.Window = kModelDialog;
  forward.Value1 = kForwardButton;
  queueEvent(EvButton, forward);
  shell.HandleWaitingMessages();
  ASSERT_TRUE(isTrue(shell.WorkSounding.ResponseValid));
  EXPECT_EQ(shell.WorkSounding.PAR(1), original.PAR(1));
  // CalcForward writes the response into the record it is given, so it works on a copy.
  SoundingRecord direct = original;
  CalcForward(direct, testing_support::CollectingContext());
  for (int j = 1; j <= direct.NumPoints; ++j) EXPECT_FLOAT_EQ(shell.WorkSounding.SVOLT(j, 1), direct.SVOLT(j, 1)) << j;

  EventRecord ok;
  ok.Window = kModelDialog;
  ok.Value1 = 1;
  queueEvent(EvButton, ok);
  shell.HandleWaitingMessages();
  // OK hides the table without unloading it, so loadedDialog() still has to find it here.
  EXPECT_FALSE(loadedDialog(kModelDialog)->native->isShown());
  EXPECT_TRUE(session.boxTexts().empty());
}

}  // namespace
}  // namespace orva
