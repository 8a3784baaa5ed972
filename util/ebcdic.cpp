/*
 * Translates EBCDIC bytes to ASCII in place through a table of 256 characters built at compile
 * time. The table starts as all blanks and setRun then overwrites runs of consecutive codes, so a
 * code that no run covers stays a blank.
 */
#include "util/ebcdic.h"

#include <array>
#include <string_view>

#include "base/counted_span.h"
#include "base/fixed_text.h"

namespace orva {
namespace {

using Table = std::array<char, 256>;

// Writes the characters of ascii to the consecutive codes starting at first.
constexpr void setRun(Table& table, unsigned first, std::string_view ascii) {
  for (char c : ascii) table[first++] = c;
}

constexpr Table makeEbcdicTable() {
  Table table{};
  table.fill(kBlank);
  setRun(table, 0x4A, "[.<(+!");
  setRun(table, 0x5A, "]$*);^");
  setRun(table, 0x60, "-/");
  setRun(table, 0x6A, "|,%_>?");
  setRun(table, 0x79, "'");
  setRun(table, 0x7A, ":#@'=\"");
  setRun(table, 0x81, "abcdefghi");
  setRun(table, 0x91, "jklmnopqr");
  setRun(table, 0xA2, "stuvwxyz");
  setRun(table, 0xC0, "{ABCDEFGHI");
  setRun(table, 0xD0, "}JKLMNOPQR");
  setRun(table, 0xE0, "\\");
  setRun(table, 0xE2, "STUVWXYZ");
  setRun(table, 0xF0, "0123456789");
  return table;
}

constexpr Table kEbcdicToAscii = makeEbcdicTable();

}  // namespace

void EbcdicToAscii(std::span<char> text, int n) {
  for (char& c : text.first(static_cast<std::size_t>(usableCount(n, text.size())))) {
    // The cast keeps the index within 0..255: where char is signed, 0xC1 would otherwise index
    // below the table instead of giving A.
    c = kEbcdicToAscii[static_cast<unsigned char>(c)];
  }
}

}  // namespace orva
