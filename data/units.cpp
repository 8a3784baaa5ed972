/*
 * Compares unit captions trimmed and in ASCII lower case, and rests the feet and PFE tests on that
 * one comparison.
 */
#include "data/units.h"

#include "base/ascii_chars.h"
#include "base/fixed_text.h"

#include <algorithm>

namespace orva {

bool sameUnit(std::string_view a, std::string_view b) {
  const std::string_view x = trimmedText(a);
  const std::string_view y = trimmedText(b);
  // Giving both ends makes the lengths count too, so a mere prefix differs.
  return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                    [](char p, char q) { return toAsciiLower(p) == toAsciiLower(q); });
}

bool lengthUnitIsFeet(std::string_view lengthUnit) { return sameUnit(lengthUnit, kLengthUnitFeet); }

bool ipUnitIsPfe(std::string_view ipUnit) { return sameUnit(ipUnit, kIpUnitPfe); }

}  // namespace orva
