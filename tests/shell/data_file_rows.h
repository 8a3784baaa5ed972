#pragma once
// The rows of a data file the program wrote (File > Export > ASCII Data File and the other column
// exports), as a script reads them: every line whose words are all numbers, headings left out.

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace orva::testing_support {

inline std::vector<std::vector<double>> rowsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::vector<double> numbers;
    for (double v = 0.0; words >> v;) numbers.push_back(v);
    if (words.fail() && !words.eof()) continue;  // a heading
    if (!numbers.empty()) rows.push_back(numbers);
  }
  return rows;
}

}  // namespace orva::testing_support
