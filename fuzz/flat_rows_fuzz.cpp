// Fuzz target of the flat column-file engine: any bytes read as a column file under a layout taken
// from the input's first bytes (up to five quantities, columns -1..8, a row range) must give the
// same rows in both passes, in line order, with every value read a finite number, and a listing of
// the dropped lines that names each one (a stray byte named is one); a file that gives no row names
// a line it read as its first not read; a pass ended at a line refused for its separation (a number
// with a comma inside it between blanks or tabs, a row separated otherwise) tells why, and the second
// pass ends there too; never a crash, an overrun or a hang. Lines of any length
// are never held whole (tools/fuzz caps the memory an input may take).
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the seeds there (the real field files
// of the tests and examples) and ends; tools/fuzz uses them as the corpus.

#include "base/no_value.h"
#include "formats/flat/flat_rows.h"
#include "fuzz/fuzz_input.h"
#include "util/text_words.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using namespace orva;

constexpr std::size_t kLayoutBytes = 4;

void writeSeeds(const std::string& folder) {
  for (const char* source : {ORVA_FLAT_EXAMPLES, ORVA_FLAT_SAMPLES}) {
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".csv") && !name.ends_with(".dat") && !name.ends_with(".xyz")) continue;
      // A layout in front: two quantities in columns 1 and 2, no row range.
      std::string seed = {'\x21', '\x00', '\x10', '\x00'};
      std::ifstream in(entry.path(), std::ios::binary);
      seed += std::string(std::istreambuf_iterator<char>(in), {});
      std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << seed;
    }
  }
}

// A byte that the word rule takes for a stray byte in a line of either kind (util/text_words.h).
bool isStrayByte(char c) {
  static constexpr ByteRoles kTexts = wordByteRoles(false);
  return kTexts[static_cast<unsigned char>(c)] == ByteRole::kStray;
}

// Byte 0: the first two columns (4 bits each, 0..8 used, 15 as -1); byte 1: the next two; byte 2:
// the fifth and the number of quantities; byte 3: the row range (4 bits each, 0 none).
FlatLayout layoutOf(const std::uint8_t* data) {
  const auto column = [](int nibble) { return nibble == 15 ? -1 : nibble % 9; };
  FlatLayout layout;
  const int columns[] = {data[0] & 15, data[0] >> 4, data[1] & 15, data[1] >> 4, data[2] & 15};
  const int count = 1 + (data[2] >> 4) % 5;
  for (int q = 0; q < count; ++q) layout.columns.push_back(column(columns[q]));
  layout.firstRow = data[3] & 15;
  layout.lastRow = data[3] >> 4;
  return layout;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kLayoutBytes) return 0;
  const FlatLayout layout = layoutOf(data);
  const std::string text(reinterpret_cast<const char*>(data + kLayoutBytes), size - kLayoutBytes);
  std::istringstream first(text);
  const FlatCount count = countFlatRows(first, layout);
  // A line refused for its separation ends the pass, told.
  const bool refused = count.end == FlatPassEnd::SeparationRefused;
  if (count.end != FlatPassEnd::Complete && !refused) std::abort();
  if (refused != count.refusal.starts_with("field ")) std::abort();
  if (count.rows + count.droppedCount > count.lines) std::abort();
  if (count.dropped.size() > kFlatDroppedLinesKept) std::abort();
  for (const FlatDroppedLine& d : count.dropped) {
    if (d.line < 1 || d.line > count.lines) std::abort();
    if (describeDroppedLines(count).find("line " + std::to_string(d.line)) == std::string::npos) std::abort();
    if (d.reason == FlatDropReason::StrayByte && (!isStrayByte(d.byte) || d.column < 1)) std::abort();
  }
  const FlatDroppedLine& unread = count.firstUnread;
  if (count.rows > 0 && unread.line != 0) std::abort();
  if (unread.line < 0 || unread.line > count.lines) std::abort();
  if (unread.line > 0 && !describeDroppedLine(unread).starts_with("line " + std::to_string(unread.line))) std::abort();
  std::istringstream second(text);
  int stored = 0;
  int lastLine = 0;
  const FlatPassEnd end = storeFlatRows(second, layout, count.rows, [&](int k, int line, std::span<const float> v) {
    if (k != stored + 1 || line <= lastLine || v.size() != layout.columns.size()) std::abort();
    for (std::size_t q = 0; q < v.size(); ++q) {
      const bool used = layout.columns[q] > 0;
      if (used ? !std::isfinite(v[q]) : v[q] != kMissingValue) std::abort();
    }
    stored = k;
    lastLine = line;
    return true;
  });
  if (end != count.end || stored != count.rows) std::abort();
  return 0;
}
