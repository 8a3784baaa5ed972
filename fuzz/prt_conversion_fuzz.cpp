// Fuzz target of the PRT print-file conversion: any bytes read as a .PRT file are converted into
// the column text file beside it or refused with a message, never a crash, an overrun or a hang;
// a curve or point count sizes nothing beyond what the file could hold (tools/fuzz caps the memory
// an input may take).
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the seeds there (a time and a
// frequency print file) and ends; tools/fuzz uses them as the corpus.

#include "formats/tem/prt_conversion.h"
#include "fuzz/fuzz_input.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace {

using namespace orva;

// A print file of two curves of six points on the given abscissa unit: the axis written without
// decimal points (implied decimals), the values with them, and a block between that is no curve.
std::string seedFile(const std::string& unit) {
  return "  PRINT FILE\r\n  MODEL\r\n  ABSCISSA IN UNITS " + unit +
         "\r\n\r\n\r\n2   CURVES\r\n\r\n  heading\r\n6   DATA POINTS\r\n  skipped\r\n"
         "  TIME SCALE: LOG\r\n"
         "        1000000        2000000        3000000        4000000        5000000\r\n"
         "        6000000\r\n"
         "  VERTICAL SCALE: 1\r\n"
         "      1.100E-03      1.200E-03      1.300E-03      1.400E-03      1.500E-03\r\n"
         "      1.600E-03\r\n"
         "  text between\r\n  VERTICAL SCALE: 2\r\n"
         "      2.100E-03      2.200E-03      2.300E-03      2.400E-03      2.500E-03\r\n"
         "      2.600E-03\r\n";
}

void writeSeeds(const std::string& folder) {
  std::ofstream(folder + "/time.PRT", std::ios::binary) << seedFile("MSEC");
  std::ofstream(folder + "/frequency.PRT", std::ios::binary) << seedFile("HZ");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ScratchInputFile input("prt_conversion", ".PRT", data, size);
  const fuzzing::ScratchFile output("prt_conversion", ".TXT");  // the conversion's output beside it
  bool cancel = false;
  ModallIn(input.name(), cancel);
  return 0;
}
