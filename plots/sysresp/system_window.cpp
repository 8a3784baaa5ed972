// The System Response window and its loop (see system_window.h).

#include "plots/sysresp/system_window.h"

#include "base/fixed_text.h"
#include "base/logical.h"
#include "data/settings_common.h"
#include "data/sounding_file_types.h"
#include "data/state_common.h"
#include "plots/child_windows.h"
#include "plots/sysresp/system_file.h"
#include "plots/sysresp/system_graph.h"
#include "plots/windows/child_window_geometry.h"
#include "plots/windows/menu_items.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/reporting_kept.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/array_search.h"
#include "util/library_messages.h"
#include "util/penplot/axis_scales.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/rubber_bands.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace orva {
namespace {

// Runs the interactive window in which a system response is inspected, marked, edited, and then
// kept or thrown away. SystemResponseWindow opens the window and feeds its events to a
// SystemWindowRun, whose handle method turns them into menu commands, marker drags or zoom boxes
// until one of them ends the loop. Edits go straight into the caller's data and the view into the
// caller's frame. Markers and zoom box are drawn in exclusive-or mode, so what is on screen must
// be drawn again with the same positions before those positions change.
constexpr int kSystemProcessingMenu = 30030;
constexpr int kSystemProcessingToolbar = 30110;
constexpr std::string_view kSystemProcessingCaption = "Tavrolen Limited System Response Processing";

enum SystemCommand : int {
  kSystemOk = 40186,
  kSystemCancel = 40140,
  kSystemSaveAs = 40021,
  kSystemZoom = 40024,
  kSystemZoomFirst = 40190,
  kSystemZoomLast = 40191,
  kSystemZoomRange = 30112,
  kSystemZoomDc = 40192,
  kSystemUnzoom = 40025,
  kSystemLastZoom = 40198,
  kSystemDecimate = 40194,
  kSystemTruncate = 40195,
  kSystemResample = 40197,
  kSystemFlip = 40196,
};

// The values from kFirstLine to kDcLine must stay consecutive and in this order: findHotLine loops
// over them and uses line - 1 as the index into its distances.
enum SystemLine : int { kNoLine = 0, kFirstLine = 1, kLastLine = 2, kDcLine = 3 };
enum SystemCursor : int { kArrowCursor = 0, kNorthSouthCursor = 7, kWestEastCursor = 8 };

constexpr float kHotLineDistance = 0.1f;  // in: a line this near the pointer is hot
constexpr int kZoomBoxDelay = 300;        // ms the button is held before a zoom box starts
constexpr int kSmallestZoomBox = 50;      // window units: a box this small either way zooms nothing
constexpr float kPickZoomShare = 0.05f;   // of the shown span, on each side of a pick
constexpr float kSnapAllowance = 1e-11f;  // a pointer this far before the first sample still snaps
constexpr int kZoomBoxPen = 13;
constexpr int kFileChosen = 1;            // WDialogInfo code 4 after a file was chosen
constexpr int kSaveFileFlags = 47;
// Pointer positions are scaled by this: 0 to 10000 spans the window in both directions, whatever
// its size in pixels.
constexpr float kWindowUnits = 10000.0f;

// What the window keeps for the whole process.
struct SystemWindowMemory {
  // Written by findHotLine as the pointer moves and read by buttonDown, which decides from it
  // whether a press grabs a line.
  int hotLine = kNoLine;
  int cursorShape = kArrowCursor;
};

SystemWindowMemory& systemWindowMemory() {
  static SystemWindowMemory memory;
  return memory;
}

struct WindowPoint {
  int x = 0;
  int y = 0;
};

// State of one session with the window. It holds references to the caller's data and frame and a
// view of the title, so these must outlive it. Methods that return bool to the event loop use
// false for "the window has been closed".
class SystemWindowRun {
 public:
  SystemWindowRun(SoundingData& data, int window, std::string_view title, PlotFrame& frame,
                  AskIntegerRoutine askInteger, ResampleRoutine resample)
      : data_(data), window_(window), title_(title), frame_(frame), askInteger_(askInteger), resample_(resample) {
    // The picks start around the whole response; a single sample gives first 1 and last 1.
    picks_.last = data_.NumSystem;
    clampSystemPicks(picks_, data_.NumSystem);
  }

  void begin() {
    ScaleSystemResponse(data_, frame_);
    redraw();
    setMenuCheck(kSystemZoom, stateCommon().LZOOM);
    // Taken after the first scaling, so that Last Zoom chosen before any zoom shows the full
    // response.
    lastZoom_ = frame_;
  }

  // Handles one of the window's events; false once the window has been closed.
  bool handle(int kind, const EventRecord& event, bool& cancelled) {
    switch (kind) {
      case EvMenu: return command(event.Value1);
      case EvMouseDown: buttonDown(event); break;
      case EvMouseUp: buttonUp(event); break;
      case EvMouseMove: pointerMove(event); break;
      case EvExpose:
      case EvResize:
        redraw();
        setStatusParts();
        break;
      // Closing the window counts as cancelling: the response is released, not kept.
      case EvClose:
        cancelled = true;
        discard();
        return false;
      default: break;
    }
    return true;
  }

  static void setStatusParts() {
    WindowStatusParts(static_cast<int>(kRootStatusWidths.size()), kRootStatusWidths.data());
  }

 private:
  int count() const { return data_.NumSystem; }
  // Takes a 1-based index; an index outside the array gives 0 instead of reading past the end.
  float sampleTime(int i) const {
    const std::span<const float> times = data_.TSYSTEM.values();
    return i >= 1 && i <= static_cast<int>(times.size()) ? times[static_cast<std::size_t>(i - 1)] : 0.0f;
  }

  void redraw() {
    WindowChoose(window_);
    PlotPen(1.0f, 0.0f, kPenInitialise);
    DrawSystemAxes(data_.TSYSTEM.values(), data_.SYSTEM.values(), count(), title_, frame_);
    // The markers go on last, since DrawSystemAxes paints the plot area white. After a redraw they
    // are on screen exactly once, which the erase step in drag relies on.
    drawPicks();
  }
  void drawPicks() { DrawSystemPicks(picks_.first, picks_.last, picks_.dc, data_, frame_); }
  // Drawing the box a second time with the same press_ and corner_ removes it.
  void drawBox() {
    NewPen(kZoomBoxPen);
    XorRectangle(press_.x, press_.y, corner_.x, corner_.y);
  }

  bool command(int id) {
    switch (id) {
      // keep returns true once the window is closed, while this method returns true to go on,
      // hence the negation.
      case kSystemOk: return !keep();
      case kSystemCancel: discard(); return false;
      case kSystemSaveAs: saveAs(); break;
      case kSystemZoom:
        stateCommon().LZOOM = !stateCommon().LZOOM;
        setMenuCheck(kSystemZoom, stateCommon().LZOOM);
        break;
      // Low and high are the same time here; pickZoomX widens them to a span around the pick.
      case kSystemZoomFirst: pickZoomX(sampleTime(picks_.first), sampleTime(picks_.first), true); break;
      case kSystemZoomLast: pickZoomX(sampleTime(picks_.last), sampleTime(picks_.last), true); break;
      case kSystemZoomRange: pickZoomX(sampleTime(picks_.first), sampleTime(picks_.last), false); break;
      case kSystemZoomDc: dcZoom(); break;
      case kSystemUnzoom:
        // The current view is saved before the full scale replaces it, so Last Zoom can undo an
        // Unzoom.
        lastZoom_ = frame_;
        ScaleSystemResponse(data_, frame_);
        redraw();
        break;
      case kSystemLastZoom:
        frame_ = lastZoom_;
        // The redraw wipes any zoom box, so the flag is cleared; otherwise the next button release
        // would draw the box instead of erasing it.
        boxShown_ = false;
        redraw();
        break;
      case kSystemFlip: FlipResponse(data_, picks_); rescaleAndRedraw(); break;
      case kSystemTruncate: TruncateResponse(data_, picks_); rescaleAndRedraw(); break;
      case kSystemResample:
        if (ResampleResponse(data_, picks_, resample_)) rescaleAndRedraw();
        break;
      case kSystemDecimate:
        // The kept samples are a subset with unchanged times and values, so they fit the present
        // scale and the zoom can stay. The other edits change times or values and need a new
        // scale.
        if (DecimateResponse(data_, picks_, askInteger_)) redraw();
        break;
      default: break;  // Print, Grid, Properties and Help do nothing here
    }
    return true;
  }

  void rescaleAndRedraw() {
    ScaleSystemResponse(data_, frame_);
    redraw();
  }

  // A pick zoom (half a tenth of the shown span on each side of one time) or the range zoom on a
  // linear x axis; the axis keeps its length on the page.
  void pickZoomX(float low, float high, bool aroundPick) {
    if (isTrue(frame_.XLogarithmic) || count() < 1) return;
    lastZoom_ = frame_;
    // XInchesPerUnit is the length of one division. Saving the axis length first lets the new
    // division count share it: 10 divisions of 0.8 in make 8 in, and 5 new ones get 1.6 in each.
    const float length = frame_.XInchesPerUnit * static_cast<float>(frame_.XDivisions);
    if (aroundPick) {
      // With 10 divisions of step 2 the shown span is 20 and half is 1, so a pick at time 5 asks
      // for 4 to 6, which NiceScale then turns into round limits.
      const float half = kPickZoomShare * static_cast<float>(frame_.XDivisions) * frame_.XStep;
      low -= half;
      high += half;
    }
    NiceScale(low, high, frame_.XStart, frame_.XStep, frame_.XDivisions, frame_.XDecadeOrMinor);
    frame_.XInchesPerUnit = length / static_cast<float>(frame_.XDivisions);
    redraw();
  }

  // The vertical counterpart of pickZoomX, centred on the DC level. It needs no sample count
  // because the level is not tied to a sample.
  void dcZoom() {
    if (isTrue(frame_.YLogarithmic)) return;
    lastZoom_ = frame_;
    const float length = frame_.YInchesPerUnit * static_cast<float>(frame_.YDivisions);
    const float half = kPickZoomShare * static_cast<float>(frame_.YDivisions) * frame_.YStep;
    NiceScale(picks_.dc - half, picks_.dc + half, frame_.YStart, frame_.YStep, frame_.YDivisions,
              frame_.YDecadeOrMinor);
    frame_.YInchesPerUnit = length / static_cast<float>(frame_.YDivisions);
    redraw();
  }

  void saveAs() {
    FileNameField name;
    WFileChoose("ASCII System Response file|*.SYS *.sys|", kSaveFileFlags, name.span(), "ASCII System Response file");
    // The dialog result is read right after the dialog; a dismissed dialog or a blank name saves
    // nothing.
    if (WDialogInfo(4) != kFileChosen || trimmedText(name.view()).empty()) return;
    SaveSystemFile(name.view(), data_);
  }

  // OK: the response normalised by its area and kept; false (the window stays) without area.
  bool keep() {
    // On failure the values are unchanged, so the user can go on editing or cancel.
    if (!NormalizeByArea(data_.SYSTEM.values(), data_.TSYSTEM.values(), count())) {
      LibMessage("The system response has no area: it cannot be normalised");
      return false;
    }
    CloseSystemWindow();
    return true;
  }

  void discard() {
    // Both arrays and the count are cleared together, so the caller finds an empty response and
    // not a count without samples.
    data_.TSYSTEM.release();
    data_.SYSTEM.release();
    data_.NumSystem = 0;
    CloseSystemWindow();
  }

  void buttonDown(const EventRecord& event) {
    pressTime_ = event.Time;
    press_ = {event.RelativeX, event.RelativeY};
    button_ = event.Value1;
    // The hot line is fixed at the press. While it is dragged, pointerMove does not look for
    // another one, so crossing a second marker does not switch lines.
    dragLine_ = systemWindowMemory().hotLine;
  }

  void buttonUp(const EventRecord& event) {
    button_ = 0;
    const WindowPoint release{event.RelativeX, event.RelativeY};
    if (boxShown_) {
      // Erases the box at the corner where it was last drawn, so this must come before corner_
      // takes the release point.
      drawBox();
      boxShown_ = false;
      // Both sides must exceed the limit: a box of 400 by 30 units is erased and zooms nothing.
      if (std::abs(press_.x - release.x) > kSmallestZoomBox && std::abs(press_.y - release.y) > kSmallestZoomBox) {
        ZoomFrame(press_.x, press_.y, release.x, release.y, frame_);
        redraw();
      }
    }
    corner_ = release;
    dragLine_ = kNoLine;
  }

  void pointerMove(const EventRecord& event) {
    SystemWindowMemory& memory = systemWindowMemory();
    WindowChoose(window_);
    const WindowPoint at{event.RelativeX, event.RelativeY};
    const float pageX = static_cast<float>(at.x) * kPageWidth / kWindowUnits;
    // Window y grows downwards and page y upwards, so y is turned over: y 0 is the top of the page
    // and 10000 the bottom.
    const float pageY = (kWindowUnits - static_cast<float>(at.y)) * kPageHeight / kWindowUnits;
    const float x = PaperToDataX(pageX, frame_);
    const float y = PaperToDataY(pageY, frame_);
    // Outside the plot range nothing is dragged, stretched or looked up, and the hot line and
    // cursor shape stay as they were.
    if (InPlotRange(x, y, frame_) && count() >= 1) {
      if (dragLine_ != kNoLine) {
        drag(x, y);
      } else if (boxShown_) {
        // Erase at the old corner, move the corner, draw at the new one; any other order leaves a
        // stray rectangle behind.
        drawBox();
        corner_ = at;
        drawBox();
      } else {
        findHotLine(pageX - frame_.XOrigin, pageY - frame_.YOrigin);
      }
      // The delay is tested only when the pointer moves, so a still pointer starts no box. The box
      // needs button 1, zoom mode switched on, and no line near the pointer or being dragged.
      if (!boxShown_ && button_ == 1 && event.Time - pressTime_ > kZoomBoxDelay && stateCommon().LZOOM &&
          memory.hotLine == kNoLine && dragLine_ == kNoLine) {
        corner_ = at;
        drawBox();
        boxShown_ = true;
      }
    }
    WCursorShape(memory.cursorShape);
  }

  // The dragged line follows the pointer: a pick to the sample at or after it, first < last <= n.
  void drag(float x, float y) {
    const int n = count();
    const bool withinTimes = x >= sampleTime(1) - kSnapAllowance && x <= sampleTime(n) + kSnapAllowance;
    // Outside the sample times k is 0, which fails both pick tests below, so the pick stays where
    // it was. The DC line ignores k and follows y alone.
    const int k = withinTimes ? std::min(LocateIndex(data_.TSYSTEM.values(), n, x), n) : 0;
    if (dragLine_ == kFirstLine && k >= 1 && k < picks_.last && k != picks_.first) {
      // The markers are removed with the old pick and drawn with the new one. The test for a
      // changed k avoids this flicker while the pointer stays within one sample interval.
      drawPicks();
      picks_.first = k;
      drawPicks();
    } else if (dragLine_ == kLastLine && k > picks_.first && k <= n && k != picks_.last) {
      drawPicks();
      picks_.last = k;
      drawPicks();
    } else if (dragLine_ == kDcLine) {
      drawPicks();
      picks_.dc = y;
      drawPicks();
    }
  }

  // The line within 0.1 in of the pointer (frame-relative inches), the nearest, ties to the first.
  void findHotLine(float px, float py) {
    SystemWindowMemory& memory = systemWindowMemory();
    const std::array<float, 3> distances = {std::abs(px - DataToPaperX(sampleTime(picks_.first), frame_)),
                                            std::abs(px - DataToPaperX(sampleTime(picks_.last), frame_)),
                                            std::abs(py - DataToPaperY(picks_.dc, frame_))};
    float limit = kHotLineDistance;
    memory.hotLine = kNoLine;
    for (int line = kFirstLine; line <= kDcLine; ++line) {
      const float d = distances[static_cast<std::size_t>(line - 1)];
      // The limit shrinks to each line found, and the strict test leaves ties with the earlier
      // line: distances 0.08, 0.05 and 0.05 select the last-pick line, not the DC line.
      if (d < limit) {
        memory.hotLine = line;
        limit = d;
      }
    }
    memory.cursorShape = memory.hotLine == kNoLine ? kArrowCursor
                         : memory.hotLine == kDcLine ? kNorthSouthCursor
                                                      : kWestEastCursor;
  }

  SoundingData& data_;
  int window_;
  std::string_view title_;
  PlotFrame& frame_;
  AskIntegerRoutine askInteger_;
  ResampleRoutine resample_;
  SystemPicks picks_;
  PlotFrame lastZoom_;
  int pressTime_ = 0;
  WindowPoint press_;
  // The moving corner of the zoom box as last drawn. While boxShown_ is true it may change only
  // between an erasing and a redrawing drawBox.
  WindowPoint corner_;
  int button_ = 0;
  int dragLine_ = kNoLine;
  bool boxShown_ = false;
};

bool systemWindowOpen() { return childWindowIsOpen(stateCommon().SystemWindow); }

}  // namespace

void SystemResponseWindow(SoundingData& data, int& window, std::string_view title, PlotFrame& frame, bool& cancelled,
                          AskIntegerRoutine askInteger, ResampleRoutine resample) {
  cancelled = false;
  const int n = std::min({data.NumSystem, data.TSYSTEM.size(), data.SYSTEM.size()});
  if (n < 1) {
    LibMessage("No system response to process");
    cancelled = true;
    return;
  }
  // Cuts the count to what both arrays hold, since the run uses NumSystem directly as its sample
  // count.
  data.NumSystem = n;
  if (systemWindowOpen()) CloseSystemWindow();  // the viewing window gives up the slot
  StateCommon& common = stateCommon();
  WindowDescription description;
  // The loop wants button-up and pointer-move messages; the program gets them back as they were.
  const ReportingKept pointer{EvMouseUp, EvMouseMove};
  WEventEnable(EvMouseUp, 1);
  WEventEnable(EvMouseMove, 1);
  if (!openChildWindow(common.SystemWindow, description, SystemWindowGeometry(), kSystemProcessingMenu,
                       kSystemProcessingCaption)) {
    cancelled = true;
    return;
  }
  window = common.SystemWindow;
  WMenuToolbar(kSystemProcessingToolbar, window);
  SystemWindowRun::setStatusParts();
  WindowActivate(window);

  SystemWindowRun run(data, window, title, frame, askInteger, resample);
  run.begin();
  bool open = true;
  // The second test ends the loop when the window was closed by something other than its own
  // events.
  while (open && systemWindowOpen()) {
    int kind = EvNone;
    EventRecord event;
    WEventWait(kind, event);
    // Events of other windows are taken from the queue and dropped while this loop runs.
    if (event.Window != window) continue;
    cancelled = false;
    open = run.handle(kind, event, cancelled);
  }
}

}  // namespace orva
