#pragma once
// The gate lines of a TEM-FAST file as the instrument wrote them (the example TEM soundings'
// sources): the lines after the eight of the head.

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace orva::testing_support {

// One gate line of a TEM-FAST file: time (us), E/I (V/A), the instrument's late-time rhoa.
struct FileGate {
  int line = 0;
  double time = 0.0;
  double value = 0.0;
  double error = 0.0;
  double rhoa = 0.0;
};

inline std::vector<FileGate> fileGates(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<FileGate> gates;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (line <= 8) continue;
    std::istringstream words(text);
    words.imbue(std::locale::classic());
    FileGate g;
    double channel = 0.0;
    g.line = line;
    if (words >> channel >> g.time >> g.value >> g.error >> g.rhoa) gates.push_back(g);
  }
  return gates;
}

}  // namespace orva::testing_support
