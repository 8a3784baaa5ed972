// The rich-text editor on an X server: Xvfb is started and this test program runs again on it (its
// child half, below), which opens a real data file in a rich-text editor, formats it (a bold
// centred heading, bullets, colour, a larger face) and photographs it, then its Replace dialog, the
// font dialog, and a page it prints (drawn by pdftoppm). Skipped where Xvfb is not installed.

#include "platform/qt/editor_formats.h"
#include "tests/support/x_server.h"
#include "tests/toolkit/editor/editor_fixture.h"
#include "toolkit/editor/editor_interface.h"
#include "toolkit/editor/editor_printing.h"
#include "toolkit/editor/editor_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva {
namespace {

// Both halves use this name: the test hands it to the X server helper, and the child half
// registered at the end is tied to it and receives the folder for its pictures.
constexpr const char* kRichScreenshotVariable = "ORVA_X11_RICH_EDITOR_SCREENSHOTS";
// The child writes its pictures under these four names and the parent expects the same four, so a
// name has to change for both at once.
constexpr const char* kFormattedShot = "rich_editor.png";
constexpr const char* kReplaceShot = "replace_dialog.png";
constexpr const char* kFontShot = "font_dialog.png";
constexpr const char* kPageShot = "printed_page.png";

class X11RichEditor : public testing_support::WindowTest {};

TEST_F(X11RichEditor, TheFormattedEditorItsDialogsAndAPrintedPageArePhotographed) {
  // The string repeats the suite and test name of the TEST_F above; rename them together.
  testing_support::expectScreenshotsFromXServer(
      "X11RichEditor.TheFormattedEditorItsDialogsAndAPrintedPageArePhotographed", kRichScreenshotVariable,
      {kFormattedShot, kReplaceShot, kFontShot, kPageShot});
}

// The part of the screen the font dialog covers, with a margin.
bool photographFontDialog(void* dialog, const std::filesystem::path& file) {
  std::string import;
  // findProgram gives 0 on success and puts the program's path in import.
  if (platform::findProgram("import", import) != 0) return false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  platform::fontDialogFrame(dialog, x, y, width, height);
  // The geometry is width x height + left + top, with 8 pixels of margin on each side. A 400 by
  // 300 dialog at (5, 40) gives 416x316+0+32; the left edge stops at 0 because 5 - 8 would be
  // negative.
  const std::string crop = std::to_string(width + 16) + "x" + std::to_string(height + 16) + "+" +
                           std::to_string(std::max(x - 8, 0)) + "+" + std::to_string(std::max(y - 8, 0));
  return testing_support::waitFor(testing_support::startProcess({import, "-window", "root", "-crop", crop, file.string()}, {}),
                                  testing_support::kChildSteps) == 0;
}

// Gives 0 when all four pictures are made, otherwise a number from 2 to 8 that tells which step
// failed.
int formatAndPhotograph(const std::filesystem::path& folder) {
  testing_support::installEditorDialogs();
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0, {}, 0, "ORVA");
  int window = -1;
  WindowOpenChild(window, testing_support::kEditorChildFlags, 20, 30, 640, 560, 0, {}, 0, "Survey notes");
  int result = -1;
  YYEditCreate(result, 2, 0, kEditorRichText | kEditorModifiedMark, 3, 10, -1,
               std::filesystem::absolute("fixtures/samples/MET_TEM_coordinates.txt").string(), {});
  if (result != kEditorCreated) return 2;
  EditorRecord& record = *editorRecord(window);
  platform::NativeEditor& control = *record.control;
  control.select(0, 0);
  control.replaceSelection("TEM stations of the survey\n");
  // Only "TEM" is selected: bold takes those three characters, while centring takes the whole
  // heading line.
  control.select(0, 3);
  editorCommand(record, kEditBold);
  editorCommand(record, kEditAlignCentre);
  // The heading has 26 characters, program positions 1 to 26. Its break takes 27 and 28, so the
  // data lines start at 29 in the next call.
  YYEditCharFormat(result, 1, 26, 1, -1, -1, -1, 16, 0x993300, -2, "DejaVu Serif");
  YYEditParaFormat(result, 29, 120, 1, -1);
  // Dropping the selection keeps highlighting out of the picture.
  control.select(0, 0);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kFormattedShot)) return 3;

  editorCommand(record, kEditReplace);
  if (record.findDialog == nullptr) return 4;
  record.findDialog->setFieldText(record.findDialog->fieldIndex(kFindTextField), "MET_TEM");
  record.findDialog->setFieldText(record.findDialog->fieldIndex(kReplaceTextField), "Station");
  testing_support::letTheServerPaint();
  if (!testing_support::photographDialogArea(*record.findDialog, folder / kReplaceShot, 8)) return 5;
  record.findDialog->hide();

  bool shot = false;
  // The answer is set before the command because it runs while the font dialog is up, and it must
  // end the dialog itself. It holds references to locals, so it is cleared again once the command
  // returns.
  platform::setFontDialogAnswer([&shot, &folder](void* dialog) {
    testing_support::letTheServerPaint();
    shot = photographFontDialog(dialog, folder / kFontShot);
    platform::endFontDialog(dialog, false);
  });
  control.select(0, 26);
  editorCommand(record, kEditFont);
  platform::setFontDialogAnswer({});
  // shot also stays false if the dialog never came up.
  if (!shot) return 6;

  editorPageSlot(0).page.pdfFile = (folder / "printed.pdf").string();
  YYEditPrintRange(result, -1, -1, "Survey notes");
  if (result != 1) return 7;
  const std::string page = (folder / "printed_page").string();
  // With -singlefile, pdftoppm adds no page number, so the root printed_page becomes the expected
  // printed_page.png.
  const std::string command = "pdftoppm -png -r 60 -singlefile '" + (folder / "printed.pdf").string() + "' '" + page + "'";
  if (std::system(command.c_str()) != 0) return 8;
  WindowShutdown();
  return 0;
}

// The environment is registered while globals are initialised, before any test runs. GoogleTest
// owns the object; the variable exists only to make the call.
[[maybe_unused]] ::testing::Environment* const kRichEditorChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kRichScreenshotVariable, formatAndPhotograph));

}  // namespace
}  // namespace orva
