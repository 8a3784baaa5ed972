// The pseudosection grid (see pseudosection_grid.h).

#include "plots/profile/pseudosection_grid.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/ems_depth_root.h"
#include "plots/abscissa_ranges.h"
#include "plots/plot_data_types.h"
#include "plots/record_columns.h"
#include "plots/tem_plotted_values.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orva {
namespace {

// Turns the soundings of a profile into a rectangular grid by two linear interpolations. Each
// station's first sweep becomes a table of shown values against pseudo-depth, and for each row
// these tables are read at one pseudo-depth, giving one value per station. Those values form a
// second table against distance, which is read once per column. Both directions are walked
// upwards, so the tables' cursors rarely go back. A separate scan gathers the range of
// pseudo-depths and tells whether the soundings share their abscissae.
bool usablePseudoDepth(float y) { return std::isfinite(y) && !isDummy(y); }

// A table interpolated linearly at increasing abscissae, as TableInterp does it (end values held
// beyond the ends, the nearer node's value next to a missing one) but walking along the table
// instead of searching it: a section asks every table once per row or column in increasing order.
class AscendingTable {
 public:
  // The table in increasing order of abscissae (a decreasing one is turned round).
  AscendingTable(std::vector<float> xs, std::vector<float> ys) : xs_(std::move(xs)), ys_(std::move(ys)) {
    // Only the two ends are compared, so the abscissae must already run one way. Frequencies 1000,
    // 100, 10 become 10, 100, 1000, and the values are turned with them to keep the pairs
    // together.
    if (xs_.size() > 1 && xs_.front() > xs_.back()) {
      std::reverse(xs_.begin(), xs_.end());
      std::reverse(ys_.begin(), ys_.end());
    }
  }
  float at(float x) {
    const std::size_t n = std::min(xs_.size(), ys_.size());
    if (n == 0) return kMissingValue;
    if (n == 1 || x <= xs_.front()) return ys_.front();
    if (x >= xs_[n - 1]) return ys_[n - 1];
    // A smaller x than last time restarts the walk, so calls in any order give the same result and
    // only cost more steps. With nodes 10, 20, 40 and x = 25 the cursor stops at 20, and values 1
    // and 5 there give 1 + 4 * 5 / 20 = 2.
    if (x < xs_[cursor_]) cursor_ = 0;
    while (cursor_ + 2 < n && xs_[cursor_ + 1] <= x) ++cursor_;
    const float x0 = xs_[cursor_];
    const float x1 = xs_[cursor_ + 1];
    const float y0 = ys_[cursor_];
    const float y1 = ys_[cursor_ + 1];
    // Interpolating with 1e20 would spoil the whole interval. Taking the nearer node instead
    // leaves a gap only halfway towards the missing one, and a tie goes to the lower node.
    if (isDummy(y0) || isDummy(y1)) return x - x0 <= x1 - x ? y0 : y1;
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  }

 private:
  std::vector<float> xs_;
  std::vector<float> ys_;
  std::size_t cursor_ = 0;
};

// The pseudo-depth rule of one sounding (pseudoDepth), its data type looked at once for all its
// points.
class PseudoDepths {
 public:
  // Keeps a reference to the sounding, which must outlive this object.
  explicit PseudoDepths(const SoundingRecord& s)
      : s_(s), conductivity_(sameDataType(s.DataType, kEmConductivityData)),
        column_(conductivity_ ? 0 : abscissaColumn(s)) {}

  float at(int j, char orientation) const {
    if (!conductivity_) return valueAt(s_.TIME, j, column_);
    if (j < 1 || j > s_.TIME.extent(1)) return kMissingValue;
    // A TIME array with fewer than three columns carries no height, so 0 is used.
    return EmsDepthRoot(valueAt(s_.TIME, j, 2), s_.TIME.extent(2) >= 3 ? valueAt(s_.TIME, j, 3) : 0.0f, orientation);
  }

 private:
  const SoundingRecord& s_;
  // Must stay declared before column_, whose initialiser reads it.
  bool conductivity_;
  int column_;
};

// One station's values and pseudo-depths over its first sweep.
struct StationCurve {
  std::vector<float> depths;
  std::vector<float> values;
};

int firstSweepPoints(const SoundingRecord& s) {
  if (s.NumSweeps < 1 || s.NSET.size() < 1) return 0;
  // A sweep length beyond the point count is cut down: 30 with 25 points gives 25, and a negative
  // one gives 0.
  return std::clamp(s.NSET(1), 0, std::max(s.NumPoints, 0));
}

StationCurve stationCurve(SoundingRecord& s, int component) {
  StationCurve curve;
  const int m = std::min(firstSweepPoints(s), s.VOLTS.extent(1));
  if (m < 1) return curve;
  // Starts as missing, so a point TemApparentRes does not set stays a gap. NumPoints is at least 1
  // here, because m is.
  std::vector<float> shown(static_cast<std::size_t>(s.NumPoints), kMissingValue);
  TemApparentRes(shown, s.VOLTS.values(), s.NumPoints, component, s);
  const char orientation = component == 1 ? 'H' : 'V';
  const bool magnitudes = isLandTem(s.DataType);
  const PseudoDepths depths(s);
  for (int j = 1; j <= m; ++j) {
    const float v = shown[static_cast<std::size_t>(j - 1)];
    curve.depths.push_back(depths.at(j, orientation));
    curve.values.push_back(magnitudes && std::isfinite(v) ? std::fabs(v) : v);
  }
  return curve;
}

}  // namespace

float pseudoDepth(const SoundingRecord& s, int j, char orientation) { return PseudoDepths(s).at(j, orientation); }

void SectionValueRange(const RecordList<SoundingRecord>& soundings, int n, float& ymin, float& ymax, int& first,
                       bool& same) {
  n = std::min(n, soundings.size());
  for (int i = 1; i <= n; ++i) {
    const SoundingRecord& s = soundings(i);
    const PseudoDepths depths(s);
    for (int j = 1; j <= s.NumPoints; ++j) {
      const float y = depths.at(j, 'V');
      if (!usablePseudoDepth(y)) continue;
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
    // The first sounding is only remembered; comparisons start with the next one.
    if (first == 0) {
      first = i;
      continue;
    }
    // Once a difference is found the comparisons stop, but the range above still takes in all the
    // remaining soundings.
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
  // With y0 = 10, ratio = 2 and ny = 4 the rows lie at 10, 20, 40 and 80.
  for (int r = 1; r <= ny; ++r) rows[static_cast<std::size_t>(r - 1)] = y0 * std::pow(ratio, static_cast<float>(r - 1));
  PseudosectionGridRows(grid, soundings, component, distances, n, x0, dx, rows, nx);
}

void PseudosectionGridRows(std::span<float> grid, RecordList<SoundingRecord>& soundings, int component,
                           std::span<const float> distances, int n, float x0, float dx, std::span<const float> rows,
                           int nx) {
  const int ny = static_cast<int>(rows.size());
  n = std::min({n, soundings.size(), static_cast<int>(distances.size())});
  // The grid is left untouched here, so a caller must fill it beforehand if it reads it
  // afterwards.
  if (n < 1 || nx < 1 || ny < 1 || grid.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)) return;
  std::vector<AscendingTable> curves;
  curves.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    StationCurve c = stationCurve(soundings(i), component);
    curves.emplace_back(std::move(c.depths), std::move(c.values));
  }
  // The first sounding's type sets the row order for the whole section.
  const bool lowestFirst = isMtOrCsmt(soundings(1).DataType);
  const std::vector<float> stationDistances(distances.begin(), distances.begin() + n);
  std::vector<float> station(static_cast<std::size_t>(n));
  for (int r = 1; r <= ny; ++r) {
    const float y = rows[static_cast<std::size_t>(r - 1)];
    for (std::size_t i = 0; i < curves.size(); ++i) station[i] = curves[i].at(y);
    // With ny = 3 the smallest pseudo-depth goes to row 1 for MT and CSMT, and to row 3 otherwise.
    const int row = lowestFirst ? r : ny + 1 - r;
    float* out = grid.data() + static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(nx);
    AscendingTable across(stationDistances, station);
    for (int j = 1; j <= nx; ++j) out[j - 1] = across.at(x0 + static_cast<float>(j - 1) * dx);
  }
}

}  // namespace orva
