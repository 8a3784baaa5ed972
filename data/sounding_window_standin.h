#pragma once
// Stand-in for the sounding window until that subsystem exists: the one definition of each
// routine that the database routines, the calculation commands and the inversion engine call,
// with the arguments the sounding window's design gives it. None draws anything. Every call is
// recorded in order (displayStandIn().calls) so tests can see what a run would have shown. The
// sounding window replaces this file and sounding_window_standin.cpp.
//
// Frames are spans of PlotFrame (the caller's two data frames and two model frames, by
// reference: the drawing routines derive each frame's scales as they draw it).

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>
#include <vector>

namespace orva {

// Redraws the sounding window for the pair; status (32-bit) receives the data curves'
// allocation status, 0 on success. Nothing is reported here.
void RedrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, int& status);
// Lays out and scales the data frames of the sounding.
void SetDataFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames);
// Lays out and scales the model frames of the sounding.
void SetModelFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames);
// Lays out the model frames for a number of panels.
void LayoutModelFrames(std::span<PlotFrame> modelFrames, int panelCount);
// Draws the data plot.
void PlotSoundingData(std::span<PlotFrame> dataFrames, SoundingRecord& sounding, SmoothTwin& twin, int mode,
                      int& status, bool word, bool switch1, bool switch2, bool switch3);
// Draws the models.
void PlotModel(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> frames, bool switch1,
               bool switch2, bool switch3, bool switch4);
// Draws equivalent model k of the sounding with its response in exclusive-or mode (drawn twice,
// it leaves no trace).
void PlotAltModel(SoundingRecord& sounding, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames, int k);

// What the stand-in recorded.
enum class DisplayRoutine {
  RedrawSounding,     //
  SetDataFrames,      //
  SetModelFrames,     //
  LayoutModelFrames,  // a: panel count
  PlotSoundingData,   // a: mode
  PlotModel,          //
  PlotAltModel,       // a: the equivalent model
};

struct DisplayCall {
  DisplayRoutine routine = DisplayRoutine::RedrawSounding;
  int a = 0;
  float misfitPercent = 0.0f;  // SetDataFrames and SetModelFrames: the record's percent misfit then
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
