#pragma once
// Stand-in for what the calculation commands and the inversion engine show while they work, until
// the subsystems that own it exist. Each routine keeps the name and arguments its owner gives it;
// none draws anything. Every call is recorded in order (displayStandIn().calls) so tests can see
// what a run would have shown.
//
// Who replaces what (then delete the routine here, and this file when it is empty):
// - the dialog toolkit: WDialogRangeProgressBar, WDialogPutProgressBar (the progress dialogs 106,
//   183 and 190: text field 1071, progress bar 1050). WDialogLoad, WDialogPutString, WDialogShow
//   and WDialogInfo come from toolkit/dialog/dialog_standin.h, WDialogSelect and WDialogHide from
//   toolkit/dialog/dialog_select_standin.h;
// - the sounding window: RedrawSounding, SetDataFrames, PlotRanges, LayoutModelFrames,
//   PlotSoundingData, PlotModel and the pen-plotting PlotPen;
// - the shell: the batch and mouse-editing flags, which join StateCommon.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>
#include <vector>

namespace orva {

// The shell's run-state words that the calculations read.
struct ShellRunState {
  bool BatchInProgress = false;  // a batch run is in progress: nothing is drawn
  bool MouseEditing = false;     // the user drags the model with the mouse
};

// The one process-wide instance (StateCommon's, once the shell adds the two words there).
ShellRunState& shellRunState();

// Progress bars of the current dialog.
void WDialogRangeProgressBar(int field, int low, int high);
void WDialogPutProgressBar(int field, int value, int mode);

// The sounding window.
void RedrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, int& status);
void SetDataFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames);
void PlotRanges(std::span<PlotFrame> modelFrames, SoundingRecord& record, int word, bool flag);
void LayoutModelFrames(std::span<PlotFrame> modelFrames, int panelCount);
void PlotSoundingData(std::span<PlotFrame> dataFrames, SoundingRecord& sounding, SmoothTwin& twin, int mode,
                      int& status, bool word, bool switch1, bool switch2, bool switch3);
void PlotModel(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> frames, bool switch1,
               bool switch2, bool switch3, bool switch4);
void PlotPen(float x, float y, int pen);

// What the stand-in recorded.
enum class DisplayRoutine {
  DialogRangeBar,      // a: field, b: low, c: high
  DialogPutBar,        // a: field, b: value
  RedrawSounding,      //
  SetDataFrames,       //
  PlotRanges,          //
  LayoutModelFrames,   // a: panel count
  PlotSoundingData,    // a: mode
  PlotModel,           //
  PlotPen,             // a: pen
};

struct DisplayCall {
  DisplayRoutine routine = DisplayRoutine::DialogRangeBar;
  int a = 0;
  int b = 0;
  int c = 0;
  float misfitPercent = 0.0f;  // SetDataFrames and PlotRanges: the record's percent misfit then
};

struct DisplayStandIn {
  std::vector<DisplayCall> calls;  // in call order
  int redrawStatus = 0;            // the status RedrawSounding returns

  // Forgets the calls and sets the redraw status back to 0.
  void reset();
  // Number of recorded calls of a routine.
  int count(DisplayRoutine routine) const;
};

DisplayStandIn& displayStandIn();

}  // namespace orva
