/*
 * Replaces the output of the USF block writers with a log: every writer ignores its output
 * argument and appends its own name and the sounding's to one shared list.
 */
#include "formats/usf/usf_block_writer_standins.h"

#include "formats/usf/usf_block_writers.h"

#include <string_view>

namespace orva {
namespace {

// The list is built at the first call, so it exists whichever function is used first. Access to it
// is not locked.
std::vector<UsfBlockWriterCall>& recordedWriterCalls() {
  static std::vector<UsfBlockWriterCall> calls;
  return calls;
}

void recordWriterCall(std::string_view writer, const SoundingData& sounding) {
  recordedWriterCalls().push_back({std::string(writer), sounding.SoundingName.str()});
}

}  // namespace

// Returns the live list, not a snapshot: later writer calls show up in it and clearing empties it,
// so copy it to compare two runs.
const std::vector<UsfBlockWriterCall>& usfBlockWriterCalls() { return recordedWriterCalls(); }
void clearUsfBlockWriterCalls() { recordedWriterCalls().clear(); }

void UsfWriteDC(const SoundingData& sounding, UsfOutput&) { recordWriterCall("UsfWriteDC", sounding); }
void UsfWriteEMS(const SoundingData& sounding, UsfOutput&) { recordWriterCall("UsfWriteEMS", sounding); }
void UsfWriteFEM(const SoundingData& sounding, UsfOutput&) { recordWriterCall("UsfWriteFEM", sounding); }
void UsfWriteMT(const SoundingData& sounding, UsfOutput&) { recordWriterCall("UsfWriteMT", sounding); }
void UsfWriteLandTEM(const SoundingData& sounding, UsfOutput&) { recordWriterCall("UsfWriteLandTEM", sounding); }
void UsfWriteMarineTEM(const SoundingData& sounding, UsfOutput&) { recordWriterCall("UsfWriteMarineTEM", sounding); }
void UsfWriteClHz(const SoundingData& sounding, UsfOutput&) { recordWriterCall("UsfWriteClHz", sounding); }

}  // namespace orva
