/*
 * Sorts the points that hold a no-value mark by the rule each breaks, and words the groups as an
 * English note or reason. The points looked at are chosen first, then split by rule, then given
 * their texts; notAboveZeroLeftOut runs this whole path for a single rule. The flag
 * othersNotLeftOut travels with the groups and decides which text speaks: the note needs it set,
 * the reason needs it clear, so the same groups never yield both.
 */
#include "forward/left_out_groups.h"

#include <algorithm>

#include "base/fixed_format.h"
#include "forward/point_list_text.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

// Sums over the groups, so a point listed in two groups would count twice; pointsLeftOutByRule
// puts each point in one list at most.
std::size_t pointCount(std::span<const LeftOutGroup> groups) {
  std::size_t count = 0;
  for (const LeftOutGroup& group : groups) count += group.points.size();
  return count;
}

// "1 point (...)", "3 points (...)": each group's points with what names them.
std::vector<std::string> countedGroups(std::span<const LeftOutGroup> groups, std::string LeftOutGroup::*naming) {
  std::vector<std::string> counted;
  for (const LeftOutGroup& group : groups) {
    if (group.points.empty()) continue;
    const std::size_t n = group.points.size();
    counted.push_back(std::to_string(n) + (n == 1 ? " point (" : " points (") + group.*naming + ")");
  }
  return counted;
}

// Skips empty groups just as countedGroups does, so the rules match the counted texts in number
// and order.
std::vector<std::string> rulesOf(std::span<const LeftOutGroup> groups) {
  std::vector<std::string> rules;
  for (const LeftOutGroup& group : groups) {
    if (!group.points.empty()) rules.push_back(group.rule);
  }
  return rules;
}

}  // namespace

void forEachPointLookedAt(const SoundingRecord& s, int points, bool logarithmic, FunctionRef<void(int)> visit) {
  // A datum of exactly 0 is refused only where logarithms are compared; a negative one still takes
  // part.
  const auto takesPart = [&](int i) {
    const float observed = s.VOLTS(i, 1);
    return !isMasked(s, i, 1) && !isMissingObservation(observed) && !(logarithmic && observed == 0.0f);
  };
  // The first pass only settles whether some point takes part, since that changes what the second
  // visits. With three points and the second masked, 1 and 3 are visited; with all three masked,
  // 1, 2 and 3 are.
  bool anyTakesPart = false;
  for (int i = 1; i <= points && !anyTakesPart; ++i) anyTakesPart = takesPart(i);
  for (int i = 1; i <= points; ++i) {
    if (!anyTakesPart || takesPart(i)) visit(i);
  }
}

PointsByRule pointsLeftOutByRule(const SoundingRecord& s, int points, bool logarithmic, int rules,
                                 FunctionRef<int(int)> ruleOf) {
  PointsByRule left;
  // A negative rule count gives no lists; cast directly to an unsigned size it would become a huge
  // one.
  left.points.resize(static_cast<std::size_t>(std::max(rules, 0)));
  forEachPointLookedAt(s, points, logarithmic, [&](int i) {
    // ruleOf is asked only about marked points. A marked point whose answer is 0 or beyond the
    // rule count goes with the computed ones: with two rules, an answer of 3 sets
    // othersNotLeftOut.
    const int rule = isResponseMark(s.SVOLT(i, 1)) ? ruleOf(i) : 0;
    if (rule >= 1 && rule <= rules) {
      left.points[static_cast<std::size_t>(rule - 1)].push_back(i);
    } else {
      left.othersNotLeftOut = true;
    }
  });
  return left;
}

std::string notInTheFitText(bool onePoint, std::string_view othersComputed) {
  return std::string(onePoint ? "It takes" : "They take") + " no part in the fit; the masks are unchanged, and " +
         std::string(othersComputed) + " are computed.";
}

std::string GroupsLeftOut::note(std::string_view computed) const {
  const std::size_t count = pointCount(groups);
  if (count == 0 || !othersNotLeftOut) return {};
  return listText(countedGroups(groups, &LeftOutGroup::named)) + (count == 1 ? " is" : " are") +
         " not computed: " + std::string(computed) + " " + listText(rulesOf(groups)) + ". " +
         notInTheFitText(count == 1, "the other points");
}

std::string GroupsLeftOut::reason(std::string_view computed) const {
  const std::vector<std::string> counted = countedGroups(groups, &LeftOutGroup::ranged);
  if (counted.empty() || othersNotLeftOut) return {};
  const std::vector<std::string> rules = rulesOf(groups);
  if (counted.size() == 1) {
    // One counted text means exactly one group has points, so the search succeeds, and
    // rules.front() is that same group's rule even when empty groups precede it.
    const auto group =
        std::find_if(groups.begin(), groups.end(), [](const LeftOutGroup& g) { return !g.points.empty(); });
    return group->everyPoint + ", and " + std::string(computed) + " " + rules.front();
  }
  return listText(counted) + " lie outside where " + std::string(computed) + ": " + listText(rules);
}

LeftOutGroup notAboveZeroGroup(std::vector<int> points, std::span<const float> values, const ValueNames& names) {
  // The number of values picks singular or plural, so the values must come one per point, repeats
  // included.
  const bool one = values.size() == 1;
  const std::string_view name = one ? names.name : names.names;
  std::vector<std::string> each;
  for (const float value : values) each.push_back(shortestText(value));
  const std::string range = rangeText(values) + std::string(names.unit);
  LeftOutGroup group;
  group.points = std::move(points);
  group.named = std::string(name) + " " + listText(each) + std::string(names.unit);
  group.ranged = std::string(name) + " " + range;
  group.everyPoint = std::string(one ? "its one " : "every ") + std::string(names.name) + " (" + range +
                     ") is not a finite number above 0";
  group.rule = "only at finite " + std::string(names.names) + " above 0";
  return group;
}

GroupsLeftOut notAboveZeroLeftOut(const SoundingRecord& s, int points, bool logarithmic,
                                  FunctionRef<float(int)> valueOf, const ValueNames& names) {
  PointsByRule byRule =
      pointsLeftOutByRule(s, points, logarithmic, 1, [&](int i) { return isFiniteAboveZero(valueOf(i)) ? 0 : 1; });
  // The values are read before the point list is moved into the group below; after the move there
  // would be no indices left to look up. The list itself exists even without points, because one
  // rule was asked for, and the empty group it then gives is skipped by both texts.
  std::vector<float> values;
  for (const int i : byRule.points.front()) values.push_back(valueOf(i));
  GroupsLeftOut left;
  left.groups.push_back(notAboveZeroGroup(std::move(byRule.points.front()), values, names));
  left.othersNotLeftOut = byRule.othersNotLeftOut;
  return left;
}

}  // namespace orva
