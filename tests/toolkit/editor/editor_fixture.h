#pragma once
// Shared set-up of the editor tests: a root window and child windows with a status bar that the
// tests turn into editors as a program's command would, a folder for their files, and the ways a
// person's input reaches the editor: its menus (the popup opened first), toolbar, keys and command
// line, through Qt's own handlers.

#include "platform/qt/input_simulation.h"
#include "platform/qt/native_editor.h"
#include "tests/support/temporary_folder.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_create.h"
#include "toolkit/editor/editor_record.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::testing_support {

// The program's Find, Replace and page set-up dialogs beside the test resources.
inline void installEditorDialogs() {
  static const std::vector<EmbeddedFile> files = [] {
    std::vector<EmbeddedFile> all(testResources().begin(), testResources().end());
    for (const EmbeddedFile& file : programResources()) {
      if (file.name == "editor_dialogs.rc" || file.name == "hardcopy_dialogs.rc") all.push_back(file);
    }
    return all;
  }();
  installResources(files);
}

inline constexpr int kEditorChildFlags = kDefaultWindowFlags | kWindowStatusBar;
inline constexpr int kEditorTestFont = 4;
inline constexpr int kEditorTestPoints = 10;

// An event as the program receives it.
struct ReceivedEvent {
  int kind = 0;
  EventRecord record;
};

class EditorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    installEditorDialogs();
    WindowOpen(kEditorChildFlags, 10, 10, 500, 400);
  }

  // A child window titled "Listing" (the current window afterwards); its number.
  static int openWindow(int flags = kEditorChildFlags, int parent = 0) {
    int child = -1;
    WindowOpenChild(child, flags, 20, 20, 500, 400, 0, {}, 0, "Listing", parent);
    return child;
  }

  // The current window made an editor (or given another file when it is one) with the flags; the
  // result code.
  static int createEditor(int flags, std::string_view file = {}, int mode = 2, int menu = 0) {
    int result = -1;
    YYEditCreate(result, mode, menu, flags, kEditorTestFont, kEditorTestPoints, -1, file, {});
    return result;
  }

  // A child window made a modeless editor; its number.
  static int openEditor(int flags, std::string_view file = {}) {
    const int window = openWindow();
    EXPECT_EQ(createEditor(flags, file), kEditorCreated);
    return window;
  }

  static EditorRecord& record(int window) { return *editorRecord(window); }
  static platform::NativeEditor& control(int window) { return *editorRecord(window)->control; }
  static void* textWidget(int window) { return control(window).handle(platform::EditorPart::Text); }
  static void* commandWidget(int window) { return control(window).handle(platform::EditorPart::CommandLine); }
  // The text as the control holds it, lines ended by LF.
  static std::string shownText(int window) { return control(window).text("\n"); }

  static std::string menuText(int window, int id) {
    const auto item = windowSlot(window).menu->state(id);
    return item ? item->text : std::string("(none)");
  }
  static bool menuHas(int window, int id) { return windowSlot(window).menu->state(id).has_value(); }
  static bool menuEnabled(int window, int id) {
    const auto item = windowSlot(window).menu->state(id);
    return item && item->enabled;
  }
  static bool menuChecked(int window, int id) {
    const auto item = windowSlot(window).menu->state(id);
    return item && item->checked;
  }
  static std::string statusPart(int window, int part) { return windowSlot(window).native->statusText(part); }

  // The popup an editor command's item lies in.
  static int popupOf(int command) {
    if (command >= kEditViewPopup) return kEditViewPopup;
    return kEditFilePopup + (command - kEditFilePopup) / 20 * 20;
  }
  // A person opens the item's popup and chooses the item; false when it cannot be chosen.
  static bool choose(int window, int command) {
    platform::simulateMenuOpen(native(window), popupOf(command));
    return platform::simulateMenuChoice(native(window), command);
  }
  static void typeText(int window, std::string_view text) { platform::simulateTypingOn(textWidget(window), text); }
  static void pressKey(int window, platform::SimulatedKey key, bool shift = false, bool ctrl = false) {
    platform::simulateKeyOn(textWidget(window), key, shift, ctrl);
  }
  // A letter key with Ctrl (and Shift) held in the text.
  static void pressCtrl(int window, char letter, bool shift = false) {
    platform::simulateKeyOn(textWidget(window), platform::SimulatedKey::Letter, shift, true, false, letter);
  }

  // Every event waiting, in order.
  static std::vector<ReceivedEvent> waitingEvents() {
    std::vector<ReceivedEvent> events;
    while (waitingEventCount() > 0) {
      ReceivedEvent event;
      WEventPoll(event.kind, event.record);
      events.push_back(event);
    }
    return events;
  }
  // The commands of the menu events waiting (other events dropped).
  static std::vector<int> menuEvents() {
    std::vector<int> commands;
    for (const ReceivedEvent& event : waitingEvents()) {
      if (event.kind == EvMenu) commands.push_back(event.record.Value1);
    }
    return commands;
  }

  // A file of the folder with exactly these bytes; its full name.
  std::string file(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = folder_.path() / name;
    writeWholeFile(path, bytes);
    return path.string();
  }
  std::string pathOf(const std::string& name) const { return (folder_.path() / name).string(); }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
};

}  // namespace orva::testing_support
