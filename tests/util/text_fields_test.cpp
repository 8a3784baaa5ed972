#include "util/text_fields.h"

#include <gtest/gtest.h>

#include <limits>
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
    const DecimalCommaField found = decimalCommaField(r.line, r.lastField);
    EXPECT_EQ(found.field, r.field) << r.name;
    EXPECT_EQ(found.text, r.text) << r.name;
  }
  EXPECT_EQ(decimalCommaText(decimalCommaField("1.5\t143,876", kEveryField)),
            "field 2 is 143,876, a number written with a decimal comma, in a line whose fields are separated by "
            "tabs or blanks");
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
