// The zoom box on an X server (tests/support/x_server.h), driven as a person drives it: View > Zoom
// chosen from the window's menu bar, then the left button pressed over a plot, moved more than
// 300 ms later and released. The boxes reach into every decade of the logarithmic axes shown (as a
// box over the middle of a plot does): MET1, opened with Home in the profile window, in its data
// plot and its model plot; the profile window's data pane; Mawlamyine 1's data plot. Each reports
// the decades its frame shows after the release and the axis labels drawn before and after, and
// is photographed before and after. Skipped where Xvfb is not installed; ORVA_X11_KEEP names a
// folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/profiles.h"
#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/axis_labels_drawn.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/window_image.h"
#include "tests/support/x_server.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using platform::SimulatedMouse;
using testing_support::fileContent;

constexpr const char* kProfileFolderVariable = "ORVA_X11_ZOOM_BOX_PROFILE";
constexpr const char* kMawlamyineFolderVariable = "ORVA_X11_ZOOM_BOX_MAWLAMYINE";
constexpr const char* kPartOfProfileFolderVariable = "ORVA_X11_ZOOM_BOX_PART_OF_PROFILE";
constexpr int kZoomCommand = 40024;

// What the parent expects of a child: its report and its screenshots.
void expectZoomsOnXServer(const std::string& testName, const char* variable, const std::string& report,
                          std::initializer_list<const char*> screenshots) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(testName, variable, folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "the child half failed on the X server (its exit status names the step)";
  EXPECT_EQ(fileContent(folder.path() / "report.txt"), report);
  for (const char* name : screenshots) {
    const std::filesystem::path screenshot = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(screenshot)) << name;
    EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes) << name;
    testing_support::keepScreenshot(screenshot);
  }
}

// MET1's data plot shows 0.01..1 ms and 1..1000 Ohm-m, its model plot 10..1000 Ohm-m and 10..100 m,
// the profile's data pane 1..1000 Ohm-m over -250..1000 m. Each box reaches into every decade
// shown, so its ends round to their nearest decades (the one-decade depth axis stays); the
// distance axis takes the NiceScale of the box.
TEST(ZoomBoxOnX11, ABoxOverTheMiddleOfMet1sPlotsAndTheProfileZoomsThem) {
  expectZoomsOnXServer("ZoomBoxOnX11.ABoxOverTheMiddleOfMet1sPlotsAndTheProfileZoomsThem", kProfileFolderVariable,
                       "zoom 1\n"
                       "MET1 data:\n"
                       "  x 10^-2 x1 [0.01 0.1 1 -> 0.01 0.1]\n"
                       "  y 10^1 x1 [1 10 100 1000 -> 10 100]\n"
                       "MET1 model:\n"
                       "  x 10^1 x1 [10 100 1000 -> 10 100]\n"
                       "  y 10^1 x1 [100 10 -> 100 10]\n"
                       "profile data:\n"
                       "  x 0..500 [-250 0 250 500 750 1000 -> 0 100 200 300 400 500]\n"
                       "  y 10^0 x2 [1 10 100 1000 -> 1 10 100]\n",
                       {"met1_before.png", "met1_zoomed.png", "profile_zoomed.png"});
}

// Mawlamyine 1's data plot shows spacings 1..1000 m and 100..10^4 Ohm-m; the box's values both
// round to 1000 Ohm-m, so the decade below it, which holds the box's middle, is shown.
TEST(ZoomBoxOnX11, ABoxOverTheMiddleOfMawlamyine1sDataZoomsIt) {
  expectZoomsOnXServer("ZoomBoxOnX11.ABoxOverTheMiddleOfMawlamyine1sDataZoomsIt", kMawlamyineFolderVariable,
                       "zoom 1\n"
                       "Mawlamyine 1 data:\n"
                       "  x 10^0 x2 [1 10 100 1000 -> 1 10 100]\n"
                       "  y 10^2 x1 [100 1000 10 4 -> 100 1000]\n",
                       {"mawlamyine_zoomed.png"});
}

// A box over part of the profile, from -50 m to 300 m, as a person draws it over the data pane:
// both panes show the distances it covers, and MET10 at 470 m, beyond them, is drawn in neither:
// nothing stands right of either pane's frame (its ticks excepted), where the window's margin is.
TEST(ZoomBoxOnX11, ABoxOverPartOfTheProfileDrawsNoSoundingBeyondEitherPane) {
  expectZoomsOnXServer("ZoomBoxOnX11.ABoxOverPartOfTheProfileDrawsNoSoundingBeyondEitherPane",
                       kPartOfProfileFolderVariable,
                       "zoom 1\n"
                       "profile data:\n"
                       "  x -100..400 [-250 0 250 500 750 1000 -> -100 0 100 200 300 400]\n"
                       "  y 10^0 x2 [1 10 100 1000 -> 1 10 100]\n"
                       "pixels drawn right of the data pane: 0\n"
                       "pixels drawn right of the model pane: 0\n",
                       {"profile_part_zoomed.png"});
}

std::string axisWords(bool logarithmic, int lowest, int count, float start, float step) {
  if (logarithmic) return "10^" + std::to_string(lowest) + " x" + std::to_string(count);
  return std::to_string(static_cast<int>(start)) + ".." +
         std::to_string(static_cast<int>(start + static_cast<float>(count) * step));
}

// One zoom box from data point (x1, y1) to (x2, y2) of the frame, in the window, as a person draws
// it: move there, press, move on 400 ms later, release. The report line: per axis the frame's
// range after the release and the labels drawn before it (by an expose) and by it.
struct ZoomBox {
  const char* name;
  float x1, y1, x2, y2;
};

std::string zoomAndReport(Shell& shell, int window, const PlotFrame& frame, const ZoomBox& box, unsigned long& t) {
  const testing_support::AxisLabels before =
      testing_support::axisLabelsDrawn(window, frame, [&] { testing_support::sendMessage(shell, EvExpose, window); });
  const testing_support::PagePoint from = testing_support::pagePointOf(box.x1, box.y1, frame);
  const testing_support::PagePoint to = testing_support::pagePointOf(box.x2, box.y2, frame);
  testing_support::pointerAt(shell, window, SimulatedMouse::Move, 0, from, t);
  testing_support::pointerAt(shell, window, SimulatedMouse::Press, 1, from, t + 10);
  testing_support::pointerAt(shell, window, SimulatedMouse::Move, 1, to, t + 400);
  const testing_support::AxisLabels after = testing_support::axisLabelsDrawn(
      window, frame, [&] { testing_support::pointerAt(shell, window, SimulatedMouse::Release, 1, to, t + 500); });
  t += 1000;
  return std::string(box.name) + ":\n  x " +
         axisWords(isTrue(frame.XLogarithmic), frame.XDecadeOrMinor, frame.XDivisions, frame.XStart, frame.XStep) +
         " [" + before.x + " -> " + after.x + "]\n  y " +
         axisWords(isTrue(frame.YLogarithmic), frame.YDecadeOrMinor, frame.YDivisions, frame.YStart, frame.YStep) +
         " [" + before.y + " -> " + after.y + "]\n";
}

// View > Zoom from the window's menu bar; the report's first line says whether it is on.
bool chooseZoom(Shell& shell, int window, std::ostream& report) {
  if (!platform::simulateMenuChoice(*windowSlot(window).native, kZoomCommand)) return false;
  shell.HandleWaitingMessages();
  report << "zoom " << stateCommon().LZOOM << "\n";
  return true;
}

// The child half on MET1 and the profile: 0 when all was done, else the step that failed.
int zoomMet1AndTheProfile(const std::filesystem::path& folder) {
  testing_support::ExamplesOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  const int profileWindow = stateCommon().ProfileWindow;
  if (profileWindow <= 0) return 2;
  platform::simulateKey(*windowSlot(profileWindow).native, platform::SimulatedKey::Home);
  shell.HandleWaitingMessages();
  const int soundingWindow = stateCommon().SoundingWindow;
  if (soundingWindow <= 0 || shell.WorkSounding.SoundingName.str() != "MET1") return 3;
  std::ofstream report(folder / "report.txt");
  if (!chooseZoom(shell, soundingWindow, report)) return 4;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / "met1_before.png")) return 5;

  unsigned long t = 10000;
  report << zoomAndReport(shell, soundingWindow, shell.DataFrames[0],
                          {"MET1 data", 0.02f, 5.0f, 0.3f, 300.0f}, t);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / "met1_zoomed.png")) return 6;
  report << zoomAndReport(shell, soundingWindow, shell.ModelFrames[0],
                          {"MET1 model", 30.0f, 15.0f, 300.0f, 70.0f}, t);

  const ProfileRecord* profile = profileAt(shell.Database, stateCommon().OpenProfile);
  if (profile == nullptr) return 7;
  report << zoomAndReport(shell, profileWindow, profile->ProfileDataFrame[0],
                          {"profile data", 20.0f, 3.0f, 480.0f, 300.0f}, t);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / "profile_zoomed.png")) return 8;
  report.close();
  shell.ExitProgram();
  return 0;
}

// The pixels drawn in the window right of the frame, over the frame's height: from a little more than
// the longest tick (0.12 inch) beyond its right edge to the window's edge.
int pixelsDrawnRightOf(int window, const PlotFrame& frame) {
  const platform::NativeWindow& client = *windowSlot(window).native;
  const int width = client.clientWidth();
  const int height = client.clientHeight();
  const auto column = [&](float pageX) { return static_cast<int>(pageX / 10.0f * static_cast<float>(width)); };
  const auto row = [&](float pageY) { return static_cast<int>((1.0f - pageY / 8.0f) * static_cast<float>(height)); };
  constexpr float kBeyondTicks = 0.15f;  // in
  constexpr int kInsideEdges = 2;         // pixels: the frame's lines
  const float right = frame.XOrigin + std::max(frame.ClipLowX, frame.ClipHighX);
  const float top = frame.YOrigin + std::max(frame.ClipLowY, frame.ClipHighY);
  const float bottom = frame.YOrigin + std::min(frame.ClipLowY, frame.ClipHighY);
  const std::vector<int> image = testing_support::windowImage(window);
  constexpr int kWhite = 0xFFFFFF;
  int drawn = 0;
  for (int y = row(top) + kInsideEdges; y <= row(bottom) - kInsideEdges; ++y) {
    for (int x = column(right + kBeyondTicks); x < width; ++x) {
      if ((image[static_cast<std::size_t>(y * width + x)] & kWhite) != kWhite) ++drawn;
    }
  }
  return drawn;
}

// The child half on the profile, zoomed to part of it: 0 when all was done, else the step that failed.
int zoomPartOfTheProfile(const std::filesystem::path& folder) {
  testing_support::ExamplesOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  const int profileWindow = stateCommon().ProfileWindow;
  const ProfileRecord* profile = profileAt(shell.Database, stateCommon().OpenProfile);
  if (profileWindow <= 0 || profile == nullptr) return 2;
  std::ofstream report(folder / "report.txt");
  if (!chooseZoom(shell, profileWindow, report)) return 3;
  unsigned long t = 10000;
  report << zoomAndReport(shell, profileWindow, profile->ProfileDataFrame[0],
                          {"profile data", -50.0f, 3.0f, 300.0f, 300.0f}, t);
  testing_support::letTheServerPaint();
  report << "pixels drawn right of the data pane: " << pixelsDrawnRightOf(profileWindow, profile->ProfileDataFrame[0])
         << "\npixels drawn right of the model pane: "
         << pixelsDrawnRightOf(profileWindow, profile->ProfileModelFrame[0]) << "\n";
  if (!testing_support::photograph(folder / "profile_part_zoomed.png")) return 4;
  report.close();
  shell.ExitProgram();
  return 0;
}

// The child half on Mawlamyine 1.
int zoomMawlamyine1(const std::filesystem::path& folder) {
  testing_support::MawlamyineOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  const int soundingWindow = stateCommon().SoundingWindow;
  std::ofstream report(folder / "report.txt");
  if (!chooseZoom(shell, soundingWindow, report)) return 2;
  unsigned long t = 10000;
  report << zoomAndReport(shell, soundingWindow, shell.DataFrames[0],
                          {"Mawlamyine 1 data", 3.0f, 400.0f, 300.0f, 2000.0f}, t);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / "mawlamyine_zoomed.png")) return 3;
  report.close();
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kProfileChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kProfileFolderVariable, zoomMet1AndTheProfile));
[[maybe_unused]] ::testing::Environment* const kMawlamyineChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kMawlamyineFolderVariable, zoomMawlamyine1));
[[maybe_unused]] ::testing::Environment* const kPartOfProfileChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kPartOfProfileFolderVariable, zoomPartOfTheProfile));

}  // namespace
}  // namespace orva
