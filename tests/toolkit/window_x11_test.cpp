// Real windows and a real dialog on an X server: Xvfb is started, this test program runs again on
// it (its child half, below, which runs before any test when the screenshot variable is set) to
// open and draw windows, then to show a dialog with every control class, and the screen is
// photographed with ImageMagick's import each time. Skipped where Xvfb is not installed
// (tools/setup installs it).

#include "tests/support/x_server.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

namespace orva {
namespace {

using testing_support::WindowTest;

// The folder where the child half writes its screenshots; set only in the child's environment.
constexpr const char* kWindowScreenshotVariable = "ORVA_X11_SCREENSHOTS";
constexpr const char* kWindowScreenshots[] = {"windows.png", "dialog.png", "folder_browser.png"};
constexpr int kX11Red = 0x0000FF;
constexpr int kWindowX11Blue = 0xFF0000;

class X11Windows : public WindowTest {};

TEST_F(X11Windows, RealWindowsShowOnAnXServerAndAScreenshotIsTaken) {
  testing_support::expectScreenshotsFromXServer("X11Windows.RealWindowsShowOnAnXServerAndAScreenshotIsTaken",
                                                kWindowScreenshotVariable,
                                                {kWindowScreenshots[0], kWindowScreenshots[1], kWindowScreenshots[2]});
}

// The dialog with every control class, filled in, with a red square drawn into its graphics field.
bool showEveryControl() {
  WDialogLoad(230);
  WDialogPutString(101, "Line 4");
  WDialogPutString(102, "Schlumberger");
  WDialogShow(60, 60, 101, 2);
  platform::NativeDialog* dialog = nativeDialog(230);
  if (dialog == nullptr || !dialog->isShown()) return false;
  dialog->setPosition(dialog->fieldIndex(112), 60);
  dialog->setPosition(dialog->fieldIndex(113), 20);
  dialog->setTrackbarSelection(dialog->fieldIndex(113), 10, 30);
  platform::Canvas* field = dialog->fieldCanvas(dialog->fieldIndex(118));
  if (field == nullptr) return false;
  field->fillRect(10, 10, 40, 40, kX11Red);
  field->show();
  testing_support::letTheServerPaint();
  return dialog->fieldCanvas(dialog->fieldIndex(118))->pixel(20, 20) == kX11Red;
}

// The folder browser over the windows, photographed as it opened with a folder that does not
// exist yet; then that folder is typed, made after "Create Directory?", and accepted.
bool browseAFolder(const std::filesystem::path& folder) {
  const std::string made = (folder / "Line 4").string();
  bool photographed = false;
  platform::answerNextFolderDialog({made}, nullptr, [&] {
    testing_support::letTheServerPaint();
    photographed = testing_support::photograph(folder / kWindowScreenshots[2]);
  });
  MessageBoxScript boxes;
  boxes.answer(kAnswerOk);
  std::array<char, 260> directory{};
  const std::string start = (folder / "Survey").string();
  std::copy(start.begin(), start.end(), directory.begin());
  int result = 0;
  YYBrowseFolder(1, result, kFolderOfferCreate, directory, "Choose the survey folder");
  return photographed && result == 1 && std::string(directory.data()) == made && std::filesystem::is_directory(made) &&
         boxes.shown().size() == 1;
}

// The child half: on the X server the parent started, it opens and draws windows and photographs
// the screen, then shows a dialog with every control class alone and photographs it, into the
// folder the variable names; it ends the process with status 0 when all went as expected. It is
// no test of its own, so CTest never lists it.
int showWindowsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(testResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 40, 40, 600, 400, 30001, {30101, 0, 0, 0}, 0, "ORVA station map");
  if (!windowIsOpen(0)) return 2;
  const int widths[] = {3000, -1, 2000};
  WindowStatusParts(3, widths);
  WindowStatusText(1, "Profile 1");
  WindowStatusText(2, "Sounding S-17");
  YYFillRect(20, 20, 219, 119, kX11Red);
  int child = 0;
  WindowOpenChild(child, 295, 500, 300, 300, 200, 30001, {}, 0, "Sounding window");
  if (child <= 0) return 3;
  YYFillRect(0, 0, 299, 199, kWindowX11Blue);
  windowCanvas(child)->drawLine(0, 0, 299, 199, 0xFFFFFF, platform::RasterMode::Xor);
  testing_support::letTheServerPaint();
  if (WindowQuery(9) != 1) return 4;  // the child window is shown
  if (windowCanvas(0)->pixel(100, 50) != kX11Red) return 5;
  if (!testing_support::photograph(folder / kWindowScreenshots[0])) return 6;
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  WindowChoose(0);
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  if (!showEveryControl()) return 7;
  if (!testing_support::photograph(folder / kWindowScreenshots[1])) return 8;
  if (!browseAFolder(folder)) return 9;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kWindowChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kWindowScreenshotVariable, showWindowsAndPhotographThem));

}  // namespace
}  // namespace orva
