/*
 * Turns HP-GL instructions into text and passes them to the output file. The move, record, point
 * and angle writers build a line from fixed-width fields, hpglWriteLine cuts and compacts it, and
 * YYHpglRaw writes the result. Labels go round that path, so blanks inside their text survive.
 * What is written depends on shared state: the scale factors in hardcopyState, the leading-blank
 * mode kept here, and option 18, without which the picture records are silently skipped.
 */
#include "toolkit/hardcopy/hpgl_out.h"

#include "base/fixed_format.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace orva {

namespace {

constexpr std::size_t kHpglLineLength = 50;

long long hpglLargestIn(int width) {
  long long v = 1;
  for (int k = 0; k < width; ++k) v *= 10;
  return v - 1;
}

void hpglWriteLine(std::string_view line) { YYHpglRaw(hpglCompacted(line.substr(0, std::min(line.size(), kHpglLineLength)))); }

constexpr int kUserPointDigits = 6;

std::string hpglUserPoint(float x, float y) {
  const HpglUserPoint point = hpglUserPointOf(x, y);
  return hpglField(point.x, kUserPointDigits) + hpglField(point.y, kUserPointDigits);
}

}  // namespace

HpglUserPoint hpglUserPointOf(float x, float y) {
  const HardcopyState& h = hardcopyState();
  const auto limited = [](double value) {
    return std::clamp<long long>(truncToInt(value), -hpglLargestIn(kUserPointDigits - 1), hpglLargestIn(kUserPointDigits));
  };
  return {limited(static_cast<double>(x * h.ScaleX)), limited(static_cast<double>(y * h.ScaleY))};
}

int& hpglLeadingBlankMode() {
  static int mode = 2;
  return mode;
}

// The first two characters are copied unexamined, so the mnemonic must stand at the very start of
// the line. "PU   100   200" becomes "PU100 200"; a blank is added only once another character
// follows, which drops trailing ones.
std::string hpglCompacted(std::string_view line) {
  std::string out(line.substr(0, std::min<std::size_t>(2, line.size())));
  std::size_t at = out.size();
  while (at < line.size() && line[at] == ' ') ++at;
  bool blank = false;
  for (; at < line.size(); ++at) {
    if (line[at] == ' ') {
      blank = true;
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += line[at];
  }
  return out;
}

// A minus sign takes one column, so the lower limit has one digit less: width 6 holds -99999 to
// 999999.
std::string hpglField(long long value, int width) {
  const long long high = hpglLargestIn(width);
  const long long low = -hpglLargestIn(width - 1);
  return formatInteger(std::clamp(value, low, high), width);
}

// The decimal point takes a column too: width 10 with 4 decimals holds -9999.9999 to 99999.9999.
// NaN and infinities are written as 0.
std::string hpglRealField(double value, int width, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double high = static_cast<double>(hpglLargestIn(width - 1)) / scale;
  const double low = -static_cast<double>(hpglLargestIn(width - 2)) / scale;
  return formatFixed(std::isfinite(value) ? std::clamp(value, low, high) : 0.0, width, decimals);
}

void YYHpglRaw(std::string_view text) {
  if (hpglLeadingBlankMode() == 1) {
    const std::byte blank{' '};
    YYPlotBytes(kPlotFileSlot, std::span(&blank, 1), 1);
  }
  YYPROU(kPlotFileSlot, text, static_cast<int>(text.size()));
}

void YYHpglCommand(std::string_view text) { hpglWriteLine(text); }

void YYHpglMove(std::string_view mnemonic, float x, float y) { hpglWriteLine(std::string(mnemonic) + hpglUserPoint(x, y)); }

void YYHpglRecord(int n, bool reset, long long a, long long b, long long c) {
  if (hardcopyOption(kHpglPictureRecordOption) == 0) return;
  std::string line = "SC-" + std::to_string(n);
  // With n = 1 and the reset the line has 4 + 9 + 6 + 6 + 19 = 44 characters, within the 50 that
  // hpglWriteLine keeps.
  line += hpglField(a, n == 1 ? 9 : 6) + hpglField(b, 6) + hpglField(c + kHpglUserUnits, 6);
  if (reset) line += " ;" + std::string(kHpglScaleReset);
  hpglWriteLine(line);
}

void YYHpglPoint(float x, float y) {
  if (hardcopyOption(kHpglPictureRecordOption) == 0) return;
  hpglWriteLine("SC-9" + hpglUserPoint(x, y) + hpglField(0, 6));
}

void YYHpglAngles(float r1, float r2) {
  if (hardcopyOption(kHpglPictureRecordOption) == 0) return;
  hpglWriteLine("SC-9" + hpglRealField(r1, 10, 4) + hpglRealField(r2, 10, 4) + hpglField(0, 6));
}

void YYHpglLabel(std::string_view text) {
  const std::string_view head = hpglLeadingBlankMode() == 1 ? " LB" : "LB";
  YYPlotBytes(kPlotFileSlot, std::as_bytes(std::span(head.data(), head.size())), static_cast<int>(head.size()));
  YYPROU(kPlotFileSlot, text, static_cast<int>(text.size()));
}

}  // namespace orva
