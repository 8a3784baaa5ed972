// Geometry files (see geometry_file.h).

#include "dialogs/dataentry/geometry_file.h"

#include "base/fixed_format.h"
#include "dialogs/dataentry/geom_factor.h"
#include "toolkit/core/error_state.h"
#include "toolkit/grid/grid_file_writer.h"
#include "util/file_kind_check.h"
#include "util/text_line_reader.h"

#include <algorithm>
#include <fstream>

namespace orva {
namespace {

// Reads and writes grid columns as text records of fixed-width fields. readGeometryFile and
// geometryFileText are the column routines called with kGeometryFormat, so a change to the general
// reader or writer reaches geometry files too. Reading fills the columns with a preset, overwrites
// it row by row until a line or field ends the data, then counts the leading acceptable rows.
// Writing takes two calls: columnFileText builds and checks the complete text in memory, then
// writeGeometryFile puts it on disk.
constexpr float kGeometryPreset = -999.0f;
constexpr std::string_view kGeometryOpenFailure = "CANNOT OPEN FILE: ";
constexpr std::string_view kGeometryWriteFailure = "CANNOT WRITE FILE: ";
constexpr std::string_view kGeometryReadFailure = "the file cannot be read from this line on";

// Field k (from 0) of a record, blank-padded to its width.
std::string geometryField(std::string_view record, int k, int width) {
  // Field 1 of width 10 starts at offset 10. The bounds test below is needed because substr throws
  // when the start lies past the record's end; a missing field comes back as blanks.
  const std::size_t start = static_cast<std::size_t>(k * width);
  std::string field(static_cast<std::size_t>(width), ' ');
  if (start < record.size()) {
    const std::string_view part = record.substr(start, static_cast<std::size_t>(width));
    std::copy(part.begin(), part.end(), field.begin());
  }
  return field;
}

}  // namespace

int readGeometryFile(const std::string& name, int fields, GeometryColumns& columns, std::string& error) {
  return readColumnFile(name, kGeometryFormat, fields, columns, error);
}

int readColumnFile(const std::string& name, const ColumnFileFormat& format, int fields, GeometryColumns& columns,
                   std::string& error) {
  columns.fields = std::clamp(fields, 1, static_cast<int>(columns.values.size()));
  const auto records = static_cast<std::size_t>(format.records);
  // The negative preset marks rows that were not read. The counts at the end stop at it, so no
  // separate row counter is kept.
  for (std::vector<float>& column : columns.values) column.assign(records, kGeometryPreset);
  error = notAFileRefusal(name, name);
  if (!error.empty()) return -1;
  std::ifstream file(name, std::ios::binary);
  if (!file.is_open()) {
    error = std::string(kGeometryOpenFailure) + name;
    return -1;
  }
  TextLineReader lines(file);
  std::string line;
  for (int row = 0; row < format.records; ++row) {
    const TextLineResult result = lines.readWhole(line);
    if (result == TextLineResult::kEnd) break;
    if (result != TextLineResult::kLine) {  // a line too long to hold, or one that cannot be read
      error = "LINE " + std::to_string(row + 1) + " OF " + name + ": " +
              (result == TextLineResult::kLongLine ? overLongLineReason() : std::string(kGeometryReadFailure));
      return -1;
    }
    bool readable = true;
    for (int k = 0; k < columns.fields && readable; ++k) {
      float value = 0.0f;
      // A record that fails at its second field has already stored its first value. The second
      // column still holds -999 in that row, so the row is not counted.
      readable = readReal(geometryField(line, k, format.width), format.decimals, value);
      if (readable) columns.values[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)] = value;
    }
    if (!readable) break;
  }
  // The shortest leading run wins: counts of 12 and 9 load 9 rows. Starting from rowsLoaded caps
  // the result even when every record read is acceptable.
  int rows = format.rowsLoaded;
  for (int k = 0; k < columns.fields; ++k) {
    const std::vector<float>& column = columns.values[static_cast<std::size_t>(k)];
    rows = std::min(rows, k == format.zeroAllowedColumn ? CountNonNegative(column, format.records)
                                                        : CountPositive(column, format.records));
  }
  return rows;
}

bool geometryFileText(const GeometryColumns& columns, int n, std::string& text, int& row, int& field) {
  return columnFileText(kGeometryFormat, columns, n, text, row, field);
}

bool columnFileText(const ColumnFileFormat& format, const GeometryColumns& columns, int n, std::string& text, int& row,
                    int& field) {
  text.clear();
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < columns.fields; ++k) {
      const std::vector<float>& column = columns.values[static_cast<std::size_t>(k)];
      const float value = static_cast<std::size_t>(i) < column.size() ? column[static_cast<std::size_t>(i)] : 0.0f;
      const std::string formatted = formatFixed(value, format.width, format.decimals);
      // An asterisk is how formatFixed shows a value too wide for its field. Clearing the text
      // keeps a caller from writing the rows built so far.
      if (formatted.find('*') != std::string::npos) {
        row = i + 1;
        field = k;
        text.clear();
        return false;
      }
      text += formatted;
    }
    text += "\r\n";
  }
  return true;
}

bool writeGeometryFile(const std::string& name, std::string_view text, std::string& error) {
  const SilentToolkitCall reportedHere;  // the message below tells the failure
  GridFileWriter writer;
  if (!writer.open(name)) {
    error = std::string(kGeometryOpenFailure) + name;
    return false;
  }
  writer.write(text);
  if (!writer.close()) {
    error = std::string(kGeometryWriteFailure) + name;
    return false;
  }
  return true;
}

std::string withGeometryExtension(std::string_view name) { return withColumnFileExtension(name, kGeometryFormat); }

std::string withColumnFileExtension(std::string_view name, const ColumnFileFormat& format) {
  std::string result(name);
  const std::size_t slash = result.find_last_of('/');
  const std::size_t dot = result.find_last_of('.');
  // A dot before the last slash belongs to a folder: "runs.old/line1" gets the extension, while
  // "runs/line1.dat" is left alone.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) result += format.extension;
  return result;
}

}  // namespace orva
