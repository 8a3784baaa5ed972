#include "plots/transformed_curves.h"

#include "base/allocation.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "forward/calc_mt.h"
#include "forward/mt_transforms.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cstddef>

namespace orva {
namespace {

constexpr int kFewestKept = 2;  // a curve needs more points than this

// Column c (1-based) of a column-major array with `rows` rows, its first n values.
std::span<const float> columnOf(std::span<const float> values, int rows, int c, int n) {
  const auto start = static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(rows);
  if (c < 1 || rows < n || start + static_cast<std::size_t>(n) > values.size()) return {};
  return values.subspan(start, static_cast<std::size_t>(n));
}

struct Transformer {
  MtTransform kind;
  std::span<const float> frequencies;  // the points' frequencies (Hz)
  int points = 0;
  std::span<const Logical> masks;
  bool useAllPoints = false;

  // The transform of the values in `table` (rows x columns, column-major: apparent resistivity,
  // then phase) over its first `count` points, into curve; its count.
  int operator()(std::span<const float> table, int rows, int count, TransformedCurve& curve) const {
    int kept = 0;
    if (!tryAssign(curve.values, 2 * static_cast<std::size_t>(points), 0.0f)) return 0;
    if (kind == MtTransform::NiblettBostick) {
      const std::span<const float> rho = columnOf(table, rows, 1, count);
      if (rho.empty()) return 0;
      kept = count;
      NiblettBostick(frequencies.first(static_cast<std::size_t>(count)), rho, points, curve.values, kept, masks,
                     useAllPoints);
    } else {
      const std::span<const float> rho = columnOf(table, rows, 1, points);
      const std::span<const float> phase = columnOf(table, rows, 2, points);
      if (rho.empty() || phase.empty()) return 0;
      std::vector<float> pairs;
      if (!tryResize(pairs, 2 * rho.size())) return 0;
      std::copy(rho.begin(), rho.end(), pairs.begin());
      std::copy(phase.begin(), phase.end(), pairs.begin() + static_cast<std::ptrdiff_t>(rho.size()));
      BostickPhase(frequencies, pairs, points, curve.values, kept, masks, useAllPoints);
    }
    curve.count = kept;
    return kept;
  }
};

// A scratch record with the sounding's data and the curve as a layered model in depth form.
bool computeCurveResponse(SoundingRecord& sounding, const TransformedCurve& curve, SoundingRecord& scratch) {
  shareSoundingData(scratch, sounding);
  const int c = curve.count;
  scratch.NumLayers = c;
  scratch.PropsPerLayer = 1;
  scratch.UseDepths = kTrue;
  scratch.NumParams = 2 * c - 1;
  if (!scratch.PAR.allocate(scratch.NumParams) ||
      !scratch.SVOLT.allocate(sounding.NumPoints, std::max(sounding.NumComponents, 1))) {
    return false;
  }
  std::copy_n(curve.values.begin(), scratch.NumParams, scratch.PAR.values().begin());
  LibraryMessageSink messages;  // drawn on the event loop's thread: its messages are shown at once
  CalcMT(scratch, {messages, settingsCommon().Method});
  return true;
}

}  // namespace

std::span<const float> TransformedCurve::resistivities() const {
  return std::span<const float>(values).first(static_cast<std::size_t>(count));
}

float TransformedCurve::firstDepth() const { return values[static_cast<std::size_t>(count)]; }

float TransformedCurve::deepestBoundary() const { return values[static_cast<std::size_t>(2 * count - 2)]; }

bool transformedCurve(SoundingRecord& sounding, MtTransform transform, TransformedCurve& curve) {
  const int points = std::min({sounding.NumPoints, sounding.TIME.extent(1), sounding.VOLTS.extent(1)});
  curve = {};
  if (points <= kFewestKept) return false;
  Transformer t{transform, columnOf(sounding.TIME.values(), sounding.TIME.extent(1), 1, points), points,
                sounding.LMASK.values(), !isTrue(sounding.UseMask)};
  if (t(sounding.VOLTS.values(), sounding.VOLTS.extent(1), points, curve) <= kFewestKept) return false;
  SoundingRecord scratch;
  if (!computeCurveResponse(sounding, curve, scratch)) return false;
  const int count = curve.count;
  return t(scratch.SVOLT.values(), scratch.SVOLT.extent(1), count, curve) > kFewestKept;
}

}  // namespace orva
