// CalcMFEM: marine controlled-source EM in the frequency domain.

#include "forward/calc_mfem.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

#include "base/fixed_format.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/dipole_average.h"
#include "forward/dipole_offsets.h"
#include "forward/marine_model.h"
#include "forward/column_misfit.h"
#include "forward/point_list_text.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

constexpr double kTwoPi = 6.283186f;          // single-precision 2 pi of the frequency and normalisation
constexpr double kMfemDegreesPerRadian = 57.296f;
constexpr double kSourceAboveFloor = 1.0;      // m, when the sounding's source depth is not in the sea

using Complex = std::complex<double>;

bool isInline(const SoundingRecord& s) { return sameDataType(s.DataType, kMarineFEMInlineE); }

// Taking the smallest extent keeps the 1-based indexing of TIME and SVOLT inside both arrays.
// VOLTS is not looked at here, whereas CalcMFEM bounds its own count by VOLTS too.
int pointsOf(const SoundingRecord& s) { return std::min({s.NumPoints, s.TIME.extent(1), s.SVOLT.extent(1)}); }

// The stack of the dipole kernel: the sea below the source, then the model; the source and
// receiver depths. False when the model or the sea cannot be computed.
bool fillStack(const SoundingRecord& s, DipoleKernelState& k) {
  const double lengthFactor = marineLengthFactor(s);
  const auto n = static_cast<std::size_t>(s.NumLayers);
  // The model goes to indices 1 to n because index 0 is kept for the sea water. Only n - 1
  // thicknesses are read, the last layer having no lower boundary. n is unsigned, so the caller
  // must have ruled out zero layers, and prepareDipoleKernel must already have made room for n + 1
  // entries.
  if (!seaIsUsable(s) ||
      !readLayeredModel(s, lengthFactor, true, std::span(k.rho).subspan(1, n), std::span(k.rhoV).subspan(1, n),
                       std::span(k.thick).subspan(1, n - 1))) {
    return false;
  }
  const double seaDepth = static_cast<double>(s.SeaDepth) * lengthFactor;
  const double txDepth = static_cast<double>(s.TxDepth) * lengthFactor;
  k.rho[0] = k.rhoV[0] = s.SeaResistivity;
  k.rxDepth = seaDepth;
  // In a 100 m sea a TxDepth of 40 is kept, while 0 or 120 gives 99. In a sea 0.5 m deep the
  // difference would be -0.5, so the source is put at the surface, 0.
  k.txDepth = txDepth > 0.0 && txDepth < seaDepth ? txDepth : std::max(seaDepth - kSourceAboveFloor, 0.0);
  k.thick[0] = k.rxDepth - k.txDepth;
  k.moment = 1.0;
  return true;
}

// The range of source-receiver distances the points need (inline: their dipoles' ends) and the
// dipole pieces of all points together.
struct Span {
  double nearest = std::numeric_limits<double>::infinity();
  double farthest = 0.0;
  long pieces = 0;
};

// When no point is usable, `nearest` stays infinite and `farthest` stays 0; the caller tests
// `farthest` before it relies on the range.
Span distancesOf(const SoundingRecord& s, int points, double lengthFactor, double dipoleLength, bool inlineField) {
  Span d;
  const double half = inlineField ? dipoleLength / 2 : 0.0;
  for (int i = 1; i <= points; ++i) {
    const double r = std::abs(static_cast<double>(s.TIME(i, 2))) * lengthFactor;
    // Written as a negated comparison so that a NaN offset is skipped as well. It also keeps r -
    // half positive for the division and logarithm below.
    if (!(r - half > 0.0) || !std::isfinite(r)) continue;
    d.nearest = std::min(d.nearest, r - half);
    d.farthest = std::max(d.farthest, r + half);
    // Estimates the pieces from the ratio of the distances to the dipole's two ends. With r = 100
    // m and a 100 m dipole the ends lie at 50 and 150 m, ratio 3, giving one piece plus the whole
    // number of times the growth factor goes into 3 by multiplication.
    d.pieces += inlineField ? 1 + static_cast<long>(std::log((r + half) / (r - half)) / std::log(kDipolePieceGrowth)) : 1;
  }
  return d;
}

void storeField(SoundingRecord& s, int i, Complex e, double r) {
  const bool usable = std::isfinite(e.real()) && std::isfinite(e.imag());
  const double amplitude = std::abs(kTwoPi * r * r * r) * std::abs(e);
  // A field that is not finite, including the NaN given for points not computed, becomes the
  // missing value in both columns. A finite field with too large an amplitude loses only its
  // amplitude and keeps its phase.
  s.SVOLT(i, 1) = usable && amplitude < double{kInvalidMisfit} ? static_cast<float>(amplitude) : kMissingValue;
  if (s.SVOLT.extent(2) >= 2) {
    s.SVOLT(i, 2) = usable ? static_cast<float>(std::atan2(e.imag(), e.real()) * kMfemDegreesPerRadian) : kMissingValue;
  }
}

}  // namespace

bool offsetIsComputable(const SoundingRecord& s, int i) { return dipoleOffsetIsComputable(s, i, isInline(s)); }

std::string offsetsLeftOutNote(const SoundingRecord& s) { return dipoleOffsetsLeftOutNote(s, isInline(s)); }

std::string marineFemNoPointReason(const SoundingRecord& s) { return dipoleOffsetsNoPointReason(s, isInline(s)); }

// One computable point is enough to return empty text, so the wording below may assume that every
// offset failed.
std::string uncomputableOffsets(const SoundingRecord& s) {
  const int points = s.TIME.extent(2) >= 2 ? pointsOf(s) : 0;
  float largest = -1.0f;  // the largest offset that is a number
  for (int i = 1; i <= points; ++i) {
    if (offsetIsComputable(s, i)) return {};
    const float r = std::abs(s.TIME(i, 2));
    if (std::isfinite(r)) largest = std::max(largest, r);
  }
  if (points < 1) return {};
  const std::string unit = lengthUnitText(s);
  const float reach = isInline(s) ? sourceDipoleLength(s) / 2 : 0.0f;
  std::vector<int> every(static_cast<std::size_t>(points));
  std::iota(every.begin(), every.end(), 1);
  std::string text = std::string(isInline(s) ? "The inline" : "The broadside") + " field cannot be computed at " +
                     pointListText(every, points) + ", so the sounding has no fit: it is computed only at offsets ";
  text += isInline(s) ? "beyond half the source dipole's length (" + shortestText(reach) + unit + ")" : "above 0" + unit;
  // `largest` still holds its negative start value only if each offset was NaN or infinite.
  if (largest < 0.0f) return text + ", and no offset is a number";
  if (largest == 0.0f) return text + ", and every offset is 0" + unit;
  // Reached only for inline soundings, since a finite broadside offset above 0 is computable.
  // Offsets 0.2 and 0.35 with a dipole of length 1 report a reach of 0.5 and a largest offset of
  // 0.35.
  return text + ", and no offset is beyond " + shortestText(reach) + unit + " (the largest is " + shortestText(largest) +
         unit + ")";
}

void CalcMFEMFields(SoundingRecord& s, MarineFemWork& work) {
  const int points = pointsOf(s);
  const double lengthFactor = marineLengthFactor(s);
  const double dipoleLength = static_cast<double>(s.DipoleLength) * lengthFactor;
  // The product is rounded to single precision before it is widened, so doing it in double would
  // slightly change the results.
  const double omega = static_cast<float>(static_cast<float>(kTwoPi) * s.TIME(1, 1));
  const bool inlineField = isInline(s);
  const Span span = distancesOf(s, points, lengthFactor, dipoleLength, inlineField);
  DipoleKernelState& k = work.kernel;
  // A table pays when its nodes are fewer than the wavenumbers the points would evaluate.
  const bool tabulated =
      span.farthest > 0.0 &&
      electricFieldTableNodes(k.filter, span.nearest, span.farthest) < span.pieces * k.filter.count &&
      buildElectricFieldTable(work.table, k, omega, true, span.nearest, span.farthest);
  // Each call overwrites the receiver position in the shared kernel state, so evaluations must run
  // one after another. If the table does not pay or cannot be built, the kernel is evaluated
  // directly.
  const auto field = [&](double along, double across) {
    k.along = along;
    k.across = across;
    if (!tabulated) return HedSeaKernel(k, omega);
    return electricFieldFrom(k, omega, [&](double lambda) { return electricPartsFromTable(work.table, lambda); });
  };
  for (int i = 1; i <= points; ++i) {
    const double r = std::abs(static_cast<double>(s.TIME(i, 2))) * lengthFactor;
    // Starting from NaN makes storeField write missing values when the offset is not computable.
    Complex e(std::nan(""), 0.0);
    if (offsetIsComputable(s, i)) {
      e = inlineField ? averageOverDipole<Complex>(r, dipoleLength, [&](double range) { return field(range, 0.0); })
                      : field(0.0, r);
    }
    storeField(s, i, e, r);
  }
}

void CalcMFEM(SoundingRecord& sounding, const SolverContext& context) {
  MarineFemWork work;
  CalcMFEM(sounding, work, context);
}

void CalcMFEM(SoundingRecord& s, MarineFemWork& work, const SolverContext& context) {
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  const int layers = s.NumLayers;
  if (layers < 1 || points < 1) return;
  const std::span<float> firstColumn = s.SVOLT.values().first(static_cast<std::size_t>(points));
  const auto refuse = [&] { markInvalidModel(s, firstColumn); };
  // Offsets are read from the second column of TIME, so a sounding without one is refused before
  // any point is looked at.
  if (isInvalidLayering(s.PAR.values(), layers, s.PropsPerLayer, isTrue(s.UseDepths)) || s.TIME.extent(2) < 2) {
    refuse();
    return;
  }
  // One layer more than the model, for the sea. On failure the sounding is left as it was, without
  // invalid-model marks.
  if (!prepareDipoleKernel(work.kernel, layers + 1)) {
    context.diagnostics.message("Allocation error in CalcMFEM");
    return;
  }
  const float frequency = s.TIME(1, 1);
  // The stack can be filled only after the kernel's arrays have been sized. The negated test
  // refuses a NaN frequency too, while 0 is accepted.
  if (!fillStack(s, work.kernel) || !(frequency >= 0.0f) || !std::isfinite(frequency)) {
    refuse();
    return;
  }
  // Must come before CalcMFEMFields, which reads the length as it stands. The 1 is in the
  // sounding's own unit, so with feet it means 0.3048 m.
  if (!(s.DipoleLength > 0.0f)) s.DipoleLength = 1.0f;
  if (context.method == kVessikMethod) {
    context.diagnostics.message("Vessik method not yet implemented for FEM");
    refuse();
    return;
  }
  CalcMFEMFields(s, work);
  // Needs the SVOLT values just computed; on failure the marks replace them in the first column.
  if (!storeColumnOneMisfit(s, points, FieldSign::Positive, context.diagnostics)) {
    refuse();
    return;
  }
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

}  // namespace orva
