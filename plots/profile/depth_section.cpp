// The depth section of a profile (see depth_section.h).

#include "plots/profile/depth_section.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/profile/section_colours.h"
#include "plots/profile/section_plot.h"
#include "util/library_messages.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr float kShallowestShare = 0.05f;  // of the frame's vertical axis, in inches taken as a depth
// Bounds the list that depthLevels builds when the ratio is barely above 1 and the deepest level
// is many steps away.
constexpr int kMostLevels = 10001;

}  // namespace

float profileLengthUnit() { return stateCommon().LDInFeet ? kMetresPerFoot : 1.0f; }

float frameXEnd(const PlotFrame& f) { return f.XStart + static_cast<float>(f.XDivisions) * f.XStep; }
float frameYEnd(const PlotFrame& f) { return f.YStart + static_cast<float>(f.YDivisions) * f.YStep; }

void sectionDistanceExtent(const PlotFrame& frame, std::span<const float> stations, SectionExtent& extent) {
  // Without stations the extent stays as the caller set it.
  if (stations.empty()) return;
  const auto [nearest, farthest] = std::minmax_element(stations.begin(), stations.end());
  extent.x0 = std::max(frame.XStart, *nearest);
  extent.x1 = std::min(frameXEnd(frame), *farthest);
  // Stations wholly outside the frame end here too: with a frame from 0 to 100 and stations from
  // 150 to 200, x0 is 150 and x1 is 100, so the section spans 0 to 100.
  if (!(extent.x0 < extent.x1)) {  // one station, or all at one distance: the section spans the frame
    extent.x0 = frame.XStart;
    extent.x1 = frameXEnd(frame);
  }
}

bool startModelSection(const ProfileRecord& profile, const PlotFrame& frame, bool shallowestFromFrame, bool newRatio,
                       ModelSection& section) {
  const bool smooth = sectionShowsSmoothModels(profile);
  // The smaller count, so that a station number up to n has both a sounding copy and a distance.
  section.n = std::min(copyCount(profile), positionCount(profile));
  section.models = sectionModels(profile, smooth, section.n);
  section.extent = ModelDepthExtent{};
  ModelDepthExtent& e = section.extent;
  ModelDepthRange(section.models.models, section.n, e);
  // The absolute value keeps h positive on an axis whose scale is negative; a product of -6 gives
  // 0.3.
  const float h = kShallowestShare * std::fabs(static_cast<float>(frame.YDivisions) * frame.YInchesPerUnit);
  if (shallowestFromFrame && h > 0.0f && h < e.shallowest) {
    e.shallowest = h;
    // The new ratio is the (entries - 1)th root of deepest / h, so that as many levels as there
    // are entries lead from h to the deepest depth: from 1 to 1000 with 4 entries it is 10. At
    // least two layers are needed because the layer count may stand in for the entries, and one
    // layer would divide by 0.
    if (newRatio && !smooth && e.deepest > h && e.maxLayers >= 2) {
      // One entry converted (none at all) would make the exponent 1/0: the level count stands in.
      const int entries = section.models.convertedEntries > 1 ? section.models.convertedEntries : e.maxLayers;
      e.ratio = std::exp(std::log(e.deepest / h) / static_cast<float>(entries - 1));
    }
  }
  const bool anyModel = std::any_of(section.models.models.begin(), section.models.models.end(),
                                    [](const ModelRecord& m) { return m.NumLayers >= 1; });
  // The depth test is written negated so that a NaN is refused as well. The section has been
  // filled by now, but callers draw from it only after true.
  if (e.maxLayers < 1 || !(e.deepest > 0.0f) || !anyModel) {
    LibMessage(smooth ? "No Smooth models Found" : "No Layered models Found");
    return false;
  }
  return true;
}

std::vector<float> depthLevels(const ModelSection& section) {
  const ModelDepthExtent& e = section.extent;
  std::vector<float> z;
  if (e.sameDepths && e.firstModel >= 1) {
    const ModelRecord& first = section.models.models[static_cast<std::size_t>(e.firstModel - 1)];
    const int nz = e.maxLayers;
    // The parameters hold the layer values of each property first and the interface depths after
    // them; 3 layers of 2 properties give k = 6, with the first interface at PAR(7).
    const int k = first.NumLayers * first.PropsPerLayer;
    z.push_back(0.0f);
    // Stops one short of the last interface, whose place the ratio step below takes: 4 layers with
    // interfaces at 5, 10 and 20 and a ratio of 2 give 0, 5, 10 and 20.
    for (int j = 1; j <= nz - 2; ++j) z.push_back(first.PAR(k + j));
    // Two layers have no interface among the levels: the one interface stands in for the last.
    z.push_back((nz > 2 ? z.back() : first.PAR(k + 1)) * e.ratio);
    return z;
  }
  z.push_back(e.shallowest);
  float level = e.shallowest;
  // The test is on the level before the step, so the list ends with one level beyond the deepest:
  // from 1 to 10 with a ratio of 2 it is 1, 2, 4, 8, 16.
  while (level <= e.deepest && static_cast<int>(z.size()) < kMostLevels) {
    level *= e.ratio;
    z.push_back(level);
    // A ratio of 1 or less would never get past the deepest depth, so one step is all that is
    // taken.
    if (!(e.ratio > 1.0f)) break;
  }
  // Reached when the shallowest depth is already below the deepest one and the loop did not run; a
  // second level gives the list two ends.
  if (z.size() < 2) z.push_back(level * e.ratio);
  return z;
}

SectionExtent depthSectionExtent(const PlotFrame& frame, std::span<const float> distances, int n,
                                 std::span<const float> levels) {
  SectionExtent x;
  if (n < 1 || levels.empty()) return x;
  // The distances must have at least n entries, as first() does not check this.
  sectionDistanceExtent(frame, distances.first(static_cast<std::size_t>(n)), x);
  const float unit = profileLengthUnit();
  // The frame's axis may be in feet while the levels are in metres, so its ends are converted
  // before they are compared. An axis of 0 to 100 ft is 0 to 30.48 m, and with levels from 0.5 to
  // 50 the section runs from 0.5 to 30.48.
  const float ys = frame.YStart * unit;
  const float ye = frameYEnd(frame) * unit;
  // The frame's ends are sorted first, since a depth axis may run either way. If the frame and the
  // levels do not overlap, yhi comes out below ylo, and PlotDepthSection then draws no grid.
  x.ylo = std::max(std::min(ys, ye), levels.front());
  x.yhi = std::min(std::max(ys, ye), levels.back());
  return x;
}

void DepthSectionGrid(std::span<float> grid, std::span<const ModelRecord> models, int property,
                      std::span<const float> distances, int n, float x0, float y0, float dx, float dy, int nx, int ny) {
  n = std::clamp(n, 0, static_cast<int>(std::min(models.size(), distances.size())));
  // A grid too small for nx by ny is left untouched.
  if (nx < 1 || ny < 1 || grid.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)) return;
  std::vector<float> values(static_cast<std::size_t>(n));
  std::vector<float> previous;
  const std::span<const float> at = distances.first(static_cast<std::size_t>(n));
  const auto width = static_cast<std::size_t>(nx);
  for (int o = 1; o <= ny; ++o) {
    const float depth = y0 + static_cast<float>(o - 1) * dy;
    for (int u = 0; u < n; ++u) {
      values[static_cast<std::size_t>(u)] = sectionValueAtDepth(models[static_cast<std::size_t>(u)], property, depth);
    }
    // Rows are filled from the last one back to the first while the depth grows, so the row filled
    // just before lies one width further on; the copy below relies on this order.
    float* row = grid.data() + static_cast<std::size_t>(ny - o) * width;
    if (o > 1 && values == previous) {  // every station in the same layer as one row shallower
      std::copy_n(row + width, width, row);
      continue;
    }
    previous = values;
    // Starts again for each row because x goes back to x0.
    std::size_t hint = 0;
    for (int c = 1; c <= nx; ++c) {
      const double x = double{x0} + static_cast<double>(c - 1) * double{dx};
      row[c - 1] = n > 0 ? sectionValueAcross(at, values, x, hint) : kMissingValue;
    }
  }
}

void drawModelSection(ProfileRecord& profile, int panel, const PlotFrame& frame, std::vector<float>& values,
                      const SectionExtent& extent, float yFirstRow, float yLastRow) {
  const SettingsCommon& settings = settingsCommon();
  const std::string_view type = profile.ProfileDataType.view();
  float zmin = settings.ZVMIN;
  float zmax = settings.ZVMAX;
  // Works on local copies, so the shared ZVMIN and ZVMAX keep their settings.
  holdSectionColourRange(zmin, zmax);
  // Has to come before the colours are chosen, so that the values and both ends of the range are
  // on the same scale.
  if (settings.LOGCOLOR) logSectionValues(values, zmin, zmax);
  const bool reversed = sectionColoursReversed(type);
  const int style = sectionStyle(profile.ModelSectionStyle);
  std::vector<int> colours;
  sectionColourGrid(values, zmin, zmax, reversed, style, colours);
  const float xa = frame.XOrigin + DataToPaperX(extent.x0, frame);
  const float xb = frame.XOrigin + DataToPaperX(extent.x1, frame);
  if (style == 6) {
    drawSectionSurface({xa, yFirstRow, xb, yLastRow, extent.x0, extent.ylo, extent.x1, extent.yhi, zmin, zmax,
                        profile.SurfaceElevation, profile.SurfaceRotation},
                       values, colours);
    return;
  }
  drawSectionGrid(style, values, colours, xa, yFirstRow, xb, yLastRow, zmin, zmax, reversed);
  // Style 1 ends without the colour bar, as style 6 did above.
  if (style == 1) return;
  const SoundingRecord& first = profile.SoundingCopies(1);
  SectionScale scale;
  scale.zmin = zmin;
  scale.zmax = zmax;
  scale.component = panel;
  scale.logarithmic = settings.LOGCOLOR;
  scale.modelSection = true;
  scale.dataType = type;
  scale.style = style;
  // The first sounding copy decides for the whole profile: it counts as anisotropic when it has
  // anisotropic layers and no IP layers.
  scale.verticalResistivity = first.ModelInt1 > 0 && first.ModelInt2 <= 0;
  scale.mixedConductivity = isTrue(profile.MixedConductivity);
  SectionFrame(scale, kSectionRows, frame);
}

void PlotDepthSection(ProfileRecord& profile, int panel, PlotFrame& frame) {
  // Cleared before anything can fail, so an early return leaves no level count from the last
  // drawing.
  profile.SectionRows = 0;
  SetPlotScales(frame);
  ModelSection section;
  if (!startModelSection(profile, frame, true, true, section)) return;
  const int n = section.n;
  profile.SectionColumns = n;
  const std::vector<float> levels = depthLevels(section);
  if (!profile.SectionGridX.allocate(n) || !profile.SectionGridY.allocate(static_cast<int>(levels.size()))) {
    LibMessage("Allocation error in PlotDepthSection");
    // The distances may have been allocated before the levels failed.
    profile.SectionGridX.release();
    return;
  }
  for (int i = 1; i <= n; ++i) profile.SectionGridX(i) = profile.Distance(i);
  std::copy(levels.begin(), levels.end(), profile.SectionGridY.values().begin());
  profile.SectionRows = static_cast<int>(levels.size());
  const SectionExtent extent = depthSectionExtent(frame, profile.SectionGridX.values(), n, levels);
  if (extent.yhi > extent.ylo && extent.x1 > extent.x0) {
    // Columns stand on both edges of the section, so 500 columns make 499 steps; the rows are
    // spaced in the same way.
    const float dx = (extent.x1 - extent.x0) / static_cast<float>(kSectionColumns - 1);
    const float dy = (extent.yhi - extent.ylo) / static_cast<float>(kSectionRows - 1);
    std::vector<float> values(static_cast<std::size_t>(kSectionColumns) * kSectionRows, kMissingValue);
    DepthSectionGrid(values, section.models.models, panel, profile.SectionGridX.values(), n, extent.x0, extent.ylo,
                     dx, dy, kSectionColumns, kSectionRows);
    const float unit = profileLengthUnit();
    // The deepest edge goes first because row 1 of DepthSectionGrid is the deepest. Dividing by
    // the unit takes metres back to the axis's own unit.
    drawModelSection(profile, panel, frame, values, extent, frame.YOrigin + DataToPaperY(extent.yhi / unit, frame),
                     frame.YOrigin + DataToPaperY(extent.ylo / unit, frame));
  }
  // The two arrays last only for this drawing; the column and level counts stay in the profile.
  profile.SectionGridX.release();
  profile.SectionGridY.release();
}

}  // namespace orva
