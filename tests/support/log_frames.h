#pragma once
// Plot frames of logarithmic axes made by tests.

#include "base/logical.h"
#include "util/penplot/frame_transforms.h"
#include "util/plot_frame.h"

namespace orva::testing_support {

// A frame with its origin at the page point given: x decades lowX .. lowX + xDecades over xLength
// inches, y decades lowY .. lowY + yDecades over yLength inches.
inline PlotFrame logAxesFrame(float originX, float originY, int lowX, int xDecades, float xLength, int lowY,
                              int yDecades, float yLength) {
  PlotFrame f;
  f.XOrigin = originX;
  f.YOrigin = originY;
  f.XLogarithmic = kTrue;
  f.YLogarithmic = kTrue;
  f.XDecadeOrMinor = lowX;
  f.YDecadeOrMinor = lowY;
  f.XDivisions = xDecades;
  f.YDivisions = yDecades;
  f.XInchesPerUnit = xLength / static_cast<float>(xDecades);
  f.YInchesPerUnit = yLength / static_cast<float>(yDecades);
  SetPlotScales(f);
  return f;
}

}  // namespace orva::testing_support
