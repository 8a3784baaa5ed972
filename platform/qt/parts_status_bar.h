#pragma once
// A status bar of up to 255 parts of fixed pixel widths, one of which may stretch, each with
// no border, a sunken or a raised one; and a simple mode that shows one text over all parts.

#include <QStatusBar>
#include <QString>

#include <vector>

namespace orva::platform {

inline constexpr int kMostStatusParts = 255;
inline constexpr int kStatusNoBorder = 0x100;
inline constexpr int kStatusRaised = 0x200;

class PartsStatusBar final : public QStatusBar {
 public:
  explicit PartsStatusBar(QWidget* parent);

  void setParts(const std::vector<int>& widths, const std::vector<int>& styles);
  enum class Paint { AtOnce, WithNextPaint };
  void setPartText(int index, const QString& text, Paint paint);
  QString partText(int index) const;
  void setSimple(bool on, const QString& text);
  bool simple() const { return simple_; }
  QString simpleText() const { return simpleText_; }
  // Right edges of the parts for the bar's present width.
  std::vector<int> edges() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> widths_{-1};
  std::vector<int> styles_{0};
  std::vector<QString> texts_ = std::vector<QString>(kMostStatusParts);
  bool simple_ = false;
  QString simpleText_;
};

}  // namespace orva::platform
