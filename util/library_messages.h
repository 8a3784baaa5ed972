#pragma once
// The library's message boxes: information, warnings and questions that every subsystem uses,
// all titled "Tavrolen Library Message" (kLibraryMessageTitle, toolkit/core/message_box.h). Texts
// are fixed-width fields; the boxes show them without their trailing blanks. The answers are read
// back as the toolkit keeps them (WDialogInfo code 4), so a box that could not be shown leaves the
// previous answer, which a question then reads.

#include <string_view>

#include "base/diagnostics.h"
#include "toolkit/core/message_box.h"

namespace orva {

// Information box with an OK button.
void LibMessage(std::string_view text);

// Warning box (exclamation icon) with an OK button.
void LibNotice(std::string_view text);

// OK/Cancel box; cancelled is true unless it was answered with OK (Cancel, Escape and the close
// box all cancel).
void LibConfirm(std::string_view text, bool& cancelled);

// Yes/No question whose default button is Yes when answer is true on entry, else No; answer
// becomes true for Yes.
void LibAskDefault(std::string_view text, bool& answer);

// Yes/No warning question with No as the default; answer is true for Yes.
void LibAsk(std::string_view text, bool& answer);

// Three-way question in the library's own dialog (Yes, No, Cancel). Yes: yes true, cancelled
// false; No: both false; Cancel: cancelled true and yes as it was. Any other way out of the
// dialog leaves both as they were.
void LibYesNoCancel(std::string_view text, bool& yes, bool& cancelled);

// The program's diagnostics sink: each report at once in a library box, a message as LibMessage
// shows it, a notice as LibNotice. For the thread that runs the event loop.
class LibraryMessageSink final : public DiagnosticsSink {
 public:
  void report(DiagnosticKind kind, std::string_view text) override;
};

}  // namespace orva
