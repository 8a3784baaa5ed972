// Fuzz target of the picture loading: any bytes, as a file, load without a crash, an overrun or a
// hang; the array is never written past the picture's pixels, a failed load leaves it cleared and
// the error mode is as it was.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seeds there (a small picture of each
// kind and form the loader reads) and ends.

#include "fuzz/fuzz_input.h"
#include "toolkit/core/error_state.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/image_loading.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace orva;
using Bytes = std::vector<std::uint8_t>;

// Pictures of more pixels are identified but not loaded: the array is the caller's allocation.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 20;
constexpr std::int32_t kBeyond = 0x5A5A5A5A;

void putLE(Bytes& out, std::uint32_t value, int size) {
  for (int k = 0; k < size; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}
void putBE32(Bytes& out, std::uint32_t value) {
  for (int k = 3; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

void pngChunk(Bytes& out, const char* type, const Bytes& data) {
  putBE32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t from = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBE32(out, static_cast<std::uint32_t>(crc32(0, out.data() + from, static_cast<uInt>(out.size() - from))));
}

// A 3 x 2 PNG of the colour type and depth, each row with its own filter.
Bytes smallPng(int colourType, int depth) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  putBE32(header, 3);
  putBE32(header, 2);
  header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
  pngChunk(png, "IHDR", header);
  if (colourType == 3) pngChunk(png, "PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9});
  const int samples = colourType == 3 ? 1 : colourType == 2 ? 3 : 4;
  const std::size_t rowBytes = (3 * samples * depth + 7) / 8;
  Bytes raw;
  for (std::uint8_t filter = 1; filter <= 2; ++filter) {
    raw.push_back(filter + 2);
    for (std::size_t k = 0; k < rowBytes; ++k) raw.push_back(static_cast<std::uint8_t>(37 * k + filter));
  }
  uLongf length = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(length);
  compress(packed.data(), &length, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(length);
  pngChunk(png, "IDAT", packed);
  pngChunk(png, "IEND", {});
  return png;
}

// A 3 x 2 BMP of 8 bits (two palette entries) or 24 bits.
Bytes smallBmp(int bits) {
  const std::uint32_t paletteBytes = bits == 8 ? 8 : 0;
  const std::uint32_t rowBytes = (3 * static_cast<std::uint32_t>(bits) + 31) / 32 * 4;
  Bytes bmp{'B', 'M'};
  putLE(bmp, 54 + paletteBytes + 2 * rowBytes, 4);
  putLE(bmp, 0, 4);
  putLE(bmp, 54 + paletteBytes, 4);
  for (const std::uint32_t field : {40U, 3U, 2U}) putLE(bmp, field, 4);
  putLE(bmp, 1, 2);
  putLE(bmp, static_cast<std::uint32_t>(bits), 2);
  for (int k = 0; k < 6; ++k) putLE(bmp, 0, 4);
  if (bits == 8) bmp.insert(bmp.end(), {0, 0, 255, 0, 255, 255, 255, 0});
  for (std::uint32_t k = 0; k < 2 * rowBytes; ++k) bmp.push_back(static_cast<std::uint8_t>(bits == 8 ? k % 2 : 40 * k));
  return bmp;
}

// A 2 x 2 icon of 4 bits with its AND mask.
Bytes smallIcon() {
  Bytes ico{0, 0, 1, 0, 1, 0, 2, 2, 16, 0, 1, 0, 4, 0};
  putLE(ico, 40 + 64 + 8 + 8, 4);
  putLE(ico, 22, 4);
  for (const std::uint32_t field : {40U, 2U, 4U}) putLE(ico, field, 4);
  putLE(ico, 1, 2);
  putLE(ico, 4, 2);
  for (int k = 0; k < 6; ++k) putLE(ico, 0, 4);
  for (int k = 0; k < 16; ++k) putLE(ico, static_cast<std::uint32_t>(k * 0x101010), 4);
  ico.insert(ico.end(), {0x1F, 0, 0, 0, 0xE2, 0, 0, 0, 0x40, 0, 0, 0, 0x80, 0, 0, 0});
  return ico;
}

// A 3 x 2 PCX of 8 bits with its palette block.
Bytes smallPcx() {
  Bytes pcx(128, 0);
  pcx[0] = 10;
  pcx[1] = 5;
  pcx[2] = 1;
  pcx[3] = 8;
  pcx[8] = 2;
  pcx[10] = 1;
  pcx[65] = 1;
  pcx[66] = 4;
  pcx.insert(pcx.end(), {0xC3, 7, 0x01, 0xC4, 0xC9});
  pcx.push_back(12);
  for (int k = 0; k < 768; ++k) pcx.push_back(static_cast<std::uint8_t>(k));
  return pcx;
}

void writeSeeds(const std::string& folder) {
  const auto seed = [&folder](const std::string& name, const Bytes& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  for (const auto& [type, depth] : std::array<std::pair<int, int>, 5>{{{2, 8}, {2, 16}, {3, 2}, {3, 8}, {6, 8}}}) {
    seed("image" + std::to_string(type) + "_" + std::to_string(depth) + ".png", smallPng(type, depth));
  }
  seed("bitmap8.bmp", smallBmp(8));
  seed("bitmap24.bmp", smallBmp(24));
  seed("icon.ico", smallIcon());
  seed("image.pcx", smallPcx());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ScratchFile file("picture_loading", ".pic");
  std::ofstream(file.name(), std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::array<std::int32_t, kPictureFacts> info{};
  IGrFileInfo(file.name(), info, 7);
  const std::int64_t pixels = std::int64_t{info[1]} * std::abs(std::int64_t{info[2]});
  if (info[1] <= 0 || pixels <= 0 || pixels > kLargestFuzzedPicture) return 0;
  const int mode = toolkitErrors().errorMode;
  std::vector<std::int32_t> image(static_cast<std::size_t>(pixels) + 1, kBeyond);
  std::array<std::int32_t, 257> palette{};
  palette.back() = kBeyond;
  toolkitErrors().lastErrorCode = 0;
  IGrLoadImageData(file.name(), std::span(image).first(static_cast<std::size_t>(pixels)), std::span(palette).first(256),
                   size % 2 == 1);
  const bool failed = toolkitErrors().lastErrorCode != 0;
  const bool cleared = std::all_of(image.begin(), image.end() - 1, [](std::int32_t v) { return v == 0; });
  if (image.back() != kBeyond || palette.back() != kBeyond || (failed && !cleared) || toolkitErrors().errorMode != mode) {
    std::abort();
  }
  return 0;
}
