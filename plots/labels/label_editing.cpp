/*
 * Adds, removes and rescales entries in the shared plot labels, which are kept as parallel arrays
 * with one slot per label and a common count. AddIntLabel and AddRealLabel format a value and pass
 * it to addLabel, which fills the first free slot. DeleteLabel closes the gap in all the arrays at
 * once, and DeleteOwnerLabels builds on it. Slots below the count are therefore always the ones in
 * use, without holes.
 */
#include "plots/labels/label_editing.h"

#include "base/logical.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_geometry.h"
#include "util/library_messages.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/plotted_numbers.h"
#include "util/penplot/window_units.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace orva {
namespace {

constexpr float kFirstWidthSteps = 0.75f;   // the first label's width, x steps
constexpr float kFirstHeightSteps = 0.2f;   // its height, y steps
constexpr std::string_view kFeetLabelUnit = "(ft)";

// Moves the entries after position `removed` (0-based) of one per-label array down one place.
template <class Array>
void closeGap(Array& values, std::size_t removed, std::size_t count) {
  // With 5 entries and position 1 removed, entries 2 to 4 move to 1 to 3. Slot 4 keeps its old
  // value, which no longer matters once the count drops.
  std::move(values.begin() + static_cast<std::ptrdiff_t>(removed) + 1, values.begin() + static_cast<std::ptrdiff_t>(count),
            values.begin() + static_cast<std::ptrdiff_t>(removed));
}

// One step of an axis in the units of the label sizes: its data step, or a decade.
float axisStep(float step, const Logical& logarithmic) { return isTrue(logarithmic) ? 1.0f : std::fabs(step); }

// The size a new label of the owner gets (count labels existing).
void newLabelSize(const PlotLabels& labels, int count, int owner, const PlotFrame& frame, float& width, float& height) {
  if (count == 0) {
    width = axisStep(frame.XStep, frame.XLogarithmic) * kFirstWidthSteps;
    height = axisStep(frame.YStep, frame.YLogarithmic) * kFirstHeightSteps;
    return;
  }
  const auto last = static_cast<std::size_t>(count - 1);
  width = labels.WDLAB[last];
  height = labels.HILAB[last];
  // The last label's size is only the fallback; the owner's lowest slot with a nonzero width or
  // height takes precedence.
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    if (labels.IWINDOW[k] == owner && (labels.HILAB[k] != 0.0f || labels.WDLAB[k] != 0.0f)) {
      width = labels.WDLAB[k];
      height = labels.HILAB[k];
      return;
    }
  }
}

// A new label with the text at the pointer, or the "Too many labels" message.
void addLabel(int owner, int ix, int iy, int kind, std::string_view text, const PlotFrame& frame) {
  PlotLabels& labels = plotLabels();
  const int count = labelsInUse(labels);
  // This check precedes every write, so a full set of labels stays untouched.
  if (count >= kMaxPlotLabels) {
    LibMessage("Too many labels");
    return;
  }
  const auto k = static_cast<std::size_t>(count);
  float width = 0.0f;
  float height = 0.0f;
  newLabelSize(labels, count, owner, frame, width, height);
  // Centre and arrow tip get the same point, which is what makes labelHasArrow report no arrow.
  labels.XCLAB[k] = labels.XARRO[k] = PaperToDataX(windowToPageX(ix), frame);
  labels.YCLAB[k] = labels.YARRO[k] = PaperToDataY(windowToPageY(iy), frame);
  labels.WDLAB[k] = width;
  labels.HILAB[k] = height;
  labels.Texts[k] = Text50(text);
  labels.IWINDOW[k] = owner;
  labels.IPARAM[k] = kind;
  labels.Pens[k] = kNewLabelPen;
  labels.LabelCount = count + 1;
  stateCommon().LabelsShown = true;
}

}  // namespace

void DeleteLabel(int& index) {
  PlotLabels& labels = plotLabels();
  const int count = labelsInUse(labels);
  if (index < 1 || index > count) return;
  const auto removed = static_cast<std::size_t>(index - 1);
  const auto n = static_cast<std::size_t>(count);
  // Every per-label array has to be shifted here; one left out would pair its values with the
  // wrong labels from this position on.
  closeGap(labels.Texts, removed, n);
  closeGap(labels.XCLAB, removed, n);
  closeGap(labels.YCLAB, removed, n);
  closeGap(labels.WDLAB, removed, n);
  closeGap(labels.HILAB, removed, n);
  closeGap(labels.XARRO, removed, n);
  closeGap(labels.YARRO, removed, n);
  closeGap(labels.IWINDOW, removed, n);
  closeGap(labels.IPARAM, removed, n);
  closeGap(labels.Pens, removed, n);
  labels.LabelCount = count - 1;
  // The caller's index is cleared because its old value would now name the following label, or
  // none.
  index = 0;
}

void DeleteOwnerLabels(int owner) {
  const PlotLabels& labels = plotLabels();
  // Going from the last label down means a deletion only moves labels already checked. Going up,
  // the label that slides into the freed place would be skipped.
  for (int i = labelsInUse(labels); i >= 1; --i) {
    if (labels.IWINDOW[static_cast<std::size_t>(i - 1)] != owner) continue;
    // DeleteLabel sets its argument to 0, so it gets a copy and the loop counter survives.
    int index = i;
    DeleteLabel(index);
  }
}

void AddIntLabel(int owner, int ix, int iy, int value, std::string_view lengthUnit, const PlotFrame& frame) {
  const bool feet = lengthUnitIsFeet(lengthUnit) || sameUnit(lengthUnit, kFeetLabelUnit);
  // A value of 1500 gives "1500 ft/S" or "1500 m/S"; the number itself isn't converted.
  addLabel(owner, ix, iy, kIntegerValueLabel, std::to_string(value) + (feet ? " ft/S" : " m/S"), frame);
}

void AddRealLabel(int owner, int ix, int iy, float value, const PlotFrame& frame) {
  std::array<char, kPlotNumberField> text{};
  // A negative result of NumberDecimals is raised to 0 before formatting.
  int decimals = std::max(NumberDecimals(value), 0);
  int length = FormatNumber(value, text, decimals);
  // Zeros go before the point, so 2.50 becomes 2.5 and 3.00 becomes 3.
  TrimTrailingChar(text, length, '0');
  TrimTrailingChar(text, length, '.');
  addLabel(owner, ix, iy, kRealValueLabel, std::string_view(text.data(), static_cast<std::size_t>(length)), frame);
}

void ScaleLabelArray(LabelCoordinates& values, float factor) {
  // The count comes from the shared labels, not from the array passed in, so entries past the
  // labels in use keep their values.
  const int count = labelsInUse(plotLabels());
  for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] *= factor;
}

void ShiftLabelArray(LabelCoordinates& values, float offset) {
  const int count = labelsInUse(plotLabels());
  for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] += offset;
}

}  // namespace orva
