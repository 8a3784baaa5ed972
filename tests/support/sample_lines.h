#pragma once
// The words of the lines of a real sample file (tests/fixtures/samples), as the data entry tests
// type or paste them: split at blanks, tabs and commas, the file read from the tests' folder.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva::testing_support {

inline std::vector<std::vector<std::string>> sampleLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    for (char& c : line) {
      if (c == ',' || c == '\t' || c == '\r') c = ' ';
    }
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    lines.push_back(row);
  }
  return lines;
}

// The samples' folder, from the tests' working folder.
inline std::filesystem::path samplesFolder() { return std::filesystem::absolute("fixtures/samples"); }

}  // namespace orva::testing_support
