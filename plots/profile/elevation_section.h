#pragma once
// The elevation section of a profile's model pane: each station's model hung from its elevation,
// the cells above the ground left empty, the air painted over and the ground line drawn.

#include "data/model_record.h"
#include "data/profile_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// The share of the elevation range gridded below the lowest elevation.
inline constexpr float kElevationBelowLowest = 0.2f;

// Fills grid (nx x ny, row r at (r - 1) nx): row r holds elevation y0 + (r - 1) dy (row 1 the
// lowest), column c distance x0 + (c - 1) dx. A cell no more than two rows above the ground (the
// station elevations interpolated between stations) holds the stations' values at the depth below
// their own elevation, interpolated between the stations; higher cells hold no value (1e20).
void ElevationSectionGrid(std::span<float> grid, std::span<const ModelRecord> models, int property,
                          std::span<const float> distances, std::span<const float> elevations, int n, float x0,
                          float y0, float dx, float dy, int nx, int ny);

// Draws the elevation section of panel 1 or 2 in the model pane's frame (an "ELEV" frame, its axes
// drawn): the 500 x 250 grid from a fifth of the elevation range below the lowest elevation to
// the top of the axis, in the profile's section style with its colour bar; then the air above the
// ground in pen 15 and the ground line in pen 0. The profile's models are not changed.
void PlotElevationSection(ProfileRecord& profile, int panel, PlotFrame& frame);

}  // namespace orva
