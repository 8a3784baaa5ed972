// Character and paragraph formats of the editor's ranges, and its search (see editor_formats.h).

#include "platform/qt/editor_formats_qt.h"

#include "platform/qt/qt_text.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva::platform {

namespace {

constexpr double kPointsPerScreenPixel = 72.0 / 96.0;

double fontPoints(const QFont& font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * kPointsPerScreenPixel;
}

// One character format's properties as the editor counts them.
EditorCharFormat charFormatOf(const QTextCharFormat& format, const QFont& defaultFont) {
  const RunFormat run = runFormat(format);
  EditorCharFormat out;
  out.effects = (run.bold ? kEffectBold : 0) | (run.italic ? kEffectItalic : 0) | (run.underline ? kEffectUnderline : 0) |
                (run.strikeOut ? kEffectStrikeOut : 0) | (run.protectedText ? kEffectProtected : 0);
  double points = fontPoints(defaultFont);
  if (format.hasProperty(QTextFormat::FontPointSize)) {
    points = format.fontPointSize();
  } else if (format.hasProperty(QTextFormat::FontPixelSize)) {
    points = format.intProperty(QTextFormat::FontPixelSize) * kPointsPerScreenPixel;
  }
  out.twips = static_cast<int>(std::lround(points * kTwipsPerPoint));
  out.colour = run.colour;
  out.background = run.background;
  out.face = run.face.empty() ? toWindows1252(defaultFont.family()) : run.face;
  return out;
}

// Folds b into a: the parts that differ between them leave the mask.
void foldCharFormat(EditorCharFormat& a, const EditorCharFormat& b) {
  const int differing = a.effects ^ b.effects;
  a.mask &= ~differing;
  if (a.twips != b.twips) a.mask &= ~kFormatSize;
  if (a.colour != b.colour) a.mask &= ~kFormatColour;
  if (a.background != b.background) a.mask &= ~kFormatBackground;
  if (a.face != b.face) a.mask &= ~kFormatFace;
}

constexpr int kEveryCharPart = kFormatBold | kFormatItalic | kFormatUnderline | kFormatStrikeOut | kFormatProtected |
                               kFormatSize | kFormatColour | kFormatFace | kFormatBackground;

struct FormatPiece {
  int start = 0;
  int end = 0;
  QTextCharFormat format;
};

// The pieces of the range that share one format.
std::vector<FormatPiece> formatPieces(const QTextDocument& document, int start, int end) {
  std::vector<FormatPiece> pieces;
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int first = std::max(start, fragment.position());
      const int last = std::min(end, fragment.position() + fragment.length());
      if (first < last) pieces.push_back({first, last, fragment.charFormat()});
    }
  }
  return pieces;
}

bool hasBullets(const QTextBlock& block) {
  const QTextList* list = block.textList();
  return list != nullptr && list->format().style() == QTextListFormat::ListDisc;
}

EditorAlignment paragraphAlignmentOf(const QTextBlock& block) {
  const Qt::Alignment horizontal = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  if (horizontal & Qt::AlignHCenter) return EditorAlignment::Centre;
  if (horizontal & Qt::AlignRight) return EditorAlignment::Right;
  return EditorAlignment::Left;
}

// The blocks a range touches (an empty range: its block).
std::vector<QTextBlock> rangeBlocks(const QTextDocument& document, int start, int end) {
  std::vector<QTextBlock> blocks;
  const QTextBlock last = document.findBlock(std::max(start, end - 1));
  for (QTextBlock block = document.findBlock(start); block.isValid(); block = block.next()) {
    blocks.push_back(block);
    if (block == last) break;
  }
  return blocks;
}

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

bool matchesAt(const QString& text, qsizetype at, const QString& wanted, const EditorFindOptions& options) {
  const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  if (QStringView(text).mid(at, wanted.size()).compare(wanted, sensitivity) != 0) return false;
  if (!options.wholeWord) return true;
  const qsizetype after = at + wanted.size();
  return (at == 0 || !isWordCharacter(text[at - 1])) && (after >= text.size() || !isWordCharacter(text[after]));
}

}  // namespace

EditorCharFormat rangeCharFormat(const QTextDocument& document, int start, int end, const QTextCharFormat& typing) {
  const QFont defaultFont = document.defaultFont();
  if (start >= end) {
    EditorCharFormat format = charFormatOf(typing, defaultFont);
    format.mask = kEveryCharPart;
    return format;
  }
  const std::vector<FormatPiece> pieces = formatPieces(document, start, end);
  if (pieces.empty()) return rangeCharFormat(document, start, start, typing);
  EditorCharFormat folded = charFormatOf(pieces.front().format, defaultFont);
  folded.mask = kEveryCharPart;
  for (const FormatPiece& piece : pieces) foldCharFormat(folded, charFormatOf(piece.format, defaultFont));
  return folded;
}

QTextCharFormat changedCharFormat(QTextCharFormat format, const EditorCharFormat& change) {
  if (change.mask & kFormatBold) format.setFontWeight((change.effects & kEffectBold) ? QFont::Bold : QFont::Normal);
  if (change.mask & kFormatItalic) format.setFontItalic((change.effects & kEffectItalic) != 0);
  if (change.mask & kFormatUnderline) format.setFontUnderline((change.effects & kEffectUnderline) != 0);
  if (change.mask & kFormatStrikeOut) format.setFontStrikeOut((change.effects & kEffectStrikeOut) != 0);
  if (change.mask & kFormatProtected) {
    if (change.effects & kEffectProtected) {
      format.setProperty(kEditorProtectedProperty, true);
    } else {
      format.clearProperty(kEditorProtectedProperty);
    }
  }
  if (change.mask & kFormatSize) {
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(change.twips / kTwipsPerPoint);
  }
  if (change.mask & kFormatColour) {
    if (change.colour == kAutomaticColour) {
      format.clearForeground();
    } else {
      format.setForeground(qtColour(change.colour));
    }
  }
  if (change.mask & kFormatBackground) {
    if (change.background == kAutomaticColour) {
      format.clearBackground();
    } else {
      format.setBackground(qtColour(change.background));
    }
  }
  if ((change.mask & kFormatFace) && !change.face.empty()) format.setFontFamilies(QStringList{fromWindows1252(change.face)});
  return format;
}

void applyCharFormat(QTextDocument& document, int start, int end, const EditorCharFormat& change) {
  const std::vector<FormatPiece> pieces = formatPieces(document, start, end);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const FormatPiece& piece : pieces) {
    cursor.setPosition(piece.start);
    cursor.setPosition(piece.end, QTextCursor::KeepAnchor);
    cursor.setCharFormat(changedCharFormat(piece.format, change));
  }
  cursor.endEditBlock();
}

EditorParaFormat rangeParaFormat(const QTextDocument& document, int start, int end) {
  const std::vector<QTextBlock> blocks = rangeBlocks(document, start, end);
  EditorParaFormat format;
  if (blocks.empty()) return format;
  format.mask = kParagraphBullets | kParagraphAlignment;
  format.bullets = hasBullets(blocks.front());
  format.alignment = paragraphAlignmentOf(blocks.front());
  for (const QTextBlock& block : blocks) {
    if (hasBullets(block) != format.bullets) format.mask &= ~kParagraphBullets;
    if (paragraphAlignmentOf(block) != format.alignment) format.mask &= ~kParagraphAlignment;
  }
  return format;
}

void applyParaFormat(QTextDocument& document, int start, int end, const EditorParaFormat& change) {
  const std::vector<QTextBlock> blocks = rangeBlocks(document, start, end);
  if (blocks.empty()) return;
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  if (change.mask & kParagraphAlignment) {
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                                    Qt::AlignRight | Qt::AlignAbsolute};
    QTextBlockFormat aligned;
    aligned.setAlignment(kAlignments[static_cast<int>(change.alignment)]);
    for (const QTextBlock& block : blocks) {
      cursor.setPosition(block.position());
      cursor.mergeBlockFormat(aligned);
    }
  }
  if (change.mask & kParagraphBullets) {
    for (const QTextBlock& block : blocks) {
      if (QTextList* list = block.textList(); list != nullptr) list->remove(block);
      QTextBlockFormat unindented;
      unindented.setIndent(0);
      cursor.setPosition(block.position());
      cursor.mergeBlockFormat(unindented);
    }
    if (change.bullets) {
      cursor.setPosition(blocks.front().position());
      QTextListFormat bullets;
      bullets.setStyle(QTextListFormat::ListDisc);
      QTextList* list = cursor.createList(bullets);
      for (std::size_t k = 1; k < blocks.size(); ++k) list->add(blocks[k]);
    }
  }
  cursor.endEditBlock();
}

int findInDocument(const QTextDocument& document, std::string_view text, int from, const EditorFindOptions& options) {
  const QString wanted = fromWindows1252(text);
  if (wanted.isEmpty()) return -1;
  const QString shown = document.toPlainText();
  const qsizetype last = shown.size() - wanted.size();
  if (options.down) {
    for (qsizetype at = std::max(from, 0); at <= last; ++at) {
      if (matchesAt(shown, at, wanted, options)) return static_cast<int>(at);
    }
  } else {
    for (qsizetype at = std::min<qsizetype>(from - wanted.size(), last); at >= 0; --at) {
      if (matchesAt(shown, at, wanted, options)) return static_cast<int>(at);
    }
  }
  return -1;
}

}  // namespace orva::platform
