// CalcMT: land MT, sea-floor MT and controlled-source MT.

#include "forward/calc_mt.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <span>
#include <vector>

#include "data/data_type.h"
#include "forward/csmt_layers.h"
#include "forward/csmt_source_field.h"
#include "forward/left_out_groups.h"
#include "forward/mt_impedance.h"
#include "forward/solver_frame.h"
#include "base/allocation.h"
#include "base/no_value.h"

namespace orva {
namespace {

constexpr int kComputedComponents = 2;  // apparent resistivity and phase
constexpr double kPhaseOffset = 90.0;    // C-type responses: phase arg + 90
constexpr double kSeaFloorTwoPi = 6.2832;
constexpr double kSeaFloorRhoFactor = 7.8956837e-6;  // omega mu0 per hertz of the sea-floor formula
constexpr double kCsmtRhoFactor = 7.8956846e-6;      // omega mu0 per hertz of the controlled-source formula
constexpr float kOneLayerPaddingThickness = 100.0f;  // a one-layer model padded for the kernels
constexpr double kTinyDistance = 1e-20;  // keeps a zero distance or wire length out of sqrt(0)

enum class MtKind { Land, SeaFloor, ControlledSource };

MtKind kindOf(const SoundingRecord& s) {
  const std::string_view type = s.DataType;
  if (sameDataType(type, kControlledSourceMT)) return MtKind::ControlledSource;
  if (sameDataType(type, kSeaFloorMTDataTE) || sameDataType(type, kSeaFloorMTDataTM)) return MtKind::SeaFloor;
  return MtKind::Land;
}

// The model as the kernels read it: resistivities PAR(1..NL), boundaries after the NL * props properties.
struct ModelSpans {
  std::span<float> resistivities;
  std::span<float> boundaries;
  bool useDepths = false;
};

// The layer thicknesses of the model (depths turned into differences) into h.
void fillThicknesses(const ModelSpans& m, std::span<float> h) {
  for (std::size_t j = 0; j < h.size(); ++j) {
    h[j] = (m.useDepths && j > 0) ? m.boundaries[j] - m.boundaries[j - 1] : m.boundaries[j];
  }
}

// Where the receiver lies from the wire: its distance from the wire's midpoint and the weights of
// the wire's broadside and in-line fields at its direction.
struct WireGeometry {
  double distance = 0;  // m
  double broadside = 1;  // sin^2 of the angle between the wire and the receiver's direction
  double inLine = 0;     // cos^2 of that angle
};

WireGeometry wireGeometry(const SoundingRecord& s) {
  auto d = [](float v) { return static_cast<double>(v); };
  const double dE = d(s.Easting) - (d(s.TxEasting1) + d(s.TxEasting2)) / 2;
  const double dN = d(s.Northing) - (d(s.TxNorthing1) + d(s.TxNorthing2)) / 2;
  const double wireE = d(s.TxEasting2) - d(s.TxEasting1);
  const double wireN = d(s.TxNorthing2) - d(s.TxNorthing1);
  const double wireAzimuth = std::atan2(wireE, wireN);
  const double receiverAzimuth = std::atan2(dE, dN);
  // psi, the angle from the wire's direction to the receiver's: 90 degrees broadside, 0 or 180 in line.
  const double psi = receiverAzimuth - wireAzimuth;
  const double sine = std::sin(psi), cosine = std::cos(psi);
  return {std::sqrt(std::abs(dE * dE + dN * dN) + kTinyDistance), sine * sine, cosine * cosine};
}

struct PointResponse {
  float rho = kMissingValue;
  float phase = kMissingValue;
};

PointResponse landResponse(double frequency, const ModelSpans& m) {
  const std::complex<double> z =
      mtSurfaceImpedance(1 / frequency, {m.resistivities, m.boundaries, m.useDepths});
  const double period = 1 / frequency;
  return {static_cast<float>(std::abs(z * z) * period / kMtRhoDivisor),
          static_cast<float>(std::arg(z) * kMtDegreesPerRadian)};
}

PointResponse seaFloorResponse(double frequency, std::span<const float> rho, std::span<const float> h) {
  const std::complex<double> c =
      mtTopResponseD(rho, kSeaFloorTwoPi * frequency, kMtMu0, h, static_cast<int>(rho.size()));
  return {static_cast<float>(kSeaFloorRhoFactor * frequency * std::norm(c)),
          static_cast<float>(std::arg(c) * kMtDegreesPerRadian + kPhaseOffset)};
}

// The electric field along the wire over the magnetic field across it, at the receiver. A horizontal
// electric dipole's field at angle psi from its direction is E_r = cos psi e_r, E_psi = sin psi e_psi,
// H_r = sin psi h_r, H_psi = cos psi h_psi (e_r, ... depending on the distance alone), so that along
// and across the wire E_x = cos^2 psi e_r - sin^2 psi e_psi and H_y = cos^2 psi h_psi + sin^2 psi h_r:
// in the coefficients, G12 and G8 broadside, -G11 and G9 in line.
PointResponse controlledSourceResponse(double frequency, const WireGeometry& g, const CsmtModel& earth,
                                       const ModelSpans& m) {
  const CsmtRecordD c = CsmtSurfaceWireCoefficients(earth, static_cast<float>(frequency), static_cast<float>(g.distance));
  const std::complex<double> magnetic = c[kG8] * g.broadside + c[kG9] * g.inLine;
  const std::complex<double> electric = c[kG12] * g.broadside - c[kG11] * g.inLine;
  const bool unusable = std::isnan(magnetic.real()) || std::isnan(magnetic.imag()) || std::abs(magnetic) == 0;
  const std::complex<double> x = unusable ? std::complex<double>() : electric / magnetic;
  // An unusable field, or one whose ratio overflows (a receiver on the wire), takes the plane-wave values.
  if (unusable || !std::isfinite(x.real()) || !std::isfinite(x.imag())) return landResponse(frequency, m);
  return {static_cast<float>(kCsmtRhoFactor * frequency * std::norm(x)),
          static_cast<float>(std::arg(x) * kMtDegreesPerRadian + kPhaseOffset)};
}

// The controlled-source model of the sounding's layers, in storage the caller owns: a one-layer
// model is padded with a second layer equal to the first under 100 m, CsmtLayers staying 1. False
// when the arrays cannot be had.
bool setUpControlledSourceModel(const ModelSpans& m, std::vector<float>& rho, std::vector<float>& thick,
                                CsmtModel& earth) {
  const std::size_t layers = m.resistivities.size();
  const std::size_t padded = std::max<std::size_t>(layers, 2);
  if (!tryResize(rho, padded) || !tryResize(thick, padded)) return false;
  std::copy(m.resistivities.begin(), m.resistivities.end(), rho.begin());
  fillThicknesses(m, std::span<float>(thick).first(layers - 1));
  if (layers == 1) {
    rho[1] = rho[0];
    thick[0] = kOneLayerPaddingThickness;
  }
  earth = CsmtModel{static_cast<int>(layers), rho, thick};
  return true;
}

// The points left out for their frequency (1e20 where it is not a finite number above 0).
GroupsLeftOut mtFrequenciesLeftOut(const SoundingRecord& s) {
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  return notAboveZeroLeftOut(s, points, true, [&](int i) { return s.TIME(i, 1); }, {"frequency", "frequencies", " Hz"});
}

bool isMaskedMtValue(const SoundingRecord& s, int i, int j) {
  return i <= s.LMASK.extent(1) && j <= s.LMASK.extent(2) && isTrue(s.LMASK(i, j));
}

}  // namespace

void CalcMT(SoundingRecord& s, const SolverContext& context) {
  const int layers = s.NumLayers;
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  if (layers < 1 || points < 1) return;
  const int components = std::min({s.NumComponents, kComputedComponents, s.VOLTS.extent(2), s.SVOLT.extent(2)});
  std::span<float> firstColumn = s.SVOLT.values().first(static_cast<std::size_t>(points));

  const long properties = static_cast<long>(layers) * std::max(s.PropsPerLayer, 1);
  std::span<float> par = s.PAR.values();
  const bool useDepths = isTrue(s.UseDepths);
  if (static_cast<long>(par.size()) < properties + layers - 1 ||
      isInvalidLayering(par, layers, s.PropsPerLayer, useDepths)) {
    markInvalidModel(s, firstColumn);
    return;
  }
  const ModelSpans model{par.first(static_cast<std::size_t>(layers)),
                         par.subspan(static_cast<std::size_t>(properties), static_cast<std::size_t>(layers - 1)),
                         useDepths};

  const MtKind kind = kindOf(s);
  std::vector<float> thicknesses;  // sea floor: the sub-seafloor thicknesses
  std::vector<float> csmtRho, csmtThick;
  CsmtModel csmtModel;
  WireGeometry wire;
  bool allocated = true;
  if (kind == MtKind::SeaFloor) {
    allocated = tryResize(thicknesses, static_cast<std::size_t>(layers - 1));
    if (allocated) fillThicknesses(model, thicknesses);
  } else if (kind == MtKind::ControlledSource) {
    allocated = setUpControlledSourceModel(model, csmtRho, csmtThick, csmtModel);
    wire = wireGeometry(s);
  }
  if (!allocated) {
    context.diagnostics.message("Allocation error in CalcMT");
    markInvalidModel(s, firstColumn);
    return;
  }

  MisfitSums sums;
  for (int i = 1; i <= points; ++i) {
    const double frequency = s.TIME(i, 1);
    PointResponse response;
    if (isFiniteAboveZero(frequency)) {
      switch (kind) {
        case MtKind::Land:
          response = landResponse(frequency, model);
          break;
        case MtKind::SeaFloor:
          response = seaFloorResponse(frequency, model.resistivities, thicknesses);
          break;
        case MtKind::ControlledSource:
          response = controlledSourceResponse(frequency, wire, csmtModel, model);
          break;
      }
    }
    s.SVOLT(i, 1) = response.rho;
    if (components >= 2) s.SVOLT(i, 2) = response.phase;

    for (int j = 1; j <= components; ++j) {
      float& synthetic = s.SVOLT(i, j);
      if (std::isnan(synthetic) || synthetic > kDummyThreshold) {
        synthetic = kMissingValue;
        continue;
      }
      const float observed = s.VOLTS(i, j);
      if (isMaskedMtValue(s, i, j) || isMissingObservation(observed) || observed == 0.0f) continue;
      if (j == 1) {
        addLogRatioResidual(sums, s, i, j, synthetic, observed);
      } else {
        addPhaseResidual(sums, s, i, j, synthetic, observed);
      }
    }
  }
  storeMisfitWords(sums, MisfitMeasure::LogRatio, s);
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

std::string mtFrequenciesLeftOutNote(const SoundingRecord& sounding) {
  return mtFrequenciesLeftOut(sounding).note(kResponseComputed);
}

std::string mtNoPointReason(const SoundingRecord& sounding) {
  return mtFrequenciesLeftOut(sounding).reason(kResponseComputed);
}

}  // namespace orva
