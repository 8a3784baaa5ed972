#include "util/penplot/plot_symbol.h"

#include "util/penplot/pen_plotter.h"

#include <initializer_list>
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

void drawPaths(float x, float y, float a, float b, std::initializer_list<Path> paths) {
  for (const Path& path : paths) {
    bool first = true;
    for (const Corner& corner : path) {
      PlotPen(x + corner.u * a, y + corner.v * b, first ? kPenUp : kPenDown);
      first = false;
    }
  }
  PlotPen(x, y, kPenUp);
}

}  // namespace

void PlotSymbol(float x, float y, float halfWidth, float halfHeight, bool alternative, const PlotFrame& frame) {
  const float a = halfWidth;
  const float b = halfHeight;
  switch (frame.SymbolStyle) {
    case 1:
      drawPaths(x, y, a, b, {kSquare});
      break;
    case 2:
      drawPaths(x, y, a, b, {kDiamond});
      break;
    case 3:
      drawPaths(x, y, a, b, {kHorizontal, kVertical});
      break;
    case 4:
      drawPaths(x, y, a, b, {kRisingDiagonal, kFallingDiagonal});
      break;
    case 5:
      drawPaths(x, y, a, b, {kSquare, kRisingDiagonal, kFallingDiagonal});
      break;
    case 6:
      drawPaths(x, y, a, b, {kDiamond, kSquare});
      break;
    case 7:
      drawPaths(x, y, a, b, {kHorizontal, kVertical, kDiamond});
      break;
    case 8:
      drawPaths(x, y, a, b, {kRisingDiagonal, kFallingDiagonal, kHorizontal, kVertical});
      break;
    case 9:
      drawPaths(x, y, a, b, {kTriangleUp});
      break;
    case 10:
      drawPaths(x, y, a, b, {kTriangleHanging});
      break;
    case 11:
      drawPaths(x, y, a, b, {kTriangleRight});
      break;
    default:
      drawPaths(x, y, a, b, {alternative ? Path(kDiamond) : Path(kSquare)});
      break;
  }
}

}  // namespace orva
