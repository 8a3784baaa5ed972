#pragma once
// The layered model's properties per layer made to follow the sounding's data before the sounding
// window is drawn: a DC array with IP data gets a second property per layer, a type with one
// property gets back to one, and the model frames are laid out when the shape changed or when
// they have not been laid out yet.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// Marine types keep their model (the second property is a vertical resistivity). The seven
// one-property types (coils, EM conductivity, circular loop Hz, MT, CSMT) are reduced to one
// property. Any other type is expanded to two properties with two data components and npl <= 1
// (the IP values each the mean of the second component without dummies), or reduced with one
// component and npl >= 2. A changed model keeps its resistivities and boundaries and has its soft
// limits, limit flags and fixed flags cleared; then SetModelFrames lays out the frames. An
// unchanged model lays them out only when model frame 1 has no x divisions (marine and
// one-property types) or no x length per division (other types). A model without layers is left
// as it is. When the new arrays cannot be had the model stays as it was, "Allocation error in
// SetModelArrays" is shown and no frame is laid out.
void SetModelArrays(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames);

}  // namespace orva
