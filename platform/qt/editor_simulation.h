#pragma once
// What the editor's tests and benchmark need of Qt beside the editor itself. Header without Qt.

#include <string_view>
#include <vector>

namespace orva::platform {

// Qt's own plain-text control, alone in a shown window of width x height pixels, given the
// Windows-1252 bytes as its text and left to settle: the yardstick of the editor's load.
void loadIntoBarePlainTextControl(std::string_view bytes, int width, int height);

// The colours (0xRRGGBB, row by row; -1 outside it) of width x height pixels from (x, y) of the
// widget (an editor part's handle) as it paints itself now.
std::vector<long> widgetPixels(void* widget, int x, int y, int width, int height);

}  // namespace orva::platform
