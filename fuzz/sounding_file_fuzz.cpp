// Fuzz target of the single-sounding file reader: any bytes read as a ".OVR" image must give
// success or exactly one failure message with the failure flag, never a crash, an overrun, a
// hang or a read past a destination; and a pair read must copy and write back without sizing
// anything beyond what the file holds.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the test fixtures there (every record
// of the format, made by our own writer) and ends; tools/fuzz uses them as the corpus.

#include "data/sounding_file_reader.h"
#include "data/sounding_pair.h"
#include "fuzz/fuzz_input.h"
#include "tests/data/sounding_file_fixtures.h"
#include "util/record_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace orva;

// Copies the pair, as the database and the sounding window do, and writes the copy back: whatever
// a count from the file sizes shows here (tools/fuzz caps the memory an input may take).
void copyAndWriteBack(testing_support::SoundingImage& image) {
  testing_support::SoundingImage copy;
  NullifySounding(copy.sounding, copy.twin);
  if (CopySounding(copy.sounding, copy.twin, image.sounding, image.twin) != 0) return;
  const fuzzing::ScratchFile back("orva_sounding_fuzz_back", ".OVR");
  Name24 lastFile;
  testing_support::writeImageFile(back.name(), copy, lastFile);
}

void writeSeeds(const std::string& folder) {
  for (const auto which : testing_support::kAllFixtures) {
    testing_support::SoundingImage image;
    testing_support::makeFixture(which, image);
    Name24 lastFile;
    testing_support::writeImageFile(folder + "/" + testing_support::fixtureName(which) + ".OVR", image, lastFile);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({"READ ERROR", "UNABLE TO ALLOCATE", "File is not"}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ScratchInputFile input("orva_sounding_fuzz", ".OVR", data, size);
  testing_support::SoundingImage image;
  Name24 nameOut;
  bool failed = false;
  fuzzing::failureMessages() = 0;
  testing_support::readImageFile(input.name(), image, nameOut, failed);
  // A failure shows exactly one message; a success none.
  if (fuzzing::failureMessages() != (failed ? 1 : 0)) std::abort();
  // The twin's data part is the sounding's: its counts and arrays go together.
  if (!failed && image.sounding.VOLTS.isAllocated() && !image.twin.VOLTS.sharesStorageWith(image.sounding.VOLTS)) {
    std::abort();
  }
  if (!failed) copyAndWriteBack(image);
  return 0;
}
