#pragma once
// The conversions of Edit's Convert commands as pure routines: an isotropic layered model laid out as
// an anisotropic one (and back, for File > New > Model), and a loop TEM sounding's transmitter loop
// given as the four corners of a segmented source.

#include "data/model_record.h"
#include "data/sounding_record.h"
#include "plots/map/map_page.h"

#include <array>

namespace orva {

// The anisotropic layout of an isotropic model of n layers (n resistivities, then n - 1 boundaries):
// 3n - 1 parameters, the n horizontal resistivities, the same n values again as vertical
// resistivities, then the boundaries; two properties per layer, the second a resistivity
// (`ModelInt1` = n, `ModelInt2` = 0); every soft limit 0, no limit in force and nothing fixed. The
// depth flag is kept. False, with the result untouched, for a model that is not complete and
// isotropic (no layers, a second property, arrays shorter than its parameter count) or when the
// arrays cannot be had.
bool anisotropicLayout(const ModelRecord& isotropic, ModelRecord& result);

// The isotropic layout of a model of n layers with two properties each: 2n - 1 parameters, its n
// first properties (the horizontal resistivities, or the resistivities beside an IP property) and
// its boundaries; soft limits, fixed flags and the depth flag as anisotropicLayout leaves them. False,
// with the result untouched, for a model that is not complete with two properties per layer or
// when the arrays cannot be had.
bool isotropicLayout(const ModelRecord& twoProperties, ModelRecord& result);

// A loop TEM sounding the segmented-source conversion takes: a central, coincident or fixed loop
// whose two sides are longer than 0.
bool convertibleToSegmentedSource(const SoundingData& data);

// The four corners of the sounding's transmitter loop, exactly the loop the station map draws
// (plots/map/station_outlines.h): sides LoopSizeX along (C, S) and LoopSizeY along (S, -C), with
// (S, C) the sine and cosine of the azimuth; the receiver, which the station is, lies (RxX, RxY) from
// the loop's centre along the rotated axes (C, S) and (-S, C) (at the centre for central and
// coincident loops). Corner k has the signs (a, b) = (+,+), (-,+), (-,-), (+,-) on the half sides:
// centre + a (LoopSizeX / 2)(C, S) + b (LoopSizeY / 2)(S, -C).
std::array<MapPoint, 4> segmentedSourceCorners(const SoundingRecord& sounding);

}  // namespace orva
