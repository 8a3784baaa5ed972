// Reading the profile database file (see database_file.h).

#include "data/database_file.h"
#include "data/database_file_labels.h"
#include "data/database_file_tags.h"
#include "data/database_maintenance.h"
#include "data/last_file_name.h"
#include "data/profile_block.h"
#include "data/profiles.h"
#include "data/sounding_file_reader.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "base/fixed_format.h"
#include "util/library_messages.h"
#include "util/plot_labels.h"
#include "util/tagged_record_reader.h"
#include "util/text_edit.h"

#include <algorithm>
#include <span>
#include <string>

namespace orva {
namespace {

constexpr int kProfileNameWidth = 20;
// The least bytes an embedded sounding image takes: its magic word and its end record.
constexpr std::int64_t kLeastSoundingImageBytes = 8 + kRecordHeaderBytes;

class DatabaseFileReader {
 public:
  DatabaseFileReader(std::int32_t file, SoundingDatabase& database, PlotFrame& mapFrame,
                     InversionControls& controls, std::string_view fileName)
      : file_(file), reader_(file), database_(database), mapFrame_(mapFrame), controls_(controls),
        fileName_(fileName) {}

  DatabaseReadResult read() {
    RecordTag magic;
    if (!reader_.readMagic(magic)) return DatabaseReadResult::kNotDatabaseFile;  // shown as a read error
    if (magic.view() != kDatabaseMagic) {
      LibMessage("File is not Tavrolen Sounding Data file.\r\n" + std::string(trimmedText(fileName_)));
      return DatabaseReadResult::kNotDatabaseFile;
    }
    bool ended = false;
    while (!ended && reader_.nextHeader()) {
      bool ok = true;
      if (reader_.isTag(ovp::DATAHEAD)) {
        ok = readHead();
      } else if (reader_.isTag(ovp::SOUNDING)) {
        ok = readSoundings();
      } else if (reader_.isTag(ovp::PRFLINES)) {
        ok = readProfiles();
      } else if (reader_.isTag(ovp::MAPAXIS)) {
        ok = readMapFrame();
      } else if (reader_.isTag(kEndTag)) {
        ended = true;
      } else if (!readLabelRecord(reader_, plotLabels(), ok)) {
        ok = reader_.skipUnknownRecord();
        if (ok) continue;
      }
      if (!ok) break;
      reader_.recordHandled();
    }
    keepOpenNumbersInRange();
    if (!ended || failed_ || reader_.failed()) return DatabaseReadResult::kIncomplete;
    lastFileName() = database_.DatabaseName;
    return DatabaseReadResult::kComplete;
  }

 private:
  // The head: the database is emptied first, also for a newer version. The counts it declares are
  // kept here; the database's own counts follow what is actually read.
  bool readHead() {
    ClearDatabase(database_);
    plotLabels().LabelCount = 0;  // labels belong to the database being replaced
    DatabaseHead head = database_;
    if (reader_.skipNewerVersion()) return !reader_.failed();
    if (!reader_.readBody(std::as_writable_bytes(std::span(&head, 1)))) return false;
    soundingsDeclared_ = std::max(head.NumSoundings, 0);
    profilesDeclared_ = std::max(head.NumProfiles, 0);
    head.NumSoundings = database_.NumSoundings;
    head.NumProfiles = database_.NumProfiles;
    static_cast<DatabaseHead&>(database_) = head;
    database_.DatabaseName = databaseNameOfFile(fileName_);  // the stored name is not kept
    return true;
  }

  bool readSoundings() {
    if (reader_.skipNewerVersion()) return !reader_.failed();
    if (!reader_.readBody(std::as_writable_bytes(std::span(&stateCommon().OpenSounding, 1)))) return false;
    releaseSoundings();
    const int n = soundingsDeclared_;
    int status = 0;
    if (n > reader_.bytesToEndOfFile() / kLeastSoundingImageBytes) {
      status = kAllocationFailed;
    } else {
      GrowDatabase(database_, n, status);
    }
    if (status != 0) {
      LibMessage("Cannot allocate database");
      releaseSoundings();
      failed_ = true;
      return false;  // nothing more of this file can be placed
    }
    for (int i = 1; i <= n; ++i) {
      SoundingRecord& sounding = database_.Soundings(i);
      SmoothTwin& twin = database_.Twins(i);
      NullifySounding(sounding, twin);
      Name24 name;
      bool soundingFailed = false;
      ReadSoundingRecord(file_, sounding, twin, framesOf(database_.DataFrames, i), framesOf(database_.ModelFrames, i),
                         controls_, databaseModelOnData(), fileName_, name, soundingFailed);
      if (soundingFailed) {
        LibMessage("Cannot read sounding " + formatInteger(i, 8) + " database trimmed to last sounding read");
        FreeSounding(sounding, twin);
        database_.NumSoundings = i - 1;
        failed_ = true;
        break;
      }
      database_.SoundingNames(i) = name;
    }
    lastFileName() = database_.DatabaseName;
    return true;
  }

  bool readProfiles() {
    if (reader_.skipNewerVersion()) return !reader_.failed();
    if (!reader_.readBody(std::as_writable_bytes(std::span(&stateCommon().OpenProfile, 1)))) return false;
    for (int p = 1; p <= database_.NumProfiles; ++p) FreeProfilePositions(database_.Profiles(p));
    database_.NumProfiles = 0;
    const int capacity = profileCapacity(database_);
    const int m = profilesDeclared_;
    if (m > capacity) {
      LibMessage("Too many profiles: " + formatInteger(m, 8) + " database trimmed to " + formatInteger(capacity, 8));
      failed_ = true;
    }
    for (int p = 1; p <= m && !reader_.failed(); ++p) {
      if (reader_.bytesToEndOfFile() < kLeastProfileBlockBytes) break;
      if (p > capacity) {
        ProfileRecord dropped;  // read past, so the records after the profiles are still found
        readProfileBlock(reader_, dropped);
        continue;
      }
      ProfileRecord& profile = database_.Profiles(p);
      profile = ProfileRecord{};
      if (!readProfileBlock(reader_, profile)) failed_ = true;
      nameProfile(p);
      database_.NumProfiles = p;
    }
    return !reader_.failed();
  }

  // The profile's name with control characters blanked, "PROFILE " + p (I5) when then blank.
  void nameProfile(int p) {
    ProfileRecord& profile = database_.Profiles(p);
    BlankControlChars(profile.ProfileName, kProfileNameWidth);
    if (profile.ProfileName.isBlank()) profile.ProfileName = Text20("PROFILE " + formatInteger(p, 5));
    database_.ProfileNames(p) = profile.ProfileName.view();
  }

  bool readMapFrame() {
    if (reader_.skipNewerVersion()) return !reader_.failed();
    mapFrame_.AnnotateTop = kFalse;  // word 37 of a frame written before it existed
    return reader_.readBody(std::as_writable_bytes(std::span(&mapFrame_, 1)));
  }

  // The soundings of an earlier "SOUNDING" record of the same file are given up.
  void releaseSoundings() {
    for (int i = 1; i <= database_.Soundings.size() && i <= database_.Twins.size(); ++i) {
      FreeSounding(database_.Soundings(i), database_.Twins(i));
    }
    database_.Soundings.release();
    database_.Twins.release();
    database_.DataFrames.release();
    database_.ModelFrames.release();
    database_.SoundingNames.release();
    database_.NumSoundings = 0;
  }

  void keepOpenNumbersInRange() {
    StateCommon& state = stateCommon();
    if (!isSoundingPosition(database_, state.OpenSounding)) state.OpenSounding = 0;
    if (profileAt(database_, state.OpenProfile) == nullptr) state.OpenProfile = 0;
  }

  static FramesOut framesOf(RecordArray<PlotFrame>& frames, int k) {
    return FramesOut(frames.values().subspan(static_cast<std::size_t>(2 * (k - 1)), 2));
  }

  std::int32_t file_;
  TaggedRecordReader reader_;
  SoundingDatabase& database_;
  PlotFrame& mapFrame_;
  InversionControls& controls_;
  std::string_view fileName_;
  int soundingsDeclared_ = 0;
  int profilesDeclared_ = 0;
  bool failed_ = false;
};

}  // namespace

DatabaseReadResult readDatabaseFile(std::int32_t file, SoundingDatabase& database, PlotFrame& mapFrame,
                                    InversionControls& controls, std::string_view fileName) {
  DatabaseFileReader reader(file, database, mapFrame, controls, fileName);
  return reader.read();
}

}  // namespace orva
