#pragma once
// The loading tests' call: IGrLoadImageData on a file, sized by IGrFileInfo as a caller does,
// silently, with the error it reported; and ImageMagick's reading of the same file.

#include "tests/support/vector_readers.h"
#include "toolkit/core/error_state.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/image_loading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace orva::testing_support {

struct LoadedImage {
  int error = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::int32_t> pixels;
  std::array<std::int32_t, 256> palette{};
};

inline LoadedImage loadImage(const std::filesystem::path& file, bool transparent = false) {
  std::array<std::int32_t, kPictureFacts> info{};
  IGrFileInfo(file.string(), info, 7);
  LoadedImage image;
  image.width = std::max(info[1], 0);
  image.height = static_cast<std::int32_t>(std::min<std::int64_t>(std::abs(std::int64_t{info[2]}), kLargestPicturePixels));
  // A picture too large for the loader gets no array (the loader refuses it before looking at one).
  const std::int64_t pixels = std::int64_t{image.width} * image.height;
  if (pixels <= kLargestPicturePixels) image.pixels.assign(static_cast<std::size_t>(pixels), 0x5A5A5A5A);
  image.palette.fill(-7);
  const SilentToolkitCall silent;
  IGrLoadImageData(file.string(), image.pixels, image.palette, transparent);
  image.error = silent.errorCode();
  return image;
}

// RGBA bytes as RGB values (red in the low byte).
inline std::vector<std::int32_t> rgbOfRgba(const std::string& bytes) {
  std::vector<std::int32_t> pixels;
  for (std::size_t k = 0; k + 3 < bytes.size(); k += 4) {
    const auto byte = [&bytes, k](std::size_t j) { return static_cast<std::int32_t>(static_cast<unsigned char>(bytes[k + j])); };
    pixels.push_back(byte(0) | (byte(1) << 8) | (byte(2) << 16));
  }
  return pixels;
}

// ImageMagick's pixels of the file as RGB values, 8 bits a sample; empty when it cannot read it.
inline std::vector<std::int32_t> magickRgb(const std::filesystem::path& file) {
  const std::filesystem::path out = file.parent_path() / "magick.rgba";
  if (runTool("convert " + quoted(file) + "[0] -depth 8 rgba:" + quoted(out), file.parent_path()).status != 0) return {};
  return rgbOfRgba(fileContent(out));
}

// magickRgb of each one-picture file, in one run of ImageMagick that writes its readings under
// the folder (each start of it costs more than reading a small picture); empty pixels for a file it
// cannot read.
inline std::vector<std::vector<std::int32_t>> magickRgbOfEach(const std::vector<std::filesystem::path>& files,
                                                              const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / "magick";
  std::filesystem::create_directories(out);
  std::string command = "mogrify -path " + quoted(out) + " -depth 8 -format rgba";
  for (const std::filesystem::path& file : files) command += " " + quoted(file);
  runTool(command, folder);
  std::vector<std::vector<std::int32_t>> pixels;
  for (const std::filesystem::path& file : files) {
    const std::filesystem::path read = out / file.filename().replace_extension(".rgba");
    pixels.push_back(std::filesystem::exists(read) ? rgbOfRgba(fileContent(read)) : std::vector<std::int32_t>{});
  }
  return pixels;
}

}  // namespace orva::testing_support
