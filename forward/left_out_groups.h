#pragma once
// How the points a solver left out of column 1 (1e20 there) for a rule of its own are found and told
// (forward/left_out_points.h tells them): the points looked at, and the note and the reason of points
// grouped by the rule each breaks.

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/function_ref.h"
#include "data/sounding_record.h"

namespace orva {

// Visits, in order, the points 1..points of column 1 a note looks at: those that would take part in
// the fit but for their synthetic value (not masked, a datum neither missing nor, where logarithms
// are compared, 0) or, when no point has such a datum (a modelled sounding, as a model suite's
// member is), every point.
void forEachPointLookedAt(const SoundingRecord& sounding, int points, bool logarithmic, FunctionRef<void(int)> visit);

// The points visited that hold a no-value mark in column 1 and break a rule, by the rule `ruleOf`
// names (1 to `rules`, 0 for none), and whether another point visited is not so left out.
struct PointsByRule {
  std::vector<std::vector<int>> points;  // [rule - 1], ascending
  bool othersNotLeftOut = false;
};
PointsByRule pointsLeftOutByRule(const SoundingRecord& sounding, int points, bool logarithmic, int rules,
                                 FunctionRef<int(int)> ruleOf);

// Points left out for one rule, and how the texts name them.
struct LeftOutGroup {
  std::vector<int> points;  // ascending
  std::string named;        // the note's naming of them: "AB/2 1 and 2 m, MN/2 1 and 2.5 m"
  std::string ranged;       // the same in ranges: "AB/2 1 to 2 m, MN/2 1 to 2.5 m"
  std::string everyPoint;   // why, when they are every point: "every point's MN/2 (1 to 5 m) is not below its AB/2"
  std::string rule;         // where the solver computes: "only where MN/2 lies below AB/2"
};

// The groups of a response, and how they are told; `computed` names what is computed ("the array is
// computed").
struct GroupsLeftOut {
  std::vector<LeftOutGroup> groups;
  bool othersNotLeftOut = false;  // a point looked at is not left out

  // When other points are computed: "2 points (AB/2 1 and 2 m, MN/2 1 and 2.5 m) are not computed:
  // the array is computed only where MN/2 lies below AB/2. They take no part in the fit; the masks
  // are unchanged, and the other points are computed." Empty without points.
  std::string note(std::string_view computed) const;

  // Why no point holds a value, when the groups' points are every point looked at: one group's
  // `everyPoint` with its rule ("every point's MN/2 (1 to 5 m) is not below its AB/2 (0.5 to 2 m),
  // and the array is computed only where MN/2 lies below AB/2"), or each group's points in ranges
  // and the rules ("1 point (AB/2 0 m) and 3 points (AB/2 1 to 2 m, MN/2 2 to 5 m) lie outside
  // where the array is computed: only at finite AB/2 above 0 and only where MN/2 lies below AB/2").
  // Empty otherwise.
  std::string reason(std::string_view computed) const;
};

// What the texts say is computed where a solver computes its response alone.
inline constexpr std::string_view kResponseComputed = "the response is computed";

// What the note of points left out ends with: "They take no part in the fit; the masks are
// unchanged, and the other points are computed." ("It takes" for one point; `othersComputed` names
// what is computed).
std::string notInTheFitText(bool onePoint, std::string_view othersComputed);

// Whether a value a point is computed at is a finite number above 0.
inline bool isFiniteAboveZero(double value) { return value > 0.0 && std::isfinite(value); }

// A value's name in the texts: "frequency", "frequencies", and its unit as a message writes it (" Hz",
// or empty).
struct ValueNames {
  std::string_view name;
  std::string_view names;
  std::string_view unit;
};

// The group of `points` left out because their value (`values`, point by point) is not a finite
// number above 0: "1 point (frequency 0 Hz)", "every frequency (-1 to 0 Hz) is not a finite number
// above 0", "only at finite frequencies above 0".
LeftOutGroup notAboveZeroGroup(std::vector<int> points, std::span<const float> values, const ValueNames& names);

// The points visited left out because their value `valueOf` is not a finite number above 0.
GroupsLeftOut notAboveZeroLeftOut(const SoundingRecord& sounding, int points, bool logarithmic,
                                  FunctionRef<float(int)> valueOf, const ValueNames& names);

}  // namespace orva
