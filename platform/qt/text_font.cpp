#include "platform/qt/text_font.h"

#include "platform/qt/canvas_image.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orva::platform {

namespace {

constexpr int kDefaultPixelHeight = 16;

QString familyOf(int face) {
  switch (face) {
    case 1:
    case 4: return QStringLiteral("DejaVu Sans Mono");
    case 2: return QStringLiteral("DejaVu Serif");
    default: return QStringLiteral("DejaVu Sans");
  }
}

class QtTextFont final : public TextFont {
 public:
  explicit QtTextFont(const TextFontRequest& request) {
    font_.setFamily(familyOf(request.face));
    font_.setStyleHint(request.face == 1 || request.face == 4 ? QFont::Monospace : QFont::AnyStyle);
    font_.setPixelSize(request.height > 0 ? request.height : kDefaultPixelHeight);
    font_.setBold(request.bold);
    font_.setItalic(request.italic);
    if (request.width > 0) {
      const int natural = QFontMetrics(font_).averageCharWidth();
      if (natural > 0) font_.setStretch(std::clamp(100 * request.width / natural, 1, 4000));
    }
  }

  TextFontMetrics metrics() const override {
    const QFontMetrics metrics(font_);
    return {metrics.averageCharWidth(), metrics.ascent() + metrics.descent()};
  }

  int width(std::string_view text) const override {
    return QFontMetrics(font_).horizontalAdvance(fromWindows1252(text));
  }

  int draw(Canvas& canvas, int x, int y, std::string_view text, int rgb, int background) const override {
    const QString string = fromWindows1252(text);
    const QFontMetrics metrics(font_);
    const int advance = metrics.horizontalAdvance(string);
    QPainter painter(&canvasImage(canvas));
    painter.fillRect(QRect(x, y - metrics.ascent(), advance, metrics.ascent() + metrics.descent()),
                     QColor::fromRgb(rgbToQt(background)));
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(rgbToQt(rgb)));
    painter.drawText(QPoint(x, y), string);
    return x + advance;
  }

 private:
  QFont font_;
};

}  // namespace

std::unique_ptr<TextFont> createTextFont(const TextFontRequest& request) {
  ensureGuiApplication();
  return std::make_unique<QtTextFont>(request);
}

}  // namespace orva::platform
