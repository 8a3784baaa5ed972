// The start of a one-frame plot (see white_frame.h).

#include "plots/white_frame.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "toolkit/graphics/text_fonts.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_fills.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

namespace orva {

// The order counts: the white box goes down before the axes, because a fill drawn later would
// cover them, and the labels' reach is zeroed before DrawAxes.
FrameSize startWhiteFrame(PlotFrame& frame, float tickLimit) {
  frame.LimitTicks = kTrue;
  frame.TickLengthLimit = tickLimit;
  frame.LeftLabelExtent = frame.RightLabelExtent = frame.BottomLabelExtent = 0.0f;
  PlotPen(frame.XOrigin, frame.YOrigin, -kPenUp, frame.XOrigin, frame.YOrigin);
  IGrTextFontNumber(1);
  IGrTextQuality("F");
  SetPlotScales(frame);
  // Six divisions of 0.5 in, for example, give a width of 3 in.
  const FrameSize size{static_cast<float>(frame.XDivisions) * frame.XInchesPerUnit,
                       static_cast<float>(frame.YDivisions) * frame.YInchesPerUnit};
  float x1 = 0.0f;
  float y1 = 0.0f;
  float x2 = size.width;
  float y2 = size.height;
  float boxWidth = 0.0f;
  FillFrameBox(x1, y1, x2, y2, boxWidth, kWhitePen, frame);
  NewPen(settingsCommon().KGRID);
  DrawAxes(frame);
  // The scales are set again after the axes, so the caller's curve starts from this frame's
  // scales.
  SetPlotScales(frame);
  return size;
}

}  // namespace orva
