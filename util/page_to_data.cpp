/*
 * Turns page positions back into data values and tests whether a data point lies within a frame's
 * axes. One Axis is filled from the frame for each direction, so both directions share the same
 * arithmetic, done in double.
 */
#include "util/page_to_data.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr double kDecadeBase = 10.0;

// The words of one axis of a frame.
struct Axis {
  double origin;
  double inchesPerUnit;
  double start;
  double step;
  double offset;
  double scale;
  int divisions;
  // Taken from a frame word with two uses, so it is read for logarithmic axes only.
  int lowestDecade;
  bool logarithmic;
};

double wide(float value) { return static_cast<double>(value); }

Axis xAxis(const PlotFrame& f) {
  // Filled by position: the order must match Axis, where swapped doubles would still compile.
  return {wide(f.XOrigin), wide(f.XInchesPerUnit), wide(f.XStart), wide(f.XStep), wide(f.XOffset), wide(f.XScale),
          f.XDivisions,    f.XDecadeOrMinor,       isTrue(f.XLogarithmic)};
}

Axis yAxis(const PlotFrame& f) {
  return {wide(f.YOrigin), wide(f.YInchesPerUnit), wide(f.YStart), wide(f.YStep), wide(f.YOffset), wide(f.YScale),
          f.YDivisions,    f.YDecadeOrMinor,       isTrue(f.YLogarithmic)};
}

bool inRange(double value, const Axis& axis) {
  double low = 0.0;
  double high = 0.0;
  if (axis.logarithmic) {
    low = std::pow(kDecadeBase, axis.lowestDecade);
    // One division spans one decade: lowest decade -1 with 3 divisions runs from 0.1 to 100.
    high = std::pow(kDecadeBase, axis.lowestDecade + axis.divisions);
  } else {
    low = axis.start;
    high = axis.start + axis.divisions * axis.step;
  }
  // A negative step puts high below low, hence min and max; both ends count as inside.
  return std::min(low, high) <= value && value <= std::max(low, high);
}

float pageToData(float page, const Axis& axis) {
  const double fromOrigin = wide(page) - axis.offset - axis.origin;
  if (!axis.logarithmic) return static_cast<float>(fromOrigin / axis.scale);
  // A scale of zero or less is left out of the division.
  const double decades = axis.scale > 0.0 ? fromOrigin / axis.inchesPerUnit / axis.scale : fromOrigin / axis.inchesPerUnit;
  return static_cast<float>(std::pow(kDecadeBase, decades));
}

}  // namespace

bool InPlotRange(float x, float y, const PlotFrame& frame) {
  return inRange(wide(x), xAxis(frame)) && inRange(wide(y), yAxis(frame));
}

float PaperToDataX(float x, const PlotFrame& frame) { return pageToData(x, xAxis(frame)); }

float PaperToDataY(float y, const PlotFrame& frame) { return pageToData(y, yAxis(frame)); }

}  // namespace orva
