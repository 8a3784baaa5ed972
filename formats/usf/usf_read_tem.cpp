// The land TEM data block (UsfReadTEM) and its sweep sections (UsfReadSweepSection).

#include "data/data_type.h"
#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_data_block.h"
#include "formats/usf/usf_header_lines.h"
#include "forward/tem_rhoa.h"
#include "util/array_statistics.h"

#include <array>
#include <cmath>
#include <string>

namespace orva {
namespace {

// Reads a land TEM block, in which data lines and sweep sections may alternate, and converts each
// point as it is stored: times to milliseconds, voltages to the sounding's data unit, error bars
// to percent of the voltage. A sweep section changes the current sweep's ramp, delay and other
// parameters, and the points after it are converted with those, so a section must be read before
// its data lines. The per-sweep arrays must exist, with sweep 1 filled, before UsfReadTEM is
// called. At the end of the block the arrays are cut to the points found and NSET holds the last
// point of each sweep.
constexpr std::string_view kUsfTemEndOfFile = "end of file while trying to read TEM data";
constexpr int kUsfTemMostColumns = 10;
constexpr int kUsfTemWidth = 2;  // the TIME column of the gate width
constexpr double kUsfMillisecondsPerSecond = 1000.0;
constexpr double kUsfMicrosecondsPerSecond = 1.0e6;
constexpr double kUsfMillisecondsPerMicrosecond = 0.001;
constexpr float kUsfPercent = 100.0f;
constexpr float kUsfMostMeanPercent = 10000.0f;  // above it the error bars were in the sounding's unit
constexpr double kUsfRootGuard = 1.0e-20;

constexpr UsfColumnWord kUsfTemColumns[] = {
    {"INDEX", UsfColumnRole::kIndex, 0},
    {"TIME", UsfColumnRole::kAbscissa, 1},
    {"VOLTAGE", UsfColumnRole::kValue, 1},
    {"WIDTH", UsfColumnRole::kAbscissa, kUsfTemWidth},
};
constexpr std::array kUsfTemPairing = {1};
constexpr std::array kUsfTemColumnOfGroup = {0, 1};
// Includes ERROR_BAR and MASK, which the column table above does not list, so that these words
// also mark a repeated column line.
constexpr std::array<std::string_view, 6> kUsfTemColumnWords = {"INDEX", "TIME", "VOLTAGE", "WIDTH", "ERROR_BAR",
                                                                "MASK"};

// A data line that repeats the column line.
bool isUsfTemColumnLine(const UsfDataWords& words, int lastColumn) {
  // One matching word is enough; the words are counted from 1.
  for (int i = 1; i <= lastColumn; ++i) {
    const std::string_view word = words[static_cast<std::size_t>(i)];
    for (const std::string_view column : kUsfTemColumnWords) {
      if (word == column) return true;
    }
  }
  return false;
}

// The factor from the file's SI voltages to the sounding's data unit; 1 for a unit not known.
bool usfTemReaderFactor(const Text10& dataUnit, float& factor) {
  struct Entry {
    std::string_view unit;
    float factor;
  };
  constexpr Entry kFactors[] = {{"(uV/Amp)", 1.0e6f}, {"(nV/A-m^2)", 1.0e9f}, {"(nV/m^2)", 1.0e9f}, {"(nT/sec)", 1.0e9f}};
  for (const Entry& entry : kFactors) {
    if (dataUnit.trimmed() == entry.unit) {
      factor = entry.factor;
      return true;
    }
  }
  factor = 1.0f;
  return false;
}

// Takes the magnitude, so a negative area is accepted too, and the guard keeps the result above 0:
// a value of 0 gives 1e-10.
float usfRootOf(double value) { return static_cast<float>(std::sqrt(std::abs(value) + kUsfRootGuard)); }

// The loop sizes and the receiver of a segmented source from its corners and the station; a
// source without corners keeps them 0.
void setUsfSegmentedGeometry(SoundingData& s) {
  s.RxX = 0.0f;
  // The smallest of the three counts keeps every corner index inside both arrays, even if
  // NumCorners is larger than they are.
  const int n = std::min({s.NumCorners, s.ECORNER.size(), s.NCORNER.size()});
  if (n < 1) return;
  const double e1 = s.ECORNER(1);
  const double n1 = s.NCORNER(1);
  // An open wire is treated as the straight line from its first to its last corner; corners
  // between them do not count. Ends at (0, 0) and (300, 400) give a LoopSizeX of 500, and RxY is
  // the station's distance from the midpoint (150, 200).
  if (s.ClosedSource == kFalse) {
    const double de = static_cast<double>(s.ECORNER(n)) - e1;
    const double dn = static_cast<double>(s.NCORNER(n)) - n1;
    s.LoopSizeX = usfRootOf(de * de + dn * dn);
    s.LoopSizeY = 0.0f;
    const double me = static_cast<double>(s.Easting) - 0.5 * (e1 + static_cast<double>(s.ECORNER(n)));
    const double mn = static_cast<double>(s.Northing) - 0.5 * (n1 + static_cast<double>(s.NCORNER(n)));
    s.RxY = usfRootOf(me * me + mn * mn);
    return;
  }
  // A closed loop becomes the square of equal area: 20000 square units give sides of about 141.4.
  // RxY is then the station's distance from the mean of the corners.
  const float area = PolygonArea(s.ECORNER.values(), s.NCORNER.values(), n);
  s.LoopSizeX = usfRootOf(static_cast<double>(area));
  s.LoopSizeY = s.LoopSizeX;
  const double ce = static_cast<double>(s.Easting - MeanSkipDummy(s.ECORNER.values(), n));
  const double cn = static_cast<double>(s.Northing - MeanSkipDummy(s.NCORNER.values(), n));
  s.RxY = usfRootOf(ce * ce + cn * cn);
}

// Sweeps 2 on start with the values of sweep 1.
void copyUsfFirstSweep(SoundingData& s) {
  // Must run before any sweep section is read, so that a parameter the section leaves out keeps
  // sweep 1's value.
  for (int k = 2; k <= s.NumSweeps; ++k) {
    s.RAMP(k) = s.RAMP(1);
    s.AMPS(k) = s.AMPS(1);
    s.AREA(k) = s.AREA(1);
    s.FREQ(k) = s.FREQ(1);
    s.NTURNS(k) = s.NTURNS(1);
    s.TSHIFT(k) = s.TSHIFT(1);
  }
}

// The point arrays cut to the first n points.
template <class T>
bool keepUsfLeadingPoints(RecordArray<T>& array, int n) {
  // The copy is built aside and moved in at the end, so a failed allocation leaves the array as it
  // was. n must not exceed the points the array holds.
  const int columns = array.extent(2);
  RecordArray<T> kept;
  if (!kept.allocate(n, columns)) return false;
  for (int c = 1; c <= columns; ++c) {
    for (int j = 1; j <= n; ++j) kept(j, c) = array(j, c);
  }
  array = std::move(kept);
  return true;
}

// Holds the state of one pass through a block: the current sweep, the points stored so far and the
// sums for the error-bar check. Each block needs a new reader, since read() does not reset these,
// and the reader keeps references to the caller's sounding, channel and line counter.
class UsfTemBlockReader {
 public:
  UsfTemBlockReader(SoundingData& s, UsfReadChannel& channel, int& lineCounter)
      : s_(s), channel_(channel), lineCounter_(lineCounter) {}

  // True when the block was read to its end.
  bool read() {
    UsfLine line;
    if (!readUsfColumnLine(channel_, line, lineCounter_, kUsfTemEndOfFile)) return false;
    layout_ = classifyUsfColumns(line, kUsfTemColumns, kUsfTemPairing, kUsfTemMostColumns, lineCounter_);
    // The second TIME column is already there, because UsfReadTEM allocates two whether or not the
    // block has widths.
    if (layout_.hasAbscissa(kUsfTemWidth)) s_.NumAbscissae = 2;
    if (!usfTemReaderFactor(s_.DataUnit, factor_)) {
      // An unknown unit is reported but does not stop the read; the factor is then 1 and the
      // voltages keep the file's scale.
      UsfLineError(lineCounter_, "Voltage units not recognized: " + std::string(s_.DataUnit.view()));
    }
    for (;;) {
      switch (nextUsfBlockLine(channel_, line, lineCounter_, kUsfTemEndOfFile)) {
        case UsfBlockLine::kStop:
          return false;
        case UsfBlockLine::kEnd:
          return finish();
        case UsfBlockLine::kLine:
          break;
      }
      if (usfLineHas(line, "SWEEP_NUMBER")) {
        // After an END the next line is fetched; after kDataLine the section has left the first
        // data line in line, so control falls through and stores it.
        switch (readSection(line)) {
          case UsfSweepSectionEnd::kStop:
            return false;
          case UsfSweepSectionEnd::kEnd:
            continue;
          case UsfSweepSectionEnd::kDataLine:
            break;
        }
      }
      // Tested before storing, so point NumPoints + 1 is never written. With 30 points declared, a
      // 31st line is reported, the rest of the block is skipped and the first 30 points are kept.
      if (j_ == s_.NumPoints) {
        UsfLineError(lineCounter_, "Attempt to read beyond allocated data");
        return readPastBlock(line) && finish();
      }
      if (!readDataLine(line)) return false;
    }
  }

 private:
  UsfSweepSectionEnd readSection(UsfLine& line) {
    // The ends are set while sweep_ still names the sweep being left, so the points read so far
    // are credited to it.
    setSweepEnds();
    int sweep = sweep_;
    bool failed = false;
    UsfReadInt(line, sweep, failed, lineCounter_);
    if (!failed && (sweep < 1 || sweep > s_.NumSweeps)) {
      UsfLineError(lineCounter_, "Sweep number out of range 1 to " + std::to_string(s_.NumSweeps) + ": " +
                                     std::to_string(sweep));
      return UsfSweepSectionEnd::kStop;
    }
    // A number that cannot be read leaves the current sweep in place, and the section's values
    // then go to that sweep.
    if (!failed) sweep_ = sweep;
    return UsfReadSweepSection(s_, channel_, sweep_, line, lineCounter_);
  }

  bool readDataLine(const UsfLine& line) {
    UsfDataWords words;
    takeUsfDataWords(line, layout_.lastColumn, words);
    // A repeated column line is consumed without using up a point.
    if (isUsfTemColumnLine(words, layout_.lastColumn)) return true;
    const int j = j_ + 1;
    if (!storeUsfDataWords(s_, layout_, kUsfTemColumnOfGroup, words, j, lineCounter_)) return false;
    // Advanced only after the words were stored, so j_ counts complete rows.
    j_ = j;
    // Seconds become milliseconds, the sweep's delay (ms) is added and its ramp (microseconds)
    // taken off: 0.001 s with no delay and a ramp of 100 gives 1.0 - 0.1 = 0.9 ms.
    s_.TIME(j, 1) = static_cast<float>(static_cast<double>(s_.TIME(j, 1)) * kUsfMillisecondsPerSecond +
                                       static_cast<double>(s_.TSHIFT(sweep_)) -
                                       static_cast<double>(s_.RAMP(sweep_)) * kUsfMillisecondsPerMicrosecond);
    s_.VOLTS(j, 1) *= factor_;
    // Tested before the division below; such points also stay out of the mean percentage.
    if (s_.VOLTS(j, 1) == 0.0f) {
      s_.UVOLTS(j, 1) = 0.0f;
      ++zeroVoltages_;
      return true;
    }
    // The voltage is already scaled, so the error needs the same factor: 2e-6 with an error of
    // 1e-7 and a factor of 1e6 gives 0.1 / 2, or 5 percent.
    s_.UVOLTS(j, 1) = std::abs(s_.UVOLTS(j, 1) * factor_ / s_.VOLTS(j, 1)) * kUsfPercent;
    percentSum_ += static_cast<double>(s_.UVOLTS(j, 1));
    ++percentCount_;
    return true;
  }

  // After one line too many: on to the block's end line.
  bool readPastBlock(UsfLine& line) {
    for (;;) {
      switch (nextUsfBlockLine(channel_, line, lineCounter_, kUsfTemEndOfFile)) {
        case UsfBlockLine::kStop:
          return false;
        case UsfBlockLine::kEnd:
          return true;
        case UsfBlockLine::kLine:
          break;
      }
    }
  }

  void setSweepEnds() {
    // Writes the running total to the current sweep and all later ones, so a sweep without points
    // ends where the one before it does. With 20 points in sweep 1 and 15 in sweep 2, NSET is
    // first 20, 20 and finally 20, 35.
    for (int k = sweep_; k <= s_.NumSweeps; ++k) s_.NSET(k) = j_;
  }

  bool finish() {
    if (sweep_ < s_.NumSweeps) {
      UsfLineError(lineCounter_, "TEM data end before sweep " + std::to_string(sweep_ + 1) + " of " +
                                     std::to_string(s_.NumSweeps) + ": the sweeps after " + std::to_string(sweep_) +
                                     " have no points");
    }
    setSweepEnds();
    if (j_ < s_.NumPoints) {
      // All four arrays are cut to the same length before NumPoints is lowered; a failure makes
      // the whole read fail.
      const bool cut = keepUsfLeadingPoints(s_.TIME, j_) && keepUsfLeadingPoints(s_.VOLTS, j_) &&
                       keepUsfLeadingPoints(s_.UVOLTS, j_) && keepUsfLeadingPoints(s_.LMASK, j_);
      if (!cut) {
        UsfLineError(lineCounter_, kUsfAllocationMessage);
        return false;
      }
      s_.NumPoints = j_;
    }
    // Error bars already in the sounding's unit were multiplied by the factor once too often,
    // which the division undoes: 0.1 on a voltage of 2 with a factor of 1e6 came out as 5e6
    // percent and returns to 5. The mean decides for the whole block, not point by point.
    if (percentCount_ > 0 && percentSum_ / percentCount_ > static_cast<double>(kUsfMostMeanPercent)) {
      for (int i = 1; i <= j_; ++i) s_.UVOLTS(i, 1) /= factor_;
    }
    if (zeroVoltages_ > 0) {
      UsfLineNotice(lineCounter_, "Voltage of 0 at " + std::to_string(zeroVoltages_) +
                                      " points: their error bars are set to 0");
    }
    if (sameDataType(s_.DataType, kSegmentedWireTEM) || sameDataType(s_.DataType, kSegmentedWireLOTEM)) {
      setUsfSegmentedGeometry(s_);
    }
    return true;
  }

  SoundingData& s_;
  UsfReadChannel& channel_;
  int& lineCounter_;
  UsfColumnLayout layout_;
  float factor_ = 1.0f;
  int sweep_ = 1;
  // Points stored so far, which is also the row of the last one.
  int j_ = 0;
  double percentSum_ = 0.0;
  int percentCount_ = 0;
  int zeroVoltages_ = 0;
};

// A sweep-section keyword and where its value goes.
struct UsfSweepKeyword {
  std::string_view text;  // "/" + the keyword
  RecordArray<float> SoundingData::*array;
  // Takes the file's value to the unit the sounding holds: a ramp of 0.0001 s is stored as 100
  // microseconds.
  double factor;
};

constexpr UsfSweepKeyword kUsfSweepKeywords[] = {
    {"/COIL_SIZE", &SoundingData::AREA, 1.0},
    {"/CURRENT", &SoundingData::AMPS, 1.0},
    {"/FREQUENCY", &SoundingData::FREQ, 1.0},
    {"/RAMP_TIME", &SoundingData::RAMP, kUsfMicrosecondsPerSecond},
    {"/TIME_DELAY", &SoundingData::TSHIFT, kUsfMillisecondsPerSecond},
};

}  // namespace

void UsfReadTEM(SoundingData& s, UsfReadChannel& channel, int& lineCounter, bool& cancel) {
  // Set first so that every early return reports failure.
  cancel = true;
  s.NumComponents = 1;
  s.NumAbscissae = 1;
  s.NumGraphs = 1;
  if (s.NumPoints < 1) {
    UsfLineError(lineCounter, kUsfNoPoints);
    return;
  }
  s.VoltCurrent = kFalse;
  if (s.NumSweeps < 1 || !allocateUsfBlockArrays(s, channel, 2, 1, lineCounter)) {
    if (s.NumSweeps < 1) UsfLineError(lineCounter, kUsfAllocationMessage);
    return;
  }
  s.LOGDAT(1) = kTrue;
  copyUsfFirstSweep(s);
  UsfTemBlockReader reader(s, channel, lineCounter);
  cancel = !reader.read();
}

// Reads the parameter lines after a SWEEP_NUMBER line into entry sweep of the per-sweep arrays,
// which must exist. It returns kEnd at the end line, kStop on a read failure, or kDataLine when a
// line without a leading slash shows that END was left out; line then holds that data line,
// normalised for the block reader.
UsfSweepSectionEnd UsfReadSweepSection(SoundingData& s, UsfReadChannel& channel, int sweep, UsfLine& line,
                                       int& lineCounter) {
  for (;;) {
    switch (channel.readLine(line, lineCounter)) {
      case UsfLineRead::kLine:
        break;
      case UsfLineRead::kEnd:
        UsfLineError(lineCounter, "end of file while trying to read line");
        [[fallthrough]];
      case UsfLineRead::kFailed:
        return UsfSweepSectionEnd::kStop;
    }
    usfBlankUnprintable(line);
    UsfReplaceChar(line, '\b', kBlank);
    if (endsUsfHeader(line)) return UsfSweepSectionEnd::kEnd;
    if (isSkippedUsfLine(line)) continue;
    if (channel.refusesSplitValue(lineCounter)) return UsfSweepSectionEnd::kStop;  // every word a value
    const std::string_view text = line.view();
    // Relies on blank lines having been skipped above, since the search must find a character.
    if (text[text.find_first_not_of(kBlank)] != '/') {
      UsfLineError(lineCounter, "Sweep section without END: it ends at this data line");
      normaliseUsfBlockLine(line);
      return UsfSweepSectionEnd::kDataLine;
    }
    bool failed = false;
    // Handled apart from the table, whose entries point to float arrays, while the turns are an
    // integer.
    if (usfLineHas(line, "/LOOP_TURNS")) {
      int turns = 0;
      UsfReadInt(line, turns, failed, lineCounter);
      if (!failed) s.NTURNS(sweep) = turns;
      continue;
    }
    for (const UsfSweepKeyword& keyword : kUsfSweepKeywords) {
      if (!usfLineHas(line, keyword.text)) continue;
      float value = 0.0f;
      UsfReadReal(line, value, failed, lineCounter, channel.file.dummy);
      // A value that cannot be read leaves the sweep's earlier entry unchanged.
      if (!failed) (s.*keyword.array)(sweep) = static_cast<float>(static_cast<double>(value) * keyword.factor);
      break;
    }
  }
}

}  // namespace orva
