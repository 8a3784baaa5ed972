// Making, sizing and releasing sounding pairs.

#include "data/sounding_arrays.h"
#include "data/sounding_pair.h"

#include <algorithm>

namespace orva {
namespace {

// KCALC holds one code per component: element i is (2 i) mod 14, cycling through the even codes
// 2, 4, ..., 12, 0.
constexpr int kCalcCodeCycle = 14;

int dataColumnsOf(const SoundingData& data) {
  return data.NumComponents + (isTrue(data.VoltCurrent) ? 2 : 0);  // voltage and current columns
}

void fillCalcCodes(RecordArray<std::int32_t>& codes) {
  for (int i = 1; i <= codes.size(); ++i) codes(i) = (2 * i) % kCalcCodeCycle;
}

// The per-point arrays, with their initial values (UVOLTS 0, LMASK false).
bool allocatePointArrays(SoundingData& data, int abscissaColumns, int dataColumns) {
  const int n = data.NumPoints;
  return data.TIME.allocate(n, abscissaColumns) && data.VOLTS.allocate(n, dataColumns) &&
         data.UVOLTS.allocate(n, dataColumns) && data.LMASK.allocate(n, dataColumns, 1, kFalse) &&
         data.LOGDAT.allocate(data.NumComponents);
}

void releasePointArrays(SoundingData& data) {
  data.TIME.release();
  data.VOLTS.release();
  data.UVOLTS.release();
  data.LMASK.release();
  data.LOGDAT.release();
}

// The per-sweep arrays: all 0 except NTURNS, 1 turn.
bool allocateSweepArrays(SoundingData& data) {
  const int n = data.NumSweeps;
  return data.TSHIFT.allocate(n) && data.NTURNS.allocate(n, 1, 1, 1) && data.AMPS.allocate(n) &&
         data.RAMP.allocate(n) && data.FREQ.allocate(n) && data.AREA.allocate(n) &&
         data.SweepWork2.allocate(n) && data.NSET.allocate(n) && data.SweepWork1.allocate(n);
}

void releaseSweepArrays(SoundingData& data) {
  data.TSHIFT.release();
  data.NTURNS.release();
  data.AMPS.release();
  data.RAMP.release();
  data.FREQ.release();
  data.AREA.release();
  data.SweepWork2.release();
  data.NSET.release();
  data.SweepWork1.release();
  data.KCALC.release();
}

// A shift count beyond the points is dropped: there cannot be more segments than points.
void limitShiftCount(SoundingData& data) {
  if (data.NumShifts > data.NumPoints) data.NumShifts = 0;
}

bool allocateSoundingData(SoundingData& data) {
  const bool sized =
      allocatePointArrays(data, data.NumAbscissae, dataColumnsOf(data)) && allocateSweepArrays(data) &&
      data.KCALC.allocate(std::max(data.NumComponents, data.NumSweeps)) &&
      data.ECORNER.allocate(data.NumCorners) && data.NCORNER.allocate(data.NumCorners);
  if (!sized) return false;
  if (data.NumSystem > 0 &&
      !(data.SYSTEM.allocate(data.NumSystem) && data.TSYSTEM.allocate(data.NumSystem))) {
    return false;
  }
  if (data.NumSystemH > 0 &&
      !(data.SYSTEMH.allocate(data.NumSystemH) && data.TSYSTEMH.allocate(data.NumSystemH))) {
    return false;
  }
  limitShiftCount(data);
  if (data.NumShifts > 0) {
    return data.SHIFTS.allocate(data.NumShifts) && data.SHIFTS2.allocate(data.NumShifts);
  }
  return true;
}

// Calls add(array, n1, n2) for every array AllocSounding makes, in one fixed order, with its
// extents from the sounding's counts (the shift arrays only when there are no more shifts than
// points, the system responses only when there are any).
template <class Add>
void forEachPairArray(SoundingRecord& s, SmoothTwin& twin, Add&& add) {
  const int points = s.NumPoints;
  const int sweeps = s.NumSweeps;
  const int np = s.NumParams;
  const int shifts = s.NumShifts > points ? 0 : s.NumShifts;
  add(s.TIME, points, s.NumAbscissae);
  add(s.VOLTS, points, dataColumnsOf(s));
  add(s.UVOLTS, points, dataColumnsOf(s));
  add(s.LMASK, points, dataColumnsOf(s));
  add(s.LOGDAT, s.NumComponents, 1);
  for (RecordArray<float>* sweep : {&s.TSHIFT, &s.AMPS, &s.RAMP, &s.FREQ, &s.AREA, &s.SweepWork2, &s.SweepWork1}) {
    add(*sweep, sweeps, 1);
  }
  add(s.NTURNS, sweeps, 1);
  add(s.NSET, sweeps, 1);
  add(s.KCALC, std::max(s.NumComponents, sweeps), 1);
  add(s.ECORNER, s.NumCorners, 1);
  add(s.NCORNER, s.NumCorners, 1);
  if (s.NumSystem > 0) {
    add(s.SYSTEM, s.NumSystem, 1);
    add(s.TSYSTEM, s.NumSystem, 1);
  }
  if (s.NumSystemH > 0) {
    add(s.SYSTEMH, s.NumSystemH, 1);
    add(s.TSYSTEMH, s.NumSystemH, 1);
  }
  if (shifts > 0) {
    add(s.SHIFTS, shifts, 1);
    add(s.SHIFTS2, shifts, 1);
  }
  forEachArray(kModelParameterArrays, [&add, &s, np](auto member) { add(s.*member, np, 1); });
  add(s.SVOLT, points, s.NumComponents);
  add(twin.SVOLT, points, s.NumComponents);
}

// The counts that decide the arrays forEachPairArray makes and their extents.
PairCounts pairCountsOf(const SoundingRecord& s) {
  return {s.NumPoints,  s.NumAbscissae, dataColumnsOf(s), s.NumComponents, s.NumSweeps, s.NumCorners,
          s.NumSystem,  s.NumSystemH,   s.NumShifts > s.NumPoints ? 0 : s.NumShifts,  s.NumParams};
}

// The values the block's zeros leave to be set.
void finishPairBlock(SoundingRecord& s) {
  static_assert(kFalse == 0, "LMASK starts false: the block's zeros");
  s.NTURNS.fill(1);
  if (s.NumShifts > s.NumPoints) s.NumShifts = 0;
}

// Every array AllocSounding makes, in one block: one allocation where there would be some thirty
// (an import builds tens of thousands of pairs). The values are those of the arrays made one by
// one. With an image, the block is kept there for the next pair of the same counts. False, every
// array as it was, when the block cannot be had.
bool allocatePairInOneBlock(SoundingRecord& sounding, SmoothTwin& twin, RecordArrayBlockImage* image) {
  RecordArrayBatch batch(RecordArrayBatch::Memory::kHeap);
  forEachPairArray(sounding, twin, [&batch](auto& array, int n1, int n2) { batch.add(array, n1, n2); });
  if (!batch.allocate(image)) return false;
  finishPairBlock(sounding);
  return true;
}

}  // namespace

void NullifySounding(SoundingRecord& sounding, SmoothTwin& twin) {
  forEachArray(kSoundingDataArrays, [&sounding](auto member) { (sounding.*member).release(); });
  releaseModelPartArrays(sounding);
  releaseModelPartArrays(twin);

  sounding.NumPoints = 0;
  sounding.NumSystem = 0;
  sounding.NumSystemH = 0;
  sounding.NumCorners = 0;
  sounding.WaveformKind = 0;
  sounding.NumPeriods = 0;
  sounding.OnTime = 0.0f;
  sounding.OffTime = 0.0f;
  sounding.WaveformPresent = kFalse;
  sounding.ResponseValid = kFalse;
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  sounding.InStep = kFalse;

  twin.PropsPerLayer = 1;
  twin.ResponseValid = kFalse;
  twin.ResolutionPresent = kFalse;
  twin.EquivalencePresent = kFalse;
  twin.InStep = kTrue;
}

int AllocSounding(SoundingRecord& sounding, SmoothTwin& twin) {
  return allocatePairInOneBlock(sounding, twin, nullptr) ? 0 : AllocSoundingArrayByArray(sounding, twin);
}

int AllocSounding(SoundingRecord& sounding, SmoothTwin& twin, PairBlockImage& image) {
  const PairCounts counts = pairCountsOf(sounding);
  if (image.block.holdsBlock() && counts == image.counts && image.block.copy()) {
    forEachPairArray(sounding, twin, [&image](auto& array, int, int) { image.block.place(array); });
    finishPairBlock(sounding);
    return 0;
  }
  image.counts = counts;
  return allocatePairInOneBlock(sounding, twin, &image.block) ? 0 : AllocSoundingArrayByArray(sounding, twin);
}

int AllocSoundingArrayByArray(SoundingRecord& sounding, SmoothTwin& twin) {
  const int np = sounding.NumParams;
  const bool allocated =
      allocateSoundingData(sounding) &&
      forEachArrayWhile(kModelParameterArrays,
                        [&sounding, np](auto member) { return (sounding.*member).allocate(np); }) &&
      sounding.SVOLT.allocate(sounding.NumPoints, sounding.NumComponents) &&
      twin.SVOLT.allocate(sounding.NumPoints, sounding.NumComponents);
  return allocated ? 0 : kAllocationFailed;
}

void FreeSounding(SoundingRecord& sounding, SmoothTwin& twin) {
  forEachArray(kSoundingDataArrays, [&sounding](auto member) { (sounding.*member).release(); });
  releaseModelPartArrays(sounding);
  releaseModelPartArrays(twin);
  sounding.ResponseValid = kFalse;
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  sounding.InStep = kTrue;
}

void AllocDataArrays(SoundingData& data, int abscissaColumns, int dataColumns, int& status) {
  releasePointArrays(data);
  releaseSweepArrays(data);
  // UVOLTS and LMASK get the columns of VOLTS (not only NumComponents), so that the uncertainties
  // and masks of the voltage and current columns have a place.
  if (!allocatePointArrays(data, abscissaColumns, dataColumns) || !allocateSweepArrays(data)) {
    status = kAllocationFailed;
    return;
  }
  limitShiftCount(data);
  if (!data.KCALC.allocate(std::max(data.NumComponents, data.NumSweeps))) {
    status = kAllocationFailed;
    return;
  }
  fillCalcCodes(data.KCALC);
  status = 0;
}

void ReallocPointArrays(SoundingData& data, int abscissaColumns, int dataColumns, int& status) {
  releasePointArrays(data);
  if (!allocatePointArrays(data, abscissaColumns, dataColumns)) {
    status = kAllocationFailed;
    return;
  }
  limitShiftCount(data);
  status = 0;
}

}  // namespace orva
