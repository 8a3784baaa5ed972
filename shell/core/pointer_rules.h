#pragma once
// The rules of the mouse interaction that need no window: the pointer clock's click and band
// limits, the restore rule at the end of a model drag, the smallest zoom box, the closing click
// of a clicked polygon, and which popup menu a right click opens. Pure routines.

#include "util/plot_frame.h"

namespace orva {

// True when the page point (inches) lies within the frame's data ranges.
bool pageInPlot(float pageX, float pageY, const PlotFrame& frame);

// Pointer times are milliseconds of a monotonic clock, as the messages carry them.
inline constexpr int kClickMilliseconds = 300;

// A release counts as a click only when it comes less than 300 ms after its press.
bool releaseIsClick(int pressTime, int releaseTime);
// A move with a button held draws a band only when it comes more than 300 ms after the press.
bool moveFollowsBand(int pressTime, int moveTime);

// A dragged parameter released within 2.5 % of its value at the press (|1 - saved / new| <= 0.025)
// gets that value back; a new value of 0 never does.
bool dragReleaseRestores(float savedValue, float newValue);

// A box whose width or height is 50 window units or less zooms nothing.
inline constexpr int kSmallestZoomBox = 50;
bool zoomBoxTooSmall(int x1, int y1, int x2, int y2);

// A click within 10 window units (integer distance) of the last vertex closes a clicked polygon.
inline constexpr int kPolygonCloseDistance = 10;
bool clickClosesPolygon(int lastX, int lastY, int clickX, int clickY);

// A selected distance range in increasing order, whichever way the box was drawn.
struct DistanceRange {
  float from = 0.0f;
  float to = 0.0f;
};
DistanceRange orderedRange(float pressDistance, float releaseDistance);

// The popup menus of the right clicks.
inline constexpr int kLayerPopup = 30003;
inline constexpr int kStationPopup = 30012;            // "&Paste Model" greyed
inline constexpr int kStationPastePopup = 30019;
inline constexpr int kProfilePositionPopup = 30016;
inline constexpr int kProfileLinePopup = 30017;
inline constexpr int kDataPointPopup = 30018;
inline constexpr int kBoundaryPopup = 30021;
inline constexpr int kSelectionPastePopup = 30020;
inline constexpr int kSelectionPopup = 30025;          // "&Paste Model to Selection" greyed
inline constexpr int kProfileDataPanePopup = 30014;
inline constexpr int kProfileModelPanePopup = 30015;
inline constexpr int kProfileAnisotropicModelPanePopup = 30041;
inline constexpr int kAnisotropicLayerPopup = 30031;
inline constexpr int kIpLayerPopup = 30032;
inline constexpr int kSuitePopup = 30037;
inline constexpr int kLabelPopup = 30038;
// No popup: the window's View Properties dialog opens instead.
inline constexpr int kPropertiesInsteadOfPopup = 0;

// What lies under a right click in the sounding window: the parameter picked at the press (0
// none) of a model of `layers` layers with `valuesPerLayer` values each, whether the model carries
// vertical resistivities, and the data point picked (0 none).
struct SoundingRightClick {
  int parameter = 0;
  int layers = 0;
  int valuesPerLayer = 1;
  bool verticalResistivities = false;
  int pickedPoint = 0;
};
// The popup of the sounding window. A layer's first value opens a layer popup (by values per
// layer and vertical resistivities), a boundary the boundary popup; any other parameter (a
// layer's second value) counts as none; then a picked data point opens the point popup, else
// View Properties.
int soundingPopup(const SoundingRightClick& click);
// True for the popups that remember the parameter (layer and boundary popups).
bool isParameterPopup(int popup);

// The popup of the station map: a station (the paste item live when the model clipboard holds a
// model), else a profile line, else View Properties.
int mapPopup(int station, int profileLine, bool clipboardHoldsModel);

// The selection popup of a profile right drag.
int selectionPopup(bool clipboardHoldsModel);

}  // namespace orva
