#include "util/text_fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <string_view>

namespace orva {
namespace {

constexpr int kEveryField = std::numeric_limits<int>::max();

TEST(TextFields, ANumberWithADecimalCommaIsOneThatReadsWithAPointInstead) {
  struct Row {
    std::string_view word;
    bool decimalComma;
  };
  const Row rows[] = {
      {"1,5", true},      {"-0,25E-3", true}, {"143,876", true},  {"+12,0", true},    {"1.234,5", true},
      {"12.345.678,9", true},
      {"1.5", false},     {"1,2,3", false},   {"1,", false},      {",5", false},      {"1,5.2", false},
      {"1.5,2", false},   {"12.34,5", false}, {".234,5", false},  {"a,b", false},     {"S01,5", false},
      {"1,5x", false},    {"1,5E", false},    {"1,e5", false},    {"", false},        {",", false},
  };
  for (const Row& r : rows) EXPECT_EQ(isDecimalCommaNumber(r.word), r.decimalComma) << r.word;
}

TEST(TextFields, ANumberWithACommaInsideIsToldByItsForm) {
  struct Row {
    std::string_view word;
    CommaNumber kind;
  };
  using enum CommaNumber;
  const Row rows[] = {
      // A comma followed by three digits and a point, or two commas: a thousands separator.
      {"1,042.394", kThousandsSeparator}, {"5,734,100.25", kThousandsSeparator}, {"-1,000,000", kThousandsSeparator},
      {"604,300.00", kThousandsSeparator}, {"1,234.", kThousandsSeparator},      {"+12,345.5E2", kThousandsSeparator},
      // One comma followed by three digits alone: either.
      {"10,000", kEither}, {"143,876", kEither}, {"4,200", kEither}, {"-999,999", kEither},
      // Decimal commas.
      {"1,5", kDecimalComma}, {"1.234,5", kDecimalComma}, {"1234,567", kDecimalComma}, {"-0,25E-3", kDecimalComma},
      {"1,0000", kDecimalComma},
      // No number.
      {"1.5,2.0", kNone}, {"1,2,3", kNone}, {"1,234,5", kNone}, {"1,23,456", kNone}, {"1234,567,890", kNone},
      {"1,042.3,4", kNone}, {",500", kNone}, {"1,", kNone}, {"S01,500", kNone}, {"1.5", kNone}, {"", kNone},
  };
  for (const Row& r : rows) EXPECT_EQ(commaNumberKind(r.word), r.kind) << r.word;
}

TEST(TextFields, ARowShowsCommaSeparatedFieldsWhereItsCommasStandWhereNoNumberHasThem) {
  struct Row {
    std::string_view line;
    bool shows;
  };
  const Row rows[] = {
      {"1.5,2.0,3", true},       {"Layer 1,60.5,1.5", true}, {"3,100 ,99 ,2", true},  {"1.5, 2.0, 3.0", true},
      {"\"Line 4, S01\",1.5", true}, {"S01,60.5", true},  {"2 ,99", true},
      {"Layer 4,200", false},    {"3,100", false},           {"1,042.394\t5", false}, {"rho,thick", false},
      {"AB/2, rho", false},      {"1,5 2,5", false},         {"no comma", false},      {"\"1,5\"\t2", false},
      {"\"Line 4, S01\"\t1,5", false},
  };
  for (const Row& r : rows) EXPECT_EQ(showsCommaSeparatedFields(r.line), r.shows) << r.line;
}

TEST(TextFields, AFileIsCommaSeparatedWhenARowInForceShowsItAndIsLeftWhereItWas) {
  std::istringstream text("rho,thick\nLayer 4,200\n1,042.394 2\n3,100 ,99 ,2\n");
  std::string first;
  std::getline(text, first);
  const std::streampos here = text.tellg();
  const auto every = [](int, std::string_view) { return true; };
  EXPECT_TRUE(commasSeparateFieldsOfText(text, 0, every));
  EXPECT_EQ(text.tellg(), here);
  EXPECT_FALSE(commasSeparateFieldsOfText(text, 0, [](int line, std::string_view) { return line < 4; }));
  EXPECT_EQ(text.tellg(), here);
  std::string next;
  std::getline(text, next);
  EXPECT_EQ(next, "Layer 4,200");
}

TEST(TextFields, ADecimalCommaIsFoundOnlyWhereBlanksOrTabsSeparateTheFields) {
  struct Row {
    const char* name;
    std::string_view line;
    int lastField;
    int field;  // 0: none found
    std::string text;
  };
  const Row rows[] = {
      {"tabs", "1,5\t1,0\t143,876\t4,316", kEveryField, 1, "1,5"},
      {"blanks", "  1.5   143,876 4.3", kEveryField, 2, "143,876"},
      {"a quoted name with a comma and blanks", "\"Line 4, S01\"\t101\t1,5", kEveryField, 3, "1,5"},
      {"a name with a comma, not quoted", "Line 4, S01\t101\t1,5", kEveryField, 5, "1,5"},
      {"a decimal comma in quotes, read whole", "\"S01\"\t\"1,5\"\t2,5", kEveryField, 3, "2,5"},
      {"thousands grouped by points", "1.234,5 7", kEveryField, 1, "1.234,5"},
      {"CR LF", "1,5 2\r\n", kEveryField, 1, "1,5"},
      {"thousands between tabs", "604,300.00\t5,734,100.25\t-3.27", kEveryField, 1, "604,300.00"},
      {"thousands after a field", "10\t1,042.394", kEveryField, 2, "1,042.394"},
      {"comma-separated", "1.5,1.0,143.876,4.316", kEveryField, 0, ""},
      {"comma-separated integers", "1,5", kEveryField, 0, ""},
      {"commas and blanks", "1.5, 1.0, 143.876", kEveryField, 0, ""},
      {"a blank before a comma", "3 , 120", kEveryField, 0, ""},
      {"comma-separated with quoted decimal commas", "\"Line 1\",\"1,5\",\"1,0\"", kEveryField, 0, ""},
      {"a bare name before quoted decimal commas", "Line 1,\"1,5\",\"1,0\"", kEveryField, 0, ""},
      {"one field with blanks around it", "  1,5  ", kEveryField, 0, ""},
      {"no comma", "1.5 1.0 143.876", kEveryField, 0, ""},
      {"a comma in a text", "S01 Ridge,North 1.5", kEveryField, 0, ""},
      {"past the last field read", "1.5 2.0 note 1,5", 3, 0, ""},
      {"at the last field read", "1.5 2.0 1,5", 3, 3, "1,5"},
      {"the first field, the last one read", "1,5 2", 1, 1, "1,5"},
  };
  for (const Row& r : rows) {
    const CommaNumberField found = commaNumberField(r.line, r.lastField);
    EXPECT_EQ(found.field, r.field) << r.name;
    EXPECT_EQ(found.text, r.text) << r.name;
  }
  EXPECT_EQ(commaNumberText(commaNumberField("1.5\t1,5", kEveryField)),
            "field 2 is 1,5, a number written with a decimal comma, in a line whose fields are separated by "
            "tabs or blanks");
  EXPECT_EQ(commaNumberText(commaNumberField("1.5\t143,876", kEveryField)),
            "field 2 is 143,876, a number written with a thousands separator or a decimal comma, in a line whose "
            "fields are separated by tabs or blanks");
  EXPECT_EQ(commaNumberText(commaNumberField("604,300.00\t5,734,100.25", kEveryField)),
            "field 1 is 604,300.00, a number written with a thousands separator, in a line whose fields are "
            "separated by tabs or blanks");
}

TEST(TextFields, AQuotedFieldHoldsItsTextWithEachDoubledQuoteReadAsOne) {
  struct Row {
    std::string_view field;
    std::string_view text;
  };
  const Row rows[] = {
      {"\"Stn \"\"A\"\"\"", "Stn \"A\""}, {"\"a \"\"b\"\" c\"", "a \"b\" c"}, {"\"\"\"\"", "\""},
      {"\"Line 4, S01\"", "Line 4, S01"}, {"\"\"", ""},                      {"S01", "S01"},
      {"a\"\"b", "a\"\"b"},  // not quoted: as it stands
  };
  for (const Row& r : rows) {
    std::string buffer;
    EXPECT_EQ(quotedFieldText(r.field, buffer), r.text) << r.field;
  }
  EXPECT_EQ(closingQuote("\"a \"\"b\"\"\" c", 0), 8u);
  EXPECT_EQ(closingQuote("\"open", 0), std::string_view::npos);
}

}  // namespace
}  // namespace orva
