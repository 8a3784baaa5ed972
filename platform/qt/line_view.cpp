// A read-only view of plain text that lays out only the lines it shows (see line_view.h).

#include "platform/qt/line_view.h"

#include "platform/qt/tab_stops.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>

namespace orva::platform {

namespace {

// The text edit's document margin: the text stands this far from the view's edges.
constexpr qreal kDocumentMargin = 4;

}  // namespace

LineView::LineView(QWidget* parent) : QAbstractScrollArea(parent) {
  option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setFocusPolicy(Qt::StrongFocus);
  setPlainText(QString());
}

void LineView::setPlainText(const QString& text) {
  text_ = text;
  const QStringView chars(text_);
  starts_.assign(1, 0);
  for (qsizetype i = 0; i < chars.size(); ++i) {
    if (chars[i] == u'\n' || chars[i] == u'\r') starts_.push_back(static_cast<int>(i + 1));
  }
  starts_.push_back(static_cast<int>(chars.size()) + 1);
  verticalScrollBar()->setValue(0);
  adjustScrollBar();
  viewport()->update();
}

void LineView::setTextOption(const QTextOption& option) {
  option_ = option;
  option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  adjustScrollBar();
  viewport()->update();
}

QStringView LineView::line(int k) const {
  const auto at = static_cast<std::size_t>(k);
  return QStringView(text_).mid(starts_[at], starts_[at + 1] - starts_[at] - 1);
}

qreal LineView::textWidth() const { return std::max(viewport()->width() - 2 * kDocumentMargin, qreal(1)); }

qreal LineView::layOut(QStringView text, QTextLayout& layout) const {
  layout.setText(text.toString());
  layout.setFont(font());
  layout.setTextOption(option_);
  const qreal width = textWidth();
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// The range ends where the last lines fill the view below its top margin, with room for the
// bottom one, as the text edit's does. A line whose characters fit the width even at the font's
// widest advance (a tab at most a tab stop) takes one row unlaid.
void LineView::adjustScrollBar() {
  QTextLayout empty;
  const qreal row = layOut(QStringView(), empty);
  const qreal widest = QFontMetricsF(font()).maxWidth();
  const qreal tabStop = widestTab(option_);
  const qreal room = viewport()->height() - 2 * kDocumentMargin - 1;
  int fitting = 0;
  qreal filled = 0;
  for (int k = lineCount() - 1; k >= 0 && filled <= room; --k) {
    const QStringView text = line(k);
    const auto tabs = static_cast<qreal>(text.count(u'\t'));
    if ((static_cast<qreal>(text.size()) - tabs) * widest + tabs * tabStop <= textWidth()) {
      filled += row;
    } else {
      QTextLayout layout;
      filled += layOut(text, layout);
    }
    if (filled <= room) ++fitting;
  }
  verticalScrollBar()->setRange(0, lineCount() - std::max(fitting, 1));
  verticalScrollBar()->setPageStep(fitting);
  verticalScrollBar()->setSingleStep(1);
}

void LineView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const int first = verticalScrollBar()->value();
  qreal top = first == 0 ? kDocumentMargin : 0;
  for (int k = first; k < lineCount() && top < viewport()->height(); ++k) {
    QTextLayout layout;
    const qreal height = layOut(line(k), layout);
    layout.draw(&painter, QPointF(kDocumentMargin, top));
    top += height;
  }
}

void LineView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  adjustScrollBar();
}

void LineView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustScrollBar();
}

}  // namespace orva::platform
