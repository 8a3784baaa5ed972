#include "shell/core/pointer_rules.h"

#include "util/penplot/frame_transforms.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace orva {

bool pageInPlot(float pageX, float pageY, const PlotFrame& frame) {
  return InPlotRange(PaperToDataX(pageX, frame), PaperToDataY(pageY, frame), frame);
}

bool releaseIsClick(int pressTime, int releaseTime) { return releaseTime - pressTime < kClickMilliseconds; }

bool moveFollowsBand(int pressTime, int moveTime) { return moveTime - pressTime > kClickMilliseconds; }

bool dragReleaseRestores(float savedValue, float newValue) {
  if (newValue == 0.0f) return false;
  return std::fabs(1.0f - savedValue / newValue) <= 0.025f;
}

bool zoomBoxTooSmall(int x1, int y1, int x2, int y2) {
  return std::abs(x1 - x2) <= kSmallestZoomBox || std::abs(y1 - y2) <= kSmallestZoomBox;
}

bool clickClosesPolygon(int lastX, int lastY, int clickX, int clickY) {
  const double dx = lastX - clickX;
  const double dy = lastY - clickY;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy)) <= kPolygonCloseDistance;
}

DistanceRange orderedRange(float pressDistance, float releaseDistance) {
  if (pressDistance > releaseDistance) std::swap(pressDistance, releaseDistance);
  return {pressDistance, releaseDistance};
}

int soundingPopup(const SoundingRightClick& click) {
  const int values = click.layers * click.valuesPerLayer;
  const int parameter = click.parameter;
  if (parameter >= 1 && parameter <= click.layers) {
    if (click.valuesPerLayer < 2) return kLayerPopup;
    return click.verticalResistivities ? kAnisotropicLayerPopup : kIpLayerPopup;
  }
  if (parameter > values && parameter < values + click.layers) return kBoundaryPopup;
  return click.pickedPoint > 0 ? kDataPointPopup : kPropertiesInsteadOfPopup;
}

bool isParameterPopup(int popup) {
  return popup == kLayerPopup || popup == kAnisotropicLayerPopup || popup == kIpLayerPopup ||
         popup == kBoundaryPopup;
}

int mapPopup(int station, int profileLine, bool clipboardHoldsModel) {
  if (station > 0) return clipboardHoldsModel ? kStationPastePopup : kStationPopup;
  if (profileLine > 0) return kProfileLinePopup;
  return kPropertiesInsteadOfPopup;
}

int selectionPopup(bool clipboardHoldsModel) { return clipboardHoldsModel ? kSelectionPastePopup : kSelectionPopup; }

}  // namespace orva
