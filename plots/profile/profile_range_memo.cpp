/*
 * Widens a profile's data ranges by its working copies, but skips the work when it would change
 * nothing. Unmoved write counts let the remembered digest of the copies stand; otherwise they are
 * digested again. That digest is joined with the display switches and families into one key, and a
 * matching key plus untouched ranges ends the call early. Any other case widens by each copy in
 * turn and refills the memo kept in the profile.
 */
#include "plots/profile/profile_range_memo.h"

#include "data/sounding_arrays.h"
#include "data/state_common.h"
#include "plots/profile/profile_ranges.h"
#include "util/byte_digest.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

// Exact equality is meant: a reset or other change of the four ranges since the last widening
// fails here, and the copies are then widened in again.
bool rangesAsLeft(const ProfileRecord& p, const ProfileRangeMemo& memo) {
  return p.DataMin == memo.DataMin && p.DataMax == memo.DataMax && p.AbscissaMin == memo.AbscissaMin &&
         p.AbscissaMax == memo.AbscissaMax;
}

// The working copies' share of the key: every copy's fixed part, data arrays and masks, response
// flag and synthetic values.
std::uint64_t copiesKey(const ProfileRecord& p) {
  ByteDigest digest;
  for (int i = 1; i <= copyCount(p); ++i) {
    const SoundingRecord& s = p.SoundingCopies(i);
    digest.addObject(static_cast<const SoundingDataHead&>(s));
    forEachArray(kSoundingDataArrays, [&digest, &s](auto member) { digest.addValues((s.*member).values()); });
    digest.addObject(s.ResponseValid);
    digest.addValues(s.SVOLT.values());
  }
  return digest.value();
}

// The key of the copies' share and the rest: the switches of the shown values, logarithmic, the
// copies' families.
std::uint64_t rangeKey(const ProfileRecord& p, bool logarithmic, std::uint64_t copies) {
  const StateCommon& state = stateCommon();
  ByteDigest digest;
  const std::array<bool, 6> switches{logarithmic, state.RawDataPlot, state.EmsAsResistivity, state.LateRhoa,
                                     state.LEarlyRhoa, state.TemLateTime};
  digest.addObject(switches);
  const int n = copyCount(p);
  digest.addValues(p.SoundingFamily.values().first(static_cast<std::size_t>(std::min(n, p.SoundingFamily.size()))));
  digest.addObject(copies);
  return digest.value();
}

}  // namespace

std::uint64_t profileDataRangeKey(const ProfileRecord& p, bool logarithmic) {
  return rangeKey(p, logarithmic, copiesKey(p));
}

void widenProfileDataRanges(ProfileRecord& p, bool logarithmic) {
  ProfileRangeMemo& memo = p.DataRangeMemo;
  const std::uint64_t soundingWrites = p.SoundingCopies.writeCount();
  const std::uint64_t twinWrites = p.TwinCopies.writeCount();  // a twin shares its sounding's data
  const bool copiesUnwritten = memo.filled && memo.soundingWrites == soundingWrites && memo.twinWrites == twinWrites;
  const std::uint64_t copies = copiesUnwritten ? memo.copiesKey : copiesKey(p);
  const std::uint64_t key = rangeKey(p, logarithmic, copies);
  if (memo.filled && memo.key == key && rangesAsLeft(p, memo)) {
    // The counts can move without the contents changing; storing the new ones spares the next call
    // the digest.
    memo.copiesKey = copies;
    memo.soundingWrites = soundingWrites;
    memo.twinWrites = twinWrites;
    // The key holds this switch as it stood before the widening, so a skipped widening must still
    // set its outcome.
    stateCommon().TemLateTime = memo.lateTimeAfter;
    return;
  }
  bool complete = true;
  for (int i = 1; i <= copyCount(p); ++i) {
    int status = 0;
    widenProfileRanges(p, i, logarithmic, status);
    complete = complete && status == 0;
  }
  // After a failed status the memo stays unfilled, so the next call widens again.
  memo.filled = complete;
  memo.key = key;
  memo.copiesKey = copies;
  memo.soundingWrites = soundingWrites;
  memo.twinWrites = twinWrites;
  memo.DataMin = p.DataMin;
  memo.DataMax = p.DataMax;
  memo.AbscissaMin = p.AbscissaMin;
  memo.AbscissaMax = p.AbscissaMax;
  memo.lateTimeAfter = stateCommon().TemLateTime;
}

}  // namespace orva
