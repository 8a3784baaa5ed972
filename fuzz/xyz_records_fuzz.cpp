// Fuzz target of the XYZ data readers' record layer: any bytes, split into records at line feeds as
// the readers split them, are cleaned, classified and read word by word as header lists, frequency
// lists, line names and data rows. A cleaned record holds at most 1024 characters, none of them a
// control character, comma, tab or lower-case letter; a stray byte told is the record's own byte at
// its column, never a separator or printable ASCII; every value read is finite or the missing
// value; every row's scan ends; never a crash, an overrun or a hang.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the seeds there (the XYZ survey of the
// tests' samples) and ends; tools/fuzz uses them as the corpus.

#include "formats/xyz/xyz_records.h"
#include "fuzz/fuzz_input.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace orva;

void writeSeeds(const std::string& folder) {
  const std::filesystem::path survey = std::filesystem::path(ORVA_XYZ_SAMPLES) / "example.xyz";
  std::filesystem::copy_file(survey, std::filesystem::path(folder) / "example.xyz",
                             std::filesystem::copy_options::overwrite_existing);
}

void checkValue(float value) {
  if (!std::isfinite(value) && value != kXyzMissingValue) std::abort();
}

void checkRecord(std::string record) {
  const std::string read = record;
  XyzRecordFinds found;
  cleanXyzRecord(record, found);
  const StrayByte& stray = found.stray;
  if (record.size() > kXyzRecordLength) std::abort();
  // A comma is told when the characters cleaned (the first 1024) held one.
  if (found.comma != (read.substr(0, kXyzRecordLength).find(',') != std::string::npos)) std::abort();
  if (stray.found()) {
    const auto at = static_cast<std::size_t>(stray.column - 1);
    if (at >= record.size() || read[at] != stray.byte) std::abort();
    const auto code = static_cast<unsigned char>(stray.byte);
    if ((code >= 32 && code < 127) || code == '\t' || code == '\r' || code == '\n') std::abort();
  }
  for (const char c : record) {
    if (c == ',' || c == '\t' || (c >= 'a' && c <= 'z') || (static_cast<unsigned char>(c) < 32)) std::abort();
  }
  const bool header = isXyzHeaderRecord(record);
  if (isXyzLineRecord(record)) {
    int cursor = 1;
    nextXyzWord(record, cursor);
    float number = 0.0f;
    if (xyzLineNumber(nextXyzWord(record, cursor), number)) checkValue(number);
    for (float f : xyzFrequencyList(record, cursor)) checkValue(f);
  }
  if (header) {
    std::vector<float> values;
    bool error = false;
    ParseHeaderList(record, values, error);
    for (float v : values) checkValue(v);
    for (float f : xyzFrequencyList(record, xyzValueCursor(record))) checkValue(f);
  }
  separateXyzMinusSigns(record);
  int cursor = 1;
  const std::size_t most = record.size() + 1;  // a word each time, or the end
  for (std::size_t words = 0;; ++words) {
    if (words > most) std::abort();
    const int before = cursor;
    float value = 0.0f;
    const bool failed = ParseXYZReal(record, cursor, value);
    if (!failed) checkValue(value);
    if (cursor == before) break;  // nothing but blanks left
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    checkRecord(text.substr(from, to - from));
    from = to + 1;
  }
  return 0;
}
