#pragma once
// Stand-ins for the hardcopy drivers and memory bitmaps until they exist: the hardcopy option
// words, IGrHardCopy, IGrHardCopyOption, IGrHardCopyInfo, WHardcopyOptions, YYDriverDispatch, and
// the memory-bitmap slots of
// YYSelectBitmap. YYDriverDispatch hands each opcode to the hardcopy device installed in
// graphicsDevices() (none by default). The hardcopy subsystem replaces this file and
// hardcopy_standin.cpp.

#include "base/fixed_text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orva {

inline constexpr int kHardCopyOptionCount = 29;     // codes 1..29
inline constexpr int kHardCopyExtraOptionCount = 9;  // codes 101..109
inline constexpr int kFirstExtraOption = 101;
inline constexpr int kHardCopyPenWidthOption = 9;

struct HardCopyOptions {
  std::array<std::int32_t, kHardCopyOptionCount> options{};  // element 0 is code 1
  std::array<std::int32_t, kHardCopyExtraOptionCount> extraOptions{};  // element 0 is code 101
  FixedText<260> fileName;   // the output file
  std::int32_t driverCode = 0;   // device code of the last initialised driver, 0 none
  std::int32_t pagePending = 0;  // 1: something was drawn on the page since it began
};

HardCopyOptions& hardCopyOptions();

// The hardcopy driver of the selected device.
void YYDriverDispatch(int opcode);

// With the single letter "S": closes an open hardcopy (opcode 20 when a page is pending, then
// 19; `hardcopyOpen` becomes 0). Any other option also opens a new hardcopy (`hardcopyOpen` 1,
// opcode 1 with code 0 to the driver).
void IGrHardCopy(std::string_view option);

// Sets hardcopy option 1..29 or 101..109; other codes are ignored.
void IGrHardCopyOption(int code, int value);
// Codes 101..129 give options 1..29, 201..209 options 101..109; 0 for other codes.
int IGrHardCopyInfo(int code);
// The options dialog of the selected driver; its result (1 OK) is WDialogInfo code 4. Stand-in: no
// dialog; the options stay as they are, as when the person accepts them (result 1).
void WHardcopyOptions();

// Memory bitmaps: handles 1..kBitmapLimit; slot n (from 0) holds handle n + 1 with its size in
// pixels, 0 x 0 for an empty slot.
inline constexpr int kBitmapLimit = 50;
inline constexpr int kBitmapSlots = 51;
struct BitmapSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};
std::array<BitmapSize, kBitmapSlots>& bitmapTable();

// Makes bitmap slot n (from 0) the drawing surface: error 0 and its size, or error 1 for an
// empty slot.
void YYSelectBitmap(int slot, int& error, int& width, int& height);

}  // namespace orva
