#include "base/non_finite_word.h"

#include "base/ascii_chars.h"

#include <array>
#include <string>

namespace orva {
namespace {

constexpr std::array<std::string_view, 5> kNames = {"NAN", "INF", "INFINITY", "NAN(IND)", "NAN(SNAN)"};
constexpr std::array<std::string_view, 4> kRunTimeForms = {"1.#QNAN", "1.#IND", "1.#INF", "1.#SNAN"};

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = toAsciiUpper(c);
  return upper;
}

}  // namespace

bool isNonFiniteWord(std::string_view word) {
  const std::size_t first = word.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  std::string text = upperCase(word.substr(first, word.find_last_not_of(' ') + 1 - first));
  if (text.front() == '+' || text.front() == '-') text.erase(0, 1);
  for (const std::string_view name : kNames) {
    if (text == name) return true;
  }
  // The run-time's forms may carry zeros after the name ("1.#QNAN0", "1.#INF00").
  const std::size_t zeros = text.find_last_not_of('0');
  const std::string_view stem = std::string_view(text).substr(0, zeros == std::string::npos ? 0 : zeros + 1);
  for (const std::string_view form : kRunTimeForms) {
    if (stem == form) return true;
  }
  return false;
}

}  // namespace orva
