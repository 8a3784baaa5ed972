#pragma once
// The "Flat File Columns" dialogs of the flat imports: the head of the file (its first 32767
// bytes, read only, fixed pitch) over the columns of the member's quantities and the row range.
// Each works on the values it is given by reference (the settings themselves, so what the user
// confirms is offered again): OK writes them back and clears cancel, Cancel sets cancel and writes
// nothing, except the columns a layout has no use for, which are set to 0 as the dialog opens.
//
// Row range: a value above 0 is in force; the dialog shows its magnitude with the box "Start
// Reading at Row:" (or "Stop Reading at Row:") ticked, and OK gives the number, negative when the
// box is not ticked.
//
// Every dialog also offers the first columns of the components' errors and masks (0: none; the
// MT dialogs name their error columns and offer the masks only), each dialog its own last ones
// (none at start: a column one file gave means nothing in another's); OK gives them as
// StateCommon's FlatErrorColumn and FlatMaskColumn, which the readers take through FlatErrorMasks
// (flat_sounding_steps.h), where an error below 0 stops the import naming its line; and
// the unit of the errors: a percent of each value, or the data's own unit, which the dialogs with
// an error column name as their dataUnit says ("Errors in the data's unit (uV/Amp)"). A dialog opens
// on the unit the file's heading names (the program's own data export writes "ERROR (%)" or
// "ERROR"), else on its own last answer; OK gives the unit of the file read in StateCommon's
// FlatErrorsInDataUnit (flat_dialog_steps.h).
//
// OK is refused, with a message and the dialog left as typed, when a quantity that must be read
// has no column (0 or less) or when two quantities in use share a column (the errors and masks of
// two components take two columns each), so that no value is ever
// taken from another quantity or from an earlier file.

#include "data/data_type.h"
#include "formats/flat/flat_import.h"

#include <string_view>

namespace orva {

// The columns of DC resistivity, with and without IP: spacing (AB/2 for Schlumberger, the
// separation factor n for the dipole arrays), resistivity or voltage, MN (Schlumberger only:
// another array sets it to 0), current (with voltages only: without, it is set to 0), IP (0: no IP
// values).
struct DcColumns {
  int& spacing;
  int& resistivity;
  int& mn;
  int& current;
  int& firstRow;
  int& lastRow;
};

// Dialog 102. The dipole length is shown for the dipole-dipole, pole-dipole and sea-bed
// dipole-dipole arrays. With voltages the current column and, for Schlumberger, the MN column must
// be given, and the dipole length of a dipole array must be above 0.
void GTCOLSRES(DcColumns columns, float& dipoleLength, const DataTypeName& dataType, const FlatFile& file,
               bool voltCurrent, std::string_view dataUnit, bool& cancel);

// Dialog 142: dialog 102 with the IP column; the dipole length only for dipole-dipole and
// pole-dipole. OK sets voltCurrent to whether a current column was given.
void GTCOLSRESIP(DcColumns columns, int& ipColumn, float& dipoleLength, const DataTypeName& dataType,
                 const FlatFile& file, Logical& voltCurrent, std::string_view dataUnit, bool& cancel);

// Dialog 131: the varying abscissa (labelled by the kind of sounding: 2 spacing, 3 height, else
// frequency), in-phase and quadrature; a column of 0 or less opens as the template's 1, 2, 3.
void GTCOLSMM(int& abscissa, int& inPhase, int& quadrature, int& firstRow, int& lastRow, const FlatFile& file,
              int soundingType, std::string_view dataUnit, bool& cancel);

// Dialog 170: frequency, spacing and height (all needed) and the HMD and VMD readings (0 or less:
// not in the file); a column of 0 or less opens as the template's value (1 to 5).
void GTCOLSEMS(int& frequency, int& spacing, int& height, int& hmd, int& vmd, int& firstRow, int& lastRow,
               const FlatFile& file, std::string_view dataUnit, bool& cancel);

// The columns of a time series (TEM, magnetic-field, borehole and marine TEM, marine FEM): the
// abscissa ("Time Column=") and the data value ("Voltage Column="), both needed, with the points
// per decade of the thinning (above 0 in force; the dialog shows its magnitude with the box "Log
// Sample, pts/dec:" ticked, and OK gives it negative when the box is not ticked).
struct TimeSeriesColumns {
  int& time;
  int& voltage;
  int& firstRow;
  int& lastRow;
  int& pointsPerDecade;
};

// Dialog 161.
void GTCOLSTEM(TimeSeriesColumns columns, const FlatFile& file, std::string_view dataUnit, bool& cancel);

// Dialog 275: dialog 161 with the box "Difference" (the data as the difference quotient over the
// abscissa), in and out.
void GTCOLSHTEM(TimeSeriesColumns columns, bool& difference, const FlatFile& file, std::string_view dataUnit,
                bool& cancel);

// The columns of an MT curve pair: frequency (or period), resistivity (or amplitude) and phase,
// needed, and their two errors (0 or less: not in the file).
struct MtColumns {
  int& frequency;
  int& resistivity;
  int& phase;
  int& resistivityError;
  int& phaseError;
  int& firstRow;
  int& lastRow;
};

// What the first column of an MT curve pair's file holds: the frequency or the period (MT and
// CSMT), the frequency (circular-loop Hz), or the source-receiver offset in the sounding's length
// unit (marine CSEM, whose one frequency the sounding holds); frequency holds its column all the same.
enum class MtAbscissa { FrequencyOrPeriod, Frequency, Offset };

// Dialog 141 (MT, with the box "Period", in and out) or, for the amplitude/phase layouts, 229 (its
// labels name the amplitude, and for offsets the offset in lengthUnit, "Column for Offset
// (meters):"; period is not touched). A column below 1 (an error column below 0) opens as the
// template's value.
void GTCOLSMT(MtColumns columns, bool& period, MtAbscissa abscissa, std::string_view lengthUnit, const FlatFile& file,
              bool& cancel);

}  // namespace orva
