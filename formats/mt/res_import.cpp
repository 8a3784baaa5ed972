#include "formats/mt/res_import.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "util/text_line_reader.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace orva {
namespace {

constexpr std::string_view kResFileFilter = "RES Standard format MT data file|*.RES|";
constexpr std::string_view kResFileTitle = "RES Standard format MT data file";
constexpr int kResLineWidth = 256;
constexpr std::size_t kResMessageWordWidth = 20;  // a word in a message is blank-padded to this width
constexpr int kResColumnWidth = 10;
constexpr std::size_t kResPrefix = 2;  // characters before each header number

using ResLine = std::array<char, kResLineWidth>;

std::string readErrorAt(int line, std::string_view text) {
  return "READ ERROR AT LINE " + formatInteger(line, 4) + ": " + paddedText(text, kResMessageWordWidth);
}

// The number at the start of a header word's field: its longest leading part that reads as one, so a
// unit or a letter after it ("E=356051.5m", "D=20110403Z") is passed over as the fixed fields of the
// format passed it, and a number is never cut short (12.75 stays 12.75). An empty field reads 0, as
// a blank field does; false when the field does not start with a number ("Z:HIGH").
template <class Number>
bool readLeadingNumber(std::string_view field, Number& value) {
  const auto read = [&value](std::string_view part) {
    if constexpr (std::is_same_v<Number, int>) {
      return readInteger(part, value);
    } else {
      return readReal(part, value);
    }
  };
  if (field.empty()) return read(field);
  for (std::size_t length = field.size(); length > 0; --length) {
    if (read(field.substr(0, length))) return true;
  }
  return false;
}

class ResReader {
 public:
  explicit ResReader(std::istream& file) : lines_(file) {}

  MtReading read() {
    MtReading reading;
    reading.message = readHeader(reading.curves.station);
    if (reading.message.empty()) reading.message = readGroups(reading.curves);
    if (reading.message.empty()) completeMtCurves(reading.curves);
    return reading;
  }

 private:
  TextLineResult next() {
    line_.fill(' ');
    ++lineNumber_;
    return lines_.read(line_);
  }
  std::string_view text() const { return {line_.data(), line_.size()}; }
  static bool ended(TextLineResult result) { return result == TextLineResult::kEnd || result == TextLineResult::kReadError; }

  std::string prematureEnd() const { return "PREMATURE END OF FILE AT LINE " + formatInteger(lineNumber_, 4); }

  // Words 2, 4, 5, 6 and 9: date, easting, northing, elevation and azimuth, each the number at the
  // start of its word after the prefix (an elevation of 12.75 is 12.75, not its first four
  // characters; "Z=42.5m" is 42.5).
  std::string readHeader(MtStation& station) {
    if (ended(next())) return prematureEnd();
    int position = 1;
    for (int k = 1; k <= 9; ++k) {
      const std::string_view whole = nextWholeWord(text(), kResLineWidth, position);
      const std::string_view number = whole.substr(std::min(kResPrefix, whole.size()));
      bool read = true;
      switch (k) {
        case 2: read = readLeadingNumber(number, station.date); break;
        case 4: read = readLeadingNumber(number, station.easting); break;
        case 5: read = readLeadingNumber(number, station.northing); break;
        case 6: read = readLeadingNumber(number, station.elevation); break;
        case 9: read = readLeadingNumber(number, station.azimuth); break;
        default: break;
      }
      if (!read) return readErrorAt(lineNumber_, whole);
    }
    return {};
  }

  std::string readGroups(MtCurves& c) {
    for (;;) {
      const TextLineResult result = next();
      if (result == TextLineResult::kReadError) return readErrorAt(lineNumber_, "");
      if (result == TextLineResult::kEnd) return c.points > 0 ? std::string() : prematureEnd();
      if (c.points == kMtImportCapacity) {
        return "MORE THAN " + std::to_string(kMtImportCapacity) + " FREQUENCIES AT LINE " + formatInteger(lineNumber_, 4);
      }
      const auto i = static_cast<std::size_t>(c.points);
      // Columns 1, 3, 4, 6 and 7: frequency, then rho and phase of xy and of yx.
      constexpr std::array<int, 5> kColumns = {1, 3, 4, 6, 7};
      std::array<float, 5> values{};
      for (std::size_t k = 0; k < kColumns.size(); ++k) {
        const std::string_view field = text().substr(static_cast<std::size_t>((kColumns[k] - 1) * kResColumnWidth),
                                                     kResColumnWidth);
        if (!readReal(field, values[k])) return readErrorAt(lineNumber_, field);
      }
      c.frequency[i] = values[0];
      for (std::size_t k = 0; k < 4; ++k) c.value[k][i] = values[k + 1];
      ++c.points;
      for (int skipped = 0; skipped < 2; ++skipped) {
        const TextLineResult rest = next();
        if (rest == TextLineResult::kReadError) return readErrorAt(lineNumber_, "");
        if (rest == TextLineResult::kEnd) return {};
      }
    }
  }

  TextLineReader lines_;
  ResLine line_{};
  int lineNumber_ = 0;
};

}  // namespace

MtPreview& resImportPreview() {
  static MtPreview preview;
  return preview;
}

MtReading readResCurves(std::istream& file) { return ResReader(file).read(); }

void ReadRES(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel) {
  importMtFile({kResFileFilter, kResFileTitle, readResCurves, false}, resImportPreview(), sounding, twin, fileName, cancel);
}

}  // namespace orva
