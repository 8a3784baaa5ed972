#pragma once
// The frame every XYZ data reader shares: the record loop over the file's records with the LINE
// records, header records and data rows, the stations collected into lines, the hand-over of each
// line to AddXYZSounding (split where its direction turns, when the reader splits), the progress
// dialog 226 and the end of the import. A reader gives its own header words, its values per row
// and its line types through the virtual steps.

#include "data/sounding_database.h"
#include "formats/xyz/xyz_add_sounding.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "formats/xyz/xyz_passed_over_stations.h"
#include "formats/xyz/xyz_records.h"
#include "util/field_separation.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace orva {

inline constexpr int kXyzProgressDialog = 226;
inline constexpr int kXyzProgressBar = 1373;
inline constexpr int kXyzProgressLine = 1401;
inline constexpr std::string_view kXyzDataFileFilter = "ASCII XYZ-Format Data File|*.XYZ;*.TXT;*.xyz;*.txt|";
inline constexpr std::string_view kXyzDataFileTitle = "ASCII XYZ-Format Data File";
inline constexpr std::string_view kXyzBlankSystem = "                    ";  // the system name of EM-conductivity and TEM soundings

// Records between repaints of progress dialog 226: every tenth, and in a long file no more than
// about kXyzMostRepaints repaints (each runs the event loop, which would cost more than the reading).
inline constexpr int kXyzMostRepaints = 200;
inline int xyzRepaintStep(int lineFeeds) { return std::max(10, lineFeeds / kXyzMostRepaints); }

// Of those, a repaint comes at most every kXyzRepaintInterval of wall time: the bar still moves 25
// times a second, and a file read in a blink is not spent repainting.
inline constexpr std::chrono::milliseconds kXyzRepaintInterval{40};
class XyzRepaintPace {
 public:
  bool due() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kXyzRepaintInterval) return false;
    last_ = now;
    return true;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// A survey file chosen and opened for a reader, which reads it a line at a time.
struct XyzSurveyFile {
  std::string name;  // the full path as the file dialog gave it
  std::ifstream stream;
  int lineFeeds = 0;
};

// The start every reader shares: the file dialog "ASCII XYZ-Format Data File", a name that names
// no file refused with what it names (readableAsFile, util/file_kind_check.h), "FILE NOT FOUND: ",
// the column choices (GTCOLSXYZ of the kind), "CANNOT OPEN FILE: ", and the database named after
// the file while it holds no sounding. False, cancel set, when the import is not to go on.
bool openXyzSurveyFile(SoundingDatabase& database, int columnKind, XyzSurveyFile& file, bool& cancel);

// A station's position as its row gives it.
struct XyzStationPosition {
  float easting = 0.0f, northing = 0.0f, elevation = 0.0f, distance = 0.0f;
  // Takes the value of column c for every position the column settings put there.
  void take(int c, float value);
  // Whether the column settings put a position in column c.
  static bool takes(int c);
};

// What the reader's steps tell the loop: go on; a value is no number (the bad-data message);
// the import is refused (cancel flag set); the import stops after the step's own message; the row
// is no station and is passed over.
enum class XyzStep { Go, BadData, Refused, Stop, Skip };

class XyzReaderFrame {
 public:
  XyzReaderFrame(SoundingDatabase& database, XyzImportBuffer& buffer) : database_(database), buffer_(buffer) {}
  virtual ~XyzReaderFrame() = default;
  XyzReaderFrame(const XyzReaderFrame&) = delete;
  XyzReaderFrame& operator=(const XyzReaderFrame&) = delete;

  // Reads the text of the file named fileName from the stream, one line at a time: no more than a
  // record and one character past it is held, however long a line or the file. An import adds all
  // its lines or none: when it ends early (a bad value, a data row whose word a stray byte splits, a
  // record over 1024 characters, a data row read by blanks or tabs with a number written with a
  // decimal comma or with commas between its thousands, or one that separates its fields
  // otherwise than the station rows before it (util/field_separation.h), a line that cannot be read, a refusal, the profile limit, no
  // memory) the database is put back as it was. A data row whose first word is written for a
  // number that is none (isXyzWordWrittenAsNumber) is bad data; a row that is no station, or a
  // header record, ends the survey line open, and the station rows after it up to the next LINE
  // record, which are not read, are told in one box at the end. cancel comes back set when the
  // import was refused or a bad record or the profile limit ended it, clear when the file was read.
  void read(std::istream& text, std::string_view fileName, int lineFeeds, bool& cancel);

 protected:
  // A header record outside a line (its "/" blanked); its first word given.
  virtual XyzStep header(const std::string& record, const std::string& firstWord) = 0;
  // The first LINE record of a data section; the cursor stands after the line name.
  virtual XyzStep firstLineRecord(const std::string& record, int cursor) = 0;
  // A LINE record that follows a LINE record without rows, when that does not end the import.
  virtual XyzStep lineRecordAfterEmptyLine(const std::string& /*record*/, int /*cursor*/) { return XyzStep::Go; }
  // The values of a data row from the data column on, into station s of the buffer; a reader whose
  // position columns may follow the data stores them into the position. Skip: the row is not counted.
  virtual XyzStep rowValues(const std::string& record, int& cursor, int station, XyzStationPosition& position) = 0;
  // Every record after cleaning, before it is classified.
  virtual void cleanedRecord(const std::string& /*record*/) {}
  // The header record or row that is not a station has ended the data section.
  virtual void dataSectionEnded() = 0;
  virtual XyzLineTypes lineTypes() const = 0;
  virtual bool splits() const = 0;
  // Whether the split test at the end of the file starts at station 41.
  virtual bool lateSplitAtEnd() const { return false; }
  // The EM-conductivity reader's differences: header records tested before anything else, a LINE
  // record with no line open starting the new line (not ending the import), no progress dialog.
  virtual bool headerFirst() const { return false; }
  virtual bool lineRecordEndsImport() const { return true; }
  virtual bool showsProgress() const { return true; }

  // Column c's word read into value (ParseXYZReal: a blank word is 0, one holding "*" no value),
  // where the row's value of that column is taken: a word there that is no number (9.589.700) is
  // bad data, the message naming its field and form; false then. A column not taken is read
  // without a test.
  bool takenColumnValue(const std::string& record, int& cursor, int c, bool taken, float& value);

  // Skips "Column Increment=" words (as many as the setting gave when the reading began).
  void skipIncrement(const std::string& record, int& cursor) const {
    for (int k = 0; k < columnIncrement_; ++k) nextXyzWord(record, cursor);
  }

  SoundingDatabase& database_;
  XyzImportBuffer& buffer_;

 private:
  enum class Section { Before, NoLine, LineOpen };

  bool endLine(bool atEnd);  // false: the profile limit stops the import
  // Room in the database, made at the first hand-over, for the stations read so far and one for
  // each record not yet read (a station is a record): lines handed over after it move no sounding,
  // and records passed over before the first line (a long preamble) take no room.
  void makeRoom();
  bool handOver(std::string_view name);
  // valuesMoved: a stray byte split a word of the record as read, or the row was refused for its
  // separation (heldToTheSeparation): a data row so read is bad data.
  bool dataRow(std::string& record, bool valuesMoved, XyzStep& step);
  // A data row as read held to the separation of the station rows before it: nothing where it
  // shows none, else what it shows, what it is read by and why it is refused (empty: it is not).
  struct SeparationHeld {
    LineSeparation shown;
    Separation by = Separation::kUndecided;
    std::string why;
  };
  std::optional<SeparationHeld> heldToTheSeparation(std::string_view asRead, bool comma) const;
  void badData(std::string_view heading, int record, std::string_view why);
  void progress(int record);
  // Every sounding and profile after the first ones kept goes.
  void undoImport(int soundingsKept, int profilesKept);

  std::string fileName_;
  int columnIncrement_ = 0;
  Section section_ = Section::Before;
  float lineNumber_ = 0.0f;
  bool hasLineNumber_ = false;
  double progressPerRecord_ = 1.0;
  int repaintStep_ = 10;
  XyzRepaintPace repaintPace_;
  bool metLine_ = false;
  bool showProgress_ = false;
  bool handOverFailed_ = false;
  int stationsRead_ = 0;
  int records_ = 0;    // records read so far
  int lineFeeds_ = 0;  // the file's line feeds, as the caller counted them
  bool roomMade_ = false;
  FileSeparation separation_;  // of the station rows read so far
  std::string wordRefusal_;  // why the data row read is bad data, where a word of it told
  XyzPassedOverStations passedOver_;  // after rows that ended their survey lines
};

}  // namespace orva
