// The editor's command line: Enter hands the line to the program (event kind 14) and keeps it in
// the history (100 entries at most, the newest first), Up and Down step through the history or
// find the first entry that begins with what was typed, Escape empties the line, Ctrl+A selects
// it, Tab goes to the text; a plain command line scrolls the text with Up and Down instead.

#include "tests/toolkit/editor/editor_fixture.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using platform::SimulatedKey;
using testing_support::EditorTest;

// Keys go to the command line's own widget and not to the text, since the same key can act
// differently in each. Results are read from the control, from the record's focus and from the
// events waiting for the program.
class EditorCommandLine : public EditorTest {
 protected:
  // The line feed at the end acts as Enter. The text is added to what the line already holds, so
  // callers that need a fresh line must empty or select it first.
  static void enterLine(int window, const std::string& line) {
    platform::simulateTypingOn(commandWidget(window), line + "\n");
  }
  static void pressInLine(int window, SimulatedKey key) { platform::simulateKeyOn(commandWidget(window), key); }
  // Index 0 is the newest entry, so the vector reads from newest to oldest.
  static std::vector<std::string> history(int window) {
    std::vector<std::string> entries;
    for (int k = 0; k < control(window).historyCount(); ++k) entries.push_back(control(window).historyEntry(k));
    return entries;
  }
};

TEST_F(EditorCommandLine, EnterPostsKindFourteenAndKeepsTheLineNewestFirst) {
  const int window = openEditor(kEditorHistoryCommandLine);
  EXPECT_EQ(record(window).focused, platform::EditorPart::CommandLine) << "the command line has the focus first";
  enterLine(window, "list soundings");
  const std::vector<testing_support::ReceivedEvent> events = waitingEvents();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].kind, EvEditorNotice);
  EXPECT_EQ(events[0].record.Window, window);
  EXPECT_EQ(events[0].record.Value1, -1) << "the event carries nothing more";
  EXPECT_EQ(control(window).commandText(), "list soundings") << "the program reads the line after the event";

  for (int repeat = 0; repeat < 2; ++repeat) {
    // Enter leaves the text in the line. Without Ctrl+A the typed word would be appended and give
    // "list soundingsfit"; with it, the word replaces the selected line.
    platform::simulateKeyOn(commandWidget(window), SimulatedKey::Letter, false, true, false, 'a');
    enterLine(window, "fit");
  }
  // The line holds three blanks and no real command. Enter on it must still post its event but
  // must not add to the history.
  control(window).setCommandText("   ", 0);
  pressInLine(window, SimulatedKey::Return);
  EXPECT_EQ(history(window), (std::vector<std::string>{"fit", "list soundings"}))
      << "neither a repeat of the newest entry nor a blank line is kept";
  // The earlier read took the first event out of the queue, so the three left are the two "fit"
  // lines and the blank one.
  EXPECT_EQ(waitingEvents().size(), 3U) << "every Enter is told to the program";
}

TEST_F(EditorCommandLine, AHundredEntriesAreKeptTheOldestDropped) {
  const int window = openEditor(kEditorHistoryCommandLine);
  for (int n = 1; n <= 150; ++n) {
    // Escape empties the line left by the previous round; otherwise the second entry would become
    // "command 1command 2".
    platform::simulateKeyOn(commandWidget(window), SimulatedKey::Escape);
    enterLine(window, "command " + std::to_string(n));
  }
  const std::vector<std::string> entries = history(window);
  ASSERT_EQ(entries.size(), 100U);
  EXPECT_EQ(entries.front(), "command 150");
  // With 150 lines entered and 100 kept, the oldest one left is number 150 - 100 + 1 = 51.
  EXPECT_EQ(entries.back(), "command 51");
  EXPECT_EQ(waitingEvents().size(), 150U);
}

TEST_F(EditorCommandLine, UpAndDownStepThroughTheHistoryFromThePrefixTyped) {
  const int window = openEditor(kEditorHistoryCommandLine);
  for (const char* line : {"plot model", "fit 3 layers", "print", "fit 2 layers"}) {
    platform::simulateKeyOn(commandWidget(window), SimulatedKey::Escape);
    enterLine(window, line);
  }
  // The history now holds, newest first: "fit 2 layers", "print", "fit 3 layers", "plot model".
  platform::simulateKeyOn(commandWidget(window), SimulatedKey::Escape);
  EXPECT_EQ(control(window).commandText(), "") << "Escape empties the line";
  // The search runs from the newest entry: "fit 2 layers" at index 0 does not begin with "pr", so
  // "print" at index 1 is taken.
  platform::simulateTypingOn(commandWidget(window), "pr");
  pressInLine(window, SimulatedKey::Up);
  EXPECT_EQ(control(window).commandText(), "print") << "the first entry beginning with what was typed";
  // Down moves towards older entries and Up towards newer ones. After a match the step goes by
  // position, so "fit 3 layers" follows although it does not begin with "pr".
  pressInLine(window, SimulatedKey::Down);
  EXPECT_EQ(control(window).commandText(), "fit 3 layers");
  pressInLine(window, SimulatedKey::Down);
  EXPECT_EQ(control(window).commandText(), "plot model");
  // "plot model" is the last entry, at index 3. One more step clears the selection and the line
  // instead of wrapping round to the newest entry.
  pressInLine(window, SimulatedKey::Down);
  EXPECT_EQ(control(window).commandText(), "") << "down from the last entry leaves none shown";
  EXPECT_EQ(control(window).historySelection(), -1);
  pressInLine(window, SimulatedKey::Up);
  EXPECT_EQ(control(window).commandText(), "fit 2 layers") << "with none shown and nothing typed: the first";
  pressInLine(window, SimulatedKey::Up);
  EXPECT_EQ(control(window).commandText(), "fit 2 layers") << "never before the first";

  // The letter is added to the recalled entry, so the line no longer equals it and the history
  // selection has to go.
  platform::simulateTypingOn(commandWidget(window), "x");
  EXPECT_EQ(control(window).historySelection(), -1) << "typing makes the line no entry";
  platform::simulateKeyOn(commandWidget(window), SimulatedKey::Letter, false, true, false, 'a');
  platform::simulateTypingOn(commandWidget(window), "zz");
  // No entry begins with "zz", so the search falls back to the newest entry instead of leaving the
  // line as it is.
  pressInLine(window, SimulatedKey::Down);
  EXPECT_EQ(control(window).commandText(), "fit 2 layers") << "Ctrl+A selected the line; nothing begins \"zz\"";
  // No events were read before this point, so the count covers the whole test: one for each of the
  // four lines entered.
  EXPECT_TRUE(waitingEvents().size() == 4U) << "stepping posts nothing";
}

TEST_F(EditorCommandLine, TabGoesToTheTextAndPageKeysScrollIt) {
  // Two hundred lines are more than the window can show, so there is text left to scroll to.
  std::string lines;
  for (int n = 1; n <= 200; ++n) lines += "line " + std::to_string(n) + "\r\n";
  const int window = openEditor(kEditorHistoryCommandLine, file("long.txt", lines));
  EXPECT_EQ(control(window).firstVisibleLine(), 0);
  pressInLine(window, SimulatedKey::PageDown);
  const int paged = control(window).firstVisibleLine();
  // The size of a page depends on the window and font height, so the check sets only a lower limit
  // that a step of a single line could not reach.
  EXPECT_GT(paged, 5) << "Page Down in the command line scrolls the text a page";
  pressInLine(window, SimulatedKey::PageUp);
  EXPECT_EQ(control(window).firstVisibleLine(), 0);
  // The focus leaves the command line but stays inside the same editor, so its window must remain
  // the active one.
  pressInLine(window, SimulatedKey::Tab);
  EXPECT_EQ(record(window).focused, platform::EditorPart::Text);
  EXPECT_EQ(windowTable().activeWindow, window);
  EXPECT_TRUE(waitingEvents().empty());
}

TEST_F(EditorCommandLine, APlainCommandLineScrollsTheTextWithUpAndDownAndKeepsNoHistory) {
  std::string lines;
  for (int n = 1; n <= 200; ++n) lines += "line " + std::to_string(n) + "\r\n";
  const int window = openEditor(kEditorPlainCommandLine, file("long.txt", lines));
  // Enter works here as in the history kind: it posts one event and leaves the line in place. Only
  // the keeping of entries is left out.
  enterLine(window, "first");
  EXPECT_EQ(control(window).historyCount(), 0);
  pressInLine(window, SimulatedKey::Down);
  pressInLine(window, SimulatedKey::Down);
  EXPECT_EQ(control(window).firstVisibleLine(), 2) << "a line a key";
  pressInLine(window, SimulatedKey::Up);
  EXPECT_EQ(control(window).firstVisibleLine(), 1);
  // Up and Down went to the text, so the typed line must come through unchanged.
  EXPECT_EQ(control(window).commandText(), "first");
  const std::vector<testing_support::ReceivedEvent> events = waitingEvents();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].kind, EvEditorNotice);
}

}  // namespace
}  // namespace orva
