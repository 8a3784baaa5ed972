// Our RTF read by another word processor, and its RTF read by us: headless LibreOffice (installed
// by tools/setup) turns the writer's RTF of every format into HTML, whose formats Python's HTML
// reader (tests/support/html_runs.py) lists, and into plain text; and turns an authored styled
// HTML document into RTF, which the reader loads with the document's runs.

#include "tests/support/rich_text_html.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/editor/rich_text_samples.h"
#include "toolkit/editor/rtf_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

using platform::FaceFamily;
using platform::ParagraphAlignment;
using platform::RichParagraph;
using platform::RichTextRuns;
using platform::RunFormat;
using platform::TextRun;
using testing_support::everyRichTextFormat;
using testing_support::fileContent;
using testing_support::TemporaryFolder;

// A piece of text as the HTML shows it.
struct ShownPiece {
  int paragraph = 0;
  std::string alignment;
  bool bullet = false;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  double points = 0;
  std::string colour;      // #rrggbb, "-" unset
  std::string background;  // #rrggbb, "-" unset
  std::string face;        // "-" unset
  std::string text;        // UTF-8
};

std::vector<ShownPiece> htmlPieces(const std::filesystem::path& html) {
  const testing_support::ToolRun run =
      testing_support::runTool("/usr/bin/python3 " + testing_support::quoted(std::filesystem::absolute("support/html_runs.py")) +
                                   " " + testing_support::quoted(html),
                               html.parent_path());
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<ShownPiece> pieces;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cut(line);
    for (std::string field; std::getline(cut, field, '\t');) fields.push_back(field);
    if (fields.size() < 12) continue;
    ShownPiece piece;
    piece.paragraph = std::stoi(fields[0]);
    piece.alignment = fields[1];
    piece.bullet = fields[2] == "1";
    piece.bold = fields[3] == "1";
    piece.italic = fields[4] == "1";
    piece.underline = fields[5] == "1";
    piece.strikeOut = fields[6] == "1";
    piece.points = std::stod(fields[7]);
    piece.colour = fields[8];
    piece.background = fields[9];
    piece.face = fields[10];
    piece.text = fields[11];
    pieces.push_back(piece);
  }
  return pieces;
}

std::string hexColour(int rgb) {
  if (rgb < 0) return "-";
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  return text;
}

std::string alignmentName(ParagraphAlignment alignment) {
  switch (alignment) {
    case ParagraphAlignment::Centre: return "center";
    case ParagraphAlignment::Right: return "right";
    case ParagraphAlignment::Left: break;
  }
  return "left";
}

// The pieces that hold the (ASCII) text, trimmed of blanks at either end.
std::vector<ShownPiece> piecesHolding(const std::vector<ShownPiece>& pieces, const std::string& text) {
  std::string wanted = text;
  while (!wanted.empty() && wanted.front() == ' ') wanted.erase(wanted.begin());
  while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
  std::vector<ShownPiece> holding;
  for (const ShownPiece& piece : pieces) {
    if (!wanted.empty() && piece.text.find(wanted) != std::string::npos) holding.push_back(piece);
  }
  return holding;
}

class RtfOffice : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_.path() / name;
    testing_support::writeWholeFile(path, bytes);
    return path;
  }
  std::filesystem::path folder() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
};

TEST_F(RtfOffice, LibreOfficeShowsEveryFormatOfOurRtfAsWritten) {
  const RichTextRuns runs = everyRichTextFormat();
  const std::filesystem::path rtf = write("every.rtf", WriteRtf(runs));
  ASSERT_TRUE(testing_support::libreOfficeConvert(rtf, "html"));
  const std::vector<ShownPiece> pieces = htmlPieces(folder() / "every.html");
  ASSERT_FALSE(pieces.empty()) << fileContent(folder() / "every.html");
  // The runs of the formatted paragraphs: each shown with its formats, in its paragraph's alignment
  // and bullet.
  for (std::size_t p = 0; p < 5; ++p) {
    const RichParagraph& paragraph = runs.paragraphs[p];
    for (const TextRun& run : paragraph.runs) {
      const std::vector<ShownPiece> shown = piecesHolding(pieces, run.text);
      ASSERT_EQ(shown.size(), 1u) << run.text;
      const ShownPiece& piece = shown.front();
      const RunFormat& format = run.format;
      SCOPED_TRACE(run.text);
      EXPECT_EQ(piece.alignment, alignmentName(paragraph.alignment));
      EXPECT_EQ(piece.bullet, paragraph.bullet);
      EXPECT_EQ(piece.bold, format.bold);
      EXPECT_EQ(piece.italic, format.italic);
      EXPECT_EQ(piece.underline, format.underline);
      EXPECT_EQ(piece.strikeOut, format.strikeOut);
      if (format.halfPoints > 0) {
        EXPECT_EQ(piece.points, format.halfPoints / 2.0);
      }
      if (format.colour >= 0) {
        EXPECT_EQ(piece.colour, hexColour(format.colour));
      }
      if (format.background >= 0) {
        EXPECT_EQ(piece.background, hexColour(format.background));
      }
      if (!format.face.empty()) {
        EXPECT_EQ(piece.face, format.face);
      }
    }
  }
}

TEST_F(RtfOffice, LibreOfficeReadsOurRtfToItsText) {
  const RichTextRuns runs = everyRichTextFormat();
  const std::filesystem::path rtf = write("every.rtf", WriteRtf(runs));
  ASSERT_TRUE(testing_support::libreOfficeConvert(rtf, "txt:Text (encoded):UTF8"));
  const std::string shown = fileContent(folder() / "every.txt");
  for (const RichParagraph& paragraph : runs.paragraphs) {
    std::string text;
    for (const TextRun& run : paragraph.runs) text += run.text;
    // Only the ASCII paragraphs: the text file is UTF-8.
    bool ascii = true;
    for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii || text.empty()) continue;
    EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
  }
}

// A styled document as a person would author it: a centred bold heading, a paragraph with a run
// of each format, a right-aligned line and two bullets.
RichTextRuns authoredDocument() {
  RichTextRuns runs;
  runs.paragraphs = {
      {ParagraphAlignment::Centre, false, {{"Survey heading", {.bold = true}}}},
      {ParagraphAlignment::Left,
       false,
       {{"plain text ", {}},
        {"bold text", {.bold = true}},
        {" ", {}},
        {"italic text", {.italic = true}},
        {" ", {}},
        {"underlined text", {.underline = true}},
        {" ", {}},
        {"struck text", {.strikeOut = true}},
        {" ", {}},
        {"large text", {.halfPoints = 36}},
        {" ", {}},
        {"red text", {.colour = 0x0000FF}},
        {" ", {}},
        {"marked text", {.background = 0x00FFFF}},
        {" ", {}},
        {"serif text", {.face = "DejaVu Serif"}},
        {" caf\xE9 \x80", {}}}},
      {ParagraphAlignment::Right, false, {{"right text", {}}}},
      {ParagraphAlignment::Left, true, {{"first item", {}}}},
      {ParagraphAlignment::Left, true, {{"second ", {}}, {"item", {.italic = true}}}},
  };
  return runs;
}

// The runs as compared with the authored ones: faces by name alone, and the word processor's own
// face and size where the document named none taken away; neighbours of one format joined.
RichTextRuns comparable(const RichTextRuns& read, const std::string& defaultFace, int defaultHalfPoints) {
  RichTextRuns kept;
  for (const RichParagraph& paragraph : read.paragraphs) {
    RichParagraph& copy = kept.paragraphs.emplace_back();
    copy.alignment = paragraph.alignment;
    copy.bullet = paragraph.bullet;
    for (TextRun run : paragraph.runs) {
      run.format.family = FaceFamily::Any;
      run.format.fixedPitch = false;
      if (run.format.face == defaultFace) run.format.face.clear();
      if (run.format.halfPoints == defaultHalfPoints) run.format.halfPoints = 0;
      if (!copy.runs.empty() && copy.runs.back().format == run.format) {
        copy.runs.back().text += run.text;
      } else {
        copy.runs.push_back(run);
      }
    }
  }
  return kept;
}

TEST_F(RtfOffice, LibreOfficesRtfOfAnAuthoredDocumentLoadsWithItsRuns) {
  const RichTextRuns authored = authoredDocument();
  const std::filesystem::path html = write("authored.html", testing_support::richTextHtml(authored));
  ASSERT_TRUE(testing_support::libreOfficeConvert(html, "rtf:Rich Text Format", "HTML (StarWriter)"));
  const std::string rtf = fileContent(folder() / "authored.rtf");
  ASSERT_TRUE(rtf.starts_with("{\\rtf1")) << rtf;
  const RichTextRuns read = ReadRtf(rtf);
  ASSERT_FALSE(read.paragraphs.empty());
  ASSERT_FALSE(read.paragraphs[2].runs.empty());
  // What the word processor gives text the document gave no face or size: that of the right-aligned
  // line's run.
  const RunFormat plain = read.paragraphs[2].runs.front().format;
  EXPECT_EQ(comparable(read, plain.face, plain.halfPoints), comparable(authored, plain.face, plain.halfPoints)) << rtf;
}

}  // namespace
}  // namespace orva
