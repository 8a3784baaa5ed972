// The control sequences of a printer job by printer family: set-up, row prefix, page end, the
// pass spacing of interleaved dot-matrix bands and the colour selection.

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/printer_file_driver.h"
#include "toolkit/hardcopy/raster_state.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace orva {

namespace {

constexpr char kPrinterEsc = 27;
// Ends the page after the last sequence of a dot-matrix or ESC/P2 job when the reset at the end is
// asked for.
constexpr char kPrinterFormFeed = 12;
// Upper bound of LeftMarginDots, which despite its name counts bytes: columns times bytes per
// column.
constexpr int kLargestMarginBytes = 39999;

// n in decimal digits, at least width of them (leading zeros).
std::string decimalDigits(int n, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, n);
  return text;
}

std::string escSequence(std::string_view rest) { return std::string(1, kPrinterEsc) + std::string(rest); }
// Low byte first, bits above 16 dropped: 300 becomes 0x2C 0x01.
std::string lowHighBytes(int n) { return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)}; }
std::string singleByte(int n) { return std::string(1, static_cast<char>(n & 0xFF)); }

// Option 19 holds both reset choices: 0 none, 1 and -1 only at the end, 2 only at the start, 3
// both. The end is the odd values, and -1 % 2 is -1, so it counts as odd too.
bool printerResetAtStart() {
  const int option19 = hardcopyOption(19);
  return option19 != -1 && option19 != 0 && option19 != 1;
}
bool printerResetAtEnd() { return hardcopyOption(19) % 2 != 0; }

struct PrinterOffsets {
  double x, y;  // points
};

// On a turned page the offsets of options 3 and 4 change places.
PrinterOffsets printerPageOffsets() {
  const bool turned = hardcopyOption(5) == 1;
  const double a = hardcopyOption(3), b = hardcopyOption(4);
  return turned ? PrinterOffsets{b, a} : PrinterOffsets{a, b};
}

void pclSequences(PrinterFileState& s, int lineLength) {
  const DeviceTypes& types = hardcopyState().types;
  const PrinterOffsets off = printerPageOffsets();
  // Tenths of a point: an offset of 36 points gives 0360. Negative offsets become 0, as the
  // sequence is written without a sign.
  const int h = std::max(0, truncToInt(10.0 * off.x));
  const int v = std::max(0, truncToInt(10.0 * off.y));
  const int bytes = (lineLength + 7) / 8;
  // The reset comes first because it would undo any setting sent before it.
  std::string setup = printerResetAtStart() ? escSequence("E") : "";
  setup += escSequence("&a" + decimalDigits(h, 4) + "h" + decimalDigits(v, 4) + "V");
  setup += escSequence("*t" + decimalDigits(s.Resolution, 3) + "R");
  std::string raster = "*r";
  // The width is that of whole bytes: 1001 pixels take 126 bytes, so 1008 is sent.
  if (types.printerType >= 12) raster += decimalDigits(8 * bytes, 4) + "s";
  if (rasterState().Planes == 3) raster += types.colourKind == kRgbPrinterPlanes ? "3u" : "-3u";
  // The pieces share one escape prefix: lower-case letters continue the command and the capital
  // ends it, so 1A has to stay last.
  setup += escSequence(raster + "1A");
  if ((types.family == 9 || types.family == 10) && hardcopyOption(20) != 0) setup += escSequence("&k3W");
  if (hardcopyOption(24) != 0) setup += escSequence("*b" + std::to_string(hardcopyOption(24)) + "M");
  s.SetupString = setup;
  std::string end;
  if (types.family == 7 || types.printerType == 32) end += escSequence("&l" + decimalDigits(hardcopyOption(8), 2) + "X");
  end += escSequence("*rB");
  if (printerResetAtEnd()) end += escSequence("E");
  s.PageEndString = end;
}

// The dot-matrix row command of the family at resolution r, and where its count goes.
void dotMatrixRowPrefix(PrinterFileState& s, int family, int r) {
  auto pick = [r](std::initializer_list<std::pair<int, int>> rows, int other) {
    for (const auto& [resolution, m] : rows) {
      if (resolution == r) return m;
    }
    return other;
  };
  if (family == 4) {
    // The count is bytes 3 and 4, straight after the three bytes of the command; the density byte
    // follows it.
    s.RowPrefix = escSequence("[g") + lowHighBytes(0) + singleByte(pick({{60, 8}, {120, 9}, {180, 11}}, 12));
    s.CountAt = 3;
    return;
  }
  if (family == 5) {
    s.RowPrefix = escSequence("*") + singleByte(pick({{90, 38}, {120, 33}, {180, 39}}, 40)) + lowHighBytes(0);
    s.CountAt = 3;
    return;
  }
  std::string command;
  if (r == 60 && family <= 2) command = escSequence("K");
  else if (r == 80 && family <= 2) command = escSequence("*") + singleByte(4);
  else if (r == 80) command = escSequence("K");
  else if (r == 90) command = escSequence("*") + singleByte(6);
  else if (r == 240) command = escSequence("Z");
  else command = escSequence("L");
  // The count follows the command, so its place depends on the command's length: 2 after ESC K, 3
  // after ESC * with its mode byte.
  s.CountAt = command.size();
  s.RowPrefix = command + lowHighBytes(0);
}

// The last selection ends in a zero byte, so its length is given; a plain literal would stop
// before that byte.
void colourSelectSequences(PrinterFileState& s) { s.ColourSelect = {escSequence("r\x04"), escSequence("r\x01"), escSequence("r\x02"), escSequence(std::string_view("r\0", 2))}; }

void dotMatrixSequences(PrinterFileState& s, int lineLength) {
  const DeviceTypes& types = hardcopyState().types;
  const PrinterOffsets off = printerPageOffsets();
  // Must be at least 8, as the margin is divided by bytesPerColumn below; 24 pins give 3 bytes.
  const int pins = types.familyWord1;
  const int bytesPerColumn = pins / 8;
  // 36 points at 180 dots an inch are 90 columns, so 270 bytes with 24 pins.
  s.LeftMarginDots = std::clamp(truncToInt(off.x * s.Resolution / 72.0) * bytesPerColumn, 0, kLargestMarginBytes);
  // Three feed units to a point; the count is one byte, so the feed stops at 255, reached at 85
  // points.
  const int feed = std::min(255, truncToInt(3.0 * off.y));
  std::string setup = escSequence("U") + singleByte(1);
  if (feed > 0) setup += escSequence("J") + singleByte(feed);
  if (s.PassCount == 1) setup += escSequence("3") + singleByte(types.familyWord2);
  s.SetupString = setup;
  s.FirstPassSpacing = escSequence("3") + singleByte(1);
  // The two passes of an interleaved band advance by 1 and familyWord2 - 1, together the spacing a
  // single pass uses.
  s.SecondPassSpacing = escSequence("3") + singleByte(types.familyWord2 - 1);
  dotMatrixRowPrefix(s, types.family, s.Resolution);
  const int columns = lineLength + s.LeftMarginDots / bytesPerColumn;
  // Family 4 counts bytes, including the density byte that follows the count: 100 columns give
  // 301. The others count columns.
  s.InitialCount = types.family == 4 ? 3 * columns + 1 : columns;
  colourSelectSequences(s);
  s.PageEndString = escSequence("2") + (printerResetAtEnd() ? std::string(1, kPrinterFormFeed) : "");
}

void escP2Sequences(PrinterFileState& s) {
  const PrinterOffsets off = printerPageOffsets();
  const int r = s.Resolution;
  // The unit in 1/3600 inch: 360 dots an inch give 10, 720 give 5.
  const int d = 3600 / r;
  const int h = std::max(0, truncToInt(off.x * r / 72.0));
  const int v = std::max(0, truncToInt(off.y * r / 72.0));
  // The unit is set before the vertical position, because v is counted in that unit.
  s.SetupString = escSequence("@") + escSequence("(G") + lowHighBytes(1) + singleByte(1) + escSequence("(U") + lowHighBytes(1) + singleByte(d) + escSequence("(V") + lowHighBytes(2) + lowHighBytes(v);
  s.RowPrefix = escSequence("\\") + lowHighBytes(h) + escSequence(".") + singleByte(0) + singleByte(d) + singleByte(d) + singleByte(1) + lowHighBytes(0);
  // Four bytes of horizontal position, two of ESC . and four parameters come before the count.
  s.CountAt = 10;
  s.LineAdvance = escSequence("(v") + lowHighBytes(2) + lowHighBytes(1);
  colourSelectSequences(s);
  s.PageEndString = escSequence("@") + (printerResetAtEnd() ? std::string(1, kPrinterFormFeed) : "");
}

}  // namespace

// Resolution and PassCount of the state and the printer's types must be set before this call, as
// the sequences are derived from them.
void YYPrinterFileWrite(int lineLength, int lineCount) {
  PrinterFileState& s = printerFileState();
  s.LineLength = lineLength;
  s.LineCount = lineCount;
  // Cleared for every family, since PCL sets no RowPrefix and only ESC/P2 sets LineAdvance;
  // otherwise an earlier job's values would stay.
  s.SetupString.clear();
  s.RowPrefix.clear();
  s.LineAdvance.clear();
  s.LeftMarginDots = 0;
  const int family = hardcopyState().types.family;
  if (family >= 7) {
    pclSequences(s, lineLength);
  } else if (family == 6) {
    escP2Sequences(s);
  } else {
    dotMatrixSequences(s, lineLength);
  }
}

}  // namespace orva
