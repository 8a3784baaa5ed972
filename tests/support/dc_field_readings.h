#pragma once
// The readings of the DC field files of the examples (examples/sources/*.csv: AB/2, MN/2, K, V,
// I, V/I, rhoA per line after a header), as the tests find them from their working folder tests/.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva::testing_support {

struct DcFieldReading {
  double ab2 = 0;  // m
  double mn2 = 0;  // m
  double k = 0;    // the file's geometric factor
  double v = 0;    // mV
  double i = 0;    // mA
};

// The readings of the file at the path; none when it cannot be read.
inline std::vector<DcFieldReading> dcFieldReadingsAt(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::vector<DcFieldReading> readings;
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    DcFieldReading r;
    if (fields >> r.ab2 >> r.mn2 >> r.k >> r.v >> r.i) readings.push_back(r);
  }
  return readings;
}

// The readings of the file (its name in examples/sources); none when it cannot be read.
inline std::vector<DcFieldReading> dcFieldReadings(const std::string& file) {
  return dcFieldReadingsAt("../examples/sources/" + file);
}

}  // namespace orva::testing_support
