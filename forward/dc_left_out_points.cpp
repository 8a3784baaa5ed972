/*
 * Puts into words which points of a DC sounding are left out because their geometry does not allow
 * the array's formula. Both public functions sort the points by the fault dcGeometryFault reports,
 * build one text group per fault, and differ only in asking the result for a note or a reason. A
 * point falls under one fault at most, the first one found.
 */
#include "forward/dc_left_out_points.h"

#include <array>
#include <vector>

#include "base/fixed_format.h"
#include "forward/dc_sounding_geometry.h"
#include "forward/left_out_groups.h"
#include "forward/point_list_text.h"

namespace orva {
namespace {

constexpr std::string_view kDcComputed = "the array is computed";

// The faults a point is left out for, as rules 1..3 of pointsLeftOutByRule.
constexpr std::array<DcGeometryFault, 3> kDcFaults = {DcGeometryFault::Spacing, DcGeometryFault::HalfMN,
                                                      DcGeometryFault::DipoleLength};

// Rules count from 1, so HalfMN gives 2, and None, which is not in the table, gives 0.
int dcRuleOf(DcGeometryFault fault) {
  for (std::size_t k = 0; k < kDcFaults.size(); ++k) {
    if (kDcFaults[k] == fault) return static_cast<int>(k) + 1;
  }
  return 0;
}

LeftOutGroup spacingGroup(const SoundingRecord& s, DcArray array, std::vector<int> points) {
  std::vector<float> spacings;
  for (const int i : points) spacings.push_back(s.TIME(i, 1));
  const std::string unit = lengthUnitText(s);
  if (array == DcArray::Schlumberger) return notAboveZeroGroup(std::move(points), spacings, {"AB/2", "AB/2", unit});
  // A separation n is a ratio of lengths, so it carries no unit, unlike the other spacings.
  if (usesDipoleLength(array)) {
    return notAboveZeroGroup(std::move(points), spacings, {"separation n", "separations n", ""});
  }
  return notAboveZeroGroup(std::move(points), spacings, {"spacing", "spacings", unit});
}

LeftOutGroup halfMNGroup(const SoundingRecord& s, const DcSoundingGeometry& geometry, std::vector<int> points) {
  std::vector<float> spacings;
  std::vector<float> halves;
  std::vector<std::string> spacingTexts;
  std::vector<std::string> halfTexts;
  for (const int i : points) {
    // Read through pointAt, the same source the fault check uses, so the text shows the values
    // that were judged.
    const DcPointGeometry point = geometry.pointAt(s, i);
    spacings.push_back(static_cast<float>(point.spacing));
    halves.push_back(static_cast<float>(point.halfMN));
    spacingTexts.push_back(shortestText(spacings.back()));
    halfTexts.push_back(shortestText(halves.back()));
  }
  const std::string unit = lengthUnitText(s);
  // Taken before points is moved into the group, after which its size can no longer be relied on.
  const bool one = points.size() == 1;
  LeftOutGroup group;
  group.points = std::move(points);
  group.named = "AB/2 " + listText(spacingTexts) + unit + ", MN/2 " + listText(halfTexts) + unit;
  group.ranged = "AB/2 " + rangeText(spacings) + unit + ", MN/2 " + rangeText(halves) + unit;
  group.everyPoint = std::string(one ? "its one point's" : "every point's") + " MN/2 (" + rangeText(halves) + unit +
                     ") is not below its AB/2 (" + rangeText(spacings) + unit + ")";
  group.rule = "only where MN/2 lies below AB/2";
  return group;
}

// The dipole length is one value for the whole sounding, so the ranged text is the same as the
// named one and no point has to be looked up.
LeftOutGroup dipoleLengthGroup(const SoundingRecord& s, std::vector<int> points) {
  const std::string length = shortestText(s.DipoleLength) + lengthUnitText(s);
  LeftOutGroup group;
  group.points = std::move(points);
  group.named = "dipole length " + length;
  group.ranged = group.named;
  group.everyPoint = "the dipole length (" + length + ") is not a finite number above 0";
  group.rule = "only with a finite dipole length above 0";
  return group;
}

// The points of the sounding's computed response left out for their geometry, by fault.
GroupsLeftOut dcPointsLeftOut(const SoundingRecord& s) {
  GroupsLeftOut left;
  const DcSoundingGeometry geometry = dcSoundingGeometry(s, dcPointsHeld(s));
  // Without this return an unknown array would still have its spacings checked and reported,
  // although its response is 0 whatever the geometry.
  if (geometry.array == DcArray::Unknown) return left;
  PointsByRule byRule = pointsLeftOutByRule(s, dcPointsHeld(s), true, static_cast<int>(kDcFaults.size()), [&](int i) {
    return dcRuleOf(dcGeometryFault(geometry.array, geometry.pointAt(s, i)));
  });
  left.othersNotLeftOut = byRule.othersNotLeftOut;
  // Rule k lies at index k - 1, so these three lines must follow the order of kDcFaults. Each
  // group is built even when its fault never occurs, so the group builders also receive empty
  // point lists.
  left.groups.push_back(spacingGroup(s, geometry.array, std::move(byRule.points[0])));
  left.groups.push_back(halfMNGroup(s, geometry, std::move(byRule.points[1])));
  left.groups.push_back(dipoleLengthGroup(s, std::move(byRule.points[2])));
  return left;
}

}  // namespace

std::string dcPointsLeftOutNote(const SoundingRecord& sounding) { return dcPointsLeftOut(sounding).note(kDcComputed); }

std::string dcNoPointReason(const SoundingRecord& sounding) { return dcPointsLeftOut(sounding).reason(kDcComputed); }

}  // namespace orva
