#pragma once
// The flat column-file readers of one sounding, each with its Flat File Columns dialog
// (flat_column_dialogs.h) on the engine of flat_rows.h and the steps of flat_import.h: the file is
// asked for, its columns confirmed (the settings' "[Data Input]" columns and "First Row=" / "Last
// Row=", written back before the file is read), and the working sounding's data replaced only when
// the whole file was read. The model part is kept (SVOLT sized for the new data); the twin is the
// caller's to bring up to date. cancel is set on every way out but success.
//
// DC layout (ReadFlatRes, ReadFlatResIP): one reading per row, words split by blanks, tabs or
// commas; the spacing is AB/2 (Schlumberger), the spacing a (Wenner, pole-pole, ...) or the
// separation factor n (dipole arrays, with the sounding's dipole length); the data are the
// apparent resistivity in ohm-m, or the voltage V and current I with K V / I computed (K of the
// array from dialogs/dataentry/geom_factor.h, lengths in metres); MN is the full MN length, read for
// Schlumberger only. TIME(k, 1) the spacing, TIME(k, 2) MN when read; VOLTS(k, 1) the apparent
// resistivity, then the IP value, then V and I with voltages. A row whose spacing or apparent
// resistivity is not above 0, or whose geometric factor is none, stops the import with the line
// named, nothing stored.

#include "data/sounding_record.h"

namespace orva {

inline constexpr std::string_view kFlatResTitle = "Flat ASCII Resistivity Data File";
inline constexpr std::string_view kFlatResIpTitle = "Flat ASCII Resistivity/IP Data File";
inline constexpr std::string_view kFlatFemTitle = "Flat ASCII FEM Data File";
inline constexpr std::string_view kFlatEmsTitle = "Flat ASCII EM Conductivity Data File";

// The shape of every flat sounding reader: the sounding to fill, the cancel flag.
using FlatReader = void (*)(SoundingRecord& sounding, bool& cancel);

// DC resistivity of every array: one component, "(ohm-m)", LOGDAT true.
void ReadFlatRes(SoundingRecord& sounding, bool& cancel);

// DC resistivity with IP: two components when an IP column is given (LOGDAT true, false), and the
// model part's IP word (ModelInt2) 2. The dialog's current column decides the voltage flag.
void ReadFlatResIP(SoundingRecord& sounding, bool& cancel);

// Frequency EM of the three coil types: the abscissa that varies by the sounding's kind
// (SoundingMode 2 spacing, 3 height, else frequency) into its column of TIME, the other two from
// StateCommon's last FEM geometry; VOLTS in-phase and quadrature as read (signs kept). A varying
// frequency or spacing not above 0, or a height below 0, stops the import with the line named.
void ReadFlatFEM(SoundingRecord& sounding, bool& cancel);

// EM conductivity meters: frequency, spacing and height of every row into TIME, the HMD and VMD
// readings into VOLTS columns 1 and 2; a reading without a column is the missing value 1e20 in
// every row, and SoundingMode records which were read (1 both, 2 HMD only, 3 VMD only). With
// neither reading column the import ends without a message. The HMD column is kept for the run
// (StateCommon::EmsHmdColumn), not in the settings file.
void ReadFlatEMS(SoundingRecord& sounding, bool& cancel);

}  // namespace orva
