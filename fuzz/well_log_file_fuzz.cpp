// Fuzz target of the well-log file reader: any bytes read as a ".WLX" file must give success or
// one failure message with the cancel flag (a missing magic word adds its own message), never a
// crash, an overrun, a hang or a read past a destination.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seed logs there (with and without
// vertical resistivity, made by our own writer) and ends; tools/fuzz uses them as the corpus.

#include "data/well_log_file.h"
#include "tests/data/well_log_fixtures.h"
#include "toolkit/core/message_box.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace orva;

int failureMessages = 0;  // read errors and allocation failures shown by the current input

void countBoxes() {
  setMessageBoxHandler([](const MessageBoxRequest& request) {
    if (request.text.starts_with("READ ERROR") || request.text.starts_with("UNABLE TO ALLOCATE")) ++failureMessages;
    return unattendedAnswer(request);
  });
}

void writeSeeds(const std::string& folder) {
  for (const bool vertical : {false, true}) {
    WellLogRecord log;
    WellLogFrames frames{};
    testing_support::makeWellLog(log, frames, 12, vertical);
    testing_support::writeWellLogFile(folder + (vertical ? "/vertical.WLX" : "/horizontal.WLX"), log, frames);
  }
}

std::string scratchName() { return "/tmp/orva_well_log_fuzz_" + std::to_string(::getpid()) + ".WLX"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  countBoxes();
  if (const char* seeds = std::getenv("ORVA_FUZZ_SEEDS")) {
    writeSeeds(seeds);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name = scratchName();
  if (std::FILE* out = std::fopen(name.c_str(), "wb")) {
    std::fwrite(data, 1, size, out);
    std::fclose(out);
  }
  WellLogRecord log;
  WellLogFrames frames{};
  bool cancel = false;
  failureMessages = 0;
  const bool complete = testing_support::readWellLogFile(name, log, frames, cancel);
  if (failureMessages > 1 || (complete && failureMessages != 0)) std::abort();
  if (!complete && !cancel) std::abort();  // an incomplete read is always reported
  std::remove(name.c_str());
  return 0;
}
