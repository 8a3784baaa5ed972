// Dialogs in a run nobody watches: with an observer set, a modal show ends at once as cancelled and
// a semi-modeless show gets its Cancel button's message at once, the observer told each dialog; a
// modeless show is left alone. Several files chosen at once come back as their full names.

#include "tests/support/temporary_folder.h"
#include "tests/toolkit/dialog_fixture.h"
#include "base/fixed_text.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/core/unattended_dialogs.h"
#include "toolkit/core/event_poll.h"
#include "toolkit/window/events.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

// Collects the lines the toolkit reports for dialogs it ends by itself, so tests can check both
// their number and their wording.
class UnattendedDialogs : public testing_support::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The observer captures this fixture, so TearDown must put the previous one back before the
    // object is gone. Each line is copied into a string because a view does not own its
    // characters.
    previous_ = setUnattendedDialogObserver([this](std::string_view line) { told.emplace_back(line); });
  }
  void TearDown() override {
    setUnattendedDialogObserver(previous_);
    DialogTest::TearDown();
  }
  std::vector<std::string> told;

 private:
  UnattendedDialogObserver previous_;
};

TEST_F(UnattendedDialogs, AModalShowIsCancelledAtOnceAndASemiModelessOneGetsItsCancel) {
  WDialogLoad(testing_support::fields_dialog::kFieldsDialog);
  WDialogShow(-1, -1, 0, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonCancel);
  EXPECT_EQ(told, std::vector<std::string>{"Dialog 250 cancelled: unattended run"});
  WDialogUnload();

  WDialogLoad(testing_support::fields_dialog::kFieldsDialog);
  WDialogShow(-1, -1, 0, kDialogSemiModeless);
  int kind = 0;
  EventRecord event;
  // The semi-modeless show does not end the dialog itself; its Cancel arrives as a button event
  // that the program polls like a user's click.
  WEventPoll(kind, event);
  EXPECT_EQ(kind, EvButton);
  EXPECT_EQ(event.Value1, kDialogButtonCancel);
  EXPECT_EQ(event.Window, testing_support::fields_dialog::kFieldsDialog);
  EXPECT_EQ(told.size(), 2u);
  WDialogUnload();

  WDialogLoad(testing_support::fields_dialog::kFieldsDialog);
  WDialogShow(-1, -1, 0, kDialogModeless);
  EXPECT_EQ(told.size(), 2u) << "a modeless dialog waits for nobody";
  WDialogUnload();

  // A cancelled choice must leave the name as it was, and WDialogInfo(4) is 0, against 1 after a
  // choice.
  FixedText<256> name("KEEP");
  WFileChoose("ORVA Binary File|*.OVP|", 42, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_EQ(name.trimmed(), "KEEP");
  EXPECT_EQ(told.back(), "File dialog ORVA Binary File cancelled: unattended run");
}

// A blank, a question mark and a backslash are legal in Linux file names, so they must come back
// untouched instead of being read as separators or patterns.
TEST(SeveralFiles, ComeBackAsTheirFullNamesWhateverCharactersTheyHold) {
  const std::filesystem::path start = std::filesystem::current_path();
  testing_support::TemporaryFolder folder;
  const std::vector<std::string> files = {(folder.path() / "LINE 1.OVR").string(),
                                          (folder.path() / "what?.OVR").string(),
                                          (folder.path() / "back\\slash.OVR").string()};
  StandardDialogScript script;
  // The script holds one answer, so the second request further down finds none and returns an
  // empty list.
  script.chooseFiles(files);
  EXPECT_EQ(chooseSeveralFiles("ORVA Binary Data Files|*.OVR|", 58, "ORVA Binary Data File"), files);
  EXPECT_EQ(WDialogInfo(4), 1);
  ASSERT_EQ(script.fileDialogs().size(), 1u);
  EXPECT_TRUE(script.fileDialogs()[0].several);
  // 58 is 32 + 16 + 8 + 2 and so contains flag 8. The expected path is made canonical because the
  // system reports the working folder with links resolved.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.path())) << "flag 8: its folder";
  EXPECT_TRUE(chooseSeveralFiles("ORVA Binary Data Files|*.OVR|", 58, "ORVA Binary Data File").empty());
  EXPECT_EQ(WDialogInfo(4), 0);
  // The choice moved the process into the temporary folder, which must be left before that folder
  // is removed.
  std::filesystem::current_path(start);
}

}  // namespace
}  // namespace orva
