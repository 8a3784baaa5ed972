#pragma once
// The layered-model estimate of DC resistivity soundings: a model made directly from the
// apparent-resistivity curve, without a starting model and without forward runs. The curve is
// resampled at 6 points per decade and extended at both ends, filtered into resistivity-transform
// values, and the layers are stripped from the top down (layer_stripping.h). Thicknesses are
// scaled by a depth factor of the array. For a model with IP (two or more properties per layer)
// a second estimate on resistivities raised by the IP effect gives each layer a chargeability.

#include "base/diagnostics.h"
#include "data/sounding_record.h"

#include <string_view>

namespace orva {

// The points per decade of the estimate's curve.
inline constexpr int kEstimatePointsPerDecade = 6;

// The message for a data type the estimate does not serve, before the 20-character name.
inline constexpr std::string_view kCannotEstimateFor = "CANNOT ESTIMATE MODEL FOR ";
// The message when no tolerance gives a consistent layering.
inline constexpr std::string_view kNoConsistentLayering = "NO CONSISTENT LAYERED MODEL FOUND FOR THE DATA";
// Second property of every layer of an estimated model with IP, before the IP estimate.
inline constexpr float kEstimatedSecondProperty = 5.0f;

// The factor by which an array's estimated thicknesses are multiplied: 1 for Schlumberger, 1.3
// for Wenner and grounding impedance, 2 for pole-pole, 0.6667 for the polar-dipole and 0.667 for
// the perpendicular array, 1 for the dipole arrays (whose spacings are distances already). False
// for a data type the estimate does not serve.
bool estimateDepthFactor(std::string_view dataType, float& factor);

// Estimates the sounding's layered model from its data: nl layers (one to fourteen), its
// properties per layer kept (at least one), every parameter free and without soft limits, the
// boundaries as thicknesses or, with the depth flag, as depths. A grounding-impedance sounding's
// parameter arrays hold one element more than NumParams: the scale Rscale. cancel is cleared when
// the model is stored; otherwise it is set, a message went to diagnostics (fewer than 3 points, a
// data type the estimate does not serve, the preparation's refusals, no consistent layering,
// storage that cannot be had; the first and the last as notices) and the sounding's model is as
// it was.
void EstimateModel(SoundingRecord& sounding, DiagnosticsSink& diagnostics, bool& cancel);

// After EstimateModel, for a model with two or more properties per layer: the estimate again on
// the first data column raised by the IP values of the second, rho · (ip + M) / M (M = 100 for
// the IP unit "(pfe)", else 1000), gives chargeabilities m = |(rho' - rho) · M / rho| per layer in
// place of the second property, the boundaries of the raised estimate, and the resistivities of
// the first. When the raised estimate fails or finds another layer count, or the data have no IP
// column, the first estimate stands (the raised estimate's refusal is reported all the same). The
// sounding's data are only read. cancel is cleared (the first estimate is a model) unless storage
// cannot be had.
void EstimateModelIP(SoundingRecord& sounding, DiagnosticsSink& diagnostics, bool& cancel);

}  // namespace orva
