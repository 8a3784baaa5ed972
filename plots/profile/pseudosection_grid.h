#pragma once
// The pseudosection of a profile's data: a grid of nx columns along the profile by ny rows of
// pseudo-depth (the soundings' own abscissae: spacing, time or frequency, or for EM conductivity
// the effective penetration depth), rows spaced geometrically, values interpolated linearly
// between the abscissae of each sounding and then between the stations.

#include "data/record_list.h"
#include "data/sounding_record.h"

#include <span>

namespace orva {

// The pseudo-depth of point j of a sounding: its abscissa in its plotted column (abscissaColumn),
// for "EM Conductivity Data" the penetration depth EmsDepthRoot(spacing, height, orientation)
// (orientation 'V' or 'H'); 1e20 where the arrays hold no such point.
float pseudoDepth(const SoundingRecord& sounding, int j, char orientation);

// Widens ymin and ymax by the pseudo-depths ('V' for EM conductivity) of every point of soundings
// 1..n (values that are no numbers or above 1e10 are left out). first: 0 on entry, becomes the
// first sounding; same: true on entry, cleared when a later sounding differs from the first in
// point count, DataTypeName or an abscissa of the plotted column.
void SectionValueRange(const RecordList<SoundingRecord>& soundings, int n, float& ymin, float& ymax, int& first,
                       bool& same);

// Fills grid (nx * ny values, column j and row r at (r - 1) nx + (j - 1)): the row of pseudo-depth
// y = y0 ratio^(r - 1) is row r for "Magnetotelluric Data" and "Controlled Source MT" (lowest
// frequency first), row ny + 1 - r for every other type (largest pseudo-depth first). Each
// station's value at y: the shown value (TemApparentRes) of the component over the points of its
// first sweep, held at the end values beyond its abscissae and interpolated linearly between
// them (magnitudes for the land TEM types); a sounding without sweeps or points gives 1e20. Column
// j holds the station values interpolated linearly at distance x0 + (j - 1) dx (end values held).
// Nothing is read beyond what the soundings' arrays hold.
void PseudosectionGrid(std::span<float> grid, RecordList<SoundingRecord>& soundings, int component,
                       std::span<const float> distances, int n, float x0, float y0, float dx, float ratio, int nx,
                       int ny);

// The same with the pseudo-depths of the rows given (rows.size() rows, counted from the smallest
// value), as a section on a linear pseudo-depth axis spaces them evenly.
void PseudosectionGridRows(std::span<float> grid, RecordList<SoundingRecord>& soundings, int component,
                           std::span<const float> distances, int n, float x0, float dx, std::span<const float> rows,
                           int nx);

}  // namespace orva
