#pragma once
// The identification tests' call: IGrFileInfo on a file with every element asked for (or n), the
// elements it must not write left at kUntouched.

#include "toolkit/pictures/file_info.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace orva::testing_support {

using PictureFactArray = std::array<std::int32_t, kPictureFacts>;
inline constexpr std::int32_t kUntouched = 77;

inline PictureFactArray pictureInfo(const std::filesystem::path& file, int n = kPictureFacts) {
  PictureFactArray facts;
  facts.fill(kUntouched);
  IGrFileInfo(file.string(), facts, n);
  return facts;
}

}  // namespace orva::testing_support
