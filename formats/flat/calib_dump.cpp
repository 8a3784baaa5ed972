/*
 * Turns a binary file of 32-byte calibration records into text: DumpCalibFile reads one record at
 * a time, littleEndianWord builds its integers whatever the machine's byte order, and oneDecimal
 * formats the four differences of each output line.
 */
#include "formats/flat/calib_dump.h"

#include "formats/flat/flat_text_output.h"
#include "util/library_messages.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace orva {
namespace {

constexpr int kCalibRecordWords = 8;
constexpr int kCalibRecordBytes = 4 * kCalibRecordWords;
constexpr int kCalibRecordLimit = 100000;

std::int64_t littleEndianWord(const std::array<unsigned char, kCalibRecordBytes>& record, int k) {
  const auto at = [&](int i) { return static_cast<std::uint32_t>(record[static_cast<std::size_t>(4 * k + i)]); };
  // The bytes are joined unsigned, so the shift into the top bit is well defined; the cast then
  // brings back the sign, and four bytes of FF give -1.
  return static_cast<std::int32_t>(at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24);
}

std::string oneDecimal(float value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(value));
  return text.data();
}

}  // namespace

void DumpCalibFile(std::string_view input, std::string_view output) {
  std::ifstream in{std::string(input), std::ios::binary};
  if (!in.is_open()) {
    LibMessage("CANNOT OPEN FILE: " + std::string(input));
    return;
  }
  FileNameField name;
  name.assign(output);
  FlatTextOutput out;
  if (!out.open(name)) return;
  std::array<unsigned char, kCalibRecordBytes> record{};
  for (int r = 1; r <= kCalibRecordLimit; ++r) {
    // A partial record fails the read and is dropped: 40 bytes give one line.
    if (!in.read(reinterpret_cast<char*>(record.data()), kCalibRecordBytes)) break;
    std::array<std::int64_t, kCalibRecordWords> c{};
    for (int k = 0; k < kCalibRecordWords; ++k) c[static_cast<std::size_t>(k)] = littleEndianWord(record, k);
    // The words are held in 64 bits, so a difference of two 32-bit values cannot overflow.
    const std::array<float, 4> differences = {static_cast<float>(c[1] - c[0]), static_cast<float>(c[2] - c[3]),
                                              static_cast<float>(c[4] - c[5]), static_cast<float>(c[6] - c[7])};
    out.line(oneDecimal(differences[0]) + " " + oneDecimal(differences[1]) + " " + oneDecimal(differences[2]) + " " +
             oneDecimal(differences[3]));
  }
  out.close();
}

}  // namespace orva
