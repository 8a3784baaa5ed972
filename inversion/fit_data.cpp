/*
 * Decides which data of a sounding take part in a fit and how a residual is measured and scaled.
 * hasFittableShape must pass first, because the counts and loops then index the arrays without
 * checking their sizes again. Measure and divisor both come from the record's residual rule, which
 * keeps them in step with the solver's misfit.
 */
#include "inversion/fit_data.h"

#include "forward/solver_frame.h"
#include "inversion/forward_routine_table.h"

#include <algorithm>

namespace orva {
namespace {

template <class T>
bool holdsParameters(const RecordArray<T>& array, int count) {
  return array.size() >= count;
}

bool coversData(const RecordArray<float>& array, const SoundingRecord& record) {
  return array.extent(1) >= record.NumPoints && array.extent(2) >= record.NumComponents;
}

}  // namespace

bool hasFittableShape(const SoundingRecord& record) {
  const int nl = record.NumLayers;
  const int np = record.NumParams;
  if (record.NumPoints < 1 || record.NumComponents < 1 || nl < 1 || record.PropsPerLayer < 1) return false;
  // Properties of every layer plus one boundary fewer than layers: 3 layers with 2 properties need
  // 3 · 2 + 2 = 8.
  if (np != nl * record.PropsPerLayer + nl - 1) return false;
  return holdsParameters(record.PAR, np) && holdsParameters(record.PARU, np) && holdsParameters(record.PARD, np) &&
         holdsParameters(record.LFIX, np) && holdsParameters(record.LMTP, np) && coversData(record.VOLTS, record);
}

bool hasFittableResponse(const SoundingRecord& record) { return coversData(record.SVOLT, record); }

int freeParameterCount(const SoundingRecord& record) {
  const auto flags = record.LFIX.values().first(static_cast<std::size_t>(record.NumParams));
  return static_cast<int>(std::count_if(flags.begin(), flags.end(), [](Logical fixed) { return !isTrue(fixed); }));
}

bool isUsableDatum(const SoundingRecord& record, int p, int c) {
  const float datum = record.VOLTS(p, c);
  return !isMaskedPoint(record, p, c) && !isMissingObservation(datum) && datum != 0.0f;
}

int usableDataCount(const SoundingRecord& record) {
  int count = 0;
  for (int c = 1; c <= record.NumComponents; ++c) {
    for (int p = 1; p <= record.NumPoints; ++p) count += isUsableDatum(record, p, c) ? 1 : 0;
  }
  return count;
}

ResidualMeasure fitMeasureOf(const SoundingRecord& record, int c) {
  // The two values of 1.0 only fill the rule's arguments; the divisor returned with the measure is
  // dropped.
  return residualRuleOf(record)(record, c, 1.0, 1.0).measure;
}

double measureChange(ResidualMeasure measure, double from, double to) {
  switch (measure) {
    case ResidualMeasure::LogRatio:
      return std::log10(std::fabs(to / from));
    case ResidualMeasure::PhaseOffset:
      // The offset keeps a phase of 0 finite: with 45, going from 0 to 45 gives log10(90 / 45),
      // about 0.301.
      return std::log10((std::fabs(to) + kPhaseMisfitOffset) / (std::fabs(from) + kPhaseMisfitOffset));
    case ResidualMeasure::Unmeasured:
      return 0.0;
    case ResidualMeasure::Difference:
    case ResidualMeasure::Relative:
      break;
  }
  return to - from;
}

double residualDivisor(ResidualRule rule, const SoundingRecord& record, int p, int c, double synthetic) {
  const ResidualScale scale = rule(record, c, synthetic, static_cast<double>(record.VOLTS(p, c)));
  // Written as a negated comparison so that a NaN error bar, like 0 or a negative one, leaves the
  // residual unweighted.
  if (!isTrue(record.WeightMisfit) || !(errorBar(record, p, c) > 0.0f)) return scale.divisor;
  const double errorBarSize = errorBarInMeasure(record, p, c, scale.measure, scale.errorBarDivisor);
  // An error bar without a positive size in this measure must not scale the divisor, or the
  // residual would be divided by 0 or NaN.
  return errorBarSize > 0.0 ? scale.divisor * errorBarSize : scale.divisor;
}

}  // namespace orva
