// How a line shows the separation of its fields, the number with a comma inside it found in any
// field of a line, a file's data rows held to the separation of the first that shows one, and a
// comma-separated row held to its heading.

#include "util/field_separation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orva {
namespace {

TEST(FieldSeparation, ALineShowsCommasWhereAWordHoldsACommaThatNoNumberHasBesideANumberOfItsOwn) {
  struct Row {
    std::string_view line;
    bool commas;
  };
  // In S01,60.5 the comma cannot belong to a number and 60.5 is a number of its own, so commas are
  // shown. In Layer 4,200 the comma may lie inside one number, in rho,thick there is no number
  // beside it, and in the rows ending in "4," it only trails the last field; those show nothing.
  const Row rows[] = {
      {"1.5,2.0,3", true},       {"Layer 1,60.5,1.5", true}, {"3,100 ,99 ,2", true},  {"1.5, 2.0, 3.0", true},
      {"\"Line 4, S01\",1.5", true}, {"S01,60.5", true},  {"2 ,99", true},          {"Survey 2023,line 5", true},
      {"Layer 4,200", false},    {"3,100", false},           {"1,042.394\t5", false}, {"rho,thick", false},
      {"AB/2, rho", false},      {"1,5 2,5", false},         {"no comma", false},      {"\"1,5\"\t2", false},
      {"\"Line 4, S01\"\t1,5", false}, {"1.5\t0.5\t100\t4,", false}, {"1.5\t0.5\t100\t4,,, ", false},
  };
  for (const Row& r : rows) EXPECT_EQ(lineSeparation(r.line).commas.found(), r.commas) << r.line;
}

TEST(FieldSeparation, ALineShowsBlanksWhereATabStandsBetweenTwoWordsOrBlanksBetweenTwoNumbersWithNoCommaBeside) {
  struct Row {
    std::string_view line;
    // Counted from 1 over the words between blanks or tabs. In a,b 1,5 2 the first gap does not
    // count because a,b is no number; the gap between 1,5 and 2 does, and 2 is word 3.
    int field;  // the field after the first separation shown; 0: none
    bool tab;
  };
  // A tab is enough beside a text, as in MET1 and 12,5, while blanks need a number on both sides:
  // x,y 1,5 shows nothing.
  const Row rows[] = {
      {"1.5\t0.5\t1,042.394\t4", 2, true}, {"1,5 2", 2, false},         {"MET1\t12,5", 2, true},
      {"7,8,9 1,5 2", 2, false},           {"1.5,0.5 1,042.394", 2, false}, {"a,b 1,5 2", 3, false},
      {"Layer 4,200", 0, false},           {"x,y 1,5", 0, false},        {"Survey 2023,line 5", 0, false},
      {"3,100 ,99 ,2", 0, false},          {"1.5, 2.0, 3.0", 0, false},  {"AB/2 MN rho", 0, false},
      {"\"Line 4, S01\" 1.5 2", 3, false}, {"\"1.5\" \"2.5\"", 2, false}, {"12.5", 0, false},
  };
  for (const Row& r : rows) {
    const LineSeparation shown = lineSeparation(r.line);
    EXPECT_EQ(shown.blanks.field, r.field) << r.line;
    EXPECT_EQ(shown.afterTab, r.tab) << r.line;
  }
}

TEST(FieldSeparation, AGapWithoutACommaBesideItIsFoundOutsideQuotes) {
  struct Row {
    std::string_view line;
    bool gap;
  };
  // This asks for less than shown blanks: Layer 4,200 has a gap but does not show its separation.
  // Blanks at either end of the line, blanks next to a comma and blanks inside quotes are no gap.
  const Row rows[] = {
      {"1.5\t2", true},          {"Layer 4,200", true},       {"1.5, 2.0, 3.0", false},   {"3,100 ,99 ,2", false},
      {"\"Line 4, S01\",1.5", false}, {"  1.5,2  ", false},  {"1.5,2 ,\t", false},       {"1.5,2.0 note", true},
      {"\"a b\" \"c\"", true},     {"", false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(hasGapWithoutComma(r.line), r.gap) << r.line;
    // A line that shows blanks has such a gap.
    EXPECT_TRUE(r.gap || !lineSeparation(r.line).blanks.found()) << r.line;
  }
}

TEST(FieldSeparation, ANumberWithACommaInsideIsFoundInAnyFieldOfTheLine) {
  struct Row {
    const char* name;
    std::string_view line;
    int field;  // 0: none found
    std::string_view text;
    // The digits decide the kind. 1,5 can only be a decimal comma, 604,300.00 has a point after
    // its comma and so groups thousands, and 143,876 with three digits and no point can be either.
    CommaNumber kind;
  };
  using enum CommaNumber;
  const Row rows[] = {
      {"tabs", "1,5\t1,0\t143,876\t4,316", 1, "1,5", kDecimalComma},
      {"blanks", "  1.5   143,876 4.3", 2, "143,876", kEither},
      {"a quoted name with a comma and blanks", "\"Line 4, S01\"\t101\t1,5", 3, "1,5", kDecimalComma},
      {"a name with a comma, not quoted", "Line 4, S01\t101\t1,5", 5, "1,5", kDecimalComma},
      {"a decimal comma in quotes, read whole", "\"S01\"\t\"1,5\"\t2,5", 3, "2,5", kDecimalComma},
      {"thousands grouped by points", "1.234,5 7", 1, "1.234,5", kDecimalComma},
      {"CR LF", "1,5 2\r\n", 1, "1,5", kDecimalComma},
      {"thousands between tabs", "604,300.00\t5,734,100.25\t-3.27", 1, "604,300.00", kThousandsSeparator},
      {"two separators in the last field", "1.5\t0.5\t2,345,678.5", 3, "2,345,678.5", kThousandsSeparator},
      {"past a note", "1.5 2.0 note 1,5", 4, "1,5", kDecimalComma},
      {"a trailing comma after it", "1.5\t1,042.394,", 2, "1,042.394", kThousandsSeparator},
      {"one field alone", "  1,5  ", 1, "1,5", kDecimalComma},
      {"comma-separated", "1.5,1.0,143.876,4.316", 0, "", kNone},
      {"commas and blanks", "1.5, 1.0, 143.876", 0, "", kNone},
      {"a blank before a comma", "3 , 120", 0, "", kNone},
      {"comma-separated with quoted decimal commas", "\"Line 1\",\"1,5\",\"1,0\"", 0, "", kNone},
      {"a bare name before quoted decimal commas", "Line 1,\"1,5\",\"1,0\"", 0, "", kNone},
      {"no comma", "1.5 1.0 143.876", 0, "", kNone},
      {"a comma in a text", "S01 Ridge,North 1.5", 0, "", kNone},
  };
  for (const Row& r : rows) {
    const LineSeparation shown = lineSeparation(r.line);
    EXPECT_EQ(shown.commaNumber.field, r.field) << r.name;
    EXPECT_EQ(shown.commaNumber.text, r.text) << r.name;
    EXPECT_EQ(shown.kind, r.kind) << r.name;
  }
  const auto refusal = [](std::string_view line) { return commaNumberRefusal(lineSeparation(line)); };
  EXPECT_EQ(refusal("1.5\t1,5"), "field 2 is 1,5, a number written with a decimal comma, in a line whose fields are "
                                 "separated by tabs or blanks");
  // 143,876 may stand for 143876 or 143.876, so the refusal names both readings.
  EXPECT_EQ(refusal("1.5\t143,876"), "field 2 is 143,876, a number written with a thousands separator or a decimal "
                                     "comma, in a line whose fields are separated by tabs or blanks");
  // Only the first such number is reported, although field 2 holds commas too.
  EXPECT_EQ(refusal("604,300.00\t5,734,100.25"), "field 1 is 604,300.00, a number written with a thousands "
                                                 "separator, in a line whose fields are separated by tabs or blanks");
}

TEST(FieldSeparation, ALineThatShowsNeitherIsReadByTheFileOrElseByTheFieldsItsColumnsNeed) {
  const FileSeparation undecided;
  // The second argument is the number of fields the columns need. Read by blanks, Layer 4,200 has
  // two fields: enough for 2, too few for 4, and then commas are taken. In the same way 3,100 is
  // one field by blanks and two by commas.
  EXPECT_EQ(undecided.readBy(lineSeparation("Layer 4,200"), 4), Separation::kCommas);
  EXPECT_EQ(undecided.readBy(lineSeparation("Layer 4,200"), 2), Separation::kBlanks);
  EXPECT_EQ(undecided.readBy(lineSeparation("3,100"), 1), Separation::kBlanks);
  EXPECT_EQ(undecided.readBy(lineSeparation("3,100"), 2), Separation::kCommas);
  // A line that shows its separation is read by it whatever the count: nine needed fields do not
  // turn 1,5 2 into commas, nor does one needed field turn 1.5,2 into blanks.
  EXPECT_EQ(undecided.readBy(lineSeparation("1,5 2"), 9), Separation::kBlanks);
  EXPECT_EQ(undecided.readBy(lineSeparation("1.5,2"), 1), Separation::kCommas);

  FileSeparation commas;
  commas.take(2, Separation::kCommas, lineSeparation("1.5,2"));
  EXPECT_EQ(commas.separation(), Separation::kCommas);
  EXPECT_EQ(commas.decidedAt(), 2);
  // The file's decision goes before the count: an undecided file would read 3,100 by blanks when
  // one field is needed.
  EXPECT_EQ(commas.readBy(lineSeparation("3,100"), 1), Separation::kCommas);
  FileSeparation blanks;
  blanks.take(5, Separation::kBlanks, lineSeparation("1.5\t2"));
  EXPECT_EQ(blanks.readBy(lineSeparation("Layer 4,200"), 4), Separation::kBlanks);
}

TEST(FieldSeparation, ADataRowThatSeparatesItsFieldsOtherwiseThanTheRowsBeforeItDoesNotFit) {
  FileSeparation file;
  // Rows that show nothing decide nothing; the first that shows a separation decides it.
  file.take(1, Separation::kBlanks, lineSeparation("12.5"));
  // 12.5 is a single field and shows no separation, so the file stays undecided although kBlanks
  // was passed with it.
  EXPECT_EQ(file.separation(), Separation::kUndecided);
  file.take(2, Separation::kBlanks, lineSeparation("1.5\t0.5\t100\t4"));
  ASSERT_EQ(file.separation(), Separation::kBlanks);
  std::string why;
  // Tabs and blanks are one separation here: the file was decided by a row with tabs, and a row
  // with blanks fits.
  EXPECT_TRUE(file.fits(Separation::kBlanks, lineSeparation("2.5 0.5 110 4"), why));
  // Read by blanks, as the file is, this row has no gap, so the message quotes the whole row as
  // field 1.
  EXPECT_FALSE(file.fits(Separation::kCommas, lineSeparation("8,0.5,950.2,2"), why));
  EXPECT_EQ(why, "field 1 is 8,0.5,950.2,2, fields separated by commas, in a file whose data rows from line 2 on "
                 "separate their fields by tabs or blanks");

  FileSeparation commas;
  const LineSeparation first = lineSeparation("4,6,1,5");
  commas.take(3, commas.readBy(first, 4), first);
  ASSERT_EQ(commas.separation(), Separation::kCommas);
  EXPECT_FALSE(commas.fits(Separation::kBlanks, lineSeparation("4,6\t1,5\t231,66\t9,27"), why));
  EXPECT_EQ(why, "field 2 is 1,5, after a tab, in a file whose data rows from line 3 on separate their fields by "
                 "commas");
  EXPECT_FALSE(commas.fits(Separation::kBlanks, lineSeparation("4.6 1.5 231.66"), why));
  EXPECT_EQ(why, "field 2 is 1.5, after blanks, in a file whose data rows from line 3 on separate their fields by "
                 "commas");
  // This row shows neither separation by itself, so it cannot contradict the file.
  EXPECT_TRUE(commas.fits(Separation::kCommas, lineSeparation("Layer 4,200"), why));
}

TEST(FieldSeparation, ACommaSeparatedRowWithMoreFieldsThanItsHeadingNamesIsToldWhereNumbersWithCommasWouldMakeThem) {
  // A result of 0 means that the line is no comma-separated heading. An empty name counts, so
  // ",a,b" has 3, and a comma inside quotes does not divide. AB/2 is a name despite its digit.
  EXPECT_EQ(commaHeadingFields("ab2,mn,rho,err"), 4);
  EXPECT_EQ(commaHeadingFields(",a,b"), 3);
  EXPECT_EQ(commaHeadingFields("\"AB/2\",\"rho, ohm-m\""), 2);
  EXPECT_EQ(commaHeadingFields("Survey 2023,line 5"), 0);  // a title: it holds numbers
  EXPECT_EQ(commaHeadingFields("Lake Tahoe, Nevada"), 2);
  EXPECT_EQ(commaHeadingFields("AB/2 MN rho"), 0);
  EXPECT_EQ(commaHeadingFields("rho"), 0);

  struct Row {
    std::string_view line;
    int heading;
    int field;  // 0: none
    std::string_view text;
  };
  // A row is reported only if it has more fields than the heading and joining neighbours into
  // numbers with commas could bring it down to that count. 10.0,2.5,1,043.87,41.755 has five
  // fields; with 1,043.87 joined it has four, so field 5 is named. Empty fields at the end do not
  // count as too many.
  const Row rows[] = {
      {"10.0,2.5,1,043.87,41.755", 4, 5, "41.755"},
      {"1,5,1,5,63,25,2,5", 4, 5, "63"},
      {"1.5,0.5,2,345,678.5,4", 4, 5, "678.5"},
      {"10.0,2.5,1043.87,41.755", 4, 0, ""},
      {"10.0,2.5,1043.87,41.755,,,", 4, 0, ""},
      {"10.0,2.5,1043.87", 4, 0, ""},
      {"1.5,0.5,100.2,4.1", 2, 0, ""},  // more fields, but no number with a comma makes them two
      {"\"1,5\",2,3", 2, 3, "3"},
  };
  for (const Row& r : rows) {
    const LineField past = fieldPastTheHeading(r.line, r.heading);
    EXPECT_EQ(past.field, r.field) << r.line;
    EXPECT_EQ(past.text, r.text) << r.line;
  }
  // The last two arguments are the heading's field count and its line number, which the message
  // repeats.
  EXPECT_EQ(fieldPastTheHeadingRefusal(fieldPastTheHeading("10.0,2.5,1,043.87,41.755", 4), 4, 1),
            "field 5 is 41.755, past the 4 fields that the heading in line 1 names: a number in the line may hold a "
            "comma (a thousands separator or a decimal comma), which a comma-separated file cannot tell from a "
            "separator");
}

}  // namespace
}  // namespace orva
