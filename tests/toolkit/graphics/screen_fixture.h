#pragma once
// Shared set-up of the screen driver's tests: a root window (whose opening initialises the graphics
// state and the driver), and a memory bitmap of 64 x 48 pixels as the destination, cleared to
// white. Opcodes go straight to the driver; pixels are read back from the bitmap's image with rows
// from the top (row = 47 - y).

#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/screen_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace orva::testing_support {

inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0x000000;
inline constexpr int kRed = 0x0000FF;
inline constexpr int kBlue = 0xFF0000;

using PixelSet = std::set<std::pair<int, int>>;  // (x, row)

// The smallest box around a set of pixels (rows from the top).
struct Extent {
  int left = 1000, top = 1000, right = -1, bottom = -1;
  bool operator==(const Extent&) const = default;
};

inline Extent extentOf(const PixelSet& pixels) {
  Extent e;
  for (const auto& [x, r] : pixels) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, r);
    e.bottom = std::max(e.bottom, r);
  }
  return e;
}

class ScreenTest : public WindowTest {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;

  void SetUp() override {
    WindowTest::SetUp();
    openRoot(400, 300);
    int handle = 0;
    WBitmapCreate(handle, kWidth, kHeight);
    IGrSelect(kDestBitmap, 1);
    IGrPrintImage(kOpClearSurface);
    IGrTrueColour(24);
    clearError();
  }

  void TearDown() override {
    IGrTrueColour(0);
    IGrDrawMode("C");
    YYLineTypeSet(0);
    IGrPenWidth(1);
    bitmapTable() = {};
    WindowTest::TearDown();
  }

  static int row(int y) { return kHeight - y - 1; }
  static platform::Canvas& image() { return *bitmapSurface(0); }
  static int pixel(int x, int rowFromTop) { return image().pixel(x, rowFromTop); }
  static DeviceParams& params() { return deviceParams(); }

  // The colour of what follows (an RGB value).
  static void colour(int rgb) { IGrColourN(rgb); }

  static void line(int x1, int y1, int x2, int y2) {
    params().ix = {x1, x2, 0, 0};
    params().iy = {y1, y2, 0, 0};
    IGrPrintImage(kOpLine);
  }

  // Opcode with the points in the vertex buffers (polylines, polygons).
  static void withVertices(int opcode, const std::vector<std::pair<float, float>>& points) {
    VertexBuffers& v = vertexBuffers();
    v.VertexX.clear();
    v.VertexY.clear();
    for (const auto& [x, y] : points) {
      v.VertexX.push_back(x);
      v.VertexY.push_back(y);
    }
    params().count = static_cast<int>(points.size());
    IGrPrintImage(opcode);
  }

  // The pixels that are not the colour.
  static PixelSet pixelsNot(int background = kWhite) {
    PixelSet found;
    for (int r = 0; r < kHeight; ++r) {
      for (int x = 0; x < kWidth; ++x) {
        if (pixel(x, r) != background) found.insert({x, r});
      }
    }
    return found;
  }

  // Every pixel of the image, row by row.
  static std::vector<int> snapshot() {
    std::vector<int> all;
    for (int r = 0; r < kHeight; ++r) {
      for (int x = 0; x < kWidth; ++x) all.push_back(pixel(x, r));
    }
    return all;
  }

  // A pattern of colours over the whole image, so that exclusive-or drawing has something to change.
  static void paintPattern() {
    for (int r = 0; r < kHeight; ++r) {
      for (int x = 0; x < kWidth; ++x) {
        image().fillRect(x, r, x, r, static_cast<int>((static_cast<unsigned>(x * 37 + r * 101) * 2654435u) & 0xFFFFFFu));
      }
    }
  }
};

}  // namespace orva::testing_support
