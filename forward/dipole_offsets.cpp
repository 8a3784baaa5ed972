#include "forward/dipole_offsets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/fixed_format.h"
#include "base/logical.h"
#include "forward/left_out_groups.h"
#include "forward/point_list_text.h"

namespace orva {
namespace {

float offsetOf(const SoundingRecord& s, int i) { return std::abs(s.TIME(i, 2)); }

// Where such offsets lie, and the rule they break.
std::string whereAndRule(const SoundingRecord& s, bool inlineField, std::string_view lie, std::string_view joint) {
  const std::string unit = lengthUnitText(s);
  if (inlineField) {
    return std::string(lie) + " within half the source dipole's length (" + shortestText(sourceDipoleLength(s) / 2) +
           unit + ") of the receiver" + std::string(joint) +
           "the inline field is computed only at offsets beyond half the dipole";
  }
  return std::string(lie) + " at the receiver" + std::string(joint) +
         "the broadside field is computed only at offsets above 0" + unit;
}

}  // namespace

float sourceDipoleLength(const SoundingRecord& s) { return s.DipoleLength > 0.0f ? s.DipoleLength : 1.0f; }

bool dipoleOffsetIsComputable(const SoundingRecord& s, int i, bool inlineField) {
  const double r = offsetOf(s, i);
  return r > 0.0 && std::isfinite(r) && (!inlineField || r > static_cast<double>(sourceDipoleLength(s)) / 2);
}

namespace {

// The points left out for their offsets (the one rule), and whether another point looked at is not
// (it holds a value, or a mark for another reason).
PointsByRule offsetsLeftOut(const SoundingRecord& s, bool inlineField) {
  const int points =
      s.TIME.extent(2) < 2 ? 0 : std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  const bool logarithmic = s.LOGDAT.size() < 1 || isTrue(s.LOGDAT(1));
  return pointsLeftOutByRule(s, points, logarithmic, 1,
                             [&](int i) { return dipoleOffsetIsComputable(s, i, inlineField) ? 0 : 1; });
}

std::string offsetsLeftOutText(const SoundingRecord& s, const std::vector<int>& points, bool inlineField) {
  std::vector<std::string> offsets;
  for (const int i : points) offsets.push_back(shortestText(s.TIME(i, 2)));
  const bool one = offsets.size() == 1;
  const std::string unit = lengthUnitText(s);
  const std::string which = one ? "1 point (offset " + offsets[0] + unit + ")"
                                : std::to_string(offsets.size()) + " points (offsets " + listText(offsets) + unit + ")";
  const std::string joint = one ? " and is not computed: " : " and are not computed: ";
  return which + " " + whereAndRule(s, inlineField, one ? "lies" : "lie", joint) + ". " +
         notInTheFitText(one, "the other offsets");
}

std::string everyOffsetLeftOutText(const SoundingRecord& s, const std::vector<int>& points, bool inlineField) {
  std::vector<float> offsets;
  for (const int i : points) offsets.push_back(offsetOf(s, i));
  const std::string which =
      (points.size() == 1 ? "its one offset (" : "every offset (") + rangeText(offsets) + lengthUnitText(s) + ")";
  return which + " " + whereAndRule(s, inlineField, "lies", ", and ");
}

}  // namespace

std::string dipoleOffsetsLeftOutNote(const SoundingRecord& s, bool inlineField) {
  const PointsByRule left = offsetsLeftOut(s, inlineField);
  const std::vector<int>& points = left.points.front();
  return left.othersNotLeftOut && !points.empty() ? offsetsLeftOutText(s, points, inlineField) : std::string();
}

std::string dipoleOffsetsNoPointReason(const SoundingRecord& s, bool inlineField) {
  const PointsByRule left = offsetsLeftOut(s, inlineField);
  const std::vector<int>& points = left.points.front();
  return !left.othersNotLeftOut && !points.empty() ? everyOffsetLeftOutText(s, points, inlineField) : std::string();
}

}  // namespace orva
