#pragma once
// What the editor's tests and benchmark need of Qt beside the editor itself. Header without Qt.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

// Qt's own plain-text control, alone in a shown window of width x height pixels, given the
// Windows-1252 bytes as its text and left to settle: the yardstick of the editor's load.
void loadIntoBarePlainTextControl(std::string_view bytes, int width, int height);

// Qt's own rich-text control, alone in a shown window of width x height pixels, given the HTML
// (UTF-8) and left to settle: the yardstick of the editor's rich-text load. And Qt's own
// document holding the HTML, whose save to HTML is the yardstick of the rich-text save.
void loadIntoBareRichTextControl(std::string_view html, int width, int height);
class BareRichTextDocument {
 public:
  explicit BareRichTextDocument(std::string_view html);
  ~BareRichTextDocument();
  BareRichTextDocument(const BareRichTextDocument&) = delete;
  BareRichTextDocument& operator=(const BareRichTextDocument&) = delete;
  // The text and formats as HTML (UTF-8).
  std::string html() const;

 private:
  struct Held;
  std::unique_ptr<Held> held_;
};

// The face (family name) the editor's rich-text control (its text part's handle) shows the
// character at the position in.
std::string shownFaceAt(void* textWidget, int position);

// The colours (0xRRGGBB, row by row; -1 outside it) of width x height pixels from (x, y) of the
// widget (an editor part's handle) as it paints itself now.
std::vector<long> widgetPixels(void* widget, int x, int y, int width, int height);

}  // namespace orva::platform
