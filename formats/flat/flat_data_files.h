#pragma once
// The flat data exports: a sounding's data, or its model's synthetic response, as a column file
// (".DAT") the flat readers read back by choosing the columns, and the fitting errors of many
// soundings as one text file (".TXT"). Each asks for its file (a save dialog that confirms
// replacing) and writes it through a work file that takes the old file's place only when complete
// (flat_text_output.h): a file that cannot be made is "CANNOT OPEN FILE: " + the name, a failed
// write the writers' "WRITE ERROR IN FILE " message, and the old file stays in both cases.
//
// Data file layout (lines end with CR LF):
//   8X, "DATASET: ", A24 name, " NORTH: ", F12.2, " EAST: ", F12.2, " ELEVATION: ", F12.2
//   8X, "DIPOLE LENGTH: ", F8.1 (dipole-dipole, sea-bed dipole-dipole and pole-dipole only)
//   7X, the heading of the layout
//   per point: 8X, I5 number, then each value in its field followed by 1X
// A value's field is F13.6 when that reads back as the stored value; otherwise the exponent form
// 1PE13.6 (3.923E-05 as "3.923000E-05"), or 1PE14.7 or 1PE15.8 where fewer digits would not give
// the stored value back. No finite number is 13 asterisks.
// Layouts by type, in this order: frequency EM (spacing, frequency, height, in-phase,
// quadrature); EM conductivity (frequency, spacing, height, HMD, VMD); the two marine FEM types
// (the sounding's frequency, the offset in its length unit, amplitude, phase and, for data, their
// errors); MT and CSMT (frequency, resistivity, phase and, for data, their errors); "Circular Loop
// Hz    " (the same with the amplitude); the ten loop and wire TEM types (time, voltage, or the late-time
// apparent resistivity with "LRHOAExport=" on); every other type in the DC layout (spacing, or
// AB/2 and MN for Schlumberger, the resistivity, then voltage and current, then IP).
// A data export (not the synthetic or apparent-resistivity forms) then has the error (UVOLTS) of
// each component written, unless the layout holds the errors already ("ERROR", or "ERROR 1",
// "ERROR 2"), and its mask (LMASK) as I13, 1 masked, 0 not ("MASK", or "MASK 1", "MASK 2"): the
// columns the flat readers take as "Column for Errors:" and "Column for Masks:".

#include "data/sounding_database.h"
#include "data/sounding_record.h"
#include "forward/random_deviates.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kFlatDataExportTitle = "Flat ASCII Resistivity Data File";
inline constexpr std::string_view kFitErrorsTitle = "ASCII Fitting Error File";

// The noise of the synthetic exports: the exporter's own seed word (0 when the program starts)
// and the generator it shares with the program's other users of GaussDev.
struct FlatExportNoise {
  int& seed;
  RandomState& generator;
};

// Writes the data (synthetic false) or the synthetic response SVOLT of the record's model part
// (synthetic true), each synthetic value multiplied by 1 + g * percent / 100. Two deviates g1, g2
// are drawn for every point of every export, data exports included, so that the sequence does not
// depend on what was exported. The DC IP column is written when the model's IP word (ModelInt2)
// is 1 or more and the data have two components. With "LRHOAExport=" on a loop or wire TEM
// sounding is written as apparent resistivity (the late-time form when "LateRhoa=" is on), without
// noise, whatever the view's raw-data switch says. A value the record's arrays do not hold is a
// field of asterisks. A joint marine E/H sounding is written as its inline E set alone (the DC
// layout's one data column, which the marine import reads back as an E set), and the user is told
// so once the file is written: "UXEH.DAT holds the inline E data of UXEH alone: a data file holds
// one set, and the crossline H data are not written." (the response, for a synthetic export).
void ExportFlatData(const SoundingRecord& sounding, float noisePercent, bool synthetic, FlatExportNoise noise);

// Writes "DATASET                        Layered Fit Smooth Fit" and one line per sounding of the
// database (profile index below 1) or per position of profile index (its copies, in profile
// order): the name (24 characters), ", ", the layered model's fitting error (the sounding's
// MisfitPercent, F12.2), ", ", the smooth model's (the twin's); a model not present (ResponseValid
// false) leaves its 12 characters blank, so every line has both columns. A profile index beyond
// the database's profiles writes nothing.
void ExportFitErrors(const SoundingDatabase& database, int profileIndex);

}  // namespace orva
