/*
 * Turns a sounding's transmitter into equivalent sources, each seen at a distance from the
 * receiver. The record's type name fixes the kind; temSources then either stores one distance,
 * with its factor where there is one, or fills a wire table side by side through appendWire. A
 * table without point-like sides passes through mergeEntries, which pools the weights of a closed
 * source without shortening the table. The usable flag is set last, so an early return leaves a
 * source marked as giving no response.
 */
#include "forward/tem_sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "data/data_type.h"
#include "util/plane_geometry.h"

namespace orva {
namespace {

constexpr double kPointLikeRatio = 0.01;   // a side at most 1 % of its distance merges like a point
// In log10, 0.001 is a factor of about 1.0023: 100 m and 100.2 m count as one distance, 100 m and
// 100.3 m do not.
constexpr double kSameDistance = 0.001;    // |log10(D_j / D_i)| up to it: one distance

bool isType(const SoundingRecord& s, std::string_view name) { return sameDataType(std::string_view(s.DataType), name); }

bool appendWire(WireTable& table, double length, const WireView& view) {
  return WireRhoA2(static_cast<float>(length), static_cast<float>(view.along), static_cast<float>(view.across), table);
}

// Merges entries of one distance and one sign of weight into the first of them (closed sources).
void mergeEntries(WireTable& t, bool closed) {
  auto w = [&](int i) -> float& { return t.W[static_cast<std::size_t>(i - 1)]; };
  auto d = [&](int i) -> float& { return t.D[static_cast<std::size_t>(i - 1)]; };
  // Running j downwards lets a gathered weight move on: with like signs at 100, 100.2 and 100.4 m,
  // entry 3 joins entry 2, which then joins entry 1.
  for (int j = t.N; j >= 2; --j) {
    for (int i = 1; i < j; ++i) {
      if (d(j) == 0.0f) w(j) = 0.0f;
      if (w(i) == 0.0f) d(i) = 0.0f;
      // Zeros must be skipped here, before the logarithm and the divisions.
      if (d(j) == 0.0f || d(i) == 0.0f || w(i) == 0.0f) continue;
      const double dj = d(j), di = d(i), wj = w(j), wi = w(i);
      const bool match = std::abs(std::log10(dj / di)) <= kSameDistance && wj / wi >= 0.0;
      if (!match) continue;
      if (closed) {
        w(i) += w(j);
        // N is unchanged, so the emptied entry stays in the table with weight 0.
        w(j) = 0.0f;
      }
      break;
    }
  }
}

void segmentedSources(const SoundingRecord& s, TemSources& out) {
  const int corners = s.NumCorners;
  out.closed = isTrue(s.ClosedSource);
  // Four corners give three sides when open, four when closed.
  const int sides = corners - 1 + (out.closed ? 1 : 0);
  if (corners < 2 || (out.closed && corners < 3) || sides > kWireTableCapacity ||
      s.ECORNER.extent(1) < corners || s.NCORNER.extent(1) < corners) {
    return;
  }
  const std::span<const float> east = s.ECORNER.values().first(static_cast<std::size_t>(corners));
  const std::span<const float> north = s.NCORNER.values().first(static_cast<std::size_t>(corners));
  out.outside = out.closed && PolygonAngleSum(s.Easting, s.Northing, east, north, corners) == 0;
  bool merge = true;
  for (int side = 0; side < sides; ++side) {
    const auto a = static_cast<std::size_t>(side);
    // The modulo wraps only on the closing side, which joins the last corner to the first.
    const auto b = static_cast<std::size_t>((side + 1) % corners);
    const WireView view = wireViewOf(east[a], north[a], east[b], north[b], s.Easting, s.Northing);
    appendWire(out.table, view.length, view);
    const double distance = out.table.D[static_cast<std::size_t>(out.table.N - 1)];
    // A single point-like side switches merging off for the whole source.
    merge = merge && kPointLikeRatio < std::abs(view.length / distance);
  }
  if (merge) mergeEntries(out.table, out.closed);
  out.usable = true;
}

void fixedLoopSources(const SoundingRecord& s, TemSources& out) {
  const double lx = s.LoopSizeX;
  const double ly = s.LoopSizeY;
  const double x = s.RxX;
  const double y = s.RxY;
  out.closed = lx > 0.0 && ly > 0.0;
  if (!out.closed) return;
  out.outside = std::abs(y) > ly / 2 || std::abs(x) > lx / 2;
  const double r = std::sqrt(x * x + y * y);
  // A receiver at the centre has r = 0; the ratios become infinite and merging stays on.
  const bool merge = kPointLikeRatio < std::abs(lx / r) && kPointLikeRatio < std::abs(ly / r);
  // The across offset turns negative once the receiver has passed a side: with lx = 100 and x = 70
  // the two ly sides get -20 and 120.
  appendWire(out.table, ly, {y, lx / 2 - x});
  appendWire(out.table, lx, {x, ly / 2 - y});
  appendWire(out.table, ly, {y, lx / 2 + x});
  appendWire(out.table, lx, {x, ly / 2 + y});
  if (merge) mergeEntries(out.table, out.closed);
  out.usable = true;
}

}  // namespace

TemSourceKind temSourceKindOf(const SoundingRecord& s) {
  if (isType(s, kVerticalHFieldTEM)) return TemSourceKind::VerticalHField;
  if (isType(s, kCentralLoopTEM)) return TemSourceKind::CentralLoop;
  if (isType(s, kCoincidentLoopTEM)) return TemSourceKind::CoincidentLoop;
  if (isType(s, kGroundedWireTEM)) return TemSourceKind::GroundedWire;
  if (isType(s, kSegmentedWireTEM) || isType(s, kSegmentedWireLOTEM)) return TemSourceKind::Segmented;
  return TemSourceKind::FixedLoop;
}

TemSources temSources(SoundingRecord& s) {
  TemSources out;
  out.kind = temSourceKindOf(s);
  out.usesReceiverFilters = isTrue(s.AuxFlag9);
  const double lx = s.LoopSizeX;
  switch (out.kind) {
    case TemSourceKind::CentralLoop: {
      out.closed = lx > 0.0 && s.LoopSizeY > 0.0f;
      out.outside = out.closed && (std::abs(s.RxY) > s.LoopSizeY / 2 || std::abs(s.RxX) > s.LoopSizeX / 2);
      float F = 0, R = 0;
      // Taken from the centre even when RxX and RxY lie elsewhere; they affect only the outside
      // flag.
      WireRhoA(s.LoopSizeX, 0.0f, s.LoopSizeX / 2, F, R);
      out.F = F;
      out.R = R;
      out.usable = lx > 0.0;
      break;
    }
    case TemSourceKind::CoincidentLoop:
      out.closed = lx > 0.0 && s.LoopSizeY > 0.0f;
      // A side of 100 m gives a radius of about 56.4 m.
      out.R = std::sqrt(lx * lx / std::numbers::pi);
      out.usesReceiverFilters = false;
      out.usable = lx > 0.0;
      break;
    case TemSourceKind::GroundedWire: {
      const WireView view = wireViewOf(s.TxEasting1, s.TxNorthing1, s.TxEasting2, s.TxNorthing2, s.RxX, s.RxY);
      float F = 0, R = 0;
      // The length comes from LoopSizeX; the transmitter ends supply only the offsets.
      WireRhoA(s.LoopSizeX, static_cast<float>(view.along), static_cast<float>(view.across), F, R);
      out.F = F;
      out.R = R;
      out.usesReceiverFilters = false;
      out.usable = lx > 0.0;
      break;
    }
    case TemSourceKind::Segmented:
      segmentedSources(s, out);
      break;
    case TemSourceKind::FixedLoop:
      if (!isType(s, kFixedLoopTEM)) s.DataType.assign(kFixedLoopTEM);
      fixedLoopSources(s, out);
      break;
    case TemSourceKind::VerticalHField:
      // No equivalent source is formed, so usable stays false.
      break;
  }
  return out;
}

}  // namespace orva
