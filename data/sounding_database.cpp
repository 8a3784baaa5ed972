// Growing and shrinking the database's sounding storage and adding the working pair (see
// sounding_database.h).

#include "data/sounding_database.h"

#include "data/document_view.h"
#include "data/segment_shift_codes.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "util/debug_log.h"
#include "base/fixed_format.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

namespace orva {
namespace {

// The sounding arrays of a database of a given size, made before the old ones are given up, so a
// failed allocation leaves the database as it was.
struct SoundingStorage {
  RecordArray<Name24> names;
  RecordList<SoundingRecord> soundings;
  RecordList<SmoothTwin> twins;
  RecordArray<PlotFrame> dataFrames;
  RecordArray<PlotFrame> modelFrames;

  bool allocate(int n) {
    return names.allocate(n) && soundings.allocate(n) && twins.allocate(n) && dataFrames.allocate(2, n) &&
           modelFrames.allocate(2, n);
  }
};

// Moves the pair, frames and name at database position from to storage position to (the records'
// arrays go with them; the twin keeps sharing its sounding's data arrays).
void moveEntry(SoundingDatabase& database, int from, SoundingStorage& storage, int to) {
  storage.names(to) = database.SoundingNames(from);
  storage.soundings(to) = std::move(database.Soundings(from));
  storage.twins(to) = std::move(database.Twins(from));
  for (int f = 1; f <= 2; ++f) {
    storage.dataFrames(f, to) = database.DataFrames(f, from);
    storage.modelFrames(f, to) = database.ModelFrames(f, from);
  }
}

// Moves the pair, frames and name at database position from to position from - 1.
void moveEntryDown(SoundingDatabase& database, int from) {
  database.SoundingNames(from - 1) = database.SoundingNames(from);
  database.Soundings(from - 1) = std::move(database.Soundings(from));
  database.Twins(from - 1) = std::move(database.Twins(from));
  for (int f = 1; f <= 2; ++f) {
    database.DataFrames(f, from - 1) = database.DataFrames(f, from);
    database.ModelFrames(f, from - 1) = database.ModelFrames(f, from);
  }
}

void adoptStorage(SoundingDatabase& database, SoundingStorage&& storage, int n) {
  database.SoundingNames = std::move(storage.names);
  database.Soundings = std::move(storage.soundings);
  database.Twins = std::move(storage.twins);
  database.DataFrames = std::move(storage.dataFrames);
  database.ModelFrames = std::move(storage.modelFrames);
  database.NumSoundings = n;
}

// The sounding arrays sized for n pairs, the first `kept` of them staying in place. The room for
// all arrays is made before any is resized, so a failure leaves the database as it was. The room
// grows geometrically (capacity beside the count): adding one pair at a time takes amortised
// constant time, and the pairs are moved only when the room grows. An empty database's arrays
// are made afresh.
bool resizeSoundingStorage(SoundingDatabase& database, int kept, int n) {
  if (!database.Soundings.isAllocated() || !database.Twins.isAllocated()) {
    SoundingStorage storage;
    if (!storage.allocate(n)) return false;
    for (int i = 1; i <= kept; ++i) moveEntry(database, i, storage, i);
    adoptStorage(database, std::move(storage), kept);
    return true;
  }
  const bool room = database.SoundingNames.reserve(n) && database.Soundings.reserve(n) &&
                    database.Twins.reserve(n) && database.DataFrames.reserve(2 * n) &&
                    database.ModelFrames.reserve(2 * n);
  return room && database.SoundingNames.resize(n) && database.Soundings.resize(n) && database.Twins.resize(n) &&
         database.DataFrames.resize(2, n) && database.ModelFrames.resize(2, n);
}

// The values of a new, empty sounding pair.
void setNewPairValues(SoundingRecord& sounding, SmoothTwin& twin) {
  sounding.NumComponents = 1;
  sounding.NumSweeps = 1;
  sounding.NumParams = 1;
  sounding.NumPoints = 0;
  sounding.Misfit = 0.0f;
  sounding.MisfitPercent = 0.0f;
  sounding.UseMask = kTrue;
  sounding.SystemName.clear();
  sounding.RhoUnit = "(ohm-m)";
  sounding.LengthUnit = "(m)";
  sounding.SoundingMode = 0;
  sounding.Reference.clear();
  sounding.Rotation.clear();
  sounding.Statics = 1.0f;
  sounding.IpUnit = "(PFE)";
  sounding.Date = 0;
  sounding.Time = 0.0f;
  sounding.SourceMode.clear();
  sounding.ShiftMode = kShiftToMatchLong;
  sounding.ShiftSwitch = kShiftSynthetics;
  sounding.DipoleLength = 1.0f;
  NullifySounding(sounding, twin);
}

// Database position k becomes a new pair with its start values, no arrays and blank frames and
// name. A position the storage's resize has just made is all that already (its records are
// value-initialised, its frames and name blank); one the storage held before, beyond the count,
// is cleared of what it held.
void makeNewPair(SoundingDatabase& database, int k, bool justMade) {
  if (!justMade) {
    database.SoundingNames(k) = Name24{};
    database.Soundings(k) = SoundingRecord{};
    database.Twins(k) = SmoothTwin{};
    for (int f = 1; f <= 2; ++f) {
      database.DataFrames(f, k) = PlotFrame{};
      database.ModelFrames(f, k) = PlotFrame{};
    }
  }
  setNewPairValues(database.Soundings(k), database.Twins(k));
}

}  // namespace

int profileCapacity(const SoundingDatabase& database) {
  return std::min(database.Profiles.size(), database.ProfileNames.size());
}

int allocateProfileStorage(SoundingDatabase& database, int capacity) {
  RecordList<ProfileRecord> profiles;
  RecordArray<Name24> names;
  if (!profiles.allocate(capacity) || !names.allocate(capacity)) return kAllocationFailed;
  database.Profiles = std::move(profiles);
  database.ProfileNames = std::move(names);
  return 0;
}

bool isSoundingPosition(const SoundingDatabase& database, int position) {
  return position >= 1 && position <= database.NumSoundings && position <= database.Soundings.size();
}

void GrowDatabase(SoundingDatabase& database, int n, int& status) {
  status = 0;
  if (n <= 0) return;
  const int old = std::max(database.NumSoundings, 0);
  if (n > INT32_MAX - old) {
    status = kAllocationFailed;
    return;
  }
  const int total = old + n;
  // Positions beyond what every array held are made by the resize.
  const int held = std::min({database.SoundingNames.size(), database.Soundings.size(), database.Twins.size(),
                             database.DataFrames.size() / 2, database.ModelFrames.size() / 2});
  if (!resizeSoundingStorage(database, old, total)) {
    status = kAllocationFailed;
    return;
  }
  for (int i = old + 1; i <= total; ++i) makeNewPair(database, i, i > held);
  database.NumSoundings = total;
}

bool ReserveDatabase(SoundingDatabase& database, int n) {
  if (n <= database.NumSoundings) return true;
  if ((!database.Soundings.isAllocated() || !database.Twins.isAllocated()) &&
      !resizeSoundingStorage(database, 0, std::max(database.NumSoundings, 0)))
    return false;
  return database.SoundingNames.reserve(n) && database.Soundings.reserve(n) && database.Twins.reserve(n) &&
         database.DataFrames.reserve(2 * n) && database.ModelFrames.reserve(2 * n);
}

void DropLastSoundings(SoundingDatabase& database, int kept) {
  const int n = database.NumSoundings;
  kept = std::clamp(kept, 0, n);
  if (kept == n) return;
  for (int i = kept + 1; i <= n; ++i) FreeSounding(database.Soundings(i), database.Twins(i));
  // Shrinking within the room allocates nothing.
  database.SoundingNames.resize(kept);
  database.Soundings.resize(kept);
  database.Twins.resize(kept);
  database.DataFrames.resize(2, kept);
  database.ModelFrames.resize(2, kept);
  database.NumSoundings = kept;
}

void DeleteSoundings(SoundingDatabase& database, int k, int& status) {
  status = 0;
  if (!isSoundingPosition(database, k)) return;
  const int n = database.NumSoundings;
  if (stateCommon().LogSession) {
    writeDebugLogLine("deleting sounding: " + formatInteger(k, 8) + " " + database.SoundingNames(k).str());
  }
  FreeSounding(database.Soundings(k), database.Twins(k));
  if (n == 1) {
    adoptStorage(database, SoundingStorage{}, 0);  // the last sounding gone: the arrays are not allocated
    return;
  }
  // The later pairs move down one place within the arrays, which then shrink within their room:
  // nothing is allocated, so a delete costs a move of the pairs after k, not a copy of the database.
  for (int i = k + 1; i <= n; ++i) moveEntryDown(database, i);
  DropLastSoundings(database, n - 1);
}

int copyPairIntoDatabase(SoundingDatabase& database, int k, SoundingRecord& sounding, SmoothTwin& twin,
                         const std::array<PlotFrame, 2>& dataFrames, const std::array<PlotFrame, 2>& modelFrames) {
  if (!isSoundingPosition(database, k)) return kAllocationFailed;
  const int status = CopySounding(database.Soundings(k), database.Twins(k), sounding, twin);
  if (status != 0) return status;
  for (int f = 1; f <= 2; ++f) {
    database.DataFrames(f, k) = dataFrames.at(static_cast<std::size_t>(f - 1));
    database.ModelFrames(f, k) = modelFrames.at(static_cast<std::size_t>(f - 1));
  }
  return 0;
}

void AddSounding(DocumentView& view, SoundingDatabase& database, SoundingRecord& sounding, SmoothTwin& twin,
                 std::array<PlotFrame, 2>& dataFrames, std::array<PlotFrame, 2>& modelFrames, PlotFrame& mapFrame,
                 int& status) {
  int redrawStatus = 0;  // the redraw's status (its data curves' allocation) is not the addition's
  view.redrawSounding(sounding, twin, dataFrames, modelFrames, redrawStatus);
  view.setSoundingMenu(sounding);
  view.setSoundingMenuChecks(sounding, twin);
  view.showTitle(sounding, twin);
  view.makeRootWindowCurrent();

  GrowDatabase(database, 1, status);
  if (status != 0) return;
  const int k = database.NumSoundings;
  status = copyPairIntoDatabase(database, k, sounding, twin, dataFrames, modelFrames);
  if (status != 0) {
    int dropped = 0;
    DeleteSoundings(database, k, dropped);  // no half-made entry stays behind
    return;
  }
  database.SoundingNames(k) = sounding.SoundingName;
  database.Saved = false;

  stateCommon().OpenSounding = k;
  view.autoScaleMap(database, mapFrame);
  view.redrawMap(database, mapFrame);
}

}  // namespace orva
