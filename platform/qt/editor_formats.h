#pragma once
// What the editor reads and sets of its text beyond the characters: character and paragraph
// formats of a range, a search, and a printed range. Header without Qt; positions are the
// control's (a line break is one character), colours r + 256 g + 65536 b.

#include <functional>
#include <string>

namespace orva::platform {

// Effects of a character format.
enum EditorEffect : int {
  kEffectBold = 1,
  kEffectItalic = 2,
  kEffectUnderline = 4,
  kEffectStrikeOut = 8,
  kEffectProtected = 16,
};

// Which properties a format holds: read from a range, those uniform over it; given to a range,
// those to set (the effects by their own bits).
enum EditorFormatPart : int {
  kFormatBold = kEffectBold,
  kFormatItalic = kEffectItalic,
  kFormatUnderline = kEffectUnderline,
  kFormatStrikeOut = kEffectStrikeOut,
  kFormatProtected = kEffectProtected,
  kFormatSize = 32,
  kFormatColour = 64,
  kFormatFace = 128,
  kFormatBackground = 256,
};

inline constexpr int kAutomaticColour = -1;

struct EditorCharFormat {
  int mask = 0;
  int effects = 0;
  int twips = 0;  // character height, 20 a point
  int colour = kAutomaticColour;
  int background = kAutomaticColour;
  std::string face;  // Windows-1252
};

enum EditorParagraphPart : int { kParagraphBullets = 1, kParagraphAlignment = 2 };
enum class EditorAlignment { Left = 0, Centre = 1, Right = 2 };

struct EditorParaFormat {
  int mask = 0;  // EditorParagraphPart bits, as for characters
  bool bullets = false;
  EditorAlignment alignment = EditorAlignment::Left;
};

struct EditorFindOptions {
  bool down = true;
  bool wholeWord = false;
  bool matchCase = false;
};

// A range printed page by page: each page's text laid out in the rendering rectangle (twips from
// the printable area's corner) of a paper of the given size (twips, as printed: a landscape
// paper is wider than high).
struct EditorPrintRequest {
  std::string documentName;  // Windows-1252
  int start = 0;
  int end = 0;
  int paperWidth = 0;
  int paperHeight = 0;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::string pdfFile;  // empty: the default printer, or "<document>.pdf" without one
};

// The printer's unprintable edges in thousandths of an inch (0 for PDF output).
struct PrinterMinimumMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
PrinterMinimumMargins printerMinimumMargins(const std::string& pdfFile);

// The font dialog's choice: in, the selection's font with what is mixed; out, what was chosen.
struct EditorFontChoice {
  std::string face;
  int twips = 0;
  int effects = 0;  // bold, italic, underline, strike-out
  int colour = kAutomaticColour;
  int mixed = 0;    // EditorFormatPart bits not uniform over the selection (in only)
};

// Answers the font dialog while set (tests and unattended runs): called once the dialog is shown,
// with the dialog (a QFontDialog), which it accepts or rejects. Without an answer the dialog runs
// for the person, except on the offscreen platform, where nobody can answer it: cancelled.
using FontDialogAnswer = std::function<void(void* dialog)>;
void setFontDialogAnswer(FontDialogAnswer answer);
// What an answer does with the open dialog: reads and sets the font shown, ends it (OK or
// Cancel), and finds its frame on the screen (x, y, width, height in pixels).
EditorFontChoice fontDialogFont(void* dialog);
void setFontDialogFont(void* dialog, const EditorFontChoice& font);
void endFontDialog(void* dialog, bool ok);
void fontDialogFrame(void* dialog, int& x, int& y, int& width, int& height);

}  // namespace orva::platform
