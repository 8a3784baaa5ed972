#pragma once
// A layer of a sounding's layered model split in two at a depth, or deleted (the model plot's
// popup menu). The five parameter arrays (PAR, PARD, PARU, LFIX, LMTP) move together: fixed flags
// and soft limits travel with their parameters.

#include "data/sounding_record.h"

namespace orva {

// operation +k splits layer k at depth (length unit of the model, inside layer k: it is not
// checked): the upper part becomes the new layer k with 0.9 times each property of the split layer
// (the lower part, now layer k + 1, keeps them and lends the new one its soft limits) and the
// boundary at depth, whose limits are that value. With thicknesses the split layer's thickness
// loses the new layer's (the half-space loses nothing). operation -k deletes layer k with its
// boundary (the bottom layer: the boundary above it, so the layer above becomes the half-space);
// with thicknesses the deeper boundaries move up, with depths they stay. A one-layer model loses
// no layer ("Cannot delete layer from single layer model"). 0, k outside 1..nl, or a model whose
// arrays do not hold its parameters change nothing. With two properties every layer stays
// anisotropic (when the model was) or an IP layer. Arrays that cannot be had leave the model as
// it was ("Allocation error in EditLayers").
void EditLayers(SoundingRecord& sounding, int operation, float depth);

}  // namespace orva
