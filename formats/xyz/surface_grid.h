#pragma once
// Depth surfaces to a 3-D TEM model grid: the ground as sea water from z = 0 down to a thickness,
// sediments, and below each surface the material of that surface, sampled at the nodes of a
// regular grid and written as a binary TEM3DE Model File (the model input of the 3-D TEM modelling
// program TEM3DE).
//
// The model file ("*.DAT"), little-endian, written byte by byte: X0, Y0, Z0, DX, DY, DZ as 4-byte
// IEEE single reals, NX, NY, NZ as 4-byte integers (36 bytes), then the NX·NY·NZ conductivities
// (S/m) as single reals, X running fastest, then Y, then depth. Nothing else: no record markers.
// The file replaces an old one only when it is complete (file_replacement.h): a write that fails
// leaves no partial file and the old one as it was.
//
// Node (i, j, k) lies at X0 + (i-1)·DX, Y0 + (j-1)·DY, Z0 + (k-1)·DZ, each reached by adding the
// step once per node in single precision (as the modelling program builds its own mesh).

#include "formats/xyz/surface_file.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kMaxSurfaces = 10;
inline constexpr float kDefaultSurfaceConductivity = 0.6666667f;  // 1.5 ohm-m
// Grids of more nodes are refused before anything is allocated (1 GB of conductivities).
inline constexpr std::int64_t kMaxGridNodes = std::int64_t{1} << 28;
inline constexpr std::size_t kModelHeaderBytes = 36;

struct GridParameters {
  float x0 = 0.0f, y0 = 0.0f, z0 = 0.0f;
  float dx = 0.0f, dy = 0.0f, dz = 0.0f;
  int nx = 0, ny = 0, nz = 0;
  std::int64_t nodes() const { return std::int64_t{nx} * ny * nz; }
};

// Conductivities (S/m) of sea water and sediments and the sea-water thickness; 0 until given.
struct GridMaterials {
  float seaWater = 0.0f;
  float sediments = 0.0f;
  float seaThickness = 0.0f;
};

// The grid the surfaces suggest: X0, Y0 the smallest first mesh node, DX, DY the finest mean
// spacing, NX, NY the largest mesh, NZ 25 and Z0 0; DZ as given. Surfaces whose conductivity is 0
// or less get kDefaultSurfaceConductivity.
GridParameters startGrid(std::span<SurfaceRecord> surfaces, float dz);

// The conductivity of every node: sea water down to and at the sea-water thickness; then, above
// the shallowest depth of the first surface, sediments; otherwise the last surface (of the list)
// beneath which the node lies inside its mesh, else sediments.
std::vector<float> fillModelGrid(const GridParameters& grid, const GridMaterials& materials,
                                 std::span<const SurfaceRecord> surfaces);

// The 36 header bytes.
std::vector<std::byte> modelFileHeader(const GridParameters& grid);

// Writes the model file (see above); false after the message ("CANNOT OPEN FILE: " + name, or
// "Error writing file"), nothing replaced.
bool writeModelFile(std::string_view fileName, const GridParameters& grid, std::span<const float> conductivities);

// Dialog 246 "Grid Generation Parameters" on the grid, the materials and the surfaces'
// conductivities, semi-modeless on a loop of its own; the end values follow the start, step and
// count as they are typed. OK checks the steps (above 0), the counts (1 or more), the grid size
// (at most kMaxGridNodes) and the resistivities (above 0), each refusal told and the dialog left
// open; then it stores the values (conductivities as 1 / resistivity) and clears cancel. Cancel
// sets it and changes nothing. The dialog is hidden, not unloaded, at the end.
void GridGenDialog(std::span<SurfaceRecord> surfaces, GridParameters& grid, GridMaterials& materials, bool& cancel);

// File > Import > Surface File: asks for 1 to 10 surface files, the grid and the materials, and
// writes the model file. The number of surfaces, DZ and the materials are kept for the next run.
void SurfToGrid3D();

}  // namespace orva
