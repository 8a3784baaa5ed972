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

}  // namespace

void IpResponse(SoundingRecord& sounding, const SolverContext& context) {
  const int layers = sounding.NumLayers;
  if (layers < 1 || sounding.NumPoints < 1) return;
  const int points = std::min({sounding.NumPoints, sounding.VOLTS.extent(1), sounding.SVOLT.extent(1)});
  const bool hasIpData = sounding.VOLTS.extent(2) >= 2;
  const bool hasIpResponse = sounding.SVOLT.extent(2) >= 2;
  if (points < 1 || sounding.PAR.size() < 2 * layers) {
    CalcDC(sounding, context);  // no IP values to perturb: CalcDC computes (or rejects) the model as it is
    return;
  }

  const IpScale ip = ipUnitIsPfe(sounding.IpUnit.view()) ? kPercentFrequencyEffect : kChargeability;

  int firstNonPositive = 0;
  for (int i = 1; hasIpData && i <= points && firstNonPositive == 0; ++i) {
    if (sounding.VOLTS(i, 2) <= 0.0f) firstNonPositive = i;
  }
  const bool negativeIp = firstNonPositive > 0;
  const double floor = negativeIp ? relativeResidualFloor(sounding, firstNonPositive, points, ip.smallestDivisor) : 0.0;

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
        double divisor = observed == 0.0f ? floor : static_cast<double>(observed);
        if (std::abs(divisor) <= kSmallIpValue) divisor = std::copysign(ip.smallestDivisor, divisor);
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
