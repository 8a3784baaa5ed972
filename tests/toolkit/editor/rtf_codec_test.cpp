// The RTF reader and writer on their own: every format written and read back unchanged, what the
// reader makes of the RTF other word processors write (tables, destinations, escapes, fallbacks,
// list tables), and input that is broken or not RTF at all.

#include "toolkit/editor/rtf_codec.h"

#include "tests/toolkit/editor/rich_text_samples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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

// A line feed follows each paragraph, so one empty paragraph gives "\n" while a text of no
// paragraphs gives "".
std::string plainText(const RichTextRuns& runs) { return testing_support::richTextPlain(runs); }

// The run that holds the text (the first), or an empty one.
TextRun runHolding(const RichTextRuns& runs, const std::string& text) {
  // Runs are searched one at a time in document order, so a text split across two runs is not
  // found. The words looked up in a test must therefore lie within one format and not occur in an
  // earlier run.
  for (const RichParagraph& paragraph : runs.paragraphs) {
    for (const TextRun& run : paragraph.runs) {
      if (run.text.find(text) != std::string::npos) return run;
    }
  }
  return {};
}

TEST(RtfCodec, EveryFormatAlignmentBulletAndEscapedByteReadsBackAsWritten) {
  const RichTextRuns written = everyRichTextFormat();
  const std::string rtf = WriteRtf(written);
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252")) << rtf;
  // The whole structure is compared, so a lost bullet, alignment or run boundary fails here even
  // when the text is intact.
  EXPECT_EQ(ReadRtf(rtf), written) << rtf;
}

TEST(RtfCodec, EmptyTextAndOneEmptyParagraphStayApart) {
  // No paragraphs and one paragraph without runs look alike on screen, but the round trip must not
  // turn one into the other.
  EXPECT_EQ(ReadRtf(WriteRtf({})), RichTextRuns{});
  RichTextRuns oneEmpty;
  oneEmpty.paragraphs.emplace_back();
  EXPECT_EQ(ReadRtf(WriteRtf(oneEmpty)), oneEmpty);
}

TEST(RtfCodec, WriterKeepsTextAsciiAndTheAutomaticColourFirstInTheColourTable) {
  const std::string rtf = WriteRtf(everyRichTextFormat());
  // Plain char may be signed, in which case a byte such as 0xE9 would compare as negative and
  // pass; the cast makes it 233.
  for (const char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << rtf;
  // The empty entry before the first semicolon takes index 0, the automatic colour, so red becomes
  // \cf1. Without that entry each index would point at a neighbouring colour.
  EXPECT_NE(rtf.find("{\\colortbl;\\red255\\green0\\blue0;"), std::string::npos) << rtf;
  // Bytes of 0x80 and above are written as \' and two hex digits: 0xE9 becomes \'e9.
  EXPECT_NE(rtf.find("caf\\'e9 \\'80 \\'93quoted\\'94 \\'ff"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\f0\\froman\\fcharset0 Times New Roman;}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\f1\\fnil\\fprq1\\fcharset0 Lucida Console;}"), std::string::npos) << rtf;
}

struct ReadCase {
  const char* what;
  const char* rtf;
  const char* text;  // the paragraphs, a line feed after each
};

TEST(RtfReader, TextOfOtherWordProcessorsIsKeptAndTheirExtrasSkipped) {
  const ReadCase cases[] = {
      {"code page bytes", "{\\rtf1\\ansi caf\\'e9 \\'80\\'85}", "caf\xE9 \x80\x85\n"},
      {"unicode inside the code page replaces its fallback", "{\\rtf1 \\u233?t\\u8364\\'3f!}", "\xE9t\x80!\n"},
      {"unicode beyond the code page shows its fallback", "{\\rtf1 a\\u20320?b}", "a?b\n"},
      {"a two-character fallback", "{\\rtf1\\uc2 a\\u20320xyb}", "axyb\n"},
      {"a skipped fallback counts an escape as one", "{\\rtf1\\uc2 \\u233\\'3f\\'3fb}", "\xE9" "b\n"},
      {"no fallback", "{\\rtf1\\uc0 a\\u20320 b}", "ab\n"},
      {"a negative code", "{\\rtf1 \\u-3913?}", "?\n"},
      {"fallback state is the group's", "{\\rtf1{\\uc3 a}\\u233xyz}", "a\xE9yz\n"},
      {"paragraphs, line breaks and tabs", "{\\rtf1 a\\par b\\line c\\tab d\\par}", "a\nb\nc\td\n"},
      {"a backslash before a line end is a paragraph", "{\\rtf1 a\\\r\nb}", "a\nb\n"},
      {"line ends in the file are nothing", "{\\rtf1 a\r\nb\nc}", "abc\n"},
      {"named characters", "{\\rtf1 \\bullet\\endash\\emdash\\lquote\\rquote\\ldblquote\\rdblquote\\~x}",
       "\x95\x96\x97\x91\x92\x93\x94\xA0x\n"},
      {"escaped braces and backslash", "{\\rtf1 \\{a\\}\\\\}", "{a}\\\n"},
      {"unknown words and ignorable groups", "{\\rtf1\\fancyword12 a{\\*\\unknowndest b{c}}d\\zzz e}", "ade\n"},
      {"a star not at a group's start", "{\\rtf1 a\\*b}", "ab\n"},
      {"header, footer, info and style sheet", "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}"
                                                 "{\\footer F}body}",
       "body\n"},
      {"pictures and binary data", "{\\rtf1 a{\\pict\\pngblip 89504e47}b{\\*\\shppict{\\pict x}}{\\pict\\bin4 }{\\}}c}",
       "abc\n"},
      {"binary data in an ignorable group", "{\\rtf1 a{\\*\\blob\\bin3 }}}}b}", "ab\n"},
      {"a field shows its result", "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt here}}.}",
       "see here.\n"},
      {"a table keeps its cells' text", "{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row after\\par}",
       "a\tb\t\nafter\n"},
      {"the bullet's own text is not text", "{\\rtf1{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}x\\par}",
       "x\n"},
      {"list text is not text", "{\\rtf1{\\listtext\\pard\\plain \\u8226\\'95\\tab}x\\par}", "x\n"},
      {"text after the document's end", "{\\rtf1 a}b{c}", "a\n"},
  };
  // The loop goes on after a mismatch, and the label tells which row it was.
  for (const ReadCase& c : cases) EXPECT_EQ(plainText(ReadRtf(c.rtf)), c.text) << c.what;
}

TEST(RtfReader, FormatsFollowGroupsPlainAndTheTables) {
  // \f2 stands in the font table without braces of its own and must still be found. Colour entry 1
  // is red and entry 2 blue, after the empty entry 0.
  const RichTextRuns runs = ReadRtf(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\panose 0}{\\*\\falt Tms};}"
      "{\\f1\\fmodern\\fprq1 Courier New;}\\f2\\fswiss Arial;}"
      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "\\f1 mono {\\b\\i bold-italic {\\ul\\strike deep}}{\\b0 unbold}\\cf1 red\\cf0 auto\\cf1{\\plain plain}"
      "\\highlight2 blueback\\highlight0 noback\\cb1 cb\\chcbpat2 shade\\f2\\fs28 fourteen\\f9 unknownfont "
      "\\ul1 U1\\ulnone N1\\ulw W1\\ul0 O1\\protect P1\\protect0 Q1\\b1 B1\\b0 C1}");
  // \fmodern gives the family and \fprq1 the fixed pitch, while the semicolon that ends the table
  // entry is no part of the name.
  EXPECT_EQ(runHolding(runs, "mono").format,
            (RunFormat{.face = "Courier New", .family = FaceFamily::Fixed, .fixedPitch = true}));
  EXPECT_EQ(runHolding(runs, "bold-italic").format,
            (RunFormat{.bold = true, .italic = true, .face = "Courier New", .family = FaceFamily::Fixed, .fixedPitch = true}));
  // An inner group starts from the format around it, so this run has its own underline and
  // strike-out on top of the outer bold and italic.
  const RunFormat deep = runHolding(runs, "deep").format;
  EXPECT_TRUE(deep.bold && deep.italic && deep.underline && deep.strikeOut);
  EXPECT_FALSE(runHolding(runs, "unbold").format.bold);
  // Colours keep red in the lowest byte: \red255\green0\blue0 reads as 0x0000FF, and blue as
  // 0xFF0000.
  EXPECT_EQ(runHolding(runs, "red").format.colour, 0x0000FF);
  EXPECT_EQ(runHolding(runs, "auto").format.colour, -1);
  // \plain clears the face and the colour set before the group, and leaves the face empty although
  // \deff0 names a default font.
  EXPECT_EQ(runHolding(runs, "plain").format, RunFormat{});
  EXPECT_EQ(runHolding(runs, "blueback").format.background, 0xFF0000);
  EXPECT_EQ(runHolding(runs, "noback").format.background, -1);
  // \highlight, \cb and \chcbpat end up in the same background field, so the later word wins.
  EXPECT_EQ(runHolding(runs, "cb").format.background, 0x0000FF);
  EXPECT_EQ(runHolding(runs, "shade").format.background, 0xFF0000);
  const RunFormat fourteen = runHolding(runs, "fourteen").format;
  // \fs counts half points, so 28 is 14 points.
  EXPECT_EQ(fourteen.halfPoints, 28);
  EXPECT_EQ(fourteen.face, "Arial");
  EXPECT_EQ(fourteen.family, FaceFamily::Sans);
  // \f9 is not in the font table, so the face in force, Arial, stays.
  EXPECT_EQ(runHolding(runs, "unknownfont").format.face, "Arial");
  EXPECT_TRUE(runHolding(runs, "U1").format.underline);
  EXPECT_FALSE(runHolding(runs, "N1").format.underline);
  EXPECT_TRUE(runHolding(runs, "W1").format.underline);
  EXPECT_FALSE(runHolding(runs, "O1").format.underline);
  EXPECT_TRUE(runHolding(runs, "P1").format.protectedText);
  EXPECT_FALSE(runHolding(runs, "Q1").format.protectedText);
  EXPECT_TRUE(runHolding(runs, "B1").format.bold);
  EXPECT_FALSE(runHolding(runs, "C1").format.bold);
}

TEST(RtfReader, ParagraphFormatsHoldUntilPardAndBulletsComeFromEitherKindOfList) {
  // \ls1 is looked up in the override table, which leads to list 5. Its level 0 has number format
  // 23, a bullet, and its level 1, chosen by \ilvl1, has format 0, a number. \ls2 leads to list 6,
  // whose level is numbered, and \ls9 leads nowhere. The older \pn group counts as a bullet with
  // \pnlvlblt but not with \pnlvlbody.
  const RichTextRuns runs = ReadRtf(
      "{\\rtf1{\\*\\listtable{\\list\\listtemplateid7{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}"
      "{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid5{\\listname ;}}"
      "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid6}}"
      "{\\*\\listoverridetable{\\listoverride\\listid5\\listoverridecount0\\ls1}"
      "{\\listoverride\\listid6\\listoverridecount0\\ls2}}"
      "\\qc centred\\par still centred\\par\\pard\\qr right\\par\\pard left\\par"
      "\\pard{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'b7}}old bullet\\par\\pard\\qj justified\\par"
      "\\pard\\ls1 list bullet\\par\\pard\\ls1\\ilvl1 numbered level\\par\\pard\\ls2 numbered list\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pndec}numbered\\par\\pard\\ls9 missing list\\par trailing}");
  // One entry for each paragraph, in order. The second stays centred because \par does not reset
  // the format, and \qj reads as Left.
  const std::vector<std::pair<ParagraphAlignment, bool>> expected = {
      {ParagraphAlignment::Centre, false}, {ParagraphAlignment::Centre, false}, {ParagraphAlignment::Right, false},
      {ParagraphAlignment::Left, false},   {ParagraphAlignment::Left, true},    {ParagraphAlignment::Left, false},
      {ParagraphAlignment::Left, true},    {ParagraphAlignment::Left, false},   {ParagraphAlignment::Left, false},
      {ParagraphAlignment::Left, false},   {ParagraphAlignment::Left, false},   {ParagraphAlignment::Left, false},
  };
  // The loop below indexes both lists by the same k, so a differing count has to stop the test
  // here.
  ASSERT_EQ(runs.paragraphs.size(), expected.size()) << plainText(runs);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(runs.paragraphs[k].alignment, expected[k].first) << k;
    EXPECT_EQ(runs.paragraphs[k].bullet, expected[k].second) << k;
  }
  // The bullet characters and number patterns inside the list groups must not leak into the text.
  EXPECT_EQ(plainText(runs),
            "centred\nstill centred\nright\nleft\nold bullet\njustified\nlist bullet\nnumbered level\nnumbered list\n"
            "numbered\nmissing list\ntrailing\n");
}

// Bytes from a fixed generator, so that a failure repeats.
std::string noise(std::size_t size, std::uint32_t seed, const std::string& alphabet) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on any
    // platform.
    seed = seed * 1664525u + 1013904223u;
    // The high bits are used because the low bits of such a generator repeat after short periods.
    // An empty alphabet gives bytes of any value.
    c = alphabet.empty() ? static_cast<char>(seed >> 24) : alphabet[(seed >> 16) % alphabet.size()];
  }
  return bytes;
}

TEST(RtfReader, BrokenAndForeignBytesReadWithoutFailing) {
  // Unbalanced braces either way, a file cut inside a word, an escape or a \bin, and a \bin
  // longer than the file.
  EXPECT_EQ(plainText(ReadRtf("{\\rtf1{\\b bold")), "bold\n");
  // Closing braces before the document are passed over, and the ones after its end change nothing.
  EXPECT_EQ(plainText(ReadRtf("}}}{\\rtf1 a}}}")), "a\n");
  // An escape cut off after one hex digit adds no character.
  EXPECT_EQ(plainText(ReadRtf("{\\rtf1 a\\'4")), "a\n");
  EXPECT_EQ(plainText(ReadRtf("{\\rtf1 a\\")), "a\n");
  // The length asked for exceeds what is left, so the skip stops at the end of the input and "xyz"
  // is lost as data.
  EXPECT_EQ(plainText(ReadRtf("{\\rtf1 a\\bin999999999 xyz")), "a\n");
  EXPECT_EQ(plainText(ReadRtf("{\\rtf1 a\\fs99999999999999999999 b}")), "ab\n");
  // The number is far too large for an integer, and the size is held at 3276 half points, or 1638
  // points, instead of wrapping round.
  EXPECT_EQ(ReadRtf("{\\rtf1 a\\fs99999999999999999999 b}").paragraphs[0].runs.back().format.halfPoints, 3276);
  // A binary file named ".rtf", a file of RTF's own characters in any order, and nesting far
  // deeper than any document's: each read at once.
  ReadRtf(noise(1 << 20, 7, {}));
  // Nothing is compared for the two noise inputs; the test is that the reader returns. This
  // alphabet makes groups, escapes and control words frequent, which evenly spread bytes seldom
  // do.
  ReadRtf(noise(1 << 20, 11, "{}\\'*abu0123456789- ;\r\n"));
  // A reader that called itself for each brace could run out of stack at 200000 levels. "after"
  // follows the brace that closes the outermost group, so it is dropped, and the text is read
  // although no \rtf1 opens it.
  const RichTextRuns deep = ReadRtf(std::string(200000, '{') + "\\b deep" + std::string(200000, '}') + "after");
  EXPECT_EQ(plainText(deep), "deep\n");
}

}  // namespace
}  // namespace orva
