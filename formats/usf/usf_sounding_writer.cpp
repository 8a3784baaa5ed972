/*
 * Turns one sounding into the text lines of its USF block and hands them to the output channel.
 * Lines of values are built in a Fields object, which puts in the separators and picks the number
 * format, and go out through keyword or line. The sounding and the channel are held by reference,
 * so both must outlive the writer. Float values pass through usfDecimalOf first, so that F15.7
 * rounds the short decimal and not the binary tail of the float. Lines leave in the order of the
 * calls, with no buffering or sorting here.
 */
#include "formats/usf/usf_sounding_writer.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "data/data_type.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace orva {
namespace {

constexpr int kUsfFieldWidth = 15;  // F15.7 and E15.7
constexpr int kUsfFieldDecimals = 7;
constexpr int kUsfIntegerFieldWidth = 12;

struct UsfArrayWordEntry {
  std::string_view dataType;
  std::string_view word;
};

// The types whose word is not their name in upper case.
constexpr UsfArrayWordEntry kUsfArrayWords[] = {
    {kPolarDipoleArray, "COLLINEAR DIPOLE-DIPOLE"}, {kWennerArray, "WENNER"},
    {kPerpendicularArray, "PERPENDICULAR"},         {kSchlumbergerArray, "SCHLUMBERGER"},
    {kDipoleDipoleArray, "DIPOLE-DIPOLE"},          {kSeaBedDipoleDipole, "SEA BED DIPOLE-DIPOLE"},
    {kPoleDipoleArray, "POLE-DIPOLE"},              {kPolePoleArray, "POLE-POLE"},
    {kMagnetotelluricData, "MAGNETOTELLURICS"},     {kControlledSourceMT, "MAGNETOTELLURICS"},
    {kEmConductivityData, "EM CONDUCTIVITY"},
};

constexpr int kUsfMostExponentDecimals = 8;  // 1PE15.8: nine digits, as many as any float needs

// The text reads back as the single-precision value the sounding holds.
bool usfTextHolds(double value, const std::string& text) {
  // The comparison is made in single precision, since that is what a reader stores; a double would
  // differ in digits no reader keeps.
  float back = 0.0f;
  return readReal(text, back) && back == static_cast<float>(value);
}

// The exponent form (1PE15.d) with the fewest decimals that give the value back.
std::string usfExponentField(double value) {
  std::string field;
  // For 2.2888e-5 the tries 2.3, 2.29 and 2.289 (E-05) read back as other floats and the fourth,
  // 2.2888E-05, ends the loop. If no try gives the value back, the one with eight decimals stands.
  for (int decimals = 1; decimals <= kUsfMostExponentDecimals; ++decimals) {
    field = formatExponent(value, kUsfFieldWidth, decimals);
    if (usfTextHolds(value, field)) break;
  }
  return field;
}

}  // namespace

double usfDecimalOf(float value) {
  std::array<char, 32> digits{};
  // Without a precision argument to_chars gives the shortest digits that identify the float, so
  // 120.3f becomes 120.3; parsed again as a double it loses the 0.00000305 a plain cast would
  // carry. The cast value remains as the fallback.
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  double decimal = static_cast<double>(value);
  if (written.ec == std::errc()) std::from_chars(digits.data(), written.ptr, decimal);
  return decimal;
}

std::string usfArrayWordOf(const SoundingData& s) {
  // The segmented types stand outside the table because their word depends on ClosedSource as well
  // as on the type.
  if (sameDataType(s.DataType, kSegmentedWireTEM)) return s.ClosedSource ? "SEGMENTED LOOP TEM" : "SEGMENTED WIRE TEM";
  if (sameDataType(s.DataType, kSegmentedWireLOTEM)) {
    return s.ClosedSource ? "SEGMENTED LOOP LOTEM" : "SEGMENTED WIRE LOTEM";
  }
  for (const UsfArrayWordEntry& entry : kUsfArrayWords) {
    if (sameDataType(s.DataType, entry.dataType)) return std::string(entry.word);
  }
  std::string word(s.DataType.trimmed());
  std::transform(word.begin(), word.end(), word.begin(), toAsciiUpper);
  return word;
}

DataTypeName usfTypeReadBackOf(const SoundingData& s) {
  // MT and CSMT share the word MAGNETOTELLURICS, so both come back as the same type.
  const UsfTypeWord word(usfArrayWordOf(s));
  const UsfTypeWordEntry* entry = usfTypeWordEntry(word);
  return DataTypeName(entry != nullptr ? entry->dataType : word.view());
}

void UsfSoundingWriter::Fields::next() {
  if (!text_.empty()) text_ += ", ";
}

UsfSoundingWriter::Fields& UsfSoundingWriter::Fields::integer(int value) {
  next();
  text_ += formatInteger(value, kUsfIntegerFieldWidth);
  return *this;
}

UsfSoundingWriter::Fields& UsfSoundingWriter::Fields::real(double value) {
  next();
  const std::string field = formatFixed(value, kUsfFieldWidth, kUsfFieldDecimals);
  // Counting does not stop the writing: the value still gets its field, so the line keeps its
  // number of columns.
  if (!std::isfinite(static_cast<float>(value))) channel_.noteUnwritableValue();
  // A value that is not finite keeps the fixed field; NaN equals nothing, so no number of decimals
  // could pass the read-back test.
  text_ += usfTextHolds(value, field) || !std::isfinite(value) ? field : usfExponentField(value);
  return *this;
}

UsfSoundingWriter::Fields& UsfSoundingWriter::Fields::exponent(double value) {
  next();
  // The number of decimals is fixed here; no read-back test chooses it as in real.
  text_ += formatExponent(value, kUsfFieldWidth, kUsfFieldDecimals, 0);
  return *this;
}

UsfSoundingWriter::Fields& UsfSoundingWriter::Fields::mask(Logical masked) { return integer(masked ? 0 : 1); }

UsfSoundingWriter::Fields& UsfSoundingWriter::Fields::text(std::string_view value) {
  next();
  text_ += value;
  return *this;
}

void UsfSoundingWriter::keyword(UsfKeyword keyword, std::string_view value) {
  channel_.writeLine("/" + std::string(usfKeyword(keyword)) + ": " + std::string(value));
}

void UsfSoundingWriter::opening() {
  keyword(UsfKeyword::ARRAY, usfArrayWordOf(s_));
  keywordReal(UsfKeyword::AZIMUTH, s_.Azimuth);
  keywordInteger(UsfKeyword::DATE, s_.Date);
  keywordReal(UsfKeyword::DAYTIME, s_.Time);
}

void UsfSoundingWriter::location() {
  keyword(UsfKeyword::LOCATION, fields().real(s_.Easting).real(s_.Northing).real(s_.Elevation));
}

void UsfSoundingWriter::points() { keywordInteger(UsfKeyword::POINTS, s_.NumPoints); }

void UsfSoundingWriter::name() {
  keyword(UsfKeyword::SOUNDING_NAME, "\"" + std::string(s_.SoundingName.trimmed()) + "\"");
}

void UsfSoundingWriter::lengthUnits() {
  // The match is exact after trimming, so a blank or unknown unit is written as M.
  keyword(UsfKeyword::LENGTH_UNITS, s_.LengthUnit.trimmed() == "(feet)" ? "FEET" : "M");
}

void UsfSoundingWriter::station() {
  location();
  points();
  name();
  lengthUnits();
}

void UsfSoundingWriter::mode() { keyword(UsfKeyword::MODE, s_.SourceMode.view()); }

void UsfSoundingWriter::end() {
  channel_.writeLine("/" + std::string(usfKeyword(UsfKeyword::END)));
  blankLine();
}

void UsfSoundingWriter::columns(std::initializer_list<std::string_view> words) {
  // Built with Fields so that the column words get the same separator as the values below them.
  Fields line(channel_);
  for (const std::string_view word : words) line.text(word);
  channel_.writeLine(line.str());
}

}  // namespace orva
