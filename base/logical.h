#pragma once
// 4-byte logical values as the records and binary files hold them: true is -1, and a value is
// tested by its lowest bit.

#include <cstdint>

namespace orva {

using Logical = std::int32_t;

inline constexpr Logical kTrue = -1;
inline constexpr Logical kFalse = 0;

constexpr bool isTrue(Logical value) { return (value & 1) != 0; }
constexpr Logical toLogical(bool value) { return value ? kTrue : kFalse; }

}  // namespace orva
