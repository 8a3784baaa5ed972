#pragma once
// The float values that tests hand to routines which must survive them.

#include <limits>

namespace orva::testing_support {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace orva::testing_support
