// Scripted answers to dialogs (see dialog_script.h).

#include "toolkit/dialog/dialog_script.h"

#include "platform/qt/grid_simulation.h"
#include "platform/qt/gui_application.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/grid_field.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <utility>

namespace orva {

namespace {

using platform::GridKey;

// A field the dialog itself lacks is looked for on its tab pages, the page shown first (a field of
// one name may be on two pages of which one is in use): that page's dialog and the field's index.
platform::NativeDialog* pageHolding(int dialogId, int field, int& index) {
  const LoadedDialog* dialog = loadedDialog(dialogId);
  if (dialog == nullptr) return nullptr;
  platform::NativeDialog* found = nullptr;
  for (const TabField& tab : dialog->tabs) {
    for (const int page : tab.pages) {
      platform::NativeDialog* native = nativeDialog(page);
      if (native == nullptr || native->fieldIndex(field) < 0) continue;
      if (found == nullptr || native->isShown()) {
        found = native;
        index = native->fieldIndex(field);
      }
    }
  }
  return found;
}

DialogScript*& active() {
  static DialogScript* script = nullptr;
  return script;
}

bool answerWaitOfActiveScript() { return active() != nullptr && active()->answerWait(); }

// The running modal dialog with the identifier that no button has ended yet, else nullptr.
platform::NativeDialog* stillRunning(int dialogId) {
  const DialogTable& table = dialogTable();
  if (table.modalDialog != dialogId || table.modalEnded) return nullptr;
  return nativeDialog(dialogId);
}

// The loaded dialog with the identifier while it is shown, else nullptr.
platform::NativeDialog* shownDialog(int dialogId) {
  platform::NativeDialog* dialog = nativeDialog(dialogId);
  return dialog != nullptr && dialog->isShown() ? dialog : nullptr;
}

// Which show the loaded dialog's latest one was (0 when it is not loaded).
int showNumberOf(int dialogId) {
  const LoadedDialog* dialog = loadedDialog(dialogId);
  return dialog != nullptr ? dialog->record.showNumber : 0;
}

// The current cell of the grid (from 1), as the grid shows it.
bool currentCellOf(platform::NativeGrid& grid, int& column, int& row) {
  const GridField* field = gridFieldOf(&grid);
  if (field == nullptr) return false;
  field->currentCell(column, row);
  return true;
}

// Moves the grid's current cell to (column, row) by the arrow keys, one key a cell, from the cell
// the grid's editor takes the focus in; stops where a key moves nothing (an editor refusing to be
// left, the grid's edge).
void moveCurrentCell(platform::NativeGrid& grid, int column, int row) {
  platform::simulateGridFocus(grid);
  int atColumn = 0;
  int atRow = 0;
  if (!currentCellOf(grid, atColumn, atRow)) return;
  while (atRow != row || atColumn != column) {
    const int fromColumn = atColumn;
    const int fromRow = atRow;
    if (atRow != row) {
      platform::simulateGridKey(grid, atRow < row ? GridKey::Down : GridKey::Up);
    } else {
      // The arrow leaves an edit editor only from its edge: its whole text selected does.
      platform::simulateGridKey(grid, GridKey::A, false, true);
      platform::simulateGridKey(grid, atColumn < column ? GridKey::Right : GridKey::Left);
    }
    currentCellOf(grid, atColumn, atRow);
    if (atColumn == fromColumn && atRow == fromRow) return;
  }
}

}  // namespace

DialogScript* activeDialogScript() { return active(); }

DialogScript::DialogScript() : previous_(std::exchange(active(), this)) { setWaitInputHook(answerWaitOfActiveScript); }

DialogScript::~DialogScript() { active() = previous_; }

DialogScript& DialogScript::next() {
  answers_.emplace_back();
  addingModeless_ = false;
  return *this;
}

DialogScript& DialogScript::whileShown(int dialogId) {
  modeless_.push_back(ModelessAnswer{dialogId, {}, 0, false, 0, 0});
  addingModeless_ = true;
  return *this;
}

DialogScript& DialogScript::add(Step step) {
  if (addingModeless_) {
    modeless_.back().steps.push_back(std::move(step));
    return *this;
  }
  if (answers_.empty()) answers_.emplace_back();
  answers_.back().push_back(std::move(step));
  return *this;
}

DialogScript& DialogScript::type(int field, std::string_view text) {
  Step step{Step::Type, field};
  step.text = text;
  return add(std::move(step));
}

DialogScript& DialogScript::focus(int field) { return add(Step{Step::Focus, field}); }

DialogScript& DialogScript::press(int field) { return add(Step{Step::Press, field}); }

DialogScript& DialogScript::choose(int field, int item) {
  Step step{Step::Choose, field};
  step.item = item;
  return add(std::move(step));
}

DialogScript& DialogScript::key(platform::DialogKey key) {
  Step step{Step::Key, 0};
  step.key = key;
  return add(std::move(step));
}

DialogScript& DialogScript::moveTo(int grid, int column, int row) {
  Step step{Step::MoveTo, grid};
  step.item = column;
  step.row = row;
  return add(std::move(step));
}

DialogScript& DialogScript::cell(int grid, int column, int row, std::string_view text) {
  Step step{Step::Cell, grid};
  step.text = text;
  step.item = column;
  step.row = row;
  return add(std::move(step));
}

DialogScript& DialogScript::paste(int grid, int column, int row) {
  Step step{Step::Paste, grid};
  step.item = column;
  step.row = row;
  return add(std::move(step));
}

DialogScript& DialogScript::closeBox() { return add(Step{Step::CloseBox, 0}); }

DialogScript& DialogScript::mouse(int window, platform::SimulatedMouse action, int button, int x, int y) {
  Step step{Step::Mouse, window};
  step.item = button;
  step.x = x;
  step.y = y;
  step.action = action;
  return add(std::move(step));
}

DialogScript& DialogScript::look(std::function<void()> check) {
  Step step{Step::Look, 0};
  step.check = std::move(check);
  return add(std::move(step));
}

void DialogScript::record(int dialogId) {
  platform::NativeDialog* native = nativeDialog(dialogId);
  Shown seen{dialogId, native->caption(), native->x(), native->y(), {}, {}, {}, {}};
  for (int index = 0; index < native->fieldCount(); ++index) {
    const int id = native->fieldTemplate(index).id;
    seen.texts[id] = native->fieldText(index);
    seen.checks[id] = native->check(index);
    seen.enabled[id] = native->isFieldEnabled(index);
    seen.visible[id] = native->isFieldVisible(index);
  }
  shown_.push_back(std::move(seen));
}

void DialogScript::play(int dialogId, const Step& step) {
  if (step.kind == Step::Look) {
    step.check();
    return;
  }
  if (step.kind == Step::Mouse) {
    if (windowIsOpen(step.field)) {
      platform::simulateMouse(*windowSlot(step.field).native, step.action, step.item, step.x, step.y);
    }
    return;
  }
  platform::NativeDialog* dialog = nativeDialog(dialogId);
  if (dialog == nullptr) return;
  if (step.kind == Step::Key) {
    platform::simulateDialogKey(*dialog, step.key);
    return;
  }
  if (step.kind == Step::CloseBox) {
    platform::simulateDialogCloseBox(*dialog);
    return;
  }
  int index = dialog->fieldIndex(step.field);
  if (index < 0) dialog = pageHolding(dialogId, step.field, index);
  if (dialog == nullptr || index < 0) return;
  switch (step.kind) {
    case Step::Type: platform::simulateFieldTyping(*dialog, index, step.text); return;
    case Step::Focus: platform::simulateFieldFocus(*dialog, index); return;
    case Step::Press: platform::simulateFieldPress(*dialog, index); return;
    case Step::Choose: platform::simulateFieldChoice(*dialog, index, step.item); return;
    case Step::MoveTo:
    case Step::Cell:
    case Step::Paste: {
      platform::NativeGrid* grid = dialog->fieldGrid(index);
      if (grid == nullptr) return;
      moveCurrentCell(*grid, step.item, step.row);
      if (step.kind == Step::MoveTo) return;
      if (step.kind == Step::Paste) {
        platform::simulateGridKey(*grid, GridKey::V, false, true);
        return;
      }
      platform::simulateGridKey(*grid, GridKey::A, false, true);
      platform::simulateGridKey(*grid, GridKey::Delete);
      platform::simulateGridTyping(*grid, step.text);
      return;
    }
    default: return;
  }
}

bool DialogScript::answerModal(int dialogId) {
  if (nativeDialog(dialogId) == nullptr) return false;
  record(dialogId);
  if (next_ >= answers_.size()) return false;
  platform::runInEventLoop([dialogId, steps = answers_[next_++]] {
    for (const Step& step : steps) {
      if (stillRunning(dialogId) == nullptr) return;
      play(dialogId, step);
    }
    if (platform::NativeDialog* dialog = stillRunning(dialogId)) platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
  return true;
}

bool DialogScript::answerWait() {
  while (nextModeless_ < modeless_.size()) {
    ModelessAnswer& answer = modeless_[nextModeless_];
    platform::NativeDialog* dialog = shownDialog(answer.dialog);
    const int show = showNumberOf(answer.dialog);
    // A show anew after the steps were spent belongs to the next answer, when there is one, though
    // no wait saw the dialog hidden in between; steps left go on into it (a wizard's next page).
    const bool shownAnew = answer.started && show != answer.show && answer.next >= answer.steps.size() &&
                           nextModeless_ + 1 < modeless_.size();
    if (dialog == nullptr || shownAnew) {
      if (!answer.started) return false;  // its dialog is not shown yet
      ++nextModeless_;                    // its dialog ended, or the next answer's show began
      continue;
    }
    if (!answer.started) {
      answer.started = true;
      answer.show = show;
      record(answer.dialog);
    }
    if (answer.next < answer.steps.size()) {
      play(answer.dialog, answer.steps[answer.next++]);
      return true;
    }
    if (nextModeless_ + 1 < modeless_.size() && modeless_[nextModeless_ + 1].dialog != answer.dialog &&
        shownDialog(modeless_[nextModeless_ + 1].dialog) != nullptr) {
      ++nextModeless_;  // a dialog its steps opened over it has the next answer
      continue;
    }
    if (answer.endings == 0) {
      answer.endings = 1;
      const int cancel = dialog->fieldIndex(kDialogButtonCancel);
      if (cancel >= 0 && dialog->isFieldEnabled(cancel) && dialog->isFieldVisible(cancel)) {
        platform::simulateFieldPress(*dialog, cancel);
        return true;
      }
    }
    if (answer.endings == 1) {
      answer.endings = 2;
      platform::simulateDialogCloseBox(*dialog);
      return true;
    }
    return false;
  }
  return false;
}

}  // namespace orva
