#pragma once
// Editing the layered model with the mouse in the sounding window: the parameter whose staircase
// segment lies under the pointer (a vertical run is a layer's property value, a horizontal step a
// layer boundary), and a drag that gives that parameter the value at the pointer and draws the
// edited staircase as an exclusive-or rubber band. The caller keeps the drag state and computes
// the response.
//
// Pointers are window units (0..10000, y downwards). In the model frames the property runs along x
// and depth down y; with the model on the data plot (LMODONDAT) the data frames are used with depth
// along x and the property along y. Parameters are numbered as in the model: the values of property
// 1, then of property 2, then the boundaries (boundary j between layers j and j + 1).

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

inline constexpr float kModelPickTolerance = 0.1f;  // in: the distance a caller accepts at first
inline constexpr int kResizeUpDownCursor = 7;
inline constexpr int kResizeLeftRightCursor = 8;

// The parameter of model number `model` (0 the sounding's PAR, j >= 1 row j of EQUIVA) nearest the
// pointer (x, y) within `distance` inches, in the panel the pointer is in. parameter: the one found,
// 0 for none; panel: 1 or 2; distance: in, the largest distance accepted; out, the distance of the
// parameter found (unchanged when none is). A later candidate replaces an earlier one only when it
// is strictly nearer, so of two at one distance the lower number wins. Panel 1 holds property 1's
// values and the boundaries, panel 2 (a second model frame, two or more properties) the other
// values. A value counts only beside its layer (between its top and its bottom; the last layer has
// no bottom), a boundary only within the span between the first property's values of its two
// layers (any span when the two are equal). Depths of the types with a sea (marine TEM and the
// surface-to-borehole types while the sea is shown) lie below the marine depth offset and the sea
// depth. Cursor: the arrow outside the panels or without a parameter; left-right for a value and
// up-down for a boundary, the other way round on the data plot. A model without layers, or a model
// number whose parameters cannot be had, gives parameter 0 and leaves the cursor as it is.
void PickModelParam(int x, int y, std::span<const PlotFrame> dataFrames, std::span<const PlotFrame> modelFrames,
                    const SoundingRecord& sounding, int model, int& parameter, int& panel, float& distance);

// Gives parameter `parameter` of the sounding's PAR the value at the pointer (x, y) and draws the
// staircase of that parameter's property in exclusive-or mode in pen KEQUV (the caller has made
// the origin of the frame drawn in the plotting origin): in the model frame, or in the data frame
// with the model on the data plot. A property value follows the pointer, except that a resistivity
// (the first property, and the second of a marine or anisotropic model) is never made 0 or less. A
// boundary refuses positions that would invert the layer order of a depth-form model or give a
// thickness or a first depth of 0 or less; the layers below a moved thickness move with it. A
// parameter outside 1..np changes and draws nothing. Drawn twice at one position, the band leaves
// the window as it was.
void DragModel(SoundingRecord& sounding, int parameter, int x, int y, const PlotFrame& dataFrame,
               const PlotFrame& modelFrame);

// One step of a drag: the band drawn at (fromX, fromY) erased (the parameter given that place's value
// again and its staircase drawn once more) and drawn at (x, y), as two DragModel calls do, under one
// switch to exclusive-or mode and the panel's clip.
void DragModelStep(SoundingRecord& sounding, int parameter, int fromX, int fromY, int x, int y,
                   const PlotFrame& dataFrame, const PlotFrame& modelFrame);

}  // namespace orva
