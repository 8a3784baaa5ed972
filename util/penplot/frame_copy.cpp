#include "util/penplot/frame_copy.h"

#include "util/penplot/frame_axis.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <cstddef>

namespace orva {
namespace {

void copyAxis(const FrameAxis& to, const ConstFrameAxis& from) {
  to.origin = from.origin;
  to.inchesPerUnit = from.inchesPerUnit;
  to.start = from.start;
  to.step = from.step;
  to.divisions = from.divisions;
  to.decadeOrMinor = from.decadeOrMinor;
  to.offset = from.offset;
  to.scale = from.scale;
  to.logarithmic = from.logarithmic;
}

// A logarithmic axis as the linear axis of its decimal logarithms.
void linearOverLogarithms(const FrameAxis& axis) {
  if (!axis.isLogarithmic()) return;
  axis.start = static_cast<float>(axis.decadeOrMinor);
  axis.step = 1.0f;
  axis.logarithmic = kFalse;
}

}  // namespace

void CopyFrameX(PlotFrame& destination, const PlotFrame& source) { copyAxis(xAxisOf(destination), xAxisOf(source)); }

void CopyFrameY(PlotFrame& destination, const PlotFrame& source) {
  copyAxis(yAxisOf(destination), yAxisOf(source));
  destination.Reserved1 = source.Reserved1;
  destination.Reserved2 = source.Reserved2;
}

void CopyPlotFrames(std::span<PlotFrame> destination, std::span<const PlotFrame> source, int n) {
  const auto count = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
      n, 0, static_cast<std::ptrdiff_t>(std::min(destination.size(), source.size()))));
  for (std::size_t i = 0; i < count; ++i) {
    PlotFrame& copy = destination[i];
    copy = source[i];
    linearOverLogarithms(xAxisOf(copy));
    linearOverLogarithms(yAxisOf(copy));
    SetPlotScales(copy);
  }
}

}  // namespace orva
