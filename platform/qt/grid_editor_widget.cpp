// The grid widget's in-place editor: a dialog control of the column's class over the current
// cell, whose keys, drags, context menus, changes and focus go to the grid's client first (see
// native_grid.h).

#include "platform/qt/grid_widget.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace orva::platform {

namespace {

// Opens, feeds and closes the one dialog control that edits a grid cell, and turns what happens in
// it into notices for the grid's client. Without an open editor the setters do nothing and the
// getters give empty values. Qt's events come in through eventFilter, the control's own notices
// through editorNotice and focus moves through focusChanged; all three pass a GridNotice to
// notify. They also count themselves in editorHandlers_, from which closeEditor learns whether it
// may delete the control at once. The clipboard functions work without an editor.
GridKey gridKeyOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return GridKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return GridKey::Enter;
    case Qt::Key_Up: return GridKey::Up;
    case Qt::Key_Down: return GridKey::Down;
    case Qt::Key_Left: return GridKey::Left;
    case Qt::Key_Right: return GridKey::Right;
    case Qt::Key_PageUp: return GridKey::PageUp;
    case Qt::Key_PageDown: return GridKey::PageDown;
    case Qt::Key_Home: return GridKey::Home;
    case Qt::Key_End: return GridKey::End;
    case Qt::Key_Escape: return GridKey::Escape;
    case Qt::Key_Insert: return GridKey::Insert;
    case Qt::Key_Delete: return GridKey::Delete;
    // Qt gives the same key code with or without Ctrl, so a typed "a" and Ctrl+A both come out as
    // A, and only the modifier bits tell them apart.
    case Qt::Key_A: return GridKey::A;
    case Qt::Key_C: return GridKey::C;
    case Qt::Key_V: return GridKey::V;
    case Qt::Key_X: return GridKey::X;
    default: return GridKey::Other;
  }
}

// Alt and Meta are left out, so Alt+Down looks to the client like plain Down.
int modifierBits(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ControlModifier) != 0 ? kGridCtrl : 0) | ((modifiers & Qt::ShiftModifier) != 0 ? kGridShift : 0);
}

// Counts a handler running for the editor while it is in scope.
class EditorHandlerScope {
 public:
  // A count and not a flag, as handlers nest: a key's notice may move the focus, which runs
  // focusChanged inside it, and the count goes 1, 2, 1, 0.
  explicit EditorHandlerScope(int& count) : count_(++count) {}
  ~EditorHandlerScope() { --count_; }
  // A copy would count down a second time for a single count up.
  EditorHandlerScope(const EditorHandlerScope&) = delete;
  EditorHandlerScope& operator=(const EditorHandlerScope&) = delete;

 private:
  int& count_;
};

// True while Qt hands an event to a handler: a deferred delete posted now is marked with the
// number of handlers running, 0 outside them all.
bool handlingAnEvent() {
  QObject probe;
  auto* mark = new QDeferredDeleteEvent;
  QCoreApplication::postEvent(&probe, mark);
  // Posting gave the event to Qt, so it isn't deleted here; the level is read before the probe's
  // destructor removes it.
  return mark->loopLevel() > 0;  // the probe takes its events with it
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
  // The buttons held are those after the event: the left one at a press, none once it is released.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

QWidget* GridWidget::editorFocusTarget() const {
  QWidget* widget = editorWidget();
  if (widget == nullptr) return nullptr;
  // A compound control may hand its focus to an inner widget, and that is the one that gets the
  // keys. Callers cast the result to QLineEdit, so for other kinds of control they find nothing to
  // work on.
  return widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
}

// A read-only edit editor takes no typing: a character (Backspace too) is refused, as a read-only
// edit control refuses it; the keys that move, copy or select go on as before.
bool GridWidget::typingRefused(const QKeyEvent& key) const {
  const auto* edit = qobject_cast<const QLineEdit*>(editorFocusTarget());
  if (edit == nullptr || !edit->isReadOnly()) return false;
  // Shift isn't among these, so a capital letter is refused too, while Ctrl+C goes on.
  if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
  // Backspace carries a control character as its text, which the printable test below would let
  // through, as it does Enter's.
  if (key.key() == Qt::Key_Backspace) return true;
  const QString text = key.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

bool GridWidget::holdsEditorPart(const QObject* object) const {
  const QWidget* widget = editorWidget();
  const auto* part = qobject_cast<const QWidget*>(object);
  // isAncestorOf doesn't count the widget itself, hence the comparison. It also stops at window
  // borders, so a combo box's drop-down list isn't a part. A null object gives false, which lets
  // callers pass a missing focus widget.
  return widget != nullptr && part != nullptr && (part == widget || widget->isAncestorOf(part));
}

bool GridWidget::openEditor(const ControlTemplate& control, const PixelRect& rect, char decimal) {
  // At most one editor is open. If making the new one fails, the old one is gone all the same and
  // the grid keeps its own focus policy.
  closeEditor();
  editorSpec_ = control;
  editor_ = createDialogControl(editorSpec_, &cellArea(), qtRect(rect),
                                [this](const DialogNotice& notice) { editorNotice(notice); }, NumericTyping{decimal, false});
  if (editor_ == nullptr) return false;
  QWidget* widget = editor_->widget();
  widget->installEventFilter(this);
  // Keys and mouse moves go to the inner widget they concern, so each child needs the filter as
  // well; a child made after this point would go unfiltered.
  for (QWidget* part : widget->findChildren<QWidget*>()) part->installEventFilter(this);
  // Tab and clicks reach the editor in the grid's place in the dialog's focus order.
  gridFocusPolicy_ = focusPolicy();
  editorFocusTarget()->setFocusPolicy(gridFocusPolicy_);
  // The policy was saved above, before this line overwrites it; closeEditor puts it back.
  setFocusPolicy(Qt::NoFocus);
  QWidget::setTabOrder(this, editorFocusTarget());
  widget->show();
  return true;
}

// The editor may be closed while one of its own handlers runs (a key that moves the current
// cell): it goes hidden at once, and is deleted, with its control, when Qt's loop next runs. Closed
// where none of its handlers can run (the program's own code, between events), it is deleted at
// once: Qt would keep it until an event loop it never enters (the program waits without one).
void GridWidget::closeEditor() {
  if (editor_ == nullptr) return;
  // Asked first, as after the release below there is no editor left to ask about.
  const bool focused = editorHasFocus();
  // From here on editor_ is null, so a second closeEditor, called from a notice that the focus
  // change sends, returns at once.
  DialogControl* going = editor_.release();
  QWidget* widget = going->widget();
  setFocusPolicy(gridFocusPolicy_);
  // Done before the hiding, as Qt would otherwise pass the focus of a hidden widget on to another
  // of its own choice.
  if (focused) setFocus(Qt::OtherFocusReason);
  widget->hide();
  // The control is tied to the end of its widget, so both branches below free it, and neither may
  // delete it itself.
  QObject::connect(widget, &QObject::destroyed, [going] { delete going; });
  // Both tests are needed for the deletion at once: no handler counted here and no event being
  // delivered by Qt. A key that closes the editor has a count of 1 and takes the other branch.
  if (editorHandlers_ == 0 && !handlingAnEvent()) {
    delete widget;
  } else {
    widget->deleteLater();
  }
}

void GridWidget::placeEditor(const PixelRect& rect) {
  if (editor_ != nullptr) editor_->setGeometry(qtRect(rect));
}

void GridWidget::setEditorText(std::string_view text) {
  if (editor_ != nullptr) editor_->setText(fromWindows1252(text));
}

std::string GridWidget::editorText() const { return editor_ == nullptr ? std::string() : toWindows1252(editor_->text()); }

void GridWidget::setEditorTextLimit(int limit) {
  // A limit of 0 or less leaves the control's limit as it is.
  if (editor_ != nullptr && limit > 0) editor_->setTextLimit(limit);
}

bool GridWidget::editorModified() const { return editor_ != nullptr && editor_->modified(); }

void GridWidget::setEditorModified(bool modified) {
  if (editor_ != nullptr) editor_->setModified(modified);
}

void GridWidget::setEditorCheck(int state) {
  if (editor_ != nullptr) editor_->setCheck(state);
}

int GridWidget::editorCheck() const { return editor_ == nullptr ? 0 : editor_->check(); }

void GridWidget::setEditorItems(const std::vector<std::string>& items) {
  if (editor_ == nullptr) return;
  QStringList texts;
  for (const std::string& item : items) texts.append(fromWindows1252(item));
  editor_->setItems(texts);
}

void GridWidget::setEditorSelection(int item) {
  if (editor_ != nullptr) editor_->setSelection(item);
}

int GridWidget::editorSelection() const { return editor_ == nullptr ? -1 : editor_->selection(); }

void GridWidget::setEditorReadOnly(bool readOnly) {
  if (editor_ != nullptr) editor_->setReadOnly(readOnly);
}

void GridWidget::setEditorColours(int text, int background) {
  if (editor_ != nullptr) applyFieldColours(editor_->widget(), text, background);
}

EditorCaret GridWidget::editorCaret() const {
  const auto* edit = qobject_cast<const QLineEdit*>(editorFocusTarget());
  if (edit == nullptr) return {};
  // With "cde" selected in "abcdef" from left to right, the result is caret 5, start 2, length 3
  // and size 6; selected from right to left, the caret is 2. Without a selection Qt's start is -1,
  // so the caret stands in for it.
  const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  return {edit->cursorPosition(), start, static_cast<int>(edit->selectedText().size()), static_cast<int>(edit->text().size())};
}

void GridWidget::placeEditorCaret(int position) {
  if (editor_ != nullptr) editor_->placeCaret(position);
}

void GridWidget::editorCommand(EditorCommand command) {
  auto* edit = qobject_cast<QLineEdit*>(editorFocusTarget());
  if (edit == nullptr) return;
  switch (command) {
    case EditorCommand::Undo: edit->undo(); break;
    case EditorCommand::Cut: edit->cut(); break;
    case EditorCommand::Copy: edit->copy(); break;
    case EditorCommand::Paste: edit->paste(); break;
    // Removes the selection or, if there is none, the character after the caret; unlike cut it
    // leaves the clipboard alone.
    case EditorCommand::Clear: edit->del(); break;
    case EditorCommand::SelectAll: edit->selectAll(); break;
  }
}

bool GridWidget::editorCanUndo() const {
  const auto* edit = qobject_cast<const QLineEdit*>(editorFocusTarget());
  return edit != nullptr && edit->isUndoAvailable();
}

void GridWidget::focusEditor() {
  if (QWidget* target = editorFocusTarget()) target->setFocus(Qt::OtherFocusReason);
}

bool GridWidget::editorHasFocus() const { return holdsEditorPart(QApplication::focusWidget()); }

void GridWidget::pressEditor(int x, int y) {
  QWidget* target = editorFocusTarget();
  if (target == nullptr) return;
  // x and y count from the cell area's corner, while the target expects them from its own.
  const QPoint at = target->mapFrom(&cellArea(), QPoint(x, y));
  // Qt gives focus on a click only for presses from the window system, not for one sent by the
  // program, so it is set by hand.
  if ((target->focusPolicy() & Qt::ClickFocus) != 0) target->setFocus(Qt::MouseFocusReason);
  sendMouse(target, QEvent::MouseButtonPress, at);
  // The release completes the click: a check box changes its state only now, and would stay
  // pressed without it.
  sendMouse(target, QEvent::MouseButtonRelease, at);
}

int GridWidget::popupMenu(const std::vector<MenuItemSpec>& items, int x, int y) {
  // Declared before the popup and so destroyed after it: the popup only shows the menu's actions
  // and doesn't own them.
  const std::unique_ptr<NativeMenu> menu = NativeMenu::build(items);
  QMenu popup(this);
  popup.addActions(static_cast<const QtMenu&>(*menu).topLevel());
  // Waits here in an event loop of its own until an item is chosen or the menu is dismissed, which
  // gives 0.
  QAction* chosen = popup.exec(cellArea().mapToGlobal(QPoint(x, y)));
  return chosen == nullptr ? 0 : commandOf(chosen);
}

void GridWidget::editorNotice(const DialogNotice& notice) {
  const EditorHandlerScope scope(editorHandlers_);
  GridNotice forwarded;
  switch (notice.type) {
    case DialogNotice::TextEdited: forwarded.type = GridNotice::EditorChanged; break;
    case DialogNotice::Clicked: forwarded.type = GridNotice::EditorClicked; break;
    case DialogNotice::SelectionChanged: forwarded.type = GridNotice::EditorChosen; break;
    case DialogNotice::SpinStep: forwarded.type = GridNotice::EditorSpin; break;
    case DialogNotice::InputRefused: forwarded.type = GridNotice::EditorRefused; break;
    // Other kinds of notice end here and don't reach the client.
    default: return;
  }
  forwarded.value = notice.value;
  notify(forwarded);
}

bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
  if (!holdsEditorPart(watched)) return false;
  const EditorHandlerScope scope(editorHandlers_);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (typingRefused(*key)) {
        GridNotice refused;
        refused.type = GridNotice::EditorRefused;
        notify(refused);
        // The key stops here: the client hears of a refusal instead of a key, and the control
        // doesn't see it.
        return true;
      }
      GridNotice notice;
      notice.type = GridNotice::EditorKey;
      notice.key = gridKeyOf(key->key());
      // Qt reports Shift+Tab as Backtab, which gridKeyOf turns into Tab, so the Shift bit is added
      // to keep the direction.
      notice.modifiers = modifierBits(key->modifiers()) | (key->key() == Qt::Key_Backtab ? kGridShift : 0);
      // A nonzero answer means the client has used the key, and the control doesn't get it. Keys
      // mapped to Other go to the control without asking.
      return notice.key != GridKey::Other && notify(notice) != 0;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if ((mouse->buttons() & Qt::LeftButton) == 0) return false;
      // The position counts from the watched part: (5,3) in a part at (50,20) of the cell area is
      // sent as (55,23), so the client reads it like a drag over the cells.
      const QPoint at = cellArea().mapFrom(static_cast<QWidget*>(watched), mouse->position().toPoint());
      GridNotice notice;
      notice.type = GridNotice::CellDrag;
      notice.x = at.x();
      notice.y = at.y();
      notify(notice);
      // The control gets the move as well, so dragging can still select text in it.
      return false;
    }
    case QEvent::ContextMenu: {
      const auto* menu = static_cast<QContextMenuEvent*>(event);
      const QPoint at = cellArea().mapFrom(static_cast<QWidget*>(watched), menu->pos());
      GridNotice notice;
      notice.type = GridNotice::ContextMenu;
      notice.x = at.x();
      notice.y = at.y();
      // Marks the menu as asked for over the editor; the cell area's own notice doesn't set this.
      notice.value = 1;
      notify(notice);
      // Keeps the control from opening its own context menu as well.
      return true;
    }
    default: return false;
  }
}

// The focus change may be Qt's setting of the focus on the editor, which goes on with the editor
// after its signal.
void GridWidget::focusChanged(QWidget* old, QWidget* now) {
  const EditorHandlerScope scope(editorHandlers_);
  const auto inside = [this](const QWidget* widget) { return widget != nullptr && (widget == this || isAncestorOf(widget)); };
  // A move between two parts of the same editor is neither a leaving nor an entering.
  if (holdsEditorPart(old) && !holdsEditorPart(now)) {
    GridNotice notice;
    notice.type = GridNotice::EditorFocusOut;
    notice.value = inside(now) ? 1 : 0;
    // Moving to another field of the same dialog gives value 0 and y 1; moving back to the grid
    // gives 1 and 1; losing the focus to no widget of the program gives 0 and 0.
    notice.y = now != nullptr && now->window() == window() ? 1 : 0;
    notify(notice);
  }
  // The client may have closed the editor on the notice above, so the parts are checked again. The
  // count held here makes that deletion wait, so old and now can still be used.
  if (holdsEditorPart(now) && !holdsEditorPart(old)) {
    GridNotice notice;
    notice.type = GridNotice::EditorFocusIn;
    notice.value = inside(old) ? 1 : 0;
    notify(notice);
  }
  // Only the grid widget itself counts here, not its children.
  if (now == this) {
    GridNotice notice;
    notice.type = GridNotice::GridFocusIn;
    notify(notice);
  }
}

std::optional<std::string> clipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return std::nullopt;
  const QString text = clipboard->text();
  // An empty text and a clipboard without text, such as one holding a picture, give the same
  // result.
  if (text.isEmpty()) return std::nullopt;
  return toWindows1252(text);
}

bool setClipboardText(std::string_view text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  clipboard->setText(fromWindows1252(text));
  return true;
}

}  // namespace orva::platform
