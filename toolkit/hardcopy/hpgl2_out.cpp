/*
 * Turns drawing data into the text of HP-GL/2 instructions and hands it to the shared writers:
 * encoded polylines go through YYHpglRaw, the other instructions through YYHpglCommand. Nothing is
 * kept between calls; the input is the arguments, the vertex buffers and option 6.
 */
#include "toolkit/hardcopy/hpgl2_out.h"

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hpgl_out.h"

#include <algorithm>
#include <array>

namespace orva {

namespace {

constexpr std::string_view kPolylineHead = "PE7";
// An instruction that holds more than this starts a new one before the next point.
constexpr std::size_t kPolylineSplit = 246;
constexpr int kPenColourModeOption = 6;
constexpr int kRowValues = 16;

// The base-32 form of a delta in the 7-bit encoding: sign in the lowest bit, digits 63 + (v mod
// 32) while more follow, the last digit 95 + v.
void appendEncoded(std::string& text, long long delta) {
  // Doubling leaves the lowest bit free for the sign. A delta of 20 gives v = 40, written as 63 +
  // 8 = 71 and then 95 + 1 = 96; -3 gives 7, the single character 102; zero gives 95.
  auto v = static_cast<unsigned long long>(delta >= 0 ? 2 * delta : 2 * -delta + 1);
  while (v >= 32) {
    text += static_cast<char>(63 + v % 32);
    v /= 32;
  }
  text += static_cast<char>(95 + v);
}

}  // namespace

void hpgl2Record(std::initializer_list<std::string> fields) {
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : " ") + field;
  YYHpglCommand("CO\"" + text + "\";");
}

void YYHpgl2Polyline(std::size_t count) {
  const VertexBuffers& v = vertexBuffers();
  std::string text(kPolylineHead);
  if (count >= 2) {
    HpglUserPoint last = hpglUserPointOf(v.VertexX[0], v.VertexY[0]);
    for (std::size_t k = 1; k < count; ++k) {
      const HpglUserPoint point = hpglUserPointOf(v.VertexX[k], v.VertexY[k]);
      std::string encoded;
      appendEncoded(encoded, point.x - last.x);
      appendEncoded(encoded, point.y - last.y);
      // A delta of up to 32760 takes at most four characters, so 246 plus a pair of 8 and the
      // semicolon is just 255; the second test covers longer pairs. A pair is not divided between
      // instructions.
      if (text.size() > kPolylineSplit || text.size() + encoded.size() + 1 > kHpgl2LongestPolyline) {
        YYHpglRaw(text + ";");
        text = kPolylineHead;
      }
      text += encoded;
      last = point;
    }
  }
  YYHpglRaw(text + ";");
}

void YYHpgl2PenColour(int pen, int red, int green, int blue) {
  std::array<int, 3> c{red, green, blue};
  const int mode = hardcopyOption(kPenColourModeOption);
  const bool black = std::all_of(c.begin(), c.end(), [](int x) { return x < 10; });
  const bool white = std::all_of(c.begin(), c.end(), [](int x) { return x > 245; });
  // In mode 2, (5, 5, 5) becomes (250, 250, 250) while (0, 0, 200) stays, because all three
  // components must be near the same end.
  if (mode == 1 || (mode == 2 && (black || white))) {
    for (int& x : c) x = 255 - x;
  }
  YYHpglCommand("PC" + hpglField(pen, 4) + " " + hpglField(c[0], 3) + " " + hpglField(c[1], 3) + " " + hpglField(c[2], 3));
}

void YYHpgl2PatternRows(std::int32_t pattern) {
  const auto inked = ~static_cast<std::uint32_t>(pattern);
  for (int row = 0; row < 2; ++row) {
    std::string line;
    // The lowest bit comes first: row 0 takes bits 0 to 15, row 1 bits 16 to 31.
    for (int k = 0; k < kRowValues; ++k) line += ((inked >> (kRowValues * row + k)) & 1U) != 0 ? "1," : "0,";
    if (row == 1) line.back() = ';';
    YYHpglCommand(line);
  }
}

}  // namespace orva
