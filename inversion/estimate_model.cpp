#include "inversion/estimate_model.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "data/units.h"
#include "forward/solver_frame.h"
#include "inversion/curve_extension.h"
#include "inversion/layer_stripping.h"
#include "data/parameter_arrays.h"
#include "inversion/resample_for_estimate.h"
#include "inversion/resistivity_transform_filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

struct DepthFactorRow {
  std::string_view type;
  float factor;
};

constexpr std::array<DepthFactorRow, 9> kDepthFactors = {{
    {kSchlumbergerArray, 1.0f},
    {kWennerArray, 1.3f},
    {kGroundingImpedance, 1.3f},
    {kPolePoleArray, 2.0f},
    {kPolarDipoleArray, 0.6667f},
    {kPerpendicularArray, 0.667f},
    // The dipole arrays' spacings are distances already ((n + 1) times the dipole length), so their
    // thicknesses come out in the length unit: scaling them by the dipole length once more would
    // make them grow with its square.
    {kDipoleDipoleArray, 1.0f},
    {kSeaBedDipoleDipole, 1.0f},
    {kPoleDipoleArray, 1.0f},
}};

constexpr int kFewestPoints = 3;
constexpr float kPfeScale = 100.0f;    // M for IP values in percent frequency effect
constexpr float kOtherIpScale = 1000.0f;

// The model of the stripped layers: np = (ppl + 1) nl - 1 parameters (one more array element for
// grounding impedance, holding Rscale), every one free and without soft limits.
bool buildEstimatedModel(const SoundingRecord& sounding, const StrippedLayers& layers, float depthFactor,
                         float groundingScale, ModelRecord& model) {
  const int nl = static_cast<int>(layers.resistivities.size());
  const int ppl = std::max(sounding.PropsPerLayer, 1);
  const int np = (ppl + 1) * nl - 1;
  const bool grounding = sameDataType(sounding.DataType, kGroundingImpedance);
  if (!allocateParameterArrays(model, grounding ? np + 1 : np)) return false;
  model.NumLayers = nl;
  model.PropsPerLayer = ppl;
  model.NumParams = np;
  model.UseDepths = sounding.UseDepths;
  if (grounding) model.PAR(np + 1) = groundingScale;
  for (int j = 1; j <= nl; ++j) model.PAR(j) = layers.resistivities[static_cast<std::size_t>(j - 1)];
  for (int j = nl + 1; j <= ppl * nl; ++j) model.PAR(j) = kEstimatedSecondProperty;
  float depth = 0.0f;
  for (int j = 1; j < nl; ++j) {
    const float thickness = depthFactor * layers.thicknesses[static_cast<std::size_t>(j - 1)];
    depth += thickness;
    model.PAR(ppl * nl + j) = isTrue(sounding.UseDepths) ? depth : thickness;
  }
  return true;
}

// The estimate of the sounding's data as a model, reported messages and all; false when refused.
bool estimateInto(const SoundingRecord& sounding, ModelRecord& model, DiagnosticsSink& diagnostics) {
  if (sounding.NumPoints < kFewestPoints) {
    diagnostics.notice(kTooFewPointsToEstimate);
    return false;
  }
  float depthFactor = 0.0f;
  if (!estimateDepthFactor(sounding.DataType, depthFactor)) {
    diagnostics.message(std::string(kCannotEstimateFor) + std::string(sounding.DataType.view()));
    return false;
  }
  EstimateCurve curve;
  bool cancel = false;
  ResampleForEstimate(sounding, kEstimatePointsPerDecade, curve, diagnostics, cancel);
  if (cancel) return false;
  int prepended = 0;
  ExtendCurve(kEstimatePointsPerDecade, curve.s, curve.rho, prepended);

  const int n = static_cast<int>(curve.rho.size());
  std::vector<float> transform(static_cast<std::size_t>(std::max(transformCount6(n), 0)));
  int count = 0;
  TransformFilter6(n, curve.rho, transform, count);
  const float r = std::pow(10.0f, 1.0f / static_cast<float>(kEstimatePointsPerDecade));
  StrippedLayers layers;
  if (!stripLayers(transform, 1.0f / (kLambdaSpacing6 * curve.s.front()), r, curve.rho.front(), layers)) {
    diagnostics.message(kNoConsistentLayering);
    return false;
  }
  if (!buildEstimatedModel(sounding, layers, depthFactor, curve.groundingScale, model)) {
    diagnostics.notice(kEstimateAllocationError);
    return false;
  }
  return true;
}

// A record that sees the sounding's data with the first column raised by the IP effect: its own
// first data column, the sounding's other arrays shared; a missing IP value leaves the point
// missing.
bool raisedByIp(const SoundingRecord& sounding, float scale, SoundingRecord& raised) {
  CopyDataHeader(raised, sounding);
  raised.UseDepths = sounding.UseDepths;
  raised.PropsPerLayer = sounding.PropsPerLayer;
  raised.TIME.shareFrom(sounding.TIME);
  raised.LMASK.shareFrom(sounding.LMASK);
  const int n = std::min(sounding.NumPoints, sounding.VOLTS.extent(1));
  if (!raised.VOLTS.allocate(n, 1)) return false;
  for (int i = 1; i <= n; ++i) {
    const float rho = sounding.VOLTS(i, 1);
    const float ip = sounding.VOLTS(i, 2);
    raised.VOLTS(i, 1) = isMissingObservation(ip) ? ip : rho * (ip + scale) / scale;
  }
  raised.NumPoints = n;
  return true;
}

}  // namespace

bool estimateDepthFactor(std::string_view dataType, float& factor) {
  for (const DepthFactorRow& row : kDepthFactors) {
    if (!sameDataType(dataType, row.type)) continue;
    factor = row.factor;
    return true;
  }
  return false;
}

void EstimateModel(SoundingRecord& sounding, DiagnosticsSink& diagnostics, bool& cancel) {
  cancel = true;
  ModelRecord model;
  if (!estimateInto(sounding, model, diagnostics)) return;
  installParameters(sounding, model);
  cancel = false;
}

void EstimateModelIP(SoundingRecord& sounding, DiagnosticsSink& diagnostics, bool& cancel) {
  cancel = false;
  const int nl = sounding.NumLayers;
  if (sounding.NumComponents < 2 || sounding.VOLTS.extent(2) < 2 || nl < 1) return;
  const float scale = ipUnitIsPfe(sounding.IpUnit) ? kPfeScale : kOtherIpScale;
  SoundingRecord raised;
  if (!raisedByIp(sounding, scale, raised)) {
    diagnostics.notice(kEstimateAllocationError);
    cancel = true;
    return;
  }
  ModelRecord model;
  // The raised estimate's refusals are reported too: the first estimate stands all the same.
  if (!estimateInto(raised, model, diagnostics) || model.NumLayers != nl) return;
  const int ppl = model.PropsPerLayer;
  for (int k = 1; k <= nl; ++k) {
    const float rho = sounding.PAR(k);
    model.PAR(nl + k) = std::fabs((model.PAR(k) - rho) * scale / rho);
    model.PAR(k) = rho;
  }
  for (int k = 2 * nl + 1; k <= ppl * nl; ++k) model.PAR(k) = sounding.PAR(k);
  installParameters(sounding, model);
}

}  // namespace orva
