// A toolkit window on Qt: a main window (menu bar, toolbars, parts status bar) around the client
// widget, behind the Qt-free NativeWindow interface.

#include "platform/qt/client_widget.h"
#include "platform/qt/native_dialog.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/native_window.h"
#include "platform/qt/parts_status_bar.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/xpm_image.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>

#include <algorithm>
#include <array>

namespace orva::platform {

namespace {

// Qt cursor shapes of the toolkit's codes 0..11.
constexpr std::array<Qt::CursorShape, 12> kCursorShapes = {
    Qt::ArrowCursor,   Qt::WaitCursor,    Qt::BusyCursor,      Qt::CrossCursor,
    Qt::IBeamCursor,   Qt::ForbiddenCursor, Qt::SizeAllCursor, Qt::SizeVerCursor,
    Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::UpArrowCursor};

constexpr std::array<Qt::ToolBarArea, kToolbarSides> kToolbarAreas = {
    Qt::TopToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::BottomToolBarArea, Qt::TopToolBarArea};

// Button size is the image size plus this margin in both directions.
constexpr int kButtonMargin = 6;

// Menu items and toolbar buttons never change their check mark by themselves: the program sets
// it. Qt has already toggled a checkable action when it reports the trigger; this undoes it.
void undoAutomaticToggle(QAction* action) {
  if (action->isCheckable()) {
    const QSignalBlocker quiet(action);
    action->setChecked(!action->isChecked());
  }
}

// The controls of a dialog carried in the toolbar (the selector lists) are worked with the mouse
// and take no keyboard focus: a focus given to them (the dialog's first field when it is shown, a
// click) goes to the window's client area, so that the window's keys (Home, End, the arrows, the
// letters) always reach the window. A list that had the focus would take Home for its first entry
// and choose it.
void keepKeysForTheWindow(QWidget& carried, QWidget& client) {
  carried.setFocusPolicy(Qt::NoFocus);
  carried.setFocusProxy(&client);
  for (QWidget* control : carried.findChildren<QWidget*>()) {
    control->setFocusPolicy(Qt::NoFocus);
    control->setFocusProxy(&client);
  }
  if (carried.isAncestorOf(carried.window()->focusWidget())) client.setFocus(Qt::OtherFocusReason);
}

// The window's accelerators: a key pressed anywhere inside the frame that matches one is taken
// before the widget with the focus sees it, and delivered as the command.
class AcceleratorFilter final : public QObject {
 public:
  AcceleratorFilter(int tag, QWidget* frame) : QObject(frame), tag_(tag), frame_(frame) {
    QApplication::instance()->installEventFilter(this);
  }
  std::vector<Accelerator> keys;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != frame_ || !frame_->isEnabled()) return false;
    WindowInput input;
    translateKey(*static_cast<QKeyEvent*>(event), input);
    const bool alt = (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier) != 0;
    for (const Accelerator& key : keys) {
      if (alt || key.virtualKey != input.virtualKey || key.shift != input.shift || key.ctrl != input.ctrl) continue;
      WindowInput command;
      command.type = WindowInput::Command;
      command.command = key.command;
      deliverInput(tag_, command);
      return true;
    }
    return false;
  }

 private:
  int tag_;
  QWidget* frame_;
};

class FrameWidget final : public QMainWindow {
 public:
  FrameWidget(int tag, QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags), tag_(tag) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    WindowInput input;
    input.type = WindowInput::Close;
    deliverInput(tag_, input);
  }

 private:
  int tag_;
};

class QtWindow final : public NativeWindow {
 public:
  explicit QtWindow(const Options& options);
  ~QtWindow() override { delete frame_.data(); }

  int tag() const override { return tag_; }
  void setTitle(std::string_view title) override {
    frame_->setWindowTitle(fromWindows1252(title));
    ++titlesSet_;
  }
  std::string title() const override { return toWindows1252(frame_->windowTitle()); }
  int titlesSet() const override { return titlesSet_; }
  bool setIcon(std::string_view xpm) override;

  void place(int x, int y, int clientWidth, int clientHeight) override;
  int clientWidth() const override { return client_->QWidget::width(); }
  int clientHeight() const override { return client_->QWidget::height(); }
  int frameWidth() const override { return frame_->frameGeometry().width(); }
  int frameHeight() const override { return frame_->frameGeometry().height(); }
  int frameX() const override { return frame_->pos().x(); }
  int frameY() const override { return frame_->pos().y(); }
  int clientScreenX() const override { return client_->mapToGlobal(QPoint(0, 0)).x(); }
  int clientScreenY() const override { return client_->mapToGlobal(QPoint(0, 0)).y(); }
  int normalFrameX() const override { return frame_->normalGeometry().x() + decorationOffset().x(); }
  int normalFrameY() const override { return frame_->normalGeometry().y() + decorationOffset().y(); }
  int normalClientWidth() const override { return frame_->normalGeometry().width() - barsSize().width(); }
  int normalClientHeight() const override { return frame_->normalGeometry().height() - barsSize().height(); }
  void setState(int state) override;
  int state() const override;
  void activate() override;
  void setEnabled(bool enabled) override { frame_->setEnabled(enabled); }
  bool isEnabled() const override { return frame_->isEnabled(); }

  void setMenu(NativeMenu* menu) override;
  void carryInToolbar(NativeDialog& dialog) override;
  bool setToolbar(int side, const ToolbarSpec* spec, const NativeMenu* states) override;
  bool hasToolbar(int side) const override { return toolbars_.at(static_cast<std::size_t>(side)) != nullptr; }
  int toolbarThickness(int side) const override;
  bool setToolbarButtons(int command, int option, bool value) override;
  void setAccelerators(const std::vector<Accelerator>& accelerators) override;

  void createStatusBar() override;
  bool hasStatusBar() const override { return status_ != nullptr; }
  void setStatusParts(const std::vector<int>& widths, const std::vector<int>& styles) override {
    if (status_ != nullptr) status_->setParts(widths, styles);
  }
  void setStatusText(int part, std::string_view text) override {
    if (status_ != nullptr) status_->setPartText(part - 1, fromWindows1252(text), PartsStatusBar::Paint::AtOnce);
  }
  void setStatusTextWithNextPaint(int part, std::string_view text) override {
    if (status_ != nullptr) status_->setPartText(part - 1, fromWindows1252(text), PartsStatusBar::Paint::WithNextPaint);
  }
  std::string statusText(int part) const override {
    return status_ == nullptr ? std::string() : toWindows1252(status_->partText(part - 1));
  }
  void setStatusSimple(bool on, std::string_view text) override {
    if (status_ != nullptr) status_->setSimple(on, fromWindows1252(text));
  }
  bool statusSimple() const override { return status_ != nullptr && status_->simple(); }
  std::string statusSimpleText() const override {
    return status_ == nullptr ? std::string() : toWindows1252(status_->simpleText());
  }
  std::vector<int> statusEdges() const override { return status_ == nullptr ? std::vector<int>() : status_->edges(); }

  Canvas& canvas() override { return *client_; }
  void setClientCursor(int shape, std::string_view xpm, int hotX, int hotY) override;
  int clientCursorShape() const override { return static_cast<int>(client_->cursor().shape()); }
  int popupMenu(const NativeMenu& menu, int screenX, int screenY) override;

  void* frameHandle() const override { return frame_.data(); }
  void* clientHandle() const override { return client_; }

 private:
  QSize barsSize() const { return frame_->size() - client_->size(); }
  // Lays the menu bar, the other bars and the client out over the frame's present size at once,
  // hidden or not (the layout itself would wait until the frame is shown).
  void relayout() {
    QLayout* layout = frame_->layout();
    if (layout == nullptr) return;
    const int width = frame_->width();
    int menuHeight = 0;
    if (QWidget* menu = frame_->menuWidget(); menu != nullptr && !menu->isHidden()) {
      menuHeight = menu->hasHeightForWidth() ? menu->heightForWidth(width) : menu->sizeHint().height();
      menuHeight = std::max(menuHeight, menu->minimumHeight());
      menu->setGeometry(0, 0, width, menuHeight);
    }
    layout->setGeometry(QRect(0, menuHeight, width, frame_->height() - menuHeight));
  }
  QPoint decorationOffset() const { return frame_->pos() - frame_->geometry().topLeft(); }
  void deliverCommand(QAction* action);
  // The carried dialogs into the room at the end of the top toolbar (made when it is missing),
  // and out of it, hidden under the frame, before the top toolbar goes.
  void seatCarried();
  void unseatCarried();

  // A dialog carried in the top toolbar and whether it was shown when its toolbar went.
  struct Carried {
    QPointer<QWidget> widget;
    bool shown = false;
  };

  std::vector<Carried> carried_;
  QPointer<QWidget> room_;  // in the top toolbar, after its buttons; holds the carried dialogs
  int tag_;
  bool fixedSize_;
  QPointer<FrameWidget> frame_;
  ClientWidget* client_ = nullptr;
  PartsStatusBar* status_ = nullptr;
  int titlesSet_ = 0;
  std::array<QToolBar*, kToolbarSides> toolbars_{};
  AcceleratorFilter* accelerators_ = nullptr;
};

QtWindow::QtWindow(const Options& options) : tag_(options.tag), fixedSize_(options.fixedSize) {
  QWidget* parent = nullptr;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (options.insideOf != nullptr) {
    parent = static_cast<QWidget*>(options.insideOf->clientHandle());
    flags = Qt::Widget;
  } else if (options.owner != nullptr) {
    parent = static_cast<QWidget*>(options.owner->frameHandle());
  }
  if (options.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (options.minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  if (options.maximiseBox) flags |= Qt::WindowMaximizeButtonHint;
  if (options.alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (options.toolWindow) flags |= Qt::Tool;
  frame_ = new FrameWidget(tag_, parent, flags);
  frame_->setWindowTitle(fromWindows1252(options.title));
  client_ = new ClientWidget(tag_, options.background, frame_);
  frame_->setCentralWidget(client_);
}

bool QtWindow::setIcon(std::string_view xpm) {
  const QImage image = readXpm(xpm);
  if (image.isNull()) return false;
  frame_->setWindowIcon(QIcon(QPixmap::fromImage(image)));
  return true;
}

void QtWindow::place(int x, int y, int clientWidth, int clientHeight) {
  relayout();
  const QSize bars = barsSize();
  const int width = clientWidth >= 0 ? clientWidth : client_->QWidget::width();
  const int height = clientHeight >= 0 ? clientHeight : client_->QWidget::height();
  const QSize outer(width + bars.width(), height + bars.height());
  if (fixedSize_) {
    frame_->setFixedSize(outer);
  } else {
    frame_->resize(outer);
  }
  frame_->move(x, y);
  relayout();
}

void QtWindow::setState(int state) {
  // The image stays, but a shown window that goes away is reported exposed when it comes back,
  // as Windows does; its first display is not.
  if ((state == kStateHidden || state == kStateMinimised) && frame_->isVisible()) client_->markExposed();
  switch (state) {
    case kStateMinimised: frame_->showMinimized(); break;
    case kStateMaximised: frame_->showMaximized(); break;
    case kStateHidden: frame_->hide(); break;
    default: frame_->showNormal(); break;
  }
}

int QtWindow::state() const {
  if (frame_->isHidden()) return kStateHidden;
  if (frame_->isMinimized()) return kStateMinimised;
  if (frame_->isMaximized()) return kStateMaximised;
  return kStateNormal;
}

void QtWindow::activate() {
  frame_->raise();
  frame_->activateWindow();
  client_->setFocus(Qt::OtherFocusReason);
}

void QtWindow::deliverCommand(QAction* action) {
  undoAutomaticToggle(action);
  WindowInput input;
  input.type = WindowInput::Command;
  input.command = commandOf(action);
  deliverInput(tag_, input);
}

void QtWindow::setMenu(NativeMenu* menu) {
  if (menu == nullptr) {
    frame_->setMenuWidget(nullptr);
    relayout();
    return;
  }
  auto& tree = static_cast<QtMenu&>(*menu);
  auto* bar = new QMenuBar(frame_);
  bar->addActions(tree.topLevel());
  // Each item tells the window when it is chosen or under the pointer, each popup when it opens
  // and closes; items appended later are wired alike while this bar shows the tree.
  const auto wire = [this, shown = QPointer<QMenuBar>(bar)](QAction* action) {
    if (shown == nullptr) return;
    QObject::connect(action, &QAction::triggered, shown, [this, action] { deliverCommand(action); });
    QObject::connect(action, &QAction::hovered, shown, [this, action] {
      WindowInput input;
      input.type = WindowInput::MenuHover;
      input.command = commandOf(action);
      deliverInput(tag_, input);
    });
    QMenu* popup = action->menu();
    if (popup == nullptr) return;
    QObject::connect(popup, &QMenu::aboutToHide, shown, [this] {
      WindowInput input;
      input.type = WindowInput::MenuClosed;
      deliverInput(tag_, input);
    });
    QObject::connect(popup, &QMenu::aboutToShow, shown, [this, popup] {
      WindowInput input;
      input.type = WindowInput::MenuOpening;
      input.command = commandOf(popup->menuAction());
      deliverInput(tag_, input);
    });
  };
  for (QAction* action : tree.allActions()) wire(action);
  tree.setItemWiring(wire);
  frame_->setMenuBar(bar);
  relayout();
}

bool QtWindow::setToolbar(int side, const ToolbarSpec* spec, const NativeMenu* states) {
  QToolBar*& toolbar = toolbars_.at(static_cast<std::size_t>(side));
  if (side == kSideTop) unseatCarried();
  delete toolbar;
  toolbar = nullptr;
  relayout();
  if (spec == nullptr) return true;
  const QImage strip = spec->bitmapXpm.empty() ? QImage() : readXpm(spec->bitmapXpm);
  if (!spec->bitmapXpm.empty() && strip.isNull()) return false;
  toolbar = new QToolBar(frame_);
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setIconSize(QSize(spec->imageWidth, spec->imageHeight));
  const auto* menu = static_cast<const QtMenu*>(states);
  int image = 0;
  for (std::size_t k = 0; k < spec->commands.size(); ++k) {
    const int command = spec->commands[k];
    if (command == 0) {
      toolbar->addSeparator();
      continue;
    }
    const QIcon own = strip.isNull() ? QIcon()
                                     : QIcon(QPixmap::fromImage(strip.copy(image * spec->imageWidth, 0, spec->imageWidth,
                                                                           spec->imageHeight)));
    ++image;
    const std::string_view themed = k < spec->themeIcons.size() ? std::string_view(spec->themeIcons[k]) : "";
    QAction* button = toolbar->addAction(
        themed.empty() ? own : QIcon::fromTheme(QString::fromUtf8(themed.data(), static_cast<qsizetype>(themed.size())), own),
        QString());
    button->setData(command);
    QObject::connect(button, &QAction::triggered, toolbar, [this, button] { deliverCommand(button); });
    if (k < spec->tips.size()) button->setToolTip(fromWindows1252(spec->tips[k]));
    const std::optional<MenuItemState> item = menu == nullptr ? std::nullopt : menu->state(command);
    if (item) {
      button->setEnabled(item->enabled);
      button->setCheckable(item->checked);
      button->setChecked(item->checked);
    }
    if (QWidget* widget = toolbar->widgetForAction(button)) {
      widget->setFixedSize(spec->imageWidth + kButtonMargin, spec->imageHeight + kButtonMargin);
    }
  }
  // The bar above the top bar keeps a line of its own over it.
  QToolBar* top = toolbars_.at(kSideTop);
  if (side == kSideAboveTop && top != nullptr) {
    frame_->insertToolBar(top, toolbar);
    frame_->insertToolBarBreak(top);
  } else {
    if (side == kSideTop && toolbars_.at(kSideAboveTop) != nullptr) frame_->addToolBarBreak(Qt::TopToolBarArea);
    frame_->addToolBar(kToolbarAreas.at(static_cast<std::size_t>(side)), toolbar);
  }
  relayout();
  if (side == kSideTop) seatCarried();
  return true;
}

void QtWindow::setAccelerators(const std::vector<Accelerator>& accelerators) {
  if (accelerators_ == nullptr) accelerators_ = new AcceleratorFilter(tag_, frame_);
  accelerators_->keys = accelerators;
}

int QtWindow::toolbarThickness(int side) const {
  const QToolBar* toolbar = toolbars_.at(static_cast<std::size_t>(side));
  if (toolbar == nullptr) return 0;
  const QSize size = toolbar->sizeHint();
  return (side == kSideLeft || side == kSideRight) ? size.width() : size.height();
}

void QtWindow::carryInToolbar(NativeDialog& dialog) {
  auto* widget = static_cast<QWidget*>(dialog.handle());
  const bool known = std::any_of(carried_.begin(), carried_.end(), [widget](const Carried& c) { return c.widget == widget; });
  if (!known) carried_.push_back({widget, !widget->isHidden()});
  seatCarried();
}

void QtWindow::seatCarried() {
  std::erase_if(carried_, [](const Carried& c) { return c.widget.isNull(); });
  QToolBar* toolbar = toolbars_.at(kSideTop);
  if (toolbar == nullptr || carried_.empty()) return;
  if (room_.isNull()) {
    room_ = new QWidget(toolbar);
    toolbar->addWidget(room_);
  }
  QSize size(0, 0);
  for (Carried& c : carried_) {
    if (c.widget->parentWidget() != room_) {
      c.widget->setParent(room_);
      keepKeysForTheWindow(*c.widget, *client_);
      c.widget->setVisible(c.shown);
    }
    // As high as its controls reach, no higher: a dialog of one row of combo boxes as high as
    // the buttons leaves the toolbar as high as it was.
    const QRect controls = c.widget->childrenRect();
    if (!controls.isEmpty()) c.widget->resize(c.widget->width(), controls.bottom() + 1);
    size = size.expandedTo(c.widget->size());
  }
  room_->setFixedSize(size);
  // The toolbar shows the widgets of its actions when it lays itself out: at once, so that a
  // dialog shown now is shown now.
  if (QLayout* layout = toolbar->layout(); layout != nullptr) layout->activate();
  relayout();
}

void QtWindow::unseatCarried() {
  for (Carried& c : carried_) {
    if (c.widget.isNull() || c.widget->parentWidget() != room_) continue;
    c.shown = !c.widget->isHidden();
    c.widget->hide();
    c.widget->setParent(frame_);
  }
}

bool QtWindow::setToolbarButtons(int command, int option, bool value) {
  bool found = false;
  for (QToolBar* toolbar : toolbars_) {
    if (toolbar == nullptr) continue;
    for (QAction* button : toolbar->actions()) {
      if (commandOf(button) != command) continue;
      found = true;
      if (option == 1) button->setEnabled(value);
      if (option == 2) {
        button->setCheckable(true);
        button->setChecked(value);
      }
    }
  }
  return found;
}

void QtWindow::createStatusBar() {
  status_ = new PartsStatusBar(frame_);
  status_->setSizeGripEnabled(!fixedSize_);
  frame_->setStatusBar(status_);
  relayout();
}

void QtWindow::setClientCursor(int shape, std::string_view xpm, int hotX, int hotY) {
  if (!xpm.empty()) {
    const QImage image = readXpm(xpm);
    if (!image.isNull()) client_->setCursor(QCursor(QPixmap::fromImage(image), hotX, hotY));
    return;
  }
  if (shape < 0 || shape >= static_cast<int>(kCursorShapes.size())) {
    client_->unsetCursor();
    return;
  }
  client_->setCursor(kCursorShapes.at(static_cast<std::size_t>(shape)));
}

int QtWindow::popupMenu(const NativeMenu& menu, int screenX, int screenY) {
  const auto& tree = static_cast<const QtMenu&>(menu);
  QMenu popup(frame_);
  popup.addActions(tree.topLevel());
  QObject::connect(&popup, &QMenu::hovered, &popup, [this](QAction* action) {
    WindowInput input;
    input.type = WindowInput::MenuHover;
    input.command = commandOf(action);
    deliverInput(tag_, input);
  });
  QAction* chosen = popup.exec(QPoint(screenX, screenY));
  WindowInput closed;
  closed.type = WindowInput::MenuClosed;
  deliverInput(tag_, closed);
  if (chosen == nullptr) return 0;
  undoAutomaticToggle(chosen);
  return commandOf(chosen);
}

}  // namespace

std::unique_ptr<NativeWindow> NativeWindow::create(const Options& options) {
  if (!ensureGuiApplication()) return nullptr;
  return std::make_unique<QtWindow>(options);
}

}  // namespace orva::platform
