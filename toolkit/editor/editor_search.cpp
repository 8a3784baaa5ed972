// Find and replace in the editor (see editor_search.h).

#include "toolkit/editor/editor_search.h"

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_procedure.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <string>
#include <utility>

namespace orva {

namespace {

// The notice tags of the find dialogs: one per editor window, apart from the dialog table's.
constexpr int kFindDialogTagBase = -1000;

// Spreads the flag bits into the control's options in the order down, whole word, match case; 5
// means down with matching case.
platform::EditorFindOptions findOptions(int flags) {
  return {(flags & kFindDown) != 0, (flags & kFindWholeWord) != 0, (flags & kFindMatchCase) != 0};
}

// The dialog's texts and switches into the record.
void readFindDialog(EditorRecord& record) {
  platform::NativeDialog& dialog = *record.findDialog;
  // A field the template lacks reads as empty, and longer text is cut at kFindTextLimit.
  const auto text = [&dialog](int field) {
    const int index = dialog.fieldIndex(field);
    return index < 0 ? std::string() : dialog.fieldText(index).substr(0, kFindTextLimit);
  };
  const auto checked = [&dialog](int field) {
    const int index = dialog.fieldIndex(field);
    return index >= 0 && dialog.check(index) == 1;
  };
  record.findText = text(kFindTextField);
  // The Find dialog has no replace field, so the replacement typed earlier survives its use.
  if (dialog.fieldIndex(kReplaceTextField) >= 0) record.replaceText = text(kReplaceTextField);
  int flags = 0;
  if (checked(kWholeWordField)) flags |= kFindWholeWord;
  if (checked(kMatchCaseField)) flags |= kFindMatchCase;
  // The Replace dialog has no direction: it searches down.
  if (dialog.fieldIndex(kSearchUpField) < 0 || !checked(kSearchUpField)) flags |= kFindDown;
  record.findFlags = flags;
}

// Fields missing from the template are skipped, which lets the same steps fill both the Find and
// the Replace dialog.
void fillFindDialog(const EditorRecord& record) {
  platform::NativeDialog& dialog = *record.findDialog;
  const auto put = [&dialog](int field, const std::string& text) {
    if (const int index = dialog.fieldIndex(field); index >= 0) dialog.setFieldText(index, text);
  };
  const auto check = [&dialog](int field, bool on) {
    if (const int index = dialog.fieldIndex(field); index >= 0) dialog.setCheck(index, on ? 1 : 0);
  };
  put(kFindTextField, record.findText);
  put(kReplaceTextField, record.replaceText);
  check(kWholeWordField, (record.findFlags & kFindWholeWord) != 0);
  check(kMatchCaseField, (record.findFlags & kFindMatchCase) != 0);
  check(kSearchUpField, (record.findFlags & kFindDown) == 0);
  check(kSearchDownField, (record.findFlags & kFindDown) != 0);
}

void findDialogNotice(EditorRecord& record, const platform::DialogNotice& notice) {
  using Notice = platform::DialogNotice;
  const bool pressed = notice.type == Notice::Command || notice.type == Notice::EnterKey;
  if (!pressed || record.findDialog == nullptr) return;
  // Enter counts as Find Next whatever field has the focus.
  const int button = notice.type == Notice::EnterKey ? kFindNextButton : notice.field;
  if (button == kDialogButtonCancel) {
    // Cancel hides the dialog but keeps the object until the next opening or the window's
    // destruction. Its texts are not read, so changes typed since the last button are dropped.
    record.findDialog->hide();
    YYEditFindHook(record.window, button);
    return;
  }
  // The record is brought up to date before acting, because the search functions take their texts
  // and flags from it and not from the dialog.
  readFindDialog(record);
  if (button == kFindNextButton) {
    YYEditFindNext(record);
  } else if (button == kReplaceButton && !record.switches.readOnly) {
    YYEditReplaceOnce(record);
  } else if (button == kReplaceAllButton && !record.switches.readOnly) {
    editorReplaceAll(record);
  }
}

// The find dialogs' notices go to their editors, every other to the dialog toolkit.
void installFindDialogSink() {
  static bool installed = false;
  // A second installation would wrap this sink in itself, so it happens once per run.
  if (installed) return;
  installed = true;
  // The toolkit's own sink has to be in place first; it is then taken out and kept in the lambda
  // for all other tags.
  installDialogProcedure();
  platform::DialogNoticeSink toolkit = platform::setDialogNoticeSink(nullptr);
  platform::setDialogNoticeSink([toolkit](int tag, const platform::DialogNotice& notice) {
    // Reverses the tag given in openEditorFindDialog: window 3 has tag -1003, and -1000 - (-1003)
    // = 3.
    const int window = kFindDialogTagBase - tag;
    if (tag <= kFindDialogTagBase && tag > kFindDialogTagBase - kWindowSlots) {
      // The record is looked up for each notice, so one for a window that is no longer an editor
      // is dropped.
      if (EditorRecord* record = editorRecord(window); record != nullptr) findDialogNotice(*record, notice);
      return;
    }
    if (toolkit) toolkit(tag, notice);
  });
}

}  // namespace

bool openEditorFindDialog(EditorRecord& record, bool replace) {
  installFindDialogSink();
  // An editor has one find dialog at a time: opening Replace removes an open Find, and the other
  // way round.
  record.findDialog.reset();
  const auto& dialogs = resources().dialogs;
  const auto found = dialogs.find(replace ? kReplaceDialogTemplate : kFindDialogTemplate);
  if (found == dialogs.end()) return false;
  platform::NativeDialog::Options options;
  options.dialogTemplate = &found->second;
  options.tag = kFindDialogTagBase - record.window;
  options.window = &editorNativeWindow(record);
  record.findDialog = platform::NativeDialog::create(options);
  if (record.findDialog == nullptr) return false;
  // Filled before it is shown, so the person sees the last texts and switches at once.
  fillFindDialog(record);
  record.findDialog->show(true);
  record.findDialog->focusField(record.findDialog->fieldIndex(kFindTextField));
  return true;
}

int YYEditFindNext(EditorRecord& record) {
  platform::NativeEditor& control = *record.control;
  const int start = control.selectionStart();
  const int end = control.selectionEnd();
  const platform::EditorFindOptions options = findOptions(record.findFlags);
  const bool selected = end > start;
  // With a selection the search starts one character further on, or it would find the selected
  // match again. For a selection from 4 to 7, searching down starts at 5 and searching up at 6.
  const int from = options.down ? start + (selected ? 1 : 0) : end - (selected ? 1 : 0);
  // Empty find text counts as not found and leads to the same box as reaching the end.
  const int found = record.findText.empty() ? -1 : control.find(record.findText, from, options);
  if (found < 0) {
    editorMessageBox(record, kButtonsOk, kIconInformation, "End of text reached", "Find");
    return 0;
  }
  control.select(found, found + static_cast<int>(record.findText.size()));
  control.scrollCaretIntoView();
  return 1;
}

// Replaces the selection when it is an occurrence of the find text, then moves to the next one. A
// first press with nothing matching selected therefore just finds. The result tells whether
// another occurrence was found, not whether something was replaced.
int YYEditReplaceOnce(EditorRecord& record) {
  platform::NativeEditor& control = *record.control;
  const int start = control.selectionStart();
  const int end = control.selectionEnd();
  platform::EditorFindOptions same = findOptions(record.findFlags);
  // The test looks at the selection itself, so it searches down from its start whatever the
  // dialog's direction, without the whole-word rule. Matching case still applies.
  same.down = true;
  same.wholeWord = false;
  const bool isFindText = !record.findText.empty() && end - start == static_cast<int>(record.findText.size()) &&
                          control.find(record.findText, start, same) == start;
  // The change is reported only when the control accepted the replacement.
  if (isFindText && control.replaceSelection(record.replaceText)) editorTextChanged(record);
  return YYEditFindNext(record);
}

void editorReplaceAll(EditorRecord& record) {
  // Starting with an empty selection at the top covers the text before the caret too, and makes
  // the first round a plain find.
  record.control->select(0, 0);
  // Each round replaces the match the round before selected and finds the next. The loop ends when
  // the find fails, so the person sees "End of text reached" once at the end.
  while (YYEditReplaceOnce(record) == 1) {
  }
}

}  // namespace orva
