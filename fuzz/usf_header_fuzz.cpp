// Fuzz target of the USF readers: any bytes read as a USF file, the main header and then sounding
// after sounding while lines follow, each header followed by its data block read by the reader of its type, must end
// in a clear status or a failure shown in the "USF File Error" box with its line number, never a
// crash, an overrun, a hang or a read past a buffer; a count from the file sizes nothing beyond
// what the rest of the file could describe (tools/fuzz caps the memory an input may take).
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the seeds there (the test fixtures and
// a header of every kind of value) and ends; tools/fuzz uses them as the corpus.

#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_header.h"
#include "fuzz/fuzz_input.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace orva;

// Sounding headers with corners, electrodes, sweeps, a dummy character, both questions and the
// values of every parser.
constexpr std::string_view kUsfSeedHeaders =
    "! made for the fuzzer\r\n"
    "//USF: Universal Sounding Format\r\n"
    "//SOUNDINGS: 3\r\n"
    "//DUMMY: *\r\n"
    "//NO_TX_CORNERS: 2\r\n"
    "//TX_CORNER: 1, 10.5, 20.5\r\n"
    "//VOLTAGE_UNITS: V/AMP\r\n"
    "//END\r\n"
    "/ARRAY: GROUNDED WIRE TEM\r\n"
    "TX_ELECTRODES: 0, 0, 0, 300, 400, 0\r\n"
    "/LOCATION: 100, 200, 5\r\n"
    "/SWEEPS: 2\r\n"
    "SWEEP_NUMBER: 2\r\n"
    "/CURRENT: 8\r\n"
    "/RAMP_TIME: 2E-5\r\n"
    "/AZIMUTH: *\r\n"
    "/SOUNDING_NAME: 'A B'\r\n"
    "/END\r\n"
    "/ARRAY: CENTRAL LOOP TEM\r\n"
    "/COIL_LOCATION: 1, 2\r\n"
    "/WINDOW: 3\r\n"
    "/END\r\n"
    "/ARRAY: FIXED LOOP TEM\r\n"
    "/LOOP_SIZE: 100, 50\r\n"
    "/POINTS: 12\r\n"
    "/END\r\n";

void writeSeeds(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(ORVA_USF_FIXTURES)) {
    std::filesystem::copy_file(entry.path(), std::filesystem::path(folder) / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::ofstream(folder + "/headers.USF", std::ios::binary) << kUsfSeedHeaders;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({"Error at line "}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  UsfReadChannel channel(stream);
  int lineCounter = 0;
  int count = 0;
  bool status = false;
  fuzzing::failureMessages() = 0;
  UsfReadHeader(count, channel, lineCounter, status);
  if (status && fuzzing::failureMessages() == 0) std::abort();  // a failure is always shown
  while (!status) {
    // As the import reads: a sounding while a line follows the blank and comment lines.
    fuzzing::failureMessages() = 0;
    const int linesBefore = lineCounter;
    const UsfLineRead next = channel.passSkippedLines(lineCounter);
    if (next == UsfLineRead::kFailed && fuzzing::failureMessages() == 0) std::abort();
    if (next != UsfLineRead::kLine) break;
    SoundingData sounding;
    int number = 0;
    UsfReadSounding(sounding, channel, number, lineCounter, status);
    if (status && fuzzing::failureMessages() == 0) std::abort();
    if (lineCounter == linesBefore) std::abort();  // every header takes a line at least: no hang
    if (status) break;
    fuzzing::failureMessages() = 0;
    const int blockStart = lineCounter;
    UsfReadBlock(sounding, channel, lineCounter, number % 4, status);
    if (status && fuzzing::failureMessages() == 0) std::abort();
    if (!status && lineCounter == blockStart) std::abort();  // a block read to its end took a line
  }
  return 0;
}
