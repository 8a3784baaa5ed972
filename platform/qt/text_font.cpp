/*
 * Turns a font request into a QFont on a bundled family, then measures and draws byte strings with
 * it. The font and its metrics are fixed when the object is built; text is decoded by the symbol
 * set or Windows-1252 before Qt sees it. Drawing takes one of two paths: draw opens its own
 * painter on the canvas image and fills the background, while place borrows the canvas's painter,
 * applies alignment and angle, and fills only when asked.
 */
#include "platform/qt/text_font.h"
#include "platform/qt/text_font_qt.h"

#include "platform/qt/canvas_image.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/symbol_encoding.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace orva::platform {

namespace {

constexpr int kDefaultPixelHeight = 16;
// Sizes beyond it (pixels) take it: no screen is that large, and the glyph cache stays bounded.
constexpr int kLargestPixelSize = 16384;
constexpr int kNamedFace = 7;
constexpr int kSymbolFace = 5;
constexpr int kFirstSystemFace = 101;
constexpr int kLastSystemFace = 103;

const QString kMonospace = QStringLiteral("DejaVu Sans Mono");
const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kSans = QStringLiteral("DejaVu Sans");

// The bundled family nearest a face's name by its kind.
QString familyNamed(const std::string& name) {
  const QString lower = fromWindows1252(name).toLower();
  // The order of the tests decides names that match several: "DejaVu Sans Mono" is caught here
  // before the sans test, and "MS Sans Serif" is caught by "sans" before the serif list.
  for (const char* mono : {"mono", "courier", "fixed", "console", "typewriter"}) {
    if (lower.contains(QLatin1String(mono))) return kMonospace;
  }
  if (lower.contains(QLatin1String("sans"))) return kSans;
  for (const char* serif : {"serif", "times", "roman", "georgia", "garamond", "book"}) {
    if (lower.contains(QLatin1String(serif))) return kSerif;
  }
  return kSans;
}

QString familyOf(const TextFontRequest& request) {
  switch (request.face) {
    case 1:
    case 4: return kMonospace;
    case 2: return kSerif;
    case kNamedFace: return familyNamed(request.faceName);
    default: return kSans;
  }
}

bool isSystemFace(int face) { return face >= kFirstSystemFace && face <= kLastSystemFace; }

// The desktop's menu, status-bar or message font, on the bundled sans serif family.
QFont systemFont(int face) {
  static const char* const kClasses[] = {"QMenu", "QStatusBar", "QMessageBox"};
  QFont font = QApplication::font(kClasses[face - kFirstSystemFace]);
  // A font set in points reports -1 as its own pixel size, so the resolved size is read through
  // QFontInfo, before the family is replaced.
  const int pixels = QFontInfo(font).pixelSize();
  font.setFamily(kSans);
  font.setPixelSize(pixels > 0 ? pixels : kDefaultPixelHeight);
  return font;
}

int pixelSize(int requested) { return requested > 0 ? std::min(requested, kLargestPixelSize) : kDefaultPixelHeight; }

}  // namespace

QFont qtFontFor(const TextFontRequest& request) {
  if (isSystemFace(request.face)) return systemFont(request.face);
  QFont font;
  font.setFamily(familyOf(request));
  font.setStyleHint(font.family() == kMonospace ? QFont::Monospace : QFont::AnyStyle);
  font.setPixelSize(pixelSize(request.height));
  font.setBold(request.bold);
  font.setItalic(request.italic);
  font.setUnderline(request.underline);
  if (request.width > 0) {
    // The stretch is a percentage of the unstretched average width, so it must be computed after
    // size and style are set: a natural width of 8 and a requested 10 give 125. The 64-bit product
    // cannot overflow for a large width, and the clamp keeps to the range setStretch takes.
    const int natural = QFontMetrics(font).averageCharWidth();
    const std::int64_t stretch = natural > 0 ? std::int64_t{100} * request.width / natural : 100;
    font.setStretch(static_cast<int>(std::clamp<std::int64_t>(stretch, 1, 4000)));
  }
  return font;
}

QString qtTextFor(const TextFontRequest& request, std::string_view text) {
  return request.face == kSymbolFace ? fromSymbolEncoding(text) : fromWindows1252(text);
}

namespace {

class QtTextFont final : public TextFont {
 public:
  explicit QtTextFont(const TextFontRequest& request)
      : font_(qtFontFor(request)), symbols_(request.face == kSymbolFace), angle_(request.angle) {
    metrics_ = QFontMetrics(font_);
  }

  TextFontMetrics metrics() const override {
    return {metrics_.averageCharWidth(), metrics_.ascent() + metrics_.descent(), metrics_.ascent()};
  }

  int width(std::string_view text) const override {
    // The text alone serves as the key because the font never changes; the initial empty text with
    // width 0 is already a valid entry.
    if (text != measuredText_) {
      measuredText_.assign(text);
      measuredWidth_ = metrics_.horizontalAdvance(string(text));
    }
    return measuredWidth_;
  }

  void place(Canvas& canvas, std::string_view text, const TextPlacement& placement) const override {
    const int advance = width(text);
    // The division truncates towards zero: an advance of 51 centred starts at -25, right-aligned
    // at -51.
    const int start = placement.align == 1 ? -advance / 2 : (placement.align == 2 ? -advance : 0);
    QPainter& painter = static_cast<ImageCanvas&>(canvas).painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipping(false);
    // Unturned text is placed directly; turned text about its anchor.
    const QPoint at = angle_ == 0 ? QPoint(placement.x + start, placement.y) : QPoint(start, 0);
    if (angle_ != 0) {
      // Translating first makes the anchor the origin, so the rotation turns about it and the box
      // and text below share the turned axes. Qt rotates clockwise for positive angles, hence the
      // minus sign.
      painter.translate(placement.x, placement.y);
      painter.rotate(-angle_);
    }
    if (placement.opaque) {
      painter.fillRect(QRect(at.x(), at.y() - metrics_.ascent(), advance, metrics_.ascent() + metrics_.descent()),
                       QColor::fromRgb(rgbToQt(placement.background)));
    }
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(rgbToQt(placement.rgb)));
    painter.drawText(at, string(text));
    // The painter outlives this call, so the turn must not carry over into later drawing.
    if (angle_ != 0) painter.resetTransform();
  }

  int draw(Canvas& canvas, int x, int y, std::string_view text, int rgb, int background) const override {
    const QString characters = string(text);
    const int advance = width(text);
    QPainter painter(&canvasImage(canvas));
    // The y given is the baseline, so the box starts one ascent above it: ascent 12, descent 3 and
    // y 40 fill rows 28 to 42.
    painter.fillRect(QRect(x, y - metrics_.ascent(), advance, metrics_.ascent() + metrics_.descent()),
                     QColor::fromRgb(rgbToQt(background)));
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(rgbToQt(rgb)));
    painter.drawText(QPoint(x, y), characters);
    return x + advance;
  }

 private:
  QString string(std::string_view text) const { return symbols_ ? fromSymbolEncoding(text) : fromWindows1252(text); }

  QFont font_;
  QFontMetrics metrics_{QFont()};
  bool symbols_ = false;
  int angle_ = 0;
  // The last text measured (text is measured, then drawn), and its width in pixels.
  mutable std::string measuredText_;
  mutable int measuredWidth_ = 0;
};

}  // namespace

std::unique_ptr<TextFont> createTextFont(const TextFontRequest& request) {
  // Qt's fonts need the application object, so it must exist before the constructor builds the
  // QFont and its metrics.
  ensureGuiApplication();
  return std::make_unique<QtTextFont>(request);
}

std::string textFontFamily(const TextFontRequest& request) { return familyOf(request).toStdString(); }

}  // namespace orva::platform
