#pragma once
// The profile database file (".OVP"): the whole database on disk. Magic word "OVProfil", the
// database head ("DATAHEAD"), the station-map frame ("MAPAXIS "), the open-sounding number
// ("SOUNDING") and one complete single-sounding image per sounding, the open-profile number
// ("PRFLINES") and one profile block per profile, the plot labels ("CMODL   " and eight arrays),
// and "ENDFILE ".
//
// ProfileFileIO is the one command routine for it: it chooses the file for an operation word,
// writes or reads the whole file and names the database after the file.

#include "data/document_view.h"
#include "data/profile_record.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orva {

// Operation words ("Reload    ", "Load      ", "Open      ", "Save      ", "SaveAs    ", compared
// ignoring case; any other word acts like "SaveAs    "):
// - Save writes the database's file (databaseFileOf): the file it was read from or last written
//   to, whatever folder the file dialogs left current since; a database whose name holds "*" (a
//   new one) or gives no usable file name is saved as with SaveAs. Before it replaces a file
//   there it checks that the file is still the database's own as the database last read or wrote
//   it (which file, its size and last change, and when only its times changed its bytes): one
//   that another program replaced, cut or wrote since, or one that holds another database, is
//   saved over only as the view's question answers (SaveDatabase below).
// - SaveAs and Open choose the file with the view's file dialog, in the folder chosen there.
//   SaveAs makes the same check before it replaces a file: its dialog has asked, so such a file is
//   kept as a backup without another question (OtherDatabaseFile::kAskedBefore).
// - Load reads the caller's fileName; Reload the file named after the database, where Save writes.
// The database is named after the file (its name up to the first ".") and its `FileFolder` set to
// the file's, once a file has been written or its magic word read. Messages name the caller's name
// for Load and the bare file name otherwise. A save writes a work file and replaces the old file
// only when the new one is complete.
//
// cancel is set on entry and comes back clear only when the file was written, or read to its end
// without a failure; every message is shown here. `Saved` is set only then.
void ProfileFileIO(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
                   std::string_view operation, std::string_view fileName, bool& cancel);

// What a save does with a file at its target that is not the database's own file (`OwnFile`) as
// the database last read or wrote it (`OwnFileIdentity`, `OwnFileChecksum`, `OwnFileLeadsTo`): the
// own file, changed since by another program (another file renamed over it, cut, written, its name
// made a symbolic link to another file whatever that file holds; only its times changed, or its
// bytes those the database last read or wrote under a new inode, it is still the own file), or a
// file that holds another database (a database made from "DB.USF" saves as DB.OVP, where another
// database may lie). A file of the name that holds no database and never was the database's own
// is replaced; a missing one is written. Every save checks, whatever question its caller asked
// before.
enum class OtherDatabaseFile {
  kAsk,           // the view asks first ("SAVE OVER FILE: ", chooseSaveOver): Yes keeps the file
                  // as a backup (below) and writes (a file gone while the question was up leaves
                  // nothing to keep), No saves under another name as SaveAs does, Cancel writes
                  // nothing
  kKeepAsBackup,  // nobody to ask: another database keeps its bytes under the first free of
                  // "<file>.bak", "<file>.bak2", ... "<file>.bak999" (a second name, so the file's
                  // own name never lacks a whole database; where none can be made, a copy written
                  // whole and flushed to disk first; none free, or no copy either: nothing is
                  // written). The own file changed since is left as it is, and the database is
                  // written beside it, under the first free of "<stem>.new<ext>", "<stem>.new2<ext>",
                  // ... "<stem>.new999<ext>" (DB.new.OVP; a new file that takes the name only once
                  // whole, replacing none), with the cancel flag set; so is it when its name now
                  // names no file (a folder, a named pipe) or cannot take the database at all (a
                  // link into a folder that does not exist, a full disk, any failed write)
  kAskedBefore,   // the caller has asked already (Save As's dialog, the USF import's question):
                  // the file is kept as a backup as with kKeepAsBackup, without a question, and
                  // replaced
};

// What a save did, for a caller that reports it (the unattended run's log).
struct DatabaseSave {
  std::string file;        // the file written or to be written, as its messages name it
  std::string backup;      // the name the file it replaced keeps (bare); empty when none
  bool written = false;    // the new file has taken the old one's place
  bool durable = false;    // and its place was made safe on disk, so it survives a power loss
  std::string failure;     // why it was not written, or not made durable; empty when it was
  std::string changed;     // the database's own file, left as it is because another program changed
                           // it since or its name could not take the database (kKeepAsBackup:
                           // `file`, `written` and `durable` then tell of the file written beside
                           // it); empty when none
  std::string howChanged;  // what another program did to it ("another file took its place", "a
                           // folder took its place"); empty when none
  struct TriedPlace {
    std::string file;  // as its messages name it ("DB.OVP", "DB.new.OVP to DB.new999.OVP")
    std::string why;   // why the database is not there
  };
  std::vector<TriedPlace> tried;  // each place the database was to go and did not, in order
};

// ProfileFileIO's "SAVE      " with the choice about another file of the database's name, and the
// report of what it did. ProfileFileIO's Save is this with kAsk.
void SaveDatabase(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
                  OtherDatabaseFile other, DatabaseSave& report, bool& cancel);

// The file Save writes for a database of that name whose `FileFolder` is folder (empty: the
// current folder) when no file of its own names it: the name made safe for a file name, with
// ".OVP"; empty when the name gives none.
std::string databaseFileFor(const Name24& name, std::string_view folder);

// The file Save writes for the database, which a save reports and its messages name: its
// `SaveFile` while it keeps the name that file gives (its whole name, "Line1.v2.OVP" or a name
// longer than the 24 bytes the database name keeps), else databaseFileFor its name and folder.
std::string databaseFileOf(const SoundingDatabase& database);

// The database file an import of a whole file makes (absolute): beside the file, named after its
// whole name without its last extension and made safe for a file name, with ".OVP"
// ("LINE_000001_A.USF" gives LINE_000001_A.OVP, though the database name of a longer one is cut
// to 24 bytes); empty when the name gives none.
std::string databaseFileOfImport(std::string_view file);

// Writes one profile block at the file's position; a failed write shows "WRITE ERROR AT BYTE " +
// position (I8) + ": " + shortfall (I8). Answers whether the block was written whole.
bool WriteProfileLines(std::int32_t file, const ProfileRecord& profile);

// Reads one profile block up to and including "ENDPLINE" into the profile (its per-position arrays
// sized for its `SoundingCount`), then orders it by distance. Shows its own errors.
void ReadProfileLines(std::int32_t file, ProfileRecord& profile);

}  // namespace orva
