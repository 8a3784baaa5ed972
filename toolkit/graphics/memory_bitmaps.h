#pragma once
// The memory bitmaps (MemoryBitmapTable): 51 slots, slot i (from 0) holding bitmap handle i + 1.
// A bitmap is an image in memory that IGrSelect kind 2 makes the drawing surface
// (bitmap_surfaces.h gives its image). The public routines accept handles 1..BitmapLimit
// (toolkitState().bitmapLimit, 50; the page set-up raises it to 51 while it runs); creation may
// use all 51 slots. Failures are reported under the public routine's name: 1020 "Bitmap creation
// failed", 1021 "Invalid bitmap handle", 1036 "Cannot destroy bitmap while in use by bitmap
// viewer", 1066 "Error during bitmap put/get operation".
//
// The bitmap routines with slot arguments (from 0) return a result code instead: 0, 1021 for an
// empty slot or one out of range, 1020 when a new bitmap cannot be made. Pixel positions count
// from the top-left corner of the bitmap or surface; colours are r + 256 g + 65536 b.

#include "platform/qt/native_window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace orva {

inline constexpr int kBitmapSlots = 51;
// The most pixels a bitmap may have (256 MB of 4-byte pixels); a larger one cannot be made.
inline constexpr std::int64_t kLargestBitmapPixels = std::int64_t{1} << 26;
inline constexpr int kErrorBitmapCreation = 1020;
inline constexpr int kErrorBitmapHandle = 1021;
inline constexpr int kErrorBitmapInViewer = 1036;
inline constexpr int kErrorBitmapTransfer = 1066;

struct MemoryBitmap {
  std::unique_ptr<platform::Canvas> image;  // the bitmap; nullptr: a free slot
  std::int32_t width = 0;                   // pixels (kept when the slot is freed)
  std::int32_t height = 0;
  std::int32_t colour = 0xFFFFFF;           // the colour it was filled with at creation
};

std::array<MemoryBitmap, kBitmapSlots>& bitmapTable();

// A bitmap of width x height pixels filled with the colour (absent: palette entry 0); handle
// receives 1..51, or 0 with error 1020 when no free slot takes it.
void WBitmapCreate(int& handle, int width, int height, std::optional<int> colour = std::nullopt);
// Frees bitmap handle 1..BitmapLimit: 1021 for another handle or an empty slot, 1036 while a
// bitmap viewer shows it; nothing changes then.
void WBitmapDestroy(int handle);

// The work of WBitmapCreate without the report: the lowest free slot whose bitmap can be made.
void YYBitmapAlloc(int& handle, int width, int height, int colour);
// A bitmap image of the size filled with the colour; nullptr when it cannot be made (no size, more
// than kLargestBitmapPixels, no memory).
std::unique_ptr<platform::Canvas> YYBitmapMake(int width, int height, int colour);
// Frees slot: result 0, 1021 or 1036 as WBitmapDestroy.
void YYBitmapFree(int slot, int& result);
// For IGrSelect kind 2: the slot's size, result 0; result 1 for an empty slot.
void YYSelectBitmap(int slot, int& result, int& width, int& height);

// Bitmap routines that nothing in this program calls.
// Fills pixels x1..x2, y1..y2 with the colour (-1: the colour the bitmap was made with).
void YYBitmapFillRect(int slot, int x1, int y1, int x2, int y2, int colour, int& result);
void YYBitmapGrab(int slot, int x, int y, int width, int height, int& result);
// direction 0: bitmap (sx, sy) to the surface (tx, ty); 1: surface to bitmap.
void YYBitmapTransfer(int slot, int direction, int sx, int sy, int tx, int ty, int width, int height, int& result);
// The whole bitmap to the surface at (x, y), stretched to width x height when both are positive.
void YYBitmapDraw(int slot, int x, int y, int width, int height, int& result);
void YYBitmapPutPixels(int slot, int x1, int y1, int x2, int y2, std::span<const std::int32_t> colours, int& result);
void YYBitmapGetPixels(int slot, int x1, int y1, int x2, int y2, std::span<std::int32_t> colours, int& result);
// Colours with an alpha byte (bits 24..31) onto the surface at (x, y), width x height row-major;
// mode 0: alpha 0 opaque, 255 skipped, others blended; 1: alpha for all; 2: values with alpha
// 255 skipped, the rest blended with alpha.
void YYImagePut(std::span<const std::uint32_t> colours, int width, int height, int x, int y, int mode, int alpha);
void YYBitmapMirror(int slot, bool topToBottom, int& result);
void YYBitmapResize(int slot, int width, int height, int& result);
void YYBitmapRotate(int slot, int degrees, int& result);  // 90, 180 or 270
void YYBitmapLoadResource(int slot, int id, int& result);
void YYBitmapResourceSize(int id, int& width, int& height);
void YYBitmapRasterOp(int op);  // 0 copy, 1 or, 2 and, 3 exclusive-or
void YYStretchModeSet(int mode);
int YYStretchModeGet();
void YYBitmapSize(int slot, int& width, int& height);

}  // namespace orva
