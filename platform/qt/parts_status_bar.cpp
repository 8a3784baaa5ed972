#include "platform/qt/parts_status_bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace orva::platform {

namespace {
constexpr int kTextMargin = 3;  // pixels between a part's border and its text

// Where a part's text goes, as the system's status bars place it: a leading tab centres the
// text, a second one puts it at the right; the tabs are not shown.
Qt::Alignment partTextPlace(QString& text) {
  int tabs = 0;
  while (tabs < 2 && tabs < text.size() && text.at(tabs) == QLatin1Char('\t')) ++tabs;
  text.remove(0, tabs);
  if (tabs == 0) return Qt::AlignLeft;
  return tabs == 1 ? Qt::AlignHCenter : Qt::AlignRight;
}
}  // namespace

PartsStatusBar::PartsStatusBar(QWidget* parent) : QStatusBar(parent) {
  setMinimumHeight(fontMetrics().height() + 2 * kTextMargin);
}

void PartsStatusBar::setParts(const std::vector<int>& widths, const std::vector<int>& styles) {
  widths_ = widths;
  styles_ = styles;
  styles_.resize(widths_.size(), 0);
  repaint();
}

void PartsStatusBar::setPartText(int index, const QString& text, Paint paint) {
  if (index < 0 || index >= kMostStatusParts) return;
  texts_[static_cast<std::size_t>(index)] = text;
  if (paint == Paint::AtOnce) {
    repaint();
  } else {
    update();
  }
}

QString PartsStatusBar::partText(int index) const {
  if (index < 0 || index >= kMostStatusParts) return {};
  return texts_[static_cast<std::size_t>(index)];
}

void PartsStatusBar::setSimple(bool on, const QString& text) {
  simple_ = on;
  simpleText_ = text;
  repaint();
}

// A part is as wide as it was given, or as its text needs in the bar's font when that is more, so
// that no text is cut (a narrow window's later parts then reach past its edge). The parts before
// the stretching one end at the running sum of their widths; with a stretching part the last part
// ends at the bar's right edge and those after the stretching one keep their widths, counted back
// from there.
std::vector<int> PartsStatusBar::edges() const {
  const std::size_t count = widths_.size();
  std::vector<int> width(count, 0);
  for (std::size_t k = 0; k < count; ++k) {
    const QString& text = texts_[k];
    const int needed = text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 2 * kTextMargin + 2;
    width[k] = widths_[k] < 0 ? 0 : std::max(widths_[k], needed);
  }
  std::vector<int> right(count, 0);
  const auto stretch = std::find(widths_.begin(), widths_.end(), -1);
  int sum = 0;
  for (std::size_t k = 0; k < count; ++k) {
    sum += width[k];
    right[k] = sum;
  }
  if (stretch == widths_.end() || count == 0) return right;
  const auto stretchIndex = static_cast<std::size_t>(stretch - widths_.begin());
  right[count - 1] = std::max(QWidget::width(), sum);
  for (std::size_t k = count - 1; k > stretchIndex; --k) right[k - 1] = right[k] - width[k];
  return right;
}

void PartsStatusBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (simple_) {
    painter.drawText(rect().adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignVCenter | Qt::AlignLeft, simpleText_);
    return;
  }
  const std::vector<int> right = edges();
  int left = 0;
  for (std::size_t k = 0; k < right.size(); ++k) {
    const QRect part(left, 0, std::max(right[k] - left, 0), QWidget::height());
    left = right[k];
    if (styles_[k] != kStatusNoBorder) {
      QStyleOptionFrame frame;
      frame.initFrom(this);
      frame.rect = part;
      frame.lineWidth = 1;
      frame.state |= styles_[k] == kStatusRaised ? QStyle::State_Raised : QStyle::State_Sunken;
      style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
    QString text = texts_[k];
    const Qt::Alignment place = partTextPlace(text);
    painter.drawText(part.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignVCenter | place, text);
  }
}

}  // namespace orva::platform
