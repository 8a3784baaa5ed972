#pragma once
// The station rows an XYZ import passes over: a row that is no station (a remark, TIE 12), or a
// header record, ends the survey line open, and the rows after it up to the next LINE record are
// not read. Each such run is counted, the first ones listed, and all told in one box when the
// import ends (one box per import, not one per row).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class XyzPassedOverStations {
 public:
  // Record `record` (counted from 1), whose first word is given, ends the survey line named.
  void lineEnded(int record, std::string_view firstWord, std::string_view line);
  // A record, cleaned, met after a line ended and before the next LINE record: counted when it is
  // a station row (its first word a number, or written for one: isXyzWordWrittenAsNumber).
  void recordMet(int record, const std::string& cleaned);
  // The next LINE record, or the end of the file.
  void lineRecordMet();
  bool any() const { return !listed_.empty(); }
  // "Stations not read from NAME: ...", one line for each run listed ("line 8 (REMARK:) ends survey
  // line L1: 6 stations not read, lines 9 to 14"), the others counted.
  std::string text(std::string_view fileName) const;

 private:
  struct Run {
    int endedAt = 0;          // the record that ended the survey line
    std::string endedBy;      // its first word
    std::string line;         // the survey line's name
    int stations = 0;         // station rows passed over after it
    int first = 0, last = 0;  // the records of the first and the last of them
  };
  static constexpr std::size_t kListed = 10;
  bool open_ = false;  // a line has ended and no LINE record followed yet
  Run run_;
  std::vector<Run> listed_;
  int moreRuns_ = 0;      // runs past those listed
  int moreStations_ = 0;  // their stations
};

}  // namespace orva
