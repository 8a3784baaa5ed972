#pragma once
// The gates of the TEM field files of the examples (examples/sources/*_txt.tem, TEM-FAST: eight
// header lines, then channel, time in us, E/I in V/A, its error, rhoA per line) that hold data, as
// the tests find them from their working folder tests/.

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace orva::testing_support {

inline constexpr double kEarlyTemGate = 0.015;  // ms: before it the loop's own transient

struct TemFieldGate {
  double time = 0.0;   // ms
  double value = 0.0;  // V/A
  double error = 0.0;  // percent of the value
  // Masked as the examples mask: early, negative or within its error.
  bool masked() const { return time < kEarlyTemGate || value <= 0.0 || value <= value * error / 100.0; }
};

// The gates of the file (its name in examples/sources) whose E/I is not 0; none when it cannot be read.
inline std::vector<TemFieldGate> temFieldGates(const std::string& file) {
  std::ifstream in("../examples/sources/" + file);
  std::vector<TemFieldGate> gates;
  std::string line;
  for (int k = 0; std::getline(in, line); ++k) {
    if (k < 8) continue;
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    double channel = 0.0;
    double time = 0.0;
    double value = 0.0;
    double error = 0.0;
    if (!(fields >> channel >> time >> value >> error) || value == 0.0) continue;
    gates.push_back({time / 1000.0, value, 100.0 * error / std::fabs(value)});
  }
  return gates;
}

}  // namespace orva::testing_support
