#pragma once
// Grey images that independent renderers write (binary PGM, 8 bits: pdftoppm -gray, Ghostscript's
// pgmraw, ImageMagick's pgm:), read back for pixel checks.

#include "tests/support/temporary_folder.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace orva::testing_support {

struct GreyPage {
  int width = 0;
  int height = 0;
  std::string pixels;
  unsigned char grey(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
  }
  bool dark(int x, int y) const { return grey(x, y) < 128; }
};

// Empty (width 0) when the file is not a binary 8-bit PGM of the size its header gives.
inline GreyPage readPgm(const std::filesystem::path& file) {
  const std::string content = fileContent(file);
  // The header: "P5", width, height and the largest value, separated by blanks or line ends
  // (comment lines starting with "#" between them), the last followed by one of them.
  std::array<std::string, 4> words;
  std::size_t at = 0;
  for (std::string& word : words) {
    while (at < content.size() && (content[at] == ' ' || content[at] == '\n' || content[at] == '#')) {
      at = content[at] == '#' ? content.find('\n', at) : at + 1;
      if (at == std::string::npos) return {};
    }
    const std::size_t end = content.find_first_of(" \n", at);
    if (end == std::string::npos) return {};
    word = content.substr(at, end - at);
    at = end + 1;
  }
  GreyPage page;
  page.width = std::atoi(words[1].c_str());
  page.height = std::atoi(words[2].c_str());
  page.pixels = content.substr(at);
  if (words[0] != "P5" || page.pixels.size() != static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height)) {
    return {};
  }
  return page;
}

}  // namespace orva::testing_support
