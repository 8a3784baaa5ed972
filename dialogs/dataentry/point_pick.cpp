// PickPoint (see point_pick.h).

#include "dialogs/dataentry/point_pick.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/ems_depth_root.h"
#include "plots/abscissa_ranges.h"
#include "plots/tem_plotted_values.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"

#include <cmath>
#include <vector>

namespace orva {
namespace {

// Finds the plotted point nearest to the pointer by comparing distances on the page in inches. The
// pointer is converted once to the frame's paper coordinates; each component's plotted values are
// then computed into a shared buffer and passed through the plot's own transforms, so the search
// sees the points where they are drawn.
constexpr float kPickPageWidth = 10.0f;  // inches across the window's 10000 units
constexpr float kPickPageHeight = 8.0f;
constexpr float kPickWindowUnits = 10000.0f;
constexpr int kCrossCursor = 3;
constexpr int kArrowCursor = 0;

bool pickable(float value) { return std::isfinite(value) && !isDummy(value); }

}  // namespace

void PickPoint(int ix, int iy, SoundingRecord& sounding, const PlotFrame& frame, int& point, int& component) {
  point = 0;
  component = 0;
  const int n = sounding.NumPoints;
  if (n < 1 || sounding.TIME.extent(1) < n || sounding.VOLTS.extent(1) != n) return;
  const int k = std::min(abscissaColumn(sounding), sounding.TIME.extent(2));
  const bool conductivity = sameDataType(sounding.DataType, kEmConductivityData) && sounding.TIME.extent(2) >= 3;
  // An ix of 5000 is 5 inches from the page's left edge. Since iy runs downwards it is flipped
  // first: 2500 becomes 7500 units, or 6 inches up.
  const float px = static_cast<float>(ix) * kPickPageWidth / kPickWindowUnits - frame.XOrigin;
  const float py = (kPickWindowUnits - static_cast<float>(iy)) * kPickPageHeight / kPickWindowUnits - frame.YOrigin;
  // Starting at the tolerance lets one strict comparison enforce both the limit and the
  // first-found rule on ties.
  float best = kPickTolerance;
  std::vector<float> shown(static_cast<std::size_t>(n));
  const int components = std::min(sounding.NumComponents, sounding.VOLTS.extent(2));
  for (int c = 1; c <= components; ++c) {
    TemApparentRes(shown, sounding.VOLTS.values(), n, c, sounding);
    for (int p = 1; p <= n; ++p) {
      const float value = shown[static_cast<std::size_t>(p - 1)];
      // Conductivity data has no single abscissa column: its position comes from columns 2 and 3
      // and differs between components.
      const float abscissa = conductivity ? EmsDepthRoot(sounding.TIME(p, 2), sounding.TIME(p, 3), c == 1 ? 'H' : 'V')
                                          : sounding.TIME(p, k);
      if (!pickable(value) || !pickable(abscissa)) continue;
      const float dx = px - DataToPaperX(abscissa, frame);
      const float dy = py - DataToPaperY(value, frame);
      const float d = std::sqrt(dx * dx + 1e-30f + dy * dy);
      if (d < best) {
        point = p;
        component = c;
        best = d;
      }
    }
  }
  WCursorShape(point > 0 ? kCrossCursor : kArrowCursor);
}

}  // namespace orva
