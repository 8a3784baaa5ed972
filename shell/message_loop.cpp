// The message loop: one wait for the next message, the bookkeeping every message needs (its
// window, the cancel flag, the highlight box, the rubber bands) and the handler of its kind; menu
// commands go on through the command table.

#include "plots/map/profile_picking.h"
#include "util/penplot/rubber_bands.h"
#include "data/state_common.h"
#include "shell/command_table.h"
#include "shell/shell.h"
#include "toolkit/core/event_poll.h"
#include "toolkit/core/file_replacement.h"
#include "toolkit/window/events.h"
#include "util/debug_log.h"
#include "util/library_messages.h"

#include <string>

namespace orva {

// Both loops feed HandleMessage, which copies the message into shared fields (CurrentEvent,
// CurrentWindow, Cancelled) that the handlers read instead of taking arguments. MessageLoop waits
// for a message, while HandleWaitingMessages works through those already queued and returns at the
// first empty poll. Both test exitRequested_ before fetching, so a handler that calls endProgram
// still runs to its end before the loop stops.
int Shell::MessageLoop() {
  while (!exitRequested_) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    HandleMessage(kind, event);
  }
  return exitStatus_;
}

void Shell::HandleWaitingMessages() {
  while (!exitRequested_) {
    int kind = EvNone;
    EventRecord event;
    WEventPoll(kind, event);
    if (kind == EvNone) return;
    HandleMessage(kind, event);
  }
}

// The bands are drawn by XOR, so drawing one again at the same coordinates removes it. Band must
// therefore still hold the drawn coordinates, and a flag may be true only while its band is on
// screen. The zoom box goes in either case; in PointClickMode a mouse press leaves the other two.
void Shell::eraseBands(bool keepPolygonBands) {
  const bool polygonBandsStay = keepPolygonBands && stateCommon().PointClickMode;
  if (ZoomBoxShown) {
    XorRectangle(Band.x1, Band.y1, Band.x2, Band.y2);
    ZoomBoxShown = false;
  }
  if (LineBandShown && !polygonBandsStay) {
    XorLine(Band.x1, Band.y1, Band.x2, Band.y2);
    LineBandShown = false;
  }
  if (SegmentBandShown && !polygonBandsStay) {
    int anchorX = Band.x1;
    int anchorY = Band.y1;
    RubberBandSegment(anchorX, anchorY, Band.x2, Band.y2);
    SegmentBandShown = false;
  }
}

void Shell::HandleMessage(int kind, const EventRecord& event) {
  const OneWorkFileSweepPerFolder oneSweep;  // the files a command writes into one folder
  MessageKind = kind;
  CurrentEvent = event;
  CurrentWindow = event.Window;
  Cancelled = false;
  // The countdown is in messages, not time: from 3, the box outlasts two messages and is XORed
  // away at the start of the third, before its handler draws.
  if (HighlightCountdown > 0) {
    if (HighlightCountdown == 1) XorRectangle(Highlight.x1, Highlight.y1, Highlight.x2, Highlight.y2);
    --HighlightCountdown;
  }
  switch (kind) {
    case EvKey: KeyPressed(); break;
    case EvMenu: DispatchCommand(); break;
    case EvMouseDown:
      eraseBands(true);
      MouseDown();
      break;
    case EvMouseUp: MouseUp(); break;
    case EvMouseMove: MouseMove(); break;
    case EvExpose:
      eraseBands(false);
      ExposeWindow();
      break;
    case EvResize:
      eraseBands(false);
      ResizeWindow();
      break;
    case EvClose:
      eraseBands(false);
      CloseBox();
      break;
    case EvFieldChange:
      eraseBands(false);
      FieldChanged();
      break;
    case EvButton: PushButton(); break;
    default: break;
  }
}

void Shell::DispatchCommand() {
  const int id = CurrentEvent.Value1;
  if (stateCommon().LogSession) {
    writeDebugLogLine("Menu message: " + std::to_string(CurrentWindow) + " " + std::to_string(id));
  }
  const CommandEntry* entry = findCommand(id);
  // No body runs here to call EndHandler, so it is called before leaving.
  if (entry == nullptr || entry->body == nullptr) {
    EndHandler();
    return;
  }
  (this->*entry->body)();
}

void Shell::tellDriverNotStarted(std::string_view what) {
  LibMessage(std::string(what) + ": the graphics driver could not be started.");
}

void Shell::endProgram(int status) {
  exitRequested_ = true;
  exitStatus_ = status;
}

}  // namespace orva
