#pragma once
// EDI data blocks as a script writes them: the keyword line with its count, then the values six
// to a line (1PE, seven significant digits).

#include <cstdio>
#include <string>
#include <vector>

namespace orva::testing_support {

inline std::string ediBlock(const std::string& keyword, const std::vector<double>& values) {
  std::string text = keyword + " //" + std::to_string(values.size()) + "\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    char number[24];
    std::snprintf(number, sizeof number, " %.6E", values[i]);
    text += number;
    if (i % 6 == 5 || i + 1 == values.size()) text += "\n";
  }
  return text;
}

}  // namespace orva::testing_support
