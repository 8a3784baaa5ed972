#pragma once
// The placement and scaling of one plot panel on the plotting page (10 in wide, 8 in high, y
// upwards): 37 four-byte words, copied whole and stored in the binary files as 148 bytes in this
// order. Page quantities are inches; frame-relative positions are measured from the origin.
//
// Words are numbered 0..36 below (the page-to-data formulas elsewhere number them 1..37: add one).
// A frame is a plain value that owns nothing.

#include "base/logical.h"

#include <cstddef>
#include <cstdint>

namespace orva {

struct PlotFrame {
  float XOrigin = 0.0f;            // 0: page x of the origin, from the left page edge, in
  float YOrigin = 0.0f;            // 1: page y of the origin, from the bottom page edge, in
  float XInchesPerUnit = 0.0f;     // 2: x length per division (linear) or decade (log); < 0 leftward
  float YInchesPerUnit = 0.0f;     // 3: y length per division or decade; < 0 downward
  float XStart = 0.0f;             // 4: data value at the origin (linear x axis)
  float YStart = 0.0f;             // 5: as word 4 for y
  float XStep = 0.0f;              // 6: data units per x division; 0 on a log axis
  float YStep = 0.0f;              // 7: as word 6 for y
  float XOffset = 0.0f;            // 8: offset of the x transform, in (derived)
  float YOffset = 0.0f;            // 9: offset of the y transform, in (derived)
  float XScale = 0.0f;             // 10: in per data unit (1 on a log axis) (derived)
  float YScale = 0.0f;             // 11: as word 10 for y (derived)
  float TickLengthLimit = 0.0f;    // 12: upper limit of the tick length when LimitTicks, in
  float LeftLabelExtent = 0.0f;    // 13: leftmost x reached by the left-axis labels, in
  float RightLabelExtent = 0.0f;   // 14: rightmost x reached by the right-axis labels, in
  float BottomLabelExtent = 0.0f;  // 15: lowest y reached by the bottom-axis labels, in
  float ClipLowX = 0.0f;           // 16: clip window, frame-relative, in (derived)
  float ClipHighX = 0.0f;          // 17
  float ClipLowY = 0.0f;           // 18
  float ClipHighY = 0.0f;          // 19
  std::int32_t XDivisions = 0;     // 20: x divisions (linear) or decades (log)
  std::int32_t YDivisions = 0;     // 21: y divisions or decades
  std::int32_t XDecadeOrMinor = 0;  // 22: exponent of the lowest x decade (log) or minor
                                    //     subdivisions per division (linear)
  std::int32_t YDecadeOrMinor = 0;  // 23: as word 22 for y
  std::int32_t SymbolStyle = 0;     // 24: symbol style code for points drawn through the frame
  std::int32_t Reserved1 = 0;       // 25: no meaning; carried unchanged
  std::int32_t Reserved2 = 0;       // 26: no meaning; carried unchanged
  Logical XLogarithmic = kFalse;    // 27: the x axis is logarithmic
  Logical YLogarithmic = kFalse;    // 28: the y axis is logarithmic
  Logical LimitTicks = kFalse;      // 29: limit the tick length to word 12
  Logical AlternateSymbols = kFalse;  // 30: symbols in the form of negative log-axis values
  Logical UnbrokenCurves = kFalse;    // 31: no new segment where the abscissa turns back
  Logical SingleOutline = kFalse;     // 32: one outline even for frames over 12 x 7 in
  Logical AnnotateBottom = kFalse;    // 33: tick labels below the frame
  Logical AnnotateLeft = kFalse;      // 34
  Logical AnnotateRight = kFalse;     // 35
  Logical AnnotateTop = kFalse;       // 36
};

inline constexpr int kPlotFrameWords = 37;
static_assert(sizeof(float) == 4 && sizeof(Logical) == 4);
static_assert(sizeof(PlotFrame) == kPlotFrameWords * 4, "a frame is 37 four-byte words, no padding");
static_assert(offsetof(PlotFrame, XDivisions) == 20 * 4 && offsetof(PlotFrame, XLogarithmic) == 27 * 4 &&
                  offsetof(PlotFrame, AnnotateTop) == 36 * 4,
              "each field is the word its comment numbers");

}  // namespace orva
