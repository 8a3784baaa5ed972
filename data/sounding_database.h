#pragma once
// The open document: a named, ordered collection of sounding pairs with two data and two model
// plot frames per sounding, the sounding names, up to a fixed number of profiles with their names,
// and a few settings of the smooth-model command. There is one database per process; the shell owns
// it and passes it by reference.
//
// Soundings are addressed by their 1-based position. Profiles and the open-sounding number
// (StateCommon) refer to soundings by position, so every routine that deletes or reorders soundings
// rewrites them in the same step (database_maintenance.h). The database owns every pair in it;
// growing and deleting move whole records (array ownership included), never copy their arrays.

#include "data/profile_record.h"
#include "data/record_array.h"
#include "data/record_list.h"
#include "data/sounding_record.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "platform/content_checksum.h"
#include "platform/file_system.h"
#include "util/plot_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

// Profiles a database can hold: the storage made at start-up.
inline constexpr int kProfileCapacity = 500;

// The stored head of the database: the DATAHEAD body of the profile database file.
struct DatabaseHead {
  Name24 DatabaseName;                   // taken from the database file's name
  std::int32_t HeadSpare1 = 0;           // not used; 0
  std::int32_t HeadSpare2 = 0;
  std::int32_t HeadSpare3 = 0;
  std::int32_t NumSoundings = 0;         // sounding pairs
  std::int32_t NumProfiles = 0;          // profiles in use, 1..NumProfiles
  float SmoothSetting1 = 0.0f;           // the three reals of the smooth-model command: the starting
  float SmoothSetting2 = 0.0f;           // models' minimum depth, maximum depth and starting
  float SmoothSetting3 = 0.0f;           // resistivity (a conductivity for EM conductivity data)
  std::int32_t HeadWord = 0;             // not interpreted; carried through the file
  std::int32_t SmoothCount = 0;          // the integer of the smooth-model command: smooth layer count
  std::int32_t SmoothLayers = 0;         // layer count of the layered starting models
};

inline constexpr int kDatabaseHeadBytes = 68;
static_assert(sizeof(DatabaseHead) == kDatabaseHeadBytes, "the stored head is 68 bytes, no padding");
static_assert(offsetof(DatabaseHead, NumSoundings) == 36 && offsetof(DatabaseHead, SmoothCount) == 60,
              "stored byte positions of the head");

// A file the database was read from but not whole (profiles beyond its room, soundings from one
// that could not be read on): what was not read would be lost if the file were saved over.
struct PartlyReadFile {
  std::string path;     // absolute; empty when there is none
  std::string notRead;  // what was not read, in words ("profiles 501 to 600")
};

struct SoundingDatabase : DatabaseHead {
  // The database file holds every change: set when the file has been written, or read to its end
  // without a failure; cleared by every change. While false the shell offers to save at exit.
  bool Saved = false;
  // The starting models' IP value: a starting-model setting that the database file has no room for.
  float StartingIpValue = 0.0f;
  // The model-on-data switch of the database file, stored in every sounding image it holds (not the
  // display setting): false until a database file is read, then the value of the last sounding read.
  Logical StoredModelOnData = kFalse;
  // The file this database was last read from when it was not read whole: saving over it asks
  // first. Emptying the database keeps it (the file still holds what was not read).
  PartlyReadFile PartlyRead;
  // The folder (absolute) of the database file the database is named after, the file it was last
  // read from or written to: Save and Reload find the file there, whatever folder the file
  // dialogs left current since. Empty while no database file named it (a new database): the
  // current folder then. Emptying the database keeps it, as it keeps the name.
  std::string FileFolder;
  // The database file itself (absolute), the file it was last read from or written to; empty
  // while none. Save asks before it writes over another database file that is not this one (one
  // made from "DB.USF" saves as DB.OVP, where another database may lie). Emptying the database
  // keeps it.
  std::string OwnFile;
  // The file `OwnFile` led to when the database was last read from it or written to it (absolute):
  // the file itself, or, when its name was a symbolic link, the file the link led to; empty while
  // not known. A name that has become a link to another file since is not the own file, whatever
  // that file holds. Emptying the database keeps it.
  std::string OwnFileLeadsTo;
  // What `OwnFile` was when the database was last read from it or written to it (which file, its
  // size and last change; not known while there is none): a save checks that the file it replaces
  // is still that one, and asks first when another program has replaced, cut or written it since.
  // Emptying the database keeps it.
  platform::FileIdentity OwnFileIdentity;
  // The checksum of the bytes of `OwnFile` the database last read or wrote, taken as they passed
  // (whole when it covers `OwnFileIdentity.size` bytes): a file whose times alone changed since (a
  // backup or sync program touched it) and whose bytes still give it is saved over as the own file.
  // Emptying the database keeps it.
  platform::ContentChecksum OwnFileChecksum;
  // The file (absolute) Save writes while the database keeps the name that file gives: the file
  // the database was last read from or written to ("Line1.v2.OVP" for the database Line1), or the
  // file an import of a whole file makes for it ("LINE_A.USF" gives LINE_A.OVP). Empty while none;
  // a database renamed since saves under its new name in `FileFolder`. Emptying the database
  // keeps it, as it keeps the name.
  std::string SaveFile;

  RecordArray<Name24> SoundingNames;    // (NumSoundings) name of each sounding
  RecordList<SoundingRecord> Soundings;  // (NumSoundings) the soundings
  RecordList<SmoothTwin> Twins;        // (NumSoundings) entry i is the twin of sounding i
  RecordArray<PlotFrame> DataFrames;    // (2, NumSoundings) data-plot frames of each sounding
  RecordArray<PlotFrame> ModelFrames;   // (2, NumSoundings) model-plot frames of each sounding
  RecordArray<Name24> ProfileNames;     // (capacity) name of each profile
  RecordList<ProfileRecord> Profiles;  // (capacity) the profiles; 1..NumProfiles in use
};

// The number of profiles the database has room for (0 before its storage is made).
int profileCapacity(const SoundingDatabase& database);

// Makes the profile storage of an empty database with room for capacity profiles (start-up).
// 0, or kAllocationFailed with the storage not made.
int allocateProfileStorage(SoundingDatabase& database, int capacity = kProfileCapacity);

// True when position is a sounding of the database (1..NumSoundings).
bool isSoundingPosition(const SoundingDatabase& database, int position);

class DocumentView;

// Appends a copy of the working pair and its frames as the last sounding, makes it the open
// sounding, and redraws the sounding window and the station map through the view. status is 0, or
// the failing allocation's code with the database as it was.
void AddSounding(DocumentView& view, SoundingDatabase& database, SoundingRecord& sounding, SmoothTwin& twin,
                 std::array<PlotFrame, 2>& dataFrames, std::array<PlotFrame, 2>& modelFrames, PlotFrame& mapFrame,
                 int& status);

// Makes room for n more pairs (n <= 0 does nothing); the new pairs have the start values of a new
// sounding and no arrays. status is 0, or kAllocationFailed with the database as it was. The
// storage keeps room beyond the count and grows geometrically, so adding pairs one at a time
// takes amortised constant time.
void GrowDatabase(SoundingDatabase& database, int n, int& status);

// Makes room for n pairs in all (the count unchanged), so that growing to n moves no pair; false when
// the memory cannot be had (nothing is lost: growing then makes its room as usual).
bool ReserveDatabase(SoundingDatabase& database, int n);

// Removes the pairs after position kept (their arrays freed), keeping the storage's room: an import
// that adds all its soundings or none takes back what it appended. Profiles are the caller's.
void DropLastSoundings(SoundingDatabase& database, int kept);

// Removes the pair at position k and closes the gap (k outside 1..NumSoundings does nothing): the
// later pairs move down in place, nothing is allocated. Profiles and the open-sounding number are
// the caller's to renumber. status is 0.
void DeleteSoundings(SoundingDatabase& database, int k, int& status);

// Copies the working pair and its frames into database position k, the working pair then in step.
// 0, or kAllocationFailed.
int copyPairIntoDatabase(SoundingDatabase& database, int k, SoundingRecord& sounding, SmoothTwin& twin,
                         const std::array<PlotFrame, 2>& dataFrames, const std::array<PlotFrame, 2>& modelFrames);

}  // namespace orva
