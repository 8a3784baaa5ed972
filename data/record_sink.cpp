/*
 * Words a failed write for the user from the toolkit's shared file error value, which the failed
 * transfer or the sink's own size check has set beforehand.
 */
#include "data/record_sink.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "toolkit/core/error_catalogue.h"
#include "toolkit/core/error_state.h"
#include "util/library_messages.h"

#include <cerrno>
#include <string>

namespace orva {
namespace {
constexpr int kPositionWidth = 8;  // I8
}  // namespace

// No transfer runs in this case to leave a reason: 536870912 elements would need 2147483648 bytes,
// one more than INT32_MAX.
void RecordSink::noteTooLargeForTheFile() { toolkitErrors().fileErrorValue = EFBIG; }

std::string lastWriteFailure() {
  const int error = toolkitErrors().fileErrorValue;
  return error != 0 ? errorText(error, kCatalogueSystem) : std::string("the write stopped short");
}

void reportFileWriteError(std::int32_t handle, std::string_view fileName) {
  // Fetched before SkipBinary, so that this further file call cannot change the reason reported.
  const std::string why = lastWriteFailure();
  std::int64_t position = 0;
  SkipBinary(handle, 0, position);
  const std::string name(trimmedText(fileName));
  LibMessage("WRITE ERROR IN FILE " + name + " AT BYTE " + formatInteger(position, kPositionWidth) + ": " + why +
             ".\r\n" + name + " was not written; a file of that name already there is kept as it was.");
}

}  // namespace orva
