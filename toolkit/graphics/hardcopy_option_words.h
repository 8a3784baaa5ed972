#pragma once
// The hardcopy option words (HardcopyOptions): codes 1..29, which the hardcopy drivers read, and
// 101..109, kept for the application. toolkit/hardcopy/hardcopy_options.h sets them with their
// checks (IGrHardCopyOption) and reads them back (IGrHardCopyInfo). They live beside the graphics
// state because the graphics routines write one of them themselves: option 9, the hardcopy's line
// width, is the hardcopy pen width of IGrPenWidth, doubled while stroke text draws bold.

#include <array>
#include <cstdint>

namespace orva {

inline constexpr int kHardcopyOptionCount = 29;      // codes 1..29
inline constexpr int kHardcopyExtraOptionCount = 9;  // codes 101..109
inline constexpr int kFirstExtraOption = 101;
inline constexpr int kHardcopyLineWidthOption = 9;   // tenths of a point
inline constexpr int kImageFormatOption = 26;        // the bit image file's format (and the BMP's packing)

struct HardcopyOptions {
  std::array<std::int32_t, kHardcopyOptionCount> options{};            // element 0 is code 1
  std::array<std::int32_t, kHardcopyExtraOptionCount> extraOptions{};  // element 0 is code 101
};

HardcopyOptions& hardcopyOptions();

// Whether code names an option word (1..29 or 101..109).
bool isHardcopyOptionCode(int code);
// The word of option code, which must be an option code.
std::int32_t& hardcopyOption(int code);

}  // namespace orva
