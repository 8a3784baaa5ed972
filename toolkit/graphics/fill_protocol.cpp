/*
 * Coordinates the fills that a device does not finish alone: it draws polygon outlines, chooses
 * between solid and two-colour opcodes, switches colours between passes and runs software drawing
 * for one destination at a time. drawSoftwareParts isolates a destination by clearing the other's
 * active flag in the shared graphics state. YYMixedFillPass, called from within such a part, reads
 * the destination's soft-fill request and keeps the colours until the second pass ends.
 */
#include "toolkit/graphics/fill_protocol.h"

#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hatch_spacing.h"
#include "toolkit/graphics/lines.h"

#include <algorithm>
#include <cstddef>

namespace orva {

namespace {


// The colours kept aside between the two passes of a two-colour fill.
struct KeptColours {
  int prevIndex = 0, prevRgb = 0, prevDevColour = 0;
  int curIndex = 0, curRgb = 0, curDevColour = 0;
};

KeptColours& keptColours() {
  static KeptColours kept;
  return kept;
}

}  // namespace

void YYPolygonOutline(int n, bool closed) {
  if (graphicsState().outlineFill == 0) return;
  const VertexBuffers& v = vertexBuffers();
  // The count is held to what both buffers contain, so a negative n or buffers shorter than n
  // cannot lead to reads past the end.
  const std::size_t count = std::min({static_cast<std::size_t>(n < 0 ? 0 : n), v.VertexX.size(), v.VertexY.size()});
  if (count == 0) return;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    YYLineDrawDevice(v.VertexX[i], v.VertexY[i], v.VertexX[i + 1], v.VertexY[i + 1]);
  }
  if (closed) YYLineDrawDevice(v.VertexX[count - 1], v.VertexY[count - 1], v.VertexX[0], v.VertexY[0]);
}

void YYMixedFillOpcode(int solidOpcode, int& opcode) {
  const GraphicsState& s = graphicsState();
  if (s.hatchStyle != kTwoColourFill) return;
  bool same = false;
  // The comparison follows how colours are told apart: device colours with three or more,
  // otherwise RGB values or indices by colour model.
  if (s.deviceColours >= 3) {
    same = s.prevDevColour == s.curDevColour;
  } else if (s.colourModel == kRgbModel) {
    same = s.prevRgb == s.curRgb;
  } else {
    same = s.prevIndex == s.curIndex;
  }
  if (same) opcode = solidOpcode;
}

void YYMixedFillPass(int destination, int& pass) {
  const GraphicsState& s = graphicsState();
  const bool hardcopy = destination == kHardcopyDestination;
  const int request = hardcopy ? s.softFillHardcopy : s.softFillScreen;
  if (request != kTwoColourSoftFill || s.hatchStyle != kTwoColourFill) return;
  const int target = hardcopy ? kColourHardcopySide : kColourScreenSide;
  const int colours = hardcopy ? s.hardcopyInfo.colourCount : s.deviceColours;
  KeptColours& kept = keptColours();
  if (pass == 1) {
    if (colours == 1) return;
    kept = {s.prevIndex, s.prevRgb, s.prevDevColour, s.curIndex, s.curRgb, s.curDevColour};
    // On a two-colour device a current index other than 0 is paired with index 0; otherwise the
    // second pass uses the previous colour.
    if (colours == 2 && s.curIndex != 0) {
      YYColourRestore(0, 0, 0, target);
    } else {
      YYColourRestore(kept.prevIndex, kept.prevRgb, kept.prevDevColour, target);
    }
    pass = 2;
  } else if (pass == 2) {
    YYColourRestore(kept.prevIndex, kept.prevRgb, kept.prevDevColour, target);
    YYColourRestore(kept.curIndex, kept.curRgb, kept.curDevColour, target);
    pass = 3;
  }
}

void drawSoftwareParts(FunctionRef<bool(int destination)> part) {
  GraphicsState& s = graphicsState();
  const int screenOn = s.screenOn;
  const int hardcopyOpen = s.hardcopyOpen;
  const bool filledByDevice = s.hatchStyle >= kTwoColourFill;
  bool going = true;
  if (screenOn >= 1 && (!filledByDevice || s.softFillScreen != 0)) {
    s.hardcopyOpen = 0;
    going = part(kScreenDestination);
    // Cleared only after the part has run, because YYMixedFillPass reads the request to decide on
    // a second pass.
    s.softFillScreen = 0;
    s.hardcopyOpen = hardcopyOpen;
    s.screenOn = screenOn;
  }
  // A false result from the screen part cancels the hardcopy part as well.
  if (going && hardcopyOpen >= 1 && (!filledByDevice || s.softFillHardcopy != 0)) {
    s.screenOn = 0;
    part(kHardcopyDestination);
    s.softFillHardcopy = 0;
  }
  // Both flags and requests are reset on every path, so a request left from this shape cannot
  // start a software fill for the next.
  s.screenOn = screenOn;
  s.hardcopyOpen = hardcopyOpen;
  s.softFillScreen = 0;
  s.softFillHardcopy = 0;
}

}  // namespace orva
