#pragma once
// The depth section of a profile's model pane: the station models looked up on a grid of
// distance and depth, interpolated between stations, in colours over ZVMIN..ZVMAX. What it shares
// with the elevation section and the section exports: the common start (the models, their depth
// extent and the messages), the depth levels and the gridding.

#include "data/profile_record.h"
#include "plots/profile/section_models.h"
#include "plots/profile/section_plot.h"
#include "util/plot_frame.h"

#include <span>
#include <vector>

namespace orva {

// The common start of every model section and export: the layered models of the working copies in
// depth form (or the smooth ones, sectionShowsSmoothModels) and their depth extent.
// shallowestFromFrame: the shallowest depth is at most 5 % of the frame's vertical axis length
// (the number of inches taken as a depth); newRatio: the level ratio is then recomputed from it
// (layered models only). False after "No Layered models Found" / "No Smooth models Found".
struct ModelSection {
  SectionModels models;
  ModelDepthExtent extent;
  int n = 0;
};
bool startModelSection(const ProfileRecord& profile, const PlotFrame& frame, bool shallowestFromFrame, bool newRatio,
                       ModelSection& section);

// The depth levels: with sameDepths 0, the first model's interfaces and one level deeper by the
// ratio; otherwise geometric from the shallowest depth by the ratio until past the deepest, at most
// 10,001 levels.
std::vector<float> depthLevels(const ModelSection& section);

// The grid's rectangle within the frame: distances from the first to the last station (the frame's
// whole axis when they coincide), depths from ylo to yhi within the levels.
SectionExtent depthSectionExtent(const PlotFrame& frame, std::span<const float> distances, int n,
                                 std::span<const float> levels);

// The distances of a section within the frame: from the nearest station to the farthest, within
// the frame's distance axis (the whole axis when they coincide).
void sectionDistanceExtent(const PlotFrame& frame, std::span<const float> stations, SectionExtent& extent);

// Metres per unit of the profile frames' depth and elevation axes: 0.3048 with Depth in Feet
// (LDInFeet), else 1.
float profileLengthUnit();

// The ends of the frame's axes: start + divisions x step.
float frameXEnd(const PlotFrame& frame);
float frameYEnd(const PlotFrame& frame);

// Fills grid (nx x ny, row r at (r - 1) nx): row ny + 1 - o holds depth y0 + (o - 1) dy (row 1
// the deepest), column c distance x0 + (c - 1) dx; each station's value at the depth
// (sectionValueAtDepth of property) interpolated between the stations (sectionValueAcross).
void DepthSectionGrid(std::span<float> grid, std::span<const ModelRecord> models, int property,
                      std::span<const float> distances, int n, float x0, float y0, float dx, float dy, int nx, int ny);

// Draws the depth section of panel 1 or 2 (the model property) in the model pane's frame, whose
// axes are drawn: a 500 x 250 grid in the profile's section style with its colour bar. The
// profile's models are not changed; its section column and level counts are set.
void PlotDepthSection(ProfileRecord& profile, int panel, PlotFrame& frame);

// Colours and drawing of a model section's 500 x 250 value grid (row 1 at page y yFirstRow) in
// the profile's section style, with its colour bar: ZVMIN..ZVMAX (an empty range: a message and
// 0.1..1000), logarithmic with LOGCOLOR.
void drawModelSection(ProfileRecord& profile, int panel, const PlotFrame& frame, std::vector<float>& values,
                      const SectionExtent& extent, float yFirstRow, float yLastRow);

}  // namespace orva
