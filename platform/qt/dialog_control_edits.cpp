// Edit controls: one-line and multi-line text fields.

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/line_edit_control.h"
#include "platform/qt/line_view.h"
#include "platform/qt/tab_stops.h"
#include "platform/qt/window_styles.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextCursor>

namespace orva::platform {

namespace {

// Letters typed into an ES_UPPERCASE or ES_LOWERCASE field change their case.
QString inFieldCase(const QString& text, unsigned int style) {
  // Upper case wins when a style has both bits.
  if ((style & kEsUpperCase) != 0) return text.toUpper();
  if ((style & kEsLowerCase) != 0) return text.toLower();
  return text;
}

// A multi-line field keeps its lines apart with CR LF, as the program writes them; its widget with
// LF.
QString withLineFeeds(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Expects bare LF, as toPlainText gives it: "a\nb" becomes "a\r\nb". Text that already held CR LF
// would get a second CR.
QString withCrLf(const QString& text) { return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")); }

void styleLineEdit(QLineEdit* edit, unsigned int style) {
  Qt::Alignment alignment = Qt::AlignLeft;
  if ((style & kEsCenter) != 0) alignment = Qt::AlignHCenter;
  // Tested after centring, so right alignment wins when both bits are set.
  if ((style & kEsRight) != 0) alignment = Qt::AlignRight;
  edit->setAlignment(alignment | Qt::AlignVCenter);
  edit->setReadOnly((style & kEsReadOnly) != 0);
  edit->setFrame((style & kWsBorder) != 0);
  if ((style & kEsPassword) != 0) edit->setEchoMode(QLineEdit::Password);
}

// A multi-line field: Enter presses the default button unless the field has ES_WANTRETURN.
class TextEditControl final : public DialogControl, public QObject {
 public:
  TextEditControl(const ControlTemplate& spec, QPlainTextEdit* edit, Notify notify)
      : DialogControl(spec, edit), edit_(edit), notify_(std::move(notify)) {
    edit->setReadOnly((spec.style & kEsReadOnly) != 0);
    // Tab moves on to the next field instead of being typed into the text.
    edit->setTabChangesFocus(true);
    if ((spec.style & kWsBorder) == 0) edit->setFrameStyle(QFrame::NoFrame);
    edit->installEventFilter(this);
    // textChanged comes for every change, by the user or the program, which is why setText blocks
    // it. The lambda holds this, so the control must exist as long as the widget can change its
    // text.
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { notify_(noticeOf(DialogNotice::TextEdited)); });
  }
  void setText(const QString& text) override {
    // Keeps the program's own text from being reported as an edit; the signals come back when this
    // object goes out of scope.
    const QSignalBlocker quiet(edit_);
    edit_->setPlainText(withLineFeeds(text));
    // Text set by the program counts as unmodified, so modified() tells only of changes made
    // since.
    edit_->document()->setModified(false);
  }
  QString text() const override { return withCrLf(edit_->toPlainText()); }
  void selectAll() override { edit_->selectAll(); }
  void deselect() override {
    QTextCursor cursor = edit_->textCursor();
    cursor.clearSelection();
    // textCursor gives a copy, so the cleared selection takes effect only once the cursor is set
    // back. The caret stays where it was.
    edit_->setTextCursor(cursor);
  }
  bool readOnly() const override { return edit_->isReadOnly(); }
  void setReadOnly(bool readOnly) override { edit_->setReadOnly(readOnly); }
  bool modified() const override { return edit_->document()->isModified(); }
  void setModified(bool modified) override { edit_->document()->setModified(modified); }
  bool setTabStops(const std::vector<int>& stops) override {
    // The stops belong to the document's default text option: a changed copy of it is set back,
    // which leaves its other settings to withTabStops, and the viewport is then repainted.
    edit_->document()->setDefaultTextOption(withTabStops(edit_->document()->defaultTextOption(), stops));
    edit_->viewport()->update();
    return true;
  }
  std::vector<int> tabStops() const override { return tabStopsOf(edit_->document()->defaultTextOption()); }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Returning false lets the edit handle the event as usual.
    if (event->type() != QEvent::KeyPress || (spec().style & kEsWantReturn) != 0) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main key, Key_Enter the one on the keypad. Modifiers are not looked at, so
    // Shift+Enter counts too.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    notify_(noticeOf(DialogNotice::EnterKey));
    // True ends the event here, so no line break gets into the text.
    return true;
  }

 private:
  QPlainTextEdit* edit_;
  Notify notify_;
};

// A read-only multi-line field with a vertical scroll bar (the head of a file shown before its
// import) is a view that lays out only the lines it shows, so that a head of thousands of lines
// costs little; it takes no typing and stays read-only.
class LineViewControl final : public DialogControl {
 public:
  LineViewControl(const ControlTemplate& spec, LineView* view) : DialogControl(spec, view), view_(view) {
    if ((spec.style & kWsBorder) == 0) view->setFrameStyle(QFrame::NoFrame);
  }
  void setText(const QString& text) override { view_->setPlainText(withLineFeeds(text)); }
  QString text() const override { return withCrLf(view_->plainText()); }
  // Fixed, as setReadOnly is not overridden and the base's version does nothing.
  bool readOnly() const override { return true; }
  bool setTabStops(const std::vector<int>& stops) override {
    view_->setTextOption(withTabStops(view_->textOption(), stops));
    return true;
  }
  std::vector<int> tabStops() const override { return tabStopsOf(view_->textOption()); }

 private:
  LineView* view_;
};

// All three bits must be set, hence the comparison with the whole mask; a read-only multi-line
// field without the scroll bar becomes a TextEditControl.
bool isLineView(unsigned int style) {
  constexpr unsigned int kReadOnlyScrolling = kEsMultiLine | kEsReadOnly | kWsVScroll;
  return (style & kReadOnlyScrolling) == kReadOnlyScrolling;
}

}  // namespace

// The widget that is placed and the edit inside it are passed separately, so that a control may
// wrap the edit in a larger widget; a plain field passes the same one twice.
LineEditControl::LineEditControl(const ControlTemplate& spec, QWidget* widget, QLineEdit* edit, const Notify& notify)
    : DialogControl(spec, widget), edit_(edit) {
  styleLineEdit(edit, spec.style);
  // Qt emits textEdited for the user's edits only, so the setText below does not call this lambda
  // again.
  QObject::connect(edit, &QLineEdit::textEdited, [this, notify](const QString& text) {
    // this->spec() names the member function; plain spec would mean the constructor's parameter,
    // which the lambda does not capture.
    const QString cased = inFieldCase(text, this->spec().style);
    if (cased != text) {
      // QLineEdit::setText moves the cursor to the end and clears the modified mark, so both are
      // restored. In an upper-case field, typing b between A and C gives "AbC" with the cursor at
      // 2; it becomes "ABC" with the cursor back at 2.
      const int cursor = edit_->cursorPosition();
      edit_->setText(cased);
      edit_->setCursorPosition(cursor);
      edit_->setModified(true);
    }
    // Sent after the change of case, so a receiver that reads the field gets the final text.
    notify(noticeOf(DialogNotice::TextEdited));
  });
}

std::unique_ptr<DialogControl> makeEditControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& notify) {
  // Has to come before the multi-line test, which these fields would pass too. A line view gets no
  // notify because it takes no edits.
  if (isLineView(spec.style)) return std::make_unique<LineViewControl>(spec, new LineView(dialog));
  if ((spec.style & kEsMultiLine) != 0) {
    return std::make_unique<TextEditControl>(spec, new QPlainTextEdit(dialog), notify);
  }
  auto* edit = new QLineEdit(dialog);
  return std::make_unique<LineEditControl>(spec, edit, edit, notify);
}

}  // namespace orva::platform
