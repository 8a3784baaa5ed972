/*
 * Keeps account of the station rows that follow an early end of a survey line and words the
 * message about them. lineEnded opens a run, recordMet counts rows into it, and lineRecordMet
 * closes and files it. text reports filed runs only, so a run still open at the end of the input
 * has to be closed before text is called.
 */
#include "formats/xyz/xyz_passed_over_stations.h"

#include "data/names_in_files.h"
#include "formats/xyz/xyz_records.h"

namespace orva {
namespace {

std::string stationsText(int n) { return std::to_string(n) + (n == 1 ? " station" : " stations"); }

}  // namespace

void XyzPassedOverStations::lineEnded(int record, std::string_view firstWord, std::string_view line) {
  // Starting a run replaces the current one, filed or not.
  run_ = {record, std::string(nameCutToWidth(firstWord, kXyzLineNameWidth)), xyzWithoutTrailingBlanks(std::string(line))};
  open_ = true;
}

void XyzPassedOverStations::recordMet(int record, const std::string& cleaned) {
  if (!open_) return;
  std::string row = cleaned;
  separateXyzMinusSigns(row);
  int cursor = 1;
  const std::string word = nextXyzWord(row, cursor);
  float value = 0.0f;
  int at = 1;
  // A row counts when its first word does not parse as a number, or parses but is recognised as a
  // word written as a number. Blank rows and plain number rows are passed by.
  if (word.empty() || (ParseXYZReal(word, at, value) && !isXyzWordWrittenAsNumber(row, cursor, word))) return;
  // The old count is tested, so first is set by the first station only, while last moves with each
  // one.
  if (run_.stations++ == 0) run_.first = record;
  run_.last = record;
}

void XyzPassedOverStations::lineRecordMet() {
  // Runs without stations are dropped. The first kListed runs keep their details; later ones add
  // only to the two totals.
  if (open_ && run_.stations > 0) {
    if (listed_.size() < kListed) {
      listed_.push_back(run_);
    } else {
      ++moreRuns_;
      moreStations_ += run_.stations;
    }
  }
  open_ = false;
}

std::string XyzPassedOverStations::text(std::string_view fileName) const {
  std::string text = "Stations not read from " + std::string(fileName) +
                     ": a row that is no station, or a header record, ends its survey line, and the station rows "
                     "after it up to the next LINE record are passed over.";
  for (const Run& r : listed_) {
    text += "\r\nline " + std::to_string(r.endedAt) + " (" + r.endedBy + ") ends " +
            (r.line.empty() ? std::string("a survey line without a name") : "survey line " + r.line) + ": " +
            stationsText(r.stations) + " not read, " +
            (r.first == r.last ? "line " + std::to_string(r.first)
                               : "lines " + std::to_string(r.first) + " to " + std::to_string(r.last));
  }
  if (moreRuns_ > 0) {
    text += "\r\nand " + stationsText(moreStations_) + " more after " + std::to_string(moreRuns_) +
            (moreRuns_ == 1 ? " more row that ends" : " more rows that end") + " a survey line";
  }
  return text;
}

}  // namespace orva
