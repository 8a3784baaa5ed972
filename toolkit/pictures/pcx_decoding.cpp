// The PCX decoder: the run-length data after the 128-byte header, by the bits a pixel: 1 (white
// where a bit is set), 4 (four planes of one bit through the header's 16 colours), 8 (indices
// through the 256 colours at the end of the file) and 24 (red, green and blue planes). Data that
// ends before the last row is a file cut short.

#include "toolkit/pictures/picture_decoders.h"

#include <vector>

namespace orva {

namespace {

constexpr std::size_t kPcxHeadBytes = 128;
constexpr std::size_t kPcxPaletteBlock = 769;
constexpr std::uint8_t kPcxPaletteMarker = 12;
constexpr std::uint8_t kPcxRunFlags = 0xC0;
constexpr std::int32_t kPcxWhite = 0xFFFFFF;

// The decoded bytes of the run-length data between two offsets.
class PcxRuns {
 public:
  PcxRuns(PictureBytes file, std::size_t from, std::size_t to) : file_(file), at_(from), end_(to) {}

  // The next count decoded bytes into line; false when the data ends first.
  bool line(std::vector<std::uint8_t>& out, std::size_t count) {
    out.resize(count);
    for (auto& byte : out) {
      while (left_ == 0) {
        if (at_ >= end_) return false;
        const std::uint8_t code = file_.at(at_++);
        if ((code & kPcxRunFlags) != kPcxRunFlags) {
          value_ = code;
          left_ = 1;
        } else {
          if (at_ >= end_) return false;
          value_ = file_.at(at_++);
          left_ = code & 0x3F;
        }
      }
      byte = value_;
      --left_;
    }
    return true;
  }

 private:
  PictureBytes file_;
  std::size_t at_, end_;
  std::size_t left_ = 0;
  std::uint8_t value_ = 0;
};

// Bytes of a one-bit plane line: a byte for 8 pixels, and one of padding to an even count.
std::size_t bitPlaneLineBytes(std::int32_t width) {
  const std::size_t bytes = (static_cast<std::size_t>(width) + 7) / 8;
  return bytes + bytes % 2;
}

bool pcxBitSet(const std::vector<std::uint8_t>& line, std::int64_t x) { return ((line[x / 8] >> (7 - x % 8)) & 1) != 0; }

int decodeMonochrome(PcxRuns& runs, PictureTarget& picture, PictureColourTable& table) {
  table[0] = 0;
  table[1] = kPcxWhite;
  std::vector<std::uint8_t> line;
  for (std::int64_t y = 0; y < picture.height; ++y) {
    if (!runs.line(line, bitPlaneLineBytes(picture.width))) return kLoadReadError;
    for (std::int64_t x = 0; x < picture.width; ++x) picture.at(x, y) = pcxBitSet(line, x) ? kPcxWhite : 0;
  }
  return 0;
}

int decodeSixteenColours(PictureBytes file, PcxRuns& runs, PictureTarget& picture, PictureColourTable& table) {
  constexpr std::size_t kHeaderPalette = 16;
  for (std::size_t k = 0; k < 16; ++k) {
    const std::size_t at = kHeaderPalette + 3 * k;
    table[k] = pictureRgb(file.at(at), file.at(at + 1), file.at(at + 2));
  }
  std::vector<std::uint8_t> line;
  for (std::int64_t y = 0; y < picture.height; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      if (!runs.line(line, bitPlaneLineBytes(picture.width))) return kLoadReadError;
      for (std::int64_t x = 0; x < picture.width; ++x) {
        if (pcxBitSet(line, x)) picture.at(x, y) |= 1 << plane;
      }
    }
  }
  for (auto& pixel : picture.pixels) pixel = table[static_cast<std::size_t>(pixel)];
  return 0;
}

int decodeIndexed(PictureBytes file, std::size_t lineBytes, PictureTarget& picture, PictureColourTable& table) {
  const std::size_t size = file.bytes.size();
  if (size < kPcxHeadBytes + kPcxPaletteBlock || file.at(size - kPcxPaletteBlock) != kPcxPaletteMarker) {
    return kLoadReadError;
  }
  const std::size_t palette = size - kPcxPaletteBlock + 1;
  for (std::size_t k = 0; k < table.size(); ++k) {
    table[k] = pictureRgb(file.at(palette + 3 * k), file.at(palette + 3 * k + 1), file.at(palette + 3 * k + 2));
  }
  PcxRuns runs(file, kPcxHeadBytes, size - kPcxPaletteBlock);
  std::vector<std::uint8_t> line;
  for (std::int64_t y = 0; y < picture.height; ++y) {
    if (!runs.line(line, lineBytes)) return kLoadReadError;
    for (std::int64_t x = 0; x < picture.width; ++x) picture.at(x, y) = table[line[static_cast<std::size_t>(x)]];
  }
  return 0;
}

int decodeTrueColour(PcxRuns& runs, std::size_t lineBytes, PictureTarget& picture) {
  std::vector<std::uint8_t> line;
  for (std::int64_t y = 0; y < picture.height; ++y) {
    for (int plane = 0; plane < 3; ++plane) {
      if (!runs.line(line, lineBytes)) return kLoadReadError;
      for (std::int64_t x = 0; x < picture.width; ++x) picture.at(x, y) |= line[static_cast<std::size_t>(x)] << (8 * plane);
    }
  }
  return 0;
}

}  // namespace

int decodePcxPicture(PictureBytes file, PictureTarget& picture, PictureColourTable& table) {
  if (!file.has(0, kPcxHeadBytes)) return kLoadReadError;
  const int bitsPerPlane = file.at(3);
  const int planes = file.at(65);
  const std::size_t lineBytes = file.le16(66);
  const bool wholeBytes = bitsPerPlane == 8 && lineBytes >= static_cast<std::size_t>(picture.width);
  PcxRuns runs(file, kPcxHeadBytes, file.bytes.size());
  if (bitsPerPlane == 1 && planes == 1) return decodeMonochrome(runs, picture, table);
  if (bitsPerPlane == 1 && planes == 4) return decodeSixteenColours(file, runs, picture, table);
  if (wholeBytes && planes == 1) return decodeIndexed(file, lineBytes, picture, table);
  if (wholeBytes && planes == 3) return decodeTrueColour(runs, lineBytes, picture);
  return kLoadUnsupported;
}

}  // namespace orva
