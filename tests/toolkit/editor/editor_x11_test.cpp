// The editor on an X server: Xvfb is started and this test program runs again on it (its child
// half, below), which opens a plain-text editor with a history command line holding three real
// data files as buffers, its View menu dropped down, beside a rich-text editor with a plain
// command line, and photographs the screen with ImageMagick's import. Skipped where Xvfb is not
// installed (tools/setup installs it).

#include "tests/support/x_server.h"
#include "tests/toolkit/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

using testing_support::kEditorChildFlags;

// The folder where the child half writes its screenshot; set only in the child's environment.
constexpr const char* kEditorScreenshotVariable = "ORVA_X11_EDITOR_SCREENSHOTS";
constexpr const char* kEditorScreenshot = "editors.png";
constexpr const char* kEditorSamples[] = {"fixtures/samples/mt/tf_edi_empower.edi",
                                          "fixtures/samples/MET_TEM_coordinates.txt",
                                          "fixtures/samples/Mawlamyine_data_locations_1.csv"};

class X11Editors : public testing_support::WindowTest {};

TEST_F(X11Editors, BothKindsOfEditorShowOnAnXServerAndAScreenshotIsTaken) {
  testing_support::expectScreenshotsFromXServer("X11Editors.BothKindsOfEditorShowOnAnXServerAndAScreenshotIsTaken",
                                                kEditorScreenshotVariable, {kEditorScreenshot});
}

int openEditorWindowAt(int x, const char* caption, int flags) {
  int window = -1;
  WindowOpenChild(window, kEditorChildFlags, x, 30, 480, 560, 0, {}, 0, caption);
  int result = -1;
  YYEditCreate(result, 2, 0, flags, 4, 10, -1, {}, {});
  return result == kEditorCreated ? window : -1;
}

// The child half: on the X server the parent started, it opens both editors and photographs the
// screen into the folder the variable names; it ends the process with status 0 when all went as
// expected. It is no test of its own, so CTest never lists it.
int showEditorsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(testResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0, {}, 0, "ORVA");
  const int rich = openEditorWindowAt(520, "Notes", kEditorRichText | kEditorPlainCommandLine | kEditorModifiedMark);
  if (rich < 0) return 2;
  platform::simulateTypingOn(editorRecord(rich)->control->handle(platform::EditorPart::Text),
                             "Survey notes\nLine 4, stations S-17 to S-31.\nRich text: formats come with the RTF reader.\n");
  platform::simulateTypingOn(editorRecord(rich)->control->handle(platform::EditorPart::CommandLine), "fit 3 layers");

  const int plain = openEditorWindowAt(20, "Data files", kEditorSeveralBuffers | kEditorHistoryCommandLine);
  if (plain < 0) return 3;
  for (const char* sample : kEditorSamples) {
    int result = -1;
    YYEditCreate(result, 2, 0, kEditorSeveralBuffers | kEditorHistoryCommandLine, 4, 10, -1,
                 std::filesystem::absolute(sample).string(), {});
    if (result != kEditorCreated) return 4;
  }
  if (editorRecord(plain)->bufferCount != 3) return 5;
  YYEditSelectBuffer(plain, 2);
  void* commandLine = editorRecord(plain)->control->handle(platform::EditorPart::CommandLine);
  for (const char* line : {"list stations\n", "plot MET_TEM_5\n"}) {
    platform::simulateTypingOn(commandLine, line);
    platform::simulateKeyOn(commandLine, platform::SimulatedKey::Escape);
  }
  platform::simulateTypingOn(commandLine, "show buffer 2");
  testing_support::letTheServerPaint();
  if (!platform::showMenuPopup(*windowSlot(plain).native, kEditViewPopup)) return 6;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kEditorScreenshot)) return 7;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kEditorChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kEditorScreenshotVariable, showEditorsAndPhotographThem));

}  // namespace
}  // namespace orva
