/*
 * Moves axis settings between frames through the reference views of frame_axis.h, so one copyAxis
 * serves x to x, y to y and the crossed copies. The scale words travel as a plain value,
 * AxisScaleWords, which the process-wide save slot also holds. CopyPlotFrames instead copies whole
 * records, then rewrites logarithmic axes as linear ones and recomputes the derived words.
 */
#include "util/penplot/frame_copy.h"

#include "util/penplot/frame_axis.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace orva {
namespace {

// The scale words of one axis.
struct AxisScaleWords {
  float inchesPerUnit = 0.0f;
  float start = 0.0f;
  float step = 0.0f;
  float offset = 0.0f;
  float scale = 0.0f;
  std::int32_t divisions = 0;
  std::int32_t decadeOrMinor = 0;
};

// The values are given by position, so their order must match the fields of AxisScaleWords.
AxisScaleWords scaleWordsOf(const ConstFrameAxis& axis) {
  return {axis.inchesPerUnit, axis.start, axis.step, axis.offset, axis.scale, axis.divisions, axis.decadeOrMinor};
}

void putScaleWords(const FrameAxis& axis, const AxisScaleWords& words) {
  axis.inchesPerUnit = words.inchesPerUnit;
  axis.start = words.start;
  axis.step = words.step;
  axis.offset = words.offset;
  axis.scale = words.scale;
  axis.divisions = words.divisions;
  axis.decadeOrMinor = words.decadeOrMinor;
}

// The clip bounds are left alone, so the destination keeps its own window.
void copyAxis(const FrameAxis& to, const ConstFrameAxis& from) {
  to.origin = from.origin;
  to.logarithmic = from.logarithmic;
  putScaleWords(to, scaleWordsOf(from));
}

struct SavedFrameAxes {
  AxisScaleWords x;
  AxisScaleWords y;
  bool saved = false;
};

// Each save replaces the one before, whichever frame it came from. A restore leaves the slot
// filled, so it can be repeated or applied to another frame.
SavedFrameAxes& savedFrameAxes() {
  static SavedFrameAxes slot;
  return slot;
}

// A logarithmic axis as the linear axis of its decimal logarithms.
void linearOverLogarithms(const FrameAxis& axis) {
  // A lowest decade of -2 gives start -2 and step 1, so data of 0.01 plots at -2. The inches per
  // decade serve unchanged as inches per division.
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

void CopyFrameYToX(PlotFrame& destination, const PlotFrame& source) {
  copyAxis(xAxisOf(destination), yAxisOf(source));
}

void CopyFrameXToY(PlotFrame& destination, const PlotFrame& source) {
  copyAxis(yAxisOf(destination), xAxisOf(source));
}

void SaveFrameAxes(const PlotFrame& frame) {
  savedFrameAxes() = {scaleWordsOf(xAxisOf(frame)), scaleWordsOf(yAxisOf(frame)), true};
}

// The origin and the logarithmic switch are not in the slot; the frame keeps the ones it has now.
void RestoreFrameAxes(PlotFrame& frame) {
  const SavedFrameAxes& slot = savedFrameAxes();
  if (!slot.saved) return;
  putScaleWords(xAxisOf(frame), slot.x);
  putScaleWords(yAxisOf(frame), slot.y);
}

void CopyPlotFrames(std::span<PlotFrame> destination, std::span<const PlotFrame> source, int n) {
  // Clamping in a signed type makes a negative n copy nothing.
  const auto count = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
      n, 0, static_cast<std::ptrdiff_t>(std::min(destination.size(), source.size()))));
  for (std::size_t i = 0; i < count; ++i) {
    PlotFrame& copy = destination[i];
    copy = source[i];
    linearOverLogarithms(xAxisOf(copy));
    linearOverLogarithms(yAxisOf(copy));
    // This has to follow both conversions, because they change the start and step.
    SetPlotScales(copy);
  }
}

}  // namespace orva
