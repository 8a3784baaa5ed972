// Bad input to the drawing routines: frames of no size or with words that are no numbers, data
// that are no numbers or infinite, non-positive values on logarithmic axes, counts far beyond the
// arrays. Nothing crashes or hangs, and nothing that is not a number reaches a device.

#include "tests/support/special_floats.h"
#include "tests/util/penplot/plotter_fixture.h"
#include "util/penplot/dashed_curve.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_fills.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"
#include "util/penplot/pen_ellipse.h"
#include "util/penplot/pen_fills.h"
#include "util/penplot/plotted_text.h"

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;
using testing_support::PlotterTest;
using testing_support::RecordedCommand;
using testing_support::RecordingDevice;

constexpr float kInf = std::numeric_limits<float>::infinity();

// A command can carry coordinates in its parameter block or in its vertex lists, so both are
// searched. The block's arrays are read to their ends, whether or not the opcode uses each
// element; a stale value from an earlier command would therefore count as a failure.
bool allFinite(const RecordedCommand& c) {
  for (const float v : c.params.x) {
    if (!std::isfinite(v)) return false;
  }
  for (const float v : c.params.y) {
    if (!std::isfinite(v)) return false;
  }
  for (const float v : c.vertexX) {
    if (!std::isfinite(v)) return false;
  }
  for (const float v : c.vertexY) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// The sound starting point: each row below spoils a fresh copy, so it differs from this frame just
// in the fields that row sets. The axes span 4 divisions of 2, that is 8 units.
PlotFrame goodFrame() {
  PlotFrame f{};
  f.XOrigin = f.YOrigin = 1.0f;
  f.XInchesPerUnit = f.YInchesPerUnit = 1.0f;
  f.XStep = f.YStep = 2.0f;
  f.XDivisions = f.YDivisions = 4;
  f.XDecadeOrMinor = f.YDecadeOrMinor = 5;
  return f;
}

using BadInput = PlotterTest;

// Runs one fixed series of calls on each spoiled frame and inspects the three devices after every
// call, so a failure names the frame, the opcode and the routine.
TEST_F(BadInput, NothingThatIsNotANumberReachesADevice) {
  struct Row {
    std::string name;
    void (*spoil)(PlotFrame&);
  };
  const Row frames[] = {
      {"a sound frame", [](PlotFrame&) {}},
      {"no width", [](PlotFrame& f) { f.XInchesPerUnit = 0.0f; }},
      {"a linear step of 0", [](PlotFrame& f) { f.YStep = 0.0f; }},
      {"no width and a step of 0", [](PlotFrame& f) { f.XInchesPerUnit = f.XStep = 0.0f; }},
      {"a start that is no number", [](PlotFrame& f) { f.XStart = kNaN; }},
      {"an infinite length", [](PlotFrame& f) { f.YInchesPerUnit = kInf; }},
      {"logarithmic axes", [](PlotFrame& f) { f.XLogarithmic = f.YLogarithmic = kTrue; }},
      {"decade words from a broken file",
       [](PlotFrame& f) {
         // Adding these two words as ints would overflow, and a loop over the divisions would run
         // about two thousand million times.
         f.XLogarithmic = kTrue;
         f.XDecadeOrMinor = INT_MAX;
         f.XDivisions = INT_MAX;
       }},
      {"an origin that is no number", [](PlotFrame& f) { f.XOrigin = kNaN; }},
  };
  // Six of the twelve points are finite in both coordinates. The last two x values are finite, yet
  // their difference of 6e38 exceeds the largest float, so an infinity can also arise in the
  // arithmetic between sound points.
  const std::vector<float> x = {1.0f, kNaN, 3.0f, kInf, -kInf, 0.0f, -4.0f, 1e20f, 5.0f, 7.0f, 3e38f, -3e38f};
  const std::vector<float> y = {0.5f, 2.0f, kNaN, 1.0f, 6.0f, -kInf, 0.0f, 3.0f, -2.0f, kInf, 1e-30f, 8.0f};
  for (const Row& row : frames) {
    SCOPED_TRACE(row.name);
    PlotFrame f = goodFrame();
    row.spoil(f);
    // Comes after the spoiling so that the scales are set from the damaged fields.
    SetPlotScales(f);
    const int n = static_cast<int>(x.size());
    float x1 = kNaN, y1 = 1.0f, x2 = 2.0f, y2 = kInf, width = 0.0f;
    // Order matters, since the lambdas share f by reference and some entries prepare later ones:
    // the symbol style of 9 stays set for the following curves, the clip window is cleared before
    // the dashes of 1e-30, and the last curve is drawn in the frame ZoomFrame leaves. Counts of
    // INT_MAX are passed with vectors of twelve elements.
    const std::vector<std::function<void()>> calls = {
        [&] { PlotPen(f.XOrigin, f.YOrigin, -3, f.XOrigin, f.YOrigin); },
        [&] { PlotCurve(x, y, n, false, f); },
        [&] { PlotCurve(x, y, INT_MAX, true, f); },
        [&] { f.SymbolStyle = 9; },
        [&] { PlotPolyline(x, y, n, true, f); },
        [&] { PlotPolyline(x, y, n, false, f); },
        [&] { PlotDashed(x, y, INT_MAX, 0.03f, 0.07f, f); },
        [&] { PlotDashed(x, y, n, kNaN, -1.0f, f); },
        [&] { ClearClipWindow(); },
        [&] { PlotDashed(x, y, n, 1e-30f, 1e-30f, f); },
        [&] { FillDataPolygon(x, y, n, 3, f); },
        [&] { FillFrameBox(x1, y1, x2, y2, width, 3, f); },
        [&] { DrawToData(kInf, 1.0f, f); },
        [&] { MoveToData(2.0f, kNaN, f); },
        [&] { DrawToData(-1.0f, 0.0f, f); },
        [&] { PlotEllipse(1.0f, 1.0f, kInf, 2.0f, INT_MAX); },
        [&] { FillPolygon(x, y, n, 4); },
        [&] { PlotTextFit(kNaN, 1.0f, 0.2f, "TEXT", 0.0f, 4, -1.0f); },
        [&] { PlotTextLeft(1.0f, 1.0f, kInf, "TEXT", kInf, 4); },
        [&] { PlotText(1.0f, 1.0f, kInf, "TEXT", 0.0f, 4); },
        [&] { PlotTextRight(1.0f, 1.0f, kNaN, "TEXT", 0.0f, 4); },
        [&] { PlotTextWidth(kInf, "TEXT", 0.0f, 4); },
        [&] { PlotText(1.0f, 1.0f, 0.2f, "TEXT", kNaN, 4); },
        [&] { ZoomFrame(-5, 20000, INT_MAX, INT_MIN, f); },
        [&] { PlotCurve(x, y, n, false, f); },
    };
    for (const auto& call : calls) {
      commandsOf(call);  // from a cleared parameter block: what is in it was put there by this call
      // A call that sends no command passes as well; drawing nothing is an acceptable answer to
      // bad input.
      for (const RecordingDevice* device : {&devices.screen, &devices.recorder, &devices.hardcopy}) {
        for (const RecordedCommand& command : device->commands) {
          EXPECT_TRUE(allFinite(command)) << "opcode " << command.opcode << " from " << command.routineName;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orva
