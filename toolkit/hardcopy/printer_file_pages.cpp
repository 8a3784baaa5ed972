// One page of a printer job from the raster: the set-up, the rows or bands in the printer's
// graphics commands, the page end. A failed write ends the page (the writers report it once).

#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/printer_file_driver.h"
#include "toolkit/hardcopy/raster_state.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace orva {

namespace {

constexpr std::size_t kPrinterLineBuffer = 40000;
constexpr std::uint8_t kJobCarriageReturn = 13;
constexpr std::uint8_t kJobLineFeed = 10;

using JobBytes = std::vector<std::uint8_t>;

bool writeJobText(const std::string& text) {
  if (text.empty()) return outputFailed() == 0;
  return writeImageBytes(JobBytes(text.begin(), text.end()));
}

// Line q of the pass as bytes of 8 dots, the first dot in the most significant bit; with padWhite
// the unused bits of a partial last byte are set.
void printedLineBytes(DotRoutine dot, int q, int lineLength, bool padWhite, JobBytes& row) {
  row.assign(static_cast<std::size_t>((lineLength + 7) / 8), 0);
  for (int p = 0; p < lineLength; ++p) {
    if (dot(p, q)) row[static_cast<std::size_t>(p / 8)] |= static_cast<std::uint8_t>(0x80U >> (p % 8));
  }
  if (padWhite && lineLength % 8 != 0) row.back() |= static_cast<std::uint8_t>(0xFFU >> (lineLength % 8));
}

int usedByteCount(const JobBytes& row) {
  int n = static_cast<int>(row.size());
  while (n > 0 && row[static_cast<std::size_t>(n - 1)] == 0) --n;
  return n;
}

void setRowCount(std::string& prefix, std::size_t at, int count) {
  prefix[at] = static_cast<char>(count & 0xFF);
  prefix[at + 1] = static_cast<char>((count >> 8) & 0xFF);
}

// The passes of a page: planes 0..Planes-1 for PCL, and for the others one pass, or the three
// colour planes 2, 1, 0 and black.
std::vector<int> printerColourPasses(int planes) {
  if (planes == 1) return {0};
  return {2, 1, 0, -1};
}

bool pclPage(DotRoutine dot) {
  PrinterFileState& s = printerFileState();
  const int planes = rasterState().Planes;
  const bool padWhite = planes == 3 && hardcopyState().types.colourKind == kRgbPrinterPlanes;
  const int method = hardcopyOption(24);
  JobBytes row;
  for (int q = 0; q < s.LineCount; ++q) {
    for (int p = 0; p < planes; ++p) {
      s.CurrentPass = p;
      printedLineBytes(dot, q, s.LineLength, padWhite, row);
      const char terminator = p == planes - 1 ? 'W' : 'V';
      std::string command;
      int count = static_cast<int>(row.size());
      if (method == 1 || method == 2) {
        command = YYPclPackRow(row, count, method, terminator);
      } else {
        count = usedByteCount(row);
        char number[16];
        std::snprintf(number, sizeof number, "%03d", count);
        command = std::string("\x1b*b") + number + terminator;
      }
      row.resize(static_cast<std::size_t>(count));
      if (!writeJobText(command) || !writeImageBytes(row)) return false;
    }
  }
  return true;
}

bool escP2Page(DotRoutine dot) {
  PrinterFileState& s = printerFileState();
  const std::vector<int> passes = printerColourPasses(rasterState().Planes);
  JobBytes row, work;
  for (int q = 0; q < s.LineCount; ++q) {
    for (std::size_t k = 0; k < passes.size(); ++k) {
      s.CurrentPass = passes[k];
      if (passes.size() > 1 && !writeJobText(s.ColourSelect[k])) return false;
      printedLineBytes(dot, q, s.LineLength, false, row);
      int count = usedByteCount(row);
      setRowCount(s.RowPrefix, s.CountAt, 8 * count);
      s.RowPrefix[6] = static_cast<char>(YYRunPackRow(row, count, work) ? 1 : 0);
      row.resize(static_cast<std::size_t>(count));
      if (!writeJobText(s.RowPrefix) || !writeImageBytes(row) || !writeImageBytes({kJobCarriageReturn})) return false;
    }
    if (!writeJobText(s.LineAdvance)) return false;
  }
  return true;
}

// The dot-matrix column bytes of dot p for the pass's lines (PrinterPins of them, topmost first,
// 8 to a byte, the topmost in the most significant bit); lines at or past LineCount are blank.
void bandColumnBytes(DotRoutine dot, int p, const std::vector<int>& lines, int lineCount, JobBytes& out) {
  for (std::size_t j = 0; j < lines.size(); j += 8) {
    std::uint8_t byte = 0;
    for (std::size_t b = 0; b < 8; ++b) {
      const int q = lines[j + b];
      if (q < lineCount && dot(p, q)) byte |= static_cast<std::uint8_t>(0x80U >> b);
    }
    out.push_back(byte);
  }
}

// One pass of a band: the row of the pass's lines, sent whole (its initial count first) when it
// does not fit the line buffer, else cut after its last printed dot.
bool dotMatrixRow(DotRoutine dot, const std::vector<int>& lines, bool lastColourPass) {
  PrinterFileState& s = printerFileState();
  const int pins = static_cast<int>(lines.size());
  const bool fits = static_cast<std::int64_t>(s.LineLength - 1) * pins / 8 + s.LeftMarginDots <= static_cast<std::int64_t>(kPrinterLineBuffer);
  if (!fits) {
    setRowCount(s.RowPrefix, s.CountAt, s.InitialCount);
    if (!writeJobText(s.RowPrefix)) return false;
  }
  JobBytes buffer(static_cast<std::size_t>(s.LeftMarginDots), 0);
  buffer.reserve(kPrinterLineBuffer + 3);
  for (int p = 0; p < s.LineLength; ++p) {
    bandColumnBytes(dot, p, lines, s.LineCount, buffer);
    if (!fits && buffer.size() >= kPrinterLineBuffer) {
      if (!writeImageBytes(buffer)) return false;
      buffer.clear();
    }
  }
  if (fits) {
    int count = usedByteCount(buffer);
    YYDotCountSet(count);
    buffer.resize(static_cast<std::size_t>(count), 0);
    if (!writeJobText(s.RowPrefix)) return false;
  }
  if (!writeImageBytes(buffer)) return false;
  return lastColourPass ? writeImageBytes({kJobCarriageReturn, kJobLineFeed}) : writeImageBytes({kJobCarriageReturn});
}

bool dotMatrixPage(DotRoutine dot) {
  PrinterFileState& s = printerFileState();
  const int pins = hardcopyState().types.familyWord1;
  const int bandLines = pins * s.PassCount;
  const std::vector<int> passes = printerColourPasses(rasterState().Planes);
  std::vector<int> lines(static_cast<std::size_t>(pins));
  for (int band = 0; band * bandLines < s.LineCount; ++band) {
    for (int k = 1; k <= s.PassCount; ++k) {
      if (s.PassCount == 2 && !writeJobText(k == 1 ? s.FirstPassSpacing : s.SecondPassSpacing)) return false;
      for (int j = 0; j < pins; ++j) lines[static_cast<std::size_t>(j)] = band * bandLines + (k - 1) + s.PassCount * j;
      for (std::size_t c = 0; c < passes.size(); ++c) {
        s.CurrentPass = passes[c];
        if (passes.size() > 1 && !writeJobText(s.ColourSelect[c])) return false;
        if (!dotMatrixRow(dot, lines, c + 1 == passes.size())) return false;
      }
    }
  }
  return true;
}

// Method 1: a repeat count 0..255 and the byte, for count + 1 equal bytes.
void pclRunLengthPairs(const JobBytes& row, int count, JobBytes& out) {
  for (int i = 0; i < count;) {
    int n = 1;
    while (i + n < count && n < 256 && row[static_cast<std::size_t>(i + n)] == row[static_cast<std::size_t>(i)]) ++n;
    out.push_back(static_cast<std::uint8_t>(n - 1));
    out.push_back(row[static_cast<std::size_t>(i)]);
    i += n;
  }
}

}  // namespace

void packBitsRow(const std::uint8_t* bytes, int count, bool splitLongRuns, std::vector<std::uint8_t>& out) {
  const auto runAt = [&](int j) {
    int n = 1;
    while (j + n < count && n < 128 && bytes[j + n] == bytes[j]) ++n;
    return n;
  };
  // A repeat starts at j: three equal bytes, or two that end the row.
  const auto repeatAt = [&](int j) {
    const int n = runAt(j);
    return n >= 3 || (n == 2 && j + 2 == count);
  };
  int i = 0;
  while (i < count) {
    if (repeatAt(i)) {
      int n = runAt(i);
      const bool exactly129 = n == 128 && i + 128 < count && bytes[i + 128] == bytes[i] && (i + 129 >= count || bytes[i + 129] != bytes[i]);
      if (splitLongRuns && exactly129) n = 127;
      out.push_back(static_cast<std::uint8_t>(1 - n));
      out.push_back(bytes[i]);
      i += n;
      continue;
    }
    const int start = i;
    do {
      ++i;
    } while (i < count && i - start < 128 && !repeatAt(i));
    out.push_back(static_cast<std::uint8_t>(i - start - 1));
    out.insert(out.end(), bytes + start, bytes + i);
  }
}

std::string YYPclPackRow(std::vector<std::uint8_t>& row, int& count, int method, char terminator) {
  JobBytes packed;
  if (method == 1) {
    pclRunLengthPairs(row, count, packed);
  } else {
    packBitsRow(row.data(), count, false, packed);
  }
  row = std::move(packed);
  count = static_cast<int>(row.size());
  return "*b" + std::to_string(count) + terminator;
}

bool YYRunPackRow(std::vector<std::uint8_t>& row, int& count, std::vector<std::uint8_t>& work) {
  work.clear();
  packBitsRow(row.data(), count, true, work);
  if (static_cast<int>(work.size()) >= count) return false;
  row.swap(work);
  count = static_cast<int>(row.size());
  return true;
}

void YYDotCountSet(int& byteCount) {
  PrinterFileState& s = printerFileState();
  const DeviceTypes& types = hardcopyState().types;
  int value = byteCount;
  if (types.familyWord1 == 24) {
    byteCount = (byteCount + 2) / 3 * 3;
    value = types.family == 4 ? byteCount + 1 : byteCount / 3;
  }
  setRowCount(s.RowPrefix, s.CountAt, value);
}

void YYPrinterPageWrite(int slot, DotRoutine dot) {
  (void)slot;  // the writers write the output file's slot
  PrinterFileState& s = printerFileState();
  if (!writeJobText(s.SetupString)) return;
  const int family = hardcopyState().types.family;
  const bool whole = family >= 7 ? pclPage(dot) : (family == 6 ? escP2Page(dot) : dotMatrixPage(dot));
  if (whole) writeJobText(s.PageEndString);
}

}  // namespace orva
