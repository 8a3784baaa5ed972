#include "data/record_sink.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "util/library_messages.h"

#include <string>

namespace orva {
namespace {
constexpr int kStatusWidth = 8;  // I8 of the position and of the shortfall
}  // namespace

void reportFileWriteError(std::int32_t handle, std::string_view fileName, int shortfall) {
  std::int64_t position = 0;
  SkipBinary(handle, 0, position);
  LibMessage("WRITE ERROR IN FILE " + std::string(trimmedText(fileName)) + " AT BYTE " +
             formatInteger(position, kStatusWidth) + ": " + formatInteger(shortfall, kStatusWidth));
}

}  // namespace orva
