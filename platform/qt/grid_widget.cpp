// A grid field's widget (see grid_widget.h) and the dialog control that holds it.

#include "platform/qt/grid_widget.h"

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_styles.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QWheelEvent>

namespace orva::platform {

namespace {

constexpr int kThinBorder = 1;
constexpr int kClientEdge = 2;

// Presents a GridWidget to the dialog as one of its controls. The pointer is kept here with its
// full type so that layOut and the style can be reached without a cast.
class GridControl final : public DialogControl {
 public:
  GridControl(const ControlTemplate& spec, GridWidget* grid) : DialogControl(spec, grid), grid_(grid) {}
  NativeGrid* grid() override { return grid_; }
  bool readOnly() const override { return (grid_->style() & 0x800u) != 0; }
  void setGeometry(const QRect& rect) override {
    grid_->setGeometry(rect);
    // Qt sends no resize event for an unchanged size and delays it for a hidden widget, so the
    // parts are laid out here directly. A repeated layout is harmless, because layOut reports a
    // size only when it differs from the last one.
    grid_->layOut();
  }

 private:
  GridWidget* grid_;
};

}  // namespace

// The cell area is a child of clientArea_, so clientArea_ must be declared before cells_: members
// are initialised in order of declaration. The cell area asks for the client through a function
// each time because the client is attached only after construction.
GridWidget::GridWidget(QWidget* parent, const ControlTemplate& spec)
    : QWidget(parent), style_(spec.style), exStyle_(spec.exStyle), clientArea_(new QWidget(this)),
      cells_(new GridCellArea(clientArea_, [this] { return client(); }, [this](const GridNotice& notice) { return notify(notice); })) {
  setFocusPolicy(Qt::StrongFocus);
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
  if ((style_ & kWsVScroll) != 0) {
    vertical_ = new QScrollBar(Qt::Vertical, this);
    QObject::connect(vertical_, &QScrollBar::actionTriggered, [this](int action) { scrollAction(true, action); });
    // Letting go of the thumb is passed on as SliderNoAction, which scrollAction turns into
    // ThumbPosition; the moves during the drag are dropped there.
    QObject::connect(vertical_, &QScrollBar::sliderReleased, [this] { scrollAction(true, QAbstractSlider::SliderNoAction); });
  }
  if ((style_ & kWsHScroll) != 0) {
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    QObject::connect(horizontal_, &QScrollBar::actionTriggered, [this](int action) { scrollAction(false, action); });
    QObject::connect(horizontal_, &QScrollBar::sliderReleased, [this] { scrollAction(false, QAbstractSlider::SliderNoAction); });
  }
}

// The client goes first, so that nothing the parts do while they go reaches it.
GridWidget::~GridWidget() {
  // Disconnected first, since destroying child widgets can move the focus and would call back into
  // a half-destroyed grid.
  QObject::disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  client_.reset();
  removed_ = true;
}

void GridWidget::attach(std::unique_ptr<GridClient> client) {
  client_ = std::move(client);
  // The present size counts as already reported, so the client gets a Resized notice only once a
  // later layout changes it.
  reportedSize_ = clientArea_->size();
}

// Only hides and marks the widget; neither it nor its client is deleted here.
void GridWidget::remove() {
  removed_ = true;
  hide();
}

// The two edges add up: a grid with both styles has 3 pixels on each side.
int GridWidget::border() const {
  return ((style_ & kWsBorder) != 0 ? kThinBorder : 0) + ((exStyle_ & kWsExClientEdge) != 0 ? kClientEdge : 0);
}

void GridWidget::layOut() {
  const int edge = border();
  const int bar = scrollBarWidth();
  const int right = vertical_ != nullptr ? bar : 0;
  const int bottom = horizontal_ != nullptr ? bar : 0;
  // With a width of 200, an edge of 3 and a vertical bar of 17, the client area is 200 - 6 - 17 =
  // 177 wide. A grid too small for its edges and bars gets 0, never a negative size.
  const QSize client(std::max(width() - 2 * edge - right, 0), std::max(height() - 2 * edge - bottom, 0));
  clientArea_->setGeometry(QRect(QPoint(edge, edge), client));
  if (vertical_ != nullptr) vertical_->setGeometry(edge + client.width(), edge, right, client.height());
  if (horizontal_ != nullptr) horizontal_->setGeometry(edge, edge + client.height(), client.width(), bottom);
  if (client == reportedSize_) return;
  // Stored before the notice goes out, so that a client which causes another layout at the same
  // size while handling it is not notified again.
  reportedSize_ = client;
  GridNotice notice;
  notice.type = GridNotice::Resized;
  notice.x = client.width();
  notice.y = client.height();
  notify(notice);
}

void GridWidget::setWindowHeight(int height) {
  resize(width(), height);
  layOut();
}

int GridWidget::comboBoxHeight() const {
  QComboBox probe;
  probe.setFont(font());
  return probe.sizeHint().height();
}

int GridWidget::averageCharacterWidth() const { return baseUnitsOf(font()).x; }

int GridWidget::characterHeight() const { return baseUnitsOf(font()).y; }

int GridWidget::scrollBarWidth() const { return QWidget::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

GridHeaderStrip* GridWidget::makeStrip(int strip) {
  auto* made = new GridHeaderStrip(clientArea_, strip, [this](const GridNotice& notice) { return notify(notice); },
                                   [this] { return (style_ & 0x2000u) != 0; });
  // Qt leaves a child hidden when it is created after its parent was shown, so it has to be shown
  // explicitly.
  made->show();
  return made;
}

// The heading strip is created at its first placement. Items set before that are dropped by
// setHeadingItems, so the strip must be placed first.
void GridWidget::placeHeading(const PixelRect& rect) {
  if (heading_ == nullptr) heading_ = makeStrip(-1);
  heading_->setGeometry(qtRect(rect));
}

void GridWidget::setHeadingItems(const std::vector<HeaderItem>& items) {
  if (heading_ != nullptr) heading_->setItems(items);
}

void GridWidget::setRowLabelStrips(int count) {
  // Strips are removed and added at the end, so each remaining one keeps the number it was created
  // with, which its notices carry. A negative count removes them all.
  while (static_cast<int>(labels_.size()) > std::max(count, 0)) {
    delete labels_.back();
    labels_.pop_back();
  }
  while (static_cast<int>(labels_.size()) < count) labels_.push_back(makeStrip(static_cast<int>(labels_.size())));
}

void GridWidget::placeRowLabelStrip(int strip, const PixelRect& rect, std::string_view text, bool visible) {
  if (strip < 0 || strip >= static_cast<int>(labels_.size())) return;
  GridHeaderStrip* label = labels_[static_cast<std::size_t>(strip)];
  label->setGeometry(qtRect(rect));
  // A label strip has a single item as wide as the strip itself.
  label->setItems({HeaderItem{std::string(text), rect.right - rect.left, false}});
  label->setVisible(visible);
}

void GridWidget::placeCellArea(const PixelRect& rect) { cells_->setGeometry(qtRect(rect)); }

void GridWidget::invalidateCells(const PixelRect& rect) {
  if (rect.right > rect.left && rect.bottom > rect.top) cells_->invalidate(qtRect(rect));
}

void GridWidget::setScrollBar(bool vertical, int maximum, int page, int position) {
  QScrollBar* bar = scrollBar(vertical);
  if (bar == nullptr) return;
  const int step = std::max(page, 1);
  // The caller's maximum is the last index, Qt's is the highest position: 99 with a page of 10
  // becomes 90, where the last page shows 90 to 99. A page below 1 counts as 1.
  bar->setRange(0, std::max(maximum - step + 1, 0));
  bar->setPageStep(step);
  bar->setSingleStep(1);
  // setValue does not emit actionTriggered, so setting the bar sends no Scroll notice back to the
  // client.
  bar->setValue(position);
  // The bar is disabled when everything fits: with a maximum of 9, a page of 10 disables it and a
  // page of 9 does not.
  bar->setEnabled(page <= maximum);
  barSet_ = true;
}

bool GridWidget::hasFocusInside() const {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr && (focused == this || isAncestorOf(focused));
}

// Without a client every notice is answered with 0.
int GridWidget::notify(const GridNotice& notice) {
  GridClient* owner = client();
  return owner == nullptr ? 0 : owner->notice(notice);
}

// A scroll bar's action goes to the client, which sets the bar where the grid then stands; an
// action that scrolls nothing leaves the bar where it was (a drag of the thumb shows the drag).
void GridWidget::scrollAction(bool vertical, int action) {
  QScrollBar* bar = scrollBar(vertical);
  GridNotice notice;
  notice.type = GridNotice::Scroll;
  notice.vertical = vertical;
  // For an arrow or page action Qt has already moved the slider position when it emits
  // actionTriggered, but the value follows only afterwards. So this reads the new place, while
  // value() below still gives the old one.
  notice.value = bar->sliderPosition();
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: notice.action = ScrollAction::LineBack; break;
    case QAbstractSlider::SliderSingleStepAdd: notice.action = ScrollAction::LineForward; break;
    case QAbstractSlider::SliderPageStepSub: notice.action = ScrollAction::PageBack; break;
    case QAbstractSlider::SliderPageStepAdd: notice.action = ScrollAction::PageForward; break;
    case QAbstractSlider::SliderMove: return;  // the thumb is dragged: the grid follows when it is let go
    default: notice.action = ScrollAction::ThumbPosition; break;
  }
  const int before = bar->value();
  // Cleared just before the notice so that a setScrollBar call made while the client handles it
  // can be told apart. If none came, the slider goes back, and Qt then finds no new value to take
  // over.
  barSet_ = false;
  notify(notice);
  if (!barSet_) bar->setSliderPosition(before);
}

// Disabled cells are painted grey; the client opens or closes its editor.
void GridWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  GridNotice notice;
  notice.type = GridNotice::EnabledChanged;
  notice.value = isEnabled() ? 1 : 0;
  notify(notice);
  cells_->update();
}

void GridWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if ((style_ & kWsBorder) != 0) {
    painter.setPen(Qt::black);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk to keep the right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

void GridWidget::wheelEvent(QWheelEvent* event) {
  GridNotice notice;
  notice.type = GridNotice::Wheel;
  notice.value = event->angleDelta().y();
  notify(notice);
  // Accepted whatever the client answers, so the wheel does not go on to the dialog around the
  // grid.
  event->accept();
}

std::unique_ptr<DialogControl> makeGridControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& /*notify*/) {
  // The widget is created as a child of the dialog, so Qt deletes it with the dialog; GridControl
  // holds it by plain pointer. The dialog's notify function is not used, as the grid reports
  // through its client.
  return std::make_unique<GridControl>(spec, new GridWidget(dialog, spec));
}

}  // namespace orva::platform
