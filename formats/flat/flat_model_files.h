#pragma once
// Flat ASCII model files (".MDL"): a layered model as a text table, and the table read back.
//
// Layout (lines end with CR LF; fixed fields, a number too wide for its field, or no finite number,
// is a field of asterisks):
//   8X, "DATASET: ", A24 name, " NORTH: ", F12.2, " EAST: ", F12.2, " ELEVATION: ", F12.2
//   8X, the column titles (one property, conductivity, or two with the IP unit as the second's)
//   per layer i < n: 8X, I5 i, value, [second value,] thickness, depth, elevation of the base,
//     longitudinal conductance S = h / rho, transverse resistance T = h rho
//   last layer: 8X, I5 n, value [, second value]: the half-space has no thickness.
// The values are the model's own (conductivity in mS/m for EM conductivity soundings, whose
// resistivity is 1000 / sigma); thickness, depth and elevation in the sounding's length unit. A
// conductance below 0.05 writes as 0.0 in the F13.1 field of a single model.
//
// Every export asks for its file (a save dialog that confirms replacing) and writes it through a
// work file that replaces the old one only when complete; a file that cannot be made is "CANNOT
// OPEN FILE: " + the name, nothing written.

#include "data/sounding_record.h"
#include "data/well_log_record.h"

#include <string>
#include <string_view>

namespace orva {

inline constexpr std::string_view kFlatModelTitle = "Flat ASCII Resistivity Model File";
inline constexpr std::string_view kFlatConductivityModelTitle = "Flat ASCII Conductivity Model File";
inline constexpr std::string_view kFlatModelIpTitle = "Flat ASCII Resistivity/IP Model File";

// The file dialog's filter of a model file of that title: title|*.MDL;*.mdl|.
std::string flatModelFilter(std::string_view title);

// One model: every number F13.1. S and T are corrected to siemens and ohm-m2: lengths in feet
// multiply both by 0.3048; resistivities in "(Ohm-feet)" divide S and multiply T by 0.3048.
void ExportModelFile(const SoundingRecord& sounding);

// The 2 NumParams equivalent models of the sounding, block after block, each headed by its
// DATASET line with " SET:" I5 after the name; S as F13.3, no unit correction.
void ExportModelFiles(const SoundingRecord& sounding);

// The layers of the well log (segments between its boundaries): rho-H = dz / dSCUM and, with the
// vertical column ("Well ResistV Column=" above 0) and View > Resistance Segments on, rho-V =
// dRCUM / dz; the first layer's thickness is the depth of its base. All numbers F13.2; the
// ELEVATION title names a column that is not written.
void ExportAnisoModel(const WellLogRecord& log);

// Reads a model file into the sounding's model part, the column dialog 120 (GTCOLSMOD) first: the
// value column ("Model Resist Column="), the distance column ("Distance Column=", a thickness or,
// with "Read Distance as: Depth", the depth of the layer's base, which sets UseDepths) and, for
// two properties, a third column (IP, or Rho-V with anisotropic set; kept for the run). Layers
// are the complete rows from the first on; a line whose words end before the distance (the
// export's half-space line) with a value above 0 after at least one layer is the half-space, and
// in depth mode a depth not below the one before ends the model there. Dropped lines after the
// first layer are put to the user in one OK/Cancel question (Cancel imports nothing). A file
// without a layer line is "No data found in file: " + name and keeps the model. anisotropic (the
// command 40170) reads two properties whatever the sounding holds. Sets ModelInt1 (anisotropic
// layers: the marine types with two properties) or ModelInt2 (IP layers) to n. The data part, the
// name and the status flags are not touched; cancel is set on every way out but success.
void ReadFlatModel(SoundingRecord& sounding, bool& cancel, bool anisotropic);

}  // namespace orva
