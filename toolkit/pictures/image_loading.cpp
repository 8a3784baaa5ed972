// IGrLoadImageData: the file identified, its size checked against the array and the cap, the whole
// file read, then the format's decoder; nothing of a failed load stays in the array.

#include "toolkit/pictures/image_loading.h"

#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/picture_decoders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace orva {

namespace {

// No picture file of the kinds loaded here needs more bytes than this.
constexpr int kLoadOpenError = 1;
// 268435456 bytes; compared with the length before the buffer is allocated, so a huge file costs
// no memory.
constexpr std::int64_t kLargestPictureFile = std::int64_t{1} << 28;

// decodePicture relies on this list: a kind let through without a case of its own there goes to
// the bitmap decoder.
bool isLoadedType(std::int32_t type) {
  return type == kBmpPicture || type == kPcxPicture || type == kPngPicture || type == kIconPicture ||
         type == kCursorPicture;
}

// The whole file; nothing after a reported failure (the open reports its own).
std::optional<std::vector<std::uint8_t>> readPictureFile(std::string_view name) {
  std::int32_t handle = kNoFile;
  IFileOpen(name, kFileRead, handle);
  if (handle < 0) return std::nullopt;
  std::int64_t length = 0;
  std::int64_t start = 0;
  std::optional<std::vector<std::uint8_t>> bytes;
  // The first seek yields the length, the second returns to the start for the read.
  if (YYFileSeek(handle, length, kFromEnd) != 0 || YYFileSeek(handle, start, kFromStart) != 0) {
    WErrorReport(kLoadReadError, kLoadImageName);
  } else if (length > kLargestPictureFile) {
    WErrorReport(kLoadTooLarge, kLoadImageName);
  } else {
    bytes.emplace(static_cast<std::size_t>(length));
    std::int32_t count = 0;
    // A read that ends early counts as failed, so the decoders get the complete file or nothing.
    if (YYFileRead(handle, std::as_writable_bytes(std::span(*bytes)), count) != 0 || count != length) {
      WErrorReport(kLoadReadError, kLoadImageName);
      bytes.reset();
    }
  }
  IFileClose(handle);
  return bytes;
}

// Finds out why identification gave -1 without a report. A folder is told apart first; any other
// name is opened again, so that a missing file is reported by the open itself, and one that does
// open is unsupported.
void reportUnexaminedFile(std::string_view name) {
  std::error_code error;
  // For an all-blank name the search gives npos, and adding 1 wraps to 0, leaving an empty name.
  const std::string_view trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
  if (std::filesystem::is_directory(std::filesystem::path(trimmed), error)) {
    WErrorReport(kLoadOpenError, kLoadImageName);
  } else if (readPictureFile(name)) {
    WErrorReport(kLoadUnsupported, kLoadImageName);
  }
}

int decodePicture(std::span<const std::uint8_t> bytes, const std::array<std::int32_t, 9>& info, PictureTarget& picture,
                  bool transparent) {
  PictureColourTable& table = pictureColourTable();
  const PictureBytes file{bytes};
  switch (info[0]) {
    case kPngPicture: return decodePngPicture(file, picture, table, transparent);
    case kPcxPicture: return decodePcxPicture(file, picture, table);
    // Bitmaps, icons and cursors share a decoder, which is told the kind and the number of
    // colours.
    default: return decodeBitmapPicture(file, info[0], info[3], picture, table, transparent);
  }
}

}  // namespace

std::array<std::int32_t, 256>& pictureColourTable() {
  // Static, so entries survive from one load to the next and the returned reference stays valid.
  static std::array<std::int32_t, 256> table{};
  return table;
}

void IGrLoadImageData(std::string_view name, std::span<std::int32_t> image, std::span<std::int32_t> palette,
                      bool transparent) {
  std::fill(image.begin(), image.end(), 0);
  std::array<std::int32_t, 9> info{};
  info.fill(-1);
  const int before = toolkitErrors().lastErrorCode;
  // Cleared so that any code found after identification must come from it. If there is none, the
  // earlier code is put back and the caller's pending error is not lost.
  toolkitErrors().lastErrorCode = 0;
  // Seven elements are enough here; the hot spot in the last two stays -1.
  IGrFileInfo(name, info, 7);
  const bool identificationReported = toolkitErrors().lastErrorCode != 0;
  if (!identificationReported) toolkitErrors().lastErrorCode = before;
  if (info[0] == -1) {
    // Missing, a folder, or too short to be a picture (an unreadable file was reported by its open).
    if (!identificationReported) reportUnexaminedFile(name);
    return;
  }
  if (!isLoadedType(info[0])) {
    WErrorReport(kLoadUnsupported, kLoadImageName);
    return;
  }
  const std::int64_t width = info[1];
  // Widened before the magnitude is taken, since that of the lowest 32-bit value does not fit in
  // 32 bits.
  const std::int64_t height = std::abs(std::int64_t{info[2]});
  // Also catches facts still at -1, which identification could not find.
  if (width <= 0 || height <= 0) {
    WErrorReport(kLoadUnsupported, kLoadImageName);
    return;
  }
  const std::int64_t pixels = width * height;
  // Tested before the file is read. The product of two 32-bit extents fits in 64 bits, so the
  // comparison can be relied on.
  if (pixels > kLargestPicturePixels || pixels > static_cast<std::int64_t>(image.size())) {
    WErrorReport(kLoadTooLarge, kLoadImageName);
    return;
  }
  const auto bytes = readPictureFile(name);
  if (!bytes) return;
  // The decoder gets just the picture's pixels; the rest of a larger array keeps the zeros from
  // the start.
  PictureTarget picture{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                        image.first(static_cast<std::size_t>(pixels))};
  const int code = decodePicture(*bytes, info, picture, transparent);
  if (code != 0) {
    // A decoder may fail after writing some rows, so the picture's part is cleared again.
    std::fill(picture.pixels.begin(), picture.pixels.end(), 0);
    // kLoadReported means the failure already has its report; a second one would replace its code.
    if (code != kLoadReported) WErrorReport(code, kLoadImageName);
    return;
  }
  const std::int32_t colours = info[3];
  if (colours > 0 && colours <= 256) {
    // The shorter of the two decides: 16 colours into a palette of 4 copy 4 entries. Without a
    // palette nothing is copied.
    const auto n = std::min(static_cast<std::size_t>(colours), palette.size());
    std::copy_n(pictureColourTable().begin(), n, palette.begin());
  }
}

}  // namespace orva
