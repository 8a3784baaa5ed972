/*
 * Turns a picked point into a run of points, then masks or removes that run. The range functions
 * read the sweep ends in NSET, which must ascend for their searches to work. removePoints shortens
 * the point arrays and shifts those ends, while removeSweep drops a sweep's own entries and leaves
 * the points alone; deletePointsBeginToHere needs both, in that order. Removals build shortened
 * copies and move them in only once every copy has succeeded.
 */
#include "shell/core/point_edits.h"

#include <algorithm>

namespace orva {
namespace {

// The sweeps whose ends the record holds.
int sweepCount(const SoundingData& s) { return std::max(0, std::min(s.NumSweeps, s.NSET.extent(1))); }

bool insideSounding(const SoundingData& s, int p) { return p >= 1 && p <= s.NumPoints; }

// The array without rows first .. last (every column moves), as fresh storage of its own.
template <class T>
bool withoutRows(RecordArray<T>& a, int first, int last) {
  // An array that is absent or does not reach the run's last row is left alone and counts as
  // success, so it does not block the deletion.
  if (!a.isAllocated() || a.extent(1) < last) return true;
  const int removed = last - first + 1;
  const int rows = a.extent(1) - removed;
  const int columns = a.extent(2);
  RecordArray<T> kept;
  if (!kept.allocate(rows, columns)) return false;
  for (int j = 1; j <= columns; ++j) {
    for (int i = 1; i < first; ++i) kept(i, j) = a(i, j);
    for (int i = first; i <= rows; ++i) kept(i, j) = a(i + removed, j);
  }
  a = std::move(kept);
  return true;
}

// The one-dimensional array without entry k, keeping at least keep entries.
template <class T>
bool withoutEntry(RecordArray<T>& a, int k, int keep = 0) {
  if (!a.isAllocated() || a.extent(1) < k) return true;
  // The floor lets KCALC stay as long as the component count even when there are fewer sweeps.
  const int size = std::max(a.extent(1) - 1, keep);
  RecordArray<T> kept;
  if (!kept.allocate(size)) return false;
  for (int i = 1; i <= size; ++i) {
    const int from = i < k ? i : i + 1;
    // With the floor in force the source can lie past the end: 2 entries, k = 1 and keep = 2 would
    // read entry 3 for i = 2.
    if (from <= a.extent(1)) kept(i) = a(from);
  }
  a = std::move(kept);
  return true;
}

}  // namespace

int sweepOfPoint(const SoundingData& s, int p) {
  const int sweeps = sweepCount(s);
  for (int k = 1; k <= sweeps; ++k) {
    // With ends 5 and 12, point 5 is in sweep 1 and point 6 in sweep 2.
    if (s.NSET(k) >= p) return k;
  }
  return 0;
}

PointRun pointsBeginToHere(const SoundingData& s, int p) {
  if (!insideSounding(s, p)) return {};
  int begin = 1;
  if (sweepCount(s) > 1) {
    // Each end that lies before p pushes the start just past it: with ends 5 and 12, p = 8 gives 6
    // .. 8.
    for (int k = 1; k <= sweepCount(s) && p > s.NSET(k); ++k) begin = s.NSET(k) + 1;
  }
  return {begin, p};
}

PointRun pointsHereToEnd(const SoundingData& s, int p) {
  if (!insideSounding(s, p)) return {};
  if (sweepCount(s) <= 1) return {p, s.NumPoints};
  const int k = sweepOfPoint(s, p);
  if (k == 0) return {};
  // The cap keeps the run inside the sounding when a stored sweep end exceeds the point count.
  return {p, std::min(s.NSET(k), s.NumPoints)};
}

bool setPointMasks(SoundingData& s, PointRun run, int component, bool masked) {
  if (run.empty() || run.first < 1 || run.last > s.NumPoints) return false;
  // The component is checked against the mask array's columns as well as the count, as the two can
  // differ.
  if (component < 1 || component > s.NumComponents || component > s.LMASK.extent(2)) return false;
  if (s.LMASK.extent(1) < run.last) return false;
  for (int i = run.first; i <= run.last; ++i) s.LMASK(i, component) = masked ? kTrue : kFalse;
  return true;
}

bool removePoints(SoundingData& s, PointRun run) {
  if (run.empty() || run.first < 1 || run.last > s.NumPoints) return false;
  // Fresh copies first, so that a failure leaves the sounding as it was.
  RecordArray<float> time = s.TIME;
  RecordArray<float> volts = s.VOLTS;
  RecordArray<float> errors = s.UVOLTS;
  RecordArray<Logical> masks = s.LMASK;
  if (!withoutRows(time, run.first, run.last) || !withoutRows(volts, run.first, run.last) ||
      !withoutRows(errors, run.first, run.last) || !withoutRows(masks, run.first, run.last)) {
    return false;
  }
  s.TIME = std::move(time);
  s.VOLTS = std::move(volts);
  s.UVOLTS = std::move(errors);
  s.LMASK = std::move(masks);
  const int removed = run.last - run.first + 1;
  for (int k = 1; k <= sweepCount(s); ++k) {
    int& end = s.NSET(k);
    // With ends 5, 12 and 20, removing 4 .. 8 gives 3, 7 and 15. A sweep that loses all its points
    // keeps an entry equal to the end before it, or 0 for the first; dropping that entry is left
    // to removeSweep.
    if (end >= run.last) end -= removed;
    else if (end >= run.first) end = run.first - 1;
  }
  s.NumPoints -= removed;
  return true;
}

bool removeSweep(SoundingData& s, int k) {
  if (k < 1 || k > sweepCount(s)) return false;
  SoundingData copy;
  copy.NSET = s.NSET;
  copy.AMPS = s.AMPS;
  copy.RAMP = s.RAMP;
  copy.FREQ = s.FREQ;
  copy.AREA = s.AREA;
  copy.TSHIFT = s.TSHIFT;
  copy.NTURNS = s.NTURNS;
  copy.KCALC = s.KCALC;
  copy.SweepWork1 = s.SweepWork1;
  copy.SweepWork2 = s.SweepWork2;
  // All ten arrays must shorten before any is moved back, since they share one sweep index and a
  // partial removal would pair settings with the wrong sweep.
  if (!withoutEntry(copy.NSET, k) || !withoutEntry(copy.AMPS, k) || !withoutEntry(copy.RAMP, k) ||
      !withoutEntry(copy.FREQ, k) || !withoutEntry(copy.AREA, k) || !withoutEntry(copy.TSHIFT, k) ||
      !withoutEntry(copy.NTURNS, k) || !withoutEntry(copy.KCALC, k, s.NumComponents) ||
      !withoutEntry(copy.SweepWork1, k) || !withoutEntry(copy.SweepWork2, k)) {
    return false;
  }
  s.NSET = std::move(copy.NSET);
  s.AMPS = std::move(copy.AMPS);
  s.RAMP = std::move(copy.RAMP);
  s.FREQ = std::move(copy.FREQ);
  s.AREA = std::move(copy.AREA);
  s.TSHIFT = std::move(copy.TSHIFT);
  s.NTURNS = std::move(copy.NTURNS);
  s.KCALC = std::move(copy.KCALC);
  s.SweepWork1 = std::move(copy.SweepWork1);
  s.SweepWork2 = std::move(copy.SweepWork2);
  s.NumSweeps -= 1;
  return true;
}

PointDeletion deletePoint(SoundingData& s, int p) {
  if (!insideSounding(s, p)) return {};
  return {removePoints(s, {p, p})};
}

PointDeletion deletePointsHereToEnd(SoundingData& s, int p) {
  if (!insideSounding(s, p)) return {};
  // Tested before the first-point refusal, so the only point of a one-point sounding can still be
  // deleted.
  if (p == s.NumPoints) return deletePoint(s, p);
  if (p == 1) return {};
  return {removePoints(s, pointsHereToEnd(s, p))};
}

PointDeletion deletePointsBeginToHere(SoundingData& s, int p) {
  if (p < 1 || p >= s.NumPoints || sweepCount(s) == 0) return {};
  const int k = sweepOfPoint(s, p);
  if (k == 0) return {};
  // Must be read before the removal, which shifts NSET(k). With ends 5 and 12 and p = 5, the
  // removal leaves 0 and 7, and removeSweep then leaves just 7.
  const bool wholeSweep = p == s.NSET(k);
  if (!removePoints(s, pointsBeginToHere(s, p))) return {};
  if (wholeSweep) removeSweep(s, k);
  return {true};
}

}  // namespace orva
