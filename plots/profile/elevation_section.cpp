// The elevation section of a profile (see elevation_section.h).

#include "plots/profile/elevation_section.h"

#include "base/no_value.h"
#include "plots/profile/depth_section.h"
#include "plots/profile/section_models.h"
#include "plots/profile/section_plot.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_fills.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <vector>

namespace orva {
namespace {

constexpr int kGroundPen = 0;
constexpr int kAirPen = kWhitePen;

}  // namespace

void ElevationSectionGrid(std::span<float> grid, std::span<const ModelRecord> models, int property,
                          std::span<const float> distances, std::span<const float> elevations, int n, float x0,
                          float y0, float dx, float dy, int nx, int ny) {
  n = std::clamp(n, 0, static_cast<int>(std::min({models.size(), distances.size(), elevations.size()})));
  if (nx < 1 || ny < 1 || grid.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)) return;
  const auto count = static_cast<std::size_t>(n);
  std::vector<float> values(count);
  // Rows run upwards from y0, so row 1 is the lowest, the reverse of DepthSectionGrid in elevation
  // terms too: there the deepest row is filled last.
  for (int r = 1; r <= ny; ++r) {
    const float y = y0 + static_cast<float>(r - 1) * dy;
    // Elevation is turned into depth below each station: a station at 120 is read at depth 20 for
    // y = 100, and the depth is negative for rows above its ground.
    for (std::size_t u = 0; u < count; ++u) values[u] = sectionValueAtDepth(models[u], property, elevations[u] - y);
    // The ground and the values are looked up separately, so each keeps its own hint along the
    // row.
    std::size_t groundHint = 0;
    std::size_t valueHint = 0;
    float* row = grid.data() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(nx);
    for (int c = 1; c <= nx; ++c) {
      const double x = double{x0} + static_cast<double>(c - 1) * double{dx};
      const float ground = n > 0 ? sectionValueAcross(distances.first(count), elevations.first(count), x, groundHint)
                                 : -kMissingValue;
      // Rows up to two steps above the ground are still filled, so that the cells reach the ground
      // line without a gap; with dy = 1 and ground at 50 that is up to y = 52. The air polygon
      // drawn later covers what stands above the line.
      row[c - 1] = n > 0 && y - 2.0f * dy <= ground ? sectionValueAcross(distances.first(count), values, x, valueHint)
                                                    : kMissingValue;
    }
  }
}

void PlotElevationSection(ProfileRecord& profile, int panel, PlotFrame& frame) {
  profile.SectionRows = 0;
  SetPlotScales(frame);
  ModelSection section;
  if (!startModelSection(profile, frame, false, false, section)) return;
  profile.SectionGridY.release();
  const int n = section.n;
  profile.SectionColumns = n;
  // Two entries more than stations, for the upper corners of the air polygon.
  std::vector<float> distances(static_cast<std::size_t>(n) + 2);
  std::vector<float> elevations(distances.size());
  for (int i = 1; i <= n; ++i) {
    distances[static_cast<std::size_t>(i - 1)] = profile.Distance(i);
    elevations[static_cast<std::size_t>(i - 1)] = profile.SoundingCopies(i).Elevation;
  }
  const float unit = profileLengthUnit();
  const float ys = frame.YStart * unit;
  const float ye = frameYEnd(frame) * unit;
  // Both limits are held to the frame, in metres, and the held values stay in the profile.
  profile.ElevationMax = std::min(profile.ElevationMax, ye);
  profile.BottomElevationMin = std::max(profile.BottomElevationMin, ys);
  const float lowest = profile.BottomElevationMin;
  const float highest = profile.ElevationMax;
  // Leaves out the two spare entries, which are still 0 and would otherwise count as stations at
  // distance 0.
  const auto stations = std::span<const float>(distances).first(static_cast<std::size_t>(n));
  SectionExtent extent;
  sectionDistanceExtent(frame, stations, extent);
  extent.ylo = std::max(std::min(ys, ye), lowest - kElevationBelowLowest * (highest - lowest));
  extent.yhi = std::max(std::max(ys, ye), highest);
  if (extent.yhi > extent.ylo && extent.x1 > extent.x0) {
    const float dx = (extent.x1 - extent.x0) / static_cast<float>(kSectionColumns - 1);
    const float dy = (extent.yhi - extent.ylo) / static_cast<float>(kSectionRows - 1);
    std::vector<float> values(static_cast<std::size_t>(kSectionColumns) * kSectionRows, kMissingValue);
    ElevationSectionGrid(values, section.models.models, panel, distances, elevations, n, extent.x0, extent.ylo, dx,
                         dy, kSectionColumns, kSectionRows);
    // The lowest edge goes first because row 1 of this grid is the lowest, where the depth section
    // passes its deepest edge.
    drawModelSection(profile, panel, frame, values, extent, frame.YOrigin + DataToPaperY(extent.ylo / unit, frame),
                     frame.YOrigin + DataToPaperY(extent.yhi / unit, frame));
  }

  // The air above the ground and the ground line, in the frame's units.
  for (float& e : elevations) e /= unit;
  const auto last = static_cast<std::size_t>(n);
  // Closes the polygon from the last station up to the top and back above the first: stations at
  // 0, 50 and 100 get corners at 100 and 0, both at yhi. This reads the entry before last, so it
  // needs at least one station.
  distances[last] = distances[last - 1];
  distances[last + 1] = distances[0];
  elevations[last] = extent.yhi / unit;
  elevations[last + 1] = extent.yhi / unit;
  NewPen(kGroundPen);
  PlotPen(frame.XOrigin, frame.YOrigin, -kPenUp);
  // Filled after the section, to cover the cells above the ground, and before the ground line,
  // which it would otherwise paint over.
  FillDataPolygon(distances, elevations, n + 2, kAirPen, frame);
  // Only the n stations are joined; the two corners belong to the air alone.
  PlotCurve(distances, elevations, n, false, frame);
}

}  // namespace orva
