/*
 * Turns text and numbers into the records of the plot file. The number writers all pass through
 * writeFields, which builds one line and hands it to YYPsWrite for compression, while YYPsWriteRaw
 * goes past the compression; both end in writeRecord, which adds the optional leading blank and
 * cuts to the record length. The scaling comes from the shared hardcopy state at the moment of the
 * call, so it has to be set before a point is written.
 */
#include "toolkit/hardcopy/postscript_records.h"

#include "base/fixed_format.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace orva {

namespace {

constexpr int kLeadingBlank = 1;
constexpr int kWidestField = 40;

void writeRecord(std::string_view record) {
  if (psLeadingBlankMode() == kLeadingBlank) {
    constexpr std::array<std::byte, 1> kBlank{std::byte{' '}};
    YYPlotBytes(kPlotFileSlot, kBlank, 1);
  }
  // The blank byte of mode 1 is written apart and does not count towards the 255 characters.
  const std::string_view cut = record.substr(0, kPsRecordLength);
  YYPROU(kPlotFileSlot, cut, static_cast<int>(cut.size()));
}

void writeFields(std::initializer_list<double> values, std::string_view op) {
  std::string record;
  for (const double value : values) {
    record += ' ';  // a full field (-99999.99) would otherwise run into the one before
    record += psNumberField(value);
  }
  record += ' ';
  record += op;
  YYPsWrite(record);
}

}  // namespace

int& psLeadingBlankMode() {
  static int mode = 2;
  return mode;
}

std::string psNumberField(double value, int width, int decimals) {
  // An infinity or NaN has no PostScript number form and is written as zero.
  if (!std::isfinite(value)) value = 0.0;
  std::string field = formatFixed(value, width, decimals);
  // Widens the field one character at a time until the asterisks go: -1234567.5 needs 11
  // characters, so 9 and 10 fail first.
  for (int wider = width + 1; field.front() == '*' && wider <= kWidestField; ++wider) {
    field = formatFixed(value, wider, decimals);
  }
  if (decimals == 2 && field.size() >= 2 && field.compare(field.size() - 2, 2, "00") == 0) field.back() = ' ';
  return field;
}

std::string psCompressed(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  bool blank = false;
  for (const char c : text) {
    if (c == ' ') {
      // A blank is only remembered here and written before the next other character, which drops
      // trailing blanks; with an empty result it is not remembered, which drops leading ones.
      blank = !result.empty();
      continue;
    }
    if (blank) result += ' ';
    blank = false;
    result += c;
  }
  return result;
}

// The cut comes before the compression, so blanks that are later dropped still count towards the
// 255.
void YYPsWrite(std::string_view text) { writeRecord(psCompressed(text.substr(0, kPsRecordLength))); }

void YYPsWriteRaw(std::string_view text) { writeRecord(text); }

void YYPsWriteValue(float v, std::string_view op) { writeFields({v}, op); }

void YYPsWritePoint(float x, float y, std::string_view op) {
  const HardcopyState& h = hardcopyState();
  writeFields({x * h.ScaleX, y * h.ScaleY}, op);
}

void YYPsWritePointTurned(float a, float b, std::string_view op) {
  const HardcopyState& h = hardcopyState();
  writeFields({a * h.ScaleY, b * h.ScaleX}, op);
}

void YYPsWriteTriple(float a, float b, float c, std::string_view op) { writeFields({a, b, c}, op); }

}  // namespace orva
