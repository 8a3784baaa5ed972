#pragma once
// The presentation graphics' state: what kind of plot is drawn and how many data sets it has, the
// data ranges, where the plot frame lies in the graphics area, the 3-D view, per-set styles,
// colours and names, and the numbered options. One record, part of the graphics state; its
// initial values are the member initialisers (IGrInitState puts them back). Reals are single
// precision as everywhere in the graphics state.

#include "base/fixed_text.h"

#include <array>
#include <cstdint>

namespace orva {

// Data sets are numbered 1..kMostDataSets.
inline constexpr int kMostDataSets = 500;

// Grid modes of a grid plot (plot type 8).
enum GridMode : int {
  kContourGrid = 0,      // contour lines or filled bands
  kSurfaceGrid = 1,      // coloured surface
  kCellGrid = 2,         // coloured cells
  kColourRangeGrid = 3,  // contour lines coloured along a colour range
};

inline constexpr int kGridPlot = 8;

// What one data set is drawn with. In contour lines: line type (-999 no line), label kind, label
// symbol, line colour, label colour, label number or symbol, label text. In filled bands: fill
// style, hatch density, hatch direction, fill colour, second colour.
struct PresentationSet {
  std::int32_t styleA = 4;
  std::int32_t styleB = 2;
  std::int32_t styleC = 0;
  std::int32_t colourA = 0;  // palette numbers or RGB values, as IGrColourN takes them
  std::int32_t colourB = 0;
  std::int32_t option5 = -1;
  FixedText<10> name;
};

// The set's initial colours: 32 (n mod 6) + 32 and + 64.
constexpr PresentationSet initialSet(int n) {
  PresentationSet set;
  set.colourA = 32 * (n % 6) + 32;
  set.colourB = 32 * (n % 6) + 64;
  return set;
}

// Kept by YYPgStateSave for YYPgStateRestore.
struct PresentationSaved {
  float areaX0 = 0.0f, areaY0 = 0.0f, areaX1 = 0.0f, areaY1 = 0.0f;
  float unitsX0 = 0.0f, unitsY0 = 0.0f, unitsX1 = 0.0f, unitsY1 = 0.0f;
  float frameLeft = 0.0f, frameBottom = 0.0f, frameRight = 0.0f, frameTop = 0.0f;
  std::int32_t outlineFill = 0;
  std::int32_t justifyHorizontal = 0;
  float slant = 0.0f;
};

struct PresentationState {
  // Plot description (IPgPlotSetup).
  std::int32_t plotType = 4;      // 1..11
  std::int32_t setCount = 500;    // 1..500
  std::int32_t nx = 1;            // points per set, or grid columns
  std::int32_t ny = 0;            // grid rows
  std::int32_t nz = 0;            // type 10 only
  float nxReal = 1.0f;            // nx as first clamped (to at least 1, not 2)
  float nyReal = 0.0f;
  float nxLess1 = 0.0f;           // nxReal - 1: 0 for a grid set up with one column
  float nyLess1 = 0.0f;
  std::int32_t optionWord = 0;
  std::int32_t is3D = 0;
  std::int32_t box3D = 0;         // -1 for 3-D grid plots (types 5, 6, 7, 8, 10)
  std::int32_t gridMode = 0;      // GridMode
  std::int32_t polarFrame = 0;
  std::int32_t smoothShading = 0;
  std::int32_t bit1Flag = 0, bit3Flag = 0, bit5Flag = 0, bit7Flag = 0, bit9Flag = 0, bit10Flag = 0;
  float boxFraction = 0.25f;      // depth of the oblique 3-D box of the axes
  float boxDepth = 0.0f;          // depth split of the 3-D projection

  // Data ranges and the frame (fractions of the user units' width and height).
  float x1 = 0.0f, x2 = 1.0f, y1 = 0.0f, y2 = 1.0f;
  float xSpan = 1.0f, ySpan = 1.0f;  // signed
  float xMin = 0.0f, xMax = 1.0f, yMin = 0.0f, yMax = 1.0f;
  float z1 = 0.0f, z2 = 1.0f, zSpan = 1.0f;
  float polarRadius = 1.0f;
  float frameLeft = 0.1f, frameRight = 0.9f, frameBottom = 0.1f, frameTop = 0.9f;
  std::int32_t logXRequested = 0, logYRequested = 0;
  std::int32_t logX = 0, logY = 0;  // active
  float logX1 = 0.0f, logX2 = 0.0f, logXSpan = 0.0f;
  float logY1 = 0.0f, logY2 = 0.0f, logYSpan = 0.0f;
  float logRadius = 0.0f, logRadiusSpan = 0.0f;
  std::int32_t preserve = 0;
  std::int32_t missingTest = 0;   // nothing in the program switches it on
  float missingValue = 0.0f;

  // 3-D view (options 7 and 8).
  float elevation = 0.5f;         // fraction 0..1 of 45 degrees
  float rotation = 0.0f;          // degrees, 0 <= rotation < 360
  float cosRotMinus45 = 0.70710677f;
  float cosRotPlus45 = 0.70710677f;

  std::array<PresentationSet, kMostDataSets> sets = [] {
    std::array<PresentationSet, kMostDataSets> all{};
    for (int n = 1; n <= kMostDataSets; ++n) all[static_cast<std::size_t>(n - 1)] = initialSet(n);
    return all;
  }();
  // Set n, 1..kMostDataSets (the caller checks the range).
  PresentationSet& set(int n) { return sets[static_cast<std::size_t>(n - 1)]; }
  const PresentationSet& set(int n) const { return sets[static_cast<std::size_t>(n - 1)]; }

  // Options. Those that no drawing reads are kept as set.
  std::array<float, 3> optionAngle{};  // options 1..3, radians
  std::array<float, 3> optionValue{};
  std::int32_t optionColourIndex = 223;  // option 4
  std::int32_t optionColourRgb = 0;
  std::int32_t lineMode = 3;             // option 6: grid lines of the surface, 0 none .. 3 both
  float option9 = 0.38f;
  float option10 = 1.5f;
  float option11 = 0.7f;                 // axis titles: distance of the X title
  float option12 = 0.8f;                 // of the Y title
  float option13 = 0.8f;                 // of the Z title
  float option14 = 0.5f;                 // of the plot title
  std::array<float, 2> option15{}, option16{};
  std::int32_t option15Enabled = 0, option16Enabled = 0;
  float option17 = 0.7f;
  std::int32_t fillSteps = 1;            // option 18: sub-steps per cell of filled bands
  std::array<std::int32_t, 2> option19{1, 1};
  std::array<float, 3> option21To23{1.0f, 1.0f, 1.0f};

  // Walls of 3-D plots (IPgPlotSetup) and the surface's grid lines (IPgSurf3Options).
  std::int32_t wallStyle = 0;
  std::array<std::int32_t, 3> wallColours{};       // base (floor), first wall, second wall
  std::array<std::int32_t, 3> wallSecondColours{};  // selected first when the wall style is 3
  std::int32_t surfaceLineColour = -3;  // -1 wire frame, -3 palette colour 0, other negative: none
  std::int32_t surfaceLinesUnfilled = 1;
  std::int32_t surfaceLineStepX = 1;
  std::int32_t surfaceLineStepY = 1;

  PresentationSaved saved;
};

// The presentation state of the graphics state.
PresentationState& presentationState();

}  // namespace orva
