// Centring a small graph on its station (see small_graphs.h).

#include "plots/profile/small_graphs.h"

#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <cmath>

namespace orva {

void centreSmallGraph(PlotFrame& graph, const PlotFrame& axis, float distance) {
  const float centre = axis.XOrigin + DataToPaperX(distance, axis);
  const float length = static_cast<float>(graph.XDivisions) * graph.XInchesPerUnit;
  graph.XOrigin = centre - 0.5f * length;  // a leftward axis (negative length) starts right of the centre
  SetPlotScales(graph);
}

bool stationWithinPane(const PlotFrame& axis, float distance) {
  const float x = DataToPaperX(distance, axis);
  return x >= std::min(axis.ClipLowX, axis.ClipHighX) && x <= std::max(axis.ClipLowX, axis.ClipHighX);
}

}  // namespace orva
