// The marine tools through the command table: File > Import > Convert TEM3DE to SEGY shows the
// SEG-Y Output Parameters dialog, its answer kept for the run, Cancel keeping what was there, and
// nothing else touched; Edit > Hex/Float Conversion runs its dialog until OK.

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kConvertTem3deToSegy = 40206;
constexpr int kHexFloatConversion = 40205;
constexpr int kSegyDialog = 219;
constexpr int kAsciiHeader = 1178;
constexpr int kLittleEndian = 1174;
constexpr int kThirtyTwoBitInteger = 1170;

TEST(MarineToolCommands, TheSegyOptionsAnswerIsKeptForTheRunAndNothingElseChanges) {
  const fs::path examples = fs::absolute("../examples/EXAMPLES.OVP");  // before the session's own folder
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  const int soundings = shell.Database.NumSoundings;
  const bool saved = shell.Database.Saved;
  {
    DialogScript script;
    script.whileShown(kSegyDialog).press(kAsciiHeader).press(kLittleEndian).press(kThirtyTwoBitInteger).press(
        kDialogButtonOk);
    session.command(kConvertTem3deToSegy, kRootWindow);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "SEG-Y Output Parameters");
  }
  EXPECT_FALSE(shell.Cancelled);
  EXPECT_EQ(shell.SegyOptionsKept.formatCode, 2);
  EXPECT_FALSE(shell.SegyOptionsKept.bigEndian);
  EXPECT_FALSE(shell.SegyOptionsKept.ebcdicHeader);
  {
    DialogScript script;
    script.whileShown(kSegyDialog).press(kAsciiHeader).press(kDialogButtonCancel);
    session.command(kConvertTem3deToSegy, kRootWindow);
    ASSERT_EQ(script.shown().size(), 1u);
  }
  EXPECT_TRUE(shell.Cancelled);
  EXPECT_EQ(shell.SegyOptionsKept.formatCode, 2) << "Cancel keeps the options";
  EXPECT_FALSE(shell.SegyOptionsKept.ebcdicHeader);
  EXPECT_EQ(shell.Database.NumSoundings, soundings);
  EXPECT_EQ(shell.Database.Saved, saved);
  EXPECT_TRUE(session.boxTexts().empty());
}

TEST(MarineToolCommands, HexFloatConversionRunsItsDialogUntilOk) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  DialogScript script;
  script.whileShown(252).type(1478, "3F800000").press(1480).press(kDialogButtonOk);
  session.command(kHexFloatConversion, kRootWindow);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].caption, "Hex/Float Conversion");
  WDialogSelect(252);
  float real = 0.0f;
  WDialogGetReal(1479, real);
  EXPECT_EQ(real, 1.0f);
  WDialogUnload();
}

}  // namespace
}  // namespace orva
