// Stand-in sounding window (see sounding_window_standin.h): it records, and draws nothing.

#include "data/sounding_window_standin.h"

#include <algorithm>

namespace orva {
namespace {

void record(DisplayRoutine routine, int a = 0, float misfitPercent = 0.0f) {
  displayStandIn().calls.push_back(DisplayCall{routine, a, misfitPercent});
}

}  // namespace

DisplayStandIn& displayStandIn() {
  static DisplayStandIn standIn;
  return standIn;
}

void DisplayStandIn::reset() {
  calls.clear();
  redrawStatus = 0;
}

int DisplayStandIn::count(DisplayRoutine routine) const {
  return static_cast<int>(
      std::count_if(calls.begin(), calls.end(), [routine](const DisplayCall& call) { return call.routine == routine; }));
}

void RedrawSounding(SoundingRecord& /*sounding*/, SmoothTwin& /*twin*/, std::span<PlotFrame> /*dataFrames*/,
                    std::span<PlotFrame> /*modelFrames*/, int& status) {
  record(DisplayRoutine::RedrawSounding);
  status = displayStandIn().redrawStatus;
}

void SetDataFrames(SoundingRecord& sounding, SmoothTwin& /*twin*/, std::span<PlotFrame> /*dataFrames*/,
                   std::span<PlotFrame> /*modelFrames*/) {
  record(DisplayRoutine::SetDataFrames, 0, sounding.MisfitPercent);
}

void SetModelFrames(SoundingRecord& sounding, SmoothTwin& /*twin*/, std::span<PlotFrame> /*dataFrames*/,
                    std::span<PlotFrame> /*modelFrames*/) {
  record(DisplayRoutine::SetModelFrames, 0, sounding.MisfitPercent);
}

void LayoutModelFrames(std::span<PlotFrame> /*modelFrames*/, int panelCount) {
  record(DisplayRoutine::LayoutModelFrames, panelCount);
}

void PlotSoundingData(std::span<PlotFrame> /*dataFrames*/, SoundingRecord& /*sounding*/, SmoothTwin& /*twin*/,
                      int mode, int& /*status*/, bool /*word*/, bool /*switch1*/, bool /*switch2*/,
                      bool /*switch3*/) {
  record(DisplayRoutine::PlotSoundingData, mode);
}

void PlotModel(SoundingRecord& /*sounding*/, SmoothTwin& /*twin*/, std::span<PlotFrame> /*frames*/,
               bool /*switch1*/, bool /*switch2*/, bool /*switch3*/, bool /*switch4*/) {
  record(DisplayRoutine::PlotModel);
}

void PlotAltModel(SoundingRecord& /*sounding*/, std::span<PlotFrame> /*dataFrames*/,
                  std::span<PlotFrame> /*modelFrames*/, int k) {
  record(DisplayRoutine::PlotAltModel, k);
}

}  // namespace orva
