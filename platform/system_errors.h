#pragma once
// The system's own words for its error numbers.

#include <string>

namespace orva::platform {

// The system's message text for an error number (errno), in the C locale's wording; empty for 0.
std::string systemErrorText(int number);

}  // namespace orva::platform
