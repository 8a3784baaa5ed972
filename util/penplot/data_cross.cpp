/*
 * Draws the marker as two crossing pen lines from one process-wide setting, which the setters
 * change and XorCrossAtData reads at each draw. A second draw therefore erases the first only if
 * sizes, pen and position are still the same.
 */
#include "util/penplot/data_cross.h"

#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

namespace orva {
namespace {

constexpr float kDefaultCrossSize = 0.3f;  // in

struct DataCross {
  float dx = 0.0f;
  float dy = 0.0f;
  int pen = kWhitePen;
};

DataCross& dataCross() {
  static DataCross cross;
  return cross;
}

// The sizes start at 0, so 0.3 applies until they are set; a NaN fails the comparison and gets it
// too.
float usableSize(float size) { return size > 0.0f ? size : kDefaultCrossSize; }

}  // namespace

void SetCrossSize(float dx, float dy) {
  dataCross().dx = dx;
  dataCross().dy = dy;
}

void SetCrossPen(int pen) {
  if (pen >= 0 && pen < kPenCount) dataCross().pen = pen;
}

void XorCrossAtData(float x, float y, const PlotFrame& frame) {
  const DataCross& cross = dataCross();
  const float px = DataToPaperX(x, frame);
  const float py = DataToPaperY(y, frame);
  const float dx = usableSize(cross.dx);
  const float dy = usableSize(cross.dy);
  int pen = 0;
  CurrentPen(pen);
  SavePlotMode();
  NewPen(cross.pen);
  XorModeOn();
  penLine(px - dx, py, px + dx, py);
  penLine(px, py - dy, px, py + dy);
  RestorePlotMode();
  NewPen(pen);
}

}  // namespace orva
