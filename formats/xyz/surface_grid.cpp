// Depth surfaces to the 3-D TEM model file (see surface_grid.h).

#include "formats/xyz/surface_grid.h"

#include "data/sounding_file_types.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/file_choice.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/core/file_replacement.h"
#include "util/array_search.h"
#include "util/library_messages.h"
#include "util/record_file.h"

#include <algorithm>
#include <bit>
#include <new>

namespace orva {
namespace {

constexpr int kStartNz = 25;
// Depths not given are stored as 1e20, so comparing with a limit far below that sorts them out
// without testing a float for equality.
constexpr float kGivenDepthLimit = 1e15f;
// A multiple of the 4 bytes of a real, so a block fills to exactly this size, 262144
// conductivities, before it is written.
constexpr std::size_t kGridWriteBytes = std::size_t{1} << 20;  // bytes per write of the grid
constexpr std::string_view kModelFilter = "TEM3DE Model File|*.DAT|";
constexpr std::string_view kModelTitle = "TEM3DE Model File";

// What one run leaves for the next.
struct SurfaceGridKept {
  int surfaces = 1;
  float dz = 0.0f;
  GridMaterials materials;
};

// Returns a reference to one static, so what a run stores through it is what the next run is
// offered.
SurfaceGridKept& keptSurfaceGrid() {
  static SurfaceGridKept values;
  return values;
}

void putWord(std::vector<std::byte>& bytes, std::uint32_t word) {
  // Shifting puts the low byte first whatever the byte order of the machine: 25 becomes the bytes
  // 25, 0, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::byte>((word >> shift) & 0xFFu));
}

void putReal(std::vector<std::byte>& bytes, float value) { putWord(bytes, std::bit_cast<std::uint32_t>(value)); }

// The surface whose ground holds the node, searched from the last to the first; null when none.
const SurfaceRecord* surfaceAbove(std::span<const SurfaceRecord> surfaces, float x, float y, float z) {
  // Going backwards makes the later surface win where several hold the node, so the order in which
  // the files were read decides the material.
  for (auto s = surfaces.rbegin(); s != surfaces.rend(); ++s) {
    if (x < s->xmin || x > s->xmax || y < s->ymin || y > s->ymax || z < s->zmin) continue;
    const int l = LocateIndex(s->X, s->nX, x);
    const int k = LocateIndex(s->Y, s->nY, y);
    if (l < 1 || l > s->nX || k < 1 || k > s->nY) continue;
    // The depth is that of the single mesh node found, with no interpolation between neighbours;
    // the check above keeps both indices within the 1-based range that depth() needs.
    const float depth = s->depth(l, k);
    // A node exactly at the surface's depth does not belong to its ground. Where the depth is not
    // given the search goes on to the earlier surfaces instead of ending.
    if (depth <= kGivenDepthLimit && z > depth) return &*s;
  }
  return nullptr;
}

bool writeBytes(std::int32_t file, std::span<const std::byte> bytes) {
  return WriteBinaryBytes(file, bytes, static_cast<std::int32_t>(bytes.size())) == 0;
}

bool writeModelBody(std::int32_t file, const GridParameters& grid, std::span<const float> conductivities) {
  if (!writeBytes(file, modelFileHeader(grid))) return false;
  std::vector<std::byte> block;
  block.reserve(kGridWriteBytes);
  for (const float value : conductivities) {
    putReal(block, value);
    if (block.size() < kGridWriteBytes) continue;
    if (!writeBytes(file, block)) return false;
    block.clear();
  }
  // Writes what is left after the full blocks; the block is empty here when the node count is a
  // multiple of 262144.
  return writeBytes(file, block);
}

void readSurfaces(std::vector<SurfaceRecord>& surfaces, bool& cancel) {
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    SurfFileIn(surfaces[i], static_cast<int>(i) + 1, cancel);
    if (cancel) return;
  }
}

}  // namespace

// Also changes the surfaces: conductivities of 0 or less get the default here, before the dialog
// shows them. Every surface needs at least one X and one Y, because the first elements are read
// unchecked.
GridParameters startGrid(std::span<SurfaceRecord> surfaces, float dz) {
  GridParameters grid;
  grid.x0 = grid.y0 = grid.dx = grid.dy = kSurfaceNotGiven;
  grid.nz = kStartNz;
  grid.dz = dz;
  for (SurfaceRecord& s : surfaces) {
    if (s.conductivity <= 0.0f) s.conductivity = kDefaultSurfaceConductivity;
    grid.x0 = std::min(grid.x0, s.X.front());
    grid.y0 = std::min(grid.y0, s.Y.front());
    grid.nx = std::max(grid.nx, s.nX);
    grid.ny = std::max(grid.ny, s.nY);
    // The mean spacing divides by the number of intervals: 25 columns from 100 to 700 give 600 /
    // 24 = 25. A mesh of one column has no interval and is passed over; if no surface has two
    // columns, DX stays 1e20.
    if (s.nX > 1) grid.dx = std::min(grid.dx, (s.X.back() - s.X.front()) / static_cast<float>(s.nX - 1));
    if (s.nY > 1) grid.dy = std::min(grid.dy, (s.Y.back() - s.Y.front()) / static_cast<float>(s.nY - 1));
  }
  return grid;
}

std::vector<float> fillModelGrid(const GridParameters& grid, const GridMaterials& materials,
                                 std::span<const SurfaceRecord> surfaces) {
  std::vector<float> conductivity;
  conductivity.reserve(static_cast<std::size_t>(grid.nodes()));
  // Only the first surface's shallowest depth counts here: nodes above it become sediments without
  // a search, even where a later surface is shallower. With no surfaces the 1e20 leaves just sea
  // water and sediments.
  const float firstTop = surfaces.empty() ? kSurfaceNotGiven : surfaces.front().zmin;
  float z = grid.z0;
  for (int k = 1; k <= grid.nz; ++k, z += grid.dz) {
    float y = grid.y0;
    for (int j = 1; j <= grid.ny; ++j, y += grid.dy) {
      float x = grid.x0;
      for (int i = 1; i <= grid.nx; ++i, x += grid.dx) {
        // The limit itself is still sea water: with Z0 0, DZ 25 and a thickness of 100, layers 1
        // to 5 (z = 0 to 100) are sea. The values are appended with X innermost, the order the
        // file needs, so the loops must not be exchanged.
        if (z <= materials.seaThickness) {
          conductivity.push_back(materials.seaWater);
        } else if (z < firstTop) {
          conductivity.push_back(materials.sediments);
        } else {
          const SurfaceRecord* above = surfaceAbove(surfaces, x, y, z);
          conductivity.push_back(above != nullptr ? above->conductivity : materials.sediments);
        }
      }
    }
  }
  return conductivity;
}

std::vector<std::byte> modelFileHeader(const GridParameters& grid) {
  std::vector<std::byte> bytes;
  bytes.reserve(kModelHeaderBytes);
  for (const float value : {grid.x0, grid.y0, grid.z0, grid.dx, grid.dy, grid.dz}) putReal(bytes, value);
  for (const int count : {grid.nx, grid.ny, grid.nz}) putWord(bytes, static_cast<std::uint32_t>(count));
  return bytes;
}

bool writeModelFile(std::string_view fileName, const GridParameters& grid, std::span<const float> conductivities) {
  FileReplacement replacement;
  // The data goes to the work name, not to the file asked for. A replacement that cannot begin
  // gives -1 as well, so both failures take the same way out.
  const std::int32_t file = beginFileReplacement(fileName, replacement) ? OpenBinaryCreate(replacement.workName) : -1;
  if (file < 0) {
    abandonFileReplacement(replacement);
    LibMessage("CANNOT OPEN FILE: " + std::string(fileName) + notAFileReason(replacement.notAFile));
    return false;
  }
  const bool written = writeModelBody(file, grid, conductivities);
  // The close comes first in the condition so that the file is closed even after a failed write,
  // before the replacement is abandoned. A close that fails counts as a failed write.
  if (CloseBinaryFile(file) != 0 || !written) {
    abandonFileReplacement(replacement);
    LibMessage("Error writing file");
    return false;
  }
  if (!commitFileReplacement(replacement)) {
    LibMessage("Error writing file");
    return false;
  }
  return true;
}

void SurfToGrid3D() {
  SurfaceGridKept& last = keptSurfaceGrid();
  int count = last.surfaces;
  bool cancel = false;
  AskInteger("Enter number of surface files:", count, cancel);
  if (cancel) return;
  if (count < 1 || count > kMaxSurfaces) {
    LibMessage("The number of surface files must be 1 to " + std::to_string(kMaxSurfaces));
    return;
  }
  last.surfaces = count;
  // Every way out below releases the surfaces with this vector.
  std::vector<SurfaceRecord> surfaces(static_cast<std::size_t>(count));
  readSurfaces(surfaces, cancel);
  if (cancel) return;
  GridParameters grid = startGrid(surfaces, last.dz);
  GridGenDialog(surfaces, grid, last.materials, cancel);
  if (cancel) return;
  // Kept as soon as the dialog is accepted, so giving up at the file name below does not lose the
  // step for the next run.
  last.dz = grid.dz;
  FileNameField fileName;
  if (!chooseFileInDialog(kModelFilter, kModelTitle, false, fileName) || fileName.isBlank()) return;
  std::vector<float> conductivities;
  // The grid can need up to 1 GB, so refused memory is told here; no output file has been begun at
  // this point.
  try {
    conductivities = fillModelGrid(grid, last.materials, surfaces);
  } catch (const std::bad_alloc&) {
    LibMessage("CANNOT ALLOCATE ARRAY IN SurfToGrid3D");
    return;
  }
  writeModelFile(fileName.trimmed(), grid, conductivities);
}

}  // namespace orva
