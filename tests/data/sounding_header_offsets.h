#pragma once
// Byte offsets of the header fields the reader tests edit, in the record bodies our writer makes.

#include <cstddef>

namespace orva::testing_support {

// In the body of a "DATAHEAD" record.
inline constexpr std::size_t kNumPointsAt = 68;
inline constexpr std::size_t kSeaDepthAt = 144;
inline constexpr std::size_t kNumShiftsAt = 180;
inline constexpr std::size_t kDataUnitAt = 274;
inline constexpr std::size_t kNumCornersAt = 424;

// In the body of a model head ("MODLHEAD", and likewise "SMOOMODL").
inline constexpr std::size_t kNumLayersAt = 0;
inline constexpr std::size_t kPropsPerLayerAt = 4;
inline constexpr std::size_t kNumParamsAt = 8;

}  // namespace orva::testing_support
