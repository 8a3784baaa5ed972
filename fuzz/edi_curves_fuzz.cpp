// Fuzz target of the EDI reader: any bytes read as an EDI file, for data set 1, 2 or 3 (the first
// byte), give the curves or one message, never a crash, an overrun or a hang; curves have at most
// the import's 1,000 points, each with a frequency (a point without one is left out), and a message
// comes without curves. Lines of any length are never held whole (tools/fuzz caps the memory an
// input may take).
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the seeds there (the real EDI files of
// the tests' samples, those with missing values among them) and ends; tools/fuzz uses them as the
// corpus.

#include "base/no_value.h"
#include "formats/mt/edi_import.h"
#include "fuzz/fuzz_input.h"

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

void writeSeeds(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(ORVA_EDI_SAMPLES)) {
    if (entry.path().extension() != ".edi") continue;
    std::string seed = {'\x00'};  // data set 1
    std::ifstream in(entry.path(), std::ios::binary);
    seed += std::string(std::istreambuf_iterator<char>(in), {});
    std::ofstream(std::filesystem::path(folder) / entry.path().filename(), std::ios::binary) << seed;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::istringstream file(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  const MtReading reading = readEdiCurves(file, 1 + data[0] % 3, "FUZZ.EDI");
  const MtCurves& c = reading.curves;
  if (!reading.message.empty()) {
    if (c.points != 0) std::abort();
    return 0;
  }
  if (c.points < 0 || c.points > kMtImportCapacity) std::abort();
  for (int i = 0; i < c.points; ++i) {
    const float frequency = c.frequency[static_cast<std::size_t>(i)];
    if (!std::isfinite(frequency) || !(std::fabs(frequency) < kMissingValue)) std::abort();
  }
  return 0;
}
