// The row engine of the flat imports: the number rule, the row rules (separators, stray bytes,
// quoted fields, headings, short and long rows, the row range, blank lines, empty fields, numbers
// grouped by a blank), the lines of data named when dropped wherever they stand, the first line named
// when no row is read, and what a file that ends in a read error gives.

#include "formats/flat/flat_rows.h"

#include "base/no_value.h"
#include "tests/support/failing_stream_buffer.h"
#include "util/text_line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

// Each word must be read as one number from its first to its last character. Fortran's forms
// count: "1.2D+01" has D for E, and "1.2+1" leaves the letter out, so both give 12. A tail that is
// no part of the number, as in "12a" or "1/2", makes the word no number, and so does "1e39", which
// lies above the largest float of about 3.4e38.
TEST(FlatNumbers, FortranFormsReadAndOthersDoNot) {
  struct Row {
    const char* word;
    bool reads;
    // Stands for the expected number only where reads is true; in the other entries the 0.0f is a
    // filler that is not compared.
    float value;
  };
  const Row rows[] = {
      {"12", true, 12.0f},        {"12.", true, 12.0f},        {"1.2e1", true, 12.0f},   {"1.2D+01", true, 12.0f},
      {"+120E-1", true, 12.0f},   {"1.2+1", true, 12.0f},      {"-.5", true, -0.5f},     {"1.2.3", false, 0.0f},
      {"n/a", false, 0.0f},       {"1/2", false, 0.0f},        {"12a", false, 0.0f},     {"NaN", false, 0.0f},
      {"nan", false, 0.0f},       {"Inf", false, 0.0f},        {"Infinity", false, 0.0f}, {"1e39", false, 0.0f},
      {"1.5E", false, 0.0f},      {"", false, 0.0f},
      // Every character of a word is read, however many there are.
      {"1234567890123456789012345", true, 1234567890123456789012345.0f},
      {"1.257694000000000045e+02", true, 125.7694f},
      {"3.162277660168379e-05", true, 3.162277660168379e-05f},
      {"5.7554140000000001e+02", true, 575.5414f},
      {"1.50000000000000000000000000000E+00", true, 1.5f},
  };
  for (const Row& r : rows) {
    // The start value -7 is no entry's expected number, so the second check below can tell an
    // output left alone from one that was written. It is set afresh for each word, so no result of
    // the word before can pass for this one.
    float value = -7.0f;
    EXPECT_EQ(readFlatNumber(r.word, value), r.reads) << r.word;
    // A refused word must leave the caller's variable as it was. The comparison of floats is
    // exact, so a word of 25 digits must come out as the same float that the compiler makes of the
    // literal, not merely a close one.
    EXPECT_EQ(value, r.reads ? r.value : -7.0f) << r.word;
  }
}

// One row as the store pass hands it over: its line number in the file, counted from 1 with
// headings and blank lines included, and its values in the order of the layout's columns.
struct Stored {
  int line;
  std::vector<float> values;
};

// Runs the store pass over a text and gathers what it hands out. How the pass ended is not
// returned, so tests that care about the end use counted or call storeFlatRows themselves. The
// limit of 1000 rows lies above what the texts here hold, so it does not shape a result.
std::vector<Stored> storedRows(const std::string& text, const FlatLayout& layout, int maxRows = 1000) {
  std::istringstream in(text);
  std::vector<Stored> rows;
  storeFlatRows(in, layout, maxRows, [&](int, int line, std::span<const float> v) {
    // The values are copied out of the span into a vector of their own, so the rows can be
    // compared after the pass and its stream are gone.
    rows.push_back({line, std::vector<float>(v.begin(), v.end())});
    return true;
  });
  return rows;
}

// Runs the count pass on a stream of its own. A pass uses its stream up, so a test that counts and
// stores the same text needs a new stream for each of the two.
FlatCount counted(const std::string& text, const FlatLayout& layout) {
  std::istringstream in(text);
  return countFlatRows(in, layout);
}

// Each text goes through both passes: the store pass must hand out exactly the listed lines, and
// the count pass must find as many rows. Line numbers rather than values are compared, which shows
// at once which line was dropped or wrongly taken.
TEST(FlatRows, TheRowRulesTakeTheReadingsAndPassOverTheRest) {
  struct Row {
    const char* name;
    std::string text;
    FlatLayout layout;
    std::vector<int> lines;  // the lines read
  };
  const FlatLayout two{{1, 2}};
  // Some literals are split in two because a hex escape takes in all hex digits after it: "\x01"
  // followed directly by 100 would be one escape, not a byte and three digits. The text with a NUL
  // is split for the like reason with octal digits, and it is given a length because a string made
  // from a plain char pointer would end at the NUL.
  const Row rows[] = {
      {"a heading drops out", "AB/2 RHO\n1.0 100\n2 110\n", two, {2, 3}},
      {"commas split words", "1.0,100\n3 , 120\n", two, {1, 2}},
      {"tabs split words", "1.0\t100\n2\t110\n", two, {1, 2}},
      {"a short row drops, a long one reads", "1\n2 110 7 8 9\n", two, {2}},
      {"CR LF and a UTF-8 mark", "\xEF\xBB\xBF" "1 100\r\n2 110\r\n", two, {1, 2}},
      {"no final line end", "1 100\n2 110", two, {1, 2}},
      {"the row range counts blank lines", "h\n\n3 1\n4 1\n5 1\n6 1\n", {{1, 2}, 3, 5}, {3, 4, 5}},
      {"blank lines past the last row are passed over", "1 1\n2 1\n\n\n", {{1, 2}, 0, 2}, {1, 2}},
      {"a first row past the last row reads nothing", "1 1\n2 1\n3 1\n", {{1, 2}, 3, 2}, {}},
      {"text in an unused column is harmless", "1 n/a 100\n", {{1, 3}}, {1}},
      {"stray bytes beside a blank are blanks", "1\x01 100\n2 \xA9" "110\x1A\n3\x80 120\n", two, {1, 2}},
      {"a stray byte inside a value word drops its line", "1\x01" "100 7\n2 1\x7F" "10\n3 120\n", two, {3}},
      {"a NUL inside a value word drops its line", std::string("1\0" "100 7\n2 110\n", 13), two, {2}},
      {"a stray byte inside a text word moves no column", "M\xDCHLE 1 100\nA\x1B" "B 2 110\n", {{2, 3}}, {1, 2}},
      {"a quoted field is one word with its blanks and commas",
       "\"line\",\"station\",\"AB/2\"\n\"Line 4, S01\",101,1.5\n\"a \"\"b\"\" c\",102,2.5\n", {{2, 3}}, {2, 3}},
      {"quoted fields read as their numbers", "\"AB/2\",\"RHO\"\n\"1.5\",\"101.2\"\n\"2\",\"110\"\n", two, {2, 3}},
      {"a quoted word that is no number is none", "1 100\n2 \"n/a\"\n\"3\" 120\n", two, {1, 3}},
      {"old Mac line ends", "AB/2 RHO\r1.0 100\r2 110\r", two, {2, 3}},
  };
  for (const Row& r : rows) {
    std::vector<int> lines;
    for (const Stored& s : storedRows(r.text, r.layout)) lines.push_back(s.line);
    EXPECT_EQ(lines, r.lines) << r.name;
    // The two passes must agree on what a row is; a caller that makes room by the count would
    // otherwise have too little or too much of it.
    EXPECT_EQ(counted(r.text, r.layout).rows, static_cast<int>(r.lines.size())) << r.name;
  }
}

TEST(FlatRows, QuotedFieldsKeepTheColumnNumbersTheirWriterGaveThem) {
  // pandas' QUOTE_NONNUMERIC: the names in quotes, the numbers bare; columns 3, 5, 4 and 6 as the
  // heading counts them.
  FlatLayout layout{{3, 5, 4, 6}};
  // The text column is counted from 1 like the value columns, and its word is handed over beside
  // the values, without its quotes.
  layout.textColumn = 1;
  std::istringstream in("\"line\",\"station\",\"AB/2\",\"MN\",\"rho\",\"err\"\n"
                        "\"Line 1\",101,1.0,0.5,79.58,1.59\n\"Line 4, S01\",\"102\",\"2.5\",\"0.5\",\"81.25\",\"1.62\"\n");
  std::vector<std::string> texts;
  std::vector<std::vector<float>> values;
  scanFlatRows(in, layout, [&](const FlatScanRow& row) {
    texts.emplace_back(row.text);
    values.emplace_back(row.values.begin(), row.values.end());
    return true;
  });
  EXPECT_EQ(texts, (std::vector<std::string>{"Line 1", "Line 4, S01"}));
  // Values come in the order of the layout, not of the file. Columns 3, 5, 4, 6 of the first row
  // are 1.0, 79.58, 0.5 and 1.59, although 0.5 stands before 79.58 in the line.
  EXPECT_EQ(values, (std::vector<std::vector<float>>{{1.0f, 79.58f, 0.5f, 1.59f}, {2.5f, 81.25f, 0.5f, 1.62f}}));
}

// In a quoted field two quotes in a row stand for one and do not end the field. In the second line
// the first quote opens the field and the next two give the quote before Q, so the text is "Q" 7
// with its inner quotes kept. The unquoted third line shows that the text column needs no quotes.
TEST(FlatRows, ADoubledQuoteInAQuotedTextIsOneQuote) {
  FlatLayout layout{{2}};
  layout.textColumn = 1;
  std::istringstream in("\"Stn \"\"A\"\"\",1.5\n\"\"\"Q\"\" 7\",2.5\nplain,3.5\n");
  std::vector<std::string> texts;
  scanFlatRows(in, layout, [&](const FlatScanRow& row) {
    texts.emplace_back(row.text);
    return true;
  });
  EXPECT_EQ(texts, (std::vector<std::string>{"Stn \"A\"", "\"Q\" 7", "plain"}));
}

// A comma can be part of a number or stand between two, and a wrong choice would move the columns
// or cut a number short without any sign of it. Such a line therefore does not just drop out: the
// pass ends there with SeparationRefused, and the refusal gives the field's number, the field as
// written, and the reason.
TEST(FlatRows, ALineThatWouldHaveANumberReadInPiecesEndsThePassNamingItsLineFieldAndWhatItSaw) {
  struct Case {
    const char* name;
    std::string text;
    FlatLayout layout;
    int rows;   // counted before the line
    int line;   // the line refused
    std::string refusal;
  };
  // These strings are the second half of a refusal, put after "field N is" and the field's text.
  // This one is for a comma that can only be a decimal comma, as in 1,5, where one digit follows
  // and a thousands group would need three.
  const std::string why = ", a number written with a decimal comma, in a line whose fields are separated by tabs or blanks";
  const std::string thousands =
      ", a number written with a thousands separator, in a line whose fields are separated by tabs or blanks";
  // With one comma, three digits after it and no point, both readings are possible: 10,000 may be
  // ten thousand or ten. The message then names both. A point after the comma settles it, as in
  // 1,042.394, which gets the thousands message above.
  const std::string either = ", a number written with a thousands separator or a decimal comma, in a line whose "
                             "fields are separated by tabs or blanks";
  // In a comma line the grouped number has already been cut at its comma, so the message puts it
  // together again: in 3,0.5,1,042.5 ohm-m the pieces 1 and 042.5 ohm-m are shown as field 3,
  // 1,042.5 ohm-m.
  const std::string wordAfter =
      ", a number written with a thousands separator and a word after it, in a line whose fields are separated by "
      "commas";
  const std::string pastTheHeading =
      ", past the 4 fields that the heading in line 1 names: a number in the line may hold a comma (a thousands "
      "separator or a decimal comma), which a comma-separated file cannot tell from a separator";
  const Case cases[] = {
      // A spreadsheet's tab-delimited text in a German locale, read with columns 1, 3, 2 and 4.
      {"tabs", "AB/2\tMN\trho\terr\n1,5\t1,0\t143,876\t4,316\n", {{1, 3, 2, 4}}, 0, 2, "field 1 is 1,5" + why},
      {"blanks, after rows", "1.5 1.0 143.8\n\n2.5 1.0 150,25\n", {{1, 3}}, 1, 3, "field 3 is 150,25" + why},
      {"a quoted name before it", "\"Line 4, S01\"\t1,5\t2\n", {{2, 3}}, 0, 1, "field 2 is 1,5" + why},
      {"after a word of commas and no number", "a,b 1,5 2\n", {{2, 3}}, 0, 1, "field 2 is 1,5" + why},
      {"its own second word no number", "x,y 1,5\n", {{2}}, 0, 1, "field 2 is 1,5" + why},
      {"in the last column read", "1.5 2.5\n1,5 2\n", {{1}}, 1, 2, "field 1 is 1,5" + why},
      // An English spreadsheet's "#,##0.000" between tabs; coordinates grouped by commas.
      {"thousands and a point", "AB/2\trho\n1.5\t1,042.394\n", {{1, 2}}, 0, 2, "field 2 is 1,042.394" + thousands},
      {"two commas", "604,300.00\t5,734,100.25\t-3.27\n", {{1, 2, 3}}, 0, 1, "field 1 is 604,300.00" + thousands},
      {"two commas second", "604300\t5,734,100.25\t-3.27\n", {{1, 2, 3}}, 0, 1, "field 2 is 5,734,100.25" + thousands},
      {"a comma and three digits", "10,000 110 46\n", {{1, 2, 3}}, 0, 1, "field 1 is 10,000" + either},
      // A comma row elsewhere in the file makes it comma-separated; a heading shows nothing.
      {"a heading of commas", "rho,thick\n1,5 2\n", {{1, 2}}, 0, 2, "field 1 is 1,5" + why},
      {"a comma row out of force", "1.5,2.0\n3 3,100\n", {{1, 2}, 2}, 0, 2, "field 2 is 3,100" + either},
      // Every field of the line is looked at, read or not.
      {"past the last column read", "1.5 1.0 143.876 note: 1,5\n", {{1, 3}}, 0, 1, "field 5 is 1,5" + why},
      {"fields joined by commas before one", "7,8,9 1,5 2\n", {{1, 4}}, 0, 1, "field 2 is 1,5" + why},
      {"two separators in the last column read", "1.5\t0.5\t2,345,678.5\t4\n", {{1, 3}}, 0, 1,
       "field 3 is 2,345,678.5" + thousands},
      // The separation is the data rows': neither a title, nor a trailing comma, nor another row
      // makes the file's commas separate the numbers of its tab rows.
      {"under a title with a comma", "Survey 2023,line 5\n1.5\t0.5\t1,042.394\t4\n", {{1, 3}}, 0, 2,
       "field 3 is 1,042.394" + thousands},
      {"German, under a title with a comma", "Messung 2023,Profil 5\n1,5\t0,5\t143,876\n", {{1, 3}}, 0, 2,
       "field 1 is 1,5" + why},
      {"a trailing comma", "1.5\t0.5\t1,042.394\t4,\n", {{1, 3}}, 0, 1, "field 3 is 1,042.394" + thousands},
      {"a comma row before", "8,0.5,950.2,2\n1.5\t0.5\t1,042.394\t4\n", {{1, 3}}, 1, 2,
       "field 3 is 1,042.394" + thousands},
      {"comma rows, then decimal commas between tabs", "4.5,1.5,231.66,9.27\n4,6\t1,5\t231,66\t9,27\n",
       {{1, 2, 3, 4}}, 1, 2, "field 1 is 4,6" + why},
      // Rows that separate their fields otherwise than the rows before them.
      {"a comma row after tab rows", "1.5\t0.5\t950.2\t4\n8,0.5,950.2,2\n", {{1, 3}}, 1, 2,
       "field 1 is 8,0.5,950.2,2, fields separated by commas, in a file whose data rows from line 1 on separate "
       "their fields by tabs or blanks"},
      {"a blank row after comma rows", "1.5,0.5,100\n2.5 0.5 110\n", {{1, 2, 3}}, 1, 2,
       "field 2 is 0.5, after blanks, in a file whose data rows from line 1 on separate their fields by commas"},
      // A comma-separated row with more fields than its heading names.
      {"a grouped number under a heading", "ab2,mn,rho,err\n10.0,2.5,1,043.87,41.755\n", {{1, 2, 3, 4}}, 0, 2,
       "field 5 is 41.755" + pastTheHeading},
      {"decimal commas under a heading", "ab2,mn,rho,err\n1,5,1,5,63,25,2,5\n", {{1, 2, 3, 4}}, 0, 2,
       "field 5 is 63" + pastTheHeading},
      {"German grouping under a heading, after a line not read", "a, b, c, d\n\"1,5\", 2, 3, 4\n84.444,44, 2, 3, 4\n",
       {{1, 2, 3, 4}}, 0, 3, "field 5 is 4" + pastTheHeading},
      // A grouped number with a word after it in its field, in a line read by commas.
      {"a unit after a grouped number under a heading", "ab2,mn,rho\n3,0.5,1,042.5 ohm-m\n", {{1, 3, 2}}, 0, 2,
       "field 3 is 1,042.5 ohm-m" + wordAfter},
      {"a star after a grouped number", "ab2,mn,rho\n4,0.5,100\n3,0.5,2,345,678.5 *\n", {{1, 3, 2}}, 1, 3,
       "field 3 is 2,345,678.5 *" + wordAfter},
      {"a heading with a unit column", "ab2,mn,rho,unit\n3,0.5,1,042.5 ohm-m\n", {{1, 3, 2}}, 0, 2,
       "field 3 is 1,042.5 ohm-m" + wordAfter},
      {"after comma rows", "1,2\n3,4\n20,735.935 -5.443.200,\n", {{1, 2}}, 2, 3,
       "field 1 is 20,735.935 -5.443.200" + wordAfter},
      // A tab row after a comma row, read one column: the tab past the column read still shows how
      // the line separates its fields.
      {"a tab row after a comma row, one column read", "1.5\t98.5\n3, 97.25\n1,042.5\t4\n", {{1}}, 1, 2,
       "field 1 is 3,, fields separated by commas, in a file whose data rows from line 1 on separate their fields "
       "by tabs or blanks"},
      // A row of blank-separated words whose first row held a number grouped by a blank.
      {"the first row grouped by a blank", "31.6 2 1 108.4 38.7947\n40 2 800 3\n", {{1, 3, 2, 4}}, 1, 2,
       "field 3 of line 1 is 1 108.4, a number written with a blank between its thousands, in a row with more words "
       "than the rows after it"},
  };
  for (const Case& c : cases) {
    const FlatCount count = counted(c.text, c.layout);
    EXPECT_EQ(count.end, FlatPassEnd::SeparationRefused) << c.name;
    EXPECT_EQ(count.rows, c.rows) << c.name;
    // When a line is refused, lines holds the number of that line itself, not of the last one
    // accepted. Blank lines count: in "blanks, after rows" the refused line is 3 although only one
    // row stands before it.
    EXPECT_EQ(count.lines, c.line) << c.name;
    EXPECT_EQ(count.refusal, c.refusal) << c.name;
    // The store pass has to refuse the same texts when run alone, with a callback that accepts
    // what it is given. The refusal must come from the pass and not from a count made beforehand.
    std::istringstream in(c.text);
    EXPECT_EQ(storeFlatRows(in, c.layout, 100, [](int, int, std::span<const float>) { return true; }),
              FlatPassEnd::SeparationRefused)
        << c.name;
  }
  // Files whose data rows separate their fields one way, commas at lines' ends, read as ever.
  const Case read[] = {
      {"comma-separated", "1.5,1.0,143.876\n1,2,3\n", {{1, 3}}, 2, 2, ""},
      {"commas and blanks", "1.5, 1.0, 143.876\n", {{1, 3}}, 1, 1, ""},
      {"a remark after comma-separated fields", "1.5,2.0 note\n1,5,2 note\n", {{1, 2}}, 2, 2, ""},
      // Rows of one separation; titles and headings decide nothing.
      {"a label column, a half-space without thickness", "Layer 1,60.5,1.5\nLayer 4,200\n", {{3, 4}, 0, 0, false, 0, true}, 2, 2, ""},
      {"the comma row after", "Layer 4,200\nLayer 1,60.5,1.5\n", {{3, 4}, 0, 0, false, 0, true}, 2, 2, ""},
      {"blanks before commas", "3,100 ,99 ,2\n6,1 ,5 ,0\n", {{1, 2, 3, 4}}, 2, 2, ""},
      {"thousands grouped, in commas", "1,000,2\n10,000 ,3\n", {{1, 2, 3}}, 2, 2, ""},
      {"tab rows under a title with a comma", "Survey 2023,line 5\n1.5\t0.5\t100\t4\n2.5\t0.5\t110\t4\n",
       {{1, 3}}, 2, 3, ""},
      {"a comma file with a title and a heading", "Lake Tahoe, Nevada\nab2,mn,rho,err\n1.5,0.5,100,4\n",
       {{1, 2, 3, 4}}, 1, 3, ""},
      {"a title holding 1,234", "Survey of 1,234 stations\n1.5\t0.5\t100\n", {{1, 3}}, 1, 2, ""},
      {"a trailing comma on a tab row", "1.5\t0.5\t100\t4,\n2.5\t0.5\t110\t4\n", {{1, 3, 4}}, 2, 2, ""},
      {"a heading as pandas writes an index", ",a,b\n0,1.5,2.5\n1,2.5,3.5\n", {{2, 3}}, 2, 3, ""},
      {"fewer fields than the heading names", "ab2,mn,rho,err\n1.5,0.5,100\n", {{1, 2, 3}}, 1, 2, ""},
      // Fields of a tab file past the columns read decide nothing.
      {"a remark column with commas", "1\t0.5\t100\t4\tRegen, 2,5 mm\n2\t0.5\t110\t4\tstake 1,000 m N of road\n",
       {{1, 3, 2, 4}}, 2, 2, ""},
  };
  // These texts hold commas in titles, headings, remarks or at line ends and must still run to the
  // end. In the two label cases "Layer 4,200" has three words while column 4 is asked for; with
  // the layout's last flag set it counts as a row, where a short line is otherwise dropped.
  for (const Case& c : read) {
    const FlatCount count = counted(c.text, c.layout);
    EXPECT_EQ(count.end, FlatPassEnd::Complete) << c.name;
    EXPECT_EQ(count.rows, c.rows) << c.name;
    EXPECT_TRUE(count.refusal.empty()) << c.name;
  }
}

TEST(FlatRows, AFileThatGivesNoRowNamesItsFirstLineOfDataAndWhy) {
  struct Case {
    const char* name;
    std::string text;
    FlatLayout layout;
    std::string first;  // describeDroppedLine of the first line not read
  };
  const FlatLayout two{{1, 2}};
  // The column in a message counts bytes from 1, while the word counts fields: in "1.5 79.5"
  // followed by byte 0x01, eight bytes stand before it, so it is column 9 inside word 2. A
  // semicolon alone does not make a file semicolon-separated: in "1.5 n/a ; not read" the blanks
  // still split the words, and word 2 is to blame.
  const Case cases[] = {
      {"semicolons and decimal commas", "line;AB/2;rho\n1;1,5;79,58\n", {{2, 3}},
       "line 2: the fields are separated by semicolons, not by blanks, tabs or commas"},
      {"semicolons and points", "AB/2;rho\n1.5;79.58\n", two,
       "line 2: the fields are separated by semicolons, not by blanks, tabs or commas"},
      {"quoted decimal commas", "\"AB/2\",\"rho\"\n\"1,5\",\"79,58\"\n", two,
       "line 2, word 1: a number written with a decimal comma, not a point"},
      {"a control character in a value", "AB/2 rho\n1.5 79.5\x01" "8\n", two,
       "line 2, column 9: control character 0x01 inside word 2"},
      {"a Latin-1 byte in a value", "1.5 79\xB0" "58\n", two, "line 1, column 7: character 0xB0 inside word 2"},
      {"semicolons after a name with a comma and blanks", "name;E;N\nRidge, Line 7 S01;1.5;1.0\n", {{2, 3}},
       "line 2: the fields are separated by semicolons, not by blanks, tabs or commas"},
      {"a remark after a semicolon", "AB/2 rho\n1.5 n/a ; not read\n", two, "line 2, word 2: not a number"},
      {"headings only", "AB/2 rho\nnone here\n", two, "line 1, word 1: not a number"},
      {"too few words", "AB/2 rho\n1.5\n", two, "line 2: too few words (word 2 missing)"},
  };
  for (const Case& c : cases) {
    const FlatCount count = counted(c.text, c.layout);
    EXPECT_EQ(count.rows, 0) << c.name;
    EXPECT_EQ(describeDroppedLine(count.firstUnread), c.first) << c.name;
  }
  EXPECT_EQ(counted("AB/2 rho\n1.5 79.58\n", two).firstUnread.line, 0) << "a file with a row";
}

// A layout entry of 0 marks a quantity without a column. When two quantities name the same column,
// the earlier one gets the number and the later one is missing, so one number is not used twice.
TEST(FlatRows, AColumnFeedsItsFirstQuantityAndAnAbsentOneIsMissing) {
  // Quantities: spacing 1, resistivity 2, MN 2 (the same column: MN gets nothing), current absent.
  const std::vector<Stored> rows = storedRows("10 250\n", {{1, 2, 2, 0}});
  // An ASSERT, because the next line reads rows[0], which an empty result would not have.
  ASSERT_EQ(rows.size(), 1u);
  // The comparison needs a kMissingValue that equals itself; a NaN would fail here even when the
  // row is right.
  EXPECT_EQ(rows[0].values, (std::vector<float>{10.0f, 250.0f, kMissingValue, kMissingValue}));
  // The second row's absent quantity is missing again, never the first row's value.
  const std::vector<Stored> two = storedRows("1 2 3\n4 5\n", {{1, 2, 0}});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].values[2], kMissingValue);
}

TEST(FlatRows, LinesDroppedAfterTheFirstRowAreNamedWithTheirWord) {
  const FlatCount count = counted("AB/2 rho\n1 100\n2 n/a\n3\n4 1.2.3\n5 140\n", {{1, 2}});
  EXPECT_EQ(count.rows, 2);
  ASSERT_EQ(count.droppedCount, 3);
  EXPECT_EQ(describeDroppedLines(count),
            "line 3, word 2: not a number\r\n"
            "line 4: too few words (word 2 missing)\r\n"
            "line 5, word 2: not a number\r\n");
  // Bytes that are no text in the first line of data are named too, not passed over as a heading;
  // a heading with such a byte is one.
  const FlatCount stray = counted("AB/2 rho(\xB0)\n1.5 14\xC3(3\n2 110\n3 120\n", {{1, 2}});
  EXPECT_EQ(stray.rows, 2);
  ASSERT_EQ(stray.droppedCount, 1);
  EXPECT_EQ(describeDroppedLines(stray), "line 2, column 7: character 0xC3 inside word 2\r\n");
}

TEST(FlatRows, LinesOfDataBeforeTheFirstRowAreToldAndTitlesAndHeadingsAreNot) {
  struct Case {
    const char* name;
    std::string text;
    FlatLayout layout;
    int rows;
    std::string told;  // describeDroppedLines
  };
  const FlatLayout dc{{1, 3, 2, 4}};
  const FlatLayout two{{1, 3}};
  // The no-break space shows that messages count bytes: as Latin-1 it is the one byte 0xA0, as
  // UTF-8 it is 0xC2 0xA0, and the first of the two is named. Both stand at column 11, after the
  // ten bytes of "1.5 0.5 14".
  const Case cases[] = {
      {"quoted grouped numbers under a comma heading",
       "ab2,mn,rho,err\n10.0,2.5,\"1,043.87\",41.755\n15.0,2.5,\"1,143.87\",41.755\n20,2.5,100,4\n", dc, 1,
       "line 2, word 3: a number written with a thousands separator\r\nline 3, word 3: a number written with a "
       "thousands separator\r\n"},
      {"points between thousands", "1.5 2.5 1.234.567\n2 2.5 100\n3 2.5 110\n", two, 2,
       "line 1, word 3: a number written with points between its thousands\r\n"},
      {"an empty comma field", "1.5,,40.2\n2,0.5,41\n3,0.5,42\n", {{1, 2, 3}}, 2,
       "line 1, word 2: an empty field before it (commas with nothing between them)\r\n"},
      {"a Latin-1 no-break space", "1.5 0.5 14\xA0" "3\n2 0.5 100\n", two, 1,
       "line 1, column 11: character 0xA0 inside word 3\r\n"},
      {"a UTF-8 no-break space", "1.5 0.5 14\xC2\xA0" "3\n2 0.5 100\n", two, 1,
       "line 1, column 11: character 0xC2 inside word 3\r\n"},
      {"a letter O for a zero", "1.5 0.5 14O3\n2 0.5 100\n", two, 1, "line 1, word 3: not a number\r\n"},
      {"a word that starts as a number", "AB/2 MN RHO\n1.5 0.5 1.4e\n2 0.5 100\n", two, 1,
       "line 2, word 3: not a number\r\n"},
      {"too few words in a line of numbers", "1.5 0.5\n2 0.5 100\n", two, 1,
       "line 1: too few words (word 3 missing)\r\n"},
      // Titles and headings: words that are no numbers, whatever separates them.
      {"a title and a heading", "Survey 2023, line 5\nab2 mn rho\n2 0.5 100\n", two, 1, ""},
      {"a comma heading", "ab2,mn,rho,err\n2,0.5,100,4\n", dc, 1, ""},
      {"a heading with units", "AB/2 (m)\tMN (m)\trho (ohm-m)\n2\t0.5\t100\n", two, 1, ""},
  };
  for (const Case& c : cases) {
    const FlatCount count = counted(c.text, c.layout);
    EXPECT_EQ(count.end, FlatPassEnd::Complete) << c.name;
    EXPECT_EQ(count.rows, c.rows) << c.name;
    EXPECT_EQ(describeDroppedLines(count), c.told) << c.name;
  }
}

// A blank inside a number makes two words of it, and an empty comma field is easily lost among the
// separators; either would put later numbers into the wrong columns. Unlike the refused files
// above, these spoil only their own line, so that line is dropped and told and the pass goes on.
TEST(FlatRows, NoNumberIsReadAsTwoWordsOrIntoAnotherColumn) {
  // Lines that would be read with their columns moved are dropped and told, wherever they stand.
  struct Case {
    const char* name;
    std::string text;
    FlatLayout layout;
    std::vector<int> lines;  // the lines read
    std::string told;
  };
  const FlatLayout dc{{1, 3, 2, 4}};
  // Between blanks only the count of words tells: 31.6 2 1 108.4 38.7947 has five where the rows
  // around it have four, and 1 108.4 taken as one number brings it back to four. Read as it
  // stands, it would give 1 in column 3 and 108.4 in column 4. Between tabs or commas, the field
  // holding both parts shows it directly.
  const Case cases[] = {
      {"a blank between thousands between tabs", "1\t0.5\t100\t4\n2\t0.5\t1 108.4\t4\n3\t0.5\t2 345 678.5\t4\n",
       dc, {1},
       "line 2, word 3: a number written with a blank between its thousands\r\n"
       "line 3, word 3: a number written with a blank between its thousands\r\n"},
      {"in the last column read", "1\t0.5\t100\n2\t0.5\t1 108.4\n", {{1, 3}}, {1},
       "line 2, word 3: a number written with a blank between its thousands\r\n"},
      {"before the columns read", "1 500\t0.5\t100\n", {{2, 3}}, {},
       "line 1, word 1: a number written with a blank between its thousands\r\n"},
      {"two numbers in one field between tabs", "1\t0.5\t100\n2\t0.5 1\t110\n", {{1, 3}}, {1},
       "line 2, word 2: two numbers with a blank between them in one field between tabs\r\n"},
      {"a blank-separated row with a word more", "31.6 2 900.5 38.7947\n31.6 2 1 108.4 38.7947\n40 2 800 3\n", dc,
       {1, 3}, "line 2, word 3: a number written with a blank between its thousands\r\n"},
      {"after commas, in the last column read", "ab2,mn,rho\n1.5,0.5,120.5\n3,0.5,1 108.4\n", {{1, 3, 2}}, {2},
       "line 3, word 3: a number written with a blank between its thousands\r\n"},
      {"after commas and blanks", "1.5, 0.5, 120.5\n3, 0.5, 1 043.87\n", {{1, 3, 2}}, {1},
       "line 2, word 3: a number written with a blank between its thousands\r\n"},
      {"a row with commas at its end only among blank-separated rows",
       "10 1 120.5 40.1,\n31.6 1 1 108.4 38.7947\n100 1 98.5 40,\n", {{1, 3, 2}}, {1, 3},
       "line 2, word 3: a number written with a blank between its thousands\r\n"},
      {"an empty comma field after rows", "1,0.5,41\n1.5,,40.2,7\n3, ,42,4\n,3,0.5,42\n4,0.5,43\n", {{1, 2, 3}},
       {1, 5},
       "line 2, word 2: an empty field before it (commas with nothing between them)\r\n"
       "line 3, word 2: an empty field before it (commas with nothing between them)\r\n"
       "line 4, word 1: an empty field before it (commas with nothing between them)\r\n"},
  };
  for (const Case& c : cases) {
    std::vector<int> lines;
    for (const Stored& s : storedRows(c.text, c.layout)) lines.push_back(s.line);
    EXPECT_EQ(lines, c.lines) << c.name;
    // The lines missing from the store pass must be the ones the count pass tells about, so that
    // no line disappears without a message.
    EXPECT_EQ(describeDroppedLines(counted(c.text, c.layout)), c.told) << c.name;
  }
  // Files that write such things where they are no numbers of the columns read, read as ever.
  const Case read[] = {
      {"blanks and tabs mixed, several numbers between tabs", "100.5,200.5\t25.0 10 1.0 0.0\n100.5,200.5\t25.0 20 0.5 0.0\n",
       {{1, 2, 3, 4}}, {1, 2}, ""},
      {"a text field with a blank", "Line 4\t1.5\t100\nLine 5\t2\t110\n", {{3, 4}}, {1, 2}, ""},
      {"a grouped number past the columns read", "1\t0.5\t100\tstake 1 000 m\n", {{1, 3}}, {1}, ""},
      {"blank-separated rows of one count", "10 100 2.5\n20 200 2.5\n", {{1, 2}}, {1, 2}, ""},
      {"empty fields past the columns read and commas at the end", "1,0.5,41,,\n2,0.5,42,,x\n", {{1, 2, 3}}, {1, 2},
       ""},
      {"blanks beside commas", "1 , 0.5 , 41\n2, 0.5, 42\n3 ,0.5 ,43\n", {{1, 2, 3}}, {1, 2, 3}, ""},
      {"blank-separated rows, commas at the ends of some", "10 1 120.5 40.1,\n31.6 1 98.5 38.7947\n", {{1, 3, 2}},
       {1, 2}, ""},
      {"a title with a comma above comma rows", "Lake Tahoe, Nevada\n1.5,0.5,120.5\n3,1,110\n", {{1, 3, 2}}, {2, 3},
       ""},
  };
  // The same oddities outside the columns read, or in a text field, must cost no row. Besides the
  // lines read, the dropped count has to be 0, so a line that is harmless is not told about
  // either.
  for (const Case& c : read) {
    std::vector<int> lines;
    for (const Stored& s : storedRows(c.text, c.layout)) lines.push_back(s.line);
    EXPECT_EQ(lines, c.lines) << c.name;
    const FlatCount count = counted(c.text, c.layout);
    EXPECT_EQ(count.end, FlatPassEnd::Complete) << c.name;
    EXPECT_EQ(count.droppedCount, 0) << c.name;
  }
}

TEST(FlatRows, ManyDroppedLinesAreCountedNotKept) {
  // A row comes first, so the lines of x y after it are dropped lines and cannot pass for
  // headings.
  std::string text = "1 1\n";
  for (int i = 0; i < 5000; ++i) text += "x y\n";
  const FlatCount count = counted(text, {{1, 2}});
  EXPECT_EQ(count.droppedCount, 5000);
  // The count goes on while the list stops at its limit, so a file of the wrong kind cannot fill
  // the memory with messages. The text names ten lines and sums up the other 4990 of the 5000.
  EXPECT_EQ(count.dropped.size(), kFlatDroppedLinesKept);
  EXPECT_NE(describeDroppedLines(count).find("and 4990 more lines"), std::string::npos);
}

TEST(FlatRows, ALongLineIsReadWhole) {
  // numpy's %.18e: fifteen words of 25 characters, column 12 past character 256.
  std::string numbers;
  // The value in each column is the column's own number, so a word that was cut or skipped would
  // show as a wrong value: column 12 must give 12.
  for (int column = 1; column <= 15; ++column) numbers += std::to_string(column) + ".000000000000000000e+00 ";
  const std::vector<Stored> rows = storedRows(numbers + "\n" + numbers + "\n", {{1, 12}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].values, (std::vector<float>{1.0f, 12.0f}));
  // A row's numbers after ten million characters of text.
  const std::string padded = std::string(10'000'000, 'x') + " 1 100\n2 110\n";
  EXPECT_EQ(storedRows(padded, {{2, 3}}).size(), 1u);
  // A word a line really lacks is named with the line.
  const FlatCount count = counted(numbers + "\n1 2 3\n", {{1, 12}});
  ASSERT_EQ(count.droppedCount, 1);
  // The first word that is missing is named, word 4 after the three present, and not word 12 that
  // the layout asks for.
  EXPECT_EQ(describeDroppedLines(count), "line 2: too few words (word 4 missing)\r\n");
}

// The third line is one character over the limit and made of digits, so nothing but its length
// stands against it. It counts in lines, as the place where the pass ended, but not in rows; the
// two rows before it stay counted and the good line after it is not reached.
TEST(FlatRows, ALineBeyondTheLongestWholeLineEndsThePassAtIt) {
  const std::string text = "1 100\n2 110\n" + std::string(kLongestWholeLine + 1, '7') + "\n3 120\n";
  const FlatCount count = counted(text, {{1, 2}});
  EXPECT_EQ(count.end, FlatPassEnd::LineTooLong);
  EXPECT_EQ(count.lines, 3);
  EXPECT_EQ(count.rows, 2);
}

TEST(FlatRows, AReadErrorEndsThePassAndIsTold) {
  // The first line takes up six bytes, so an error after eight falls inside the second. That piece
  // of a line must not be taken for a row, hence the count of 1. The buffer is declared before the
  // stream because the stream keeps only a pointer to it.
  testing_support::FailingStreamBuffer buffer("1 100\n2 110\n3 120\n", 8);
  std::istream in(&buffer);
  const FlatCount count = countFlatRows(in, {{1, 2}});
  // A read error must not look like the end of the file: a caller who saw Complete would take the
  // rows before the error for the whole file.
  EXPECT_EQ(count.end, FlatPassEnd::ReadError);
  EXPECT_EQ(count.rows, 1);
}

}  // namespace
}  // namespace orva
