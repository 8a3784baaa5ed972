#include "formats/tem/prt_conversion.h"

#include "base/fixed_format.h"
#include "formats/tem/tem_lines.h"
#include "formats/tem/tem_text_output.h"
#include "toolkit/core/file_kind.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::size_t kPrtRecordWidth = 80;
constexpr int kPrtValuesPerLine = 5;
constexpr int kPrtValueWidth = 15;
constexpr int kPrtImpliedDecimals = 5;
constexpr int kPrtOutputPerLine = 25;
// The fewest bytes a curve's block takes: its "VERTICAL SCALE:" line with its line end.
constexpr std::int64_t kPrtLeastCurveBytes = 16;

// The n-th word (from 1) of a line, whole; empty when the line has fewer.
std::string prtWord(const std::string& line, int n) {
  std::size_t at = 0;
  for (int k = 1;; ++k) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) return {};
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (k == n) return line.substr(at, end - at);
    at = end;
  }
}

// A count from the whole word; 0 when it is no integer.
int prtCount(const std::string& w) {
  int value = 0;
  return readInteger(w, value) ? value : 0;
}

std::string outputPath(const std::string& path) {
  std::filesystem::path out(path);
  std::string extension = out.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  if (extension == ".PRT") out.replace_extension(out.extension().string() == ".prt" ? ".txt" : ".TXT");
  return out.string();
}

class PrtReader {
 public:
  // fileBytes: the file's size, which bounds what its counts may ask for.
  PrtReader(std::istream& in, std::string name, std::int64_t fileBytes)
      : lines_(in, kPrtRecordWidth), name_(std::move(name)), fileBytes_(fileBytes) {}
  // The axis and the curves; false after a message.
  bool read(std::vector<double>& axis, std::vector<std::vector<double>>& curves);

 private:
  bool premature() { return prematureAt(lines_.lineNumber() + 1); }
  bool prematureAt(int line) {
    LibMessage("PREMATURE END OF FILE AT LINE;" + formatInteger(line, 5) + ": " + name_);
    return false;
  }
  // Whether the file is large enough for m curves of n points: every curve's block but the last
  // whole, its "VERTICAL SCALE:" line and its lines of five values (each at least its line end),
  // the last at least its "VERTICAL SCALE:"; and a block's lines within the file. Counts beyond
  // that would size memory for values the file cannot hold.
  bool holds(std::int64_t m, std::int64_t n) const {
    const std::int64_t linesPerBlock = (n + kPrtValuesPerLine - 1) / kPrtValuesPerLine;
    const std::int64_t lastBlockBytes = kPrtLeastCurveBytes - 1;
    return linesPerBlock <= fileBytes_ && fileBytes_ >= lastBlockBytes &&
           m - 1 <= (fileBytes_ - lastBlockBytes) / (kPrtLeastCurveBytes + linesPerBlock);
  }
  bool next(std::string& line) { return lines_.next(line); }
  // n values, five per line; false at the end of the file. A line that is no numbers ends the block.
  bool values(std::vector<double>& into, bool& endOfFile);

  TemLineReader lines_;
  std::string name_;
  std::int64_t fileBytes_;
};

bool PrtReader::values(std::vector<double>& into, bool& endOfFile) {
  std::string line;
  const int n = static_cast<int>(into.size());
  for (int i = 0; i < n;) {
    if (!next(line)) {
      endOfFile = true;
      return false;
    }
    for (int k = 0; k < kPrtValuesPerLine && i < n; ++k, ++i) {
      float value = 0.0f;
      if (!readReal(std::string_view(line).substr(static_cast<std::size_t>(k * kPrtValueWidth), kPrtValueWidth),
                    kPrtImpliedDecimals, value))
        return false;
      into[static_cast<std::size_t>(i)] = value;
    }
  }
  return true;
}

bool PrtReader::read(std::vector<double>& axis, std::vector<std::vector<double>>& curves) {
  std::string line;
  std::string unit;
  int m = 0;
  for (int k = 1; k <= 7; ++k) {
    if (!next(line)) return premature();
    if (k == 3) unit = prtWord(line, 4).substr(0, 4);
    if (k == 6) m = prtCount(prtWord(line, 1));
  }
  if (m <= 0 || !holds(m, 0)) return prematureAt(6);
  int n = 0;
  for (;;) {
    if (!next(line)) return premature();
    if (line.find("DATA POINTS") == std::string::npos) continue;
    n = prtCount(prtWord(line, 1));
    break;
  }
  if (n <= 0 || !holds(m, n)) return prematureAt(lines_.lineNumber());
  if (!next(line)) return premature();
  const bool frequency = unit.find("HZ") != std::string::npos;
  try {
    axis.assign(static_cast<std::size_t>(n), 0.0);
    curves.assign(static_cast<std::size_t>(m), std::vector<double>(static_cast<std::size_t>(n), 0.0));
  } catch (const std::bad_alloc&) {
    axis = {};
    curves = {};
    LibMessage("ALLOCATION FAILED IN ModallIn: " + name_);
    return false;
  }
  int blocks = 0;
  int taken = 0;
  while (taken < m) {
    if (!next(line)) return premature();
    bool endOfFile = false;
    if (line.find("TIME SCALE:") != std::string::npos) {
      if (!values(axis, endOfFile)) {
        if (endOfFile) return premature();
        LibMessage("READ ERROR AT LINE " + formatInteger(lines_.lineNumber(), 5) + ": " + name_);
        return false;
      }
    } else if (line.find("VERTICAL SCALE:") != std::string::npos) {
      if (frequency && ++blocks % 2 == 0) continue;
      values(curves[static_cast<std::size_t>(taken++)], endOfFile);
      if (endOfFile && taken < m) return premature();
    }
  }
  return true;
}

}  // namespace

void ModallIn(std::string_view given, bool& cancel) {
  cancel = true;
  std::string path;
  if (!temPathOrChosen(given, kPrtFileFilter, kPrtFileTitle, true, path)) return;
  const std::string name = temBareName(path);
  std::ifstream in;
  if (name.empty() || !openTemInput(path, in)) return;
  std::error_code sizeError;
  const std::uintmax_t bytes = std::filesystem::file_size(path, sizeError);
  std::vector<double> axis;
  std::vector<std::vector<double>> curves;
  PrtReader reader(in, name, sizeError ? 0 : static_cast<std::int64_t>(std::min<std::uintmax_t>(bytes, INT64_MAX)));
  if (!reader.read(axis, curves)) return;
  const std::string output = outputPath(path);
  std::error_code error;
  if (std::filesystem::equivalent(output, path, error) || output == path) {
    LibMessage("Cannot open file: " + temBareName(output));
    return;
  }
  std::vector<std::string> lines{std::string(kPrtHeading)};
  for (std::size_t i = 0; i < axis.size(); ++i) {
    std::string record = formatExponent(axis[i], kPrtValueWidth, 5);
    int inLine = 1;
    for (const std::vector<double>& curve : curves) {
      if (inLine == kPrtOutputPerLine) {
        lines.push_back(std::move(record));
        record.clear();
        inLine = 0;
      }
      record += formatExponent(curve[i], kPrtValueWidth, 5);
      ++inLine;
    }
    lines.push_back(std::move(record));
  }
  int failedLine = 0;
  if (writeTemTextFile(output, lines, failedLine) != TemTextWrite::Written)
    LibMessage("Cannot open file: " + temBareName(output) + notAFileReasonAt(output));
}

}  // namespace orva
