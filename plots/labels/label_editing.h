#pragma once
// Adding, removing and moving the user's plot labels (util/plot_labels.h).

#include "util/plot_frame.h"
#include "util/plot_labels.h"

#include <string_view>

namespace orva {

// Label kinds (IPARAM).
inline constexpr int kPlainTextLabel = 0;
inline constexpr int kIntegerValueLabel = 1;
inline constexpr int kRealValueLabel = 2;

// Removes label index (1..count; any other index does nothing): the later labels move down one
// place with their texts, positions, sizes, owners, kinds and pens; index becomes 0.
void DeleteLabel(int& index);
// Removes every label of the owner.
void DeleteOwnerLabels(int owner);

// A new label of kind 1 at the pointer (ix, iy, window units) of the owner's frame, without an
// arrow: the integer value followed by " ft/S" for a length unit in feet ("(feet)" or "(ft)"),
// else " m/S". With 50 labels already the library message "Too many labels" is shown and nothing
// changes. Size: the first label of all is 0.75 of an x step wide and 0.2 of a y step high (a
// step of a logarithmic axis being one decade); a later one takes the size of the previous label,
// or of the owner's first label with a size. The label gets pen 3 and the labels are shown.
void AddIntLabel(int owner, int ix, int iy, int value, std::string_view lengthUnit, const PlotFrame& frame);
// The same for kind 2 with the real value as its text (NumberDecimals decimals, trailing zeros
// dropped), without a unit.
void AddRealLabel(int owner, int ix, int iy, float value, const PlotFrame& frame);

// Multiply, or add a constant to, the first count entries of one label coordinate array.
void ScaleLabelArray(LabelCoordinates& values, float factor);
void ShiftLabelArray(LabelCoordinates& values, float offset);

}  // namespace orva
