// The editor on Qt (see native_editor.h): a pane replacing the window's central widget, holding
// the control and the command line, with the client widget hidden inside it.

#include "platform/qt/native_editor.h"

#include "platform/qt/editor_control.h"
#include "platform/qt/editor_formats_qt.h"
#include "platform/qt/editor_painting.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/native_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/rich_text_document.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTextCursor>
#include <QTextFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace orva::platform {

namespace {

// Used by setFont when the request's height is zero or negative.
constexpr int kEditorDefaultPixelHeight = 16;
// Longer histories scroll inside the drop-down list.
constexpr int kEditorHistoryLinesShown = 10;

// Faces 1 and 4 are the fixed-width ones. setFont tests the same two numbers for its style hint,
// so both places must change together.
QString editorFontFamily(int face) {
  switch (face) {
    case 1:
    case 4: return QStringLiteral("DejaVu Sans Mono");
    case 2: return QStringLiteral("DejaVu Serif");
    default: return QStringLiteral("DejaVu Sans");
  }
}

// Windows-1252 text with CR LF and lone CR as the line breaks Qt reads (LF), in one pass.
QString editorTextWithLineFeeds(std::string_view text) {
  // One UTF-16 unit per input byte is the most that can be needed, since a line break only
  // shrinks. "a\r\nb\rc" has 6 bytes and gives 5 units; the truncate below cuts off the unwritten
  // rest.
  QString converted(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  char16_t* const start = reinterpret_cast<char16_t*>(converted.data());
  char16_t* out = start;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\r') {
      *out++ = windows1252Code(text[k]);
      continue;
    }
    *out++ = u'\n';
    // Steps over the LF of a pair, so that CR LF counts as one break.
    if (k + 1 < text.size() && text[k + 1] == '\n') ++k;
  }
  converted.truncate(out - start);
  return converted;
}

// Owns a document while no editor shows it. The destructor deletes it unless release() has handed
// it on; release() leaves null behind, which makes the later delete harmless.
class KeptEditorDocument final : public EditorDocument {
 public:
  explicit KeptEditorDocument(QTextDocument* document) : document_(document) {}
  ~KeptEditorDocument() override { delete document_; }
  KeptEditorDocument(const KeptEditorDocument&) = delete;
  KeptEditorDocument& operator=(const KeptEditorDocument&) = delete;
  QTextDocument* release() { return std::exchange(document_, nullptr); }

 private:
  QTextDocument* document_;
};

class QtEditor;

// Keys of the command line go to the listener before the line sees them.
class EditorCommandLineFilter final : public QObject {
 public:
  // The parent is the command line itself, so the filter is deleted together with it, while the
  // editor it refers to still exists.
  EditorCommandLineFilter(QtEditor& editor, QObject* parent) : QObject(parent), editor_(editor) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtEditor& editor_;
};

// Works in two directions: the program calls the NativeEditor methods, while the control calls the
// ControlHooks methods before it acts on a key, an insertion, a menu request or a paint. Positions
// are character offsets into the document, with a line break counting as one. The editor owns the
// document shown, the pane owns the widgets, and the listener is held by reference and must
// outlive the editor.
class QtEditor final : public NativeEditor, public ControlHooks {
 public:
  QtEditor(NativeWindow& window, const EditorOptions& options, EditorListener& listener);
  ~QtEditor() override;

  void loadText(std::string_view text) override;
  void clear() override;
  std::string text(std::string_view lineEnd) const override;
  void loadRuns(const RichTextRuns& runs) override;
  RichTextRuns runs() const override;
  // Qt counts a paragraph mark after the last line as well; without it an empty document has
  // length 0.
  int length() const override { return document().characterCount() - 1; }
  int lineCount() const override { return document().blockCount(); }
  int lineOf(int position) const override { return document().findBlock(clamped(position)).blockNumber(); }
  // Out-of-range lines are pulled in: a negative one gives the start of the first line, one past
  // the end the start of the last.
  int lineStart(int line) const override {
    const QTextBlock block = document().findBlockByNumber(std::clamp(line, 0, lineCount() - 1));
    return block.position();
  }
  bool replaceSelection(std::string_view text) override;

  void select(int anchor, int caret) override;
  int selectionStart() const override { return control_->textCursor().selectionStart(); }
  int selectionEnd() const override { return control_->textCursor().selectionEnd(); }
  void scrollCaretIntoView() override { control_->ensureCursorVisible(); }
  int firstVisibleLine() const override { return control_->firstVisibleLine(); }
  void scrollToLine(int line) override { control_->scrollToLine(line); }
  void scrollBy(int steps, bool pages) override;
  bool isShown() const override { return control_->area().isVisible(); }

  bool isModified() const override { return document().isModified(); }
  void setModified(bool modified) override { document().setModified(modified); }
  bool canUndo() const override { return document().isUndoAvailable(); }
  bool canRedo() const override { return document().isRedoAvailable(); }
  void resetUndo() override { document().clearUndoRedoStacks(); }
  void undo() override { control_->undo(); }
  void redo() override { control_->redo(); }
  void cut() override;
  void copy() override { control_->copy(); }
  void deleteSelection() override;
  void paste() override { control_->paste(); }
  bool clipboardHasText() const override;
  std::string clipboardText() const override;

  bool selectionUnprotected() const override;
  void setProtected(int start, int end, bool on) override;
  void setOverwrite(bool on) override { control_->setOverwriteMode(on); }
  bool overwrite() const override { return control_->overwriteMode(); }
  // Only stored here. It is checked when something is inserted, so text already longer stays
  // whole, and loading is not limited.
  void setTextLimit(int characters) override { limit_ = characters; }
  EditorFontMetrics setFont(const EditorFontRequest& request) override;

  std::unique_ptr<EditorDocument> takeDocument() override;
  void putDocument(std::unique_ptr<EditorDocument> document) override;

  void focus(EditorPart part) override;
  void setCustomPainted(bool on) override {
    customPainted_ = on;
    control_->area().viewport()->update();
  }

  void setCommandText(std::string_view text, int caret) override;
  std::string commandText() const override { return commandEdit_ == nullptr ? std::string() : toWindows1252(commandEdit_->text()); }
  void selectCommandText() override {
    if (commandEdit_ != nullptr) commandEdit_->selectAll();
  }
  int historyCount() const override { return history_ == nullptr ? 0 : history_->count(); }
  std::string historyEntry(int index) const override {
    return history_ == nullptr ? std::string() : toWindows1252(history_->itemText(index));
  }
  void insertHistory(int index, std::string_view text) override;
  void removeHistory(int index) override;
  void selectHistory(int index) override;
  int historySelection() const override { return historyShown_; }
  int findHistory(std::string_view prefix) const override;
  bool historyDropped() const override { return history_ != nullptr && history_->view()->isVisible(); }

  // Both widgets are cast to QWidget before they become void pointers, so the receiver can cast
  // back to QWidget whichever part it asked for. The command line's handle is null when there is
  // none.
  void* handle(EditorPart part) const override {
    return part == EditorPart::Text ? static_cast<QWidget*>(&control_->area()) : static_cast<QWidget*>(commandEdit_);
  }
  void* viewportHandle() const override { return control_->area().viewport(); }

  // ControlHooks
  bool keyTaken(QKeyEvent& event) override;
  bool insertAllowed(int characters) override;
  void contextMenu(const QContextMenuEvent& event) override;
  void focusTaken() override { listener_.focusTaken(EditorPart::Text); }
  bool painted(QWidget& viewport, const QPaintEvent& event) override;

  EditorCharFormat charFormat(int start, int end) const override {
    return rangeCharFormat(document(), clamped(start), clamped(end), control_->textCursor().charFormat());
  }
  void setCharFormat(int start, int end, const EditorCharFormat& change) override;
  EditorParaFormat paraFormat(int start, int end) const override {
    return rangeParaFormat(document(), clamped(start), clamped(end));
  }
  void setParaFormat(int start, int end, const EditorParaFormat& change) override {
    const QuietChange quiet(*this);
    applyParaFormat(document(), clamped(start), clamped(end), change);
  }
  int find(std::string_view text, int from, const EditorFindOptions& options) const override {
    return findInDocument(document(), text, from, options);
  }
  std::string rangeText(int start, int end, std::string_view lineEnd) const override;
  int print(const EditorPrintRequest& request) const override { return printDocument(document(), request); }
  bool chooseFont(EditorFontChoice& choice) override { return runFontDialog(frame_, choice); }
  // An empty prompt hides the label, which leaves the row's full width to the command line.
  void setPrompt(std::string_view text) override {
    if (prompt_ == nullptr) return;
    prompt_->setText(fromWindows1252(text));
    prompt_->setVisible(!text.empty());
  }
  std::string prompt() const override { return prompt_ == nullptr ? std::string() : toWindows1252(prompt_->text()); }
  void repaint() override { control_->area().viewport()->update(); }
  int visibleHeight() const override { return control_->area().viewport()->height(); }

  // The result goes back through the event filter: true keeps the key from the line.
  bool commandKeyTaken(QKeyEvent& event) { return listener_.keyPressed(EditorPart::CommandLine, editorKey(event)); }
  void commandFocusTaken() { listener_.focusTaken(EditorPart::CommandLine); }

 private:
  // Asks the control, not shown_, because shown_ is null for a moment while takeDocument changes
  // documents.
  QTextDocument& document() const { return *control_->document(); }
  // length() itself is allowed: it is the caret's place after the last character.
  int clamped(int position) const { return std::clamp(position, 0, length()); }
  static EditorKey editorKey(const QKeyEvent& event);
  bool rangeProtected(int start, int end) const;
  bool limitAllows(int characters) const;
  // False when the range holds protected text and the listener refuses its change.
  bool changeAllowed(int start, int end);
  // The range a key would change, or false for a key that changes nothing.
  bool keyChange(const QKeyEvent& event, int& start, int& end, int& inserted) const;
  // Takes ownership of the document given and deletes the one shown before.
  void showDocument(QTextDocument* document);
  // The caret's top-left corner in screen pixels.
  void caretScreenPosition(int& x, int& y) const;
  // A template because QTextEdit and QPlainTextEdit share these signal names but no base class
  // that declares them. With pane_ as context the connections end when the pane is deleted.
  // Selection notices ignore quiet_, and one caret move that drops a selection can send two, so
  // the listener must cope with repeats.
  template <class Control>
  void connectNotices(Control* control) {
    QObject::connect(control, &Control::textChanged, pane_, [this] {
      if (quiet_ == 0) listener_.textChanged();
    });
    QObject::connect(control, &Control::cursorPositionChanged, pane_, [this] { listener_.selectionChanged(); });
    QObject::connect(control, &Control::selectionChanged, pane_, [this] { listener_.selectionChanged(); });
  }
  // Programmatic changes give no text-change notice.
  struct QuietChange {
    explicit QuietChange(QtEditor& editor) : editor_(editor) { ++editor_.quiet_; }
    ~QuietChange() { --editor_.quiet_; }
    QtEditor& editor_;
  };

  // These three clear themselves when Qt destroys the widget, which lets the destructor see
  // whether the window went first.
  QPointer<QMainWindow> frame_;
  QPointer<QWidget> client_;
  QPointer<QWidget> pane_;
  TextControl* control_ = nullptr;
  QComboBox* history_ = nullptr;
  // The history entry shown in the command line, -1 none: the list's own current item is not
  // it, since the person's typing makes the line no entry while the list keeps its item.
  int historyShown_ = -1;
  // Null without a command line, as prompt_ is; history_ is set only for the kind with a list.
  // Methods touching them test for that.
  QLineEdit* commandEdit_ = nullptr;
  QLabel* prompt_ = nullptr;
  EditorListener& listener_;
  QTextDocument* shown_ = nullptr;  // owned: never a child of the control
  int limit_ = INT_MAX;
  int quiet_ = 0;
  bool rich_ = false;
  bool customPainted_ = false;
};

// A key the listener takes ends here. Gaining focus is only reported and then handled as usual, or
// the line would not get its caret.
bool EditorCommandLineFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) return editor_.commandKeyTaken(*static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::FocusIn) editor_.commandFocusTaken();
  return QObject::eventFilter(watched, event);
}

// Puts the pane in the window's place for its central widget. The order counts: the control gets
// its document first, then the pane is laid out, and the notices are connected last.
QtEditor::QtEditor(NativeWindow& window, const EditorOptions& options, EditorListener& listener)
    : frame_(static_cast<QMainWindow*>(window.frameHandle())), listener_(listener) {
  // Taken out first, since setCentralWidget would delete the widget it replaces.
  client_ = frame_->takeCentralWidget();
  pane_ = new QWidget(frame_);
  auto* column = new QVBoxLayout(pane_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QAbstractScrollArea* area = nullptr;
  rich_ = options.richText;
  if (options.richText) {
    // control_ and area point to the same object, once through the interface common to both kinds
    // and once as a widget.
    auto* rich = new EditorControl<QTextEdit>(*this, pane_);
    control_ = rich;
    area = rich;
  } else {
    auto* plain = new EditorControl<QPlainTextEdit>(*this, pane_);
    control_ = plain;
    area = plain;
  }
  area->setFrameShape(QFrame::StyledPanel);
  control_->setReadOnly(options.readOnly);
  control_->setWrapping(options.wrapLines);
  // shown_ is still null here, so there is no former document to delete.
  showDocument(control_->newDocument());
  column->addWidget(area, 1);

  auto* commandRow = new QWidget(pane_);
  auto* row = new QHBoxLayout(commandRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // 2 asks for a line with a history list, 1 for a plain line; with other values the row stays
  // empty and is hidden.
  if (options.commandLine == 2) {
    history_ = new QComboBox(commandRow);
    history_->setEditable(true);
    // Enter must not add entries by itself, as the program fills the list through insertHistory.
    // The completer goes too, or it would finish the person's typing from the list.
    history_->setInsertPolicy(QComboBox::NoInsert);
    history_->setCompleter(nullptr);
    history_->setMaxVisibleItems(kEditorHistoryLinesShown);
    commandEdit_ = history_->lineEdit();
    row->addWidget(history_, 1);
    // Sent only for a choice the person makes, so changes to the list from the program leave
    // historyShown_ to the methods making them.
    QObject::connect(history_, &QComboBox::activated, pane_, [this](int index) { historyShown_ = index; });
  } else if (options.commandLine == 1) {
    commandEdit_ = new QLineEdit(commandRow);
    row->addWidget(commandEdit_, 1);
  }
  if (commandEdit_ != nullptr) {
    prompt_ = new QLabel(commandRow);
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->hide();
    row->insertWidget(0, prompt_);
    // textEdited comes from typing but not from setText, so selectHistory can fill the line
    // without losing its entry.
    QObject::connect(commandEdit_, &QLineEdit::textEdited, pane_, [this] { historyShown_ = -1; });
    commandEdit_->installEventFilter(new EditorCommandLineFilter(*this, commandEdit_));
    column->addWidget(commandRow);
  } else {
    commandRow->hide();
  }
  // The client stays behind the pane, hidden, with the control's size.
  if (client_ != nullptr) {
    // From here the client is a child of the pane and would be deleted with it; the destructor
    // moves it back first.
    client_->setParent(pane_);
    client_->hide();
  }
  frame_->setCentralWidget(pane_);
  // The pane takes its size now, while its text is empty: each later change of the control's
  // width lays out every line of the text again.
  pane_->show();
  if (frame_->layout() != nullptr) frame_->layout()->activate();
  // The listener hears the control only from now on: what the set-up does is no notice.
  if (options.richText) {
    // The cast holds because the same option chose the control's class above.
    connectNotices(static_cast<QTextEdit*>(area));
  } else {
    connectNotices(static_cast<QPlainTextEdit*>(area));
  }
}

// Undoes the constructor in an order that matters. Making the client the central widget again
// takes it out of the pane, so deleting the pane does not delete it. The document goes last, after
// the control that shows it. If the window was destroyed first, the pane went with it and its
// pointer is null, but the document, being no child of the control, is still there to delete.
QtEditor::~QtEditor() {
  if (frame_ != nullptr) {
    frame_->takeCentralWidget();
    if (client_ != nullptr) {
      frame_->setCentralWidget(client_);
      client_->show();
    }
  }
  delete pane_.data();
  delete shown_;
}

// The control is switched to the new document before the former is deleted, so it does not point
// at a freed one in between. A null former is fine.
void QtEditor::showDocument(QTextDocument* document) {
  const QuietChange quiet(*this);
  QTextDocument* former = std::exchange(shown_, document);
  control_->setDocument(document);
  delete former;
}

void QtEditor::loadText(std::string_view text) {
  const QuietChange quiet(*this);
  control_->setPlainText(editorTextWithLineFeeds(text));
  select(0, 0);
  // Loading is no edit: undo must not lead back to the earlier text, and the fresh text counts as
  // unmodified.
  document().clearUndoRedoStacks();
  document().setModified(false);
}

void QtEditor::loadRuns(const RichTextRuns& runs) {
  // A plain control keeps no formats, so only the characters are used. Paragraphs "a" and "b" are
  // joined to "a\r\nb", which loadText splits again.
  if (!rich_) {
    std::string plain;
    for (std::size_t k = 0; k < runs.paragraphs.size(); ++k) {
      if (k > 0) plain += "\r\n";
      for (const TextRun& run : runs.paragraphs[k].runs) plain += run.text;
    }
    loadText(plain);
    return;
  }
  // Laid out once, when shown: the text goes into a document no control shows yet.
  QTextDocument* fresh = control_->newDocument();
  // Recording is off while the runs go in, so that the first undo cannot empty the document.
  fresh->setUndoRedoEnabled(false);
  putRichTextRuns(*fresh, runs);
  fresh->setUndoRedoEnabled(true);
  fresh->setModified(false);
  showDocument(fresh);
  // Has to follow showDocument, because select() places its cursor in the document shown.
  select(0, 0);
}

RichTextRuns QtEditor::runs() const { return richTextRunsOf(document()); }

// Puts in an empty document instead of deleting the text, so the old undo steps go away with the
// old document.
void QtEditor::clear() {
  const QuietChange quiet(*this);
  QTextDocument* fresh = control_->newDocument();
  showDocument(fresh);
}

// Line ends go between lines, not after the last: lines "a" and "" give "a" and one line end. The
// reserve is a first guess, as a line end of two characters needs more room.
std::string QtEditor::text(std::string_view lineEnd) const {
  std::string result;
  result.reserve(static_cast<std::size_t>(document().characterCount()));
  for (QTextBlock block = document().begin(); block.isValid(); block = block.next()) {
    if (block != document().begin()) result += lineEnd;
    QString line = block.text();
    // Breaks inside a paragraph are stored as a separator character and come out as ordinary line
    // ends.
    line.replace(QChar::LineSeparator, fromWindows1252(lineEnd));
    result += toWindows1252(line);
  }
  return result;
}

// Returns false and changes nothing when the limit or protected text forbids it. The size is taken
// after conversion, so CR LF counts as one character. There is no quiet guard here: the listener
// hears this change as it hears typing.
bool QtEditor::replaceSelection(std::string_view text) {
  const QString inserted = editorTextWithLineFeeds(text);
  if (!insertAllowed(static_cast<int>(inserted.size()))) return false;
  QTextCursor editing = control_->textCursor();
  editing.insertText(inserted);
  // textCursor() returned a copy; setting it back puts the caret after the inserted text.
  control_->setTextCursor(editing);
  return true;
}

// The anchor may lie behind the caret: select(8, 3) selects 3 to 8 with the caret at 3.
void QtEditor::select(int anchor, int caret) {
  QTextCursor cursor(&document());
  cursor.setPosition(clamped(anchor));
  cursor.setPosition(clamped(caret), QTextCursor::KeepAnchor);
  control_->setTextCursor(cursor);
}

// The sign gives the direction and the size the number of steps: -3 with pages goes three pages
// up. The scroll bar stops at its ends by itself.
void QtEditor::scrollBy(int steps, bool pages) {
  QScrollBar* bar = control_->area().verticalScrollBar();
  const QAbstractSlider::SliderAction action =
      pages ? (steps < 0 ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd)
            : (steps < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
  for (int k = 0; k < std::abs(steps); ++k) bar->triggerAction(action);
}

void QtEditor::cut() {
  const QTextCursor cursor = control_->textCursor();
  // Without a selection the range is empty and so allowed, and the control then finds nothing to
  // cut.
  if (changeAllowed(cursor.selectionStart(), cursor.selectionEnd())) control_->cut();
}

// Leaves the clipboard alone, unlike cut(), but asks the same question about protected text.
void QtEditor::deleteSelection() {
  QTextCursor cursor = control_->textCursor();
  if (!cursor.hasSelection() || !changeAllowed(cursor.selectionStart(), cursor.selectionEnd())) return;
  cursor.removeSelectedText();
  control_->setTextCursor(cursor);
}

bool QtEditor::clipboardHasText() const {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

std::string QtEditor::clipboardText() const { return toWindows1252(QApplication::clipboard()->text()); }

// The range runs from start up to but not including end. A piece at 5 of length 3 covers 5 to 7,
// so it overlaps 7 to 9 but not 8 to 9. Blocks before the one holding start are not visited. Empty
// ranges are sorted out by the callers.
bool QtEditor::rangeProtected(int start, int end) const {
  for (QTextBlock block = document().findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      const bool overlaps = piece.position() < end && piece.position() + piece.length() > start;
      if (overlaps && piece.charFormat().boolProperty(kEditorProtectedProperty)) return true;
    }
  }
  return false;
}

bool QtEditor::selectionUnprotected() const {
  const QTextCursor cursor = control_->textCursor();
  // With no selection the caret's own format decides, which is normally that of the character
  // before it.
  if (!cursor.hasSelection()) return !cursor.charFormat().boolProperty(kEditorProtectedProperty);
  return !rangeProtected(cursor.selectionStart(), cursor.selectionEnd());
}

// Protection is a property of the character format, so it travels with the text when lines move.
// Merging changes this one property and keeps font, colour and the rest.
void QtEditor::setProtected(int start, int end, bool on) {
  const QuietChange quiet(*this);
  QTextCursor cursor(&document());
  cursor.setPosition(clamped(start));
  cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setProperty(kEditorProtectedProperty, on);
  cursor.mergeCharFormat(format);
}

// The font goes to the widget and the document alike, and to the command line and its list where
// they exist. The result reports the line height and the pixel size really used, which is the
// default if none was asked for.
EditorFontMetrics QtEditor::setFont(const EditorFontRequest& request) {
  QFont font(editorFontFamily(request.face));
  font.setStyleHint(request.face == 1 || request.face == 4 ? QFont::Monospace : QFont::AnyStyle);
  font.setPixelSize(request.pixelHeight > 0 ? request.pixelHeight : kEditorDefaultPixelHeight);
  control_->area().setFont(font);
  document().setDefaultFont(font);
  if (commandEdit_ != nullptr) commandEdit_->setFont(font);
  if (history_ != nullptr) history_->setFont(font);
  const QFontMetrics metrics(font);
  return {metrics.height(), font.pixelSize()};
}

void QtEditor::caretScreenPosition(int& x, int& y) const {
  // cursorRect is relative to the viewport, not to the whole control with its frame, so the
  // viewport does the mapping.
  const QPoint corner = control_->area().viewport()->mapToGlobal(control_->cursorRect().topLeft());
  x = corner.x();
  y = corner.y();
}

std::unique_ptr<EditorDocument> QtEditor::takeDocument() {
  const QuietChange quiet(*this);
  // shown_ is emptied first; otherwise showDocument would delete the very document being taken. An
  // empty one takes its place so that the control is not left without.
  QTextDocument* taken = std::exchange(shown_, nullptr);
  showDocument(control_->newDocument());
  return std::make_unique<KeptEditorDocument>(taken);
}

// Expects an object from takeDocument that is not null and not yet released, as the cast is
// unchecked. The document shown until now is deleted.
void QtEditor::putDocument(std::unique_ptr<EditorDocument> document) {
  showDocument(static_cast<KeptEditorDocument&>(*document).release());
}

void QtEditor::focus(EditorPart part) {
  // Falls back to the text when there is no command line.
  QWidget* target = part == EditorPart::CommandLine && commandEdit_ != nullptr ? static_cast<QWidget*>(commandEdit_)
                                                                              : &control_->area();
  target->setFocus(Qt::OtherFocusReason);
}

void QtEditor::setCommandText(std::string_view text, int caret) {
  if (commandEdit_ == nullptr) return;
  // Text from the program is no history entry, even if it equals one.
  historyShown_ = -1;
  commandEdit_->setText(fromWindows1252(text));
  commandEdit_->setCursorPosition(std::clamp(caret, 0, static_cast<int>(commandEdit_->text().size())));
}

void QtEditor::insertHistory(int index, std::string_view text) {
  if (history_ == nullptr) return;
  // The list shows an item of its own in the line when it gets its first one; the line keeps its text.
  const QString line = commandEdit_->text();
  history_->insertItem(index, fromWindows1252(text));
  commandEdit_->setText(line);
  // Keeps pointing at the same entry: with 2 shown, an insertion at 0 makes it 3 and one at 5
  // leaves it. With none shown, -1 stays below a valid index.
  if (historyShown_ >= index) ++historyShown_;
}

void QtEditor::removeHistory(int index) {
  if (history_ == nullptr || index < 0 || index >= history_->count()) return;
  const QString line = commandEdit_->text();
  history_->removeItem(index);
  commandEdit_->setText(line);
  // Removing the entry shown keeps its text in the line, now as no entry. With 3 shown, removing 1
  // makes it 2. After the reset to -1 the next test cannot hold, since index is at least 0.
  if (historyShown_ == index) historyShown_ = -1;
  if (historyShown_ > index) --historyShown_;
}

void QtEditor::selectHistory(int index) {
  if (history_ == nullptr) return;
  if (index >= 0 && index < history_->count()) {
    commandEdit_->setText(history_->itemText(index));
    historyShown_ = index;
    return;
  }
  // As the system's list does: with no entry shown the line is empty.
  if (historyShown_ >= 0) commandEdit_->clear();
  historyShown_ = -1;
}

int QtEditor::findHistory(std::string_view prefix) const {
  if (history_ == nullptr) return -1;
  // Upper and lower case match each other, as the case-sensitive flag is not given. The result is
  // -1 when no entry fits.
  return history_->findText(fromWindows1252(prefix), Qt::MatchStartsWith);
}

EditorKey QtEditor::editorKey(const QKeyEvent& event) {
  WindowInput input;
  translateKey(event, input);
  EditorKey key;
  key.virtualKey = input.virtualKey;
  key.character = input.character;
  key.shift = input.shift;
  key.ctrl = input.ctrl;
  key.alt = (event.modifiers() & Qt::AltModifier) != 0;
  return key;
}

// Predicts what a key is about to do, before the control does it, so that keyTaken can check limit
// and protection. start, end and inserted are written even when the answer is false.
bool QtEditor::keyChange(const QKeyEvent& event, int& start, int& end, int& inserted) const {
  const QTextCursor cursor = control_->textCursor();
  start = cursor.selectionStart();
  end = cursor.selectionEnd();
  inserted = 0;
  const bool selected = cursor.hasSelection();
  if (event.matches(QKeySequence::Cut)) return selected;
  if (event.matches(QKeySequence::Paste)) {
    // Text is counted even if the clipboard is empty; then inserted is 0 and keyTaken skips the
    // limit.
    inserted = static_cast<int>(QApplication::clipboard()->text().size());
    return true;
  }
  if (event.key() == Qt::Key_Backspace) {
    // With the caret at 5 the range is 4 to 5. At 0 it is empty, so the key changes nothing;
    // Delete at the end of the text works out the same way.
    if (!selected) start = std::max(0, start - 1);
    return start < end;
  }
  if (event.key() == Qt::Key_Delete) {
    if (!selected) end = std::min(length(), end + 1);
    return start < end;
  }
  const QString typed = event.text();
  // Enter arrives as CR and counts as typing, as Tab does. Other control characters, such as
  // Escape's, do not.
  const bool typing = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\r') ||
                                           typed.at(0) == QLatin1Char('\t'));
  if (!typing || (event.modifiers() & Qt::ControlModifier) != 0) return false;
  inserted = static_cast<int>(typed.size());
  // Typing without a selection goes into the run the caret is in: the format before it.
  if (!selected) start = std::max(0, start - 1);
  return true;
}

// True swallows the key. The listener comes first and may take any key for itself. The limit is
// tested before protection, so the listener is not asked about a change the limit refuses anyway.
bool QtEditor::keyTaken(QKeyEvent& event) {
  if (listener_.keyPressed(EditorPart::Text, editorKey(event))) return true;
  int start = 0;
  int end = 0;
  int inserted = 0;
  if (!keyChange(event, start, end, inserted)) return false;
  return (inserted > 0 && !limitAllows(inserted)) || !changeAllowed(start, end);
}

// The selection is subtracted because the insertion replaces it: length 100 with 10 selected and
// 12 typed makes 102, too much for a limit of 100. The sum is done in long long, since a large
// insertion could overflow int.
bool QtEditor::limitAllows(int characters) const {
  const QTextCursor cursor = control_->textCursor();
  return static_cast<long long>(length()) - (cursor.selectionEnd() - cursor.selectionStart()) + characters <= limit_;
}

// The tests run from cheap to costly, and the listener is asked only when the range really holds
// protected text, as its answer may involve the person.
bool QtEditor::changeAllowed(int start, int end) {
  return start >= end || !rangeProtected(start, end) || listener_.protectedChangeAllowed();
}

// Used by replaceSelection as well as by the control, so both follow the same rules.
bool QtEditor::insertAllowed(int characters) {
  const QTextCursor cursor = control_->textCursor();
  return limitAllows(characters) && changeAllowed(cursor.selectionStart(), cursor.selectionEnd());
}

void QtEditor::contextMenu(const QContextMenuEvent& event) {
  // The menu key has no pointer position, so the menu is placed at the caret; the last argument
  // tells the listener which case it is.
  if (event.reason() == QContextMenuEvent::Keyboard) {
    int x = 0;
    int y = 0;
    caretScreenPosition(x, y);
    listener_.contextMenuRequested(x, y, true);
    return;
  }
  listener_.contextMenuRequested(event.globalPos().x(), event.globalPos().y(), false);
}

void QtEditor::setCharFormat(int start, int end, const EditorCharFormat& change) {
  const QuietChange quiet(*this);
  QTextCursor cursor = control_->textCursor();
  // An empty range at the bare caret means the format of what is typed next. No text changes; the
  // altered cursor must be set back because it is a copy. Other ranges are formatted in the
  // document, and the caret's typing format is not set here.
  if (clamped(start) == clamped(end) && cursor.selectionStart() == cursor.selectionEnd() && cursor.position() == clamped(start)) {
    cursor.setCharFormat(changedCharFormat(cursor.charFormat(), change));
    control_->setTextCursor(cursor);
    return;
  }
  applyCharFormat(document(), clamped(start), clamped(end), change);
}

std::string QtEditor::rangeText(int start, int end, std::string_view lineEnd) const {
  QTextCursor cursor(&document());
  cursor.setPosition(clamped(start));
  // An end before the start gives an empty string: 8 and 3 become 8 to 8.
  cursor.setPosition(std::max(clamped(start), clamped(end)), QTextCursor::KeepAnchor);
  QString text = cursor.selectedText();
  const QString breaks = QString::fromLatin1(lineEnd.data(), static_cast<qsizetype>(lineEnd.size()));
  // selectedText marks paragraph ends with a Unicode separator instead of LF; both separators must
  // be replaced before the conversion to Windows-1252, which has neither.
  text.replace(QChar::ParagraphSeparator, breaks);
  text.replace(QChar::LineSeparator, breaks);
  text.replace(QChar::Nbsp, u' ');
  return toWindows1252(text);
}

bool QtEditor::painted(QWidget& viewport, const QPaintEvent& event) {
  // False leaves the painting to the control; true below says the viewport is done.
  if (!customPainted_) return false;
  const QTextCursor cursor = control_->textCursor();
  // Scroll position and selection are read afresh for each paint, as the painting function knows
  // only the document and not the control.
  const PaintedLines lines{control_->firstVisibleLine(), control_->firstVisibleTop(),
                           control_->area().horizontalScrollBar()->value(), cursor.selectionStart(),
                           cursor.selectionEnd()};
  paintEditorLines(viewport, event, document(), lines,
                   [this](int line, int first, int last) { return listener_.lineColours(line, first, last); });
  return true;
}

}  // namespace

std::unique_ptr<NativeEditor> NativeEditor::create(NativeWindow& window, const EditorOptions& options,
                                                   EditorListener& listener) {
  // The constructor uses the frame without testing it, so a window without one must be turned away
  // here with nullptr.
  if (!ensureGuiApplication() || window.frameHandle() == nullptr) return nullptr;
  return std::make_unique<QtEditor>(window, options, listener);
}

}  // namespace orva::platform
