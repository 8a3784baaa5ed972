#pragma once
// Scripted answers to dialogs, for tests and unattended runs: the steps are put to the dialog as a
// person's input (type into a field, move the focus, press a button, choose an item, press a key,
// edit a grid cell, move the current cell, the close box, the mouse in a window), through Qt's own
// handlers of the widgets, never by calling the dialog routines.
// A step's field that the dialog lacks is looked for on the dialog's tab pages, the page shown
// first.
// - Modal shows: while a script lives, each modal show takes the next answer, a list of steps
//   played inside the dialog's loop; when the steps leave the dialog running, it is cancelled. A
//   modal show with no answer left is cancelled at once, and so is one shown with no script where
//   nobody can see the screen: nothing ever waits for a person who is not there.
// - Modeless and semi-modeless dialogs, whose caller runs a loop of its own on WEventWait: the
//   answers started by whileShown are taken in order. While the answer's dialog is shown, each
//   wait that finds no event waiting plays its next step, and the steps after it until one gives
//   an event; when the steps are spent and the dialog still waits, its Cancel button (2) is
//   pressed, or its close box when it has none or Cancel left it shown; after that the wait is
//   the program's own. An answer ends when its dialog, once answered, is no longer shown, or is
//   shown anew once its steps are spent while another answer waits (a second show of one dialog
//   takes the next answer, even when no wait saw the dialog hidden between the two; steps left
//   go on into a show anew, as a wizard's next page on the same dialog). A dialog
//   opened over it by its steps (an editor's sub-dialog) takes the next answer once the steps are
//   spent; a third answer to the first dialog then goes on with it when the sub-dialog has ended.

#include "platform/qt/dialog_simulation.h"
#include "platform/qt/input_simulation.h"

#include <cstddef>
#include <functional>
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
  // step with none started starts the first modal answer).
  DialogScript& next();
  // Starts the answer to the modeless or semi-modeless dialog, played at its loop's waits.
  DialogScript& whileShown(int dialogId);

  DialogScript& type(int field, std::string_view text);
  DialogScript& focus(int field);
  DialogScript& press(int field);
  DialogScript& choose(int field, int item);
  DialogScript& key(platform::DialogKey key);
  // The current cell of the grid field moves to (column, row), from 1, by the arrow keys, as a
  // person moves it (an editor that refuses to be left stops it where it is).
  DialogScript& moveTo(int grid, int column, int row);
  // The cell becomes current (as moveTo) and the text replaces its editor's; the cell takes it when
  // the current cell next moves or the grid loses the focus.
  DialogScript& cell(int grid, int column, int row, std::string_view text);
  // The cell becomes current (as moveTo) and Ctrl+V is pressed in the grid: what the clipboard
  // holds is pasted from that cell on, as a person pastes a spreadsheet's block.
  DialogScript& paste(int grid, int column, int row);
  // The dialog's close box.
  DialogScript& closeBox();
  // The mouse in toolkit window 0..50 at client pixel (x, y): button 1 left, 3 right (0 none).
  DialogScript& mouse(int window, platform::SimulatedMouse action, int button, int x, int y);
  // The test looks at the dialog as it is at this step, as a person looks before going on (in a
  // modeless answer once the program has waited again after the steps before it): check reads
  // fields or cells and gives no input.
  DialogScript& look(std::function<void()> check);

  // A dialog as it began: for a modal show as it began, for a modeless answer at the first wait
  // it played at. The dialog, its caption and place (screen pixels), and the texts, check states
  // (0 for fields that have none) and enabled states of its fields by identifier.
  struct Shown {
    int dialog = 0;
    std::string caption;
    int x = 0;
    int y = 0;
    std::map<int, std::string> texts;
    std::map<int, int> checks;
    std::map<int, bool> enabled;
    std::map<int, bool> visible;
  };
  const std::vector<Shown>& shown() const { return shown_; }

  // Called as a modal show of the dialog begins: records it and plays its answer inside the
  // dialog's loop; false when no answer is left (the show is then cancelled).
  bool answerModal(int dialogId);
  // Called by a wait that finds no event waiting: plays the next step of the modeless answer whose
  // dialog is shown; false when there is none to play.
  bool answerWait();

 private:
  struct Step {
    enum Kind { Type, Focus, Press, Choose, Key, MoveTo, Cell, Paste, CloseBox, Mouse, Look };
    Step(Kind stepKind, int stepField) : kind(stepKind), field(stepField) {}
    Kind kind;
    int field;  // a grid for MoveTo, Cell and Paste, a window for Mouse
    std::string text;
    int item = 0;   // Choose; the column of MoveTo, Cell and Paste, the button of Mouse
    int row = 0;    // MoveTo, Cell and Paste
    int x = 0;      // Mouse
    int y = 0;
    platform::DialogKey key = platform::DialogKey::Escape;
    platform::SimulatedMouse action = platform::SimulatedMouse::Move;
    std::function<void()> check;  // Look
  };
  struct ModelessAnswer {
    int dialog = 0;
    std::vector<Step> steps;
    std::size_t next = 0;
    bool started = false;
    int endings = 0;  // Cancel, then the close box, given after the steps were spent
    int show = 0;     // the show of its dialog it answers (DialogRecord::showNumber)
  };
  DialogScript& add(Step step);
  void record(int dialogId);
  // Puts one step to the dialog.
  static void play(int dialogId, const Step& step);

  std::vector<std::vector<Step>> answers_;
  std::size_t next_ = 0;
  std::vector<ModelessAnswer> modeless_;
  std::size_t nextModeless_ = 0;
  bool addingModeless_ = false;
  std::vector<Shown> shown_;
  DialogScript* previous_;
};

// The script in force, nullptr when none.
DialogScript* activeDialogScript();

}  // namespace orva
