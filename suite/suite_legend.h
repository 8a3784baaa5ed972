#pragma once
// The suite window's legend: the corner of the data plot farthest from every member's curve, and
// the labels there (the varied quantity's title and one value per member) owned by the suite
// window. Only the suite window's own labels are replaced; the labels of the map, the data and
// model plots and the well log stay.

#include "suite/suite_state.h"
#include "util/plot_frame.h"

#include <span>
#include <string>

namespace orva {

struct PagePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The corner (1 bottom left, 2 top left, 3 top right, 4 bottom right) of a w x h plotting area
// whose nearest point is farthest; a later corner wins only when strictly farther. When a point
// lies on the bottom-left corner the previous corner is the starting choice.
int legendCorner(std::span<const PagePoint> points, float w, float h, int previous);

// The legend's title: the varied quantity's description without its leading "Parameter to vary
// is ", runs of blanks made one, at most 50 characters.
std::string legendTitle(std::string_view description);

// A member value as its label shows it: one decimal more than NumberDecimals gives, trailing "0"
// and "." removed, a blank added.
std::string legendValueText(float value);

// Chooses the legend's corner from the members' curves in data frame 1 and creates the labels of
// the suite window (owner), NSuite + 1 of them while fewer than 50 labels exist ("Too many labels"
// for each that does not fit), in label frame 1's data units; labels are then shown.
void buildSuiteLegend(SuiteState& suite, int owner);

}  // namespace orva
