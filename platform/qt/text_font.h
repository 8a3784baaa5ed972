#pragma once
// Fonts for window text and device-font drawing text, drawn on a window's image. The faces are the
// bundled DejaVu families, so text looks the same on every machine. No Qt in this header.

#include "platform/qt/native_window.h"

#include <memory>
#include <string>
#include <string_view>

namespace orva::platform {

// Faces: 0 the system font, 1 the fixed system font, 2 serif, 3 sans serif, 4 monospace, 5 symbol
// (bytes in the symbol encoding: Greek letters and mathematical signs), 6 dingbats, 7 the face
// named (a serif, monospace or sans serif face by the name's kind), 101, 102, 103 the menu, status
// and message fonts (their own size and style), -99 the default GUI font; any other number the
// system font.
struct TextFontRequest {
  int face = 0;
  bool bold = false;
  bool italic = false;
  int width = 0;   // average character width in pixels, 0 the face's own for the height
  int height = 0;  // character height in pixels, 0 the default
  bool underline = false;
  int angle = 0;         // degrees counter-clockwise (as seen) in which text runs
  std::string faceName;  // face 7
};

struct TextFontMetrics {
  int averageWidth = 0;  // pixels
  int height = 0;        // ascent + descent, pixels
  int ascent = 0;        // pixels
};

// Where placed text goes: its baseline passes through the anchor (x, y) in image pixels, along
// the font's angle; the text starts at the anchor (align 0), is centred on it (1) or ends at it (2).
struct TextPlacement {
  int x = 0;
  int y = 0;
  int align = 0;
  int rgb = 0;            // colours r + 256 g + 65536 b
  bool opaque = false;    // the text's box filled with the background colour first
  int background = 0;
};

class TextFont {
 public:
  virtual ~TextFont() = default;
  virtual TextFontMetrics metrics() const = 0;
  // Width in pixels of Windows-1252 text.
  virtual int width(std::string_view text) const = 0;
  // Draws the text with its baseline at (x, y) in the colour over an opaque background (colours
  // r + 256 g + 65536 b); returns the x after it.
  virtual int draw(Canvas& canvas, int x, int y, std::string_view text, int rgb, int background) const = 0;
  // Draws Windows-1252 text as placed (in copy mode whatever else the canvas draws with).
  virtual void place(Canvas& canvas, std::string_view text, const TextPlacement& placement) const = 0;
};

std::unique_ptr<TextFont> createTextFont(const TextFontRequest& request);

// The name of the bundled family the request's text is drawn in ("DejaVu Sans", ...).
std::string textFontFamily(const TextFontRequest& request);

}  // namespace orva::platform
