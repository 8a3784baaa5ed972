/*
 * Translates both ways between paragraphs of formatted runs and the blocks and character formats
 * of a QTextDocument. Writing empties the document, then gives each paragraph a block and inserts
 * its runs with formats built from their fields; reading walks blocks and fragments and rebuilds
 * the runs. The two directions share two conventions: a setting a run lacks (size 0, colour -1,
 * empty face) is left out of the Qt format, and the bundled family chosen for a face is computed
 * by the same function both times, so the original face name can be recovered.
 */
#include "platform/qt/rich_text_document.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/text_font.h"

#include <QBrush>
#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <cmath>

namespace orva::platform {

namespace {

// Qt's weight from which text counts as bold (semi-bold and heavier).
constexpr int kBoldFromWeight = QFont::DemiBold;
// Pixels of a point on the editor's 96-pixel inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The kind decides first, then fixed pitch, and only a face with neither is looked up by name. The
// result must depend on the format alone, because readFace recomputes it to learn whether the
// shown family still belongs to the stored name.
QString bundledFamily(const RunFormat& format) {
  switch (format.family) {
    case FaceFamily::Serif: return QStringLiteral("DejaVu Serif");
    case FaceFamily::Sans: return QStringLiteral("DejaVu Sans");
    case FaceFamily::Fixed: return QStringLiteral("DejaVu Sans Mono");
    default: break;
  }
  if (format.fixedPitch) return QStringLiteral("DejaVu Sans Mono");
  TextFontRequest request;
  request.face = 7;
  request.faceName = format.face;
  return QString::fromStdString(textFontFamily(request));
}

QTextBlockFormat qtBlockFormat(const RichParagraph& paragraph) {
  QTextBlockFormat format;
  switch (paragraph.alignment) {
    case ParagraphAlignment::Left: format.setAlignment(Qt::AlignLeft); break;
    case ParagraphAlignment::Centre: format.setAlignment(Qt::AlignHCenter); break;
    case ParagraphAlignment::Right: format.setAlignment(Qt::AlignRight); break;
  }
  return format;
}

// A run's text as Qt holds it: line breaks inside a paragraph are line separators.
QString qtRunText(const std::string& text) {
  QString converted = fromWindows1252(text);
  // Left as it is, a line break inside the text would start a new block on insertion and split the
  // paragraph in two.
  converted.replace(QLatin1Char(kRunLineBreak), QChar::LineSeparator);
  return converted;
}

QString firstFamily(const QTextCharFormat& format) {
  const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
  if (!families.isEmpty()) return families.front();
  return format.property(QTextFormat::FontFamily).toString();
}

// With no family set, the run's face stays empty. Otherwise the shown family is the fallback name,
// replaced by the stored one only if that still leads to the same family. A Serif face shown as
// DejaVu Serif gets its own name back; once the user picks DejaVu Sans, the stored properties no
// longer match and "DejaVu Sans" is the name, with kind and pitch at their defaults.
void readFace(const QTextCharFormat& format, RunFormat& run) {
  const QString shown = firstFamily(format);
  if (shown.isEmpty()) return;
  run.face = toWindows1252(shown);
  if (!format.hasProperty(kEditorFaceNameProperty)) return;
  // The name given is kept while its face is the one shown; a face chosen since is taken as shown.
  RunFormat named;
  named.face = toWindows1252(format.property(kEditorFaceNameProperty).toString());
  named.family = static_cast<FaceFamily>(format.intProperty(kEditorFaceFamilyProperty));
  named.fixedPitch = format.boolProperty(kEditorFixedPitchProperty);
  if (bundledFamily(named) != shown) return;
  run.face = named.face;
  run.family = named.family;
  run.fixedPitch = named.fixedPitch;
}

// A point size wins over a pixel size, and 0 means neither is set. For example, 10.5 points give
// 21, and 16 pixels are 12 points and give 24.
int halfPointsOf(const QTextCharFormat& format) {
  if (format.hasProperty(QTextFormat::FontPointSize)) return static_cast<int>(std::lround(format.fontPointSize() * 2));
  if (format.hasProperty(QTextFormat::FontPixelSize)) {
    return static_cast<int>(std::lround(format.intProperty(QTextFormat::FontPixelSize) / kPixelsPerPoint * 2));
  }
  return 0;
}

// Gives -1 for no colour, the value qtCharFormat skips, so text in the default colour does not
// come back with a fixed one.
int brushColour(const QTextCharFormat& format, int property) {
  if (!format.hasProperty(property)) return -1;
  const QBrush brush = format.brushProperty(property);
  return brush.style() == Qt::NoBrush ? -1 : qtToRgb(brush.color().rgb());
}

// Qt's text of a fragment as run text: line separators are line breaks, objects (pictures) are
// left out.
std::string runText(const QString& text) {
  QString kept = text;
  kept.replace(QChar::LineSeparator, QLatin1Char(kRunLineBreak));
  // Both replacements come before the conversion to bytes: neither character exists in
  // Windows-1252, so each would turn into "?".
  kept.remove(QChar::ObjectReplacementCharacter);
  return toWindows1252(kept);
}

// Whatever is neither centred nor right-aligned, justified text included, reads as left.
ParagraphAlignment paragraphAlignment(Qt::Alignment alignment) {
  if (alignment.testFlag(Qt::AlignHCenter)) return ParagraphAlignment::Centre;
  if (alignment.testFlag(Qt::AlignRight)) return ParagraphAlignment::Right;
  return ParagraphAlignment::Left;
}

// Numbered lists do not count. Circle and square bullets do, though they are written back as
// discs.
bool isBulletList(const QTextList* list) {
  if (list == nullptr) return false;
  const QTextListFormat::Style style = list->format().style();
  return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
         style == QTextListFormat::ListSquare;
}

}  // namespace

QTextCharFormat qtCharFormat(const RunFormat& run) {
  QTextCharFormat format;
  if (run.bold) format.setFontWeight(QFont::Bold);
  if (run.italic) format.setFontItalic(true);
  if (run.underline) format.setFontUnderline(true);
  if (run.strikeOut) format.setFontStrikeOut(true);
  if (run.protectedText) format.setProperty(kEditorProtectedProperty, true);
  if (run.halfPoints > 0) format.setFontPointSize(run.halfPoints / 2.0);
  if (run.colour >= 0) format.setForeground(qtColour(run.colour));
  if (run.background >= 0) format.setBackground(qtColour(run.background));
  // Kind and pitch travel only with a face name; without one they are dropped and the document's
  // default font shows.
  if (!run.face.empty()) {
    format.setFontFamilies(QStringList{bundledFamily(run)});
    format.setProperty(kEditorFaceNameProperty, fromWindows1252(run.face));
    format.setProperty(kEditorFaceFamilyProperty, static_cast<int>(run.family));
    format.setProperty(kEditorFixedPitchProperty, run.fixedPitch);
  }
  return format;
}

RunFormat runFormat(const QTextCharFormat& format) {
  RunFormat run;
  run.bold = format.fontWeight() >= kBoldFromWeight;
  run.italic = format.fontItalic();
  run.underline = format.fontUnderline();
  run.strikeOut = format.fontStrikeOut();
  run.protectedText = format.boolProperty(kEditorProtectedProperty);
  run.halfPoints = halfPointsOf(format);
  run.colour = brushColour(format, QTextFormat::ForegroundBrush);
  run.background = brushColour(format, QTextFormat::BackgroundBrush);
  readFace(format, run);
  return run;
}

void putRichTextRuns(QTextDocument& document, const RichTextRuns& runs) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  // Removing the text leaves one empty block that can still carry its old format, so block and
  // character formats are reset before the first paragraph reuses it.
  cursor.setBlockFormat(QTextBlockFormat());
  cursor.setCharFormat(QTextCharFormat());
  QTextList* list = nullptr;
  bool first = true;
  for (const RichParagraph& paragraph : runs.paragraphs) {
    if (first) {
      cursor.setBlockFormat(qtBlockFormat(paragraph));
    } else {
      cursor.insertBlock(qtBlockFormat(paragraph), QTextCharFormat());
    }
    first = false;
    // Neighbouring bullet paragraphs share one list and a plain one ends it: bullet, bullet,
    // plain, bullet makes two lists. The block format is built afresh for each paragraph and names
    // no list, so each bullet block has to be joined explicitly.
    if (!paragraph.bullet) {
      list = nullptr;
    } else if (list == nullptr) {
      list = cursor.createList(QTextListFormat::ListDisc);
    } else {
      list->add(cursor.block());
    }
    for (const TextRun& run : paragraph.runs) cursor.insertText(qtRunText(run.text), qtCharFormat(run.format));
  }
  cursor.endEditBlock();
}

RichTextRuns richTextRunsOf(const QTextDocument& document) {
  RichTextRuns runs;
  runs.paragraphs.reserve(static_cast<std::size_t>(document.blockCount()));
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    RichParagraph& paragraph = runs.paragraphs.emplace_back();
    paragraph.alignment = paragraphAlignment(block.blockFormat().alignment());
    paragraph.bullet = isBulletList(block.textList());
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      const QTextFragment fragment = piece.fragment();
      std::string text = runText(fragment.text());
      // A fragment that held only pictures is empty by now and adds no run.
      if (text.empty()) continue;
      RunFormat format = runFormat(fragment.charFormat());
      // Qt separates fragments by differences a RunFormat may not hold, so neighbours that read
      // alike are joined into one run.
      if (!paragraph.runs.empty() && paragraph.runs.back().format == format) {
        paragraph.runs.back().text += text;
      } else {
        paragraph.runs.push_back({std::move(text), std::move(format)});
      }
    }
  }
  return runs;
}

}  // namespace orva::platform
