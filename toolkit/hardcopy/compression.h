#pragma once
// zlib's compression and CRC-32 for the toolkit's PNG writers and readers.

#include <cstddef>
#include <cstdint>
#include <span>

namespace orva {

// Compresses source into destination with zlib's compress at its default level; destinationLength
// gives the room on entry and receives the compressed length. On failure error 1044 ("Zlib
// compression/decompression error") is reported under "WCompress" with zlib's code as its detail,
// and destinationLength becomes 0.
void WCompress(std::span<const std::byte> source, std::span<std::byte> destination, std::int64_t sourceLength,
               std::int64_t& destinationLength);

// The routine WCompress compresses with: zlib's compress2 (dest, destLen in/out, source,
// sourceLen, level) returning zlib's result code. Tests put a failing one in its place.
// Inflates the zlib stream of the first sourceLength bytes of source into destination with zlib's
// uncompress; destinationLength gives the room on entry and receives the bytes produced. On
// failure error 1044 is reported under "WUnCompress" with zlib's code as its detail,
// destinationLength becomes 0 and the result is false.
bool WUnCompress(std::span<const std::byte> source, std::span<std::byte> destination, std::int64_t sourceLength,
                 std::int64_t& destinationLength);

using CompressRoutine = int (*)(unsigned char*, unsigned long*, const unsigned char*, unsigned long, int);
CompressRoutine& compressRoutine();

// The CRC-32 of PNG and zlib (reflected polynomial 0xEDB88320, start 0xFFFFFFFF, final value
// complemented) of the first length bytes.
std::uint32_t YYCrc32(std::span<const std::byte> bytes, std::size_t length);
inline void YYCrc32(std::span<const std::byte> bytes, std::size_t length, std::uint32_t& crc) {
  crc = YYCrc32(bytes, length);
}

}  // namespace orva
