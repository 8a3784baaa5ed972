#pragma once
// Whole-file reading and writing for the settings tests.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace orva::testing_support {

// The bytes of a file; empty when it does not open.
inline std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline void writeBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace orva::testing_support
