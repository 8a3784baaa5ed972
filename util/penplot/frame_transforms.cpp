#include "util/penplot/frame_transforms.h"

#include "util/penplot/axis_scales.h"
#include "util/penplot/frame_axis.h"
#include "util/penplot/window_units.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr float kClipMargin = 0.001f;        // in beyond both ends of an axis
constexpr float kClipTestWidening = 0.001f;  // the inside test's window: the clip window widened by this

float dataToPaper(float v, const ConstFrameAxis& axis) {
  if (std::isnan(v)) return 0.0f;
  if (!axis.isLogarithmic()) return axis.offset + axis.scale * v;
  const float decades = std::log10(std::fabs(v) + kLogFloor);
  const float inches = axis.scale > 0.0f ? decades * axis.inchesPerUnit * axis.scale : decades * axis.inchesPerUnit;
  return axis.offset + inches;
}

float paperToData(float p, const ConstFrameAxis& axis) {
  const float t = p - axis.offset - axis.origin;
  if (!axis.isLogarithmic()) return t / axis.scale;
  float decades = t / axis.inchesPerUnit;
  if (axis.scale > 0.0f) decades /= axis.scale;
  return std::pow(10.0f, decades);
}

// The derived words of one axis. A reversed axis (negative inches per division) clips from its
// end plus reversedEndMargin to reversedHigh.
void deriveAxis(const FrameAxis& axis, float reversedEndMargin, float reversedHigh) {
  if (axis.isLogarithmic()) {
    axis.scale = 1.0f;
    axis.offset = -(static_cast<float>(axis.decadeOrMinor) * axis.inchesPerUnit);
  } else {
    axis.scale = axis.inchesPerUnit / axis.step;
    axis.offset = -(axis.start * axis.scale);
  }
  const float end = static_cast<float>(axis.divisions) * axis.inchesPerUnit;
  if (axis.inchesPerUnit >= 0.0f) {
    axis.clipLow = -kClipMargin;
    axis.clipHigh = end + kClipMargin;
  } else {
    axis.clipLow = end + reversedEndMargin;
    axis.clipHigh = reversedHigh;
  }
}

float unitsPerInch(const ConstFrameAxis& axis) {
  return axis.isLogarithmic() ? 1.0f : axis.step / axis.inchesPerUnit;
}

bool inAxisRange(float v, const ConstFrameAxis& axis) {
  float low = 0.0f;
  float high = 0.0f;
  if (axis.isLogarithmic()) {
    // Exponents summed as reals: words read from a file may be any integers.
    const float lowest = static_cast<float>(axis.decadeOrMinor);
    low = std::pow(10.0f, lowest);
    high = std::pow(10.0f, lowest + static_cast<float>(axis.divisions));
  } else {
    low = axis.start;
    high = axis.start + static_cast<float>(axis.divisions) * axis.step;
  }
  return std::min(low, high) <= v && v <= std::max(low, high);
}

}  // namespace

float DataToPaperX(float value, const PlotFrame& frame) { return dataToPaper(value, xAxisOf(frame)); }
float DataToPaperY(float value, const PlotFrame& frame) { return dataToPaper(value, yAxisOf(frame)); }
float PaperToDataX(float p, const PlotFrame& frame) { return paperToData(p, xAxisOf(frame)); }
float PaperToDataY(float p, const PlotFrame& frame) { return paperToData(p, yAxisOf(frame)); }

void DataToPaper(float x, float y, float& px, float& py, const PlotFrame& frame) {
  px = DataToPaperX(x, frame);
  py = DataToPaperY(y, frame);
}

void ScreenToData(int ix1, int iy1, int ix2, int iy2, float& x1, float& y1, float& x2, float& y2,
                  const PlotFrame& frame) {
  x1 = PaperToDataX(windowToPageX(ix1), frame);
  y1 = PaperToDataY(windowToPageY(iy1), frame);
  x2 = PaperToDataX(windowToPageX(ix2), frame);
  y2 = PaperToDataY(windowToPageY(iy2), frame);
}

void FrameUnitsPerInch(float& ux, float& uy, const PlotFrame& frame) {
  ux = unitsPerInch(xAxisOf(frame));
  uy = unitsPerInch(yAxisOf(frame));
}

// A reversed x axis clips as a normal one does, the margin beyond both ends, so that a point on
// either end (the lowest frequency of a survey at the axis origin) is inside.
void SetFrameScaleX(PlotFrame& frame) { deriveAxis(xAxisOf(frame), -kClipMargin, kClipMargin); }

void SetFrameScaleY(PlotFrame& frame) { deriveAxis(yAxisOf(frame), kClipMargin, -kClipMargin); }

void SetPlotScales(PlotFrame& frame) {
  SetFrameScaleX(frame);
  SetFrameScaleY(frame);
}

bool insideClipWindowX(float p, const PlotFrame& frame) {
  return p >= frame.ClipLowX - kClipTestWidening && p <= frame.ClipHighX + kClipTestWidening;
}

bool insideClipWindowY(float p, const PlotFrame& frame) {
  return p >= frame.ClipLowY - kClipTestWidening && p <= frame.ClipHighY + kClipTestWidening;
}

bool InPlotRange(float x, float y, const PlotFrame& frame) {
  return inAxisRange(x, xAxisOf(frame)) && inAxisRange(y, yAxisOf(frame));
}

}  // namespace orva
