/*
 * Places the data and model panels of a sounding on the page and derives their inches per
 * division. On the data side frame 1 is completed first, because further component panels start as
 * copies of it. On the model side PlotRanges must run before LayoutModelFrames, which turns the
 * depth axis downward. Both sides follow the view switches in stateCommon(), and
 * takeInSyntheticCurve runs the data side again when a computed curve has left a frame.
 */
#include "plots/sounding_frames.h"

#include "base/logical.h"
#include "data/state_common.h"
#include "plots/abscissa_ranges.h"
#include "plots/data_axis_scaling.h"
#include "plots/model_plot_ranges.h"
#include "plots/plot_data_types.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

// Page layout, inches.
constexpr float kDataX = 1.25f;
constexpr float kLowY = 1.25f;           // the bottom of every panel but an upper data panel
constexpr float kUpperDataY = 3.25f;
constexpr float kReversedDataX = 6.25f;  // MT and CSMT: the x axis runs leftward from here
constexpr float kDataWidth = 5.0f;
constexpr float kDataWidthAlone = 8.5f;  // with the model on the data plot
constexpr float kDataHeight = 6.0f;
// The stacked panels fill the height of a single one: the lower runs from 1.25 to 3.25 and the
// upper from 3.25 to 7.25, so they share an edge and add up to kDataHeight. A change to one of
// these lengths or origins needs the others changed with it.
constexpr float kUpperDataHeight = 4.0f;
constexpr float kLowerDataHeight = 2.0f;
constexpr float kSecondDataHeight = 3.0f;  // frame 2 when the sounding has one panel
constexpr float kModelX = 7.25f;
constexpr float kSecondModelX = 8.5f;
constexpr float kModelWidth = 2.5f;
constexpr float kModelHalfWidth = 1.25f;
constexpr float kModelHeight = 6.0f;
constexpr float kClipMargin = 0.01f;

// Length per division or decade of an axis of `length` inches (a count below 1 counts as 1).
float perDivision(float length, int count) { return length / static_cast<float>(std::max(count, 1)); }

void annotate(PlotFrame& f, bool bottom, bool left) {
  f.AnnotateBottom = toLogical(bottom);
  f.AnnotateLeft = toLogical(left);
  f.AnnotateRight = kFalse;
  f.AnnotateTop = kFalse;
}

// Raises the counts in the records themselves, so the change outlasts the layout.
void raiseParameterCounts(SoundingRecord& sounding, SmoothTwin& twin) {
  sounding.NumParams = std::max(sounding.NumParams, 1);
  twin.NumParams = std::max(twin.NumParams, 1);
}

// The layout of data frame 1 when each component has its panel.
void layOutFirstDataFrame(PlotFrame& f, const SoundingRecord& s) {
  const bool two = s.NumGraphs == 2;
  // LMODONDAT is tested before the data type, so an MT or CSMT sounding that carries its model on
  // the data plot keeps the rightward axis and the origin the caller set.
  if (stateCommon().LMODONDAT) {
    f.XInchesPerUnit = perDivision(kDataWidthAlone, f.XDivisions);
  } else if (isMtOrCsmt(s.DataType)) {
    f.XOrigin = kReversedDataX;
    // The negative scale makes x grow leftward; 5 inches back from 6.25 ends at 1.25, the left
    // edge of the other data panels.
    f.XInchesPerUnit = -perDivision(kDataWidth, f.XDivisions);
    f.YOrigin = kUpperDataY;
    f.YInchesPerUnit = perDivision(kUpperDataHeight, f.YDivisions);
    return;
  } else {
    f.XInchesPerUnit = perDivision(kDataWidth, f.XDivisions);
  }
  f.YOrigin = two ? kUpperDataY : kLowY;
  f.YInchesPerUnit = perDivision(two ? kUpperDataHeight : kDataHeight, f.YDivisions);
}

// The depth axis of a model frame over the panels' 6 inches, downward from y 7.25.
void layOutDepthAxis(PlotFrame& f) {
  // For 3 decades each takes 2 inches, the origin lands at 3 * 2 + 1.25 = 7.25 and the scale is
  // -2, so greater depths lie lower. The count is held to at least 1 in both places, which keeps
  // the origin at 7.25 for a count of 0 too.
  if (isTrue(f.YLogarithmic)) {
    const float perDecade = std::fabs(perDivision(kModelHeight, f.YDivisions));
    f.YInchesPerUnit = -perDecade;
    f.YOrigin = static_cast<float>(std::max(f.YDivisions, 1)) * perDecade + kLowY;
  } else {
    f.YInchesPerUnit = perDivision(kModelHeight, f.YDivisions);
    f.YOrigin = kLowY;
    // With start 0, step 50 and 4 divisions the axis becomes start 200, step -50: 200 sits at y
    // 1.25 and 0 at 7.25. A second pass over the same values would turn it back to start 0, step
    // 50, so fresh ranges must be set before each layout.
    f.YStart += static_cast<float>(f.YDivisions) * f.YStep;
    f.YStep = -f.YStep;
  }
}

// The components data frame k (from 1) of frames shows: component k when each component has its
// panel, else every component in frame 1; none (first 0) beyond them.
struct FrameComponents {
  int first = 0;
  int last = 0;
};

// Callers step k upward until first is 0, which also keeps their frame index inside the span.
// Three components in three panels with two frames give {1, 1}, {2, 2} and then {0, 0}; three
// components in one panel give {1, 3} and then {0, 0}.
FrameComponents componentsOfDataFrame(const SoundingRecord& s, int k, std::size_t frames) {
  if (s.NumGraphs == s.NumComponents) {
    const int panels = std::min(s.NumComponents, static_cast<int>(frames));
    return k <= panels ? FrameComponents{k, k} : FrameComponents{};
  }
  return k == 1 && frames > 0 ? FrameComponents{1, s.NumComponents} : FrameComponents{};
}

}  // namespace

void SetDataFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> /*modelFrames*/) {
  if (dataFrames.empty()) return;
  ModelValueRange(dataFrames[0], sounding, twin);
  SetDataFramesOverAbscissae(sounding, twin, dataFrames);
}

void SetDataFramesOverAbscissae(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames) {
  if (dataFrames.empty()) return;
  PlotFrame& first = dataFrames[0];
  // With more than one panel the bottom labels are left to frame 2, which lies beneath.
  annotate(first, sounding.NumGraphs == 1, true);
  first.XOrigin = kDataX;
  first.YOrigin = kLowY;
  first.ClipLowX = first.ClipLowY = -kClipMargin;
  first.ClipHighX = 8.0f + kClipMargin;
  first.ClipHighY = 3.0f + kClipMargin;
  bool failed = false;
  int status = 0;
  if (sounding.NumGraphs == sounding.NumComponents) {
    for (int k = 1; componentsOfDataFrame(sounding, k, dataFrames.size()).first > 0; ++k) {
      raiseParameterCounts(sounding, twin);
      PlotFrame& f = dataFrames[static_cast<std::size_t>(k - 1)];
      // The copy is taken after the pass for k = 1 has laid out frame 1, so it brings along the x
      // axis, origins and clip limits; SCALE_Y then fits the value axis to component k.
      if (k >= 2) f = first;
      SCALE_Y(f, sounding, twin, k, k, 1, status);
      // A failure is remembered across the passes, since status is handed to SCALE_Y again for the
      // next panel.
      failed = failed || status != 0;
      if (k == 1) layOutFirstDataFrame(first, sounding);
    }
  } else {
    raiseParameterCounts(sounding, twin);
    const FrameComponents shown = componentsOfDataFrame(sounding, 1, dataFrames.size());
    SCALE_Y(first, sounding, twin, shown.first, shown.last, 1, status);
    failed = status != 0;
    // Here the axis runs rightward for every data type, MT and CSMT included, because
    // layOutFirstDataFrame is not used.
    first.XInchesPerUnit = perDivision(stateCommon().LMODONDAT ? kDataWidthAlone : kDataWidth, first.XDivisions);
    first.YInchesPerUnit = perDivision(kDataHeight, first.YDivisions);
  }
  if (failed) LibMessage("ALLOCATION ERROR IN SCALE_Y");
  if (dataFrames.size() < 2) return;
  PlotFrame& second = dataFrames[1];
  // Frame 2 gets its height even when no component was scaled into it; its division count is then
  // the one it already held. Its origin is set here only for the stacked layout, replacing the
  // upper panel's 3.25 that came with the copy.
  if (isMtOrCsmt(sounding.DataType) || sounding.NumGraphs == 2) {
    second.YInchesPerUnit = perDivision(kLowerDataHeight, second.YDivisions);
    second.YOrigin = kLowY;
  } else {
    second.YInchesPerUnit = perDivision(kSecondDataHeight, second.YDivisions);
  }
  annotate(second, true, true);
}

bool syntheticOutsideDataFrames(SoundingRecord& sounding, std::span<const PlotFrame> dataFrames) {
  for (int k = 1;; ++k) {
    const FrameComponents shown = componentsOfDataFrame(sounding, k, dataFrames.size());
    if (shown.first < 1) return false;
    if (syntheticOutsideFrame(dataFrames[static_cast<std::size_t>(k - 1)], sounding, shown.first, shown.last, 1)) {
      return true;
    }
  }
}

void takeInSyntheticCurve(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                          std::span<PlotFrame> modelFrames) {
  if (syntheticOutsideDataFrames(sounding, dataFrames)) SetDataFrames(sounding, twin, dataFrames, modelFrames);
}

void SetModelFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> /*dataFrames*/,
                    std::span<PlotFrame> modelFrames) {
  const StateCommon& state = stateCommon();
  const bool twinHasModel = isTrue(twin.ResponseValid);
  const bool soundingEquivalents = state.LEQUIV && isTrue(sounding.EquivalencePresent);
  const bool twinEquivalents = state.SmoothEquivalenceView && isTrue(twin.EquivalencePresent);
  // True when exactly one of the two views is on. Both off is handled like both on, so the model
  // frames still get ranges.
  if (state.LAYERED != state.LSMOOTH) {
    if (state.LSMOOTH && twinHasModel) {
      PlotRanges(modelFrames, twin, twinEquivalents, true);
    } else {
      PlotRanges(modelFrames, sounding, soundingEquivalents, true);
    }
  } else if (twinHasModel) {
    PlotRanges(modelFrames, twin, twinEquivalents, true);
    // The final false makes this call widen the twin's range instead of starting a new one, so it
    // has to come second.
    PlotRanges(modelFrames, sounding, soundingEquivalents, false);
  } else {
    PlotRanges(modelFrames, sounding, soundingEquivalents, true);
  }
  LayoutModelFrames(modelFrames, sounding.ModelInt2 >= 1 ? sounding.PropsPerLayer : 1);
}

void LayoutModelFrames(std::span<PlotFrame> modelFrames, int panelCount) {
  if (modelFrames.empty()) return;
  PlotFrame& first = modelFrames[0];
  first.XOrigin = kModelX;
  first.ClipLowX = first.ClipLowY = -kClipMargin;
  first.ClipHighY = kModelHeight + kClipMargin;
  annotate(first, true, true);
  layOutDepthAxis(first);
  if (panelCount < 2 || modelFrames.size() < 2) {
    first.XInchesPerUnit = perDivision(kModelWidth, first.XDivisions);
    first.ClipHighX = kModelWidth + kClipMargin;
    return;
  }
  // Two panels of 1.25 inches from 7.25 and 8.5 abut and together take the width of the single
  // panel.
  first.XInchesPerUnit = perDivision(kModelHalfWidth, first.XDivisions);
  first.ClipHighX = kModelHalfWidth + kClipMargin;
  PlotFrame& second = modelFrames[1];
  second.XInchesPerUnit = perDivision(kModelHalfWidth, second.XDivisions);
  second.XOrigin = kSecondModelX;
  second.ClipLowX = second.ClipLowY = -kClipMargin;
  second.ClipHighX = kModelHalfWidth + kClipMargin;
  second.ClipHighY = kModelHeight + kClipMargin;
  // The depth labels stand once, at the left of the first panel; both panels get the same depth
  // layout from their own ranges.
  annotate(second, true, false);
  layOutDepthAxis(second);
}

}  // namespace orva
