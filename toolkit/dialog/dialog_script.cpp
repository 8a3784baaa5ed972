// Scripted answers to modal dialogs (see dialog_script.h).

#include "toolkit/dialog/dialog_script.h"

#include "platform/qt/gui_application.h"
#include "toolkit/dialog/dialog_manager.h"

#include <utility>

namespace orva {

namespace {

DialogScript*& active() {
  static DialogScript* script = nullptr;
  return script;
}

// The running modal dialog with the identifier that no button has ended yet, else nullptr.
platform::NativeDialog* stillRunning(int dialogId) {
  const DialogTable& table = dialogTable();
  if (table.modalDialog != dialogId || table.modalEnded) return nullptr;
  return nativeDialog(dialogId);
}

}  // namespace

DialogScript* activeDialogScript() { return active(); }

DialogScript::DialogScript() : previous_(std::exchange(active(), this)) {}

DialogScript::~DialogScript() { active() = previous_; }

DialogScript& DialogScript::next() {
  answers_.emplace_back();
  return *this;
}

DialogScript& DialogScript::add(Step step) {
  if (answers_.empty()) answers_.emplace_back();
  answers_.back().push_back(std::move(step));
  return *this;
}

DialogScript& DialogScript::type(int field, std::string_view text) {
  return add({Step::Type, field, std::string(text), 0, platform::DialogKey::Escape});
}

DialogScript& DialogScript::focus(int field) { return add({Step::Focus, field, {}, 0, platform::DialogKey::Escape}); }

DialogScript& DialogScript::press(int field) { return add({Step::Press, field, {}, 0, platform::DialogKey::Escape}); }

DialogScript& DialogScript::choose(int field, int item) {
  return add({Step::Choose, field, {}, item, platform::DialogKey::Escape});
}

DialogScript& DialogScript::key(platform::DialogKey key) { return add({Step::Key, 0, {}, 0, key}); }

bool DialogScript::answerModal(int dialogId) {
  platform::NativeDialog* native = nativeDialog(dialogId);
  if (native == nullptr) return false;
  Shown seen{dialogId, native->caption(), native->x(), native->y(), {}, {}, {}};
  for (int index = 0; index < native->fieldCount(); ++index) {
    const int id = native->fieldTemplate(index).id;
    seen.texts[id] = native->fieldText(index);
    seen.checks[id] = native->check(index);
    seen.enabled[id] = native->isFieldEnabled(index);
  }
  shown_.push_back(std::move(seen));
  if (next_ >= answers_.size()) return false;
  platform::runInEventLoop([dialogId, steps = answers_[next_++]] {
    for (const Step& step : steps) {
      platform::NativeDialog* dialog = stillRunning(dialogId);
      if (dialog == nullptr) return;
      const int index = dialog->fieldIndex(step.field);
      switch (step.kind) {
        case Step::Type:
          if (index >= 0) platform::simulateFieldTyping(*dialog, index, step.text);
          break;
        case Step::Focus:
          if (index >= 0) platform::simulateFieldFocus(*dialog, index);
          break;
        case Step::Press:
          if (index >= 0) platform::simulateFieldPress(*dialog, index);
          break;
        case Step::Choose:
          if (index >= 0) platform::simulateFieldChoice(*dialog, index, step.item);
          break;
        case Step::Key: platform::simulateDialogKey(*dialog, step.key); break;
      }
    }
    if (platform::NativeDialog* dialog = stillRunning(dialogId)) platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
  return true;
}

}  // namespace orva
