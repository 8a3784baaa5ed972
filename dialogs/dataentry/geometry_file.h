#pragma once
// Geometry files (".GEO"): the abscissa column of a data entry grid, with the MN length for the
// Schlumberger kinds (or the coil spacing and height of a conductivity meter), one record a grid
// row, each value an F10.2 field (characters 1-10, 11-20, 21-30); the MT family's records hold one
// F14.6 field.
//
// Reading takes one value per record, or the pair of a two-value layout; a record shorter than its
// fields reads the missing ones as 0, a field without a point has two implied decimals ("125" is
// 1.25), and reading ends at the end of the file or at the first field that is no number (ten
// asterisks). Lines may end with LF or CR LF, the last one without either. The rows loaded are the
// leading ones whose values are all greater than 0 (a third column's not below 0), at most 999.
//
// Writing puts one record per row, ended by CR LF, and replaces the old file only once the new one
// is complete (toolkit/core/file_replacement.h). A value that does not fit F10.2 is refused before
// anything is written, for ten asterisks could not be read back.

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

// The field of a geometry file's values: its width and its implied decimals.
struct GeometryField {
  int width = 10;
  int decimals = 2;
};
inline constexpr GeometryField kMtGeometryField{14, 6};

// Up to three columns of a geometry file, each kGeometryRecords values preset with -999.
struct GeometryColumns {
  int fields = 1;  // values per record: 1 to 3
  std::array<std::vector<float>, 3> values;
};

// Reads the file (fields values per record) into columns and answers the rows to load (0 .. 999).
// A file that cannot be opened is never created: its message ("CANNOT OPEN FILE: " and the name)
// goes into error and the answer is -1.
int readGeometryFile(const std::string& name, int fields, GeometryColumns& columns, std::string& error,
                     GeometryField field = {});

// The records of rows 1..n of the columns (one to three values per record) as the file's text.
// false, with row and field (from 0) of the first value that does not fit its field, when one does not.
bool geometryFileText(const GeometryColumns& columns, int n, std::string& text, int& row, int& field,
                      GeometryField format = {});

// Writes the text as the whole file; false, with the message in error, when the file cannot be
// made or written (the old file is then left as it was).
bool writeGeometryFile(const std::string& name, std::string_view text, std::string& error);

// The name with the extension ".GEO" added when it has none.
std::string withGeometryExtension(std::string_view name);

}  // namespace orva
