#pragma once
// What the shell's mouse handlers keep from one pointer message to the next: the press, the page
// positions of the last move and the release, the picks under the pointer in each window, the model
// drag of the sounding window, what a right click recorded for the popup command that follows, and
// the clicked polygon of profile creation. Positions are window units 0..10000 unless named "page"
// (inches, y upwards).

#include "shell/core/label_rules.h"
#include "util/plot_frame.h"

#include <vector>

namespace orva {

struct PointerState {
  // The press.
  int pressTime = 0;     // ms of the pointer clock
  int pressWindow = -1;  // window of the last mouse-down
  // Page positions: of the last move (at a release, of the press point), of the release, and halfway.
  float pageX = 0.0f;
  float pageY = 0.0f;
  float releasePageX = 0.0f;
  float releasePageY = 0.0f;
  float midPageX = 0.0f;
  float midPageY = 0.0f;

  // The station map: the station and the profile line under the pointer (0 none).
  int stationUnderCursor = 0;
  int profileUnderCursor = 0;
  // The profile window: the position drawn highlighted and the panel under the pointer.
  int profileSoundingHighlighted = 0;
  int profilePanelUnderCursor = 0;
  bool profilePanelIsModel = false;

  // The sounding window: the data point and the model parameter under the pointer.
  int pickedPoint = 0;
  int pickedComponent = 0;
  int pickedParameter = 0;
  int pickedParameterFrame = 0;
  float pickDistance = 0.0f;
  // The model drag: armed at the press, moved once the dragged model is on the screen.
  bool dragArmed = false;
  bool dragMoved = false;
  int dragParameter = 0;
  int dragFrame = 0;
  std::vector<float> dragSavedParameters;
  std::vector<float> dragSavedResponse;

  // Recorded by a right click for the popup command that follows (0 none). popupParameter is the
  // shell's own: the suite setting of the varied layer is not touched by it.
  int popupParameter = 0;
  float popupDepth = 0.0f;
  int popupPoint = 0;
  int popupComponent = 0;
  int popupSounding = 0;
  int popupPosition = 0;
  int popupProfile = 0;

  // The plot label under the pointer (Shell::LabelUnderCursor): the part hit, the frame it was
  // found through, the label drawn highlighted and the frame it was drawn through, and whether the
  // label had no arrow at the press of a label drag.
  LabelGrip labelGrip;
  PlotFrame labelFrame;
  int labelHighlighted = 0;
  PlotFrame labelHighlightFrame;
  int labelHighlightWindow = 0;
  bool labelHadNoArrow = false;

  // The clicked polygon: the last vertex and the pointer its line band runs to.
  int polygonLastX = 0;
  int polygonLastY = 0;
  int polygonCursorX = 0;
  int polygonCursorY = 0;
};

}  // namespace orva
