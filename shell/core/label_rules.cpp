/*
 * Edits labels held as parallel arrays, one slot per label, from a pointer position or from the
 * frame's steps. A label has no separate arrow flag: a tip equal to the centre means no arrow, so
 * each move of a centre must decide what happens to the tip. Sizes are full widths and heights
 * about the centre, in decades on a logarithmic axis, which is why both sizing routines take the
 * frame.
 */
#include "shell/core/label_rules.h"

#include "base/logical.h"
#include "util/real_compare.h"

#include <cmath>
#include <cstddef>

namespace orva {

namespace {

// The index must be at least 1: 0 gives -1, which the cast turns into a huge slot.
std::size_t labelSlot(int index) { return static_cast<std::size_t>(index - 1); }

// Twice the pointer's distance from the centre along one axis: data units, or decades on a
// logarithmic axis. A point a logarithm cannot take leaves the size as it was.
float twiceDistance(float pointer, float centre, bool logarithmic, float previous) {
  if (!logarithmic) return 2.0f * std::fabs(pointer - centre);
  if (pointer <= 0.0f || centre <= 0.0f) return previous;
  // The ratio's logarithm is the distance in decades: pointer 100 and centre 10 give a size of 2,
  // one decade each side.
  return 2.0f * std::fabs(std::log10(pointer / centre));
}

}  // namespace

int labelGripCursor(const LabelGrip& grip) {
  if (grip.arrowTip) return 6;
  switch (grip.edge) {
    case 1: return 9;
    case -1: return 10;
    case 2: return 8;
    case -2: return 7;
    default: return 6;
  }
}

bool labelTipAtCentre(const PlotLabels& labels, int index) {
  const std::size_t k = labelSlot(index);
  return RealsEqual(labels.XARRO[k], labels.XCLAB[k]) && RealsEqual(labels.YARRO[k], labels.YCLAB[k]);
}

void applyPointerToLabel(PlotLabels& labels, int index, const LabelGrip& grip, bool hadNoArrow, float x, float y,
                         const PlotFrame& frame) {
  const std::size_t k = labelSlot(index);
  if (grip.arrowTip) {
    labels.XARRO[k] = x;
    labels.YARRO[k] = y;
    return;
  }
  const bool sizesWidth = grip.edge == 1 || grip.edge == -1 || grip.edge == 2;
  const bool sizesHeight = grip.edge == 1 || grip.edge == -1 || grip.edge == -2;
  if (sizesWidth) labels.WDLAB[k] = twiceDistance(x, labels.XCLAB[k], isTrue(frame.XLogarithmic), labels.WDLAB[k]);
  if (sizesHeight) labels.HILAB[k] = twiceDistance(y, labels.YCLAB[k], isTrue(frame.YLogarithmic), labels.HILAB[k]);
  // A resize ends here, so the centre it was measured from stays put.
  if (sizesWidth || sizesHeight) return;
  labels.XCLAB[k] = x;
  labels.YCLAB[k] = y;
  // The state at the press is used because a body dragged across its own tip would otherwise pick
  // the arrow up.
  if (hadNoArrow) {
    labels.XARRO[k] = x;
    labels.YARRO[k] = y;
  }
}

void moveEveryLabel(PlotLabels& labels, int index, float x, float y) {
  const std::size_t dragged = labelSlot(index);
  // Both offsets are taken before the loop, which moves the dragged label's centre too.
  const float dx = x - labels.XCLAB[dragged];
  const float dy = y - labels.YCLAB[dragged];
  for (int label = 1; label <= labels.LabelCount; ++label) {
    const std::size_t k = labelSlot(label);
    // Tested before the centre moves; afterwards an arrowless label's tip would no longer match.
    const bool tipAlong = labelTipAtCentre(labels, label);
    labels.XCLAB[k] += dx;
    labels.YCLAB[k] += dy;
    if (tipAlong) {
      labels.XARRO[k] = labels.XCLAB[k];
      labels.YARRO[k] = labels.YCLAB[k];
    }
  }
}

void sizeNewLabel(PlotLabels& labels, int index, int owner, const PlotFrame& frame) {
  const std::size_t n = labelSlot(index);
  labels.HILAB[n] = 0.2f * (isTrue(frame.YLogarithmic) ? 1.0f : std::fabs(frame.YStep));
  // With 4 logarithmic x divisions the width is 1.2 decades.
  labels.WDLAB[n] = isTrue(frame.XLogarithmic) ? 0.3f * static_cast<float>(frame.XDivisions) : std::fabs(frame.XStep);
  for (int label = 1; label < index; ++label) {
    const std::size_t k = labelSlot(label);
    if (labels.IWINDOW[k] != owner || (labels.HILAB[k] == 0.0f && labels.WDLAB[k] <= 0.0f)) continue;
    labels.HILAB[n] = labels.HILAB[k];
    labels.WDLAB[n] = labels.WDLAB[k];
    return;
  }
}

void addLabelArrow(PlotLabels& labels, int index) {
  const std::size_t k = labelSlot(index);
  // Centre 10 and width 4 put the tip at 7, beyond the left edge at 8. The size must already be
  // set: with zero width and height the tip stays on the centre, which counts as no arrow.
  labels.XARRO[k] = labels.XCLAB[k] - 0.75f * labels.WDLAB[k];
  labels.YARRO[k] = labels.YCLAB[k] - 0.5f * labels.HILAB[k];
}

}  // namespace orva
