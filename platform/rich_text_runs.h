#pragma once
// A formatted text as the editor keeps it apart from any control: paragraphs of runs, each run a
// piece of text in one character format. The RTF reader fills it, the RTF writer writes it, and
// the editor control shows it and gives it back (platform/qt/native_editor.h). No Qt.
//
// Text is Windows-1252, as every text of the editor. Inside a paragraph, kRunLineBreak is a line
// break that starts no new paragraph and kRunTab a tab; no other control character occurs. Every
// paragraph ends with a paragraph mark, the last one included, so a text that ends with an empty
// line has an empty last paragraph; no paragraphs at all is the empty text.

#include <string>
#include <vector>

namespace orva::platform {

inline constexpr char kRunLineBreak = '\n';
inline constexpr char kRunTab = '\t';

// The kind of a face, as a font table names it: what picks a bundled face when the named one is
// not there.
enum class FaceFamily { Any, Serif, Sans, Fixed, Script, Decorative, Technical };

struct RunFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  // Text the person cannot change (the program can).
  bool protectedText = false;
  int halfPoints = 0;   // size in half points, 0 the editor font's
  int colour = -1;      // r + 256 g + 65536 b, -1 the automatic (window text) colour
  int background = -1;  // r + 256 g + 65536 b, -1 none
  std::string face{};   // face name, empty the editor font's
  FaceFamily family = FaceFamily::Any;
  bool fixedPitch = false;

  bool operator==(const RunFormat&) const = default;
};

struct TextRun {
  std::string text;
  RunFormat format;

  bool operator==(const TextRun&) const = default;
};

enum class ParagraphAlignment { Left, Centre, Right };

struct RichParagraph {
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  bool bullet = false;
  // Neighbouring runs differ in format; an empty paragraph has none.
  std::vector<TextRun> runs;

  bool operator==(const RichParagraph&) const = default;
};

struct RichTextRuns {
  std::vector<RichParagraph> paragraphs;

  bool operator==(const RichTextRuns&) const = default;
};

}  // namespace orva::platform
