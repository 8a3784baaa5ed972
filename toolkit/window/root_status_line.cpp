/*
 * Drops the line unless the root window is open, checked before its slot is used.
 */
#include "toolkit/window/root_status_line.h"

#include "toolkit/window/window_table.h"

namespace orva {

void showInRootStatusLine(std::string_view line) {
  if (windowIsOpen(kRootWindow)) windowSlot(kRootWindow).native->setStatusText(1, line);
}

}  // namespace orva
