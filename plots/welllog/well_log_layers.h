#pragma once
// The layers of a well log's decomposition (the samples between consecutive boundaries, IBOUND)
// and the quantities the well-log window draws for them.

#include "data/well_log_record.h"

#include <vector>

namespace orva {

// One layer: its top and bottom sample numbers (1..SampleCount, top < bottom).
struct WellLogLayer {
  int top = 0;
  int bottom = 0;
};

// The layers between consecutive boundaries in use (BoundaryCount, held to IBOUND): a pair whose
// samples are not 1 <= top < bottom <= SampleCount, or lie beyond the sample arrays, is no layer.
// Fewer than two boundaries give none.
std::vector<WellLogLayer> wellLogLayers(const WellLogRecord& log);

// A layer's horizontal resistivity, its thickness over its conductance (depth change over the
// change of SCUM), and its vertical resistivity, its transverse resistance over its thickness
// (change of RCUM over the depth change). Samples that give no finite value above 0 (a quantity
// that does not change, or values that are no numbers) give a NaN: the layer has no resistivity.
float layerResistivity(const WellLogRecord& log, const WellLogLayer& layer);
float layerVerticalResistivity(const WellLogRecord& log, const WellLogLayer& layer);

// A staircase of a layer quantity against depth, ready to draw: per layer the points (value, top
// depth) and (value, bottom depth), then (last value, depth of the last sample). Layers whose
// value is no finite number are left out; with none left the staircase is empty.
struct LayerStaircase {
  std::vector<float> values;
  std::vector<float> depths;
};
LayerStaircase layerStaircase(const WellLogRecord& log, float (*quantity)(const WellLogRecord&, const WellLogLayer&));

}  // namespace orva
