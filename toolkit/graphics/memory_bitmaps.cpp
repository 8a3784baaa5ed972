/*
 * Keeps a fixed table of in-memory images and moves pixels between them, caller buffers and the
 * screen surface. A slot counts as used while it owns an image; bitmapAt makes that test together
 * with the range check. Copies between bitmap and screen go through copyPixels, which applies one
 * raster operation shared by all slots. Routines that change a bitmap's size build the new image
 * first and swap it in with replaceImage, so a failed build leaves the old bitmap in place. On a
 * 256-colour screen fill colours are matched to the palette, which must therefore be built first.
 */
#include "toolkit/graphics/memory_bitmaps.h"

#include "platform/qt/memory_canvas.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/bitmap_viewer.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/resources/resource_bundle.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orva {

namespace {

constexpr int kAlphaShift = 24;
constexpr int kOpaque = 0;
constexpr int kTransparent = 255;

struct BitmapRoutineSettings {
  int rasterOp = 0;     // YYBitmapRasterOp
  int stretchMode = 1;  // YYStretchModeSet
};

// One settings object serves the whole run and belongs to no slot: a raster operation set before
// one copy stays in force for later copies of other bitmaps until it is changed.
BitmapRoutineSettings& bitmapRoutineSettings() {
  static BitmapRoutineSettings settings;
  return settings;
}

bool isSlot(int slot) { return slot >= 0 && slot < kBitmapSlots; }

// The bitmap of a slot in use, nullptr for a free slot or one out of range.
MemoryBitmap* bitmapAt(int slot) {
  // The range check must come first, because the slot then indexes a std::array, which does no
  // check of its own.
  if (!isSlot(slot)) return nullptr;
  MemoryBitmap& bitmap = bitmapTable()[static_cast<std::size_t>(slot)];
  // The image pointer alone decides whether a slot is taken; width and height keep their old
  // values after a free and prove nothing.
  return bitmap.image != nullptr ? &bitmap : nullptr;
}

platform::Canvas* imageAt(int slot) { return bitmapSurface(slot); }

// The image of bitmap resource id, nullptr when there is none.
std::unique_ptr<platform::Canvas> resourceBitmap(int id) {
  const auto found = resources().bitmaps.find(id);
  if (found == resources().bitmaps.end()) return nullptr;
  // An id can be listed while its file is not found; both cases give nullptr, which the callers
  // turn into a zero size or error 1066.
  const std::optional<std::string_view> xpm = resourceFile(found->second);
  return xpm.has_value() ? platform::createXpmCanvas(*xpm) : nullptr;
}

// The colour as drawn: the nearest palette entry's on a screen with a palette.
int shownColour(int rgb) {
  // Without a 256-entry palette the colour passes through, cut to its low 24 bits so that nothing
  // above the blue byte reaches the canvas.
  if (graphicsState().deviceColours != 256) return rgb & 0xFFFFFF;
  int index = 0;
  YYNearestColour(rgb & 0xFFFFFF, index);
  int entry = 0;
  YYPaletteEntry(index, entry);
  return entry;
}

// Works bit by bit on packed colours: target 0x0000FF and source 0x00FFFF give 0x00FFFF for 1,
// 0x0000FF for 2 and 0x00FF00 for 3. Exclusive-or with the same source a second time restores the
// target.
int combined(int target, int source) {
  switch (bitmapRoutineSettings().rasterOp) {
    case 1: return target | source;
    case 2: return target & source;
    case 3: return target ^ source;
    default: return source;
  }
}

void putPixel(platform::Canvas& canvas, int x, int y, int rgb) { canvas.fillRect(x, y, x, y, rgb); }

// Copies width x height pixels from (sx, sy) of one image to (tx, ty) of another with the raster
// operation; pixels outside either image are left out.
void copyPixels(const platform::Canvas& from, int sx, int sy, platform::Canvas& to, int tx, int ty, int width, int height) {
  // The source block is read completely before the first write, so both canvases may be the same
  // one with overlapping areas. std::max keeps a negative size from becoming a huge vector length;
  // the loops then do nothing.
  std::vector<int> block(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)));
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) block[static_cast<std::size_t>(j * width + i)] = from.pixel(sx + i, sy + j);
  }
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const int source = block[static_cast<std::size_t>(j * width + i)];
      const int target = to.pixel(tx + i, ty + j);
      // A negative value marks a position outside its image. The target is tested as well, so that
      // this mark is not mixed into a colour by combined.
      if (source >= 0 && target >= 0) putPixel(to, tx + i, ty + j, combined(target, source));
    }
  }
}

// The image stretched to width x height (nearest pixel), or turned by 90, 180 or 270 degrees.
std::unique_ptr<platform::Canvas> transformed(const platform::Canvas& from, int width, int height, int degrees) {
  std::unique_ptr<platform::Canvas> to = YYBitmapMake(width, height, 0);
  if (to == nullptr) return nullptr;
  const int w = from.width();
  const int h = from.height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sx = 0, sy = 0;
      // Looks up the source pixel for each target pixel, so no target pixel is left unset. 90
      // turns anticlockwise: target (0, 0) takes the source's top-right pixel (w - 1, 0). 270
      // takes (0, h - 1) there and turns clockwise. For both, the caller must pass width and
      // height already swapped, or sx and sy leave the source.
      switch (degrees) {
        case 90: sx = w - 1 - y; sy = x; break;
        case 180: sx = w - 1 - x; sy = h - 1 - y; break;
        case 270: sx = y; sy = h - 1 - x; break;
        default:
          // Stretching 4 columns to 8 reads columns 0, 0, 1, 1, 2, 2, 3, 3. The result stays below
          // w because x is below width, and long long keeps the product from overflowing.
          sx = static_cast<int>(static_cast<long long>(x) * w / width);
          sy = static_cast<int>(static_cast<long long>(y) * h / height);
          break;
      }
      putPixel(*to, x, y, from.pixel(sx, sy));
    }
  }
  return to;
}

// Takes over the new image and destroys the old one, so a canvas pointer fetched for this slot
// earlier must not be used afterwards. The image must not be null, and its size is read before the
// move empties the pointer. The stored creation colour is not touched.
void replaceImage(MemoryBitmap& bitmap, std::unique_ptr<platform::Canvas> image) {
  bitmap.width = image->width();
  bitmap.height = image->height();
  bitmap.image = std::move(image);
}

// Alpha is the weight of the old colour, per 8-bit channel: fresh 200 over old 100 with alpha 128
// gives 200 * 127 / 255 + 100 * 128 / 255 = 99 + 50 = 149. Both quotients are cut separately, so a
// channel cannot exceed 255 and spill into the next.
int blended(int fresh, int old, int alpha) {
  int result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int n = (fresh >> shift) & 0xFF;
    const int o = (old >> shift) & 0xFF;
    result |= (n * (255 - alpha) / 255 + o * alpha / 255) << shift;
  }
  return result;
}

}  // namespace

std::array<MemoryBitmap, kBitmapSlots>& bitmapTable() {
  static std::array<MemoryBitmap, kBitmapSlots> table;
  return table;
}

// The table keeps ownership; the returned pointer is good only until the slot is freed, resized or
// rotated.
platform::Canvas* bitmapSurface(int slot) {
  MemoryBitmap* bitmap = bitmapAt(slot);
  return bitmap != nullptr ? bitmap->image.get() : nullptr;
}

std::unique_ptr<platform::Canvas> YYBitmapMake(int width, int height, int colour) {
  if (width <= 0 || height <= 0) return nullptr;
  // The product is taken in 64 bits, since 100000 x 100000 would overflow an int before the
  // comparison. 8192 x 8192 is exactly the limit and is still accepted.
  if (static_cast<std::int64_t>(width) * height > kLargestBitmapPixels) return nullptr;
  std::unique_ptr<platform::Canvas> image = platform::createMemoryCanvas(width, height, shownColour(colour));
  if (image->width() != width || image->height() != height) return nullptr;  // no memory for it
  return image;
}

void YYBitmapAlloc(int& handle, int width, int height, int colour) {
  // Cleared first, so that a full table or a failed image leaves 0, which WBitmapCreate reads as
  // failure.
  handle = 0;
  for (int slot = 0; slot < kBitmapSlots; ++slot) {
    MemoryBitmap& bitmap = bitmapTable()[static_cast<std::size_t>(slot)];
    if (bitmapAt(slot) != nullptr) continue;
    std::unique_ptr<platform::Canvas> image = YYBitmapMake(width, height, colour);
    if (image == nullptr) continue;
    // Stores the requested colour, not the palette match; YYBitmapFillRect matches it again
    // against the palette in force at that time.
    bitmap.colour = colour;
    replaceImage(bitmap, std::move(image));
    handle = slot + 1;
    return;
  }
}

void WBitmapCreate(int& handle, int width, int height, std::optional<int> colour) {
  int fill = 0;
  if (colour.has_value()) {
    fill = *colour;
  } else {
    YYPaletteEntry(0, fill);
  }
  YYBitmapAlloc(handle, width, height, fill);
  if (handle == 0) WErrorReport(kErrorBitmapCreation, "WBitmapCreate");
}

void YYBitmapFree(int slot, int& result) {
  MemoryBitmap* bitmap = bitmapAt(slot);
  if (bitmap == nullptr) {
    result = kErrorBitmapHandle;
  } else if (YYBitmapViewerOf(slot) != 0) {
    result = kErrorBitmapInViewer;
  } else {
    bitmap->image.reset();  // width, height and colour stay as they were
    result = 0;
  }
}

void WBitmapDestroy(int handle) {
  // Starts as the error, so a handle outside 1..bitmapLimit is reported without reaching the
  // table. Handle 51 passes only while the limit is raised to 51.
  int result = kErrorBitmapHandle;
  if (handle >= 1 && handle <= toolkitState().bitmapLimit) YYBitmapFree(handle - 1, result);
  if (result != 0) WErrorReport(result, "WBitmapDestroy");
}

void YYSelectBitmap(int slot, int& result, int& width, int& height) {
  width = height = 0;
  const MemoryBitmap* bitmap = bitmapAt(slot);
  // The failure code here is 1, unlike the 1021 of the other slot routines.
  result = bitmap == nullptr ? 1 : 0;
  if (bitmap == nullptr) return;
  width = bitmap->width;
  height = bitmap->height;
}

void YYBitmapFillRect(int slot, int x1, int y1, int x2, int y2, int colour, int& result) {
  platform::Canvas* image = imageAt(slot);
  result = image == nullptr ? kErrorBitmapHandle : 0;
  if (image == nullptr) return;
  const int fill = colour == -1 ? bitmapTable()[static_cast<std::size_t>(slot)].colour : colour;
  image->fillRect(x1, y1, x2, y2, shownColour(fill));
}

void YYBitmapTransfer(int slot, int direction, int sx, int sy, int tx, int ty, int width, int height, int& result) {
  platform::Canvas* image = imageAt(slot);
  platform::Canvas* surface = screenSurface();
  // An empty slot is reported ahead of a missing surface. Pixels that fall outside either image
  // are dropped by copyPixels and still count as success.
  result = image == nullptr ? kErrorBitmapHandle : (surface == nullptr ? kErrorBitmapTransfer : 0);
  if (result != 0) return;
  if (direction == 0) {
    copyPixels(*image, sx, sy, *surface, tx, ty, width, height);
  } else {
    copyPixels(*surface, sx, sy, *image, tx, ty, width, height);
  }
}

void YYBitmapGrab(int slot, int x, int y, int width, int height, int& result) {
  YYBitmapTransfer(slot, 1, x, y, 0, 0, width, height, result);
}

void YYBitmapDraw(int slot, int x, int y, int width, int height, int& result) {
  platform::Canvas* image = imageAt(slot);
  platform::Canvas* surface = screenSurface();
  result = image == nullptr ? kErrorBitmapHandle : (surface == nullptr ? kErrorBitmapTransfer : 0);
  if (result != 0) return;
  if (width <= 0 || height <= 0) {
    copyPixels(*image, 0, 0, *surface, x, y, image->width(), image->height());
    return;
  }
  // Stretching goes into a temporary image first, so the raster operation is applied once per
  // final screen pixel.
  const std::unique_ptr<platform::Canvas> stretched = transformed(*image, width, height, 0);
  if (stretched == nullptr) {
    result = kErrorBitmapTransfer;
    return;
  }
  copyPixels(*stretched, 0, 0, *surface, x, y, width, height);
}

void YYBitmapPutPixels(int slot, int x1, int y1, int x2, int y2, std::span<const std::int32_t> colours, int& result) {
  platform::Canvas* image = imageAt(slot);
  result = image == nullptr ? kErrorBitmapHandle : 0;
  if (image == nullptr) return;
  std::size_t k = 0;
  for (int y = y1; y <= y2; ++y) {
    // k runs on across rows, so the span is read row by row without gaps; when it runs out, the
    // remaining pixels keep their colours. The raster operation plays no part here.
    for (int x = x1; x <= x2 && k < colours.size(); ++x, ++k) putPixel(*image, x, y, shownColour(colours[k]));
  }
}

void YYBitmapGetPixels(int slot, int x1, int y1, int x2, int y2, std::span<std::int32_t> colours, int& result) {
  const platform::Canvas* image = imageAt(slot);
  result = image == nullptr ? kErrorBitmapHandle : 0;
  if (image == nullptr) return;
  std::size_t k = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2 && k < colours.size(); ++x, ++k) colours[k] = image->pixel(x, y);
  }
}

void YYImagePut(std::span<const std::uint32_t> colours, int width, int height, int x, int y, int mode, int alpha) {
  platform::Canvas* surface = screenSurface();
  if (surface == nullptr || width <= 0 || height <= 0) return;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Stops at the shorter of the area and the span. With width 4, value 6 lands in column 6 % 4 = 2
  // of row 6 / 4 = 1.
  for (std::size_t k = 0; k < std::min(count, colours.size()); ++k) {
    const int px = x + static_cast<int>(k % static_cast<std::size_t>(width));
    const int py = y + static_cast<int>(k / static_cast<std::size_t>(width));
    const int old = surface->pixel(px, py);
    if (old < 0) continue;
    const int own = static_cast<int>(colours[k] >> kAlphaShift);
    const int rgb = static_cast<int>(colours[k] & 0xFFFFFFU);
    int a = mode == 1 ? alpha : own;
    // In mode 2 a value's own alpha serves only as a mask, after which the common alpha takes its
    // place. A common alpha of 255 therefore draws nothing in modes 1 and 2.
    if (mode == 2) {
      if (own == kTransparent) continue;
      a = alpha;
    }
    if (a == kTransparent) continue;
    putPixel(*surface, px, py, a == kOpaque ? rgb : blended(rgb, old, a));
  }
}

void YYBitmapMirror(int slot, bool topToBottom, int& result) {
  MemoryBitmap* bitmap = bitmapAt(slot);
  platform::Canvas* image = imageAt(slot);
  result = image == nullptr ? kErrorBitmapHandle : 0;
  if (image == nullptr) return;
  // Mirroring in place would read pixels already overwritten beyond the middle, so the source is a
  // same-size copy made by transformed.
  const std::unique_ptr<platform::Canvas> copy = transformed(*image, bitmap->width, bitmap->height, 0);
  if (copy == nullptr) {
    result = kErrorBitmapCreation;
    return;
  }
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      putPixel(*image, x, y, topToBottom ? copy->pixel(x, bitmap->height - 1 - y) : copy->pixel(bitmap->width - 1 - x, y));
    }
  }
}

void YYBitmapResize(int slot, int width, int height, int& result) {
  platform::Canvas* image = imageAt(slot);
  result = image == nullptr ? kErrorBitmapHandle : 0;
  if (image == nullptr) return;
  // A width or height of 0 or less also ends here as a null image, giving error 1020 with the
  // bitmap unchanged.
  std::unique_ptr<platform::Canvas> resized = transformed(*image, width, height, 0);
  if (resized == nullptr) {
    result = kErrorBitmapCreation;
    return;
  }
  replaceImage(*bitmapAt(slot), std::move(resized));
}

void YYBitmapRotate(int slot, int degrees, int& result) {
  platform::Canvas* image = imageAt(slot);
  result = image == nullptr ? kErrorBitmapHandle : 0;
  // Another angle, 0 and 360 included, leaves the bitmap alone with result 0.
  if (image == nullptr || (degrees != 90 && degrees != 180 && degrees != 270)) return;
  const bool sidesSwap = degrees != 180;
  // A 40 x 30 bitmap becomes 30 x 40 for 90 and 270 and keeps its size for 180.
  std::unique_ptr<platform::Canvas> turned = transformed(*image, sidesSwap ? image->height() : image->width(),
                                                         sidesSwap ? image->width() : image->height(), degrees);
  if (turned == nullptr) {
    result = kErrorBitmapCreation;
    return;
  }
  replaceImage(*bitmapAt(slot), std::move(turned));
}

void YYBitmapResourceSize(int id, int& width, int& height) {
  width = height = 0;
  const std::unique_ptr<platform::Canvas> image = resourceBitmap(id);
  if (image == nullptr) return;
  width = image->width();
  height = image->height();
}

void YYBitmapLoadResource(int slot, int id, int& result) {
  platform::Canvas* image = imageAt(slot);
  result = image == nullptr ? kErrorBitmapHandle : 0;
  if (image == nullptr) return;
  const std::unique_ptr<platform::Canvas> loaded = resourceBitmap(id);
  if (loaded == nullptr) {
    result = kErrorBitmapTransfer;
    return;
  }
  // The resource has to replace the old pixels whatever operation is set, so plain copy is forced
  // and the setting put back. The early returns come before the change and need no restoring.
  const int previous = bitmapRoutineSettings().rasterOp;
  bitmapRoutineSettings().rasterOp = 0;
  // The slot keeps its size: a larger resource is cut at the right and bottom, a smaller one
  // leaves the remaining pixels as they were.
  copyPixels(*loaded, 0, 0, *image, 0, 0, image->width(), image->height());
  bitmapRoutineSettings().rasterOp = previous;
}

// A number outside 0..3 falls back to plain copy.
void YYBitmapRasterOp(int op) { bitmapRoutineSettings().rasterOp = op >= 0 && op <= 3 ? op : 0; }

void YYStretchModeSet(int mode) { bitmapRoutineSettings().stretchMode = mode >= 2 && mode <= 4 ? mode : 1; }

int YYStretchModeGet() { return bitmapRoutineSettings().stretchMode; }

void YYBitmapSize(int slot, int& width, int& height) {
  // Asks bitmapAt rather than the record, so a freed slot gives 0 x 0 although its old size is
  // still stored.
  const MemoryBitmap* bitmap = bitmapAt(slot);
  width = bitmap != nullptr ? bitmap->width : 0;
  height = bitmap != nullptr ? bitmap->height : 0;
}

}  // namespace orva
