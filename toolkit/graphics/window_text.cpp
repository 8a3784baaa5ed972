/*
 * Draws and measures text on the current window with one shared font, a settings record and a
 * colour table. Changing font settings only stores values; YYWindowTextFontUpdate rebuilds the
 * font when they differ from the last creation. Drawing and measuring take the font that exists
 * and make one only when there is none, so new settings need an update before they show. Colours
 * are held as table indices and looked up at each drawing, so a redefined entry affects the next
 * text.
 */
#include "toolkit/graphics/window_text.h"

#include "platform/qt/text_font.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <memory>

namespace orva {

namespace {

constexpr int kLastFont = 6;
constexpr int kLastTextColour = 16;
constexpr int kLastBackground = 15;
constexpr int kSystemBackgroundEntry = 17;

// The 16 colours, then the light desktop's window-text and window colours.
constexpr std::array<std::int32_t, 18> kDefaultColours = {
    0x000000, 0x0000BF, 0x00BFBF, 0x00BF00, 0xBFBF00, 0xBF0000, 0xBF00BF, 0xBFBFBF, 0x404040,
    0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF, 0x000000, 0xFFFFFF};

// Sole owner of the font; empty before the first creation and after closeWindowText.
std::unique_ptr<platform::TextFont>& windowTextFont() {
  static std::unique_ptr<platform::TextFont> font;
  return font;
}

// An index outside the table gives 0, which is black.
int tableColour(int index) {
  const WindowColourTable& table = windowColourTable();
  return index >= 0 && index < static_cast<int>(table.colours.size()) ? table.colours[static_cast<std::size_t>(index)] : 0;
}

// The window-text font, made with the settings when there is none yet.
const platform::TextFont& currentFont() {
  if (windowTextFont() == nullptr) YYWindowTextFontUpdate();
  return *windowTextFont();
}

// The text before its terminator, the last character.
std::string_view withoutTerminator(std::string_view text) { return text.empty() ? text : text.substr(0, text.size() - 1); }

}  // namespace

WindowTextSettings& windowTextSettings() {
  static WindowTextSettings settings;
  return settings;
}

WindowColourTable& windowColourTable() {
  static WindowColourTable table{kDefaultColours};
  return table;
}

void WindowTextFont(std::span<const int> record) {
  // Records shorter than eight values are ignored too, which keeps the reads up to record[7] in
  // range, and the test comes before anything is stored.
  if (record.size() < 8 || record[0] < 0 || record[0] > kLastFont) return;
  WindowTextSettings& settings = windowTextSettings();
  settings.font = record[0];
  settings.relativeWidth = record[1];
  settings.relativeHeight = record[2];
  settings.bold = record[3];
  settings.italic = record[4];
  // Converts the relative sizes stored just above, so it has to follow them.
  YYWindowTextSize();
  YYWindowTextColours(record[6], record[7]);
  YYWindowTextUnderline(record[5]);
}

void YYWindowTextSize() {
  WindowTextSettings& settings = windowTextSettings();
  YYRelToPixels(settings.relativeWidth, settings.relativeHeight, settings.pixelWidth, settings.pixelHeight);
}

void YYWindowTextColours(int text, int background) {
  WindowTextSettings& settings = windowTextSettings();
  if (text >= 0 && text <= kLastTextColour) settings.textColour = text;
  if (background >= 0 && background <= kLastBackground) settings.backgroundColour = background;
  // Background 16 is moved to entry 17, the window colour, because entry 16 holds the window-text
  // colour.
  if (background == kLastTextColour) settings.backgroundColour = kSystemBackgroundEntry;
  YYWindowColoursSet(settings.textColour, settings.backgroundColour);
}

// Stores the indices unchecked, as the lookup copes with bad ones, and passes on the background as
// a colour value, not as an index.
void YYWindowColoursSet(int text, int background) {
  WindowColourTable& table = windowColourTable();
  table.textColour = text;
  table.backgroundColour = background;
  setTableBackgroundColour(tableColour(background));
}

void YYWindowTextUnderline(int flag) {
  windowTextSettings().underline = flag != 0 ? 1 : 0;
  YYWindowUnderlineSet(flag);
}

void YYWindowUnderlineSet(int flag) { windowColourTable().underline = flag; }

// Width and height go in as the requested size and come back as the created font's average width
// and height. The previous font is destroyed when the new one is assigned, so no reference to it
// may be kept across this call.
void YYWindowTextFont(int font, int bold, int italic, int& width, int& height) {
  platform::TextFontRequest request;
  request.face = font;
  request.bold = bold != 0;
  request.italic = italic != 0;
  request.width = width;
  request.height = height;
  windowTextFont() = platform::createTextFont(request);
  const platform::TextFontMetrics metrics = windowTextFont()->metrics();
  width = metrics.averageWidth;
  height = metrics.height;
}

void YYWindowTextFontUpdate() {
  WindowTextSettings& s = windowTextSettings();
  // The font test comes first because after closeWindowText the created values still match
  // although no font exists.
  if (windowTextFont() != nullptr && s.font == s.createdFont && s.bold == s.createdBold && s.italic == s.createdItalic &&
      s.pixelWidth == s.createdWidth && s.pixelHeight == s.createdHeight) {
    return;
  }
  // The pixel sizes are overwritten with the measured ones before being recorded below. If a
  // request of 8 x 16 yields 7 x 15, both pairs hold 7 x 15 and a repeated call returns early;
  // storing 8 x 16 again causes a new creation.
  YYWindowTextFont(s.font, s.bold, s.italic, s.pixelWidth, s.pixelHeight);
  s.createdFont = s.font;
  s.createdBold = s.bold;
  s.createdItalic = s.italic;
  s.createdWidth = s.pixelWidth;
  s.createdHeight = s.pixelHeight;
}

void YYWindowTextOut(int& x, int& y, std::string_view text) {
  platform::Canvas* canvas = windowCanvas(windowTable().current);
  // Without an image for the current window the position stays unchanged.
  if (canvas == nullptr) return;
  const WindowColourTable& table = windowColourTable();
  const int colour = tableColour(table.textColour);
  const int endX = currentFont().draw(*canvas, x, y, withoutTerminator(text), colour, tableColour(table.backgroundColour));
  // The underline runs two pixel rows beyond the baseline row, from the start of the text to its
  // end, in the text colour.
  if (table.underline != 0) canvas->drawLine(x, y + 2, endX, y + 2, colour, platform::RasterMode::Copy);
  canvas->show();
  // Only x advances; y stays on the baseline, so consecutive calls continue the same line.
  x = endX;
}

void YYWindowTextExtent(int& width, std::string_view text) { width = currentFont().width(withoutTerminator(text)); }

void YYWindowColourDefine(int index, int red, int green, int blue) {
  WindowColourTable& table = windowColourTable();
  if (index < 0 || index >= static_cast<int>(table.colours.size())) return;
  // Red takes the lowest byte: 255, 128, 0 gives 255 + 32768 = 33023, or 0x0080FF. The components
  // are not limited, so values above 255 spill into the next one.
  table.colours[static_cast<std::size_t>(index)] = red + 256 * green + 65536 * blue;
}

void openWindowText() {
  WindowTextSettings& settings = windowTextSettings();
  settings.font = settings.bold = settings.italic = 0;
  YYWindowTextColours(0, kLastBackground);
  YYWindowTextUnderline(0);
  YYWindowTextFontUpdate();
  // Has to follow the font update, which puts the created font's size into the pixel fields, so
  // that the relative sizes describe the real font.
  YYPixelsToRel(settings.pixelWidth, settings.pixelHeight, settings.relativeWidth, settings.relativeHeight);
}

void closeWindowText() { windowTextFont().reset(); }

}  // namespace orva
