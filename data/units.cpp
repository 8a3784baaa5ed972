#include "data/units.h"

#include "util/fixed_text.h"

#include <algorithm>

namespace orva {
namespace {

constexpr char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool sameUnit(std::string_view a, std::string_view b) {
  const std::string_view x = trimmedText(a);
  const std::string_view y = trimmedText(b);
  return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                    [](char p, char q) { return lowerAscii(p) == lowerAscii(q); });
}

bool lengthUnitIsFeet(std::string_view lengthUnit) { return sameUnit(lengthUnit, kLengthUnitFeet); }

bool ipUnitIsPfe(std::string_view ipUnit) { return sameUnit(ipUnit, kIpUnitPfe); }

}  // namespace orva
