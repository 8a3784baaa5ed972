// The ".SYS" file of a system response (see system_file.h).

#include "plots/sysresp/system_file.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/grid/grid_file_writer.h"
#include "util/library_messages.h"

#include <algorithm>

namespace orva {
namespace {

// A negative value such as -2.50000E+02 takes 12 characters, so a width of 13 leaves a blank
// between the columns.
constexpr int kSystemFieldWidth = 13;
constexpr int kSystemFieldDecimals = 5;

}  // namespace

std::string systemFileText(std::span<const float> times, std::span<const float> values, int n) {
  // Held to the shorter column; a count of 0 or less gives an empty text.
  n = std::clamp(n, 0, static_cast<int>(std::min(times.size(), values.size())));
  std::string text;
  // Two fields of 13 plus CR LF make 28 characters a row, which is what 2 * (13 + 1) reserves.
  text.reserve(static_cast<std::size_t>(n) * 2 * (kSystemFieldWidth + 1));
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    text += formatExponent(times[at], kSystemFieldWidth, kSystemFieldDecimals);
    text += formatExponent(values[at], kSystemFieldWidth, kSystemFieldDecimals);
    text += "\r\n";
  }
  return text;
}

bool SaveSystemFile(std::string_view name, const SoundingData& data) {
  const std::string shown(trimmedText(name));
  const SilentToolkitCall reportedHere;  // the messages below tell the failure
  GridFileWriter writer;
  if (!writer.open(shown)) {
    LibMessage("CANNOT OPEN FILE: " + shown + notAFileReasonAt(shown));
    return false;
  }
  writer.write(systemFileText(data.TSYSTEM.values(), data.SYSTEM.values(), data.NumSystem));
  // The outcome of the write is judged here, at the close, so success must not be reported before
  // it.
  if (!writer.close()) {
    LibMessage("Cannot write to file: " + shown);
    return false;
  }
  return true;
}

}  // namespace orva
