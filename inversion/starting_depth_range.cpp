/*
 * Derives a starting model's depth range and layer values from a sounding's data. rawDepthRange
 * reads the abscissas, or the coil geometry of EM conductivity readings, and familyStartingValues
 * turns that range into dmin, dmax, v and w by the family of the data type. Where a family needs a
 * fitted value, HalfSpaceScan borrows the record as a one-layer model, so its parameter arrays
 * must already exist. The checks at the end of familyStartingValues put the settings in place of
 * unusable results, so the steps before them may yield 0, NaN or a reversed range.
 */
#include "inversion/starting_depth_range.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/ems_depth_root.h"
#include "util/array_statistics.h"

#include <cmath>
#include <span>

namespace orva {
namespace {

constexpr float kOffsetRangeStart = 1e20f;  // a fresh range of the marine offsets
constexpr float kNoMisfit = 1e20f;          // no half-space fit below it
constexpr float kGoodFit = 1.0f;            // percent: a half-space fit this good ends the scan
constexpr int kHalfSpaceTrials = 6;         // starting values 10^0 .. 10^5
constexpr float kEmsOtherModeValue = 10.0f;
constexpr int kLayerCountWidth = 3;
constexpr std::size_t kStatusTextWidth = 20;

// EM conductivity dipole modes.
constexpr int kHorizontalDipolesOnly = 2;
constexpr int kVerticalDipolesOnly = 3;
constexpr int kStartBothDipoles = 1;

enum class StartingFamily {
  FrequencyEm,
  CoincidentLoop,
  LandTem,
  CircularLoop,
  Marine,
  Magnetotelluric,
  EmConductivity,
  General,
};

// The families follow the rows of the ForwardRoutineTable; the surface-to-borehole types join the
// general family.
StartingFamily startingFamilyOf(std::string_view type) {
  switch (forwardRoutineRowOf(type)) {
    case 1: return StartingFamily::FrequencyEm;
    case 2: return StartingFamily::EmConductivity;
    case 3: return StartingFamily::CircularLoop;
    case 4: return StartingFamily::Magnetotelluric;
    case 5: return sameDataType(type, kCoincidentLoopTEM) ? StartingFamily::CoincidentLoop : StartingFamily::LandTem;
    case 6:
    case 7: return StartingFamily::Marine;
    default: return StartingFamily::General;
  }
}

// Limited to the rows TIME really has, so that loops over the points stay inside the array.
int pointsOf(const SoundingRecord& r) { return std::min(r.NumPoints, r.TIME.extent(1)); }

// Column c of a two-dimensional array's first `rows` rows; empty when the column does not exist.
std::span<const float> columnOf(const RecordArray<float>& array, int c, int rows) {
  if (c < 1 || c > array.extent(2)) return {};
  // Columns lie one after another: in an array of 50 rows, column 3 starts at value 100.
  return array.values().subspan(static_cast<std::size_t>((c - 1) * array.extent(1)),
                                static_cast<std::size_t>(std::min(rows, array.extent(1))));
}

// MeanSkipDummy of a data column; 0 when it has no value.
float columnMean(const SoundingRecord& r, int c) {
  const std::span<const float> column = columnOf(r.VOLTS, c, r.NumPoints);
  return MeanSkipDummy(column, static_cast<int>(column.size()));
}

float emsStartingValue(const SoundingRecord& r) {
  switch (r.SoundingMode) {
    case kHorizontalDipolesOnly: return columnMean(r, 1);
    case kVerticalDipolesOnly: return columnMean(r, 2);
    case kStartBothDipoles: return 0.5f * (columnMean(r, 1) + columnMean(r, 2));
    default: return kEmsOtherModeValue;
  }
}

// NaN fails the first comparison, and infinity the second test.
bool isUsableValue(float v) { return v > 0.0f && std::isfinite(v); }

}  // namespace

std::string layerCountText(int layers, StartingModelUser user) {
  std::string text = formatInteger(layers, kLayerCountWidth);
  text += user == StartingModelUser::Smooth ? " Smooth Layers" : " Layers";
  text.resize(kStatusTextWidth, ' ');
  return text;
}

DepthRange rawDepthRange(const SoundingRecord& r) {
  // The range starts reversed so that the first depth sets both ends. If no reading has a depth it
  // stays reversed, and familyStartingValues then takes the settings' range.
  DepthRange range{kRangeStart, -kRangeStart};
  const int n = pointsOf(r);
  if (sameDataType(r.DataType, kEmConductivityData) && r.TIME.extent(2) >= 3) {
    auto widen = [&range](float depth) {
      if (isDummy(depth)) return;  // a reading without a coil spacing has no depth
      range.smallest = std::min(range.smallest, depth);
      range.largest = std::max(range.largest, depth);
    };
    for (int i = 1; i <= n; ++i) {
      if (r.SoundingMode <= kHorizontalDipolesOnly) widen(EmsDepthRoot(r.TIME(i, 2), r.TIME(i, 3), 'H'));
      if (r.SoundingMode != kHorizontalDipolesOnly) widen(EmsDepthRoot(r.TIME(i, 2), r.TIME(i, 3), 'V'));
    }
  } else {
    ArrayRange(columnOf(r.TIME, 1, n), n, range.smallest, range.largest);
  }
  // Abscissas from 8 to 200 leave here as 4 and 100; familyStartingValues halves the smaller once
  // more, to 2.
  range.smallest /= 2.0f;
  range.largest /= 2.0f;
  return range;
}

float HalfSpaceScan(SoundingRecord& record, ForwardSolver solver, StartingModelUser user, StartingModelRun& run,
                    float noFit, bool& cancel) {
  // The counts are kept aside because the fits need a one-parameter model, while the arrays remain
  // those of the full model.
  const int layers = record.NumLayers;
  const int params = record.NumParams;
  const int props = record.PropsPerLayer;
  record.NumLayers = 1;
  record.NumParams = 1;
  record.PropsPerLayer = 1;  // a half-space of its resistivity alone
  run.display.showLayerCount(layerCountText(1, user));
  float best = kNoMisfit;
  float value = noFit;
  float start = 1.0f;
  for (int trial = 1; trial <= kHalfSpaceTrials; ++trial, start *= 10.0f) {
    record.PAR(1) = start;
    // PAR(1) has just changed, so a response held from the previous trial no longer belongs to it.
    record.ResponseValid = kFalse;
    int jacobianReuse = 0;
    const InversionSummary summary =
        InvertLoop(record, solver, run.context, run.triple, jacobianReuse, run.work, run.fits);
    // A failed fit is reported through cancel, but the scan goes on with the next starting value.
    if (summary.status != 0) cancel = true;
    // This comes before the misfit is looked at, so an interrupted fit cannot become the best one.
    if (summary.interrupted) break;
    const float misfit = record.MisfitPercent;
    // The strict comparison also keeps out a NaN misfit.
    if (misfit < best) {
      best = misfit;
      value = record.PAR(1);
      if (misfit < kGoodFit) break;
    }
  }
  // The response is that of a half-space, not of the model whose counts return here. PAR(1) still
  // holds the last trial's value, so the caller has to fill the layer values afterwards.
  record.ResponseValid = kFalse;
  record.NumLayers = layers;
  record.NumParams = params;
  record.PropsPerLayer = props;
  return value;
}

StartingValues familyStartingValues(SoundingRecord& record, const DepthRange& raw, StartingModelUser user,
                                    const StartingModelSettings& settings, StartingModelRun& run, bool& cancel) {
  // L and H: a quarter of the smallest and half the largest depth the data suggest.
  const float L = raw.smallest / 2.0f;
  const float H = raw.largest;
  const bool smooth = user == StartingModelUser::Smooth;
  StartingValues values{L, H, 0.0f, settings.startingIp};
  // A scan without any fit returns 0, which the checks at the end reject: v then comes from the
  // settings, and so does a range computed from its square root.
  auto scan = [&] { return HalfSpaceScan(record, ForwardSolverFor(record), user, run, 0.0f, cancel); };
  switch (startingFamilyOf(record.DataType)) {
    case StartingFamily::FrequencyEm:
      values.v = scan();
      // The depth falls as the abscissa grows, so the largest value H gives the shallow end and
      // the smallest value L the deep one. With v = 100, L = 1 and H = 100, dmin is 3 · 1 = 3 and
      // dmax is 33 · 10 = 330.
      values.dmin = 3.0f * std::sqrt(values.v / H);
      values.dmax = 33.0f * std::sqrt(values.v / L);
      break;
    case StartingFamily::CoincidentLoop:
      values.v = scan();
      values.dmin = 0.1f * std::sqrt(values.v / H);
      values.dmax = 3.0f * std::sqrt(values.v / L);
      break;
    case StartingFamily::LandTem:
    case StartingFamily::CircularLoop:
      values.v = scan();
      // The smooth model starts ten times shallower: for v = 100 and H = 100 at 3.3 instead of 33.
      values.dmin = (smooth ? 3.3f : 33.0f) * std::sqrt(values.v / H);
      values.dmax = 33.0f * std::sqrt(values.v / L);
      break;
    case StartingFamily::Marine: {
      values.v = scan();
      float smallest = kOffsetRangeStart;
      float largest = -kOffsetRangeStart;
      const int n = pointsOf(record);
      ArrayRange(columnOf(record.TIME, 2, n), n, smallest, largest);
      // The range follows the offsets in column 2, not the fitted value: offsets from 1000 to
      // 10000 give depths from 50 to 7500.
      values.dmin = 0.05f * smallest;
      values.dmax = 0.75f * largest;
      break;
    }
    case StartingFamily::Magnetotelluric:
      values.v = columnMean(record, 1);
      values.dmin = 3.0f * std::sqrt(values.v / H);
      values.dmax = 100.0f * std::sqrt(values.v / L);
      break;
    // The raw range already consists of depths here, so dmin and dmax keep L and H.
    case StartingFamily::EmConductivity: values.v = emsStartingValue(record); break;
    case StartingFamily::General:
      // With one component both terms read column 1, so v is simply its mean, and w keeps the
      // settings' IP value.
      values.v = 0.5f * (columnMean(record, 1) + columnMean(record, record.NumComponents));
      if (record.NumComponents >= 2) values.w = columnMean(record, 2);
      break;
  }
  if (!isUsableValue(values.v)) values.v = settings.startingValue;
  // Written as a negated condition so that a NaN at either end is caught too. Both ends are
  // replaced together, since a single new end might not lie on the right side of the old one.
  if (!(isUsableValue(values.dmin) && values.dmax > values.dmin && std::isfinite(values.dmax))) {
    values.dmin = settings.minDepth;
    values.dmax = settings.maxDepth;
  }
  return values;
}

}  // namespace orva
