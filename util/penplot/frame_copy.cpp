#include "util/penplot/frame_copy.h"

#include "util/penplot/frame_axis.h"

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

}  // namespace

void CopyFrameX(PlotFrame& destination, const PlotFrame& source) { copyAxis(xAxisOf(destination), xAxisOf(source)); }

void CopyFrameY(PlotFrame& destination, const PlotFrame& source) {
  copyAxis(yAxisOf(destination), yAxisOf(source));
  destination.Reserved1 = source.Reserved1;
  destination.Reserved2 = source.Reserved2;
}

}  // namespace orva
