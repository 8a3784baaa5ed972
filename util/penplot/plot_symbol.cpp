#include "util/penplot/plot_symbol.h"

#include "base/logical.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace orva {
namespace {

// Symbol corners in units of the half sizes, relative to the symbol's point.
struct Corner {
  float u;
  float v;
};

// A stroke: a pen-up move to its first corner, pen-down moves through the others.
using Path = std::span<const Corner>;

constexpr Corner kSquare[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr Corner kDiamond[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Corner kHorizontal[] = {{-1, 0}, {1, 0}};
constexpr Corner kVertical[] = {{0, -1}, {0, 1}};
constexpr Corner kRisingDiagonal[] = {{-1, -1}, {1, 1}};
constexpr Corner kFallingDiagonal[] = {{-1, 1}, {1, -1}};
constexpr Corner kTriangleUp[] = {{-1, -1}, {1, -1}, {0, 1}, {-1, -1}};
constexpr Corner kTriangleHanging[] = {{-1, 2}, {1, 2}, {0, 0}, {-1, 2}};
constexpr Corner kTriangleRight[] = {{-2, -1}, {-2, 1}, {0, 0}, {-2, -1}};

// The strokes of a symbol style: up to four paths.
struct SymbolShape {
  std::array<Path, 4> paths{};
  std::size_t count = 0;
};

SymbolShape shapeOf(int style, bool alternative) {
  switch (style) {
    case 1: return {{Path(kSquare)}, 1};
    case 2: return {{Path(kDiamond)}, 1};
    case 3: return {{Path(kHorizontal), Path(kVertical)}, 2};
    case 4: return {{Path(kRisingDiagonal), Path(kFallingDiagonal)}, 2};
    case 5: return {{Path(kSquare), Path(kRisingDiagonal), Path(kFallingDiagonal)}, 3};
    case 6: return {{Path(kDiamond), Path(kSquare)}, 2};
    case 7: return {{Path(kHorizontal), Path(kVertical), Path(kDiamond)}, 3};
    case 8: return {{Path(kRisingDiagonal), Path(kFallingDiagonal), Path(kHorizontal), Path(kVertical)}, 4};
    case 9: return {{Path(kTriangleUp)}, 1};
    case 10: return {{Path(kTriangleHanging)}, 1};
    case 11: return {{Path(kTriangleRight)}, 1};
    default: return {{alternative ? Path(kDiamond) : Path(kSquare)}, 1};
  }
}

// The symbol's strokes through move(x, y, pen), ending with a pen-up move back to (x, y).
template <class Move>
void drawSymbol(float x, float y, float a, float b, const SymbolShape& shape, Move move) {
  for (std::size_t k = 0; k < shape.count; ++k) {
    bool first = true;
    for (const Corner& corner : shape.paths[k]) {
      move(x + corner.u * a, y + corner.v * b, first ? kPenUp : kPenDown);
      first = false;
    }
  }
  move(x, y, kPenUp);
}

constexpr float kLargestSymbol = 0.03f;         // in
constexpr float kDefaultSymbolFactor = 0.01f;   // symbol half size per inch of the window's side

// The factor SetSymbolFactor stored; 0 until it is called.
float& storedSymbolFactor() {
  static float factor = 0.0f;
  return factor;
}

}  // namespace

void SetSymbolFactor(float factor) { storedSymbolFactor() = factor; }

float SymbolFactor() {
  const float factor = storedSymbolFactor();
  return factor > 0.0f ? factor : kDefaultSymbolFactor;
}

void PlotSymbol(float x, float y, float halfWidth, float halfHeight, bool alternative, const PlotFrame& frame) {
  drawSymbol(x, y, halfWidth, halfHeight, shapeOf(frame.SymbolStyle, alternative),
             [](float px, float py, int pen) { PlotPen(px, py, pen); });
}

void PlotSymbolClipped(float x, float y, float halfWidth, float halfHeight, bool alternative, PlotFrame& frame) {
  drawSymbol(x, y, halfWidth, halfHeight, shapeOf(frame.SymbolStyle, alternative),
             [&frame](float px, float py, int pen) { ClippedPlot(px, py, pen, frame); });
}

float frameSymbolSize(const PlotFrame& frame) {
  const float area = (frame.ClipHighX - frame.ClipLowX) * (frame.ClipHighY - frame.ClipLowY);
  return std::min(kLargestSymbol, std::sqrt(std::fabs(area) + 1e-30f) * SymbolFactor());
}

bool alternativeSymbol(float y, const PlotFrame& frame) {
  return (isTrue(frame.YLogarithmic) && y < 0.0f) || isTrue(frame.AlternateSymbols);
}

}  // namespace orva
