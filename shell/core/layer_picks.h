#pragma once
// Which model parameter a layer popup command acts on. Parameters are ordered: property 1 of
// layers 1..L (the resistivities), property 2 of layers 1..L (vertical resistivities or IP
// values) when there are two properties per layer, then the L - 1 thicknesses or depths. Pure.

namespace orva {

// The parameter kinds the fix and free commands take.
enum class LayerParameterKind { Resistivity, VerticalResistivity, Boundary };

// The parameter the command acts on for the picked parameter p of a model of `layers` layers and
// `properties` properties per layer, or 0 when the pick is outside the command's range.
// Resistivity: 0 < p <= L. Boundary: P*L < p < (P+1)*L. VerticalResistivity: the layer popup
// records the layer's first property (0 < p <= L), which maps to that layer's second property
// L + p; a pick already on a second property (L < p <= 2L) stays. Refused when the model has
// fewer than two properties per layer.
int layerCommandParameter(LayerParameterKind kind, int p, int layers, int properties);

}  // namespace orva
