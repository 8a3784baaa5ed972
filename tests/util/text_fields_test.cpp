/*
 * Checks that a quoted field yields its text with doubled quotes made single, and that the closing
 * quote is found.
 */
#include "util/text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orva {
namespace {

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
  // The pairs at 3 and 6 are doubled quotes and are passed over, so the quote at 8 closes.
  EXPECT_EQ(closingQuote("\"a \"\"b\"\"\" c", 0), 8u);
  EXPECT_EQ(closingQuote("\"open", 0), std::string_view::npos);
}

}  // namespace
}  // namespace orva
