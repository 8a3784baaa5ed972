#pragma once
// Fonts for plain window text, drawn on a window's image with an opaque background. The faces are
// the bundled DejaVu families, so text looks the same on every machine. No Qt in this header.

#include "platform/qt/native_window.h"

#include <memory>
#include <string_view>

namespace orva::platform {

// Faces: 0 the system font, 1 the fixed system font, 2 serif, 3 sans serif, 4 monospace, 5 symbol,
// 6 dingbats, -99 the default GUI font; any other number the system font.
struct TextFontRequest {
  int face = 0;
  bool bold = false;
  bool italic = false;
  int width = 0;   // average character width in pixels, 0 the face's own for the height
  int height = 0;  // character height in pixels, 0 the default
};

struct TextFontMetrics {
  int averageWidth = 0;  // pixels
  int height = 0;        // ascent + descent, pixels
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
};

std::unique_ptr<TextFont> createTextFont(const TextFontRequest& request);

}  // namespace orva::platform
