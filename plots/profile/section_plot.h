#pragma once
// Section plots: one quantity of a profile as colours over distance and a vertical coordinate,
// drawn with the toolkit's presentation graphics in one of six styles (SectionStyle: 1 contour
// lines, 2 filled contours, 3 filled contours with lines, 4 coloured cells, 5 coloured cells with
// lines, 6 a coloured 3-D surface; any other value is taken as 4), with a colour bar beside it.
// The pseudosection of the data pane is PlotSection; the model sections draw through
// SectionPlotArea and SectionFrame.

#include "data/profile_record.h"
#include "util/plot_frame.h"

#include <span>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kSectionColumns = 500;  // grid of a displayed section: distance
inline constexpr int kSectionRows = 250;     // and pseudo-depth

// The pseudosection of component 1 or 2 of the profile's working copies in the pane's frame (its
// axes already drawn): rows from half the least to 1.5 times the greatest pseudo-depth within the
// frame's vertical axis, columns over the stations within its distance axis. Colours over dmin..dmax
// when dmax > dmin, else ZVMIN..ZVMAX (an empty or inverted range: a message and 0.1..1000);
// logarithmic (LOGCOLOR) for component 1 and for EM conductivity, phases 0..90 for MT and CSMT.
// Messages "NLY IS 0", "DY IS 0", "NO VALID COLOR VALUES IN (PSEUDO)SECTION" and, for a vertical
// axis that does not start above 0, "Pseudosection axis must start above 0" end the pane's drawing.
void PlotSection(ProfileRecord& profile, int component, float dmin, float dmax, PlotFrame& frame);

// The presentation plot rectangle of a section grid, in page inches: columns from xa to xb, grid
// row 1 at page y yFirstRow and the last row at yLastRow; the 20 classes' styles (mode 0 lines only,
// mode 4 filled in their colours, sectionClassColour) and names (the bounds as numbers).
void SectionPlotArea(float xa, float yFirstRow, float xb, float yLastRow, std::span<const float> bounds, int count,
                     float zmin, float zmax, int mode, bool reversed);

// The style drawn for a section style word: 1..6, any other value 4.
int sectionStyle(int style);

// Draws a 500 x 250 value grid (row after row, as the gridding routines fill it) in style 1..5
// (sectionStyle): contour lines, filled contours (with lines), coloured cells (with lines); grid
// row 1 at page y yFirstRow, the last row at yLastRow, columns from page x xa to xb. The contour and
// band classes are sectionClassBounds(zmin, zmax).
void drawSectionGrid(int style, std::span<const float> values, std::span<const int> colours, float xa,
                     float yFirstRow, float xb, float yLastRow, float zmin, float zmax, bool reversed);

// The colour numbers of a value grid over zmin..zmax (sectionColour, pinned by LPINNED); a cell
// without a value is blank, or 0 for the 3-D surface (style 6). False when no cell has a value.
bool sectionColourGrid(std::span<const float> values, float zmin, float zmax, bool reversed, int style,
                       std::vector<int>& colours);

// Logarithmic colours: the range and every value that is one become log10(|v| + 1e-20).
void logSectionValues(std::span<float> values, float& zmin, float& zmax);

// Where a section's coloured 3-D surface lies: the page rectangle of its grid (as drawSectionGrid),
// its data extent, the colour range and the two view angles.
struct SectionSurface {
  float xa = 0.0f;
  float yFirstRow = 0.0f;
  float xb = 0.0f;
  float yLastRow = 0.0f;
  float x0 = 0.0f;
  float ylo = 0.0f;
  float x1 = 0.0f;
  float yhi = 0.0f;
  float zmin = 0.0f;
  float zmax = 1.0f;
  float elevation = 0.0f;
  float rotation = 0.0f;
};

// Draws a 500 x 250 value grid as a 3-D surface coloured by its colour grid (style 6), without
// axes or titles.
void drawSectionSurface(const SectionSurface& surface, std::span<const float> values, std::span<const int> colours);

// A section grid's rectangle in data units: distances x0..x1, vertical coordinates ylo..yhi.
struct SectionExtent {
  float x0 = 0.0f;
  float x1 = 0.0f;
  float ylo = 0.0f;
  float yhi = 0.0f;
};

// The pseudosection's grid within the frame, for ny rows: the stations' distances into the
// profile's SectionGridX (SectionColumns := n); distances from the first station to the last
// within the frame's axis (the whole axis when they coincide); pseudo-depths from half the least
// to 1.5 times the greatest of the soundings within the frame's vertical axis, the rows' values
// ascending in rows (geometric on a logarithmic axis, even on a linear one). False, with nothing
// drawable: an empty range, fewer than 2 rows, or after "NLY IS 0", "DY IS 0" or "Pseudosection
// axis must start above 0" (a vertical axis that does not start above 0).
bool pseudosectionLayout(ProfileRecord& profile, const PlotFrame& frame, int ny, SectionExtent& extent,
                         std::vector<float>& rows);

// What a colour bar shows.
struct SectionScale {
  float zmin = 0.0f;  // the colour range (logarithms when logarithmic)
  float zmax = 1.0f;
  int component = 1;
  bool logarithmic = false;
  bool modelSection = false;
  std::string_view dataType;
  int style = 4;
  bool horizontal = false;           // along the top of the section instead of its right side
  bool verticalResistivity = false;  // a model section's second property is a vertical resistivity
  bool mixedConductivity = false;    // the profile joins EM conductivity with other families
};

// The colour bar of a section drawn in frame: a 0.2 in bar as long as the section's axis, with its
// own scale (decades when logarithmic, 0..90 by 15 for the MT phases), its title and its colours
// (filled bands for styles below 4, cells otherwise). along: the grid points along the bar.
void SectionFrame(const SectionScale& scale, int along, const PlotFrame& frame);

}  // namespace orva
