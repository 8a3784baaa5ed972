// Section colours and classes (see section_colours.h).

#include "plots/profile/section_colours.h"

#include "data/data_type.h"
#include "data/state_common.h"
#include "util/library_messages.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace orva {
namespace {

// Maps values to palette numbers and splits a colour range into equal classes, so that cells,
// contours and filled bands agree. A class takes its colour through the same mapping as a single
// value. The range is expected to be usable, which holdSectionColourRange ensures by replacing an
// empty one.
constexpr float kColourSteps = 239.0f;
constexpr float kDefaultColourMin = 0.1f;
constexpr float kDefaultColourMax = 1000.0f;

std::string shortNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

}  // namespace

// Over 0..10 the value 5 gives 119.5, rounded to 120: colour 136, or 135 when reversed.
int sectionColour(float v, float zmin, float zmax, bool reversed, bool pinned) {
  // Single precision as the stored values are; NINT rounds halves away from zero.
  const float k = std::round((v - zmin) * kColourSteps / (zmax - zmin));
  // An empty range divides by zero, which ends here as blank.
  if (!std::isfinite(k)) return kBlankCell;
  const float colour =
      reversed ? static_cast<float>(kLastSectionColour) - k : static_cast<float>(kFirstSectionColour) + k;
  if (colour < kFirstSectionColour) return pinned ? kFirstSectionColour : kBlankCell;
  if (colour > kLastSectionColour) return pinned ? kLastSectionColour : kBlankCell;
  return static_cast<int>(colour);
}

bool sectionColoursReversed(std::string_view dataType) {
  return sameDataType(dataType, kEmConductivityData) != stateCommon().LREDTOBLUE;
}

std::array<float, kSectionClasses> sectionClassBounds(float zmin, float zmax) {
  std::array<float, kSectionClasses> bounds{};
  const float width = (zmax - zmin) / static_cast<float>(kSectionClasses);
  for (int k = 1; k <= kSectionClasses; ++k) {
    bounds[static_cast<std::size_t>(k - 1)] = zmin + static_cast<float>(k) * width;
  }
  // Set outright, since adding up steps may miss zmax by a rounding error.
  bounds.back() = zmax;
  return bounds;
}

int sectionClassColour(int k, float zmin, float zmax, bool reversed, bool pinned) {
  const float width = (zmax - zmin) / static_cast<float>(kSectionClasses);
  // Over 0..20 class 1 is coloured by 0.5, which is colour 22 when not reversed.
  return sectionColour(zmin + (static_cast<float>(k) - 0.5f) * width, zmin, zmax, reversed, pinned);
}

void holdSectionColourRange(float& zmin, float& zmax) {
  // A NaN end fails this test and so leads to the defaults.
  if (std::isfinite(zmin) && std::isfinite(zmax) && zmin < zmax) return;
  LibMessage("Color fill range " + shortNumber(zmin) + " to " + shortNumber(zmax) + " is empty: 0.1 to 1000 used");
  zmin = kDefaultColourMin;
  zmax = kDefaultColourMax;
}

}  // namespace orva
