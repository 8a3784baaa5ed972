// The hardcopy dialogs reached through WHardcopyOptions, answered by script: the refusals without a
// driver or printer, the units of the lengths and their way back, the attribute lock, the
// PostScript format and the work name, a type change and Cancel, the landscape swap, the refused
// sizes, and the driver dialogs' file and format rules and read-back through IGrHardCopyOption.
// Drivers still to come (bit image, metafile) run on the recording driver at their device code.

#include "tests/dialogs/hardcopy_dialog_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace orva {
namespace {

using testing_support::HardcopyDialogTest;

constexpr int kCancel = 2;
constexpr int kTypeField = 1205;
constexpr int kSizeGroup = 1206;
constexpr int kOptionsButton = 1207;
constexpr int kLandscapeRadio = 1209;
// Field 1000 + k of the driver dialogs holds option k, and the lengths of the master dialog follow
// the same rule: 1001 is option 1, 1002 option 2, 1012 option 12 and 1026 option 26. The tests use
// this when they add to kWidthField or write such a number out. A radio button such as 1014 stands
// outside the rule.
constexpr int kWidthField = 1001;
constexpr int kPostScriptDialog = 32002;
constexpr int kBitImageDialog = 32006;
constexpr int kDxfDialog = 32008;
constexpr int kMetafileDialog = 32011;
constexpr int kClipboardRadio = 4001;
constexpr int kFileRadio = 1014;

// Reads an option by value for the checks; the tests write options through hardcopyOption itself,
// which returns a reference.
int option(int k) { return hardcopyOption(k); }

// The driver dialog's Browse answered with the file, then OK; the file dialog as it was asked for.
FileChooseRequest browseAndAccept(int dialog, const std::string& chosen) {
  // Both scripts must exist before WHardcopyOptions runs, because it returns only after the
  // dialogs have been answered.
  StandardDialogScript files;
  files.chooseFiles({chosen});
  DialogScript script;
  script.whileShown(dialog).press(kBrowseButton).press(1);
  WHardcopyOptions(0);
  EXPECT_EQ(files.shown().size(), 1u);
  // EXPECT_EQ lets the function go on after a failure, and ASSERT cannot be used where a value is
  // returned, so an empty list is tested again before its first entry is read.
  return files.shown().empty() ? FileChooseRequest{} : files.shown()[0];
}

class HardcopyDialogs : public HardcopyDialogTest {};

// Each row reaches a refusal by its own way: device code 0 gives error 46, and a selected printer
// device with no printer present gives error 63.
TEST_F(HardcopyDialogs, NoDriverAndNoPrinterAreRefusedWithoutADialog) {
  struct Row {
    int driver;
    bool noPrinter;
    int error;
  };
  for (const Row row : {Row{0, false, 46}, Row{kPrinterDevice, true, 63}}) {
    SCOPED_TRACE(row.error);
    // Cleared in each round, so that the 46 of the first row cannot be taken for the result of the
    // second.
    toolkitErrors().lastErrorCode = 0;
    if (row.driver != 0) selectRecordingDriver(row.driver);
    hardcopyState().DriverCode = row.driver;
    platform::setNoPrinterForTests(row.noPrinter);
    DialogScript script;
    // A marker put in beforehand: if it is still -5 afterwards, no dialog has stored a result of
    // its own.
    dialogAnswers().lastResult = -5;
    WHardcopyOptions(2);
    EXPECT_EQ(lastError(), row.error);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(dialogAnswers().lastResult, -5) << "no dialog, no result";
  }
}

TEST_F(HardcopyDialogs, LengthsShowInTheUnitsOfTheModeAndComeBackInPoints) {
  struct Row {
    int mode;
    std::string width;
    std::string group;
  };
  // The same 756 points in each unit: 756 / 72 = 10.50 inches, times 2.54 = 26.67 cm, or 266.70
  // mm.
  const Row rows[] = {{0, "756.00", "Size/Position (points)"},
                      {1, "10.50", "Size/Position (inches)"},
                      {2, "26.67", "Size/Position (cm)"},
                      {3, "266.70", "Size/Position (mm)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    // A new selection in each round starts from the driver's own options, so nothing carries over
    // from the round before.
    IGrDriverSelect(kOpStart, kPostScriptDevice);
    hardcopyOption(1) = 756;
    hardcopyOption(2) = 540;
    DialogScript script;
    script.whileShown(kMasterDialog).press(kDialogButtonOk);
    WHardcopyOptions(row.mode);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "PostScript Output");
    EXPECT_EQ(shownText(script.shown()[0], kWidthField), row.width);
    EXPECT_EQ(shownText(script.shown()[0], kSizeGroup), row.group);
    // Item 4 tells how the dialog ended: 1 after OK, 0 after Cancel.
    EXPECT_EQ(WDialogInfo(4), 1);
    EXPECT_EQ(option(1), 756) << "the shown value back with rounding";
    EXPECT_EQ(option(2), 540);
  }
  IGrDriverSelect(kOpStart, kPostScriptDevice);
  // The width is typed here instead of being preset and shown, so the conversion runs from text to
  // points: 26.67 / 2.54 * 72 = 756.
  DialogScript typed;
  typed.whileShown(kMasterDialog).type(kWidthField, "26.67").press(kDialogButtonOk);
  WHardcopyOptions(2);
  EXPECT_EQ(option(1), 756);
}

TEST_F(HardcopyDialogs, ANegativeModeLocksTheDrawingAttributesOfTheDriverDialog) {
  IGrDriverSelect(kOpStart, kPostScriptDevice);
  DialogScript script;
  script.whileShown(kMasterDialog).press(kOptionsButton);
  // The options button opens the driver's dialog over the master dialog, so the script needs a
  // second entry. It holds no steps, and a script out of steps cancels; both dialogs end that way.
  script.next();
  // The sign carries the lock and the size of the number the unit: -2 shows centimetres, as 2
  // does.
  WHardcopyOptions(-2);
  const DialogScript::Shown* master = shownDialog(script, kMasterDialog);
  const DialogScript::Shown* options = shownDialog(script, kPostScriptDialog);
  ASSERT_NE(master, nullptr);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(shownText(*master, kSizeGroup), "Size/Position (cm)");
  // at() throws for a field the dialog did not record, so a missing field fails the test instead
  // of passing as disabled.
  for (const int k : {6, 7, 9, 10, 11}) EXPECT_FALSE(options->enabled.at(1000 + k)) << "option " << k;
  for (const int k : {8, 15, 16, 17}) EXPECT_TRUE(options->enabled.at(1000 + k)) << "option " << k;
  EXPECT_EQ(WDialogInfo(4), 0) << "the master dialog was cancelled";
}

TEST_F(HardcopyDialogs, TheEncapsulatedFormatRenamesAPlainFileButNoPrintCommand) {
  struct Row {
    std::string name;
    std::string expected;
  };
  // An extension is replaced (plot.ps), a missing one is added (out/plot), and the print command
  // with its @ stays as it is, although the format changes in all three rows.
  for (const Row& row : {Row{"plot.ps", "plot.eps"}, Row{"lpr -P lab @", "lpr -P lab @"}, Row{"out/plot", "out/plot.eps"}}) {
    SCOPED_TRACE(row.name);
    IGrDriverSelect(kOpStart, kPostScriptDevice);
    // A copy the dialog can write to: WHardcopyOptions takes the name by pointer and hands the
    // renamed file back in it.
    std::string name = row.name;
    DialogScript script;
    script.whileShown(kMasterDialog).choose(kTypeField, 1).press(kDialogButtonOk);  // items count from 0
    WHardcopyOptions(1, &name);
    EXPECT_EQ(name, row.expected);
    EXPECT_EQ(option(22), 1);
  }
}

// The plotter types whose page sizes differ from the first type's, as a full selection gives them.
struct PlotterPage {
  // Width, height and orientation come from options 1, 2 and 5 as they stand right after the
  // selection.
  int type = 0;
  int width = 0;
  int height = 0;
  int orientation = 0;
};
PlotterPage plotterPage(int type) {
  // The type has to be chosen before the driver is started, because the start installs the page of
  // the current type. The call leaves this type and its options selected.
  YYPlotterSelect(type);
  IGrDriverSelect(kOpStart, kHpglDevice);
  // Only the parity of option 5 is kept, so the orientation is 0 or 1 and 1 - orientation gives
  // the other one.
  return {type, hardcopyOption(1), hardcopyOption(2), hardcopyOption(5) % 2};
}
// Gives the place of a type in the list counted from 1, or 0 if it is not there. Callers subtract
// 1, since choose() counts from 0: the third type gives 3 and is chosen as 2.
int listEntryOf(int type) {
  const auto& order = plotterListOrder();
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (order[k] == type) return static_cast<int>(k) + 1;
  }
  return 0;
}
// Looks for a type whose page differs from that of the first in the list; with none it returns the
// first twice. The search leaves the last type it tried selected, so the tests select the first
// type again before they begin.
std::pair<PlotterPage, PlotterPage> twoPlottersOfDifferentPages() {
  const PlotterPage first = plotterPage(plotterListOrder()[0]);
  for (const int type : plotterListOrder()) {
    const PlotterPage other = plotterPage(type);
    if (other.width != first.width || other.height != first.height) return {first, other};
  }
  return {first, first};
}

TEST_F(HardcopyDialogs, ATypeChangeInstallsItsPageAndCancelPutsTheOldTypeBack) {
  const auto [first, other] = twoPlottersOfDifferentPages();
  // Packs both sides into one number, so a difference in either shows: 500 by 700 gives 50000700.
  // It fails here if the search found no second page size.
  ASSERT_NE(first.width * 100000 + first.height, other.width * 100000 + other.height);
  plotterPage(first.type);
  // A value set by hand, so that Cancel has to bring back the options as they were, and not just
  // the page of the old type.
  hardcopyOption(9) = 7;
  const HardcopyOptions before = hardcopyOptions();
  {
    // The inner block ends this script before the second one is set up for the next call.
    DialogScript script;
    script.whileShown(kMasterDialog).choose(kTypeField, listEntryOf(other.type) - 1).press(kCancel);
    WHardcopyOptions(0);
  }
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_EQ(hardcopyState().types.plotterType, first.type);
  EXPECT_EQ(hardcopyOptions().options, before.options);

  DialogScript script;
  script.whileShown(kMasterDialog).choose(kTypeField, listEntryOf(other.type) - 1).press(kDialogButtonOk);
  WHardcopyOptions(0);
  EXPECT_EQ(hardcopyState().types.plotterType, other.type);
  EXPECT_EQ(option(1), other.width);
  EXPECT_EQ(option(2), other.height);
}

TEST_F(HardcopyDialogs, AnOrientationOtherThanTheNewTypesDefaultSwapsItsSides) {
  const auto [first, other] = twoPlottersOfDifferentPages();
  plotterPage(first.type);
  // The way round that the new type does not have by default: 0 becomes 1 and 1 becomes 0.
  const int turned = 1 - other.orientation;
  hardcopyOption(5) = turned;
  DialogScript script;
  script.whileShown(kMasterDialog).choose(kTypeField, listEntryOf(other.type) - 1).press(kDialogButtonOk);
  WHardcopyOptions(0);
  // The orientation set before the type change is kept, and the new page is turned to fit it: a
  // default page of 500 by 700 arrives as 700 by 500.
  EXPECT_EQ(option(5), turned);
  EXPECT_EQ(option(1), other.height);
  EXPECT_EQ(option(2), other.width);
}

TEST_F(HardcopyDialogs, TurningThePageExchangesTheShownWidthAndHeight) {
  IGrDriverSelect(kOpStart, kPostScriptDevice);
  hardcopyOption(1) = 500;
  hardcopyOption(2) = 700;
  hardcopyOption(5) = 0;
  DialogScript script;
  // Mode 0 shows points, so the exchange is seen without any conversion: 500 by 700 upright
  // becomes 700 by 500 with option 5 at 1.
  script.whileShown(kMasterDialog).press(kLandscapeRadio).press(kDialogButtonOk);
  WHardcopyOptions(0);
  EXPECT_EQ(option(1), 700);
  EXPECT_EQ(option(2), 500);
  EXPECT_EQ(option(5), 1);
}

TEST_F(HardcopyDialogs, SizesThatAreNoPageAreRefusedAndTheFieldStaysOpen) {
  struct Row {
    int field;
    std::string typed;
  };
  const Row rows[] = {{kWidthField, "0"}, {kWidthField, "-5"}, {kWidthField + 1, "99999"}, {kWidthField + 2, "x"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    IGrDriverSelect(kOpStart, kPostScriptDevice);
    const HardcopyOptions before = hardcopyOptions();
    MessageBoxScript boxes;
    DialogScript script;
    // Moving the focus to OK makes the dialog leave the typed field before OK is pressed.
    script.whileShown(kMasterDialog).type(row.field, row.typed).focus(kDialogButtonOk).press(kDialogButtonOk);
    WHardcopyOptions(0);
    EXPECT_EQ(hardcopyOptions().options, before.options);
    if (row.typed != "x") {  // a text that is no number the field itself holds back
      EXPECT_EQ(WDialogInfo(4), 0) << "OK refused; the steps spent, Cancel ended it";
      ASSERT_EQ(boxes.shown().size(), 1u);
      EXPECT_NE(boxes.shown()[0].text.find("above 0"), std::string::npos);
    }
  }
}

TEST_F(HardcopyDialogs, TheBitImageFileNamesItsFormatAndTheFormatRenamesTheFile) {
  struct Row {
    int format;  // option 26 before
    std::string chosen;
    int expected;
  };
  // The extension picks the format, in either case of letters: .pcx gives 0 and .png 3. Formats 1
  // and 2 both go with .bmp, so 2 stays 2, while 0 turns into 1. An extension that is not one of
  // these, .tif, leaves the format alone.
  const Row rows[] = {{0, "/tmp/x.bmp", 1}, {2, "/tmp/x.bmp", 2}, {1, "/tmp/X.PNG", 3}, {3, "/tmp/y.pcx", 0},
                      {1, "/tmp/z.tif", 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.chosen);
    selectRecordingDriver(kBitImageDevice, "plot.bmp");
    hardcopyOption(26) = row.format;
    const FileChooseRequest asked = browseAndAccept(kBitImageDialog, row.chosen);
    EXPECT_EQ(option(26), row.expected);
    EXPECT_EQ(hardcopyState().DefaultFileName, row.chosen);
    EXPECT_EQ(asked.flags, 35);
    EXPECT_EQ(asked.title, "BMP/PCX/PNG bit image file");
  }
  struct Pick {
    std::string name;
    int entry;
    std::string expected;
  };
  // The other direction: picking a format changes the extension of the name. Entries count from 1
  // here and option 26 from 0, so entry 4 is format 3 and gives .png. A print command keeps its
  // text but still takes the new format.
  for (const Pick& pick : {Pick{"plot.bmp", 1, "plot.pcx"}, Pick{"plot.pcx", 4, "plot.png"}, Pick{"plot.png", 3, "plot.bmp"},
                           Pick{"lpr @", 4, "lpr @"}}) {
    SCOPED_TRACE(pick.name);
    selectRecordingDriver(kBitImageDevice, pick.name);
    DialogScript script;
    script.whileShown(kBitImageDialog).choose(1026, pick.entry - 1).press(kDialogButtonOk);
    WHardcopyOptions(0);
    EXPECT_EQ(hardcopyState().DefaultFileName, pick.expected);
    EXPECT_EQ(option(26), pick.entry - 1);
  }
}

TEST_F(HardcopyDialogs, TheMetafileDestinationFollowsItsName) {
  selectRecordingDriver(kMetafileDevice, "");
  {
    DialogScript script;
    script.whileShown(kMetafileDialog).press(kDialogButtonOk);
    WHardcopyOptions(0);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].checks.at(kClipboardRadio), 1) << "a blank name writes to the clipboard";
    EXPECT_EQ(script.shown()[0].checks.at(kFileRadio), 0);
    EXPECT_FALSE(script.shown()[0].enabled.at(1029)) << "option 29 only with EMF";
  }
  struct Row {
    int format;
    std::string chosen;
    int expected;
  };
  // Format 2 belongs to .emf, and both 0 and 1 go with .wmf. A .wmf name therefore turns 2 into 0
  // but leaves 1 as it was.
  for (const Row& row : {Row{0, "/tmp/a.emf", 2}, Row{2, "/tmp/b.wmf", 0}, Row{1, "/tmp/c.wmf", 1}}) {
    SCOPED_TRACE(row.chosen);
    // Each round starts with a blank name, that is with the clipboard chosen, so the file
    // destination must come from Browse alone.
    selectRecordingDriver(kMetafileDevice, "");
    hardcopyOption(27) = row.format;
    const FileChooseRequest asked = browseAndAccept(kMetafileDialog, row.chosen);
    EXPECT_EQ(option(27), row.expected);
    EXPECT_EQ(hardcopyState().DefaultFileName, row.chosen) << "a name chooses the file";
    EXPECT_EQ(asked.title, "Windows Metafile");
  }
  selectRecordingDriver(kMetafileDevice, "plot.emf");
  hardcopyOption(27) = 2;
  DialogScript script;
  script.whileShown(kMetafileDialog).press(kClipboardRadio).press(kDialogButtonOk);
  WHardcopyOptions(0);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_TRUE(script.shown()[0].enabled.at(1029));
  // The record holds the dialog as it began, so the file radio is still checked here although the
  // script pressed the clipboard radio later.
  EXPECT_EQ(script.shown()[0].checks.at(kFileRadio), 1);
  EXPECT_EQ(hardcopyState().DefaultFileName, "") << "the clipboard takes a blank name";
}

TEST_F(HardcopyDialogs, OnlyChangedValuesGoThroughTheOptionChecks) {
  struct Row {
    int before;       // option 12, a hatch spacing its check raises to 100
    std::string typed;  // empty: left as shown
    int after;
  };
  // The 50 left untouched stays below the limit of 100, because an unchanged field skips the
  // check. The same 50 typed over 200 is raised to 100, and 300 passes as it is.
  for (const Row& row : {Row{50, "", 50}, Row{200, "50", 100}, Row{200, "300", 300}}) {
    SCOPED_TRACE(row.typed);
    IGrDriverSelect(kOpStart, kDxfDevice);
    hardcopyState().DefaultFileName = "plot.dxf";
    // Written straight into the options, past the check, which is how a 50 can be there at all.
    hardcopyOption(12) = row.before;
    DialogScript script;
    if (row.typed.empty()) {
      script.whileShown(kDxfDialog).press(kDialogButtonOk);
    } else {
      script.whileShown(kDxfDialog).type(1012, row.typed).press(kDialogButtonOk);
    }
    WHardcopyOptions(0);
    EXPECT_EQ(WDialogInfo(4), 1);
    EXPECT_EQ(option(12), row.after);
    EXPECT_EQ(hardcopyState().DefaultFileName, "plot.dxf");
  }
}

TEST_F(HardcopyDialogs, CancelLeavesTheDriversOptionsAndFile) {
  selectRecordingDriver(kBitImageDevice, "plot.bmp");
  const HardcopyOptions before = hardcopyOptions();
  DialogScript script;
  // Index 3 is the .png format, which on OK would also rename plot.bmp. Cancel has to drop the
  // format, option 9 and the new name together.
  script.whileShown(kBitImageDialog).choose(1026, 3).type(1009, "20").press(kCancel);
  WHardcopyOptions(0);
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_EQ(hardcopyOptions().options, before.options);
  EXPECT_EQ(hardcopyState().DefaultFileName, "plot.bmp");
}

}  // namespace
}  // namespace orva
