// The pseudosection grid (see pseudosection_grid.h).

#include "plots/profile/pseudosection_grid.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/ems_depth_root.h"
#include "plots/abscissa_ranges.h"
#include "plots/plot_data_types.h"
#include "plots/record_columns.h"
#include "plots/tem_plotted_values.h"
#include "util/table_interpolation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

bool usablePseudoDepth(float y) { return std::isfinite(y) && !isDummy(y); }

// One station's values and pseudo-depths over its first sweep.
struct StationCurve {
  std::vector<float> depths;
  std::vector<float> values;
  int hint = 1;
};

int firstSweepPoints(const SoundingRecord& s) {
  if (s.NumSweeps < 1 || s.NSET.size() < 1) return 0;
  return std::clamp(s.NSET(1), 0, std::max(s.NumPoints, 0));
}

StationCurve stationCurve(SoundingRecord& s, int component) {
  StationCurve curve;
  const int m = std::min(firstSweepPoints(s), s.VOLTS.extent(1));
  if (m < 1) return curve;
  std::vector<float> shown(static_cast<std::size_t>(s.NumPoints), kMissingValue);
  TemApparentRes(shown, s.VOLTS.values(), s.NumPoints, component, s);
  const char orientation = component == 1 ? 'H' : 'V';
  const bool magnitudes = isLandTem(s.DataType);
  for (int j = 1; j <= m; ++j) {
    const float v = shown[static_cast<std::size_t>(j - 1)];
    curve.depths.push_back(pseudoDepth(s, j, orientation));
    curve.values.push_back(magnitudes && std::isfinite(v) ? std::fabs(v) : v);
  }
  return curve;
}

}  // namespace

float pseudoDepth(const SoundingRecord& s, int j, char orientation) {
  if (sameDataType(s.DataType, kEmConductivityData)) {
    if (j < 1 || j > s.TIME.extent(1)) return kMissingValue;
    return EmsDepthRoot(valueAt(s.TIME, j, 2), s.TIME.extent(2) >= 3 ? valueAt(s.TIME, j, 3) : 0.0f, orientation);
  }
  return valueAt(s.TIME, j, abscissaColumn(s));
}

void SectionValueRange(RecordList<SoundingRecord>& soundings, int n, float& ymin, float& ymax, int& first,
                       bool& same) {
  n = std::min(n, soundings.size());
  for (int i = 1; i <= n; ++i) {
    const SoundingRecord& s = soundings(i);
    for (int j = 1; j <= s.NumPoints; ++j) {
      const float y = pseudoDepth(s, j, 'V');
      if (!usablePseudoDepth(y)) continue;
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
    if (first == 0) {
      first = i;
      continue;
    }
    if (!same) continue;
    const SoundingRecord& f = soundings(first);
    same = s.NumPoints == f.NumPoints && sameDataType(s.DataType, f.DataType);
    const int column = abscissaColumn(f);
    for (int j = 1; same && j <= s.NumPoints; ++j) same = valueAt(s.TIME, j, column) == valueAt(f.TIME, j, column);
  }
}

void PseudosectionGrid(std::span<float> grid, RecordList<SoundingRecord>& soundings, int component,
                       std::span<const float> distances, int n, float x0, float y0, float dx, float ratio, int nx,
                       int ny) {
  std::vector<float> rows(static_cast<std::size_t>(std::max(ny, 0)));
  for (int r = 1; r <= ny; ++r) rows[static_cast<std::size_t>(r - 1)] = y0 * std::pow(ratio, static_cast<float>(r - 1));
  PseudosectionGridRows(grid, soundings, component, distances, n, x0, dx, rows, nx);
}

void PseudosectionGridRows(std::span<float> grid, RecordList<SoundingRecord>& soundings, int component,
                           std::span<const float> distances, int n, float x0, float dx, std::span<const float> rows,
                           int nx) {
  const int ny = static_cast<int>(rows.size());
  n = std::min({n, soundings.size(), static_cast<int>(distances.size())});
  if (n < 1 || nx < 1 || ny < 1 || grid.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)) return;
  std::vector<StationCurve> curves;
  curves.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) curves.push_back(stationCurve(soundings(i), component));
  const bool lowestFirst = isMtOrCsmt(soundings(1).DataType);
  std::vector<float> station(static_cast<std::size_t>(n));
  for (int r = 1; r <= ny; ++r) {
    const float y = rows[static_cast<std::size_t>(r - 1)];
    for (std::size_t i = 0; i < curves.size(); ++i) {
      StationCurve& c = curves[i];
      const int m = static_cast<int>(c.depths.size());
      station[i] = m < 1 ? kMissingValue : TableInterp(c.depths, c.values, m, y, c.hint);
    }
    const int row = lowestFirst ? r : ny + 1 - r;
    float* out = grid.data() + static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(nx);
    int hint = 1;
    for (int j = 1; j <= nx; ++j) {
      out[j - 1] = TableInterp(distances, station, n, x0 + static_cast<float>(j - 1) * dx, hint);
    }
  }
}

}  // namespace orva
