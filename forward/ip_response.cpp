#include "forward/ip_response.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/units.h"
#include "forward/calc_dc.h"
#include "forward/solver_frame.h"
#include "util/abs_range.h"
#include "base/allocation.h"
#include "base/logical.h"
#include "base/no_value.h"

namespace orva {
namespace {

// Scale F of the IP unit and smallest divisor D0 of the relative residual.
struct IpScale {
  double scale;
  double smallestDivisor;
};
constexpr IpScale kPercentFrequencyEffect{100.0, 0.5};
constexpr IpScale kChargeability{1000.0, 5.0};
// An observed IP value this small (in magnitude) is replaced by D0 as the divisor.
constexpr double kSmallIpValue = 1.0;
constexpr double kPercent = 100.0;

// The floor D of the relative IP residual: max(D0, the smallest usable |IP| from point first on).
double relativeResidualFloor(const SoundingRecord& sounding, int first, int points, double smallestDivisor) {
  float smallest = kRangeStart;
  float largest = -kRangeStart;
  const auto column = sounding.VOLTS.values().subspan(static_cast<std::size_t>(sounding.VOLTS.extent(1)));
  AbsRange(column.subspan(static_cast<std::size_t>(first - 1)), points - first + 1, smallest, largest);
  return std::max(smallestDivisor, static_cast<double>(smallest));
}

// Whether the IP column is compared by relative residuals (an observed IP value 0 or below, NegIP),
// and their floor and smallest divisor.
struct IpRelativeResidual {
  bool negativeIp = false;
  double floor = 0.0;
  double smallestDivisor = 0.0;
};

IpRelativeResidual ipRelativeResidualOf(const SoundingRecord& sounding, int points) {
  const IpScale ip = ipUnitIsPfe(sounding.IpUnit.view()) ? kPercentFrequencyEffect : kChargeability;
  IpRelativeResidual rule{false, 0.0, ip.smallestDivisor};
  if (sounding.VOLTS.extent(2) < 2) return rule;
  for (int i = 1; i <= points; ++i) {
    if (sounding.VOLTS(i, 2) <= 0.0f) {
      rule.negativeIp = true;
      rule.floor = relativeResidualFloor(sounding, i, points, ip.smallestDivisor);
      break;
    }
  }
  return rule;
}

// The divisor of an observed IP value's relative residual: the value, the floor for 0, and the
// smallest divisor (with its sign) for a value this small.
double ipRelativeDivisor(const IpRelativeResidual& rule, double observed) {
  double divisor = observed == 0.0 ? rule.floor : observed;
  if (std::abs(divisor) <= kSmallIpValue) divisor = std::copysign(rule.smallestDivisor, divisor);
  return divisor;
}

int ipPoints(const SoundingRecord& sounding) {
  return std::min({sounding.NumPoints, sounding.VOLTS.extent(1), sounding.SVOLT.extent(1)});
}

}  // namespace

ResidualScale dcResidualScale(const SoundingRecord& sounding, int c, double /*synthetic*/, double observed) {
  if (c == 1) return {1.0, ResidualMeasure::LogRatio, 1.0};
  if (c > 2 || sounding.PropsPerLayer < 2) return {1.0, ResidualMeasure::Unmeasured, 1.0};
  const IpRelativeResidual rule = ipRelativeResidualOf(sounding, ipPoints(sounding));
  if (!rule.negativeIp) return {1.0, ResidualMeasure::LogRatio, 1.0};
  const double divisor = ipRelativeDivisor(rule, observed);
  return {divisor, ResidualMeasure::Relative, divisor};
}

void IpResponse(SoundingRecord& sounding, const SolverContext& context) {
  const int layers = sounding.NumLayers;
  if (layers < 1 || sounding.NumPoints < 1) return;
  const int points = ipPoints(sounding);
  const bool hasIpResponse = sounding.SVOLT.extent(2) >= 2;
  if (points < 1 || sounding.PAR.size() < 2 * layers) {
    CalcDC(sounding, context);  // no IP values to perturb: CalcDC computes (or rejects) the model as it is
    return;
  }

  const IpScale ip = ipUnitIsPfe(sounding.IpUnit.view()) ? kPercentFrequencyEffect : kChargeability;

  const IpRelativeResidual relative = ipRelativeResidualOf(sounding, points);
  const bool negativeIp = relative.negativeIp;

  std::vector<float> savedResistivities;
  std::vector<float> perturbed;
  if (!tryResize(savedResistivities, static_cast<std::size_t>(layers)) || !tryResize(perturbed, static_cast<std::size_t>(points))) {
    context.diagnostics.message("Allocation error in IpResponse");
    return;
  }
  for (int j = 1; j <= layers; ++j) {
    savedResistivities[static_cast<std::size_t>(j - 1)] = sounding.PAR(j);
    const double raised = static_cast<double>(sounding.PAR(j)) * (static_cast<double>(sounding.PAR(layers + j)) + ip.scale) / ip.scale;
    sounding.PAR(j) = static_cast<float>(raised);
  }
  auto restoreResistivities = [&] {
    for (int j = 1; j <= layers; ++j) sounding.PAR(j) = savedResistivities[static_cast<std::size_t>(j - 1)];
  };

  if (runCalcDC(sounding, context.diagnostics) != DcRunOutcome::Completed) {
    // An invalid layering, a failed allocation or a NaN response: CalcDC has set its marks.
    restoreResistivities();
    return;
  }
  for (int i = 1; i <= points; ++i) perturbed[static_cast<std::size_t>(i - 1)] = sounding.SVOLT(i, 1);
  restoreResistivities();
  if (runCalcDC(sounding, context.diagnostics) != DcRunOutcome::Completed) return;

  if (hasIpResponse) {
    for (int i = 1; i <= points; ++i) {
      const double rhoA = sounding.SVOLT(i, 1);
      // No IP value exists where the resistivity itself is a mark or 0 (an unknown array).
      sounding.SVOLT(i, 2) = isResponseMark(sounding.SVOLT(i, 1)) || rhoA == 0.0
                                 ? kMissingValue
                                 : static_cast<float>((static_cast<double>(perturbed[static_cast<std::size_t>(i - 1)]) - rhoA) * ip.scale / rhoA);
    }
  }

  const int components = std::min({sounding.NumComponents, sounding.VOLTS.extent(2), sounding.SVOLT.extent(2)});
  MisfitSums sums;
  for (int c = 1; c <= components; ++c) {
    for (int i = 1; i <= points; ++i) {
      const bool masked = isMasked(sounding, i, c);
      const float observed = sounding.VOLTS(i, c);
      const float synthetic = sounding.SVOLT(i, c);
      if (c > 1 && negativeIp) {
        if (masked || isMissingObservation(observed) || isResponseMark(synthetic)) continue;
        const double divisor = ipRelativeDivisor(relative, observed);
        addResidual(sums, sounding, i, c, (static_cast<double>(observed) - static_cast<double>(synthetic)) / divisor,
                    ResidualMeasure::Relative, divisor);
      } else if (countsInLogRatioMisfit(synthetic, observed, masked)) {
        addLogRatioResidual(sums, sounding, i, c, synthetic, observed);
      }
    }
  }

  storeMisfitWords(sums, negativeIp ? MisfitMeasure::Percent : MisfitMeasure::LogRatio, sounding);
  sounding.ResponseValid = kTrue;
  sounding.InStep = kFalse;
}

}  // namespace orva
