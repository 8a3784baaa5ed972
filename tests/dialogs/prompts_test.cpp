// The seven prompts, answered by script through their real dialogs: what Cancel and OK give, the
// fields' refusal of what is no number, the remembered place and choices, the name checks.

#include "dialogs/commands/prompts.h"

#include "data/state_common.h"
#include "platform/qt/native_dialog.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

// Each test queues its answers in a DialogScript, calls a prompt, and then compares the reference
// arguments with what the script recorded. One next() answers one showing, so a prompt that
// refuses an answer and opens again uses up the next entry; when the entries run out, the script
// cancels. The recorded texts and checks are those of the dialog as it opened, before the scripted
// typing. Remembered choices and places live in stateCommon(), which lasts from one call to the
// next within a test.
constexpr int kPromptText = 1117;

class Prompts : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    // The remembered state is shared by the whole test program, so it is reset here as well as in
    // TearDown: a test neither inherits choices from an earlier one nor leaves its own behind.
    stateCommon() = StateCommon{};
  }
  void TearDown() override { stateCommon() = StateCommon{}; }
};

// What one prompt gave: the value as text and the cancel flag.
struct PromptOutcome {
  // Two numbers are joined by a blank, as in "50 20", so that one string comparison serves prompts
  // of every kind; AskProceed has no value and leaves this empty.
  std::string value;
  bool cancel = false;
};

// One row takes a prompt from script to outcome. The answer and the question are separate
// functions because the script must be filled before the prompt runs, and the prompt does not
// return until its dialog has ended.
struct ValuePromptRow {
  const char* name;
  std::function<PromptOutcome(bool cancelBefore)> ask;  // runs the prompt on a value of its own
  std::function<void(DialogScript&)> answer;
  int dialog;
  const char* caption;
  PromptOutcome expected;
};

// The parameters are copies, which AskReal changes through its references. std::to_string writes
// six decimals, so 2.5f reads "2.500000" here and in the expected rows, which are built by the
// same call.
PromptOutcome askRealFrom(float value, bool cancel) {
  AskReal("Please enter number to add:     ", value, cancel);
  return {std::to_string(value), cancel};
}

PromptOutcome askIntegerFrom(int value, bool cancel) {
  AskInteger("Enter number of surface files:", value, cancel);
  return {std::to_string(value), cancel};
}

PromptOutcome askStringFrom(bool cancel) {
  FixedText<50> label("Old label");
  AskString("Label Text:", label, cancel);
  return {std::string(label.view()), cancel};
}

// The two sizes differ so that a prompt which swapped them would give "20 50" and fail.
PromptOutcome askGridSizeFrom(bool cancel) {
  int horizontal = 50;
  int vertical = 20;
  AskGridSize(horizontal, vertical, cancel);
  return {std::to_string(horizontal) + " " + std::to_string(vertical), cancel};
}

PromptOutcome askProceed(bool cancel) {
  AskProceed("Delete Soundings from database too?", cancel);
  return {"", cancel};
}

// Sends the expected text through the same FixedText<50> as the real answer, so that both sides
// carry the same padding.
std::string padded50(std::string_view text) { return std::string(FixedText<50>(text).view()); }

// The Cancel rows of the prompts that have a value type something first; getting the starting
// value back then proves that the typed text was dropped, not merely that nothing was entered. In
// the integer row "4x2" the field ignores the letter and keeps the digits, so OK returns 42.
TEST_F(Prompts, CancelKeepsTheValueAndOkReturnsWhatWasShownOrTyped) {
  // Ten characters more than the label's 50, so the answer has to be cut. One row's lambda holds
  // this string by reference, so it must outlive the rows.
  const std::string longAnswer(60, 'x');
  const ValuePromptRow rows[] = {
      {"real, Cancel after typing", [](bool c) { return askRealFrom(2.5f, c); },
       [](DialogScript& s) { s.next().type(1398, "7").press(kDialogButtonCancel); }, 220, "Get Foating Point Number",
       {std::to_string(2.5f), true}},
      {"real, OK untouched", [](bool c) { return askRealFrom(2.5f, c); },
       [](DialogScript& s) { s.next().press(kDialogButtonOk); }, 220, "Get Foating Point Number",
       {std::to_string(2.5f), false}},
      {"real, typed", [](bool c) { return askRealFrom(2.5f, c); },
       [](DialogScript& s) { s.next().type(1398, "1.5e3").press(kDialogButtonOk); }, 220, "Get Foating Point Number",
       {std::to_string(1500.0f), false}},
      {"integer, Cancel", [](bool c) { return askIntegerFrom(3, c); },
       [](DialogScript& s) { s.next().type(1167, "9").press(kDialogButtonCancel); }, 136, "Get Integer",
       {"3", true}},
      {"integer, OK untouched", [](bool c) { return askIntegerFrom(3, c); },
       [](DialogScript& s) { s.next().press(kDialogButtonOk); }, 136, "Get Integer", {"3", false}},
      {"integer, a letter refused by the field", [](bool c) { return askIntegerFrom(3, c); },
       [](DialogScript& s) { s.next().type(1167, "4x2").press(kDialogButtonOk); }, 136, "Get Integer", {"42", false}},
      {"string, Cancel", [](bool c) { return askStringFrom(c); },
       [](DialogScript& s) { s.next().type(1136, "New").press(kDialogButtonCancel); }, 266, "Get Character String",
       {padded50("Old label"), true}},
      {"string, a shorter answer blank-padded", [](bool c) { return askStringFrom(c); },
       [](DialogScript& s) { s.next().type(1136, "Well A").press(kDialogButtonOk); }, 266, "Get Character String",
       {padded50("Well A"), false}},
      {"string, a longer answer cut", [](bool c) { return askStringFrom(c); },
       [&longAnswer](DialogScript& s) { s.next().type(1136, longAnswer).press(kDialogButtonOk); }, 266,
       "Get Character String", {std::string(50, 'x'), false}},
      {"grid size, Cancel", [](bool c) { return askGridSizeFrom(c); },
       [](DialogScript& s) { s.next().type(1395, "80").press(kDialogButtonCancel); }, 118,
       "Grid Size for display or export", {"50 20", true}},
      {"grid size, OK untouched", [](bool c) { return askGridSizeFrom(c); },
       [](DialogScript& s) { s.next().press(kDialogButtonOk); }, 118, "Grid Size for display or export",
       {"50 20", false}},
      {"grid size, typed", [](bool c) { return askGridSizeFrom(c); },
       [](DialogScript& s) { s.next().type(1395, "80").type(1062, "40").press(kDialogButtonOk); }, 118,
       "Grid Size for display or export", {"80 40", false}},
      {"proceed, OK goes on", [](bool c) { return askProceed(c); },
       [](DialogScript& s) { s.next().press(kDialogButtonOk); }, 192, "Proceed?", {"", false}},
      {"proceed, Cancel stops", [](bool c) { return askProceed(c); },
       [](DialogScript& s) { s.next().press(kDialogButtonCancel); }, 192, "Proceed?", {"", true}},
  };
  for (const ValuePromptRow& row : rows) {
    DialogScript script;
    row.answer(script);
    // The flag goes in as the opposite of what is expected, so a prompt that forgot to set it, for
    // OK as well as for Cancel, would fail.
    const PromptOutcome outcome = row.ask(!row.expected.cancel);
    EXPECT_EQ(outcome.value, row.expected.value) << row.name;
    EXPECT_EQ(outcome.cancel, row.expected.cancel) << row.name;
    // An assertion that stops the test, because the lines below read the first entry. Exactly one
    // showing also means that the answer was taken at once and not asked for again.
    ASSERT_EQ(script.shown().size(), 1u) << row.name;
    EXPECT_EQ(script.shown()[0].dialog, row.dialog) << row.name;
    EXPECT_EQ(script.shown()[0].caption, row.caption) << row.name;
  }
}

TEST_F(Prompts, ThePromptTextAndTheValueAreShownAsGiven) {
  DialogScript script;
  script.next().press(kDialogButtonOk);
  script.next().press(kDialogButtonOk);
  bool cancel = false;
  // The outcomes are dropped: only what the dialogs showed matters here, and the script lists the
  // showings in the order of the calls.
  askRealFrom(1234.5f, cancel);
  askIntegerFrom(17, cancel);
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[0].texts.at(kPromptText), "Please enter number to add:") << "without its trailing blanks";
  // 1234.5 is 1.2345E+03, and three decimals round it up to 1.235E+03; the field thus shows one
  // digit fewer than the value has.
  EXPECT_EQ(script.shown()[0].texts.at(1398), "1.235E+03") << "in the field's own format, 1PG9.3";
  EXPECT_EQ(script.shown()[1].texts.at(kPromptText), "Enter number of surface files:");
  EXPECT_EQ(script.shown()[1].texts.at(1167), "17");
}

TEST_F(Prompts, AMalformedNumberIsRefusedByItsFieldAndNeverReadAsZero) {
  DialogScript script;
  script.next().type(1398, "1.2.3").press(kDialogButtonOk);  // refused: the dialog stays, then is cancelled
  // The beep count runs on over the whole program, so it is read before the prompt and only its
  // growth is compared.
  const int beeps = platform::inputBeepCount();
  float value = 2.5f;
  // Starts false, so the true expected below must have been written by the prompt.
  bool cancel = false;
  AskReal("Enter location of layer boundary:", value, cancel);
  EXPECT_GT(platform::inputBeepCount(), beeps) << "OK beeps at the malformed number";
  EXPECT_EQ(value, 2.5f);
  EXPECT_TRUE(cancel) << "only Cancel, which the script gives after its steps, ended the prompt";
}

// An emptied field or a number the field cannot hold is refused by name and the prompt shown again
// with what was typed; the value is stored only once it is one.
TEST_F(Prompts, ANumberTheFieldCannotTakeIsRefusedByNameAndThePromptShownAgain) {
  DialogScript script;
  // Typing nothing and then pressing Backspace leaves the field empty, which the first message box
  // reports.
  script.next().type(1398, "").key(platform::DialogKey::Backspace).press(kDialogButtonOk);
  // The field itself lets the comma through, unlike the second point of "1.2.3" in the test above,
  // which it answers with a beep. This refusal therefore comes as a message box, and the prompt
  // opens anew.
  script.next().type(1398, "1,5").press(kDialogButtonOk);
  script.next()
      .look([] {
        // This runs while the third showing is open and before its own typing, so it reads what
        // the prompt put back. The blank in fourth place shows that the field holds "1,5" and
        // nothing after it.
        std::string text(32, ' ');
        WDialogGetString(1398, text);
        EXPECT_EQ(text.substr(0, 4), "1,5 ") << "shown again with what was typed";
      })
      .type(1398, "1.5")
      .press(kDialogButtonOk);
  MessageBoxScript boxes;
  float value = 2.5f;
  bool cancel = true;
  AskReal("Please enter number to add:", value, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(value, 1.5f);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text, "Please enter number to add: the field is empty; it needs a number. Nothing was stored.");
  EXPECT_EQ(boxes.shown()[1].text,
            "Please enter number to add: 1,5 is a number written with a decimal comma, not a point. Nothing was stored.");
  ASSERT_EQ(script.shown().size(), 3u);

  DialogScript cancelled;
  // A well-formed number, but beyond the largest float of about 3.4e38, so it is refused for its
  // size and not for its spelling.
  cancelled.next().type(1398, "1e39").press(kDialogButtonOk);
  value = 2.5f;
  cancel = false;
  AskReal("Please enter number to add:", value, cancel);
  EXPECT_TRUE(cancel) << "the script's closing Cancel after the refusal";
  EXPECT_EQ(value, 2.5f) << "nothing refused is kept";
}

TEST_F(Prompts, AGridOfFewerThanTwoNodesAnyWayIsRefusedAndTheDialogShownAgain) {
  DialogScript script;
  // The first answer has too few nodes horizontally and the second too few vertically, so each
  // direction is tested alone. The third, 30 by 2, sits on the limit and must pass.
  script.next().type(1395, "1").type(1062, "40").press(kDialogButtonOk);
  script.next().type(1395, "30").type(1062, "0").press(kDialogButtonOk);
  script.next().type(1395, "30").type(1062, "2").press(kDialogButtonOk);
  MessageBoxScript boxes;
  int horizontal = 100;
  int vertical = 50;
  bool cancel = true;
  AskGridSize(horizontal, vertical, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(horizontal, 30);
  EXPECT_EQ(vertical, 2);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text, "Number of nodes must be at least 2");
  ASSERT_EQ(script.shown().size(), 3u) << "shown again after each refusal";

  DialogScript cancelled;
  // Only the horizontal size is typed; the vertical one is still the valid 2 from the prompt
  // above. The cancel flag is false from that prompt too, so the true expected below is newly set.
  cancelled.next().type(1395, "1").press(kDialogButtonOk);
  AskGridSize(horizontal, vertical, cancel);
  EXPECT_TRUE(cancel) << "the script's closing Cancel after the refusal";
  EXPECT_EQ(horizontal, 30) << "nothing refused is kept";
}

TEST_F(Prompts, ProceedOpensWhereItWasLastLeft) {
  DialogScript script;
  script.next().press(kDialogButtonOk);
  script.next().press(kDialogButtonOk);
  bool cancel = true;
  AskProceed("Replace the models of every sounding?", cancel);
  // A reference to the shared state and not a copy, so it also sees the place written below and
  // whatever the second prompt stores.
  const StateCommon& state = stateCommon();
  EXPECT_NE(state.ProceedX, -1) << "the place it was shown at is kept";
  // A place chosen here, between the calls, shows that the second prompt reads the remembered one.
  // It must also come back as 140 and 90 after closing, or the dialog would creep across the
  // screen with each use.
  stateCommon().ProceedX = 140;
  stateCommon().ProceedY = 90;
  AskProceed("Replace the models of every sounding?", cancel);
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[1].x, 140);
  EXPECT_EQ(script.shown()[1].y, 90);
  EXPECT_EQ(state.ProceedX, 140);
  EXPECT_EQ(state.ProceedY, 90);
  EXPECT_EQ(script.shown()[1].texts.at(kPromptText), "Replace the models of every sounding?");
}

// A database holding soundings and profiles of the given names.
SoundingDatabase databaseWith(const std::vector<std::string>& soundings, const std::vector<std::string>& profiles) {
  SoundingDatabase database;
  // Allocation and count are set separately and must agree. With no names both are 0 and the loop
  // does nothing, which gives a database where no name can be taken.
  database.Soundings.allocate(static_cast<int>(soundings.size()));
  database.NumSoundings = static_cast<int>(soundings.size());
  for (std::size_t i = 0; i < soundings.size(); ++i) {
    // The database counts its records from 1 and the vector from 0, so name 0 goes to record 1.
    database.Soundings(static_cast<int>(i + 1)).SoundingName = Name24(soundings[i]);
  }
  database.Profiles.allocate(static_cast<int>(profiles.size()));
  database.NumProfiles = static_cast<int>(profiles.size());
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    database.Profiles(static_cast<int>(i + 1)).ProfileName = Text20(profiles[i]);
  }
  return database;
}

constexpr int kProfileLineName = 1303;
// The three choices must keep consecutive numbers in this order: the test below turns a button
// into the stored choice by subtraction.
constexpr int kEastingChoice = 1524;
constexpr int kNorthingChoice = 1525;
constexpr int kDistanceChoice = 1526;
constexpr int kStartValue = 1551;

// The stored choice is 1 for easting, 2 for northing, 3 for distance and 0 for none yet. The rows
// set it against the hint so that the winner shows: with 2 remembered and a hint of 100 the dialog
// must open on easting, but with 3 remembered a hint of 1 changes nothing.
TEST_F(Prompts, TheProfileLineOffersTheStationCoordinateByTheHintAndTheChoiceRemembered) {
  struct Row {
    const char* name;
    int remembered;
    int hint;
    int selected;  // the button checked as the dialog shows
    bool enabled;
  };
  const Row rows[] = {
      {"a polyline fixes the distance and greys the choice", 1, 999, kDistanceChoice, false},
      {"a remembered distance stays though the hint says easting", 3, 1, kDistanceChoice, true},
      {"hint 0 keeps the remembered northing", 2, 0, kNorthingChoice, true},
      {"hint 0 with nothing chosen yet offers easting", 0, 0, kEastingChoice, true},
      {"a hint of 1..100 gives easting", 2, 100, kEastingChoice, true},
      {"a negative hint gives northing", 1, -1, kNorthingChoice, true},
  };
  const SoundingDatabase database = databaseWith({}, {});
  for (const Row& row : rows) {
    stateCommon().StationCoordinateChoice = row.remembered;
    DialogScript script;
    // No choice button is pressed, so what OK stores is the choice the dialog opened with.
    script.next().type(kProfileLineName, "Line 9").press(kDialogButtonOk);
    Text20 name("Line 1");
    bool cancel = true;
    FinishProfileLine(name, database, cancel, row.hint);
    EXPECT_FALSE(cancel) << row.name;
    EXPECT_EQ(name, Text20("Line 9")) << row.name;
    ASSERT_EQ(script.shown().size(), 1u) << row.name;
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.caption, "Profile Line Finish") << row.name;
    EXPECT_EQ(shown.texts.at(kProfileLineName), "Line 1") << row.name;
    // All three buttons are looked at, so a second one left checked, or one greyed apart from the
    // others, would fail.
    for (const int button : {kEastingChoice, kNorthingChoice, kDistanceChoice}) {
      EXPECT_EQ(shown.checks.at(button), button == row.selected ? 1 : 0) << row.name << ", button " << button;
      EXPECT_EQ(shown.enabled.at(button), row.enabled) << row.name << ", button " << button;
    }
    // OK stores the choice even when it is greyed: in the polyline row the remembered 1 becomes
    // 1526 - 1524 + 1 = 3.
    EXPECT_EQ(stateCommon().StationCoordinateChoice, row.selected - kEastingChoice + 1) << row.name;
  }
}

TEST_F(Prompts, TheProfileLineTakesTheChoiceAndStartValueOnOkOnly) {
  const SoundingDatabase database = databaseWith({}, {"Line 1"});
  DialogScript script;
  script.next().type(kProfileLineName, "Line 2").press(kDistanceChoice).type(kStartValue, "250").press(kDialogButtonOk);
  // The second showing changes both the choice and the start value before Cancel, so the values
  // checked afterwards would differ if either had been stored on the way.
  script.next().press(kNorthingChoice).type(kStartValue, "75").press(kDialogButtonCancel);
  Text20 name;
  bool cancel = true;
  FinishProfileLine(name, database, cancel, 0);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(name, Text20("Line 2"));
  EXPECT_EQ(stateCommon().StationCoordinateChoice, 3);
  EXPECT_EQ(stateCommon().ProfileStartValue, 250.0f);
  FinishProfileLine(name, database, cancel, 0);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(name, Text20("Line 2"));
  EXPECT_EQ(stateCommon().StationCoordinateChoice, 3) << "Cancel keeps the remembered choice";
  EXPECT_EQ(stateCommon().ProfileStartValue, 250.0f);
  ASSERT_EQ(script.shown().size(), 2u);
  // Recorded as the second dialog opened, before 75 was typed into it; the field shows the stored
  // 250 with two decimals.
  EXPECT_EQ(script.shown()[1].texts.at(kStartValue), "250.00") << "the remembered start value is offered";
}

// Since only the last name passes, a row has one message fewer than it has typed names.
struct NamePromptRow {
  const char* name;
  std::vector<std::string> typed;      // one show each, OK pressed; the last one passes
  std::vector<std::string> messages;   // the library messages, in order
};

TEST_F(Prompts, AProfileNameMustBeGivenAndUnique) {
  const NamePromptRow rows[] = {
      {"blank, with no profile in the database yet", {"   ", "Line 2"}, {"Profile name must not be blank"}},
      {"a name used, told with all its 20 characters",
       {"Line 1", "Line 1   ", "Line 2"},
       {"Profile name must be unique. Line 1               already used",
        "Profile name must be unique. Line 1               already used"}},
  };
  // The flag picks the row and its database together. The blank name is tried with no profiles at
  // all, which shows that this check does not depend on having names to compare with.
  for (const bool withProfile : {false, true}) {
    const NamePromptRow& row = rows[withProfile ? 1 : 0];
    const SoundingDatabase database = databaseWith({}, withProfile ? std::vector<std::string>{"Line 1"} : std::vector<std::string>{});
    DialogScript script;
    for (const std::string& typed : row.typed) script.next().type(kProfileLineName, typed).press(kDialogButtonOk);
    MessageBoxScript boxes;
    Text20 name("Start");
    bool cancel = true;
    FinishProfileLine(name, database, cancel, 1);
    EXPECT_FALSE(cancel) << row.name;
    EXPECT_EQ(name, Text20("Line 2")) << row.name;
    ASSERT_EQ(boxes.shown().size(), row.messages.size()) << row.name;
    for (std::size_t i = 0; i < row.messages.size(); ++i) {
      EXPECT_EQ(boxes.shown()[i].text, row.messages[i]) << row.name;
      EXPECT_EQ(boxes.shown()[i].title, "Tavrolen Library Message") << row.name;
    }
    ASSERT_EQ(script.shown().size(), row.typed.size()) << row.name;
    // Starts at the second showing, since the first offers "Start" and not a typed name. Showing i
    // must offer answer i - 1, trailing blanks included.
    for (std::size_t i = 1; i < row.typed.size(); ++i) {
      EXPECT_EQ(script.shown()[i].texts.at(kProfileLineName), row.typed[i - 1])
          << row.name << ": shown again with what was typed";
    }
  }
}

constexpr int kSoundingNameField = 1026;

TEST_F(Prompts, ASoundingNameIsCheckedForBlankThenAsteriskThenUse) {
  // "A*B" breaks two rules at once, as it holds an asterisk and is already used, so the message it
  // gets tells which check comes first.
  const SoundingDatabase database = databaseWith({"VES 1", "A*B"}, {});
  DialogScript script;
  for (const char* typed : {"   ", "A*B", "VES 1", "VES 2"}) script.next().type(kSoundingNameField, typed).press(kDialogButtonOk);
  MessageBoxScript boxes;
  // The offered name itself holds the refused asterisk, so pressing OK without typing a new name
  // would not get through.
  Name24 name("New *");
  bool cancel = true;
  AskSoundingName(name, database, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(name, Name24("VES 2"));
  ASSERT_EQ(boxes.shown().size(), 3u);
  EXPECT_EQ(boxes.shown()[0].text, "Sounding name must not be blank");
  EXPECT_EQ(boxes.shown()[1].text, "Sounding name must not contain the \"*\" character")
      << "the asterisk is told before the name is looked for";
  EXPECT_EQ(boxes.shown()[2].text, "Sounding name must be unique. VES 1                    already used");
  ASSERT_EQ(script.shown().size(), 4u);
  EXPECT_EQ(script.shown()[0].caption, "Sounding Name");
  EXPECT_EQ(script.shown()[0].texts.at(kSoundingNameField), "New *");
  EXPECT_EQ(script.shown()[3].texts.at(kSoundingNameField), "VES 1");
}

TEST_F(Prompts, ControlCharactersOfNamesBecomeBlanksAndCancelKeepsTheName) {
  const SoundingDatabase database = databaseWith({"VES 1"}, {});
  DialogScript script;
  script.next().press(kDialogButtonOk);
  script.next().press(kDialogButtonCancel);
  // The tab turns into one blank, so the name keeps its length. The dialog already opens with "Old
  // name", so the change is made before the showing and not on OK.
  Name24 name("Old\tname");
  bool cancel = true;
  AskSoundingName(name, database, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(name, Name24("Old name"));
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].texts.at(kSoundingNameField), "Old name");

  // Set to false again so that the second answer in the script, Cancel, has to change it.
  cancel = false;
  AskSoundingName(name, database, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(name, Name24("Old name"));
}

}  // namespace
}  // namespace orva
