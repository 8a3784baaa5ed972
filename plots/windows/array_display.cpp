/*
 * Shows one pair of arrays as a curve in a child window and stays in its own message loop until
 * that window is closed. ArrayDisplay scales the caller's frame, opens the window, draws, and then
 * answers events; the frame carries the scaling from one redraw to the next, so scaling must come
 * before drawing. The window's number and geometry live in StateCommon, and closing sets the
 * number to -1, which is what ends the loop. Printing runs the same drawing routine for another
 * destination and then draws the window again.
 */
#include "plots/windows/array_display.h"

#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/panel_titles.h"
#include "plots/report_title.h"
#include "plots/white_frame.h"
#include "plots/windows/child_window_geometry.h"
#include "plots/windows/printer_page_settings.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/reporting_kept.h"
#include "toolkit/window/window_table.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_range_scales.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"

#include <string>

namespace orva {
namespace {

constexpr int kArrayMenu = 30042;
constexpr int kArrayToolbar = 30113;
constexpr int kPrintCommand = 40022;
constexpr int kOkCommand = 40186;
constexpr int kCloseCommand = 40075;
constexpr int kCancelCommand = 40140;
constexpr float kArrayTickLimit = 0.12f;       // in
constexpr float kArrayNameRaise = 0.75f;       // the title: heights above the frame
constexpr float kArrayLeftTitleShift = 1.5f;   // the y title: heights left of the labels
constexpr float kArrayRightTitleShift = 2.5f;  // heights right of them
enum ArrayTitleEntry : int { kArrayTimeTitle = 4, kArrayVoltageTitle = 34 };

float arrayAxisLength(std::int32_t divisions, float inchesPerUnit) { return static_cast<float>(divisions) * inchesPerUnit; }

// Scaling may change the number of divisions, so the inches per division are worked out again from
// the old length: 6 in over 4 new divisions gives 1.5. A zero length or zero divisions leaves the
// value as it is, which also avoids a division by zero.
void keepArrayAxisLength(float length, std::int32_t divisions, float& inchesPerUnit) {
  if (length != 0.0f && divisions != 0) inchesPerUnit = length / static_cast<float>(divisions);
}

// ChildGeometry holds references, so what the open and close helpers store through it lands
// directly in StateCommon.
ChildGeometry arrayGeometry() {
  StateCommon& state = stateCommon();
  return {state.ArrayX, state.ArrayY, state.ArrayW, state.ArrayH, state.ArrayState};
}

void setArrayStatusParts() {
  WindowStatusParts(static_cast<int>(kRootStatusWidths.size()), kRootStatusWidths.data());
}

// The number is tested first, so the -1 of a closed window never reaches windowIsOpen.
bool arrayWindowOpen() { return stateCommon().ArrayWindow >= 1 && windowIsOpen(stateCommon().ArrayWindow); }

// The window is chosen before the plotter is started, because both the start and the drawing act
// on the current destination.
void redrawArrayWindow(std::string_view title, std::span<const float> x, std::span<const float> y, int n, PlotFrame& frame) {
  WindowChoose(stateCommon().ArrayWindow);
  PlotPen(1.0f, 0.0f, kPenInitialise);
  ArrayDisplayDraw(title, x, y, n, frame);
}

// The printer's options dialog with the printer geometry; after OK the geometry it gives back is
// kept, the plot drawn into a hardcopy and the window drawn again.
void printArrayDisplay(std::string_view title, std::span<const float> x, std::span<const float> y, int n, PlotFrame& frame) {
  putPrinterPageSettings();
  // Without OK nothing has been drawn yet, so the window needs no redraw.
  if (!printerPageSetUp()) return;
  // The first two arguments are 0 and 1 here, against 1 and 0 when the window itself is drawn.
  PlotPen(0.0f, 1.0f, kPenInitialise);
  ArrayDisplayDraw(title, x, y, n, frame);
  IGrHardCopy("S");
  // The graphics state is set up afresh after the hardcopy, before the window is drawn again.
  IGrInitState();
  redrawArrayWindow(title, x, y, n, frame);
}

}  // namespace

void ArrayDisplayScale(std::string_view, std::span<const float> x, std::span<const float> y, int n, PlotFrame& frame) {
  // Both lengths are taken before scaling, since they depend on the divisions and inches that it
  // may replace.
  const float xLength = arrayAxisLength(frame.XDivisions, frame.XInchesPerUnit);
  const float yLength = arrayAxisLength(frame.YDivisions, frame.YInchesPerUnit);
  // The range starts inside out, low at kRangeStart and high at its negative, so that the samples
  // themselves set both ends.
  float low = kRangeStart;
  float high = -kRangeStart;
  AbsRange(x, n, low, high);
  frame.XLogarithmic = kTrue;
  ScaleFrameRangeX(low, high, frame);
  // Started over, or the y range would still contain the x values.
  low = kRangeStart;
  high = -kRangeStart;
  // A logarithmic axis cannot show a sign, so magnitudes are ranged; a linear one keeps negative
  // voltages below zero.
  if (isTrue(frame.YLogarithmic)) {
    AbsRange(y, n, low, high);
  } else {
    ArrayRange(y, n, low, high);
  }
  ScaleFrameRangeY(low, high, frame);
  keepArrayAxisLength(xLength, frame.XDivisions, frame.XInchesPerUnit);
  keepArrayAxisLength(yLength, frame.YDivisions, frame.YInchesPerUnit);
}

void ArrayDisplayOpen(std::string_view title, std::span<const float>, std::span<const float>, int, PlotFrame&) {
  const std::string caption = "Array [" + std::string(trimmedText(title)) + "]";
  WindowDescription description;
  // False means either that the window was already open, and so has its toolbar and status parts,
  // or that it could not be opened.
  if (!openChildWindow(stateCommon().ArrayWindow, description, arrayGeometry(), kArrayMenu, caption)) return;
  WMenuToolbar(kArrayToolbar, stateCommon().ArrayWindow);
  setArrayStatusParts();
  WindowActivate(stateCommon().ArrayWindow);
}

void ArrayDisplayDraw(std::string_view title, std::span<const float> x, std::span<const float> y, int n,
                      PlotFrame& frame) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  // This must come before the titles: it clears the label extents and draws the axes, and the
  // titles below are placed from those extents.
  const FrameSize plot = startWhiteFrame(frame, kArrayTickLimit);
  const float width = plot.width;
  const float height = plot.height;

  const std::string_view shownTitle = trimmedText(title);
  PlotTextLeft(0.0f, height + kArrayNameRaise * settings.HICNAME, settings.HICNAME, shownTitle, 0.0f,
               static_cast<int>(shownTitle.size()));
  const Text40 voltage = axisTitle(settings.axisTitles, kArrayVoltageTitle);
  const float h = settings.HIDATV;
  if (isTrue(frame.AnnotateLeft)) {
    // With a LeftLabelExtent of -0.5, a height of 0.2 and no offset, the title stands at -0.5 -
    // 0.3 = -0.8 in. OFFDATV is added on both sides, so a positive value shifts the left and right
    // titles the same way.
    plotTitle(frame.LeftLabelExtent - kArrayLeftTitleShift * h + state.OFFDATV, height / 2.0f, h, voltage, kVerticalTitleAngle);
  }
  if (isTrue(frame.AnnotateRight)) {
    plotTitle(kArrayRightTitleShift * h + state.OFFDATV + frame.RightLabelExtent, height / 2.0f, h, voltage, kVerticalTitleAngle);
  }
  plotTitle(width / 2.0f, bottomTitleY(frame, settings.HIDATH, state.OFFDATH), settings.HIDATH,
            axisTitle(settings.axisTitles, kArrayTimeTitle), 0.0f);
  DrawReportTitle(frame, state.ReportTitle);
  // The pen is changed just before the curve, because the axes were drawn in another one.
  NewPen(settings.LogPen);
  PlotCurve(x, y, n, false, frame);
}

void ArrayDisplayClose(std::string_view, std::span<const float>, std::span<const float>, int, PlotFrame&) {
  closeChildWindow(stateCommon().ArrayWindow, arrayGeometry(), 0, -1);
}

void ArrayDisplay(std::string_view title, std::span<const float> x, std::span<const float> y, int n,
                  PlotFrame& frame) {
  ArrayDisplayScale(title, x, y, n, frame);
  ArrayDisplayOpen(title, x, y, n, frame);
  // If the window failed to open there is nothing to choose or draw on, and the call ends without
  // a message.
  if (!arrayWindowOpen()) return;
  redrawArrayWindow(title, x, y, n, frame);
  // The loop switches button-up messages on and off; the program gets them back as they were.
  const ReportingKept buttonUps{EvMouseUp};
  // The test is repeated after each event, so a handler ends the loop simply by closing the
  // window.
  while (arrayWindowOpen()) {
    int kind = EvNone;
    EventRecord event;
    WEventWait(kind, event);
    // Taken before the event is handled, since closing changes ArrayWindow.
    const bool ours = event.Window == stateCommon().ArrayWindow;
    switch (kind) {
      case EvMenu:
        if (!ours) break;
        if (event.Value1 == kPrintCommand) {
          printArrayDisplay(title, x, y, n, frame);
        } else if (event.Value1 == kOkCommand || event.Value1 == kCloseCommand || event.Value1 == kCancelCommand) {
          ArrayDisplayClose(title, x, y, n, frame);
        }
        break;
      case EvClose:
        if (ours) ArrayDisplayClose(title, x, y, n, frame);
        break;
      case EvExpose:
      case EvResize:
        if (!ours) break;
        redrawArrayWindow(title, x, y, n, frame);
        // The status parts are laid out again after an expose or resize as they were at opening.
        setArrayStatusParts();
        break;
      // No test for the window here: a press in another window also switches button-up messages
      // on, and the release switches them off.
      case EvMouseDown: WEventEnable(EvMouseUp, 1); break;
      case EvMouseUp: WEventEnable(EvMouseUp, 0); break;
      case EvMouseMove:
        if (ours) WindowChoose(stateCommon().ArrayWindow);
        break;
      default: break;
    }
  }
}

}  // namespace orva
