#pragma once
// Keys pressed in a grid's window as a person presses them (platform::postGridKey), each handled
// by the program's loop, with all it leads to, before the next.

#include "platform/qt/grid_simulation.h"
#include "toolkit/core/event_record.h"
#include "toolkit/window/events.h"

namespace orva::testing_support {

// What waits is handled, as the program's loop handles it between a person's keys.
inline void handleWaitingEvents() {
  EventRecord event;
  int kind = 0;
  do {
    WEventPoll(kind, event);
  } while (kind > 0);
}

inline void pressInGrid(platform::NativeGrid& grid, platform::GridKey key, bool shift = false, bool ctrl = false) {
  platform::postGridKey(grid, key, shift, ctrl);
  handleWaitingEvents();
}

// The key pressed until the first row shown (firstRow()) stays where it is.
template <typename FirstRow>
void pressWhileItScrolls(platform::NativeGrid& grid, platform::GridKey key, FirstRow firstRow) {
  for (int previous = -1; firstRow() != previous;) {
    previous = firstRow();
    pressInGrid(grid, key);
  }
}

}  // namespace orva::testing_support
