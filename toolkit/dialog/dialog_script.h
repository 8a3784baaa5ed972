#pragma once
// Scripted answers to modal dialogs, for tests and unattended runs: while a script lives, each
// modal show takes the next answer, a list of steps put to the dialog as a person's input (type
// into a field, move the focus, press a button, choose an item, press a key); when the steps leave
// the dialog running, it is cancelled. A modal show with no answer left is cancelled at once, and
// so is one shown with no script where nobody can see the screen: nothing ever waits for a person
// who is not there.

#include "platform/qt/dialog_simulation.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class DialogScript {
 public:
  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  // Starts the answer to one more modal show; the steps below go to the last answer started (a
  // step with none started starts the first).
  DialogScript& next();
  DialogScript& type(int field, std::string_view text);
  DialogScript& focus(int field);
  DialogScript& press(int field);
  DialogScript& choose(int field, int item);
  DialogScript& key(platform::DialogKey key);

  // A modal show as it began: the dialog, its caption and place (screen pixels), and the texts,
  // check states (0 for fields that have none) and enabled states of its fields by identifier.
  struct Shown {
    int dialog = 0;
    std::string caption;
    int x = 0;
    int y = 0;
    std::map<int, std::string> texts;
    std::map<int, int> checks;
    std::map<int, bool> enabled;
  };
  const std::vector<Shown>& shown() const { return shown_; }

  // Called as a modal show of the dialog begins: records it and plays its answer inside the
  // dialog's loop; false when no answer is left (the show is then cancelled).
  bool answerModal(int dialogId);

 private:
  struct Step {
    enum Kind { Type, Focus, Press, Choose, Key } kind = Press;
    int field = 0;
    std::string text;
    int item = 0;
    platform::DialogKey key = platform::DialogKey::Escape;
  };
  DialogScript& add(Step step);

  std::vector<std::vector<Step>> answers_;
  std::size_t next_ = 0;
  std::vector<Shown> shown_;
  DialogScript* previous_;
};

// The script in force, nullptr when none.
DialogScript* activeDialogScript();

}  // namespace orva
