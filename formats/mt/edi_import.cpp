#include "formats/mt/edi_import.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
#include "base/non_finite_word.h"
#include "dialogs/commands/prompts.h"
#include "formats/mt/utm_projection.h"
#include "util/library_messages.h"
#include "util/text_file_names.h"
#include "util/text_edit.h"
#include "util/text_line_reader.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kEdiFileFilter = "SEG Standard format MT data file|*.EDI|";
constexpr std::string_view kEdiFileTitle = "SEG Standard format MT data file";
constexpr std::string_view kEdiSetPrompt = "sequence number of data to read:";
constexpr std::size_t kEdiMessageWordWidth = 20;  // a word in a message is blank-padded to this width
constexpr float kEdiStartMarker = 1.0e32f;  // the standard's empty value, until the file names its own
constexpr float kEdiOhmsPerZ = 5.0f;        // rho = |Z|^2 / (5 f): Z in (mV/km)/nT
constexpr double kEdiRadiansToDegrees = 57.296;
constexpr std::size_t kEdiNotedValues = 10;  // missing values the note names; the rest it counts

// The blocks the reader takes, in the order lines are tested against them.
enum EdiBlock { kFreq, kRhoXy, kRhoYx, kRhoXyErr, kRhoYxErr, kPhsXy, kPhsYx, kPhsXyErr, kPhsYxErr,
                kZxyR, kZyxR, kZxyI, kZyxI, kZxyVar, kZyxVar, kEdiBlockCount };
constexpr std::array<std::string_view, kEdiBlockCount> kEdiKeywords = {
    ">FREQ", ">RHOXY", ">RHOYX", ">RHOXY.ERR", ">RHOYX.ERR", ">PHSXY", ">PHSYX", ">PHSXY.ERR",
    ">PHSYX.ERR", ">ZXYR", ">ZYXR", ">ZXYI", ">ZYXI", ">ZXY.VAR", ">ZYX.VAR"};

// A word as the messages show it: whole, blank-padded to 20 characters.
std::string messageWord(std::string_view word) { return paddedText(word, kEdiMessageWordWidth); }

std::optional<EdiBlock> keywordOf(std::string_view word) {
  for (int k = 0; k < kEdiBlockCount; ++k) {
    if (word == kEdiKeywords[static_cast<std::size_t>(k)]) return static_cast<EdiBlock>(k);
  }
  return std::nullopt;
}

// One pass over an EDI file: the blocks of the chosen set into their arrays. A value written as NaN
// or Inf (processing programs write them for what they could not estimate) is read as missing,
// like the file's empty value, and named in the reading's note.
class EdiReader {
 public:
  EdiReader(std::istream& file, int setNumber, std::string_view fileName)
      : lines_(file), setNumber_(setNumber), file_(fileName.empty() ? "THE FILE" : fileName) {
    for (auto& block : blocks_) block.assign(kMtImportCapacity, kMissingValue);
    blocks_[kZxyVar].assign(kMtImportCapacity, 0.0f);
    blocks_[kZyxVar].assign(kMtImportCapacity, 0.0f);
  }

  MtReading read() {
    MtReading reading;
    while (reading.message.empty()) {
      const TextLineResult result = nextLine();
      if (result == TextLineResult::kLongLine) {
        reading.message = overLongLine();
        break;
      }
      if (result == TextLineResult::kEnd || result == TextLineResult::kReadError) {
        if (sharedCount_ < 1) reading.message = endMessage();
        break;
      }
      if (trimmedText(line_).empty()) continue;
      int position = 1;
      const std::string_view word = nextWholeWord(line_, lineWidth(), position);
      if (word == ">=SPECTRASECT") spectra_ = true;
      if (word.front() == '>') inHead_ = word == ">HEAD";
      if (inHead_) readPlace(word, position);
      if (word.find("EMPTY=") != std::string_view::npos) {
        reading.message = readMarker(word, position);
        continue;
      }
      const std::optional<EdiBlock> block = keywordOf(word);
      if (!block || ++occurrences_[*block] != setNumber_) continue;
      reading.message = readBlock(*block);
    }
    if (reading.message.empty() && points_ < 1) {
      reading.message = "NO >FREQ BLOCK IN DATA SET " + std::to_string(setNumber_) + ofFile();
    }
    if (!reading.message.empty()) return reading;
    fill(reading.curves);
    reading.note = missingNote();
    return reading;
  }

 private:
  // The next line, whole: a line of many values is never cut in the middle of one.
  TextLineResult nextLine() {
    const TextLineResult result = lines_.readWhole(line_);
    ++lineNumber_;
    stray_ = blankStrayBytes(line_);
    return result;
  }
  int lineWidth() const { return static_cast<int>(line_.size()); }

  std::string ofFile() const { return " OF " + file_; }
  // A line too long to hold (TextLineReader::readWhole) ends the reading.
  std::string overLongLine() const {
    return "LINE " + std::to_string(lineNumber_) + ofFile() + ": " + overLongLineReason();
  }
  std::string inBlock(EdiBlock block) const { return " IN " + std::string(kEdiKeywords[block]) + ofFile(); }
  // "READ ERROR AT LINE    17 IN >ZYXR OF THE FILE;", the reason to follow.
  std::string readErrorAt(EdiBlock block) const {
    return "READ ERROR AT LINE " + formatInteger(lineNumber_, 5) + inBlock(block) + ";";
  }

  std::string endMessage() const {
    if (spectra_) {
      return "THE FILE HOLDS SPECTRA ONLY, WHICH THIS IMPORT DOES NOT CONVERT TO IMPEDANCES";
    }
    return "PREMATURE END OF FILE AT LINE " + formatInteger(lineNumber_, 4) + ofFile();
  }

  // Where a missing value stood: the frequency of its point, or the point's number where the
  // frequency itself is missing or the block holds the frequencies.
  std::string placeOf(EdiBlock block, int point) const {
    const float frequency = point <= points_ ? blocks_[kFreq][static_cast<std::size_t>(point - 1)] : kMissingValue;
    if (block == kFreq || !(frequency < kMissingValue)) return "POINT " + std::to_string(point);
    const std::string text = formatGeneral(frequency, 12, 5);
    return std::string(trimmedText(std::string_view(text).substr(text.find_first_not_of(' ')))) + " HZ";
  }

  // The values read as missing, named by block and frequency (the first kEdiNotedValues of them).
  std::string missingNote() const {
    if (missing_.empty()) return {};
    std::string note = "NaN OR Inf READ AS MISSING" + ofFile() + ":";
    for (std::size_t k = 0; k < missing_.size(); ++k) {
      note += (k == 0 ? " " : ", ") + std::string(kEdiKeywords[missing_[k].first]) + " AT " +
              placeOf(missing_[k].first, missing_[k].second);
    }
    if (missingCount_ > missing_.size()) note += " AND " + std::to_string(missingCount_ - missing_.size()) + " MORE";
    return note;
  }

  void noteMissing(EdiBlock block, int point) {
    ++missingCount_;
    if (missing_.size() < kEdiNotedValues) missing_.emplace_back(block, point);
  }

  // The empty marker after "EMPTY=" in the word, or in the next word when the word ends there.
  std::string readMarker(std::string_view word, int position) {
    std::string text(word);
    ReplaceSubstring(text, static_cast<int>(text.size()), "EMPTY=", 6, " ", 1);
    std::string_view marker = trimmedText(text);
    if (marker.empty()) marker = nextWholeWord(line_, lineWidth(), position);
    double value = 0.0;
    if (marker.empty() || !readReal(marker, value) || !std::isfinite(value)) {
      return "READ ERROR AT LINE " + formatInteger(lineNumber_, 4) + ofFile() + ";" + messageWord(word);
    }
    marker_ = static_cast<float>(value);
    return {};
  }

  // LAT=, LONG= and ELEV= of the head: the value in the same word, or in the next when the word
  // ends at "=". A value that does not read leaves the station without that word.
  void readPlace(std::string_view word, int position) {
    static constexpr std::array<std::string_view, 3> kPlaceWords = {"LAT=", "LONG=", "ELEV="};
    for (std::size_t k = 0; k < kPlaceWords.size(); ++k) {
      if (!word.starts_with(kPlaceWords[k])) continue;
      std::string_view value = word.substr(kPlaceWords[k].size());
      if (value.empty()) value = nextWholeWord(line_, lineWidth(), position);
      place_[k] = readDegrees(value);
    }
  }

  // The station in UTM metres when the head gives a latitude and a longitude that place it.
  MtStation station() const {
    MtStation station;
    if (!place_[0] || !place_[1]) return station;
    const std::optional<UtmPlace> utm = projectToUtm(*place_[0], *place_[1]);
    if (!utm) return station;
    station.easting = static_cast<float>(utm->easting);
    station.northing = static_cast<float>(utm->northing);
    if (place_[2] && std::fabs(*place_[2]) < 1.0e5) station.elevation = static_cast<float>(*place_[2]);
    return station;
  }

  // Reads the block's values; its count is the frequency block's own, or the one count of every
  // other block, which the first of them read gives.
  std::string readBlock(EdiBlock block) {
    int& count = block == kFreq ? points_ : sharedCount_;
    if (block == kFreq) points_ = 0;
    if (count < 1) {
      std::string message = readCount(block, count);
      if (!message.empty()) return message;
    }
    std::vector<float>& values = blocks_[block];
    int i = 0;
    for (;;) {
      const TextLineResult result = nextLine();
      const std::string_view text = line_;
      if (result == TextLineResult::kLongLine) return overLongLine();
      if (result == TextLineResult::kEnd || result == TextLineResult::kReadError || trimmedText(text).empty() ||
          text.front() == '>') {
        return "INSUFFICIENT DATA POINTS TO FILL ARRAY: " + std::string(kEdiKeywords[block]) + " ENDS AT LINE " +
               formatInteger(lineNumber_, 5) + ofFile();
      }
      // Every word of the line is a value: one split in two would move every value after it.
      if (stray_.found()) return readErrorAt(block) + strayWordBreakText(stray_);
      int position = 1;
      for (;;) {
        const std::string_view word = nextWholeWord(text, lineWidth(), position);
        if (word.empty()) break;
        double value = 0.0;
        const bool number = readReal(word, value);
        if (!number && !isNonFiniteWord(word)) {
          return readErrorAt(block) + ":" + messageWord(word);
        }
        ++i;
        if (!number || !std::isfinite(static_cast<float>(value))) {
          noteMissing(block, i);
        } else if (static_cast<float>(value) != marker_) {
          values[static_cast<std::size_t>(i - 1)] = static_cast<float>(value);
        }
        if (i == count) return {};
      }
    }
  }

  std::string readCount(EdiBlock block, int& count) {
    const std::size_t slashes = line_.find("//");
    int position = slashes == std::string::npos ? 2 : static_cast<int>(slashes) + 3;
    const std::string_view word = nextWholeWord(line_, lineWidth(), position);
    int value = 0;
    if (!readInteger(word, value)) {
      return readErrorAt(block) + ":" + messageWord(word);
    }
    if (value < 1) return "NUMBER OF DATA POINTS MUST BE POSITIVE:;" + formatInteger(lineNumber_, 5) + inBlock(block);
    if (value > kMtImportCapacity) {
      return "MORE THAN " + std::to_string(kMtImportCapacity) + " DATA POINTS AT LINE " +
             formatInteger(lineNumber_, 5) + inBlock(block);
    }
    count = value;
    return {};
  }

  bool seen(EdiBlock block) const { return occurrences_[block] >= setNumber_; }

  // The curves of one mode at the points that have a frequency (read from the blocks at points[j]
  // into point j): from its resistivity and phase blocks, or from its impedance when either is
  // missing and the impedance was read. Errors in percent and degrees.
  void fillMode(MtCurves& c, const std::vector<std::size_t>& points, int column, EdiBlock rho, EdiBlock phase,
                EdiBlock rhoError, EdiBlock phaseError, EdiBlock zReal, EdiBlock zImaginary, EdiBlock variance) const {
    const auto rhoColumn = static_cast<std::size_t>(column);
    const auto phaseColumn = rhoColumn + 1;
    const bool derive = (!seen(rho) || !seen(phase)) && seen(zReal) && seen(zImaginary);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::size_t k = points[i];
      if (derive) {
        const float re = blocks_[zReal][k];
        const float im = blocks_[zImaginary][k];
        if (!(std::fabs(re) < kMissingValue) || !(std::fabs(im) < kMissingValue) || !(c.frequency[i] > 0.0f)) continue;
        const double r = re;
        const double m = im;
        const auto squared = static_cast<float>(std::sqrt((2.0 * r * m) * (2.0 * r * m) + (r * r - m * m) * (r * r - m * m)));
        const double magnitude = std::sqrt(r * r + m * m);
        const double spread = std::sqrt(std::max(0.0, static_cast<double>(blocks_[variance][k])) * 0.5);
        c.value[rhoColumn][i] = squared / (c.frequency[i] * kEdiOhmsPerZ);
        c.value[phaseColumn][i] = static_cast<float>(kEdiRadiansToDegrees * std::atan2(m, r));
        c.error[rhoColumn][i] = magnitude > 0.0 ? static_cast<float>(200.0 * spread / magnitude) : 0.0f;
        c.error[phaseColumn][i] = magnitude > 0.0 ? static_cast<float>(kEdiRadiansToDegrees * spread / magnitude) : 0.0f;
        continue;
      }
      const float rhoValue = blocks_[rho][k];
      c.value[rhoColumn][i] = rhoValue;
      c.value[phaseColumn][i] = blocks_[phase][k];
      const float rhoErr = blocks_[rhoError][k];
      if (seen(rhoError) && std::fabs(rhoErr) < kMissingValue && rhoValue > 0.0f && rhoValue < kMissingValue) {
        c.error[rhoColumn][i] = 100.0f * rhoErr / rhoValue;
      }
      const float phaseErr = blocks_[phaseError][k];
      if (seen(phaseError) && std::fabs(phaseErr) < kMissingValue) c.error[phaseColumn][i] = phaseErr;
    }
  }

  // The curves of the points that have a frequency: a point whose frequency is missing has no place
  // on the frequency axis and is left out (the note names a NaN or Inf frequency).
  void fill(MtCurves& c) const {
    std::vector<std::size_t> points;
    for (std::size_t k = 0; k < static_cast<std::size_t>(points_); ++k) {
      if (std::fabs(blocks_[kFreq][k]) < kMissingValue) points.push_back(k);
    }
    c.points = static_cast<int>(points.size());
    c.station = station();
    for (std::size_t i = 0; i < points.size(); ++i) c.frequency[i] = blocks_[kFreq][points[i]];
    fillMode(c, points, 0, kRhoXy, kPhsXy, kRhoXyErr, kPhsXyErr, kZxyR, kZxyI, kZxyVar);
    fillMode(c, points, 2, kRhoYx, kPhsYx, kRhoYxErr, kPhsYxErr, kZyxR, kZyxI, kZyxVar);
    completeMtCurves(c);
  }

  TextLineReader lines_;
  int setNumber_;
  std::string file_;  // the file's name in the messages
  std::string line_;  // the line read last, whole
  StrayByte stray_;   // the first stray byte that split a word of it
  int lineNumber_ = 0;
  int points_ = 0;
  int sharedCount_ = 0;
  float marker_ = kEdiStartMarker;
  bool spectra_ = false;
  bool inHead_ = false;
  std::array<std::optional<double>, 3> place_;  // latitude, longitude (degrees) and elevation (metres)
  std::array<int, kEdiBlockCount> occurrences_{};
  std::array<std::vector<float>, kEdiBlockCount> blocks_;
  std::vector<std::pair<EdiBlock, int>> missing_;  // block and point (from 1) of the values noted
  std::size_t missingCount_ = 0;
};

// The file's name without its folder, for the messages.
std::string bareNameOf(const FileNameField& fileName) {
  FileNameField bare = fileName;
  StripDirectory(bare);
  return std::string(bare.trimmed());
}

}  // namespace

EdiImportMemory& ediImportMemory() {
  static EdiImportMemory memory;
  return memory;
}

MtReading readEdiCurves(std::istream& file, int setNumber, std::string_view fileName) {
  return EdiReader(file, setNumber, fileName).read();
}

void ReadEDI(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel) {
  cancel = true;
  EdiImportMemory& memory = ediImportMemory();
  const bool asked = fileName.isBlank();
  std::ifstream file;
  if (!openMtFile(kEdiFileFilter, kEdiFileTitle, fileName, file)) return;
  int setNumber = 1;
  if (asked) {
    setNumber = memory.setNumber;
    bool cancelled = false;
    AskInteger(kEdiSetPrompt, setNumber, cancelled);
    if (cancelled) return;
    memory.setNumber = setNumber;
  }
  const MtReading reading = readEdiCurves(file, setNumber, bareNameOf(fileName));
  if (!reading.message.empty()) {
    LibMessage(reading.message);
    return;
  }
  if (!reading.note.empty()) LibMessage(reading.note);
  cancel = !keepChosenMtCurves(memory.preview, reading.curves, fileName, true, sounding, twin);
}

}  // namespace orva
