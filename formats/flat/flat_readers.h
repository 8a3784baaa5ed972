#pragma once
// The flat column-file readers of one sounding, each with its Flat File Columns dialog
// (flat_column_dialogs.h) on the engine of flat_rows.h and the steps of flat_import.h: the file is
// asked for, its columns confirmed (the settings' "[Data Input]" columns and "First Row=" / "Last
// Row=", written back before the file is read), and the working sounding's data replaced only when
// the whole file was read. The model part is kept (SVOLT sized for the new data); the twin is the
// caller's to bring up to date. cancel is set on every way out but success. Every reader also takes
// the components' errors (UVOLTS) and masks (LMASK) from the columns the dialog names for them, and
// then weighs the misfit by the errors and leaves the masked points out (flat_sounding_steps.h):
// Use Error Bars is on when the file gives errors and every point in use has one; a point in use
// whose error is 0 leaves it off, and the user is told how many points lack one.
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
inline constexpr std::string_view kFlatTemTitle = "Flat ASCII TEM Data File";
inline constexpr std::string_view kFlatHFieldTemTitle = "Flat ASCII Magnetic Field TEM Data File";
inline constexpr std::string_view kFlatBoreholeTemTitle = "Flat ASCII Surface to Borehole TEM Data File";
inline constexpr std::string_view kFlatMarineTemTitle = "Flat ASCII Marine TEM Data File";
inline constexpr std::string_view kFlatMarineFemTitle = "Flat ASCII Marine FEM Data File";
inline constexpr std::string_view kFlatMtTitle = "Flat ASCII MT Data File";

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

// Time series (flat_thinning.h: thinning to "NPDEC=" points per decade, sweeps, difference
// quotients). Every abscissa must be above 0: a row that is not stops the import with its line
// named. Columns "Time Column=" and "Voltage Column=".
//
// Land TEM of the six loop and wire types: the times in the unit of
// SettingsCommon::TemTimeUnit (stored in ms; thinning and sweeps use them as written), the
// voltages as read; a time below the last one taken starts a new sweep. One component, LOGDAT
// true, TIME column 2 0; per sweep AMPS, RAMP, FREQ, AREA 1, NTURNS 1, TSHIFT 0, NSET the last
// point; KCALC kept when the sweep count is unchanged, else (2 j) mod 14. The sounding's system
// responses are released, and the user told so when it held one.
void ReadFlatTEM(SoundingRecord& sounding, bool& cancel);

// Magnetic-field, surface-to-borehole and marine TEM, one sweep: the kind (and the file dialog's
// title) by the DataTypeName (marine TEM types, the two borehole types, else magnetic field, whose
// New Sounding Parameters dialog 271 comes after the file is chosen, its Cancel ending the import;
// ReadFlatHTEMParametersAsked, for a command that asked them before, does not ask them again). A marine spacing sounding (SoundingMode 2) reads offsets into TIME
// column 2 with StateCommon::LastMarineTime in column 1; otherwise the times go into column 1 and
// StateCommon::LastFemSpacing (the offset) into column 2. With the difference flag
// (StateCommon::FlatDifference, the dialog's "Difference") the data are difference quotients; the
// first point and one after an equal abscissa are kMissingValue and masked. LOGDAT false for
// marine. Fewer than two points: "No data found".
void ReadFlatHTEM(SoundingRecord& sounding, bool& cancel);
void ReadFlatHTEMParametersAsked(SoundingRecord& sounding, bool& cancel);
// The open sounding read again from a file (File > Import > ASCII Data File of its window): a marine
// or borehole sounding that has points keeps its own value of the TIME column the file does not give
// (a time series' offset, an offset series' time), never the one last typed for another sounding.
void ReadFlatHTEMAgain(SoundingRecord& sounding, bool& cancel);

// Marine FEM of one abscissa column (no menu command): frequencies, or offsets for a spacing
// sounding (SoundingMode 2), with the other TIME column StateCommon::LastFemSpacing or
// LastFemFrequency; VOLTS column 1 the value, LOGDAT false. Fewer than two points: "No data found".
void ReadFlatMFEM(SoundingRecord& sounding, bool& cancel);

// MT and CSMT (dialog 141) or, for "Circular Loop Hz    " and the two marine FEM types, amplitude
// and phase (dialog 229): a word holding "*" the no-value
// kMissingValue. TIME(k, 1) the frequency (1 / the period when StateCommon::FlatMtPeriods, MT
// only); a marine FEM file gives the source-receiver offsets (in the sounding's length unit) in
// place of the frequencies: TIME(k, 2) the offset, TIME(k, 1) the sounding's one frequency (its
// points', else the one last typed into the marine New Sounding Parameters dialog,
// StateCommon::LastFemFrequency), two abscissa columns. VOLTS the resistivity (amplitude) and
// phase, UVOLTS their errors as read (0 without a column); LOGDAT (true, false). A frequency,
// period or offset, and an MT apparent resistivity, not above 0 stop the import with the line
// named. WeightMisfit (use error bars) is set when an error column is given, by the rule above.
void ReadFlatMT(SoundingRecord& sounding, bool& cancel);

}  // namespace orva
