#pragma once
// The runs of data points that the data-point popup's commands mask or delete, and the deletions
// themselves on a sounding's data part. A sounding measured in sweeps (transmitter settings) keeps
// the last point of each sweep in NSET; with more than one sweep the range commands stay inside
// the picked point's sweep. Pure routines: they change only the SoundingData given.

#include "data/sounding_record.h"

namespace orva {

// Points first .. last (1-based); empty when last < first.
struct PointRun {
  int first = 1;
  int last = 0;
  bool empty() const { return last < first; }
};

// The sweep of point p: the first k with NSET(k) >= p; 0 when no sweep end reaches p.
int sweepOfPoint(const SoundingData& s, int p);

// The run from the start of p's sweep (1 with at most one sweep) to p, and from p to the end of
// its sweep (n with at most one sweep; empty when no sweep end reaches p). Empty for p outside 1..n.
PointRun pointsBeginToHere(const SoundingData& s, int p);
PointRun pointsHereToEnd(const SoundingData& s, int p);

// Sets or clears the mask of component c over the run. False (nothing changed) for an empty run,
// points outside 1..n or a component the data lack.
bool setPointMasks(SoundingData& s, PointRun run, int component, bool masked);

// Removes the points of the run from TIME, VOLTS (with the two voltage and current columns),
// UVOLTS and LMASK, each over its own columns; sweep ends inside or after the run move up; the
// arrays keep exactly n rows. False (nothing changed) for a run outside 1..n or arrays that
// cannot be had.
bool removePoints(SoundingData& s, PointRun run);

// Removes entry k of the per-sweep arrays (NSET, AMPS, RAMP, FREQ, AREA, TSHIFT, NTURNS, KCALC and
// the two work arrays; KCALC keeps one code per component) and one sweep from the count.
bool removeSweep(SoundingData& s, int k);

// What a deletion command did: whether points left the sounding (its response and fit then no
// longer belong to it).
struct PointDeletion {
  bool removed = false;
};

// "Delete Point": point p alone.
PointDeletion deletePoint(SoundingData& s, int p);
// "Delete Points Here to End": p .. the end of its sweep; nothing for the first point.
PointDeletion deletePointsHereToEnd(SoundingData& s, int p);
// "Delete Points Begin to Here": the start of p's sweep .. p; when p ends its sweep the sweep goes
// whole. Nothing for the last point of the sounding or a sounding without sweeps.
PointDeletion deletePointsBeginToHere(SoundingData& s, int p);

}  // namespace orva
