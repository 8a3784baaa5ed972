#pragma once
// The layered model of a sounding in the grid of the Resistivity Model dialogs (101 and 154) and
// back. Row i is layer i. With p properties per layer (PropsPerLayer) and T = 2p + 2: column 1 the
// row number, 2 the first property, 3 its Fix?, with p = 2 column 4 the second property and 5 its
// Fix?, then T the thickness, T + 1 the depth and T + 2 the elevation of the layer's bottom (rows
// 1..nl-1: the bottom layer is a half-space) and T + 3 their Fix?. The grid is named by its field
// in the current dialog, which also holds the surface elevation (1032) and the depth switch (1072).
// A model of more than 1000 layers, which the grid cannot hold, is refused.

#include "data/sounding_record.h"

#include <string_view>

namespace orva {

inline constexpr int kModelGridRows = 1000;
inline constexpr int kSurfaceElevationField = 1032;
inline constexpr int kUseDepthsField = 1072;

inline constexpr std::string_view kIncompleteModelGrid = "Not all cells contain valid values";
inline constexpr std::string_view kTooManyModelLayers = "Cannot show model of more than 1000 layers";
inline constexpr std::string_view kModelValueNotPositive = "Resistivities and thicknesses must be above 0";

// T, the thickness column of a model with the given properties per layer.
int thicknessColumn(int propertiesPerLayer);

// Writes the properties (columns 2 and 4) and the three geometry columns (when nl >= 2) from the
// model and the station elevation; the Fix? columns are left alone. A model of more than 1000
// layers is refused with a message, and a model the grid cannot hold (not one or two properties
// per layer, or arrays short of its parameter count) without one; nothing is written then and
// the answer is false, else true.
bool ModelToGrid(int grid, const SoundingRecord& sounding);

// Checks the grid and writes it into the model (of one or two properties per layer). cancel is true unless the model was written. The
// layer count is the last row holding a value in columns 2, 4, ..., T. An empty cell among them
// in rows 1..n (but the half-space's thickness) leaves the model untouched: when not quiet,
// "Not all cells contain valid values" is shown and the cell made current. A thickness in the
// half-space's row is shown the same way (not quiet) and ignored; quiet, nothing is applied. A
// resistivity (column 2, conductivities too, and column 4 of an anisotropic model) or thickness of 0
// or below leaves the model untouched, made current and, when not quiet, told ("Resistivities and
// thicknesses must be above 0"): no solver is ever given such a model. An
// empty grid sets the layer count 0 and nothing else. A station elevation (1032) that is no number
// leaves the model untouched, told when not quiet. Otherwise the depth switch (1072), the
// station elevation, the properties, the boundaries and the Fix? flags are taken; a new
// parameter count gives fresh arrays (no soft limits); a change of the depth switch, the layer
// count, a value (relative tolerance 1e-6) or a flag clears the model-present, resolution-present,
// equivalence-present and in-step flags. With two properties the six marine types count every
// layer anisotropic, others every layer an IP layer.
void GridToModel(int grid, SoundingRecord& sounding, bool& cancel, bool quiet);

// After a change of column changedColumn (T, T + 1 or T + 2), rewrites the two other geometry
// columns from it, over its rows down to its last filled one; changedColumn 0 (a new surface
// elevation, already in the sounding) rewrites the elevations from the depths. Any other column
// does nothing. An empty cell among the rows read counts as a missing value (base/no_value.h), so
// the cells that follow from it are left empty.
void RecalcLayerColumns(int grid, const SoundingRecord& sounding, int changedColumn);

}  // namespace orva
