#pragma once
// The last-file name: the name of the single-sounding file or profile database written or read
// last. The sounding file commands and the profile database file commands update it; the shell
// hands it to ReadSettings and WriteSettings, which keep it under "Last File=".

#include "base/fixed_text.h"

namespace orva {

// The one process-wide instance, blank at start-up.
Name24& lastFileName();

}  // namespace orva
