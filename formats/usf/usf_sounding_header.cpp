// One sounding header (UsfReadSounding).

#include "base/ascii_chars.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "formats/usf/usf_header.h"
#include "formats/usf/usf_header_lines.h"
#include "util/library_messages.h"
#include "util/text_edit.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace orva {
namespace {

// Both degree conversions of the header (the grounded wire's azimuth, the electrodes' azimuth)
// use 180/pi.
constexpr double kSoundingHeaderDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kUsfRampMicrosecondsPerSecond = 1e6;  // RAMP is held in microseconds
constexpr double kUsfDelayMillisecondsPerSecond = 1e3;  // TSHIFT in milliseconds
constexpr int kUsfSweepCodeCycle = 5;              // KCALC holds 2, 4, 6, 8, 10, 2, 4, ...

// The sounding header's keywords in the order they are tested, each searched as "/" + keyword
// (but TX_CORNER, TX_ELECTRODES and SWEEP_NUMBER bare): the first found anywhere in the line takes
// it, so NO_TX_CORNERS is tested before TX_CORNER.
constexpr std::array kUsfSoundingHeaderKeywords = {
    UsfKeyword::ARRAY,         UsfKeyword::COIL_LOCATION, UsfKeyword::DATE,          UsfKeyword::DAYTIME,
    UsfKeyword::AZIMUTH,       UsfKeyword::DIPOLE_LENGTH, UsfKeyword::DUMMY,         UsfKeyword::LOCATION,
    UsfKeyword::LOOP_SIZE,     UsfKeyword::NO_TX_CORNERS, UsfKeyword::OFFSET,        UsfKeyword::TX_CORNER,
    UsfKeyword::TX_ELECTRODES, UsfKeyword::POINTS,        UsfKeyword::SOUNDING_NUMBER, UsfKeyword::SOUNDING_NAME,
    UsfKeyword::INSTRUMENT,    UsfKeyword::LENGTH_UNITS,  UsfKeyword::SWEEPS,        UsfKeyword::SWEEP_NUMBER,
    UsfKeyword::VOLTAGE_UNITS, UsfKeyword::COIL_SIZE,     UsfKeyword::CURRENT,       UsfKeyword::FREQUENCY,
    UsfKeyword::RAMP_TIME,     UsfKeyword::TIME_DELAY,    UsfKeyword::STATIC,        UsfKeyword::MODE,
    UsfKeyword::LOOP_TURNS,    UsfKeyword::SPACING,       UsfKeyword::HEIGHT,
};

std::optional<UsfKeyword> usfSoundingHeaderKeywordOf(const UsfLine& line) {
  for (const UsfKeyword keyword : kUsfSoundingHeaderKeywords) {
    const bool bare =
        keyword == UsfKeyword::TX_CORNER || keyword == UsfKeyword::TX_ELECTRODES || keyword == UsfKeyword::SWEEP_NUMBER;
    if (usfLineHas(line, bare ? std::string(usfKeyword(keyword)) : "/" + std::string(usfKeyword(keyword)))) {
      return keyword;
    }
  }
  return std::nullopt;
}

// The values of the header that describe a sweep: stored into the working sweep at the end.
struct UsfSweepHeaderValues {
  int sweep = 1;  // SWEEP_NUMBER
  int loopTurns = 1;
  float current = 0.0f;    // A
  float coilArea = 0.0f;   // COIL_SIZE
  float rampTime = 0.0f;   // s
  float timeDelay = 0.0f;  // s
  float frequency = 0.0f;  // Hz
};

// An instrument of the family whose receivers the land TEM solver models.
bool isUsfGeonicsInstrument(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), toAsciiUpper);
  return upper.find("GEONICS") != std::string::npos;
}

void copyGivenUsfReal(float value, float& into) {
  if (isGivenUsfReal(value)) into = value;
}

// The per-sweep arrays made anew for n sweeps, all 0, and KCALC for the larger of the component
// and sweep counts; the sweep count becomes n. False, the sweep count 0, when they cannot be had.
bool makeUsfSweepArrays(SoundingData& s, int n) {
  const bool made = s.AMPS.allocate(n) && s.RAMP.allocate(n) && s.FREQ.allocate(n) &&
                    s.AREA.allocate(n) && s.TSHIFT.allocate(n) && s.NSET.allocate(n) && s.NTURNS.allocate(n) &&
                    s.SweepWork1.allocate(n) && s.SweepWork2.allocate(n) &&
                    s.KCALC.allocate(std::max(s.NumComponents, n));
  s.NumSweeps = made ? n : 0;
  if (!made) return false;
  for (int i = 1; i <= s.KCALC.size(); ++i) s.KCALC(i) = 2 * ((i - 1) % kUsfSweepCodeCycle + 1);
  return true;
}

class UsfSoundingHeaderReader {
 public:
  UsfSoundingHeaderReader(SoundingData& sounding, UsfReadChannel& channel, int& soundingNumber, int& lineCounter,
                       bool& status)
      : s_(sounding), channel_(channel), soundingNumber_(soundingNumber), lineCounter_(lineCounter),
        status_(status), run_(stateCommon()) {}

  void read() {
    status_ = true;
    s_.NumSweeps = 0;
    s_.AuxFlag9 = kFalse;  // the Geonics flag
    s_.NumPoints = channel_.file.defaults.points;
    if (!applyDefaults()) return;
    UsfLine line;
    for (;;) {
      switch (channel_.readLine(line, lineCounter_)) {
        case UsfLineRead::kLine:
          break;
        case UsfLineRead::kEnd:
          UsfLineError(lineCounter_, "end of file while trying to read line");
          [[fallthrough]];
        case UsfLineRead::kFailed:
          status_ = true;
          return;
      }
      usfBlankUnprintable(line);
      if (endsUsfHeader(line)) {
        finish();
        return;
      }
      if (isSkippedUsfLine(line)) continue;
      if (!readLine(line)) {
        status_ = true;
        return;
      }
    }
  }

 private:
  const UsfHeaderDefaults& defaults() const { return channel_.file.defaults; }

  void setType(std::string_view dataType, bool closedSource) {
    s_.DataType = DataTypeName(dataType);
    s_.ClosedSource = toLogical(closedSource);
    s_.NumAbscissae = usfAbscissaColumns(dataType);
    s_.NumShifts = 0;
    s_.NumComponents = 1;
  }

  bool applyDefaults() {
    const UsfHeaderDefaults& d = defaults();
    if (!d.type.isBlank()) setType(d.type, d.closedSource);
    if (!d.instrument.isBlank()) {
      s_.SystemName = d.instrument;
      s_.AuxFlag9 = toLogical(isUsfGeonicsInstrument(d.instrument));
    }
    if (!d.lengthUnitWord.isBlank()) s_.LengthUnit = usfLengthUnitOfWord(d.lengthUnitWord);
    if (!d.mode.isBlank()) s_.SourceMode = Text16(d.mode.view());
    if (!d.dataUnit.isBlank()) s_.DataUnit = d.dataUnit;
    copyGivenUsfReal(d.azimuth, s_.Azimuth);
    copyGivenUsfReal(d.rxX, s_.RxX);
    copyGivenUsfReal(d.rxY, s_.RxY);
    copyGivenUsfReal(d.coilArea, work_.coilArea);
    copyGivenUsfReal(d.current, work_.current);
    copyGivenUsfReal(d.frequency, work_.frequency);
    copyGivenUsfReal(d.rampTime, work_.rampTime);
    copyGivenUsfReal(d.timeDelay, work_.timeDelay);
    copyGivenUsfReal(d.height, run_.UsfHeight);
    copyGivenUsfReal(d.spacing, run_.UsfSpacing);
    copyGivenUsfReal(d.timeOfDay, s_.Time);
    copyGivenUsfReal(d.offset, s_.RxX);
    copyGivenUsfReal(d.easting, s_.Easting);
    copyGivenUsfReal(d.northing, s_.Northing);
    copyGivenUsfReal(d.elevation, s_.Elevation);
    copyGivenUsfReal(d.loopSizeX, s_.LoopSizeX);
    copyGivenUsfReal(d.loopSizeY, s_.LoopSizeY);
    copyGivenUsfReal(d.statics, s_.Statics);
    if (isGivenUsfInteger(d.date)) s_.Date = d.date;
    if (isGivenUsfInteger(d.loopTurns)) work_.loopTurns = d.loopTurns;
    if (isGivenUsfInteger(d.corners)) {
      s_.NumCorners = d.corners;
      if (!s_.ECORNER.copyFrom(d.cornerEastings) || !s_.NCORNER.copyFrom(d.cornerNorthings)) {
        UsfLineError(lineCounter_, kUsfAllocationMessage);
        return false;
      }
    }
    return true;
  }

  bool swapped() const { return channel_.file.swapAnswer == kUsfAnsweredYes; }

  // Asks the question once per file, the last answer of the run as the default.
  int askOnce(int& answer, std::string_view question) {
    if (answer == kUsfNotAsked) {
      bool yes = run_.UsfLastAnswer;
      LibAskDefault(question, yes);
      run_.UsfLastAnswer = yes;
      answer = yes ? kUsfAnsweredYes : kUsfAnsweredNo;
    }
    return answer;
  }

  void readType(const UsfLine& line) {
    const UsfTypeWord word = usfArrayWord(line);
    const UsfTypeWordEntry* entry = usfTypeWordEntry(word);
    if (entry == nullptr) {
      setType(word, false);
      UsfLineError(lineCounter_, "Array name " + std::string(word.view()) +
                                     " not recognized. Data will be read as DC Resistivty data");
      return;
    }
    std::string_view type = entry->dataType;
    if (word == UsfTypeWord(kUsfCentralLoopWord)) {
      const int answer = askOnce(channel_.file.centralAsFixedAnswer, "Load Central Loop data as Fixed Loop?");
      if (answer == kUsfAnsweredYes) type = kFixedLoopTEM;
      s_.RxX = 0.0f;
      s_.RxY = 0.0f;
    }
    if (word == UsfTypeWord(kUsfFixedLoopWord)) askOnce(channel_.file.swapAnswer, "Swap X and Y values for Fixed Loop?");
    setType(type, entry->closedSource);
  }

  // TX_ELECTRODES: the wire's ends, its length (the loop size x) and its azimuth from electrode A
  // to electrode B; the midpoint is kept for the grounded wires of this and later headers.
  void readElectrodes(UsfLine& line) {
    std::array<float, 6> e{};  // easting, northing, elevation of A, then of B
    UsfRead6Reals(line, e, status_, lineCounter_);
    if (status_) return;
    s_.TxEasting1 = e[0];
    s_.TxNorthing1 = e[1];
    s_.TxEasting2 = e[3];
    s_.TxNorthing2 = e[4];
    const auto at = [&e](std::size_t k) { return static_cast<double>(e[k]); };
    const double east = at(3) - at(0);
    const double north = at(4) - at(1);
    s_.LoopSizeX = static_cast<float>(std::hypot(east, north));
    s_.Azimuth = static_cast<float>(std::atan2(east, north) * kSoundingHeaderDegreesPerRadian);
    run_.UsfElectrodeEasting = static_cast<float>((at(0) + at(3)) / 2);
    run_.UsfElectrodeNorthing = static_cast<float>((at(1) + at(4)) / 2);
  }

  void readSweeps(UsfLine& line) {
    int count = 0;
    UsfReadInt(line, count, status_, lineCounter_);
    if (status_) return;
    // Every sweep needs lines of its own in the rest of the file.
    if (count > channel_.bytesLeft() || !makeUsfSweepArrays(s_, count)) {
      s_.NumSweeps = 0;
      failure(kUsfAllocationMessage);
    }
  }

  // The sweep that the header's per-sweep values describe must be one of the sweeps.
  bool sweepExists(int sweep, int count) {
    if (sweep >= 1 && sweep <= count) return true;
    failure("Sweep number out of range 1 to " + std::to_string(count) + ": " + std::to_string(sweep));
    return false;
  }

  void readSweepNumber(UsfLine& line) {
    int sweep = 0;
    UsfReadInt(line, sweep, status_, lineCounter_);
    if (status_ || !sweepExists(sweep, std::max(s_.NumSweeps, 1))) return;
    if (sweep != 1) UsfLineError(lineCounter_, "First sweep number must be 1: \r\n\r\n" + std::string(line.trimmed()));
    work_.sweep = sweep;
  }

  void collectUnknownKeyword(const UsfLine& line) {
    std::vector<Text20>& unknown = channel_.file.unknownKeywords;
    if (static_cast<int>(unknown.size()) >= kUsfUnknownKeywordCapacity) {
      UsfLineError(lineCounter_, "Unknown keyword in line:\r\n\r\n" + std::string(line.trimmed()));
      return;
    }
    Text20 word;
    int cursor = 1;
    GetWord(line, kUsfLineWidth, cursor, word, Text20::width);
    if (std::find(unknown.begin(), unknown.end(), word) == unknown.end()) unknown.push_back(word);
  }

  // A failure that ends the header: its message, and status set.
  void failure(std::string_view message) {
    UsfLineError(lineCounter_, message);
    failed_ = true;
  }

  // Handles one line that is neither blank, a comment nor the end; false when the header must end.
  bool readLine(UsfLine& line) {
    const std::optional<UsfKeyword> keyword = usfSoundingHeaderKeywordOf(line);
    if (keyword == UsfKeyword::ARRAY && lineSeen_) {
      UsfLineError(lineCounter_, "ARRAY keyword not permitted except for first line in sounding header");
      return false;
    }
    lineSeen_ = true;
    if (!keyword) {
      collectUnknownKeyword(line);
      return true;
    }
    if (usfSplitValueRefused(line, *keyword, channel_, lineCounter_)) return false;
    const char dummy = channel_.file.dummy;
    const auto real = [&](float& value) { UsfReadReal(line, value, status_, lineCounter_, dummy); };
    const auto integer = [&](int& value) { UsfReadInt(line, value, status_, lineCounter_); };
    if (usfValueMissing(line, *keyword, lineCounter_)) {
      status_ = true;
      return true;
    }
    switch (*keyword) {
      case UsfKeyword::ARRAY: readType(line); break;
      case UsfKeyword::COIL_LOCATION:
        UsfRead2Reals(line, swapped() ? s_.RxY : s_.RxX, swapped() ? s_.RxX : s_.RxY, status_, lineCounter_);
        break;
      case UsfKeyword::DATE: integer(s_.Date); break;
      case UsfKeyword::DAYTIME: real(s_.Time); break;
      case UsfKeyword::AZIMUTH: real(s_.Azimuth); break;
      case UsfKeyword::DIPOLE_LENGTH: real(s_.DipoleLength); break;
      case UsfKeyword::DUMMY: {
        FixedText<1> character;
        UsfReadText(line, character, status_);
        if (!status_) channel_.file.dummy = character[0];
        break;
      }
      case UsfKeyword::LOCATION: UsfRead3Reals(line, s_.Easting, s_.Northing, s_.Elevation, status_, lineCounter_); break;
      case UsfKeyword::LOOP_SIZE:
        UsfRead2Reals(line, swapped() ? s_.LoopSizeY : s_.LoopSizeX, swapped() ? s_.LoopSizeX : s_.LoopSizeY,
                      status_, lineCounter_);
        break;
      case UsfKeyword::NO_TX_CORNERS:
        if (!readUsfCornerCount(line, channel_, s_.NumCorners, s_.ECORNER, s_.NCORNER, status_, lineCounter_)) {
          return false;
        }
        break;
      case UsfKeyword::OFFSET: real(s_.RxX); break;
      case UsfKeyword::TX_CORNER:
        UsfReadLocation(line, s_.ECORNER.values(), s_.NCORNER.values(), s_.NumCorners, status_, lineCounter_);
        break;
      case UsfKeyword::TX_ELECTRODES: readElectrodes(line); break;
      case UsfKeyword::POINTS: integer(s_.NumPoints); break;
      case UsfKeyword::SOUNDING_NUMBER: integer(soundingNumber_); break;
      case UsfKeyword::SOUNDING_NAME: UsfReadText(line, s_.SoundingName, status_); break;
      case UsfKeyword::INSTRUMENT:
        UsfReadText(line, s_.SystemName, status_);
        s_.AuxFlag9 = toLogical(isUsfGeonicsInstrument(line.view()));
        break;
      case UsfKeyword::LENGTH_UNITS: readUsfLengthUnits<Text10::width>(line, s_.LengthUnit, status_); break;
      case UsfKeyword::SWEEPS: readSweeps(line); break;
      case UsfKeyword::SWEEP_NUMBER: readSweepNumber(line); break;
      case UsfKeyword::VOLTAGE_UNITS: readUsfVoltageUnits(line, s_.DataUnit, status_, lineCounter_); break;
      case UsfKeyword::COIL_SIZE: real(work_.coilArea); break;
      case UsfKeyword::CURRENT: real(work_.current); break;
      case UsfKeyword::FREQUENCY: real(work_.frequency); break;
      case UsfKeyword::RAMP_TIME: real(work_.rampTime); break;
      case UsfKeyword::TIME_DELAY: real(work_.timeDelay); break;
      case UsfKeyword::STATIC: real(s_.Statics); break;
      case UsfKeyword::MODE: UsfReadText(line, s_.SourceMode, status_); break;
      case UsfKeyword::LOOP_TURNS: integer(work_.loopTurns); break;
      case UsfKeyword::SPACING: real(run_.UsfSpacing); break;
      case UsfKeyword::HEIGHT: real(run_.UsfHeight); break;
      default: break;
    }
    return !failed_;
  }

  // The receiver of a grounded wire relative to the electrodes' midpoint: x along the wire (from
  // electrode A towards B, the azimuth's direction), y across it, positive to the right of that
  // direction (east of a wire that runs north).
  void placeGroundedWireReceiver() {
    const double azimuth = static_cast<double>(s_.Azimuth) / kSoundingHeaderDegreesPerRadian;
    const double east = static_cast<double>(s_.Easting) - static_cast<double>(run_.UsfElectrodeEasting);
    const double north = static_cast<double>(s_.Northing) - static_cast<double>(run_.UsfElectrodeNorthing);
    s_.RxX = static_cast<float>(east * std::sin(azimuth) + north * std::cos(azimuth));
    s_.RxY = static_cast<float>(east * std::cos(azimuth) - north * std::sin(azimuth));
  }

  void storeSweepValues() {
    const int k = work_.sweep;
    if (isUsfCoilType(s_.DataType)) {
      s_.AMPS(k) = run_.UsfSpacing;
      s_.FREQ(k) = work_.frequency;
      s_.RAMP(k) = run_.UsfHeight;
      return;
    }
    s_.AREA(k) = work_.coilArea;
    s_.AMPS(k) = work_.current;
    s_.FREQ(k) = work_.frequency;
    s_.RAMP(k) = static_cast<float>(static_cast<double>(work_.rampTime) * kUsfRampMicrosecondsPerSecond);
    s_.TSHIFT(k) = static_cast<float>(static_cast<double>(work_.timeDelay) * kUsfDelayMillisecondsPerSecond);
    s_.NTURNS(k) = work_.loopTurns;
  }

  void finish() {
    if (sameDataType(s_.DataType, kGroundedWireTEM)) placeGroundedWireReceiver();
    if (s_.NumSweeps < 1) {
      if (!makeUsfSweepArrays(s_, 1)) {
        failure(kUsfAllocationMessage);
        status_ = true;
        return;
      }
    }
    // A SWEEPS line after SWEEP_NUMBER may have left the working sweep without an entry.
    if (!sweepExists(work_.sweep, s_.NumSweeps)) {
      status_ = true;
      return;
    }
    storeSweepValues();
    status_ = false;
  }

  SoundingData& s_;
  UsfReadChannel& channel_;
  int& soundingNumber_;
  int& lineCounter_;
  bool& status_;
  StateCommon& run_;
  UsfSweepHeaderValues work_;
  bool lineSeen_ = false;  // a line other than blank lines and comments came before
  bool failed_ = false;    // a failure that ends the header was reported
};

}  // namespace

void UsfReadSounding(SoundingData& sounding, UsfReadChannel& channel, int& soundingNumber, int& lineCounter,
                     bool& status) {
  UsfSoundingHeaderReader(sounding, channel, soundingNumber, lineCounter, status).read();
}

}  // namespace orva
