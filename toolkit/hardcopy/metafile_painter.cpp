/*
 * Translates page drawing calls into metafile records and leaves out settings that are already in
 * force. Each shape first asks for its pen and, where it has an interior, its brush; an object is
 * created and selected only when it differs from the last one, and the replaced one is then
 * deleted. Text colours, background mode and alignment are remembered in the same way. A font
 * exists twice, as a record and as a real font that measures text, so the widths stored in an
 * enhanced metafile come from the face it names. Records are added in call order, since each
 * drawing relies on the selections before it.
 */
#include "toolkit/hardcopy/metafile_painter.h"

#include "platform/qt/unicode_text.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace orva {

namespace {

constexpr int kMetafileSymbolFace = 5;
constexpr int kBaselineAlign = 24, kCentreAlign = 6, kRightAlign = 2;
constexpr std::string_view kWmfSymbolFace = "Symbol";

// The baseline flag is joined with the horizontal one: 24 | 6 gives 30 for centred text, 24 | 2
// gives 26 for right-aligned, and any other value leaves 24.
int textAlignOf(int align) { return kBaselineAlign | (align == 1 ? kCentreAlign : align == 2 ? kRightAlign : 0); }

// Runs of gathered pixels along one row: first and last column, both included.
using RowRuns = std::vector<std::pair<int, int>>;

// A negative colour marks a pixel that is not covered and ends the run: colours {5, 5, -1, 7} give
// the runs {0, 1} and {3, 3}. The row must lie inside the colour array, which drawPixels checks
// beforehand.
RowRuns runsOfRow(const platform::GatheredPixels& pixels, int row) {
  const int width = pixels.box.right - pixels.box.left + 1;
  RowRuns runs;
  const std::size_t base = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
  for (int x = 0; x < width; ++x) {
    if (pixels.colours[base + static_cast<std::size_t>(x)] < 0) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  return runs;
}

}  // namespace

MetafilePainter::MetafilePainter(bool enhanced) : records_(enhanced) {}
MetafilePainter::~MetafilePainter() = default;

// Nothing is recorded here. The stock style becomes part of the next dashed pen's key, so a
// changed style leads to a new pen when that pen is used.
void MetafilePainter::setDashStyle(int stockStyle, bool stockDashes) {
  stockStyle_ = stockStyle;
  stockDashes_ = stockDashes;
}

void MetafilePainter::usePen(const platform::PagePen& pen) {
  PenKey key{pen.visible, pen.rgb, pen.width, pen.dashes, pen.dashes.empty() ? kSolidPenStyle : stockStyle_};
  // Hidden pens share one key whatever their colour or width, so switching between them creates no
  // objects.
  if (!pen.visible) key = PenKey{false, 0, 0, {}, kNullPenStyle};
  if (pen_ == key) return;
  int object = 0;
  // Only an enhanced metafile can store a dash pattern. A dashed pen in a WMF goes through
  // createPen and shows its dashes by the stock style alone.
  if (!key.visible || key.dashes.empty() || !records_.enhanced()) {
    object = records_.createPen(key.style, key.width, key.rgb);
  } else {
    const std::vector<std::uint32_t> dashes(key.dashes.begin(), key.dashes.end());
    object = records_.createGeometricPen(stockDashes_ ? key.style : kUserPenStyle, key.width, key.rgb, dashes);
  }
  // The new pen is selected before the old one is deleted, because an object must not be deleted
  // while it is selected. Brushes and fonts keep the same order.
  records_.select(object);
  if (penObject_ >= 0) records_.remove(penObject_);
  penObject_ = object;
  pen_ = std::move(key);
}

void MetafilePainter::useBrush(const platform::PageBrush& brush) {
  // The colour of a hidden brush is set to 0, so two hidden brushes compare equal.
  const platform::PageBrush key{brush.visible, brush.visible ? brush.rgb : 0};
  if (brush_ && brush_->visible == key.visible && brush_->rgb == key.rgb) return;
  const int object = records_.createBrush(key.visible, key.rgb);
  records_.select(object);
  if (brushObject_ >= 0) records_.remove(brushObject_);
  brushObject_ = object;
  brush_ = key;
}

// Widths measured after this are 0 until the next setFont, since the measuring font goes too.
// Without a font nothing is recorded.
void MetafilePainter::dropFont() {
  if (fontObject_ < 0) return;
  // The font is deselected by selecting the pen or brush back; a font alone is deleted.
  records_.remove(fontObject_);
  fontObject_ = -1;
  font_.reset();
}

void MetafilePainter::setClip(const platform::PixelBox* box) { records_.clip(box); }

void MetafilePainter::line(platform::Pixel from, platform::Pixel to, const platform::PagePen& pen) {
  usePen(pen);
  records_.moveTo(from);
  records_.lineTo(to);
}

void MetafilePainter::polyline(std::span<const platform::Pixel> points, const platform::PagePen& pen) {
  if (points.size() < 2) return;
  usePen(pen);
  if (records_.enhanced()) {
    records_.polyline(points);
    return;
  }
  // A WMF record holds at most 65535 points: each further piece starts where the last one ended.
  constexpr std::size_t kMostPoints = 65535;
  // Advancing by one less than the limit repeats the joint point, so no gap opens between pieces.
  // For 100000 points the first piece holds points 0 to 65534 and the second 65534 to 99999. The
  // loop ends when a single point is left, which has no line to draw.
  for (std::size_t first = 0; first + 1 < points.size(); first += kMostPoints - 1) {
    records_.polyline(points.subspan(first, std::min(kMostPoints, points.size() - first)));
  }
}

void MetafilePainter::polygon(std::span<const platform::Pixel> points, const platform::PagePen& pen,
                              const platform::PageBrush& brush) {
  if (points.empty()) return;
  usePen(pen);
  useBrush(brush);
  records_.polygon(points);
}

void MetafilePainter::ellipse(const platform::PixelBox& box, const platform::PagePen& pen,
                              const platform::PageBrush& brush) {
  usePen(pen);
  useBrush(brush);
  records_.ellipse(box);
}

void MetafilePainter::sector(const platform::PixelBox& box, platform::Pixel start, platform::Pixel end,
                             const platform::PagePen& pen, const platform::PageBrush& brush, bool arcOnly) {
  usePen(pen);
  // A bare arc has no interior, so the selected brush is left as it is.
  if (!arcOnly) useBrush(brush);
  records_.arc(box, start, end, !arcOnly);
}

// The box includes its right column and bottom row, so {10, 20, 19, 29} is recorded as {10, 20,
// 20, 30}. The limit below INT_MAX keeps the added one from overflowing.
void MetafilePainter::fillBox(const platform::PixelBox& box, int rgb) {
  platform::PagePen none;
  none.visible = false;
  usePen(none);
  useBrush({true, rgb});
  // Without a pen a rectangle fills one column and one row less than its box.
  records_.rectangle({box.left, box.top, std::min(box.right, INT_MAX - 1) + 1, std::min(box.bottom, INT_MAX - 1) + 1});
}

void MetafilePainter::setPixel(platform::Pixel pixel, int rgb) { records_.setPixel(pixel, rgb); }

void MetafilePainter::drawPixels(const platform::GatheredPixels& pixels) {
  const int width = pixels.box.right - pixels.box.left + 1;
  const int height = pixels.box.bottom - pixels.box.top + 1;
  if (width <= 0 || height <= 0 ||
      pixels.colours.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return;
  }
  int row = 0;
  while (row < height) {
    const RowRuns runs = runsOfRow(pixels, row);
    // Following rows join the group while their runs are equal, so a fully covered box becomes a
    // single bitmap. Rows without pixels have equal, empty runs and are passed over together
    // without a record.
    int last = row + 1;
    while (last < height && runsOfRow(pixels, last) == runs) ++last;
    for (const auto& [first, end] : runs) {
      const int runWidth = end - first + 1;
      std::vector<std::uint8_t> bgr;
      bgr.reserve(static_cast<std::size_t>(runWidth) * static_cast<std::size_t>(last - row) * 3);
      for (int y = row; y < last; ++y) {
        for (int x = first; x <= end; ++x) {
          const int rgb = pixels.colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)];
          // The byte in bits 16 to 23 goes first, as a bitmap stores blue, green, red: 0x102030
          // becomes 0x10, 0x20, 0x30. Rows are added from the top down, without padding.
          bgr.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFF));
          bgr.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
          bgr.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
        }
      }
      records_.bitmap({pixels.box.left + first, pixels.box.top + row}, runWidth, last - row, bgr);
    }
    row = last;
  }
}

platform::TextFontMetrics MetafilePainter::setFont(const platform::TextFontRequest& request) {
  symbolFont_ = request.face == kMetafileSymbolFace;
  MetafileFont font;
  font.height = request.height;
  font.width = request.width;
  // The record counts the angle in tenths of a degree: 45 becomes 450.
  font.escapement = request.angle * 10;
  font.bold = request.bold;
  font.italic = request.italic;
  font.underline = request.underline;
  font.symbolSet = symbolFont_ && !records_.enhanced();
  font.face = font.symbolSet ? std::string(kWmfSymbolFace) : platform::textFontFamily(request);
  // Fonts are not compared with the current one, so each call records a new font.
  const int object = records_.createFont(font);
  records_.select(object);
  if (fontObject_ >= 0) records_.remove(fontObject_);
  fontObject_ = object;
  font_ = platform::createTextFont(request);
  return font_->metrics();
}

int MetafilePainter::textWidth(std::string_view text) { return font_ != nullptr ? font_->width(text) : 0; }

void MetafilePainter::text(std::string_view text, const platform::TextPlacement& placement) {
  // The remembered value is empty before the first text, which compares as different, so the first
  // text sets its colour and alignment.
  if (textColour_ != placement.rgb) records_.setTextColour(placement.rgb);
  textColour_ = placement.rgb;
  // Transparent text does not show the background colour, so a change of it is held back until
  // opaque text needs it.
  if (placement.opaque && backgroundColour_ != placement.background) {
    records_.setBackgroundColour(placement.background);
    backgroundColour_ = placement.background;
  }
  if (opaque_ != placement.opaque) records_.setBackgroundMode(placement.opaque);
  opaque_ = placement.opaque;
  const int align = textAlignOf(placement.align);
  if (textAlign_ != align) records_.setTextAlign(align);
  textAlign_ = align;
  const std::string bytes = blankedControls(text);
  std::u16string unicode;
  std::vector<int> advances;
  if (records_.enhanced()) {
    unicode = platform::utf16Text(bytes, symbolFont_);
    int before = 0;
    for (std::size_t k = 1; k <= bytes.size(); ++k) {
      // Each advance is the difference between the widths of two growing prefixes, so together
      // they add up to the width of the whole text. Prefix widths of 7, 15 and 21 give advances of
      // 7, 8 and 6. Rounding therefore does not pile up along the line.
      const int upTo = textWidth(std::string_view(bytes).substr(0, k));
      advances.push_back(upTo - before);
      before = upTo;
    }
  }
  records_.textOut({placement.x, placement.y}, bytes, unicode, advances);
}

}  // namespace orva
