#pragma once
// Grey and colour images that independent renderers write (binary PGM and PPM, 8 bits: pdftoppm
// with and without -gray, Ghostscript's pgmraw, ImageMagick's pgm:), read back for pixel checks.

#include "tests/support/temporary_folder.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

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

// A binary 8-bit Netpbm image of the magic word ("P5" grey, "P6" colour) with channels bytes a
// pixel; empty (width 0) when the file is no such image of the size its header gives.
struct NetpbmImage {
  int width = 0;
  int height = 0;
  std::string pixels;
};
inline NetpbmImage readNetpbm(const std::filesystem::path& file, const std::string& magic, std::size_t channels) {
  const std::string content = fileContent(file);
  // The header: the magic word, width, height and the largest value, separated by blanks or line
  // ends (comment lines starting with "#" between them), the last followed by one of them.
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
  NetpbmImage image;
  image.width = std::atoi(words[1].c_str());
  image.height = std::atoi(words[2].c_str());
  image.pixels = content.substr(at);
  const std::size_t size = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * channels;
  if (words[0] != magic || image.pixels.size() != size) return {};
  return image;
}

// Empty (width 0) when the file is not a binary 8-bit PGM of the size its header gives.
inline GreyPage readPgm(const std::filesystem::path& file) {
  NetpbmImage image = readNetpbm(file, "P5", 1);
  return {image.width, image.height, std::move(image.pixels)};
}

// A colour page: rgb(x, y) is r + 256 g + 65536 b, as the toolkit's colours are.
struct ColourPage {
  int width = 0;
  int height = 0;
  std::string pixels;  // r, g, b a pixel, row by row
  int rgb(int x, int y) const {
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    const auto byte = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(pixels[at + k])); };
    return byte(0) + 256 * byte(1) + 65536 * byte(2);
  }
};

// Empty (width 0) when the file is not a binary 8-bit PPM of the size its header gives.
inline ColourPage readPpm(const std::filesystem::path& file) {
  NetpbmImage image = readNetpbm(file, "P6", 3);
  return {image.width, image.height, std::move(image.pixels)};
}

}  // namespace orva::testing_support
