// The screen driver's block copy (opcode 23): a block of the surface copied elsewhere on it with
// the raster operation of the drawing mode, and on request the part of the source that the copy
// did not cover painted in the background colour.

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orva {

namespace {

struct Box64 {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;  // edges included
  bool empty() const { return left > right || top > bottom; }
};

platform::PixelBox pixelBox(const Box64& box) { return {clampToInt(box.left), clampToInt(box.top), clampToInt(box.right), clampToInt(box.bottom)}; }

// The source less the destination (boxes of one size): a band above and below the overlap, and
// beside it to the left and right; the whole source when they do not overlap.
std::array<Box64, 4> uncovered(const Box64& source, const Box64& target) {
  const Box64 overlap{std::max(source.left, target.left), std::max(source.top, target.top),
                      std::min(source.right, target.right), std::min(source.bottom, target.bottom)};
  if (overlap.empty()) return {source, Box64{0, 0, -1, -1}, Box64{0, 0, -1, -1}, Box64{0, 0, -1, -1}};
  return {Box64{source.left, source.top, source.right, overlap.top - 1},
          Box64{source.left, overlap.bottom + 1, source.right, source.bottom},
          Box64{source.left, overlap.top, overlap.left - 1, overlap.bottom},
          Box64{overlap.right + 1, overlap.top, source.right, overlap.bottom}};
}

}  // namespace

void areaCopyOpcode(platform::Canvas& canvas) {
  const DeviceParams& p = deviceParams();
  const std::int64_t width = std::int64_t{p.ix[1]} - p.ix[0] + 1;
  const std::int64_t height = std::int64_t{p.iy[1]} - p.iy[0] + 1;
  if (width <= 0 || height <= 0) return;
  const std::int64_t surfaceHeight = graphicsState().surfaceHeight;
  const Box64 source{p.ix[0], surfaceHeight - p.iy[1] - 1, p.ix[1], surfaceHeight - p.iy[0] - 1};
  const std::int64_t targetTop = surfaceHeight - (std::int64_t{p.iy[2]} + p.iy[1] - p.iy[0]) - 1;
  const Box64 target{p.ix[2], targetTop, std::int64_t{p.ix[2]} + width - 1, targetTop + height - 1};
  const ScreenDriverState& driver = screenDriverState();
  const platform::PixelBox* clip = driver.clipOn ? &driver.clipBox : nullptr;
  platform::copyBlock(canvas, pixelBox(source), {clampToInt(target.left), clampToInt(target.top)}, driver.rasterOp, clip);
  if (p.code == 0) return;
  int background = 0;
  YYPaletteEntry(0, background);
  const platform::Brush erase{platform::BrushKind::Solid, background, 0};
  for (const Box64& part : uncovered(source, target)) {
    if (!part.empty()) platform::fillBox(canvas, pixelBox(part), erase, platform::RasterOp::Copy, clip);
  }
}

}  // namespace orva
