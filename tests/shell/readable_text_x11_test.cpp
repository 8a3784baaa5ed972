// Text that reads, in the program on an X server with the example database (its windows at the
// sizes they open at on a screen of 1024 x 768): the station map (View > Unzoom), the profile
// window with View > Voltage and back, MET1 in the sounding window (Home in the profile window),
// the boxes "Smooth model not available" and "Equivalent models not available" (File > Export),
// and "Choose MT Rotation" beside the preview of an EDI file (File > Import > EDI). Every text is
// measured as the screen drew it (tests/support/drawn_text_boxes.h): as long as its font's own
// word, inside its window and clear of every other. The map stands at the right of the root
// window, its right side at 9.5 of the page's 10 inches; the profile's panes keep a title each, the
// boxes' text is the size of the dialogs' text and the rotation dialog stands clear of the preview.
// Photographed (ORVA_X11_KEEP keeps them); skipped where Xvfb is not installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/state_common.h"
#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"
#include "platform/qt/native_dialog.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/drawn_text_boxes.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/window_image.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::readable_text_on_x11 {
namespace {

using testing_support::DrawnText;
using testing_support::DrawnTextBoxes;
using testing_support::describe;
using testing_support::fileContent;

constexpr const char* kFolderVariable = "ORVA_X11_READABLE_TEXT";
constexpr const char* kShots[] = {"readable_map.png",         "readable_profile_voltage.png", "readable_profile.png",
                                  "readable_sounding_met1.png", "readable_smooth_box.png",      "readable_equivalent_box.png",
                                  "readable_mt_rotation.png"};
constexpr int kUnzoomCommand = 40025;
constexpr int kVoltageCommand = 40071;
constexpr int kSmoothModelFileCommand = 40058;
constexpr int kEquivalentModelsFileCommand = 40165;
constexpr int kEdiImportCommand = 40040;
constexpr int kOkButton = 1;
constexpr int kCurrentWindowQuery = 4;  // WindowQuery: the current window's number
constexpr int kWhite = 0xFFFFFF;

// What a person should find, one line a look.
constexpr std::string_view kExpectedReport =
    "map: texts read\n"
    "map: its right side at 9.5 in\n"
    "profile with Voltage: texts read\n"
    "profile with Voltage: a title beside each pane\n"
    "profile: texts read\n"
    "profile: a title beside each pane\n"
    "sounding MET1: texts read\n"
    "box Smooth model not available: text as the dialogs'\n"
    "box Equivalent models not available: text as the dialogs'\n"
    "rotation dialog: clear of the preview\n";

TEST(ReadableTextOnX11, TheWindowsAndBoxesOfTheExampleSessionRead) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  std::filesystem::copy_file(std::filesystem::absolute("fixtures/samples/mt/pb23c.edi"), folder.path() / "PB23C.EDI");
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "ReadableTextOnX11.TheWindowsAndBoxesOfTheExampleSessionRead", kFolderVariable, folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "the session on the X server failed (its exit status names the step)";
  EXPECT_EQ(fileContent(folder.path() / "report.txt"), kExpectedReport);
  for (const char* name : kShots) {
    const std::filesystem::path screenshot = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(screenshot)) << name;
    EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes) << name;
    testing_support::keepScreenshot(screenshot);
  }
}

// The texts the window drew since the boxes were last cleared.
std::vector<DrawnText> textsOf(const DrawnTextBoxes& boxes, int window) {
  std::vector<DrawnText> texts;
  std::copy_if(boxes.texts.begin(), boxes.texts.end(), std::back_inserter(texts),
               [window](const DrawnText& t) { return t.window == window; });
  return texts;
}

// "<what>: texts read", or what a person could not read: a word spaced wider than its font's, a
// text leaving the window or running over another.
std::string readability(const std::string& what, const std::vector<DrawnText>& texts, int window) {
  const platform::Canvas& canvas = *windowCanvas(window);
  std::string faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& a = texts[i];
    if (a.length() > a.fontWidth + testing_support::kDrawnLengthRounding) {
      faults += " " + describe(a) + " spaced " + std::to_string(a.length()) + " for " + std::to_string(a.fontWidth) + ";";
    }
    if (a.left < 0 || a.top < 0 || a.right > canvas.width() || a.bottom > canvas.height()) {
      faults += " " + describe(a) + " leaves the window;";
    }
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (testing_support::textsOverlap(a, texts[j])) faults += " " + describe(a) + " over " + describe(texts[j]) + ";";
    }
  }
  if (texts.empty()) faults = " nothing drawn";
  return what + ":" + (faults.empty() ? " texts read" : faults) + "\n";
}

// Whether an upright title (a text with its unit in brackets) stands beside the data pane and the
// model pane of the profile window.
std::string paneTitles(const std::string& what, const std::vector<DrawnText>& texts) {
  const auto titles = std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) {
    return t.angle == 90 && t.text.find('(') != std::string::npos;
  });
  return what + (titles >= 2 ? ": a title beside each pane\n" : ": " + std::to_string(titles) + " pane titles\n");
}

// Where the map's frame ends on the right: the rightmost column of the root window drawn over for at
// least half the height of its most drawn column (the frame's sides). The example database's map is
// narrower than the widest map, so its right side stands at 9.5 of the page's 10 inches.
std::string mapPlacement() {
  const platform::Canvas& canvas = *windowCanvas(kRootWindow);
  const int width = canvas.width();
  const std::vector<int> pixels = testing_support::windowImage(kRootWindow);
  std::vector<int> drawn(static_cast<std::size_t>(std::max(width, 0)), 0);
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    if (pixels[k] != kWhite) ++drawn[k % static_cast<std::size_t>(width)];
  }
  const int most = drawn.empty() ? 0 : *std::max_element(drawn.begin(), drawn.end());
  int right = -1;
  for (int x = 0; x < width; ++x) {
    if (most > 0 && 2 * drawn[static_cast<std::size_t>(x)] >= most) right = x;
  }
  constexpr int kSlack = 2;  // pixels: the frame's line width and the rounding of page inches
  const double rightEdge = 0.95 * width;
  if (right >= 0 && std::abs(right - rightEdge) <= kSlack) return "map: its right side at 9.5 in\n";
  return "map: its right side at pixel " + std::to_string(right) + " of " + std::to_string(width) + "\n";
}

// A menu command chosen in the window's menu bar, handled; false when the window has no such item.
bool choose(Shell& shell, int window, int command) {
  if (!platform::simulateMenuChoice(*windowSlot(window).native, command)) return false;
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  return true;
}

// The box that the command shows, photographed while it stands and answered OK; "box <text>: ..."
// whether its text is of the dialogs' size.
std::string photographedBox(Shell& shell, int command, const std::filesystem::path& file, bool& photographed) {
  platform::SeenDialog seen;
  platform::answerNextMessageBox("OK", &seen, [&] {
    testing_support::paintTheScreen();
    photographed = testing_support::photograph(file) && photographed;
  });
  if (!choose(shell, stateCommon().SoundingWindow, command)) return "no command " + std::to_string(command) + "\n";
  const int dialogs = platform::dialogBaseUnits().y;
  if (seen.textLineHeight == dialogs) return "box " + seen.text + ": text as the dialogs'\n";
  return "box " + seen.text + ": a line " + std::to_string(seen.textLineHeight) + " pixels high, the dialogs' " +
         std::to_string(dialogs) + "\n";
}

// Photographs the rotation dialog once the program's loop shows it (its step runs at every pass
// of the event loop until then, 1000 passes at most), notes whether it stands clear of the client
// area of the window the preview is drawn in and cancels it with Escape.
class RotationDialogLook {
 public:
  explicit RotationDialogLook(std::filesystem::path file) : file_(std::move(file)) { platform::runInEventLoop([this] { step(); }); }
  RotationDialogLook(const RotationDialogLook&) = delete;
  RotationDialogLook& operator=(const RotationDialogLook&) = delete;
  bool shown = false, photographed = false, clear = false;

 private:
  static constexpr int kPasses = 1000;
  void step() {
    platform::NativeDialog* dialog = nativeDialog(testing_support::kRotationDialog);
    if (dialog == nullptr || !dialog->isShown()) {
      if (++passes_ < kPasses) platform::runInEventLoop([this] { step(); });
      return;
    }
    shown = true;
    testing_support::paintTheScreen();
    photographed = testing_support::photograph(file_);
    // The preview is drawn in the current window (the sounding window while one is open).
    const platform::NativeWindow& preview = *windowSlot(WindowQuery(kCurrentWindowQuery)).native;
    const int left = preview.clientScreenX(), top = preview.clientScreenY();
    const bool beside = dialog->x() + dialog->frameWidth() <= left || dialog->x() >= left + preview.clientWidth();
    const bool above = dialog->y() + dialog->frameHeight() <= top || dialog->y() >= top + preview.clientHeight();
    clear = beside || above;
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  }

  std::filesystem::path file_;
  int passes_ = 0;
};

// File > Import > EDI from the root window: the rotation dialog beside the preview, photographed
// and cancelled; whether it stands clear of the preview.
std::string rotationBesidePreview(Shell& shell, const std::filesystem::path& folder, bool& photographed) {
  const RotationDialogLook look(folder / kShots[6]);
  StandardDialogScript files;
  files.chooseFiles({(folder / "PB23C.EDI").string()});
  DialogScript prompts;
  prompts.next().press(kOkButton);  // "sequence number of data to read": the first
  if (!choose(shell, kRootWindow, kEdiImportCommand) || !look.shown) return "rotation dialog: not shown\n";
  photographed = look.photographed && photographed;
  return look.clear ? "rotation dialog: clear of the preview\n" : "rotation dialog: over the preview\n";
}

// The child half: the session's looks written to report.txt; its status names the step that failed.
int lookAtTheText(const std::filesystem::path& folder) {
  testing_support::prepareProgramOnExamples(folder);
  DrawnTextBoxes boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // what was seen stays written should a later step hang
  bool photographed = true;
  const auto photograph = [&](const char* name) { photographed = testing_support::photograph(folder / name) && photographed; };

  boxes.texts.clear();
  if (!choose(shell, kRootWindow, kUnzoomCommand)) return 2;
  report << readability("map", textsOf(boxes, kRootWindow), kRootWindow) << mapPlacement();
  photograph(kShots[0]);

  const int profile = stateCommon().ProfileWindow;
  if (profile <= 0) return 3;
  for (const bool voltage : {true, false}) {
    boxes.texts.clear();
    if (!choose(shell, profile, kVoltageCommand)) return 4;
    const std::string what = voltage ? "profile with Voltage" : "profile";
    const std::vector<DrawnText> texts = textsOf(boxes, profile);
    report << readability(what, texts, profile) << paneTitles(what, texts);
    photograph(voltage ? kShots[1] : kShots[2]);
  }

  platform::simulateKey(*windowSlot(profile).native, platform::SimulatedKey::Home);
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  const int sounding = stateCommon().SoundingWindow;
  if (sounding <= 0 || shell.WorkSounding.SoundingName.str() != "MET1") return 5;
  // The window opened drew at each size it took: its texts as it stands, by a redraw of its own.
  boxes.texts.clear();
  if (!choose(shell, sounding, kUnzoomCommand)) return 6;
  report << readability("sounding MET1", textsOf(boxes, sounding), sounding);
  photograph(kShots[3]);

  report << photographedBox(shell, kSmoothModelFileCommand, folder / kShots[4], photographed);
  report << photographedBox(shell, kEquivalentModelsFileCommand, folder / kShots[5], photographed);
  report << rotationBesidePreview(shell, folder, photographed);
  report.close();

  MessageBoxScript quiet;
  DialogScript questions;
  questions.next().press(testing_support::kNo);
  shell.ExitProgram();
  return photographed ? 0 : 7;
}

[[maybe_unused]] ::testing::Environment* const kChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kFolderVariable, lookAtTheText));

}  // namespace
}  // namespace orva::readable_text_on_x11
