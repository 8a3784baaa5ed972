#pragma once
// Shared set-up of the editor tests: a root window and a child window with a status bar that the
// tests turn into editors as a program's command would, a folder for their files, and the ways
// a person's input reaches the editor (its menus, keys and command line through Qt's handlers).

#include "platform/qt/input_simulation.h"
#include "platform/qt/native_editor.h"
#include "tests/support/temporary_folder.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/editor/editor_create.h"
#include "toolkit/editor/editor_record.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace orva::testing_support {

inline constexpr int kChildFlags = kDefaultWindowFlags | kWindowStatusBar;

class EditorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WindowOpen(kChildFlags, 10, 10, 500, 400);
  }

  // A child window (the current window afterwards); its number.
  static int openWindow(int flags = kChildFlags, int parent = 0) {
    int child = -1;
    WindowOpenChild(child, flags, 20, 20, 500, 400, 0, {}, 0, "Listing", parent);
    return child;
  }

  // The current window turned into an editor of mode 2 with the flags; the result code.
  static int createEditor(int flags, std::string_view file = {}, int mode = 2, int menu = 0) {
    int result = -1;
    YYEditCreate(result, mode, menu, flags, 4, 10, -1, file, {});
    return result;
  }

  // A child window turned into a modeless editor; its number.
  int openEditor(int flags, std::string_view file = {}) {
    const int window = openWindow();
    EXPECT_EQ(createEditor(flags, file), kEditorCreated);
    return window;
  }

  static EditorRecord& record(int window) { return *editorRecord(window); }
  static platform::NativeEditor& control(int window) { return *editorRecord(window)->control; }
  static void* text(int window) { return control(window).handle(platform::EditorPart::Text); }
  static void* commandLine(int window) { return control(window).handle(platform::EditorPart::CommandLine); }
  static std::string menuText(int window, int id) {
    const auto item = windowSlot(window).menu->state(id);
    return item ? item->text : std::string("(none)");
  }
  static bool menuHas(int window, int id) { return windowSlot(window).menu->state(id).has_value(); }
  static std::string statusPart(int window, int part) { return windowSlot(window).native->statusText(part); }

  // A file of the folder with exactly these bytes; its full name.
  std::string file(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = folder_.path() / name;
    writeWholeFile(path, bytes);
    return path.string();
  }
  std::string pathOf(const std::string& name) const { return (folder_.path() / name).string(); }

 private:
  TemporaryFolder folder_;
};

// The next event's kind and record (kind 0 when none waits).
inline int nextWaitingEvent(EventRecord& event) {
  int kind = 0;
  if (waitingEventCount() > 0) WEventPoll(kind, event);
  return kind;
}

}  // namespace orva::testing_support
