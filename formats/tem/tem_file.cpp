/*
 * Turns fixed-column text into a sounding record and back. AscioTEM settles the path and then
 * either lets TemFileReader fill a copy of the sounding, which replaces the original only on
 * success, or sends the lines built by temFileLines to disk. The reader works strictly line by
 * line: the first line picks one of four layouts, the layout decides how the header lines are cut,
 * and the gate table follows in one shared format. Both directions share the codes behind
 * temFileCodes(), which reading fills and writing uses. The column numbers in the reader and the
 * widths in temFileLines describe the same layout, so a change to one needs the matching change in
 * the other.
 */
#include "formats/tem/tem_file.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/error_bars.h"
#include "data/sounding_pair.h"
#include "formats/tem/tem_lines.h"
#include "formats/tem/tem_text_output.h"
#include "toolkit/core/file_kind.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

namespace orva {
namespace {

constexpr std::size_t kTemFileRecordWidth = 80;
constexpr int kLowestCode = 37;
constexpr int kHighestCode = 58;
constexpr int kGeonicsCode2 = 37;

struct LoopCode {
  std::string_view code;
  std::string_view dataType;
};
// Used in both directions: headerLine1 turns a code into the data type, and temFileLines turns the
// data type back into a code. A code or type that is not listed leaves the existing value
// standing.
constexpr std::array<LoopCode, 3> kLoopCodes{{{"TLHZ", kFixedLoopTEM}, {"CLHZ", kCentralLoopTEM}, {"COHZ", kCoincidentLoopTEM}}};
// The instruments a first line names by their four-letter code, and the system names they set.
struct Instrument {
  std::string_view code;
  std::string_view systemName;
};
constexpr std::string_view kGeonicsCode = "GEON";
constexpr std::string_view kSirotemCode = "SIRO";
constexpr std::string_view kZongeCode = "ZONG";
constexpr std::string_view kBisonCode = "BISN";
constexpr std::string_view kGeonicsName = "Geonics";
constexpr std::string_view kGeonicsDataUnit = "(nV/m^2)";
constexpr std::string_view kZongeName = "Zonge GDP-16";
// Searched only for the standard form. The tagged forms set their code and system name directly in
// headerLine1.
constexpr std::array<Instrument, 7> kInstruments{{{kGeonicsCode, kGeonicsName},
                                                  {"PHOE", "Phoenix"},
                                                  {"CRON", "Crone"},
                                                  {kSirotemCode, "Sirotem MK-3"},
                                                  {kZongeCode, kZongeName},
                                                  {"LOTM", "Lotem"},
                                                  {kBisonCode, "Bison"}}};

enum class TemForm { Standard, Geonics, Sirotem, Zonge };

// One sweep as the file gives it.
struct TemSweep {
  float amps = 0.0f, ramp = 0.0f, freq = 0.0f, area = 0.0f, tshift = 0.0f;
  int code1 = 0, code2 = 0;
  // Counted over the whole file, not within the sweep: with 20 gates in sweep 1 and 15 in sweep 2
  // the values are 20 and 35.
  int lastGate = 0;  // NSET
};

// The cast to unsigned char matters because toupper is undefined for a negative char, which a byte
// above 127 can be.
std::string temUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Columns count from 1, as in the layout. The line must reach at least to column - 1, since substr
// throws std::out_of_range when it starts beyond the end.
std::string temField(const std::string& line, int column, int width) {
  return line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width));
}

// What the reader found: a message to show (empty: none) decides that the sounding stays as it was.
class TemFileReader {
 public:
  TemFileReader(std::istream& in, std::string name) : lines_(in, kTemFileRecordWidth), name_(std::move(name)) {}

  bool read(SoundingRecord& copy, bool& status);

 private:
  bool line(std::string& text);  // false after the premature-end message
  bool fail(std::string_view what, int number);
  // Returns false with the message already shown, so callers chain fields with || or && and stop
  // at the first one that does not parse.
  bool real(const std::string& text, int column, int width, float& value) {
    return readReal(temField(text, column, width), value) || readError();
  }
  bool integer(const std::string& text, int column, int width, int& value) {
    return readInteger(temField(text, column, width), value) || readError();
  }
  bool readError() { return fail("READ ERROR AT LINE ", lines_.lineNumber()); }
  bool headerLine1(const std::string& text, SoundingRecord& copy);
  bool standardSweep(const std::string& text, TemSweep& sweep);

  TemLineReader lines_;
  std::string name_;
  // Chosen by headerLine1 and fixed from then on; read() branches on it for each header block
  // whose layout differs.
  TemForm form_ = TemForm::Standard;
  std::string instrument_;
  std::array<TemSweep, kTemFileSweeps> sweeps_{};
  bool failed_ = false;
};

// Shows only the first failure, so one bad file gives one message. The result is false in every
// case, which lets callers write "return fail(...)".
bool TemFileReader::fail(std::string_view what, int number) {
  if (!failed_) LibMessage(std::string(what) + formatInteger(number, 5) + ": " + name_);
  failed_ = true;
  return false;
}

// For lines that must exist. The number reported is one past lineNumber(), because the line that
// could not be had is the next one; readError() uses lineNumber() itself for a line already in
// hand.
bool TemFileReader::line(std::string& text) {
  if (lines_.next(text)) return true;
  if (lines_.failed()) return fail("READ ERROR AT LINE ", lines_.lineNumber() + 1);
  return fail("PREMATURE END OF FILE AT LINE;", lines_.lineNumber() + 1);
}

// Decides the layout first, since the columns of the coordinates and even their presence depend on
// it. It then sets the system name, loop kind and instrument code, which later steps of read() and
// the writer rely on.
bool TemFileReader::headerLine1(const std::string& text, SoundingRecord& copy) {
  if (text.find("DWELK") != std::string::npos) {
    form_ = TemForm::Geonics;
  } else if (text.find("MOLVERT") != std::string::npos) {
    form_ = TemForm::Sirotem;
  } else if (text.find("BRASK-Z") != std::string::npos) {
    form_ = TemForm::Zonge;
  }
  TemFileCodes& codes = temFileCodes();
  const std::string loop = temField(text, 16, 4);
  // Start from the sounding's own values. Only the standard and Geonics forms read and store them;
  // the other two forms carry no coordinates here, so the sounding keeps its own.
  float elevation = copy.Elevation, easting = copy.Easting, northing = copy.Northing;
  float ignored = 0.0f;
  switch (form_) {
    case TemForm::Standard:
      if (!real(text, 20, 10, elevation) || !real(text, 38, 13, easting) || !real(text, 51, 13, northing)) return false;
      instrument_ = temField(text, 32, 4);
      if (const auto known = std::find_if(kInstruments.begin(), kInstruments.end(),
                                          [&](const Instrument& i) { return i.code == instrument_; });
          known != kInstruments.end()) {
        copy.SystemName.assign(known->systemName);
      } else if (instrument_ != "    ") {  // a file that names no instrument (as written before any read) is no doubt
        LibMessage("FILE MAY NOT BE BRASK COMPATIBLE\r\nWILL CONTINUE TO ATTEMPT READING: " + name_);
      }
      break;
    case TemForm::Geonics:
      if (!real(text, 20, 10, elevation) || !real(text, 36, 13, easting) || !real(text, 49, 13, northing)) return false;
      instrument_ = kGeonicsCode;
      copy.SystemName.assign(kGeonicsName);
      break;
    case TemForm::Sirotem: {
      // The two numbers are not kept, but they must still parse: a malformed field here fails the
      // read.
      if (!real(text, 20, 10, ignored) || !real(text, 30, 10, ignored)) return false;
      instrument_ = kSirotemCode;
      copy.SystemName.assign(temField(text, 74, 4) == "MK-2" ? "Sirotem MK-2" : "Sirotem MK-3");
      break;
    }
    case TemForm::Zonge:
      if (!real(text, 20, 10, ignored)) return false;
      instrument_ = kZongeCode;
      copy.SystemName.assign(kZongeName);
      break;
  }
  if (instrument_ == kGeonicsCode) copy.DataUnit.assign(kGeonicsDataUnit);
  // Assigned for each file, so a flag left from an earlier Geonics sounding is cleared when
  // another instrument is read.
  copy.AuxFlag9 = toLogical(instrument_ == kGeonicsCode);
  if (form_ == TemForm::Standard || form_ == TemForm::Geonics) {
    copy.Elevation = elevation;
    copy.Easting = copy.ModelReal1 = easting;
    copy.Northing = copy.ModelReal2 = northing;
  }
  copy.SoundingName.assign(temUpper(temField(text, 6, 8)));
  codes.loop = loop;
  codes.instrument = instrument_;
  for (const LoopCode& c : kLoopCodes)
    if (loop == c.code) copy.DataType.assign(c.dataType);
  return true;
}

// The columns are those sweepLine writes: five blanks, five reals of width 10, then two integers
// of width 5, ending at column 65. It serves the first sweep of the standard form and the later
// sweeps of any form.
bool TemFileReader::standardSweep(const std::string& text, TemSweep& sweep) {
  return real(text, 6, 10, sweep.amps) && real(text, 16, 10, sweep.ramp) && real(text, 26, 10, sweep.freq) &&
         real(text, 36, 10, sweep.area) && real(text, 46, 10, sweep.tshift) && integer(text, 56, 5, sweep.code1) &&
         integer(text, 61, 5, sweep.code2);
}

// Fills copy step by step and returns false after a message on failure; the caller must then
// discard copy, which may be partly changed. status is set false once the gate table is reached,
// and counts only if the result is true.
bool TemFileReader::read(SoundingRecord& copy, bool& status) {
  TemFileCodes& codes = temFileCodes();
  std::string text;
  if (!lines_.next(text) && !lines_.failed()) return fail("PREMATURE END OF FILE AT LINE;", 2);  // an empty file
  if (lines_.failed()) return readError();
  if (!headerLine1(text, copy)) return false;
  if (!line(text) || !line(text) || !line(text)) return false;  // lines 2, 3 and 4
  TemSweep& first = sweeps_[0];
  if (form_ != TemForm::Standard) {
    std::string line5;
    if (!line(line5)) return false;
    codes.text1 = temField(text, 6, 30);
    codes.text2 = temField(line5, 6, 30);
    if (!real(text, 46, 10, first.area) || !real(line5, 46, 10, first.freq)) return false;
  }
  float ignored = 0.0f;
  float x = 0.0f;
  switch (form_) {
    case TemForm::Standard: {
      if (!line(text) || !standardSweep(text, first)) return false;
      // A character other than T or F, in either case, leaves the value as it was, so a line
      // without flags does not reset them.
      const auto flag = [](char c, Logical& value) {
        const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (u == 'T' || u == 'F') value = toLogical(u == 'T');
      };
      // Index 66 is column 67 and index 68 is column 69: the writer puts a blank, the first flag,
      // a blank and the second flag after the 65 columns of the sweep line.
      flag(text[66], copy.AuxFlag4);
      Logical second = toLogical(codes.sweepFlag2);
      flag(text[68], second);
      codes.sweepFlag2 = isTrue(second);
      break;
    }
    case TemForm::Geonics:
      if (!line(text) || !real(text, 6, 10, first.amps) || !real(text, 16, 10, x) || !real(text, 26, 10, first.ramp) ||
          !real(text, 36, 10, ignored) || !real(text, 46, 10, first.tshift) || !integer(text, 56, 5, first.code1) ||
          !integer(text, 61, 5, first.code2))
        return false;
      // Fills in codes the file leaves at zero or below. The second code becomes 37; the first
      // becomes 1, but only when the otherwise unused second number is above zero.
      if (first.code2 <= 0) first.code2 = kGeonicsCode2;
      if (x > 0.0f && first.code1 <= 0) first.code1 = 1;
      break;
    case TemForm::Sirotem:
      // std::ref makes the loop write into the members themselves; a braced list of plain TemSweep
      // values would hold const copies. The fields are 11 wide here, not 10.
      for (TemSweep& s : {std::ref(sweeps_[0]), std::ref(sweeps_[1])}) {
        if (!line(text) || !real(text, 6, 11, s.amps) || !real(text, 17, 11, s.ramp) || !real(text, 28, 11, s.freq) ||
            !real(text, 39, 11, s.area) || !real(text, 50, 11, s.tshift) || !integer(text, 61, 5, s.code1) ||
            !integer(text, 66, 5, s.code2))
          return false;
      }
      break;
    case TemForm::Zonge:
      if (!line(text) || !real(text, 6, 10, first.amps) || !real(text, 16, 10, ignored) || !real(text, 26, 10, first.ramp))
        return false;
      break;
  }
  // Same four numbers, different order: the standard and Geonics forms put the second loop size
  // last, Zonge puts it second. The Sirotem form has no such line and goes straight to the column
  // heading.
  if (form_ == TemForm::Standard || form_ == TemForm::Geonics) {
    if (!line(text) || !real(text, 6, 10, copy.LoopSizeX) || !real(text, 16, 10, copy.RxX) ||
        !real(text, 26, 10, copy.RxY) || !real(text, 36, 10, copy.LoopSizeY))
      return false;
  } else if (form_ == TemForm::Zonge) {
    if (!line(text) || !real(text, 6, 10, copy.LoopSizeX) || !real(text, 16, 10, copy.LoopSizeY) ||
        !real(text, 26, 10, copy.RxX) || !real(text, 36, 10, copy.RxY))
      return false;
  }
  if (!line(text)) return false;  // the column heading

  // The gates, sweeps parted by a line of zeros (a blank line reads so).
  std::vector<std::array<float, 3>> gates;  // time (ms), voltage, error (percent)
  int sweepCount = 1;
  int k = 1;
  status = false;
  // The gate limit is tested before next(), so no line beyond the 90th gate is consumed. Running
  // out of lines here is the normal end of the table and not an error.
  while (static_cast<int>(gates.size()) < kTemFileGates && lines_.next(text)) {
    int index = 0;
    std::array<float, 3> gate{};
    if (!integer(text, 1, 5, index) || !real(text, 6, 13, gate[0]) || !real(text, 19, 13, gate[1]) ||
        !real(text, 32, 13, gate[2]))
      return false;
    // A separator must be followed by a sweep line, so a file that ends right after one fails the
    // read, unless three sweeps have already been taken, when the loop simply stops.
    if (index == 0 && gate[0] == 0.0f && gate[1] == 0.0f) {
      if (++k > kTemFileSweeps) break;
      TemSweep& next = sweeps_[static_cast<std::size_t>(k - 1)];
      if (!line(text) || !standardSweep(text, next)) return false;
      // A sweep without positive current and area, or a Geonics one without a second code, ends
      // the table. The gates read so far are kept, and sweepCount does not include the rejected
      // sweep.
      if (next.amps <= 0.0f || next.area <= 0.0f || (instrument_ == kGeonicsCode && next.code2 <= 0)) break;
      sweepCount = k;
      // Starts at the previous sweep's last gate, so a sweep that gets no gates of its own can be
      // recognised after the loop.
      next.lastGate = static_cast<int>(gates.size());
      continue;
    }
    gates.push_back(gate);
    sweeps_[static_cast<std::size_t>(k - 1)].lastGate = static_cast<int>(gates.size());
  }
  // next() gives false both at the end of the file and on a stream error; failed() tells them
  // apart, so a table cut short by an error is not accepted as complete.
  if (lines_.failed()) return fail("READ ERROR AT LINE ", lines_.lineNumber() + 1);
  if (gates.empty()) {
    LibMessage("No data found in file: " + name_);
    return false;
  }
  // Drops trailing sweeps that hold no gates: last gates of 20, 35 and 35 bring the count from 3
  // to 2. The first sweep is never dropped.
  while (sweepCount > 1 && sweeps_[static_cast<std::size_t>(sweepCount - 1)].lastGate <=
                               sweeps_[static_cast<std::size_t>(sweepCount - 2)].lastGate)
    --sweepCount;

  copy.NumSystem = copy.NumSystemH = copy.NumCorners = 0;
  copy.ResponseValid = copy.ResolutionPresent = copy.EquivalencePresent = copy.InStep = kFalse;
  copy.RhoUnit.assign("(ohm-m)");
  copy.LengthUnit.assign("(meters)");
  copy.NumAbscissae = copy.NumGraphs = copy.NumComponents = 1;
  copy.VoltCurrent = kFalse;
  copy.NumShifts = 0;
  copy.NumSweeps = sweepCount;
  // Must be set before the allocation below, which sizes SVOLT by it.
  copy.NumPoints = static_cast<int>(gates.size());
  int allocation = 0;
  AllocDataArrays(copy, 1, 1, allocation);
  if (allocation != 0 || !copy.SVOLT.allocate(copy.NumPoints, 1)) {
    LibMessage("ALLOCATION FAILED IN AscioTEM: " + name_);
    return false;
  }
  for (int j = 1; j <= copy.NumPoints; ++j) {
    const auto& g = gates[static_cast<std::size_t>(j - 1)];
    copy.TIME(j, 1) = g[0];
    copy.VOLTS(j, 1) = g[1];
    copy.UVOLTS(j, 1) = g[2];
    copy.LMASK(j, 1) = kFalse;
  }
  for (int s = 1; s <= sweepCount; ++s) {
    const TemSweep& w = sweeps_[static_cast<std::size_t>(s - 1)];
    copy.AMPS(s) = w.amps;
    copy.RAMP(s) = w.ramp;
    copy.FREQ(s) = w.freq;
    copy.AREA(s) = w.area;
    copy.TSHIFT(s) = w.tshift;
    copy.SweepWork1(s) = static_cast<float>(w.code1);
    copy.SweepWork2(s) = static_cast<float>(w.code2);
    copy.NSET(s) = w.lastGate;
    // temFileLines writes NTURNS times AMPS for the sweeps after the first, so 1 here makes their
    // current come out again as it was read.
    copy.NTURNS(s) = 1;
  }
  // Gives 2, 4 and 6 for sweeps 1, 2 and 3.
  for (int s = 1; s <= std::max(copy.NumComponents, sweepCount); ++s) copy.KCALC(s) = 2 * std::min(s, 3);
  copy.LOGDAT(1) = kTrue;
  // Comes after the gate loop, because the errors must already be in the record when they are
  // judged.
  copy.WeightMisfit = toLogical(errorBarsUsable(copy));
  const std::string errorBarNote = errorBarGapNote(copy);
  if (!errorBarNote.empty()) LibMessage(errorBarNote);
  return true;
}

// On failure neither sounding nor status is touched, so status keeps the true that AscioTEM set
// beforehand. The move into sounding happens only after read() has accepted the whole file.
void readTemFile(SoundingRecord& sounding, const std::string& path, bool& status) {
  const std::string name = temBareName(path);
  std::ifstream in;
  if (!openTemInput(path, in)) return;
  SoundingRecord copy = sounding;
  bool readStatus = true;
  TemFileReader reader(in, name);
  if (!reader.read(copy, readStatus)) return;
  sounding = std::move(copy);
  status = readStatus;
}

// Coerces a code into 37..58 as the writer writes it.
int writtenCode(float code, int outside) {
  // The cast cuts the fraction off before the range test, so 58.9 counts as 58 and is kept, while
  // 36.9 becomes 36 and gives way to the outside value.
  const int c = static_cast<int>(code);
  return c < kLowestCode || c > kHighestCode ? outside : c;
}

// Sweep k's value of a per-sweep array; 0 where the sounding has no such sweep (a sounding of
// another kind written as a .TEM file).
template <class T>
T ofSweep(const RecordArray<T>& a, int k) {
  // k counts from 1; only the upper bound is tested, so a k below 1 must not be passed.
  return k <= a.size() ? a(k) : T{};
}

// The current is passed separately because the caller may scale it; the other values come straight
// from sweep k. The result is 65 characters wide as long as each number fits its field.
std::string sweepLine(float amps, const SoundingData& s, int k, int code1, int code2) {
  std::string line(5, ' ');
  for (float v : {amps, ofSweep(s.RAMP, k), ofSweep(s.FREQ, k), ofSweep(s.AREA, k), ofSweep(s.TSHIFT, k)})
    line += formatFixed(v, 10, 3);
  return line + formatInteger(code1, 5) + formatInteger(code2, 5);
}

// Whether the file was written.
bool writeTemFile(const SoundingRecord& sounding, std::string path) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    bool overwrite = false;
    LibAsk("File " + temBareName(path) + " exists. Overwrite?", overwrite);
    if (!overwrite && !temPathOrChosen({}, kTemFileFilter, kTemFileTitle, false, path)) return false;
  }
  int failedLine = 0;
  const std::vector<std::string> lines = temFileLines(sounding, temFileCodes());
  switch (writeTemTextFile(path, lines, failedLine)) {
    case TemTextWrite::Written: return true;
    case TemTextWrite::CannotOpen:
      LibMessage("CANNOT OPEN FILE: " + temBareName(path) + notAFileReasonAt(path));
      return false;
    case TemTextWrite::WriteFailed: LibMessage("WRITE ERROR AT LINE;" + formatInteger(failedLine, 5)); return false;
  }
  return false;
}

}  // namespace

// One object for the whole process, built on the first call. Access to its members is not
// synchronised, so reads and writes of files belong on one thread.
TemFileCodes& temFileCodes() {
  static TemFileCodes codes;
  return codes;
}

// Builds the text without touching the sounding or the disk, but it does have a side effect: the
// loop code it settles on is stored in the held codes. codes may be that same held object, as it
// is when writeTemFile calls; the loop code is therefore worked out in a local copy first.
std::vector<std::string> temFileLines(const SoundingRecord& s, const TemFileCodes& codes) {
  TemFileCodes& held = temFileCodes();
  std::string loop = codes.loop;
  for (const LoopCode& c : kLoopCodes)
    if (sameDataType(s.DataType, c.dataType)) loop = c.code;
  held.loop = loop;
  // Cuts or pads to exactly the given width, so that a short or long name cannot shift the columns
  // after it.
  const auto text = [](std::string_view t, int width) {
    std::string out(t.substr(0, static_cast<std::size_t>(width)));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
  };
  std::vector<std::string> lines;
  // Puts the name at column 6, the loop code at 16, elevation at 20, instrument at 32, easting at
  // 38 and northing at 51, where headerLine1 looks for them in the standard form.
  lines.push_back("     " + text(s.SoundingName.view(), 8) + "  " + text(loop, 4) + formatFixed(s.Elevation, 10, 3) + "  " +
                  text(codes.instrument, 4) + "  " + formatFixed(s.Easting, 13, 4) + formatFixed(s.Northing, 13, 4));
  lines.emplace_back(55, ' ');
  lines.emplace_back(50, ' ');
  lines.push_back("     " + text(codes.text1, 30) + "     " + text(codes.text2, 30));
  const int sweeps = std::max(s.NumSweeps, 1);
  // A first code outside 37..58 is written as 0 and a second one as 58: codes of 12 and 12 come
  // out as 0 and 58.
  lines.push_back(sweepLine(ofSweep(s.AMPS, 1), s, 1, writtenCode(ofSweep(s.SweepWork1, 1), 0),
                            writtenCode(ofSweep(s.SweepWork2, 1), kHighestCode)) +
                  " " + (isTrue(s.AuxFlag4) ? "T" : "F") + " " + (codes.sweepFlag2 ? "T" : "F"));
  lines.push_back("     " + formatFixed(s.LoopSizeX, 10, 3) + formatFixed(s.RxX, 10, 3) + formatFixed(s.RxY, 10, 3) +
                  formatFixed(s.LoopSizeY, 10, 3));
  // Chooses the heading text only. The voltages are written unscaled either way, and the reader
  // passes over the heading without looking at it.
  const bool muV = codes.instrument == kZongeCode || codes.instrument == kSirotemCode || codes.instrument == kBisonCode;
  lines.emplace_back(muV ? "      No.    TIME (msec)      muV/AMP" : "   No.      TIME (msec)     nV/m**2");
  // The size test keeps the loop from reading past UVOLTS when the flag is on but the array is
  // shorter than the points.
  const bool errors = isTrue(s.WeightMisfit) && s.UVOLTS.size() >= s.NumPoints;
  int k = 1;
  for (int i = 1; i <= s.NumPoints; ++i) {
    std::string data = formatInteger(i, 5) + formatExponent(s.TIME(i, 1), 13, 4) + formatExponent(s.VOLTS(i, 1), 13, 4);
    if (errors) data += formatExponent(double{s.UVOLTS(i, 1)}, 13, 4);  // percent, as held
    lines.push_back(std::move(data));
    // The empty line is the separator read() recognises, and k is raised first so that the sweep
    // line describes the sweep that follows. With NSET of 20, 35 and 50, sweep 2 is announced
    // after gate 20 and sweep 3 after gate 35; nothing follows gate 50. Being a loop, it also
    // announces several sweeps in a row when their last gates coincide.
    while (k < sweeps && i >= ofSweep(s.NSET, k)) {
      lines.emplace_back();
      ++k;
      lines.push_back(sweepLine(static_cast<float>(ofSweep(s.NTURNS, k)) * ofSweep(s.AMPS, k), s, k,
                                static_cast<int>(ofSweep(s.SweepWork1, k)), static_cast<int>(ofSweep(s.SweepWork2, k))));
    }
  }
  return lines;
}

void AscioTEM(SoundingRecord& sounding, std::string_view path, bool write, bool& status) {
  // Set before anything can fail, so a cancelled dialog or a failed read returns true without
  // further code.
  status = true;
  std::string name;
  if (!temPathOrChosen(path, kTemFileFilter, kTemFileTitle, !write, name)) return;
  if (write) {
    status = !writeTemFile(sounding, name);
  } else {
    readTemFile(sounding, name, status);
  }
}

}  // namespace orva
