#pragma once
// The block writers of usf_block_writers.h are stand-ins until the data blocks are built: each
// writes nothing and records its call, so the export frame's flow can be run and tested. The
// writers replace this file and its source.

#include <string>
#include <vector>

namespace orva {

// One call of a stand-in writer: its name ("UsfWriteDC", ...) and the sounding's name (trimmed).
struct UsfBlockWriterCall {
  std::string writer;
  std::string sounding;
  friend bool operator==(const UsfBlockWriterCall&, const UsfBlockWriterCall&) = default;
};

// For tests: the calls since the last clear, in order.
const std::vector<UsfBlockWriterCall>& usfBlockWriterCalls();
void clearUsfBlockWriterCalls();

}  // namespace orva
