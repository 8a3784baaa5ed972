#pragma once
// Flat ASCII surface data files: one mesh node of a depth surface per line (X, Y, depth Z and,
// optionally, the node's grid indices I and J), read into a SurfaceRecord for the 3-D model grid
// (surface_grid.h). The columns, the mesh size and the row range are asked in the column dialog
// 245; a file without indices has them worked out from the mesh origin and step asked in dialog
// 256. Both sets of answers are kept in memory (not in the settings file) and offered for the next
// surface.
//
// Rows follow the flat files' row rules (flat_rows.h): blank lines and lines before the first row in
// force are passed over, and so are lines with a word that is no number (NaN, Inf, a text; an index
// word that is no whole number) or too few words; the first line past the last row in force ends
// the reading. Titles and headings before the first row read are passed over silently; lines of
// data, before it or after it, are told.
//
// What the user is asked, each in the library's OK/Cancel box (OK skips or goes on, Cancel ends the
// reading with nothing kept):
// - "Illegal X index " + i (I5) + " at line " + n (I20) + CR LF + the line: the node lies outside
//   1..nX (Y likewise, after the X check); the line is skipped.
// - "DIFFERENT X AT LINE " + n (I20): the node's mesh column already has another X; the first X is
//   kept and the depth stored (Y likewise).
// - "Lines not read from " + name + ":" and the lines of data dropped (line, word,
//   reason; the first ten), then "Use the other rows?", once at the end of the reading.
// A node given twice keeps the depth of its last line.
//
// After the reading, mesh X (and Y) not given are extended along straight lines from two given
// neighbours inside the mesh, working outwards from the middle; a value without two such neighbours
// stays 1e20 (not given) and the user is warned. Depths not given stay 1e20.

#include "base/function_ref.h"
#include "formats/flat/flat_import.h"

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr float kSurfaceNotGiven = 1e20f;
// Meshes of more nodes are refused before anything is allocated (512 MB of depths).
inline constexpr std::int64_t kMaxSurfaceNodes = std::int64_t{1} << 27;

// One depth surface over a regular X-Y mesh.
struct SurfaceRecord {
  std::string name;  // the bare file name up to its first ".", at most 24 characters
  int nX = 0;
  int nY = 0;
  float conductivity = 0.0f;  // S/m of the ground below the surface; set by the grid builder
  float xmin = kSurfaceNotGiven, xmax = -kSurfaceNotGiven;
  float ymin = kSurfaceNotGiven, ymax = -kSurfaceNotGiven;
  float zmin = kSurfaceNotGiven, zmax = -kSurfaceNotGiven;
  std::vector<float> X;  // nX mesh columns; 1e20 not given
  std::vector<float> Y;  // nY mesh rows
  std::vector<float> Z;  // depth of node (i, j), 1-based, at (i - 1) + nX (j - 1)

  float depth(int i, int j) const {
    return Z[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(nX) * static_cast<std::size_t>(j - 1)];
  }
};

// The columns of the file (0 or less: not in the file; the indices then come from the mesh
// origin and step), the mesh size and the row range (above 0 in force, as the flat files keep it).
struct SurfaceColumns {
  int x = 1;
  int y = 2;
  int z = 3;
  int i = 4;
  int j = 5;
  int nX = 0;
  int nY = 0;
  int firstRow = 0;
  int lastRow = 0;
  int lineCount = 0;  // line feeds of the last file
  bool indicesGiven() const { return i > 0 && j > 0; }
};

// Origin and step of the mesh, for files without indices.
struct SurfaceMesh {
  float x0 = 100.0f;
  float dx = 25.0f;
  float y0 = 100.0f;
  float dy = 25.0f;
};

// The answers kept from one surface to the next while the program runs.
SurfaceColumns& keptSurfaceColumns();
SurfaceMesh& keptSurfaceMesh();

// Asks for surface number `number`'s file and reads it into surface (see above). cancel is
// cleared only by a completed reading; every way out releases what it opened. Messages:
// "FILE NOT FOUND: ", "FILE HAS NO LENGTH:", "CANNOT OPEN FILE: " + name, "Cannot allocate surface"
// (a mesh of more than kMaxSurfaceNodes nodes, or memory refused).
void SurfFileIn(SurfaceRecord& surface, int number, bool& cancel);

// Dialog 245 "Flat File Columns" on the file's head and the columns: OK (mesh sizes of 1 or more
// only) writes them back and clears cancel; Cancel sets it. The line count is the file's line feeds.
void GetColsSurf(SurfaceColumns& columns, const FlatFile& file, bool& cancel);

// Dialog 256 "Grid Parameters": the mesh origin and step (steps above 0) for a file without indices.
void GridParamsDialog(SurfaceMesh& mesh, bool& cancel);

// The reading itself, without dialogs. ask puts a question and answers true for OK; line tells
// the progress (the number of each line kept or skipped for its index); a line too long to hold
// (util/text_line_reader.h), or one whose fields are separated by blanks or tabs while one is a
// number written with a decimal comma (formats/flat/flat_rows.h), ends the rows with a question. The surface must have been prepared.
// False when a question was cancelled (the surface is then incomplete).
using SurfaceQuestion = FunctionRef<bool(std::string_view question)>;
using SurfaceLineProgress = FunctionRef<void(int line)>;
bool readSurfaceRows(std::istream& in, const SurfaceColumns& columns, const SurfaceMesh& mesh, SurfaceRecord& surface,
                     SurfaceQuestion ask, SurfaceLineProgress line);

// Sizes the surface for nX x nY nodes, every value not given and the ranges empty; false (nothing
// allocated) for a mesh below 1 node a side or above kMaxSurfaceNodes, or when memory is refused.
bool prepareSurface(SurfaceRecord& surface, int nX, int nY);

// Extends mesh coordinates not given (1e10 or more) from two given neighbours, from the middle
// outwards; the number of values left not given.
int extendMeshCoordinates(std::span<float> values);

}  // namespace orva
