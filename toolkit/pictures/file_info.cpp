// IGrFileInfo: the kind of a picture file by its first 128 bytes (text signatures at the first
// non-blank character, then binary signatures in a fixed order), then the kind's facts.

#include "toolkit/pictures/file_info.h"

#include "toolkit/core/binary_file.h"
#include "toolkit/core/truncation.h"
#include "toolkit/pictures/picture_scans.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace orva {

namespace {

constexpr std::size_t kPictureHeaderBytes = 128;
constexpr std::size_t kIconBitmapHeaderBytes = 40;
constexpr std::int32_t kPlaceableKey = static_cast<std::int32_t>(0x9AC6CDD7U);
// The bytes 20 45 4D 46 read as a little-endian number, the way le32 delivers them.
constexpr std::int32_t kEmfSignature = 0x464D4520;  // " EMF"

using PictureHeader = std::array<std::uint8_t, kPictureHeaderBytes>;

// A view that owns nothing, so the header array has to outlive it. Offsets past the end read as 0
// through at, which lets the signature tests run without length checks of their own.
struct PictureHeaderView {
  std::span<const std::uint8_t> bytes;
  std::uint8_t at(std::size_t k) const { return k < bytes.size() ? bytes[k] : 0; }
  std::int32_t le16(std::size_t k) const { return YYGetLE(bytes, k, 2); }
  std::int32_t le32(std::size_t k) const { return YYGetLE(bytes, k, 4); }
  bool startsWith(std::size_t k, std::string_view text) const {
    for (std::size_t j = 0; j < text.size(); ++j) {
      if (at(k + j) != static_cast<std::uint8_t>(text[j])) return false;
    }
    return true;
  }
  // The limit counts from the start of the header, not from the first non-blank character.
  bool contains(std::string_view text, std::size_t within = kPictureHeaderBytes) const {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), std::min(within, bytes.size()));
    return all.find(text) != std::string_view::npos;
  }
};

std::string pictureFileName(std::string_view name) {
  // The explicit length keeps the NUL in the set; as a plain literal it would end at the blank.
  // Leading blanks and NULs go, but at the end only blanks do.
  const std::size_t from = name.find_first_not_of(std::string_view(" \0", 2));
  if (from == std::string_view::npos) return {};
  const std::size_t to = name.find_last_not_of(' ');
  return std::string(name.substr(from, to - from + 1));
}

// Reads the header (zero-filled past a short file); false when the file cannot be examined.
bool readPictureHeader(const std::string& name, PictureHeader& header) {
  std::error_code error;
  // The overloads with an error code return false on failure instead of throwing.
  if (!std::filesystem::exists(name, error) || std::filesystem::is_directory(name, error)) return false;
  std::int32_t handle = kNoFile;
  IFileOpen(name, kFileRead, handle);
  if (handle < 0) return false;
  std::int64_t length = 0;
  // Seeking to the end puts the file's length in the variable; the second seek goes back to the
  // start before the read.
  const bool sized = YYFileSeek(handle, length, kFromEnd) == 0 && length >= 4;
  std::int64_t start = 0;
  std::int32_t count = 0;
  // The count is not compared with 128: a shorter file is accepted and the caller's zeroed array
  // supplies the rest.
  const bool read = sized && YYFileSeek(handle, start, kFromStart) == 0 &&
                    YYFileRead(handle, std::as_writable_bytes(std::span(header)), count) == 0;
  IFileClose(handle);
  return read;
}

// A result of 0 normally sends the caller on to the binary signatures; decided set to true makes
// the 0 final.
std::int32_t textPictureType(const PictureHeaderView& h, const std::string& name, bool& decided) {
  decided = false;
  std::size_t p = 0;
  while (p < kPictureHeaderBytes && (h.at(p) == ' ' || h.at(p) == 0)) ++p;
  if (p == kPictureHeaderBytes) return 0;
  if (h.startsWith(p, "IN")) return kHpglPicture;
  if (h.startsWith(p, "\x1b%0B")) return kHpgl2Picture;
  if (h.startsWith(p, "%!PS")) return kPostScriptPicture;
  // A lone "0" line is too weak a sign, so SECTION must also appear within the first 20 bytes of
  // the file.
  if ((h.startsWith(p, "0\r") || h.startsWith(p, "0\n")) && h.contains("SECTION", 20)) return kDxfPicture;
  // Leading DXF comments can be longer than the header, so the file itself is searched past them.
  if (h.startsWith(p, "999\r") || h.startsWith(p, "999\n")) {
    decided = true;
    return YYDxfAfterComments(name) ? kDxfPicture : 0;
  }
  // Both marks are looked for anywhere in the header, and only in these spellings; a document type
  // that starts beyond byte 128 is not seen.
  if ((h.contains("<?xml ") || h.contains("<?XML ")) && (h.contains("<!doctype svg") || h.contains("<!DOCTYPE svg"))) {
    return kSvgPicture;
  }
  return 0;
}

// The first match wins, so a new signature must be placed with regard to those above it.
std::int32_t binaryPictureType(const PictureHeaderView& h) {
  if (h.at(0) == 10 && h.at(2) == 1) return kPcxPicture;
  // The zero reserved field backs up the two-letter mark. A header size of 12 is refused because
  // that older form has 16-bit extents, while the facts are read as 32-bit ones.
  if (h.startsWith(0, "BM") && h.le32(6) == 0 && h.le32(14) != 12) return kBmpPicture;
  if (h.startsWith(0, std::string_view("\x01\x00\x09\x00\x00\x03", 6)) || h.le32(0) == kPlaceableKey || h.le32(40) == kEmfSignature) {
    return kMetafilePicture;
  }
  // The lower bound on the second byte keeps icons and cursors out, which also start with 0 but
  // have a second 0 there.
  if (h.at(0) == 0 && h.at(1) >= 16 && h.at(2) < 32) return kCgmPicture;
  if (h.at(0) == 1 && h.at(4) == 1 && h.at(6) == 8 && h.at(8) == 0x44 && h.at(13) == 12) return kLotusPicture;
  if (h.startsWith(0, "Draw")) return kDrawPicture;
  if (h.startsWith(0, "\x1b[?38h")) return kTerminalPicture;
  // The literal is split because E is a hexadecimal digit and would otherwise be drawn into the
  // escape.
  if (h.startsWith(0, "\x1b" "E") || h.startsWith(0, "\x1b&a")) return kPclPicture;
  if (h.startsWith(0, "\x1b@")) return kEpsonPicture;
  if (h.startsWith(0, "\x1bU\x01")) return kIbmPicture;
  if (h.startsWith(0, "\x89PNG\r\n\x1a\n")) return kPngPicture;
  // The length is needed: a plain literal would end at its first NUL, and the empty text left
  // would match every file.
  if (h.startsWith(0, std::string_view("\0\0\1\0", 4))) return kIconPicture;
  if (h.startsWith(0, std::string_view("\0\0\2\0", 4))) return kCursorPicture;
  return 0;
}

// 2 to the power of a bit count, 0 when that does not fit (beyond 30 bits).
std::int32_t powerOfTwoOrZero(std::int32_t bits) { return bits < 0 || bits > 30 ? 0 : std::int32_t{1} << bits; }
// The colours of a bitmap's bit count, 32 bits counted as 24.
std::int32_t bitmapColours(std::int32_t bits) { return powerOfTwoOrZero(bits == 32 ? 24 : bits); }

// Compression 3 only adds colour masks to plain pixels, so it counts as uncompressed like 0.
std::int32_t bitmapCompressedFlag(std::int32_t compression) { return compression == 0 || compression == 3 ? 0 : 1; }

// (extent + 1) points of 1/72 inch at units an inch; -1 without units.
std::int32_t metafileExtentPoints(std::int64_t extent, std::int64_t unitsPerInch) {
  if (unitsPerInch == 0) return -1;
  // This is (extent + 1) * 72 / units in 64 bits, rounded towards zero. An extent of 1439 at 1440
  // units gives 103680 / 1440 = 72 points.
  return clampToInt(((extent * 9 + 9) * 8) / unitsPerInch);
}

// The first image of an icon or cursor: its bitmap header's bits and compression.
void iconImageFacts(const std::string& name, const PictureHeaderView& h, PictureFacts& f) {
  PictureStream in(name);
  std::array<std::uint8_t, kIconBitmapHeaderBytes> info{};
  // The first directory entry starts at byte 6 and holds its image's offset 12 bytes in. Unsigned,
  // so a large offset does not turn negative.
  const auto offset = static_cast<std::uint32_t>(h.le32(18));
  // A failure here is not reported; bits, colours and compression simply stay -1.
  if (!in.opened() || !in.skip(offset) || in.read(info) != info.size()) return;
  const PictureHeaderView image{info};
  f[5] = image.le16(14);
  f[3] = bitmapColours(f[5]);
  f[4] = bitmapCompressedFlag(image.le32(16));
}

// f[k] is element k + 1 of the public result. The caller has filled the array with -1, so a fact
// not assigned here reads as absent.
void binaryPictureFacts(const std::string& name, const PictureHeaderView& h, PictureFacts& f, int n) {
  switch (f[0]) {
    case kBmpPicture:
      f[1] = h.le32(18);
      // The sign is kept: a negative height marks a bitmap stored top row first.
      f[2] = h.le32(22);
      f[5] = h.le16(28);
      f[3] = bitmapColours(f[5]);
      f[4] = bitmapCompressedFlag(h.le32(30));
      return;
    case kPcxPicture:
      // The bounds are inclusive: 0 to 639 is a width of 640.
      f[1] = h.le16(8) - h.le16(4) + 1;
      f[2] = h.le16(10) - h.le16(6) + 1;
      // Bits per plane times planes: 8 bits in 3 planes make 24, hence 16777216 colours.
      f[5] = h.at(3) * h.at(65);
      f[3] = powerOfTwoOrZero(f[5]);
      f[4] = h.at(1);
      return;
    case kMetafilePicture:
      if (h.le32(0) == kPlaceableKey) {
        f[3] = 1;
        f[1] = metafileExtentPoints(h.le16(10) - h.le16(6), h.le16(14));
        f[2] = metafileExtentPoints(h.le16(12) - h.le16(8), h.le16(14));
      } else if (h.le32(40) == kEmfSignature) {
        f[3] = 2;
        // The frame is in hundredths of a millimetre, 2540 to the inch. Widening before the
        // subtraction keeps extreme bounds from overflowing.
        f[1] = metafileExtentPoints(std::int64_t{h.le32(32)} - h.le32(24), 2540);
        f[2] = metafileExtentPoints(std::int64_t{h.le32(36)} - h.le32(28), 2540);
      } else {
        // A standard metafile carries no size in its header, so width and height stay -1.
        f[3] = 0;
      }
      return;
    case kCgmPicture: {
      // These are the facts when the file cannot be opened, as YYCgmInfo then leaves them alone.
      std::int32_t pictures = -1;
      float ratio = 1.0f;
      YYCgmInfo(name, pictures, ratio);
      // Only the shape is known, so the width is nominal: a ratio of 2 gives 1000 by 500.
      f[1] = 1000;
      f[2] = truncToInt(1000.0 / double{ratio});
      f[3] = pictures;
      return;
    }
    case kLotusPicture:
      f[1] = 3201;
      f[2] = 2312;
      // This fact takes a scan of the file, so it is made only when element 4 is asked for.
      if (n >= 4) YYPicInfo(name, f[3]);
      return;
    case kDrawPicture:
      f[1] = h.le32(32) / 640;
      f[2] = h.le32(36) / 640;
      return;
    case kPclPicture: {
      f[3] = h.contains("s3u1A") || h.contains("s-3u1A") ? 8 : 2;
      const std::string_view all(reinterpret_cast<const char*>(h.bytes.data()), h.bytes.size());
      const std::size_t at = all.find("\x1b*t");
      if (at != std::string_view::npos) {
        std::int32_t value = 0;
        bool digits = false;
        // Takes up to three digits after the sequence, so "300R" gives 300. No digits, or a value
        // of 0, leave the resolution at -1.
        for (std::size_t k = at + 3; k < at + 6 && k < all.size() && all[k] >= '0' && all[k] <= '9'; ++k) {
          value = 10 * value + (all[k] - '0');
          digits = true;
        }
        if (digits && value > 0) f[4] = value;
      }
      return;
    }
    case kEpsonPicture:
    case kIbmPicture: {
      f[3] = h.contains("\x1br\x04") ? 8 : 0;
      if (f[0] == kIbmPicture) return;
      const std::string_view all(reinterpret_cast<const char*>(h.bytes.data()), h.bytes.size());
      // The length keeps the NUL at the end of the sequence. The byte after it is the unit: 10
      // gives 3600 / 10 = 360.
      const std::size_t at = all.find(std::string_view("\x1b(U\x01\x00", 5));
      // A unit byte of 0 gives no resolution.
      if (at != std::string_view::npos && h.at(at + 5) != 0) f[4] = 3600 / h.at(at + 5);
      return;
    }
    case kPngPicture: {
      // The signature, chunk length and chunk name take 16 bytes, so the image header's big-endian
      // width starts here.
      f[1] = YYGetBE32(h.bytes, 16);
      f[2] = YYGetBE32(h.bytes, 20);
      const int colourType = h.at(25);
      f[6] = colourType == 6 ? 1 : 0;
      // Grey images match neither branch, so their colours and bits stay -1.
      if (colourType == 2 || colourType == 6) {
        f[3] = 16777216;
        f[5] = 24;
      } else if (colourType == 3) {
        f[5] = h.at(24);
        f[3] = powerOfTwoOrZero(f[5]);
      }
      f[4] = h.at(28);
      return;
    }
    case kIconPicture:
    case kCursorPicture:
      // The size is held in one byte, where 0 stands for 256.
      f[1] = h.at(6) == 0 ? 256 : h.at(6);
      f[2] = h.at(7) == 0 ? 256 : h.at(7);
      f[6] = h.le16(4);
      if (f[0] == kCursorPicture) {
        // The added 1 makes a hot spot in the first column 1 rather than 0.
        f[7] = h.le16(10) + 1;
        f[8] = h.le16(12) + 1;
      }
      iconImageFacts(name, h, f);
      return;
    default: return;
  }
}

// Chooses between the text scan and the header's facts, so it must cover each kind textPictureType
// can return.
bool isTextPicture(std::int32_t type) {
  return type == kHpglPicture || type == kHpgl2Picture || type == kPostScriptPicture || type == kDxfPicture || type == kSvgPicture;
}

}  // namespace

void IGrFileInfo(std::string_view fileName, std::span<std::int32_t> info, int n) {
  // Bounded by n, the nine facts and the caller's span: n = 9 with a span of 4 writes 4, and a
  // negative n writes nothing.
  const auto count = static_cast<std::size_t>(std::clamp(std::min(n, kPictureFacts), 0, static_cast<int>(info.size())));
  if (count == 0) return;
  // Set before the first check, so an early return already leaves the right answer.
  info[0] = -1;
  const std::string name = pictureFileName(fileName);
  PictureHeader header{};
  if (name.empty() || !readPictureHeader(name, header)) return;
  // Facts are gathered in a full array of their own because the branches may fill more elements
  // than the caller has room for.
  PictureFacts facts;
  facts.fill(-1);
  const PictureHeaderView h{header};
  bool decided = false;
  facts[0] = textPictureType(h, name, decided);
  if (facts[0] == 0 && !decided) facts[0] = binaryPictureType(h);
  if (n >= 2 && facts[0] != 0) {
    if (isTextPicture(facts[0])) {
      YYTextFacts(name, facts, n);
    } else {
      binaryPictureFacts(name, h, facts, n);
    }
  }
  std::copy_n(facts.begin(), count, info.begin());
}

}  // namespace orva
