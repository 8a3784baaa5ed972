// Fuzz target of the well-log file reader: any bytes read as a ".WLX" file must give success or
// one failure message with the cancel flag (a missing magic word adds its own message), never a
// crash, an overrun, a hang or a read past a destination; and a log read must write back without
// sizing anything beyond what the file holds.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seed logs there (with and without
// vertical resistivity, made by our own writer) and ends; tools/fuzz uses them as the corpus.

#include "data/well_log_file.h"
#include "fuzz/fuzz_input.h"
#include "tests/data/well_log_fixtures.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace orva;

void writeSeeds(const std::string& folder) {
  for (const bool vertical : {false, true}) {
    WellLogRecord log;
    WellLogFrames frames{};
    testing_support::makeWellLog(log, frames, 12, vertical);
    testing_support::writeWellLogFile(folder + (vertical ? "/vertical.WLX" : "/horizontal.WLX"), log, frames);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Read errors and allocation failures count; the missing magic word's own message does not.
  fuzzing::startFuzzTarget({"READ ERROR", "UNABLE TO ALLOCATE"}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ScratchInputFile input("orva_well_log_fuzz", ".WLX", data, size);
  WellLogRecord log;
  WellLogFrames frames{};
  bool cancel = false;
  fuzzing::failureMessages() = 0;
  const bool complete = testing_support::readWellLogFile(input.name(), log, frames, cancel);
  const int failures = fuzzing::failureMessages();
  if (failures > 1 || (complete && failures != 0)) std::abort();
  if (!complete && !cancel) std::abort();  // an incomplete read is always reported
  if (complete) {  // written back, the log sizes nothing beyond what the file holds
    const fuzzing::ScratchFile back("orva_well_log_fuzz_back", ".WLX");
    testing_support::writeWellLogFile(back.name(), log, frames);
  }
  return 0;
}
