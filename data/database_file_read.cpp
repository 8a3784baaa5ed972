// Reading the profile database file (see database_file.h).

#include "data/database_file.h"
#include "data/database_file_labels.h"
#include "data/database_file_tags.h"
#include "data/last_file_name.h"
#include "data/names_in_files.h"
#include "data/profile_block.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "base/fixed_format.h"
#include "util/library_messages.h"
#include "util/tagged_record_reader.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace orva {
namespace {

constexpr int kProfileNameWidth = 20;
// The least bytes an embedded sounding image takes: its magic word and its end record.
constexpr std::int64_t kLeastSoundingImageBytes = 8 + kRecordHeaderBytes;

// Reads the magic word; false, after the message (a read error when it cannot be read), when it
// is not the database file's.
bool readDatabaseMagic(TaggedRecordReader& reader, std::string_view fileName) {
  RecordTag magic;
  if (!reader.readMagic(magic)) return false;
  if (magic.view() == kDatabaseMagic) return true;
  LibMessage("File is not Tavrolen Sounding Data file.\r\n" + std::string(trimmedText(fileName)));
  return false;
}

class DatabaseFileReader {
 public:
  DatabaseFileReader(std::int32_t file, std::string_view fileName, DatabaseFileContent& content)
      : file_(file), reader_(file), content_(content), database_(content.database), fileName_(fileName) {}

  DatabaseReadResult read() {
    if (!readDatabaseMagic(reader_, fileName_)) return DatabaseReadResult::kNotDatabaseFile;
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
      } else if (!readLabelRecord(reader_, content_.labels, ok)) {
        ok = reader_.skipUnknownRecord();
        if (ok) continue;
      } else if (reader_.isTag(ovp::CMODL) && labelTextCount(reader_) > kMaxPlotLabels) {
        noteNotRead(countedRange("label", kMaxPlotLabels + 1, labelTextCount(reader_)));
      }
      if (!ok) break;
      reader_.recordHandled();
    }
    keepOpenNumbersInRange();
    database_.DatabaseName = databaseNameOfFile(fileName_);  // the stored name is not kept
    if (!ended || failed_ || reader_.failed()) return DatabaseReadResult::kIncomplete;
    return DatabaseReadResult::kComplete;
  }

 private:
  // The head: what was read before it is given up first, also for a newer version. The counts it
  // declares are kept here; the database's own counts follow what is actually read.
  bool readHead() {
    releaseSoundings();
    releaseProfiles();
    content_.labels.LabelCount = 0;  // labels and open numbers belong to the database replaced
    content_.openSounding = 0;
    content_.openProfile = 0;
    DatabaseHead head = database_;
    if (reader_.skipNewerVersion()) return !reader_.failed();
    if (!reader_.readBody(std::as_writable_bytes(std::span(&head, 1)))) return false;
    soundingsDeclared_ = std::max(head.NumSoundings, 0);
    profilesDeclared_ = std::max(head.NumProfiles, 0);
    head.NumSoundings = database_.NumSoundings;
    head.NumProfiles = database_.NumProfiles;
    static_cast<DatabaseHead&>(database_) = head;
    return true;
  }

  bool readSoundings() {
    if (reader_.skipNewerVersion()) return !reader_.failed();
    if (!reader_.readBody(std::as_writable_bytes(std::span(&content_.openSounding, 1)))) return false;
    releaseSoundings();
    const int n = soundingsDeclared_;
    // Room for every sounding declared, as far as the rest of the file can hold them; the room's
    // pages are first touched when their sounding is read, so a count the file does not fill costs
    // no memory.
    if (n > reader_.bytesToEndOfFile() / kLeastSoundingImageBytes || !ReserveDatabase(database_, n)) {
      return cannotAllocate();
    }
    content_.soundingsRead = true;
    for (int i = 1; i <= n; ++i) {
      int status = 0;
      GrowDatabase(database_, 1, status);  // within the room: nothing is moved
      if (status != 0) return cannotAllocate();
      SoundingRecord& sounding = database_.Soundings(i);  // a new pair: nullified, no arrays
      SmoothTwin& twin = database_.Twins(i);
      std::int64_t imageStart = 0;
      SkipBinary(file_, 0, imageStart);
      Name24 name;
      bool soundingFailed = false;
      std::string failure;
      ReadSoundingRecord(file_, sounding, twin, framesOf(database_.DataFrames, i), framesOf(database_.ModelFrames, i),
                         content_.controls, database_.StoredModelOnData, content_.femGeometry, fileName_, name,
                         soundingFailed, &failure);
      if (soundingFailed) return trimAtDamagedSounding(i, imageStart, failure);
      database_.SoundingNames(i) = name;
    }
    return true;
  }

  bool cannotAllocate() {
    LibMessage("Cannot allocate database");
    releaseSoundings();
    failed_ = true;
    return false;  // nothing more of this file can be placed
  }

  // Sounding i could not be read: the database keeps the soundings before it, and the images of
  // the rest are passed over unread, so that the profiles and labels after them are still read.
  // One message names the sounding and what was wrong with it. False when the images cannot be
  // passed over: nothing after them can be found.
  bool trimAtDamagedSounding(int i, std::int64_t imageStart, const std::string& failure) {
    const int n = soundingsDeclared_;
    SoundingRecord& sounding = database_.Soundings(i);
    const std::string name(sounding.SoundingName.trimmed());
    FreeSounding(sounding, database_.Twins(i));
    database_.NumSoundings = i - 1;
    failed_ = true;
    const bool passedOver = passOverSoundingImages(file_, imageStart, n - i);
    std::string notRead = countedRange("sounding", i, n);
    if (!passedOver) notRead += " and everything after them";
    LibMessage("Cannot read sounding " + formatInteger(i, 8) + " database trimmed to last sounding read\r\n" +
               (name.empty() ? std::string() : "Sounding \"" + name + "\": ") + std::string(trimmedText(failure)) +
               "\r\nNot read: " + notRead);
    noteNotRead(notRead);
    return passedOver;
  }

  // "sounding 3", or "soundings 3 to 5".
  static std::string countedRange(const std::string& what, int first, int last) {
    if (first == last) return what + " " + std::to_string(first);
    return what + "s " + std::to_string(first) + " to " + std::to_string(last);
  }

  void noteNotRead(const std::string& what) {
    if (!content_.notRead.empty()) content_.notRead += "; ";
    content_.notRead += what;
  }

  bool readProfiles() {
    if (reader_.skipNewerVersion()) return !reader_.failed();
    if (!reader_.readBody(std::as_writable_bytes(std::span(&content_.openProfile, 1)))) return false;
    releaseProfiles();
    // Room for every profile the file declares (the document's storage grows to it when it takes
    // the content), but no more than the rest of the file can hold.
    const int m = profilesDeclared_;
    const int room = static_cast<int>(std::min<std::int64_t>(m, reader_.bytesToEndOfFile() / kLeastProfileBlockBytes));
    if (!makeProfileRoom(room)) {
      LibMessage("Cannot allocate database");
      noteNotRead(countedRange("profile", 1, m));
      failed_ = true;
      return false;
    }
    for (int p = 1; p <= room && !reader_.failed(); ++p) {
      if (reader_.bytesToEndOfFile() < kLeastProfileBlockBytes) break;
      if (!readProfileBlock(reader_, database_.Profiles(p))) failed_ = true;
      nameProfile(p);
      database_.NumProfiles = p;
    }
    return !reader_.failed();
  }

  // The profile's name with control characters blanked (a UTF-8 name keeps its letters),
  // "PROFILE " + p (I5) when then blank.
  void nameProfile(int p) {
    ProfileRecord& profile = database_.Profiles(p);
    BlankControlCharsOfName(profile.ProfileName, kProfileNameWidth);
    if (profile.ProfileName.isBlank()) profile.ProfileName = Text20("PROFILE " + formatInteger(p, 5));
    database_.ProfileNames(p) = profile.ProfileName.view();
  }

  bool readMapFrame() {
    if (reader_.skipNewerVersion()) return !reader_.failed();
    content_.mapFrame.AnnotateTop = kFalse;  // word 37 of a frame written before it existed
    return reader_.readBody(std::as_writable_bytes(std::span(&content_.mapFrame, 1)));
  }

  // The soundings of an earlier "SOUNDING" record of the same file are given up.
  void releaseSoundings() {
    database_.Soundings.release();
    database_.Twins.release();
    database_.DataFrames.release();
    database_.ModelFrames.release();
    database_.SoundingNames.release();
    database_.NumSoundings = 0;
  }

  // So are the profiles of an earlier "PRFLINES" record; their storage stays for the next.
  void releaseProfiles() {
    for (int p = 1; p <= database_.NumProfiles; ++p) FreeProfilePositions(database_.Profiles(p));
    database_.NumProfiles = 0;
  }

  // Room for profiles 1..room, each a fresh record: in the storage the content holds when that is
  // large enough (the emptied document's, which a load hands over), else in storage of that size.
  // False, the storage as it was, when that cannot be had.
  bool makeProfileRoom(int room) {
    if (profileCapacity(database_) < room) return allocateProfileStorage(database_, room) == 0;
    for (int p = 1; p <= room; ++p) database_.Profiles(p) = ProfileRecord{};
    return true;
  }

  void keepOpenNumbersInRange() {
    if (!isSoundingPosition(database_, content_.openSounding)) content_.openSounding = 0;
    if (profileAt(database_, content_.openProfile) == nullptr) content_.openProfile = 0;
  }

  static FramesOut framesOf(RecordArray<PlotFrame>& frames, int k) {
    return FramesOut(frames.values().subspan(static_cast<std::size_t>(2 * (k - 1)), 2));
  }

  std::int32_t file_;
  TaggedRecordReader reader_;
  DatabaseFileContent& content_;
  SoundingDatabase& database_;
  std::string_view fileName_;
  int soundingsDeclared_ = 0;
  int profilesDeclared_ = 0;
  bool failed_ = false;
};

}  // namespace

DatabaseFileContent databaseFileContentFor(const SoundingDatabase& database, const PlotFrame& mapFrame,
                                           const InversionControls& controls) {
  DatabaseFileContent content;
  static_cast<DatabaseHead&>(content.database) = database;
  content.database.NumSoundings = 0;
  content.database.NumProfiles = 0;
  content.database.StartingIpValue = database.StartingIpValue;
  content.database.StoredModelOnData = database.StoredModelOnData;
  content.mapFrame = mapFrame;
  content.controls = controls;
  content.labels = plotLabels();
  content.labels.LabelCount = 0;
  content.femGeometry = lastFemGeometry();
  return content;
}

bool isDatabaseFile(std::int32_t file, std::string_view fileName) {
  std::int64_t start = 0;
  SkipBinary(file, 0, start);
  TaggedRecordReader reader(file);
  const bool recognised = readDatabaseMagic(reader, fileName);
  SeekBinary(file, start);
  return recognised;
}

DatabaseReadResult readDatabaseFile(std::int32_t file, std::string_view fileName, DatabaseFileContent& content) {
  DatabaseFileReader reader(file, fileName, content);
  return reader.read();
}

void takeDatabaseFileContent(DatabaseFileContent& content, SoundingDatabase& database, PlotFrame& mapFrame,
                             InversionControls& controls) {
  SoundingDatabase& read = content.database;
  // The document keeps its room for profiles, grown to the file's when that is larger.
  if (profileCapacity(read) < profileCapacity(database)) {
    for (int p = 1; p <= read.NumProfiles; ++p) {
      database.Profiles(p) = std::move(read.Profiles(p));
      database.ProfileNames(p) = read.ProfileNames(p);
    }
    read.Profiles = std::move(database.Profiles);
    read.ProfileNames = std::move(database.ProfileNames);
  }
  database = std::move(read);
  mapFrame = content.mapFrame;
  controls = content.controls;
  plotLabels() = content.labels;
  StateCommon& state = stateCommon();
  state.OpenSounding = content.openSounding;
  state.OpenProfile = content.openProfile;
  setLastFemGeometry(content.femGeometry);
  if (content.soundingsRead) lastFileName() = database.DatabaseName;
}

}  // namespace orva
