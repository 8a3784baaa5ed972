#include "forward/dipole_offsets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/units.h"
#include "forward/point_list_text.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

float offsetOf(const SoundingRecord& s, int i) { return std::abs(s.TIME(i, 2)); }

// Where such offsets lie, and the rule they break.
std::string whereAndRule(const SoundingRecord& s, bool inlineField, std::string_view lie, std::string_view joint) {
  const std::string unit = offsetUnitText(s);
  if (inlineField) {
    return std::string(lie) + " within half the source dipole's length (" + shortestText(sourceDipoleLength(s) / 2) +
           unit + ") of the receiver" + std::string(joint) +
           "the inline field is computed only at offsets beyond half the dipole";
  }
  return std::string(lie) + " at the receiver" + std::string(joint) +
         "the broadside field is computed only at offsets above 0" + unit;
}

}  // namespace

std::string offsetUnitText(const SoundingRecord& s) { return lengthUnitIsFeet(s.LengthUnit) ? " ft" : " m"; }

float sourceDipoleLength(const SoundingRecord& s) { return s.DipoleLength > 0.0f ? s.DipoleLength : 1.0f; }

bool dipoleOffsetIsComputable(const SoundingRecord& s, int i, bool inlineField) {
  const double r = offsetOf(s, i);
  return r > 0.0 && std::isfinite(r) && (!inlineField || r > static_cast<double>(sourceDipoleLength(s)) / 2);
}

namespace {

// The points left out for their offsets, and whether another point looked at is not (it holds a
// value, or a mark for another reason).
struct OffsetsLeftOut {
  std::vector<int> points;
  bool othersNotLeftOut = false;
};

OffsetsLeftOut offsetsLeftOut(const SoundingRecord& s, bool inlineField) {
  OffsetsLeftOut left;
  if (s.TIME.extent(2) < 2) return left;
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  const bool logarithmic = s.LOGDAT.size() < 1 || isTrue(s.LOGDAT(1));
  const auto counts = [&](int i) {
    const float observed = s.VOLTS(i, 1);
    return !isMasked(s, i, 1) && !isMissingObservation(observed) && !(logarithmic && observed == 0.0f);
  };
  bool anyCounts = false;
  for (int i = 1; i <= points && !anyCounts; ++i) anyCounts = counts(i);
  for (int i = 1; i <= points; ++i) {
    if (anyCounts && !counts(i)) continue;
    if (isResponseMark(s.SVOLT(i, 1)) && !dipoleOffsetIsComputable(s, i, inlineField)) {
      left.points.push_back(i);
    } else {
      left.othersNotLeftOut = true;
    }
  }
  return left;
}

std::string offsetsLeftOutText(const SoundingRecord& s, const std::vector<int>& points, bool inlineField) {
  std::vector<std::string> offsets;
  for (const int i : points) offsets.push_back(shortestText(s.TIME(i, 2)));
  const bool one = offsets.size() == 1;
  const std::string which = one ? "1 point (offset " + offsets[0] + offsetUnitText(s) + ")"
                                : std::to_string(offsets.size()) + " points (offsets " + listText(offsets) +
                                      offsetUnitText(s) + ")";
  const std::string joint = one ? " and is not computed: " : " and are not computed: ";
  return which + " " + whereAndRule(s, inlineField, one ? "lies" : "lie", joint) + ". " +
         (one ? "It takes" : "They take") +
         " no part in the fit; the masks are unchanged, and the other offsets are computed.";
}

std::string everyOffsetLeftOutText(const SoundingRecord& s, const std::vector<int>& points, bool inlineField) {
  float nearest = offsetOf(s, points.front());
  float farthest = nearest;
  for (const int i : points) {
    nearest = std::min(nearest, offsetOf(s, i));
    farthest = std::max(farthest, offsetOf(s, i));
  }
  const std::string unit = offsetUnitText(s);
  const std::string range =
      nearest == farthest ? shortestText(nearest) : shortestText(nearest) + " to " + shortestText(farthest);
  const std::string which = (points.size() == 1 ? "its one offset (" : "every offset (") + range + unit + ")";
  return which + " " + whereAndRule(s, inlineField, "lies", ", and ");
}

}  // namespace

std::string dipoleOffsetsLeftOutNote(const SoundingRecord& s, bool inlineField) {
  const OffsetsLeftOut left = offsetsLeftOut(s, inlineField);
  return left.othersNotLeftOut && !left.points.empty() ? offsetsLeftOutText(s, left.points, inlineField) : std::string();
}

std::string dipoleOffsetsNoPointReason(const SoundingRecord& s, bool inlineField) {
  const OffsetsLeftOut left = offsetsLeftOut(s, inlineField);
  return !left.othersNotLeftOut && !left.points.empty() ? everyOffsetLeftOutText(s, left.points, inlineField)
                                                  : std::string();
}

}  // namespace orva
