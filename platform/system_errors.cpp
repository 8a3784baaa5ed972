#include "platform/system_errors.h"

#include <cstring>

namespace orva::platform {

std::string systemErrorText(int number) {
  if (number == 0) return {};
  // Room for the longest glibc message with plenty to spare.
  char buffer[256] = {};
  // The GNU strerror_r returns the text, which may or may not be in buffer.
  return std::string(strerror_r(number, buffer, sizeof buffer));
}

}  // namespace orva::platform
