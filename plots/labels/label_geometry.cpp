#include "plots/labels/label_geometry.h"

#include "base/logical.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr float kSameAsCentre = 1e-4f;  // data units: a tip this close to the centre is no arrow

std::size_t slot(int i) { return static_cast<std::size_t>(i); }

// A data value moved by `amount` along an axis: in data units, or in decades on a log axis.
float moved(float value, float amount, bool logarithmic) {
  return logarithmic ? value * std::pow(10.0f, amount) : value + amount;
}

// Inches per data unit (linear) or per decade (logarithmic) of an axis.
float inchesPerUnit(float scale, float inchesPerDecade, bool logarithmic) {
  if (!logarithmic) return scale;
  return scale > 0.0f ? inchesPerDecade * scale : inchesPerDecade;
}

}  // namespace

LabelPoint labelPoint(const PlotLabels& labels, int i, float fx, float fy, const PlotFrame& frame) {
  const std::size_t k = slot(i);
  return {DataToPaperX(moved(labels.XCLAB[k], fx * labels.WDLAB[k], isTrue(frame.XLogarithmic)), frame),
          DataToPaperY(moved(labels.YCLAB[k], fy * labels.HILAB[k], isTrue(frame.YLogarithmic)), frame)};
}

LabelPoint labelTip(const PlotLabels& labels, int i, const PlotFrame& frame) {
  return {DataToPaperX(labels.XARRO[slot(i)], frame), DataToPaperY(labels.YARRO[slot(i)], frame)};
}

float labelHalfWidth(const PlotLabels& labels, int i, const PlotFrame& frame) {
  return std::fabs(0.5f * labels.WDLAB[slot(i)] *
                   inchesPerUnit(frame.XScale, frame.XInchesPerUnit, isTrue(frame.XLogarithmic)));
}

float labelHeight(const PlotLabels& labels, int i, const PlotFrame& frame) {
  return std::fabs(labels.HILAB[slot(i)] * inchesPerUnit(frame.YScale, frame.YInchesPerUnit, isTrue(frame.YLogarithmic)));
}

bool labelHasArrow(const PlotLabels& labels, int i) {
  const std::size_t k = slot(i);
  return !(std::fabs(labels.XARRO[k] - labels.XCLAB[k]) <= kSameAsCentre &&
           std::fabs(labels.YARRO[k] - labels.YCLAB[k]) <= kSameAsCentre);
}

int labelsInUse(const PlotLabels& labels) { return std::clamp(labels.LabelCount, 0, kPlotLabelSlots); }

}  // namespace orva
