/*
 * Builds one log line from the sounding's trimmed name and returns false, ignoring the request and
 * writing no response.
 */
#include "forward/marine2_standin.h"

#include <string>

#include "base/fixed_text.h"
#include "util/debug_log.h"

namespace orva {

bool MARINE2(SoundingRecord& sounding, const Marine2Request&) {
  std::string line = "MARINE2 is not built yet: sounding \"";
  line += trimmedText(sounding.SoundingName);
  line += "\" left uncomputed";
  writeDebugLogLine(line);
  return false;
}

}  // namespace orva
