#pragma once
// What every view of sounding data shows of a data component (the depth at which an EM
// conductivity reading is plotted is EmsDepthRoot, data/ems_depth_root.h).

#include "data/sounding_record.h"

#include <span>

namespace orva {

// Fills out(1..n) with the shown values of component k of values, a point-count x component-count
// array stored column by column (as VOLTS, SVOLT and each curve of ECURVE), first rule that
// applies:
// 1. RawDataPlot on: column k as stored;
// 2. a loop or wire TEM type: the apparent resistivity of the first column at the first abscissa
//    column (TemRhoA, late or early time as TemLateTime says; k is not used);
// 3. "EM Conductivity Data" with EmsAsResistivity on: 1000 / value (mS/m to ohm-m); a stored 0
//    or a no-value marker (above 1e10) gives the marker 1e20;
// 4. otherwise column k as stored.
// Reads and writes only what the arrays hold; n <= 0 or k < 1 writes nothing (k is not read by
// rule 2). The record is not const because TemRhoA may repair its current.
void TemApparentRes(std::span<float> out, std::span<const float> values, int n, int k, SoundingRecord& record);

// The same with rule 2's late or early time given, TemLateTime not read (work on other threads).
void TemApparentRes(std::span<float> out, std::span<const float> values, int n, int k, SoundingRecord& record,
                    bool lateTime);

// Whether the rules give every component as stored (rule 1 or 4): the shown values of component k
// are then column k of the values themselves.
bool shownAsStored(const SoundingRecord& record);

}  // namespace orva
