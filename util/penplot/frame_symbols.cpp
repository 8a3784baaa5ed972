/*
 * Draws symbols at data points by two routes. PlotPointSymbol and PlotSymbols go through
 * PlotCurve, with its slightly widened window and its test for missing points; the others use
 * forPointsInWindow, which selects by mapped position alone and hands each point to a callback.
 * The pen variants add a pen choice before each symbol, and the error variant replaces the size
 * and, for marked points, the style.
 */
#include "util/penplot/frame_symbols.h"

#include "base/counted_span.h"
#include "base/logical.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plot_symbol.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr int kMarkedStyle = 4;         // diagonal cross
constexpr float kErrorSymbolSize = 0.025f;  // in, half width and least half height
constexpr int kCycledPens = 15;         // pens 0..14

// Calls draw(i, px, py) for each of the points i < count that lies in the frame's clip window.
template <class Draw>
void forPointsInWindow(std::span<const float> x, std::span<const float> y, std::size_t count, const PlotFrame& f,
                       Draw draw) {
  for (std::size_t i = 0; i < count; ++i) {
    const float px = DataToPaperX(x[i], f);
    const float py = DataToPaperY(y[i], f);
    if (f.ClipLowX <= px && px <= f.ClipHighX && f.ClipLowY <= py && py <= f.ClipHighY) draw(i, px, py);
  }
}

// Symbols of the frame's size at the points in the window, each after penOf(i) chose its pen.
template <class PenOf>
void symbolsInPens(std::span<const float> x, std::span<const float> y, std::size_t count, const PlotFrame& frame,
                   PenOf penOf) {
  // Read before the first NewPen, so that the caller's pen can be selected again after the last
  // symbol.
  int pen = 0;
  CurrentPen(pen);
  const float size = frameSymbolSize(frame);
  forPointsInWindow(x, y, count, frame, [&](std::size_t i, float px, float py) {
    NewPen(penOf(i));
    PlotSymbol(px, py, size, size, alternativeSymbol(y[i], frame), frame);
  });
  NewPen(pen);
}

float errorHalfHeight(float err, const PlotFrame& f) {
  // Also takes a NaN error, which then gets the least size.
  if (!(err > 0.0f)) return kErrorSymbolSize;
  float h = 0.0f;
  if (isTrue(f.YLogarithmic)) {
    // An error of 100 percent is a factor of 2, so log10(2) = 0.301 decades; at 2 inches per
    // decade that is about 0.6 inch.
    h = std::log10(1.0f + 0.01f * err) * f.YInchesPerUnit;
    if (f.YScale > 0.0f) h *= f.YScale;
  } else {
    // Here the error counts in data units: 2 at a scale of 0.05 inch per unit gives 0.1 inch.
    h = err * std::fabs(f.YScale);
  }
  // A reversed logarithmic axis has negative inches per decade, hence the magnitude; a height of
  // 0.005 is raised to 0.025.
  return std::max(std::fabs(h), kErrorSymbolSize);
}

}  // namespace

void SetSymbolStyle(int style, PlotFrame& frame) { frame.SymbolStyle = style; }

void PlotPointSymbol(float x, float y, PlotFrame& frame) {
  // The spans view the by-value parameters, which live until the call returns.
  PlotCurve(std::span<const float>(&x, 1), std::span<const float>(&y, 1), 1, true, frame);
}

void PlotSymbols(std::span<const float> x, std::span<const float> y, int n, PlotFrame& frame) {
  PlotCurve(x, y, n, true, frame);
}

void PlotSymbolsAt(std::span<const float> x, std::span<const float> y, int n, const PlotFrame& frame) {
  const float size = frameSymbolSize(frame);
  forPointsInWindow(x, y, static_cast<std::size_t>(commonCount(n, x, y)), frame,
                    [&](std::size_t i, float px, float py) {
                      PlotSymbol(px, py, size, size, alternativeSymbol(y[i], frame), frame);
                    });
}

void PlotSymbolsPenList(std::span<const float> x, std::span<const float> y, std::span<const int> pens, int n,
                        const PlotFrame& frame) {
  // The length of pens also limits the count, which keeps pens[i] in range.
  symbolsInPens(x, y, static_cast<std::size_t>(commonCount(n, x, y, pens)), frame,
                [&](std::size_t i) { return pens[i]; });
}

void PlotSymbolsCycledPens(std::span<const float> x, std::span<const float> y, int n, const PlotFrame& frame) {
  // The pen follows the point's index, not the number of symbols drawn: point 15 gets pen 0 again,
  // and a point outside the window still uses up its pen.
  symbolsInPens(x, y, static_cast<std::size_t>(commonCount(n, x, y)), frame,
                [](std::size_t i) { return static_cast<int>(i % kCycledPens); });
}

void PlotErrorSymbols(std::span<const float> x, std::span<const float> y, std::span<const float> err,
                      std::span<const bool> marks, int n, const PlotFrame& frame) {
  // The style is changed in a copy, since the caller's frame is const and unmarked points still
  // need its own style.
  PlotFrame marked = frame;
  marked.SymbolStyle = kMarkedStyle;
  forPointsInWindow(x, y, static_cast<std::size_t>(commonCount(n, x, y, err, marks)), frame,
                    [&](std::size_t i, float px, float py) {
                      PlotSymbol(px, py, kErrorSymbolSize, errorHalfHeight(err[i], frame), alternativeSymbol(y[i], frame),
                                 marks[i] ? marked : frame);
                    });
}

}  // namespace orva
