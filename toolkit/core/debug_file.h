#pragma once
// The toolkit's debug file, written in error mode 2. It is created in the working folder at the
// first line as "debug" (replacing an older one), else "debug.txt", else "debug.dat"; lines end
// with CR LF. When none can be created the lines are silently lost.

#include <string_view>

namespace orva {

// Writes the text without its trailing blanks as one line.
void YYDebugLine(std::string_view text);

// Writes the text before its first NUL as one line.
void YYDebugWrite(std::string_view text);

// Writes "name=value" as one line.
void YYDebugWriteValue(std::string_view name, int value);

}  // namespace orva
