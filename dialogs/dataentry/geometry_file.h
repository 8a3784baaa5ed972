#pragma once
// Geometry files (".GEO"): the abscissa column of a data entry grid, with the MN length for the
// Schlumberger kinds (or the coil spacing and height of a conductivity meter), one record a grid
// row, each value an F10.2 field (characters 1-10, 11-20, 21-30); the MT family's records hold one
// F14.6 field.
//
// Reading takes one value per record, or the pair of a two-value layout; a record shorter than its
// fields reads the missing ones as 0, a field without a point has two implied decimals ("125" is
// 1.25), and reading ends at the end of the file or at the first field that is no number (ten
// asterisks). Lines may end with LF or CR LF, the last one without either, or with a CR alone (an
// old Mac file); they are read one at a time (util/text_line_reader.h), and a line too long to hold
// or one that cannot be read refuses the file, naming the line. The rows loaded are the leading
// ones whose values are all greater than 0 (a third column's not below 0), at most 999.
//
// Writing puts one record per row, ended by CR LF, and replaces the old file only once the new one
// is complete (toolkit/core/file_replacement.h). A value that does not fit F10.2 is refused before
// anything is written, for ten asterisks could not be read back.
//
// The MT family's geometry files and the TEM members' time-base and segment files are column files
// of the same kind with other fields (ColumnFileFormat): the routines that take a format read and
// write those.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kGeometryRecords = 1000;  // values read per column
inline constexpr int kGeometryRowsLoaded = 999;

inline constexpr std::string_view kGeometryFilter = "Tavrolen Geometry Files|*.GEO *.geo|";
inline constexpr std::string_view kGeometryTitle = "Tavrolen Geometry File";
inline constexpr std::string_view kGeometryExtension = ".GEO";

// A file of grid columns: each record one row, each value a fixed field (width, decimals implied on
// reading), at most `records` records read and `rowsLoaded` rows loaded; the chooser's filter and
// titles, the extension Save adds and the message of a value too wide for its field.
struct ColumnFileFormat {
  int width = 10;
  int decimals = 2;
  int records = kGeometryRecords;
  int rowsLoaded = kGeometryRowsLoaded;
  std::string_view filter;
  std::string_view openTitle;
  std::string_view saveTitle;
  std::string_view extension;
  std::string_view tooLarge;
  int zeroAllowedColumn = -1;  // from 0: a column whose loaded rows may hold 0 (none when -1)
};

// A conductivity meter's third column, its height, may be 0.
inline constexpr ColumnFileFormat kGeometryFormat{10,
                                                  2,
                                                  kGeometryRecords,
                                                  kGeometryRowsLoaded,
                                                  kGeometryFilter,
                                                  kGeometryTitle,
                                                  kGeometryTitle,
                                                  kGeometryExtension,
                                                  "Value too large for a geometry file",
                                                  2};
// The MT family's geometry files: one F14.6 field a record.
inline constexpr ColumnFileFormat kMtGeometryFormat{14,
                                                    6,
                                                    kGeometryRecords,
                                                    kGeometryRowsLoaded,
                                                    kGeometryFilter,
                                                    kGeometryTitle,
                                                    kGeometryTitle,
                                                    kGeometryExtension,
                                                    "Value too large for a geometry file"};

// Up to three columns of a column file, each of the format's records preset with -999.
struct GeometryColumns {
  int fields = 1;  // values per record: 1 to 3
  std::array<std::vector<float>, 3> values;
};

// Reads the file (fields values per record) into columns and answers the rows to load (0 .. 999).
// A file that cannot be opened is never created: its message ("CANNOT OPEN FILE: " and the name)
// goes into error and the answer is -1; so for a line that refuses the file ("LINE 1 OF name: the
// line is longer than 16777216 characters"). A name that names no file (a named pipe, whose open would
// wait for ever, a device, a folder) is refused so before it is opened, the message saying what it
// names (notAFileRefusal, util/file_kind_check.h).
int readGeometryFile(const std::string& name, int fields, GeometryColumns& columns, std::string& error);
int readColumnFile(const std::string& name, const ColumnFileFormat& format, int fields, GeometryColumns& columns,
                   std::string& error);

// The records of rows 1..n of the columns (one to three values per record) as the file's text.
// false, with row and field (from 0) of the first value that does not fit its field, when one does not.
bool geometryFileText(const GeometryColumns& columns, int n, std::string& text, int& row, int& field);
bool columnFileText(const ColumnFileFormat& format, const GeometryColumns& columns, int n, std::string& text, int& row,
                    int& field);

// Writes the text as the whole file; false, with the message in error, when the file cannot be
// made or written (the old file is then left as it was).
bool writeGeometryFile(const std::string& name, std::string_view text, std::string& error);

// The name with the extension ".GEO" added when it has none.
std::string withGeometryExtension(std::string_view name);
// The name with the format's extension added when it has none.
std::string withColumnFileExtension(std::string_view name, const ColumnFileFormat& format);

}  // namespace orva
