#pragma once
// The lines of a text file the program wrote, each without its CR LF.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orva::testing_support {

inline std::vector<std::string> textFileLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace orva::testing_support
