#pragma once
// The models of a profile as its model sections see them: temporary copies in depth form (the
// profile's own copies are never changed by a draw or an export), the floating Schlumberger water
// layer on top where it is shown, their common depth extent (ModelDepthRange) and a station's
// value at a depth.

#include "data/model_record.h"
#include "data/profile_record.h"

#include <span>
#include <vector>

namespace orva {

// The station models of a section: model i is station i's (NumLayers 0: no model). Only the head
// and PAR are copied.
struct SectionModels {
  std::vector<ModelRecord> models;
  int convertedEntries = 1;  // the largest properties-per-layer x layers of a model converted from
                             // thicknesses to depths, at least 1
};

// Whether the sections show the smooth models: "smooth models" (LSMOOTHP) on, and either the
// layered models off (LAYEREDP) or some station with a smooth model; otherwise the layered ones.
bool sectionShowsSmoothModels(const ProfileRecord& profile);

// The layered models of the working copies (smooth: the SmoothTwin copies' models, those whose
// response is valid), for the first n stations. Layered models in thicknesses are converted to
// depths; smooth ones are copied as they are, so that ModelDepthRange refuses them. A floating
// Schlumberger station gets the water layer on top while "Show Water Layer" (LShowWater) is on:
// the sea resistivity (and, for a second property, the sea resistivity again when it is a vertical
// resistivity, else 0) from the surface to the sea depth, the model's depths moved down by it.
SectionModels sectionModels(const ProfileRecord& profile, bool smooth, int n);

// What ModelDepthRange gathers; the start values are the ones a caller begins with.
struct ModelDepthExtent {
  int maxLayers = 0;          // most layers of a model; 0 after a model in thicknesses
  float shallowest = 1e20f;   // shallowest first interface
  float deepest = 0.0f;       // deepest last interface
  float ratio = 1.0f;         // (deepest / shallowest)^(1 / (layers - 1))
  int firstModel = 0;         // first station with more than one layer
  bool sameDepths = true;     // every such model has the first one's layers and depths
};

// Gathers the depth extent of models 1..n with more than one layer. A model in thicknesses shows
// "smooth model is not in terms of depth" and ends the scan with maxLayers 0. Interfaces not
// below the surface take no part in the ratio. Without any layered model (or shallowest > deepest
// after the scan): maxLayers 2, deepest 1, firstModel 1, sameDepths false.
void ModelDepthRange(std::span<const ModelRecord> models, int n, ModelDepthExtent& extent);

// Property `property` (1 or 2) of the layer of model m at depth h: the top layer at or above the
// first interface, the bottom layer at or below the last, else the layer whose top is the
// deepest interface not below h; 1e20 for no model, a property the model lacks or a model without
// its interfaces.
float sectionValueAtDepth(const ModelRecord& m, int property, float h);

// Values at distance x from the station values at the ascending distances: linear between the two
// neighbouring stations, a station without a value (1e20) taken as that number, so that the cells
// toward it are blank; the end values beyond the ends. hint: the interval of the last call.
float sectionValueAcross(std::span<const float> distances, std::span<const float> values, double x,
                         std::size_t& hint);

}  // namespace orva
