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

constexpr char kEsc = 27;
constexpr char kFormFeed = 12;
constexpr int kLargestMargin = 39999;
constexpr int kRgbPlanes = 1;

// n in decimal digits, at least width of them (leading zeros).
std::string digits(int n, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, n);
  return text;
}

std::string esc(std::string_view rest) { return std::string(1, kEsc) + std::string(rest); }
std::string lowHigh(int n) { return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)}; }
std::string byteOf(int n) { return std::string(1, static_cast<char>(n & 0xFF)); }

bool resetAtStart() {
  const int option19 = hardcopyOption(19);
  return option19 != -1 && option19 != 0 && option19 != 1;
}
bool resetAtEnd() { return hardcopyOption(19) % 2 != 0; }

struct Offsets {
  double x, y;  // points
};

Offsets pageOffsets() {
  const bool turned = hardcopyOption(5) == 1;
  const double a = hardcopyOption(3), b = hardcopyOption(4);
  return turned ? Offsets{b, a} : Offsets{a, b};
}

void pclSequences(PrinterFileState& s, int lineLength) {
  const DeviceTypes& types = hardcopyState().types;
  const Offsets off = pageOffsets();
  const int h = std::max(0, truncToInt(10.0 * off.x));
  const int v = std::max(0, truncToInt(10.0 * off.y));
  const int bytes = (lineLength + 7) / 8;
  std::string setup = resetAtStart() ? esc("E") : "";
  setup += esc("&a" + digits(h, 4) + "h" + digits(v, 4) + "V");
  setup += esc("*t" + digits(s.Resolution, 3) + "R");
  std::string raster = "*r";
  if (types.printerType >= 12) raster += digits(8 * bytes, 4) + "s";
  if (rasterState().Planes == 3) raster += types.colourKind == kRgbPlanes ? "3u" : "-3u";
  setup += esc(raster + "1A");
  if ((types.family == 9 || types.family == 10) && hardcopyOption(20) != 0) setup += esc("&k3W");
  if (hardcopyOption(24) != 0) setup += esc("*b" + std::to_string(hardcopyOption(24)) + "M");
  s.SetupString = setup;
  std::string end;
  if (types.family == 7 || types.printerType == 32) end += esc("&l" + digits(hardcopyOption(8), 2) + "X");
  end += esc("*rB");
  if (resetAtEnd()) end += esc("E");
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
    s.RowPrefix = esc("[g") + lowHigh(0) + byteOf(pick({{60, 8}, {120, 9}, {180, 11}}, 12));
    s.CountAt = 3;
    return;
  }
  if (family == 5) {
    s.RowPrefix = esc("*") + byteOf(pick({{90, 38}, {120, 33}, {180, 39}}, 40)) + lowHigh(0);
    s.CountAt = 3;
    return;
  }
  std::string command;
  if (r == 60 && family <= 2) command = esc("K");
  else if (r == 80 && family <= 2) command = esc("*") + byteOf(4);
  else if (r == 80) command = esc("K");
  else if (r == 90) command = esc("*") + byteOf(6);
  else if (r == 240) command = esc("Z");
  else command = esc("L");
  s.CountAt = command.size();
  s.RowPrefix = command + lowHigh(0);
}

void colourSelects(PrinterFileState& s) { s.ColourSelect = {esc("r\x04"), esc("r\x01"), esc("r\x02"), esc(std::string_view("r\0", 2))}; }

void dotMatrixSequences(PrinterFileState& s, int lineLength) {
  const DeviceTypes& types = hardcopyState().types;
  const Offsets off = pageOffsets();
  const int pins = types.familyWord1;
  const int bytesPerColumn = pins / 8;
  s.LeftMarginDots = std::clamp(truncToInt(off.x * s.Resolution / 72.0) * bytesPerColumn, 0, kLargestMargin);
  const int feed = std::min(255, truncToInt(3.0 * off.y));
  std::string setup = esc("U") + byteOf(1);
  if (feed > 0) setup += esc("J") + byteOf(feed);
  if (s.PassCount == 1) setup += esc("3") + byteOf(types.familyWord2);
  s.SetupString = setup;
  s.FirstPassSpacing = esc("3") + byteOf(1);
  s.SecondPassSpacing = esc("3") + byteOf(types.familyWord2 - 1);
  dotMatrixRowPrefix(s, types.family, s.Resolution);
  const int columns = lineLength + s.LeftMarginDots / bytesPerColumn;
  s.InitialCount = types.family == 4 ? 3 * columns + 1 : columns;
  colourSelects(s);
  s.PageEndString = esc("2") + (resetAtEnd() ? std::string(1, kFormFeed) : "");
}

void escP2Sequences(PrinterFileState& s) {
  const Offsets off = pageOffsets();
  const int r = s.Resolution;
  const int d = 3600 / r;
  const int h = std::max(0, truncToInt(off.x * r / 72.0));
  const int v = std::max(0, truncToInt(off.y * r / 72.0));
  s.SetupString = esc("@") + esc("(G") + lowHigh(1) + byteOf(1) + esc("(U") + lowHigh(1) + byteOf(d) + esc("(V") + lowHigh(2) + lowHigh(v);
  s.RowPrefix = esc("\\") + lowHigh(h) + esc(".") + byteOf(0) + byteOf(d) + byteOf(d) + byteOf(1) + lowHigh(0);
  s.CountAt = 10;
  s.LineAdvance = esc("(v") + lowHigh(2) + lowHigh(1);
  colourSelects(s);
  s.PageEndString = esc("@") + (resetAtEnd() ? std::string(1, kFormFeed) : "");
}

}  // namespace

void YYPrinterFileWrite(int lineLength, int lineCount) {
  PrinterFileState& s = printerFileState();
  s.LineLength = lineLength;
  s.LineCount = lineCount;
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
