#pragma once
// The layout of a starting model (smooth or layered): nl layers of the record's properties, every
// layer with one value v for its first property and w for its second, the boundaries stored as
// depths, spread geometrically or evenly over a depth range.

#include "base/diagnostics.h"
#include "data/sounding_record.h"

#include <string_view>

namespace orva {

// What a starting model of a kind allows: the fewest layers, the message that refuses fewer, the
// message of its routine when its arrays cannot be had, and whether its boundaries are fixed.
struct StartingModelRules {
  int fewestLayers = 1;
  std::string_view tooFewLayers;
  std::string_view allocationError;
  bool boundariesFixed = false;
};

// Makes in model the arrays of nl layers of props properties (np = nl (props + 1) - 1): no soft
// limits, the layer values free, the boundaries fixed or free as the rules say, stored as depths.
// False after reporting the rules' message when nl is too small or the arrays cannot be had.
bool makeStartingModel(int nl, int props, const StartingModelRules& rules, ModelRecord& model,
                       DiagnosticsSink& diagnostics);

// Property 1 of every layer v, property 2 (when there is one) w; further properties are left.
void fillLayerValues(ModelRecord& model, float v, float w);

// Depths dmin q^(k - 1), k = 1..nl - 1, with q = (dmax / dmin)^(1 / (nl - 1)): the deepest at dmax / q.
void geometricDepths(ModelRecord& model, float dmin, float dmax);

// Depths dmin / 2 + (k - 1) s, k = 1..nl - 1, with s = (dmax - dmin) / (2 (nl - 1)).
void evenDepths(ModelRecord& model, float dmin, float dmax);

// The record's response, resolution and equivalence no longer belong to its model.
void clearModelResults(SoundingRecord& record);

}  // namespace orva
