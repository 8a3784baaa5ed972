#pragma once
// A read-only view of plain text that lays out only the lines it shows, so that the head of a
// file with thousands of lines costs one pass to find where its lines begin. It draws as a
// read-only QPlainTextEdit does (the same margin, tab stops, line heights and wrapping at the
// view's width); it scrolls by the text's lines.

#include <QAbstractScrollArea>
#include <QString>
#include <QStringView>
#include <QTextOption>

#include <vector>

class QTextLayout;

namespace orva::platform {

class LineView final : public QAbstractScrollArea {
 public:
  explicit LineView(QWidget* parent);

  // Lines end at LF or at a CR alone; the text is kept as given.
  void setPlainText(const QString& text);
  const QString& plainText() const { return text_; }
  int lineCount() const { return static_cast<int>(starts_.size()) - 1; }
  // How the lines are laid out (the tab stops); wrapping stays the text edit's.
  void setTextOption(const QTextOption& option);
  const QTextOption& textOption() const { return option_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QStringView line(int k) const;
  qreal textWidth() const;  // the width the lines wrap at
  // Lays a line out at the view's width, wrapped as the text edit wraps it; returns its height.
  qreal layOut(QStringView text, QTextLayout& layout) const;
  void adjustScrollBar();

  QString text_;
  QTextOption option_;
  std::vector<int> starts_;  // where each line begins in text_; the last is one past the end
};

}  // namespace orva::platform
