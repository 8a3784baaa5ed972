// Sorting the database's soundings by name (see database_maintenance.h).

#include "data/database_maintenance.h"
#include "base/allocation.h"
#include "util/text_edit.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace orva {
namespace {

constexpr int kNameWidth = static_cast<int>(Name24::width);

// Byte by byte, case-sensitive, as unsigned bytes (the text is Windows-1252).
bool inOrder(const Name24& a, const Name24& b) { return a.view().compare(b.view()) <= 0; }

// Every profile position v (1..n) becomes the new position of old sounding v.
void remapProfiles(SoundingDatabase& database, const std::vector<int>& newPositionOf, int n) {
  for (int p = 1; p <= database.NumProfiles && p <= profileCapacity(database); ++p) {
    ProfileRecord& profile = database.Profiles(p);
    const int count = positionCount(profile);
    for (int i = 1; i <= count; ++i) {
      // Each position is read and replaced once, so a new number is never mapped a second time.
      // Indices outside 1..n have no entry in the table and stay as they are.
      const int v = profile.DatabaseIndex(i);
      if (v >= 1 && v <= n) profile.DatabaseIndex(i) = newPositionOf[static_cast<std::size_t>(v)];
    }
  }
}

}  // namespace

// Each pass carries the greatest remaining name to the end, so the next pass can be one pair
// shorter, and a pass without an exchange ends the sort. A count of 1 or less makes no pass.
void SortNames(std::span<Name24> names, std::span<std::int32_t> values, int count) {
  const int n = std::min({count, static_cast<int>(names.size()), static_cast<int>(values.size())});
  int m = n - 1;
  bool exchanged = true;
  while (m > 0 && exchanged) {
    exchanged = false;
    for (int i = 0; i < m; ++i) {
      const auto a = static_cast<std::size_t>(i);
      // Equal names count as in order and are not exchanged, which keeps the sort stable.
      if (!inOrder(names[a], names[a + 1])) {
        std::swap(names[a], names[a + 1]);
        std::swap(values[a], values[a + 1]);
        exchanged = true;
      }
    }
    --m;
  }
}

void SortSoundingsByName(SoundingDatabase& database, bool& cancel) {
  cancel = false;
  const int n = std::min(database.NumSoundings, database.Soundings.size());
  if (n < 1) {
    database.Saved = false;
    return;
  }
  std::vector<Name24> aligned;
  std::vector<std::int32_t> oldPositionAt;  // permutation: new position -> old position
  std::vector<int> newPositionOf;           // its inverse, indexed from 1
  std::vector<SoundingRecord> soundings;
  std::vector<SmoothTwin> twins;
  std::vector<PlotFrame> frames;  // the four frames of each old sounding
  const auto un = static_cast<std::size_t>(n);
  // All work storage is obtained before the database is touched, so cancelling here leaves it
  // unchanged. The inverse table has one element more because its index 0 is unused.
  if (!tryResize(aligned, un) || !tryResize(oldPositionAt, un) || !tryResize(newPositionOf, un + 1) ||
      !tryResize(soundings, un) || !tryResize(twins, un) || !tryResize(frames, 4 * un)) {
    cancel = true;
    return;
  }

  int longest = 0;
  for (int i = 1; i <= n; ++i) longest = std::max(longest, database.SoundingNames(i).length());
  for (int i = 1; i <= n; ++i) {
    Name24& name = aligned[static_cast<std::size_t>(i - 1)];
    name = database.SoundingNames(i);
    // With S2 and S10 the longest length is 3, so S2 is shifted by one and compares as " S2",
    // whose leading blank sorts before the "S" of S10.
    ShiftString(name, kNameWidth, longest - name.length());
    oldPositionAt[static_cast<std::size_t>(i - 1)] = i;
  }
  SortNames(aligned, oldPositionAt, n);
  // For old names S3, S1, S2 the sorted old positions are 2, 3, 1. The inverse is then 3 for old
  // position 1, 1 for 2 and 2 for 3, so a profile that held 1 now holds 3.
  for (int p = 1; p <= n; ++p) newPositionOf[static_cast<std::size_t>(oldPositionAt[static_cast<std::size_t>(p - 1)])] = p;
  remapProfiles(database, newPositionOf, n);

  // Everything is moved out before anything is moved back, since filling positions directly would
  // overwrite soundings not yet moved.
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    soundings[at] = std::move(database.Soundings(i));
    twins[at] = std::move(database.Twins(i));
    for (int f = 1; f <= 2; ++f) {
      // Old sounding 2 has at = 1: its data frames go to elements 4 and 5, its model frames to 6
      // and 7. The loop that moves them back uses the same layout.
      frames[4 * at + static_cast<std::size_t>(f - 1)] = database.DataFrames(f, i);
      frames[4 * at + static_cast<std::size_t>(f + 1)] = database.ModelFrames(f, i);
    }
  }
  for (int p = 1; p <= n; ++p) {
    const auto from = static_cast<std::size_t>(oldPositionAt[static_cast<std::size_t>(p - 1)] - 1);
    database.Soundings(p) = std::move(soundings[from]);
    database.Twins(p) = std::move(twins[from]);
    for (int f = 1; f <= 2; ++f) {
      database.DataFrames(f, p) = frames[4 * from + static_cast<std::size_t>(f - 1)];
      database.ModelFrames(f, p) = frames[4 * from + static_cast<std::size_t>(f + 1)];
    }
    database.SoundingNames(p) = aligned[static_cast<std::size_t>(p - 1)];
  }
  database.Saved = false;
}

}  // namespace orva
