#pragma once
// The lines of a dialog template in the resource text (format in docs/conventions.md):
//   dialog <id> <x> <y> <width> <height> "<caption>" [style ...]
//     <class> <id> "<text>" <x> <y> <width> <height> [style ...]
//   end
// A style is a style name (dialog_style_names.h), "~" and a name to clear those bits, or a number
// (decimal, or hexadecimal after "0x"). Controls are WS_CHILD and WS_VISIBLE unless cleared.

#include "platform/qt/dialog_template.h"
#include "toolkit/resources/resource_tokens.h"

#include <string>
#include <vector>

namespace orva {

// Reads a dialog's head line into dialog (controls untouched). The result is empty when the line
// is well formed, else it says what is wrong.
std::string readDialogHead(const std::vector<ResourceToken>& words, platform::DialogTemplate& dialog);

// Reads a control line; the result as for the head line.
std::string readControlLine(const std::vector<ResourceToken>& words, platform::ControlTemplate& control);

}  // namespace orva
