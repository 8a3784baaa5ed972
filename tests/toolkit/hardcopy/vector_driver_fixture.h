#pragma once
// The tests of the PostScript and SVG drivers: the hardcopy tests' window and folder, with the
// driver under test selected, a hardcopy written into the folder through the public graphics
// routines (user units are the window's pixels) and its records read back.

#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/hardcopy_options.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::testing_support {

// The records of a text file whose lines end in CR LF (an unterminated rest is a record too).
inline std::vector<std::string> crLfRecords(const std::string& content) {
  std::vector<std::string> records;
  std::size_t at = 0;
  while (at < content.size()) {
    const std::size_t end = content.find("\r\n", at);
    if (end == std::string::npos) {
      records.push_back(content.substr(at));
      break;
    }
    records.push_back(content.substr(at, end - at));
    at = end + 2;
  }
  return records;
}

class VectorDriverTest : public HardcopyTest {
 protected:
  // Selects the driver of device code, sets the options after the selection, and starts a
  // hardcopy into the folder's file name; the units become the window's pixels.
  void start(int code, std::string_view name, const std::vector<std::pair<int, int>>& options = {},
             std::optional<std::string_view> title = std::nullopt) {
    IGrDriverSelect(kOpStart, code);
    for (const auto& [option, value] : options) IGrHardCopyOption(option, value);
    output = inFolder(std::string(name));
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrUnits(0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight));
    IGrHardCopy(output, title);
  }

  // Closes the hardcopy and returns the file's records.
  std::vector<std::string> finish() {
    IGrHardCopy("S");
    return crLfRecords(fileContent(output));
  }

  std::string output;
};

// Whether the records hold one equal to record.
inline bool holds(const std::vector<std::string>& records, std::string_view record) {
  for (const std::string& r : records) {
    if (r == record) return true;
  }
  return false;
}

}  // namespace orva::testing_support
