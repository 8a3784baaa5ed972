#pragma once
// The value range of a run of data components: the shown values (TemApparentRes) of the data
// (unless the run leaves them out) and, with a valid response, of the synthetic values, for the
// components first, first + step, ..., last. Shared by the data-axis scaling and the sounding value
// ranges.

#include "data/sounding_record.h"

namespace orva {

struct ComponentRun {
  int first = 1;
  int last = 1;
  int step = 1;         // a step below 1 counts as 1
  bool magnitudes = false;  // widen by |v| (AbsRange) instead of the signed values (ArrayRange)
  // The two passes of the land TEM types with late- and early-time resistivities (TemLateTime set
  // true, then false); every other type has one pass without touching TemLateTime.
  bool latePass = false;
  bool earlyPass = false;
  bool data = true;  // the data's values too; false: the synthetic values alone
};

// Widens lo and hi by the run's values. Components outside the record are left out; "EM
// Conductivity Data" leaves out component 2 for abscissa choice 2 and component 1 for choice 3.
// Returns 0, or kAllocationFailed (lo and hi unchanged) when the work arrays cannot be had.
int widenByComponents(SoundingRecord& sounding, const ComponentRun& run, float& lo, float& hi);

// The same with lateTime standing for TemLateTime (read by TemApparentRes, set by the land TEM
// passes), which is neither read nor written: for work on other threads.
int widenByComponents(SoundingRecord& sounding, const ComponentRun& run, float& lo, float& hi, bool& lateTime);

}  // namespace orva
