// The editor's custom-painted mode (see editor_painting.h).

#include "platform/qt/editor_painting.h"

#include "platform/qt/qt_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>

#include <algorithm>

namespace orva::platform {

namespace {

// Pixels between the viewport's edge and the text.
constexpr int kPaintedLineMargin = 1;
// Packed colours are 0 or more, so -2 cannot be mistaken for black (0) or for the highlight (-1).
constexpr int kPaintedWindowColour = -2;

struct PaintedCharacterLook {
  int colour = kPaintedWindowColour;  // kPaintedWindowColour window colours, -1 highlight, else r + 256 g + 65536 b
  // Neighbouring characters that compare equal are drawn as one run.
  bool operator==(const PaintedCharacterLook&) const = default;
};

}  // namespace

// Each text block takes exactly one row of the font's height. Its characters first get a look
// each, then equal neighbours are drawn together, with tabs ending a run.
void paintEditorLines(QWidget& viewport, const QPaintEvent& event, const QTextDocument& document,
                      const PaintedLines& lines, const LineColourSource& colours) {
  QPainter painter(&viewport);
  const QPalette& palette = viewport.palette();
  painter.fillRect(event.rect(), palette.color(QPalette::Base));
  painter.setFont(document.defaultFont());
  const QFontMetrics metrics(document.defaultFont());
  const int lineHeight = metrics.height();
  const int tabWidth = std::max(1, static_cast<int>(document.defaultTextOption().tabStopDistance()));
  // The document counts a closing block separator as a character; the text itself is one shorter.
  const int length = document.characterCount() - 1;
  const bool everything = lines.selectionStart == 0 && lines.selectionEnd >= length && length > 0;
  const int left = kPaintedLineMargin - lines.scrollX;
  const auto textColour = [&palette](const PaintedCharacterLook& look) {
    if (look.colour == -1) return palette.color(QPalette::HighlightedText);
    return look.colour == kPaintedWindowColour ? palette.color(QPalette::Text) : QColor::fromRgb(rgbToQt(look.colour));
  };
  int top = lines.firstTop;
  for (QTextBlock block = document.findBlockByNumber(lines.firstLine); block.isValid() && top < viewport.height();
       block = block.next(), top += lineHeight) {
    const QString text = block.text();
    const int start = block.position();
    const int size = static_cast<int>(text.size());
    // The selection clipped to this line, in offsets from 0 with the end excluded. For a line at
    // 10 of 5 characters and a selection of 12 to 20 this gives 2 and 5, and the colour source is
    // asked for characters 3 to 5. From not below to means nothing is selected here.
    const int selectedFrom = std::max(lines.selectionStart, start) - start;
    const int selectedTo = std::min(lines.selectionEnd, start + size) - start;
    const bool lineSelected = selectedFrom < selectedTo;
    std::vector<PaintedCharacterLook> looks(static_cast<std::size_t>(size));
    if (everything) {
      std::fill(looks.begin(), looks.end(), PaintedCharacterLook{-1});
    } else {
      for (const EditorColourRange& range :
           colours(block.blockNumber(), lineSelected ? selectedFrom + 1 : -1, lineSelected ? selectedTo : -1)) {
        // Ranges count from 1 and may reach past the line, so they are cut to it; where two
        // overlap, the later one wins.
        for (int k = std::max(range.first, 1); k <= std::min(range.last, size); ++k) {
          looks[static_cast<std::size_t>(k - 1)].colour = range.colour;
        }
      }
    }
    int x = left;
    int k = 0;
    while (k < size) {
      const bool selected = k >= selectedFrom && k < selectedTo;
      if (text.at(k) == QLatin1Char('\t')) {
        // Tab stops count from the scrolled text edge, so scrolling does not move them against the
        // text. With stops 32 pixels apart, a tab at 40 ends at 64, and one exactly at 32 also
        // goes on to 64.
        const int next = left + ((x - left) / tabWidth + 1) * tabWidth;
        if (selected || everything) painter.fillRect(x, top, next - x, lineHeight, palette.color(QPalette::Highlight));
        x = next;
        ++k;
        continue;
      }
      int end = k + 1;
      while (end < size && text.at(end) != QLatin1Char('\t') && looks[static_cast<std::size_t>(end)] == looks[static_cast<std::size_t>(k)]) {
        ++end;
      }
      const QString run = text.mid(k, end - k);
      const int width = metrics.horizontalAdvance(run);
      const PaintedCharacterLook look = looks[static_cast<std::size_t>(k)];
      if (look.colour == -1) painter.fillRect(x, top, width, lineHeight, palette.color(QPalette::Highlight));
      painter.setPen(textColour(look));
      // Text is placed by its baseline, hence the ascent below the row's top.
      painter.drawText(x, top + metrics.ascent(), run);
      x += width;
      k = end;
    }
    // The line's separator sits at start + size and is selected when the selection covers that
    // position. The last block has no line end to show.
    const bool endSelected = lines.selectionEnd > start + size && lines.selectionStart <= start + size && block.next().isValid();
    if (endSelected || (everything && block.next().isValid())) {
      painter.fillRect(x, top, metrics.horizontalAdvance(QLatin1Char(' ')), lineHeight, palette.color(QPalette::Highlight));
    }
  }
}

}  // namespace orva::platform
