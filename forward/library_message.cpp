/*
 * Hands a solver's message text unchanged to the debug log writer.
 */
#include "forward/library_message.h"

#include "util/debug_log.h"

namespace orva {

void forwardLibMessage(std::string_view text) { writeDebugLogLine(text); }

}  // namespace orva
