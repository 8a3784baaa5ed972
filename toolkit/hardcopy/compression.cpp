/*
 * Wraps zlib for byte spans: deflating, inflating and a CRC-32 over a buffer. Both directions
 * first cut the caller's lengths to what the spans hold, run zlib once over the whole buffer, and
 * either hand back the produced length or record zlib's code, report the error and set the length
 * to 0. Compression goes through a replaceable routine, while inflating calls zlib directly.
 */
#include "toolkit/hardcopy/compression.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace orva {

namespace {

constexpr int kZlibError = 1044;

}  // namespace

// The static lives for the whole program and is returned by reference, so an assignment through it
// changes what later WCompress calls run.
CompressRoutine& compressRoutine() {
  static CompressRoutine routine = [](unsigned char* destination, unsigned long* destinationLength,
                                      const unsigned char* source, unsigned long sourceLength, int level) {
    uLongf length = *destinationLength;
    const int result = compress2(destination, &length, source, sourceLength, level);
    *destinationLength = length;
    return result;
  };
  return routine;
}

void WCompress(std::span<const std::byte> source, std::span<std::byte> destination, std::int64_t sourceLength,
               std::int64_t& destinationLength) {
  const auto room = static_cast<std::int64_t>(destination.size());
  const std::int64_t given = std::clamp<std::int64_t>(sourceLength, 0, static_cast<std::int64_t>(source.size()));
  // A negative room counts as 0 and one beyond the span as its size, so zlib is never told of more
  // bytes than exist.
  unsigned long length = static_cast<unsigned long>(std::clamp<std::int64_t>(destinationLength, 0, room));
  const int result = compressRoutine()(reinterpret_cast<unsigned char*>(destination.data()), &length,
                                       reinterpret_cast<const unsigned char*>(source.data()),
                                       static_cast<unsigned long>(given), Z_DEFAULT_COMPRESSION);
  if (result != Z_OK) {
    toolkitErrors().osErrorValue = result;
    WErrorReport(kZlibError, "WCompress");
    destinationLength = 0;
    return;
  }
  destinationLength = static_cast<std::int64_t>(length);
}

bool WUnCompress(std::span<const std::byte> source, std::span<std::byte> destination, std::int64_t sourceLength,
                 std::int64_t& destinationLength) {
  const auto room = static_cast<std::int64_t>(destination.size());
  const std::int64_t given = std::clamp<std::int64_t>(sourceLength, 0, static_cast<std::int64_t>(source.size()));
  uLongf length = static_cast<uLongf>(std::clamp<std::int64_t>(destinationLength, 0, room));
  uLong consumed = static_cast<uLong>(given);
  const int result = uncompress2(reinterpret_cast<Bytef*>(destination.data()), &length,
                                 reinterpret_cast<const Bytef*>(source.data()), &consumed);
  if (result != Z_OK) {
    toolkitErrors().osErrorValue = result;
    WErrorReport(kZlibError, "WUnCompress");
    destinationLength = 0;
    return false;
  }
  destinationLength = static_cast<std::int64_t>(length);
  return true;
}

std::uint32_t YYCrc32(std::span<const std::byte> bytes, std::size_t length) {
  const std::size_t n = std::min(length, bytes.size());
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  std::size_t done = 0;
  // zlib takes the length as uInt, which can be narrower than size_t, so a long buffer goes in
  // pieces, each continuing from the CRC so far. With no bytes the starting value 0 is the result.
  while (done < n) {
    const auto piece = static_cast<uInt>(std::min<std::size_t>(n - done, std::numeric_limits<uInt>::max()));
    crc = crc32(crc, data + done, piece);
    done += piece;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace orva
