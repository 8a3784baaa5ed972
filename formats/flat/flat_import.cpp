#include "formats/flat/flat_import.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/error_bars.h"
#include "data/file_command_steps.h"
#include "data/names_in_files.h"
#include "dialogs/file_choice.h"
#include "formats/flat/flat_sounding_steps.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"
#include "util/text_line_reader.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace orva {
namespace {

constexpr int kFlatLineNumberWidth = 5;  // the line number of a read-error message

// title|patterns;patterns in lower case|: the files of either case are offered.
std::string flatFilter(std::string_view title, std::string_view patterns) {
  std::string lower(patterns);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return toAsciiLower(c); });
  return std::string(title) + "|" + std::string(patterns) + ";" + lower + "|";
}

std::string bareNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The head of the file for the preview; false when it cannot be read.
bool readPreview(const std::string& path, std::string& preview) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  preview.assign(kFlatPreviewBytes, ' ');
  in.read(preview.data(), static_cast<std::streamsize>(kFlatPreviewBytes));
  if (in.bad()) return false;
  preview.resize(static_cast<std::size_t>(in.gcount()));
  std::replace(preview.begin(), preview.end(), '\0', ' ');
  // Old Mac line ends (a return alone) shown as lines, as the rows are read (util/text_line_reader.h).
  if (textLineEnd(preview) == '\r') std::replace(preview.begin(), preview.end(), '\r', '\n');
  return true;
}

}  // namespace

bool chooseFlatFile(std::string_view title, FlatFile& file, std::string_view patterns) {
  return chooseFlatFile(flatFilter(title, patterns), title, file);
}

bool chooseFlatFile(std::string_view filter, std::string_view title, FlatFile& file) {
  file.path.clear();
  if (!chooseFileInDialog(filter, title, true, file.path) || file.path.isBlank()) return false;
  const std::string path(file.path.trimmed());
  file.bareName = bareNameOf(path);
  if (file.bareName.empty()) return false;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    LibMessage("FILE NOT FOUND: " + path);  // with the folder typed, where the file was looked for
    return false;
  }
  if (!readableAsFile(path, file.bareName)) return false;
  if (std::filesystem::file_size(path, error) == 0 && !error) {
    LibMessage("FILE HAS NO LENGTH:" + file.bareName);
    return false;
  }
  if (!readPreview(path, file.preview)) {
    LibMessage("CANNOT OPEN FILE: " + file.bareName);
    return false;
  }
  return true;
}

namespace flat_detail {
namespace {

// lines: the lines read, the last of them the one too long to hold or the one refused (for the
// reason given).
bool passEndedWell(const FlatFile& file, FlatPassEnd end, int lines, std::string_view refusal) {
  if (end == FlatPassEnd::LineTooLong) return refuseFlatLine(file, lines, overLongLineReason());
  if (end == FlatPassEnd::SeparationRefused) return refuseFlatLine(file, lines, refusal);
  if (end != FlatPassEnd::ReadError) return true;
  LibMessage("READ ERROR AT LINE " + formatInteger(lines + 1, kFlatLineNumberWidth) + " OF " + file.bareName);
  return false;
}

// "Column 5 is past the end of its lines (at most 4 words)" when lines were dropped for too few
// words and columns in use lie past the end of them all; empty otherwise.
std::string columnsPastTheEnd(const FlatLayout& layout, const FlatCount& count) {
  const int words = count.shortLineWords;
  if (words <= 0) return {};
  std::vector<int> beyond;
  for (const int column : layout.columns) {
    if (column > words) beyond.push_back(column);
  }
  if (layout.textColumn > words) beyond.push_back(layout.textColumn);
  if (beyond.empty()) return {};
  std::sort(beyond.begin(), beyond.end());
  beyond.erase(std::unique(beyond.begin(), beyond.end()), beyond.end());
  std::string text = beyond.size() == 1 ? "Column " : "Columns ";
  for (std::size_t k = 0; k < beyond.size(); ++k) {
    if (k > 0) text += k + 1 == beyond.size() ? " and " : ", ";
    text += std::to_string(beyond[k]);
  }
  return text + (beyond.size() == 1 ? " is" : " are") + " past the end of its lines (at most " +
         std::to_string(words) + (words == 1 ? " word)" : " words)");
}

// "No data found in file: " with the file's name (or the member's own text), then the first line
// that could not be read and why, or the columns past the end of every line where that is why.
std::string noDataText(const FlatFile& file, const FlatLayout& layout, const FlatCount& count,
                       std::string_view noData) {
  std::string text = noData.empty() ? "No data found in file: " + file.bareName : std::string(noData);
  const std::string pastTheEnd = columnsPastTheEnd(layout, count);
  const FlatDroppedLine& first = count.firstUnread;
  if (first.line > 0 && !(first.reason == FlatDropReason::TooFewWords && !pastTheEnd.empty())) {
    text += "\rFirst line not read: " + describeDroppedLine(first);
  }
  if (!pastTheEnd.empty()) text += "\r" + pastTheEnd;
  return text;
}

}  // namespace

int scanRowsAsked(const FlatFile& file, const FlatLayout& layout, std::ifstream& stream, FlatScanRoutine row,
                  std::string_view noData) {
  stream.open(std::string(file.path.trimmed()), std::ios::binary);
  if (!stream.is_open()) {
    LibMessage("CANNOT OPEN FILE: " + file.bareName);
    return -1;
  }
  const FlatCount count = scanFlatRows(stream, layout, row);
  if (!passEndedWell(file, count.end, count.lines, count.refusal)) return -1;
  if (count.rows == 0) {
    LibMessage(noDataText(file, layout, count, noData));
    return -1;
  }
  if (count.droppedCount > 0) {
    bool cancelled = true;
    LibConfirm("Lines not read from " + file.bareName + ":\r\n" + describeDroppedLines(count) +
                   "Import the other " + std::to_string(count.rows) + " rows?",
               cancelled);
    if (cancelled) return -1;
  }
  return count.rows;
}

int countRowsAsked(const FlatFile& file, const FlatLayout& layout, std::ifstream& stream, std::string_view noData) {
  return scanRowsAsked(file, layout, stream, [](const FlatScanRow&) { return true; }, noData);
}

bool storeRows(const FlatFile& file, const FlatLayout& layout, int rows, std::ifstream& stream, FlatRowRoutine row) {
  stream.clear();
  stream.seekg(0);
  int lastLine = 0;
  int stored = 0;
  const FlatPassEnd end = storeFlatRows(stream, layout, rows, [&](int k, int line, std::span<const float> values) {
    lastLine = line;
    stored = k;
    return row(k, line, values);
  });
  if (end == FlatPassEnd::Stopped) return false;
  // A line refused now was not in the first pass: the file changed, as told below.
  if (end != FlatPassEnd::SeparationRefused && !passEndedWell(file, end, lastLine, {})) return false;
  if (stored != rows) {  // the file changed between the passes
    LibMessage("READ ERROR AT LINE " + formatInteger(lastLine + 1, kFlatLineNumberWidth) + " OF " + file.bareName);
    return false;
  }
  return true;
}

void allocationFailed(std::string_view routine) { LibMessage("CANNOT ALLOCATE ARRAY IN " + std::string(routine)); }

void finishSounding(const FlatFile& file, SoundingRecord& copy) {
  FileNameField bare;
  bare.assign(file.bareName);
  copy.SoundingName = nameField<Name24::width>(nameAfterFile(bare));
  copy.ResponseValid = kFalse;
  copy.ResolutionPresent = kFalse;
  copy.EquivalencePresent = kFalse;
  copy.InStep = kFalse;
}

}  // namespace flat_detail

void FlatRows::add(int line, std::span<const float> values) {
  lines_.push_back(line);
  values_.insert(values_.end(), values.begin(), values.begin() + static_cast<std::ptrdiff_t>(width_));
}

bool readFlatRows(const FlatFile& file, const FlatLayout& layout, std::string_view noData, FlatRows& rows) {
  std::ifstream stream;
  const int count = flat_detail::countRowsAsked(file, layout, stream, noData);
  if (count < 0) return false;
  rows = FlatRows(layout.columns.size());
  return flat_detail::storeRows(file, layout, count, stream, [&](int, int line, std::span<const float> values) {
    rows.add(line, values);
    return true;
  });
}

void acceptFlatSounding(const FlatFile& file, SoundingRecord& copy, SoundingRecord& sounding) {
  flat_detail::finishSounding(file, copy);
  const std::string errorBarNote = applyErrorBarRule(copy);
  sounding = std::move(copy);
  if (!errorBarNote.empty()) LibMessage(errorBarNote);
}

}  // namespace orva
