/*
 * Draws plot labels as boxed text with an optional leader line. DrawPlotLabels picks the labels of
 * one owner, selects each one's pen and calls DrawLabel, which measures the text, has layoutOf
 * turn the label's data into page positions and then draws either a drag outline or the finished
 * label. Both forms share one layout, so the outline's arrow matches the final one.
 */
#include "plots/labels/label_drawing.h"

#include "base/fixed_text.h"
#include "plots/labels/label_geometry.h"
#include "toolkit/graphics/text_output.h"
#include "util/penplot/pen_fills.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plot_symbol.h"
#include "util/penplot/plotted_text.h"
#include "util/plot_labels.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr float kWidthPerCharacterAndHeight = 0.43f;  // text width per character width and inch of height
constexpr float kFittingFraction = 0.5f;              // the fitted height is width / (this * extent)
constexpr float kArrowGap = 0.15f;                    // between the text's end and the arrow, times h
constexpr float kArrowStub = 0.5f;                    // level start of the arrow, times h
constexpr float kRightSideGap = 0.1f;                 // text before the arrow ends this far from the box side

// Label slot i's geometry on the page.
struct LabelLayout {
  LabelPoint centre;
  LabelPoint tip;
  bool arrow = false;
  float halfWidth = 0.0f;
  float boxHeight = 0.0f;
  float textHeight = 0.0f;
  float textStart = 0.0f;
  float textWidth = 0.0f;
};

LabelLayout layoutOf(const PlotLabels& labels, int i, float extent, const PlotFrame& frame) {
  LabelLayout layout;
  layout.centre = labelPoint(labels, i, 0.0f, 0.0f, frame);
  layout.tip = labelTip(labels, i, frame);
  layout.arrow = labelHasArrow(labels, i);
  layout.halfWidth = labelHalfWidth(labels, i, frame);
  layout.boxHeight = labelHeight(labels, i, frame);
  layout.textHeight = layout.boxHeight;
  // The text shrinks to suit the box width but never exceeds the box height. A 2 inch box with
  // extent 20 allows 2 / (0.5 * 20) = 0.2 inch, and the text is then 20 * 0.43 * 0.2 = 1.72 inches
  // wide. An extent of 0 skips the division and keeps the box height.
  if (extent > 0.0f) layout.textHeight = std::min(2.0f * layout.halfWidth / (kFittingFraction * extent), layout.boxHeight);
  layout.textWidth = extent * kWidthPerCharacterAndHeight * layout.textHeight;
  const float h = layout.textHeight;
  if (!layout.arrow) {
    layout.textStart = layout.centre.x - layout.textWidth / 2.0f;
  } else if (layout.tip.x < layout.centre.x) {
    // With the tip to the left, the text starts at the box's left side, where drawArrow begins its
    // line.
    layout.textStart = layout.centre.x - layout.halfWidth;
  } else {
    layout.textStart = layout.centre.x + layout.halfWidth - layout.textWidth - kRightSideGap * h;
  }
  return layout;
}

void drawArrow(const LabelLayout& layout) {
  if (!layout.arrow) return;
  const float h = layout.textHeight;
  const float y = layout.centre.y;
  if (layout.tip.x > layout.centre.x) {
    const float x = layout.textStart + layout.textWidth + kArrowGap * h;
    PlotPen(x, y, kPenUp);
    PlotPen(x + kArrowStub * h, y, kPenDown);
  } else {
    PlotPen(layout.textStart, y, kPenUp);
    PlotPen(layout.textStart - kArrowStub * h, y, kPenDown);
  }
  // The pen is still down at the end of the level stub, so this stroke joins it to the tip.
  PlotPen(layout.tip.x, layout.tip.y, kPenDown);
}

}  // namespace

void DrawPlotLabels(int owner, PlotFrame& frame) {
  NewPen(kNewLabelPen);
  const PlotLabels& labels = plotLabels();
  for (int i = 0; i < labelsInUse(labels); ++i) {
    if (labels.IWINDOW[static_cast<std::size_t>(i)] != owner) continue;
    NewPen(labels.Pens[static_cast<std::size_t>(i)]);
    // DrawLabel counts labels from 1, the slots from 0.
    DrawLabel(i + 1, false, frame);
  }
}

void DrawLabel(int index, bool outline, PlotFrame& frame) {
  PlotLabels& labels = plotLabels();
  if (index < 1 || index > labelsInUse(labels)) return;
  const int i = index - 1;
  const auto k = static_cast<std::size_t>(i);
  // The positive height is written back to the shared labels, so later users see it as well.
  labels.HILAB[k] = std::fabs(labels.HILAB[k]);
  PlotPen(frame.XOrigin, frame.YOrigin, -kPenUp, frame.XOrigin, frame.YOrigin);

  // Control characters are blanked in a copy; the stored text stays as it was.
  Text50 text = labels.Texts[k];
  BlankControlCharsGuarded(text.span(), static_cast<int>(Text50::width));
  const int n = text.length();
  const float extent = IGrTextExtent(text.view(), 0, n);
  const LabelLayout layout = layoutOf(labels, i, extent, frame);
  const float w = layout.halfWidth;
  const float h = layout.boxHeight;

  // Exclusive-or drawing lets a second identical call erase the outline, so nothing that covers
  // the plot, such as the white box, may be drawn here.
  if (outline) {
    NewPen(kLabelOutlinePen);
    XorModeOn();
    PlotPen(frame.XOrigin, frame.YOrigin, -kPenUp, frame.XOrigin, frame.YOrigin);
    PlotSymbol(layout.centre.x, layout.centre.y, w, h / 2.0f, false, frame);
    drawArrow(layout);
    XorModeOff();
    return;
  }
  // The box must be filled before the text or it would cover it. Pen and plot mode are saved
  // around the fill because the text and arrow use whatever the caller had selected; this function
  // picks no pen for them.
  if (h > 0.0f && w > 0.0f && n > 0) {
    int pen = 0;
    CurrentPen(pen);
    SavePlotMode();
    XorModeOff();
    FillBox(layout.centre.x - w, layout.centre.y - h / 2.0f, layout.centre.x + w, layout.centre.y + h / 2.0f, 2.0f * w,
            kWhitePen);
    RestorePlotMode();
    NewPen(pen);
  }
  PlotTextLeft(layout.textStart, layout.centre.y - layout.textHeight / 2.0f, layout.textHeight, text.view(), 0.0f, n);
  drawArrow(layout);
}

}  // namespace orva
