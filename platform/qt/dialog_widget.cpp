// A dialog on Qt: a widget built from its template, behind the Qt-free NativeDialog interface.

#include "platform/qt/box_text_qt.h"
#include "platform/qt/canvas_image.h"
#include "platform/qt/dialog_control.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/native_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_styles.h"
#include "platform/qt/xpm_image.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QSizeGrip>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace orva::platform {

namespace {

// The classic identifier of Cancel (IDCANCEL). It is sent in the notice's field, with index -1, so
// no control of that number is needed.
constexpr int kCancelButton = 2;
// The longest text a one-line field holds: the limit of a field given none.
constexpr int kLongestText = 32767;

// One sink serves all dialogs and is made at first use. It is empty until setDialogNoticeSink
// fills it, which is why send tests it.
DialogNoticeSink& noticeSink() {
  static DialogNoticeSink sink;
  return sink;
}

// a * b / c rounded half away from zero, as dialog units are mapped to pixels.
int mulDiv(int a, int b, int c) {
  // The product is taken in 64 bits so that large values do not overflow. With c = 4, 10 gives (10
  // + 2) / 4 = 3 and -10 gives -3; c has to be positive.
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Escape and the close box: the Cancel button, with or without such a button.
DialogNotice cancelNotice() {
  DialogNotice notice = noticeOf(DialogNotice::Command);
  notice.field = kCancelButton;
  return notice;
}

QRect pixelsOf(int x, int y, int width, int height, DialogBaseUnits units) {
  const int left = mulDiv(x, units.x, 4);
  const int top = mulDiv(y, units.y, 8);
  // The far edges are mapped, not the width and height, so controls that touch in dialog units
  // also touch in pixels. With units.x = 7, x = 3 and width = 3 the edges are 5 and 11, six
  // pixels, where the width alone would give 5. The -1 is there because a QRect made of two points
  // includes both.
  return QRect(QPoint(left, top), QPoint(mulDiv(x + width, units.x, 4) - 1, mulDiv(y + height, units.y, 8) - 1));
}

QWidget* widgetOf(const NativeWindow* window, bool client) {
  if (window == nullptr) return nullptr;
  return static_cast<QWidget*>(client ? window->clientHandle() : window->frameHandle());
}

Qt::WindowFlags topLevelFlags(unsigned int style) {
  // CustomizeWindowHint turns off Qt's default title bar hints, so the window gets just those the
  // style asks for.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  // The comparison with the whole mask matters: a style with only some of the caption's bits gets
  // no title bar.
  if ((style & kWsCaption) == kWsCaption) flags |= Qt::WindowTitleHint;
  if ((style & kWsSysMenu) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((style & kWsMinimizeBox) != 0) flags |= Qt::WindowMinimizeButtonHint;
  if ((style & kWsMaximizeBox) != 0) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// Calls with a field's position are passed to the DialogControl at that position. What happens in
// the widgets comes back through controlNotice, the event filter and the event handlers, and all
// of it leaves through send. Escape, Enter and the close box only send notices; hiding the dialog
// or ending its modal loop is up to whoever receives them.
class DialogWidget final : public QWidget, public NativeDialog {
 public:
  // A child dialog is a Qt child of parent; a top-level one has no Qt parent (the toolkit decides
  // when it goes) and stays above its owner while that exists.
  DialogWidget(const Options& options, QWidget* parent, QWidget* owner, Qt::WindowFlags flags);

  int tag() const override { return tag_; }
  bool isChild() const override { return (spec_.style & kWsChild) != 0; }
  void setCaption(std::string_view text) override { setWindowTitle(fromWindows1252(text)); }
  std::string caption() const override { return toWindows1252(windowTitle()); }
  bool setIcon(std::string_view xpm) override;
  void copyIcon(const NativeDialog& from) override {
    // The cast relies on every NativeDialog being a DialogWidget, the class NativeDialog::create
    // makes; copyFieldImage relies on the same.
    setWindowIcon(static_cast<const DialogWidget&>(from).windowIcon());
  }
  void move(int x, int y) override;
  int x() const override { return pos().x(); }
  int y() const override { return pos().y(); }
  int frameWidth() const override { return realised().frameGeometry().width(); }
  int frameHeight() const override { return realised().frameGeometry().height(); }
  int clientWidth() const override { return width(); }
  int clientHeight() const override { return height(); }
  void resizeClient(int width, int height) override;
  void setResizable(int minimumWidth, int minimumHeight) override;
  bool hasSizeGrip() const override { return grip_ != nullptr; }
  void placeIn(NativeDialog* dialog) override;
  void show(bool activate) override;
  void hide() override { QWidget::hide(); }
  bool isShown() const override { return isVisible(); }
  void raise() override { QWidget::raise(); }
  void setEnabled(bool enabled) override { QWidget::setEnabled(enabled); }
  bool isEnabled() const override { return QWidget::isEnabled(); }
  void runModal() override;
  void endModal() override;

  int fieldCount() const override { return static_cast<int>(controls_.size()); }
  const ControlTemplate& fieldTemplate(int index) const override { return controls_.at(slot(index))->spec(); }
  int fieldIndex(int id) const override;
  void setFieldText(int index, std::string_view text) override { control(index).setText(fromWindows1252(text)); }
  std::string fieldText(int index) const override { return toWindows1252(control(index).text()); }
  void setCheck(int index, int state) override { control(index).setCheck(state); }
  int check(int index) const override { return control(index).check(); }
  void setItems(int index, const std::vector<std::string>& items) override;
  void setItemText(int index, int item, std::string_view text) override {
    control(index).setItemText(item, fromWindows1252(text));
  }
  int itemCount(int index) const override { return control(index).itemCount(); }
  std::string itemText(int index, int item) const override { return toWindows1252(control(index).itemText(item)); }
  void setSelection(int index, int item) override { control(index).setSelection(item); }
  int selection(int index) const override { return control(index).selection(); }
  void setItemSelected(int index, int item, bool selected) override { control(index).setItemSelected(item, selected); }
  bool isItemSelected(int index, int item) const override { return control(index).isItemSelected(item); }
  void setItemEnabled(int index, int item, bool enabled) override { control(index).setItemEnabled(item, enabled); }
  void setRange(int index, int low, int high) override { control(index).setRange(low, high); }
  void range(int index, int& low, int& high) const override { control(index).range(low, high); }
  void setPosition(int index, int position) override { control(index).setPosition(position); }
  int position(int index) const override { return control(index).position(); }
  void setTrackbarSteps(int index, int tickFrequency, int lineSize, int pageSize) override {
    control(index).setTrackbarSteps(tickFrequency, lineSize, pageSize);
  }
  void trackbarSteps(int index, int& tickFrequency, int& lineSize, int& pageSize) const override {
    control(index).trackbarSteps(tickFrequency, lineSize, pageSize);
  }
  void setTrackbarSelection(int index, int start, int end) override { control(index).setTrackbarSelection(start, end); }
  void trackbarSelection(int index, int& start, int& end) const override { control(index).trackbarSelection(start, end); }
  NativeTree* tree(int index) override { return control(index).tree(); }
  // A limit of 0 or less stands for no limit of its own and becomes kLongestText.
  void setTextLimit(int index, int limit) override { control(index).setTextLimit(limit > 0 ? limit : kLongestText); }
  bool setTabStops(int index, const std::vector<int>& stops) override { return control(index).setTabStops(stops); }
  std::vector<int> tabStops(int index) const override { return control(index).tabStops(); }
  void setFieldFont(int index, int pointSize, std::string_view face, int weight, bool italic) override;
  FieldFont fieldFont(int index) const override;
  void setFieldColours(int index, int text, int background) override;
  void setFieldEnabled(int index, bool enabled) override { control(index).widget()->setEnabled(enabled); }
  bool isFieldEnabled(int index) const override { return control(index).widget()->isEnabled(); }
  void setFieldVisible(int index, bool visible) override { control(index).widget()->setVisible(visible); }
  // isHidden tells whether the field itself was hidden. isVisible would also be false for each
  // field of a dialog that is not on the screen yet.
  bool isFieldVisible(int index) const override { return !control(index).widget()->isHidden(); }
  bool isFieldReadOnly(int index) const override { return control(index).readOnly(); }
  void setFieldReadOnly(int index, bool readOnly) override { control(index).setReadOnly(readOnly); }
  bool isFieldModified(int index) const override { return control(index).modified(); }
  void setFieldModified(int index, bool modified) override { control(index).setModified(modified); }
  void focusField(int index) override;
  int focusedField() const override;
  void selectAllText(int index) override { control(index).selectAll(); }
  void deselectText(int index) override { control(index).deselect(); }
  void placeCaret(int index, int position) override { control(index).placeCaret(position); }
  bool focusInWindow(int& tag, int& index) const override;
  PixelRect fieldRect(int index) const override;
  PixelRect fieldClientRect(int index) const override;
  void setFieldRect(int index, const PixelRect& rect) override;
  PixelRect tabPageArea(int index) const override;
  Canvas* fieldCanvas(int index) override { return control(index).canvas(); }
  NativeGrid* fieldGrid(int index) override { return control(index).grid(); }
  bool setFieldImage(int index, std::string_view xpm, FieldImageKind kind) override;
  bool setFieldImage(int index, const Canvas& canvas) override;
  void copyFieldImage(int index, const NativeDialog& from, int fromIndex) override {
    const QPixmap image = static_cast<const DialogWidget&>(from).control(fromIndex).image();
    // A source field without an image leaves this field's image as it is.
    if (!image.isNull()) control(index).setImage(image);
  }
  // The pointer is read back both as a QWidget and as a DialogWidget. That depends on QWidget
  // staying the first base class, so that both have the same address.
  void* handle() const override { return const_cast<DialogWidget*>(this); }
  QWidget* widgetOfField(int index) const { return control(index).widget(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // These handlers see the mouse on the dialog's own surface and the events its fields let
  // through, which is why the notices carry index -1.
  void mousePressEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::Press, *event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::DoubleClick, *event); }
  void mouseReleaseEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::Release, *event); }
  void mouseMoveEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::Move, *event); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::size_t slot(int index) const { return static_cast<std::size_t>(index); }
  // The widget with its platform window made, so that a top-level dialog knows its frame.
  const DialogWidget& realised() const {
    // winId() makes Qt create the platform window, without which there is no frame to measure. A
    // child dialog has no frame and is left as it is.
    if (isWindow()) const_cast<DialogWidget*>(this)->winId();
    return *this;
  }
  // at() throws std::out_of_range for a bad index; -1 turns into a huge size_t in slot and throws
  // too.
  DialogControl& control(int index) const { return *controls_.at(slot(index)); }
  void send(DialogNotice notice, int index);
  void controlNotice(int index, DialogNotice notice);
  void checkInGroup(int index);
  void mouse(DialogNotice::MouseAction action, const QMouseEvent& event);
  int controlHolding(const QWidget* widget) const;
  bool focusLeaves(int index, const QFocusEvent& event);
  void releasedOutside(int index, QObject* watched, const QMouseEvent& event);

  // Only a reference is kept, so the template given in the options must outlive the dialog.
  const DialogTemplate& spec_;
  int tag_;
  // QPointer turns null when the widget is destroyed, so placeIn and show never follow a stale
  // pointer to the home or the owner.
  QPointer<QWidget> home_;   // where a child dialog was made
  Qt::WindowFlags homeFlags_;  // and its flags there
  QPointer<QWidget> owner_;  // the window a top-level dialog stays above
  // Filled once by the constructor in template order, so a field's index is its position in the
  // template for the dialog's whole life.
  std::vector<std::unique_ptr<DialogControl>> controls_;
  QSizeGrip* grip_ = nullptr;
  // Points to the loop on runModal's stack and is null while no loop runs.
  QEventLoop* modalLoop_ = nullptr;
  // Remembers an endModal that arrives before the loop exists, while runModal is still showing the
  // dialog.
  bool endRequested_ = false;
  char numericDecimal_;
};

// The dialog that holds a widget (the innermost one for a tab page's field), nullptr none.
DialogWidget* dialogHolding(QWidget* widget) {
  // The search starts at the widget itself and goes outward, so a page inside a dialog is found
  // before the dialog around it.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* dialog = dynamic_cast<DialogWidget*>(w)) return dialog;
  }
  return nullptr;
}

DialogWidget::DialogWidget(const Options& options, QWidget* parent, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      spec_(*options.dialogTemplate),
      tag_(options.tag),
      home_(parent),
      homeFlags_(flags),
      owner_(owner),
      numericDecimal_(options.numericDecimal) {
  // Set before the controls are made, because child widgets take over the dialog's font; the base
  // units are measured from the same font.
  setFont(dialogFont());
  // Without tracking Qt would report moves only while a button is held.
  setMouseTracking(true);
  setWindowTitle(fromWindows1252(spec_.caption));
  const DialogBaseUnits units = dialogBaseUnits();
  QRect client = pixelsOf(0, 0, spec_.width, spec_.height, units);
  if (!isChild() && (spec_.style & kWsCaption) == kWsCaption) {
    // A top-level dialog with a title bar is widened if its caption would not fit; the fields keep
    // their places.
    client.setWidth(std::max(client.width(), captionRoom(windowTitle())));
  }
  for (std::size_t k = 0; k < spec_.controls.size(); ++k) {
    const int index = static_cast<int>(k);
    const ControlTemplate& spec = spec_.controls[k];
    // index is captured by value, so each control reports under its own position after the loop
    // has moved on. Capturing this is sound because the controls belong to the dialog.
    controls_.push_back(createDialogControl(spec, this, pixelsOf(spec.x, spec.y, spec.width, spec.height, units),
                                            [this, index](DialogNotice notice) { controlNotice(index, notice); },
                                            NumericTyping{numericDecimal_, true}));
    QWidget* widget = controls_.back()->widget();
    widget->installEventFilter(this);
    // Focus and mouse events go to the inner part they concern, such as the line edit of a spin
    // field, so the parts are watched as well. findChildren goes down all levels, but only finds
    // the parts that exist now.
    for (QWidget* part : widget->findChildren<QWidget*>()) part->installEventFilter(this);
  }
  // Group boxes lie behind the fields they frame.
  for (const auto& each : controls_) {
    if (each->spec().controlClass == ControlClass::Button && (each->spec().style & kButtonTypeMask) == kBsGroupBox) {
      // New widgets are stacked above their elder siblings, so a group box listed after its fields
      // would cover them. Lowering waits until all controls exist.
      each->widget()->lower();
    }
  }
  if (isChild() || (spec_.style & kWsThickFrame) != 0) {
    resize(client.size());
  } else {
    // A fixed size makes minimum and maximum equal, and resizeClient recognises a fixed dialog by
    // that.
    setFixedSize(client.size());
  }
}

// If several fields share an identifier the first in template order is found; without a match the
// result is -1.
int DialogWidget::fieldIndex(int id) const {
  for (std::size_t k = 0; k < controls_.size(); ++k) {
    if (controls_[k]->spec().id == id) return static_cast<int>(k);
  }
  return -1;
}

void DialogWidget::send(DialogNotice notice, int index) {
  notice.index = index;
  // With a negative index the notice keeps the field its maker put in, which is how cancelNotice's
  // identifier gets through.
  if (index >= 0) notice.field = control(index).spec().id;
  // The receiver runs inside this call and may move the focus or end the dialog before it returns,
  // so callers read such state again afterwards.
  if (noticeSink()) noticeSink()(tag_, notice);
}

// A radio button clicked is checked and the others of its group cleared: the group runs from the
// field that starts it (WS_GROUP) to the next field that starts one.
void DialogWidget::checkInGroup(int index) {
  // With kWsGroup on fields 0 and 3 of six, a click on field 1 gives the range 0 to 2. Where no
  // field starts a group, the range reaches to the first or last field of the dialog.
  int first = index;
  while (first > 0 && (control(first).spec().style & kWsGroup) == 0) --first;
  int last = index;
  while (last + 1 < fieldCount() && (control(last + 1).spec().style & kWsGroup) == 0) ++last;
  for (int k = first; k <= last; ++k) {
    const unsigned int type = control(k).spec().style & kButtonTypeMask;
    const bool radio = control(k).spec().controlClass == ControlClass::Button &&
                       (type == kBsRadioButton || type == kBsAutoRadioButton);
    // Other kinds of field may lie within the range; they are passed over and do not end the
    // group.
    if (radio) control(k).setCheck(k == index ? 1 : 0);
  }
}

void DialogWidget::controlNotice(int index, DialogNotice notice) {
  if (notice.type == DialogNotice::Clicked) {
    const unsigned int type = control(index).spec().style & kButtonTypeMask;
    // The group is set right before the notice goes out, so a receiver that asks for the checks
    // sees the new state.
    if (type == kBsRadioButton || type == kBsAutoRadioButton) checkInGroup(index);
  }
  send(notice, index);
}

int DialogWidget::controlHolding(const QWidget* widget) const {
  for (std::size_t k = 0; k < controls_.size(); ++k) {
    if (controls_[k]->holds(widget)) return static_cast<int>(k);
  }
  return -1;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  const int index = controlHolding(qobject_cast<QWidget*>(watched));
  // Returning false lets the event go on to the widget; the filter mostly only watches. The one
  // event it may hold back is FocusOut.
  if (index < 0) return false;
  switch (event->type()) {
    case QEvent::FocusIn: send(noticeOf(DialogNotice::FocusIn), index); return false;
    case QEvent::FocusOut: return focusLeaves(index, *static_cast<QFocusEvent*>(event));
    case QEvent::MouseButtonRelease: releasedOutside(index, watched, *static_cast<QMouseEvent*>(event)); return false;
    default: return false;
  }
}

// A field loses the focus to another place in its window: the toolkit hears where to. When the
// field has the focus back afterwards (the toolkit refused the move), the event goes no further.
bool DialogWidget::focusLeaves(int index, const QFocusEvent& event) {
  // A popup, such as a context menu, borrows the focus and gives it back, so the field does not
  // count as left.
  if (event.reason() == Qt::PopupFocusReason) return false;
  // Qt has already recorded the new focus widget when it delivers FocusOut, so this is where the
  // focus is going.
  QWidget* next = QApplication::focusWidget();
  // A move between two parts of the same field is no loss of focus for the field.
  if (next != nullptr && control(index).holds(next)) return false;
  DialogNotice notice = noticeOf(DialogNotice::FocusOut);
  notice.byTab = event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
  // The peer is filled in only for a target in the same window. It may belong to another dialog
  // there, such as a tab page, hence the tag beside the index.
  if (next != nullptr && next->window() == window()) {
    if (const DialogWidget* peer = dialogHolding(next)) {
      notice.peerDialog = peer->tag();
      notice.peerIndex = peer->controlHolding(next);
    }
  }
  send(notice, index);
  // The focus is read again because the receiver of the notice may have moved it. True makes the
  // filter swallow the FocusOut, so the widget does not act as if it had lost a focus it holds
  // again.
  const QWidget* now = QApplication::focusWidget();
  return now != nullptr && control(index).holds(now);
}

void DialogWidget::releasedOutside(int index, QObject* watched, const QMouseEvent& event) {
  DialogControl& field = control(index);
  if (watched != field.widget() || !field.isPushButton()) return;
  // Qt sends the release to the widget that was pressed, even with the pointer outside it, and
  // reports no click then. This notice is what tells that the press came to nothing.
  if (!field.widget()->rect().contains(event.position().toPoint())) send(noticeOf(DialogNotice::PressAbandoned), index);
}

// Keys arrive here when the dialog has the focus or when the focused field ignored them, so a
// field that uses Enter or Escape itself keeps it.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
  const int focused = focusedField();
  switch (event->key()) {
    case Qt::Key_Escape: send(cancelNotice(), -1); return;
    case Qt::Key_F1: send(noticeOf(DialogNotice::Help), -1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter presses a push button that has the focus, elsewhere the default button.
      if (focused >= 0 && control(focused).isPushButton()) {
        send(noticeOf(DialogNotice::Command), focused);
      } else {
        // focused may be -1 here; the notice then names no field.
        send(noticeOf(DialogNotice::EnterKey), focused);
      }
      return;
    default: event->accept();  // keys of a dialog never reach the window it lives in
  }
}

// The close box is Cancel; the toolkit decides what becomes of the dialog.
void DialogWidget::closeEvent(QCloseEvent* event) {
  // An ignored close event keeps Qt from hiding the window, so it stays until the receiver of the
  // Cancel notice acts.
  event->ignore();
  send(cancelNotice(), -1);
}

void DialogWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt tells child widgets of activation changes too; the test leaves the report to the top-level
  // dialog, so one change is not reported again by each page.
  if (event->type() == QEvent::ActivationChange && isWindow()) {
    send(noticeOf(isActiveWindow() ? DialogNotice::Activated : DialogNotice::Deactivated), -1);
  }
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The grip is not in a layout and has to be put back into the bottom right corner at each change
  // of size.
  if (grip_ != nullptr) grip_->move(width() - grip_->width(), height() - grip_->height());
  DialogNotice notice = noticeOf(DialogNotice::Resized);
  notice.x = width();
  notice.y = height();
  send(notice, -1);
}

void DialogWidget::mouse(DialogNotice::MouseAction action, const QMouseEvent& event) {
  send(mouseNotice(action, event), -1);
}

void DialogWidget::resizeClient(int width, int height) {
  // A plain resize is held within minimum and maximum and would do nothing on a fixed dialog, so
  // the fixed size itself is replaced.
  if (minimumSize() == maximumSize()) {
    setFixedSize(width, height);
  } else {
    resize(width, height);
  }
}

void DialogWidget::setResizable(int minimumWidth, int minimumHeight) {
  setMinimumSize(minimumWidth, minimumHeight);
  // Lifting the maximum undoes the constructor's setFixedSize and normally sends later
  // resizeClient calls down the plain resize path.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (grip_ == nullptr) {
    grip_ = new QSizeGrip(this);
    grip_->resize(grip_->sizeHint());
  }
  grip_->move(width() - grip_->width(), height() - grip_->height());
  // Fields can reach into the corner, so the grip is raised above them to stay within the mouse's
  // reach.
  grip_->raise();
  grip_->show();
}

void DialogWidget::placeIn(NativeDialog* dialog) {
  QWidget* parent = dialog != nullptr ? static_cast<QWidget*>(dialog->handle()) : home_.data();
  // Qt's setParent hides the widget, so a page already in place is left alone; after a real move
  // the caller has to show it again.
  if (parent == parentWidget()) return;
  // Inside a dialog a page is a plain child, also when it was made a window of its own (a dialog
  // loaded while no window is open has no client area to make its pages in).
  setParent(parent, dialog != nullptr ? Qt::WindowFlags(Qt::Widget) : homeFlags_);
}

// The point is the frame's corner, where x() and y() read it back. Qt takes the point given to a
// window that exists but has not been framed yet (a dialog made anew, which is measured before it is
// placed) as its client area's corner: under a window manager the dialog would stand higher by its
// title bar than where it was left, at every show. Before the window is shown the point is handed to
// it as its frame's, which the window manager keeps when it frames the window.
void DialogWidget::move(int x, int y) {
  QWidget::move(x, y);
  if (isWindow() && !isVisible() && windowHandle() != nullptr) windowHandle()->setFramePosition(QPoint(x, y));
}

void DialogWidget::show(bool activate) {
  if (isWindow() && owner_ != nullptr) {
    // Both platform windows must exist before one can be named the other's transient parent, and
    // this comes before show so that the window manager knows the tie from the start. It keeps the
    // dialog above its owner without making it a Qt child that would be deleted with the owner.
    owner_->winId();
    winId();
    if (windowHandle() != nullptr) windowHandle()->setTransientParent(owner_->windowHandle());
  }
  QWidget::show();
  if (!activate) return;
  QWidget::raise();
  // A child dialog has no window of its own to activate; raising it among its siblings is enough.
  if (!isChild()) activateWindow();
}

void DialogWidget::runModal() {
  // Cleared before show, so that a request from an earlier run does not end this one, while one
  // made during show still counts.
  endRequested_ = false;
  // Qt applies modality when a window is shown, so it has to be set while the dialog is still
  // hidden.
  setWindowModality(Qt::ApplicationModal);
  show(true);
  // show can send notices, and their receiver may already have called endModal. Starting the loop
  // then would leave nothing to end it.
  if (!endRequested_) {
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
  }
  QWidget::hide();
  // A later plain show would otherwise block the other windows too.
  setWindowModality(Qt::NonModal);
}

void DialogWidget::endModal() {
  endRequested_ = true;
  // Outside runModal this only sets the flag, which the next run clears. The exit takes effect
  // when control is back in the loop, so the caller finishes its work first.
  if (modalLoop_ != nullptr) modalLoop_->exit();
}

void DialogWidget::setItems(int index, const std::vector<std::string>& items) {
  QStringList texts;
  for (const std::string& item : items) texts.append(fromWindows1252(item));
  control(index).setItems(texts);
}

void DialogWidget::setFieldFont(int index, int pointSize, std::string_view face, int weight, bool italic) {
  QFont font(fromWindows1252(face));
  font.setPointSize(std::max(pointSize, 1));
  // The weight is cut down to a multiple of ten and kept within 100 to 900: 455 becomes 450, 0
  // becomes 100 and 1000 becomes 900.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight / 10 * 10, 100, 900)));
  font.setItalic(italic);
  control(index).widget()->setFont(font);
}

NativeDialog::FieldFont DialogWidget::fieldFont(int index) const {
  // For a font whose size was set in pixels Qt reports a point size of -1.
  const QFont font = control(index).widget()->font();
  return {toWindows1252(font.family()), font.pointSize(), static_cast<int>(font.weight()), font.italic()};
}

void DialogWidget::setFieldColours(int index, int text, int background) {
  applyFieldColours(control(index).widget(), text, background);
}

void DialogWidget::focusField(int index) {
  // A negative index gives the focus to the dialog itself and so takes it from its fields.
  if (index < 0) {
    QWidget::setFocus(Qt::OtherFocusReason);
    return;
  }
  control(index).widget()->setFocus(Qt::OtherFocusReason);
}

bool DialogWidget::focusInWindow(int& tag, int& index) const {
  // A window's focusWidget is remembered while the window is inactive, so this works when another
  // window has the keyboard. The field found may belong to another dialog in the same window; tag
  // and index are written only on success.
  QWidget* focused = window()->focusWidget();
  const DialogWidget* holder = dialogHolding(focused);
  if (holder == nullptr) return false;
  const int at = holder->controlHolding(focused);
  if (at < 0) return false;
  tag = holder->tag();
  index = at;
  return true;
}

int DialogWidget::focusedField() const {
  const QWidget* focused = QApplication::focusWidget();
  // When the keyboard is elsewhere, the field that would get the focus back in this window counts
  // as the focused one.
  if (focused == nullptr || focused->window() != window()) focused = window()->focusWidget();
  return controlHolding(focused);
}

PixelRect DialogWidget::fieldRect(int index) const {
  const QRect area = control(index).widget()->geometry();
  // QRect's right() is the last pixel inside, while a PixelRect ends one past it: left 10 and
  // width 5 give right() 14 and an edge of 15. setFieldRect takes the 1 off again.
  return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

void DialogWidget::setFieldRect(int index, const PixelRect& rect) {
  control(index).setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
}

PixelRect DialogWidget::tabPageArea(int index) const {
  const QRect area = control(index).pageArea();
  return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

bool DialogWidget::setIcon(std::string_view xpm) {
  const QImage image = readXpm(xpm);
  // An image that cannot be read leaves the present icon in place.
  if (image.isNull()) return false;
  setWindowIcon(QIcon(QPixmap::fromImage(image)));
  return true;
}

PixelRect DialogWidget::fieldClientRect(int index) const {
  const QWidget* widget = control(index).widget();
  // contentsRect counts from the field's own corner; adding its position gives the dialog's
  // pixels, as in fieldRect.
  const QRect area = widget->contentsRect().translated(widget->pos());
  return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

// A button's bitmap shows the button's face where it has the colour of its top-left pixel.
bool DialogWidget::setFieldImage(int index, std::string_view xpm, FieldImageKind kind) {
  QImage image = readXpm(xpm);
  if (image.isNull()) return false;
  if (kind == FieldImageKind::Bitmap && control(index).spec().controlClass == ControlClass::Button) {
    // In a 32-bit format setPixel takes a colour, while in an indexed one it would take a place in
    // the colour table.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, because the top-left pixel is the first to be overwritten. Each pixel
    // of this colour changes, also inside the picture, and the face colour stays in the image if
    // the palette changes later.
    const QRgb corner = image.pixel(0, 0);
    const QRgb face = palette().color(QPalette::Button).rgba();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == corner) image.setPixel(x, y, face);
      }
    }
  }
  return control(index).setImage(QPixmap::fromImage(image));
}

bool DialogWidget::setFieldImage(int index, const Canvas& canvas) {
  return control(index).setImage(QPixmap::fromImage(canvasImage(const_cast<Canvas&>(canvas))));
}

}  // namespace

void applyFieldColours(QWidget* widget, int text, int background) {
  // Starting from the application's palette for this kind of widget drops colours of an earlier
  // call, so a negative value brings that colour back to the default.
  QPalette palette = QApplication::palette(widget);
  if (text >= 0) {
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(role, QColor::fromRgb(rgbToQt(text)));
    }
  }
  if (background >= 0) {
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      palette.setColor(role, QColor::fromRgb(rgbToQt(background)));
    }
  }
  // Widgets such as labels paint no background of their own, so Qt has to fill it once a colour is
  // given.
  widget->setAutoFillBackground(background >= 0);
  widget->setPalette(palette);
}

DialogBaseUnits baseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width of the letters, as the classic dialog units are measured.
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Halving after adding 1 rounds the average of the 52 letters: a total of 390 gives 15, then 16
  // / 2 = 8, where 7.5 would have been cut to 7.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

namespace {
int& beepsSounded() {
  static int count = 0;
  return count;
}
}  // namespace

void soundInputBeep() {
  // Counted before the application is asked for, so inputBeepCount also rises where no sound can
  // be made.
  ++beepsSounded();
  if (ensureGuiApplication()) QApplication::beep();
}

int inputBeepCount() { return beepsSounded(); }

DialogBaseUnits dialogBaseUnits() {
  if (!ensureGuiApplication()) return {};
  return baseUnitsOf(dialogFont());
}

QWidget* fieldWidget(NativeDialog& dialog, int index) {
  return static_cast<DialogWidget*>(dialog.handle())->widgetOfField(index);
}

// The former sink is returned, so a caller can put it back later; an empty sink turns the notices
// off.
DialogNoticeSink setDialogNoticeSink(DialogNoticeSink sink) { return std::exchange(noticeSink(), std::move(sink)); }

std::unique_ptr<NativeDialog> NativeDialog::create(const Options& options) {
  // Callers must expect null, both for missing template and where no GUI application can be had.
  if (options.dialogTemplate == nullptr || !ensureGuiApplication()) return nullptr;
  const DialogTemplate& spec = *options.dialogTemplate;
  if ((spec.style & kWsChild) != 0) {
    QWidget* parent = options.owner != nullptr ? static_cast<QWidget*>(options.owner->handle())
                                               : widgetOf(options.window, true);
    // An owning dialog comes before a window as the parent. With neither the parent is null, and
    // the child dialog is a window of its own until placeIn puts it into a dialog.
    return std::make_unique<DialogWidget>(options, parent, nullptr, Qt::Widget);
  }
  QWidget* owner = options.owner != nullptr ? static_cast<QWidget*>(options.owner->handle())
                                            : widgetOf(options.window, false);
  // The owner is passed beside a null Qt parent, so it settles stacking only and not the dialog's
  // lifetime.
  return std::make_unique<DialogWidget>(options, nullptr, owner, topLevelFlags(spec.style));
}

}  // namespace orva::platform
