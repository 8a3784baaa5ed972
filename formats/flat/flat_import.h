#pragma once
// The steps every flat column-file import of one sounding shares, around the row engine
// (flat_rows.h): the file asked for, the head of it for the column dialog, the two passes with the
// question about dropped lines, and the new data made in a scratch record that takes the working
// sounding's place only when the whole file was read.
//
// What the user is told, each once, with the import then abandoned (cancel set, the sounding as it
// was, its name included):
// - "FILE NOT FOUND: " + the path the dialog gave (the folder a name was typed with included); a
//   name that names no file refused before it is opened
//   (readableAsFile, util/file_kind_check.h: "CANNOT OPEN FILE: " + name + CR LF + "IT IS A NAMED
//   PIPE, NOT A FILE", a device or a folder likewise); "FILE HAS NO LENGTH:" + name (an empty file);
//   "CANNOT OPEN FILE: " + name (a file that cannot be read);
// - "READ ERROR AT LINE " + the line after the last one read (I5); a line too long to hold
//   (flat_rows.h): "Line n of NAME: the line is longer than 16777216 characters. Nothing was
//   imported."; a number written with a decimal comma in a line whose fields are separated by
//   blanks or tabs (flat_rows.h): "Line 2 of NAME: field 1 is 1,5, a number written with a decimal
//   comma, in a line whose fields are separated by tabs or blanks. Nothing was imported.";
// - lines of data dropped, before the first row or after it (a used word that is no number, a row
//   cut short, an empty field, a number grouped by a blank): listed in
//   one OK/Cancel question, "Lines not read from <name>:" ... "Import the other rows?"; Cancel, or
//   nobody there to answer, imports nothing;
// - "No data found in file: " + name when no row was read, then "First line not read: " and the
//   line with its reason (flat_rows.h: "line 2: the fields are separated by semicolons, not by
//   blanks, tabs or commas") and the columns past the end of every line;
// - "CANNOT ALLOCATE ARRAY IN " + the reader's name when the arrays cannot be had;
// - a value the sounding cannot hold (the member's check): its message naming the line.
// On success the sounding is named after the file (its bare name up to the first ".", 24
// characters) and its four status flags are cleared; the twin is not touched.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "formats/flat/flat_rows.h"

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr std::size_t kFlatPreviewBytes = 32767;  // bytes of the file the column dialog shows

// The file of one import.
struct FlatFile {
  FileNameField path;  // as the file dialog gave it
  std::string bareName;  // the part after the last "/" or "\": the name the messages show
  std::string preview;   // its first kFlatPreviewBytes bytes, NULs shown as blanks, old Mac line ends as LF
};

// Asks for the file with the dialog of this title (filter title|patterns|, also in lower case),
// checks that it exists and is not empty, and reads its head. False when cancelled or after the
// message.
inline constexpr std::string_view kFlatDataPatterns = "*.DAT;*.TXT";
bool chooseFlatFile(std::string_view title, FlatFile& file, std::string_view patterns = kFlatDataPatterns);
// The same with a filter of its own (such as "Flat ASCII Well Log File|*.LOG;*.log|").
bool chooseFlatFile(std::string_view filter, std::string_view title, FlatFile& file);

// Runs the two passes over the file with the member's layout into a copy of the sounding:
// prepare(copy, rows) sizes and clears its arrays for the rows (false: they could not be had);
// store(copy, k, line, values) stores row k and returns false after its own message about a value
// the sounding cannot hold. routine names the reader in the allocation message. On success the
// copy, named after the file and with its status flags cleared, replaces the sounding and cancel
// is cleared; otherwise the sounding is left as it was and cancel is set.
template <class Prepare, class Store>
void readFlatSounding(const FlatFile& file, const FlatLayout& layout, std::string_view routine,
                      SoundingRecord& sounding, bool& cancel, Prepare prepare, Store store);

// The rows of a file held whole, for the members that choose among them (thinning, sweeps) before
// anything is sized: row k (from 1) has the layout's values and its line number.
class FlatRows {
 public:
  explicit FlatRows(std::size_t quantities = 0) : width_(quantities) {}
  void add(int line, std::span<const float> values);
  int size() const { return static_cast<int>(lines_.size()); }
  int line(int k) const { return lines_[static_cast<std::size_t>(k - 1)]; }
  std::span<const float> row(int k) const {
    return std::span<const float>(values_).subspan(static_cast<std::size_t>(k - 1) * width_, width_);
  }

 private:
  std::size_t width_;
  std::vector<float> values_;
  std::vector<int> lines_;
};

// Both passes of readFlatSounding (the question about dropped lines, read errors) with the rows
// kept in rows; noData is told when no row is read (blank: "No data found in file: " + name), the
// first line not read after it.
// False after a message or a Cancel.
bool readFlatRows(const FlatFile& file, const FlatLayout& layout, std::string_view noData, FlatRows& rows);

// The last step of a flat import: the copy, named after the file and with its status flags
// cleared, replaces the sounding. Use Error Bars, on when the file gave errors, stays on only when
// every point in use has one (applyErrorBarRule, data/error_bars.h); else the user is told how many
// points lack one.
void acceptFlatSounding(const FlatFile& file, SoundingRecord& copy, SoundingRecord& sounding);

// The pieces of readFlatSounding that need no member (flat_import.cpp).
namespace flat_detail {
// Opens the file and counts its rows, asking about dropped lines; the row count, or -1 after a
// message or a Cancel. noData as for readFlatRows.
int countRowsAsked(const FlatFile& file, const FlatLayout& layout, std::ifstream& stream,
                   std::string_view noData = {});
// The same pass with each row given to the routine (scanFlatRows), for the readers that keep the
// rows themselves; a pass the routine ended counts the rows it was given.
int scanRowsAsked(const FlatFile& file, const FlatLayout& layout, std::ifstream& stream, FlatScanRoutine row,
                  std::string_view noData = {});
// Rewinds and stores; false after a message.
bool storeRows(const FlatFile& file, const FlatLayout& layout, int rows, std::ifstream& stream, FlatRowRoutine row);
void allocationFailed(std::string_view routine);
// Names the copy after the file and clears its status flags.
void finishSounding(const FlatFile& file, SoundingRecord& copy);
}  // namespace flat_detail

template <class Prepare, class Store>
void readFlatSounding(const FlatFile& file, const FlatLayout& layout, std::string_view routine,
                      SoundingRecord& sounding, bool& cancel, Prepare prepare, Store store) {
  cancel = true;
  std::ifstream stream;
  const int rows = flat_detail::countRowsAsked(file, layout, stream);
  if (rows < 0) return;
  SoundingRecord copy = sounding;
  if (!prepare(copy, rows)) {
    flat_detail::allocationFailed(routine);
    return;
  }
  const auto row = [&](int k, int line, std::span<const float> values) { return store(copy, k, line, values); };
  if (!flat_detail::storeRows(file, layout, rows, stream, row)) return;
  acceptFlatSounding(file, copy, sounding);
  cancel = false;
}

}  // namespace orva
