#pragma once
// The two sections of the text listing that report the quality of a fitted model: the parameter
// resolution matrix of the last inversion step and the parameter bounds of the equivalence
// analysis. Both read the model part of the record (sounding or smooth twin) only.
//
// A text line holds 18 matrix columns (the 18th ends at column 118); the entries and column labels
// of further columns are left out, so nothing is written past column 120.

#include "data/sounding_record.h"
#include "listings/listing_text.h"

namespace orva {

// Where the resolution matrix's texts go: the row label, the row number (right-justified), the
// entries of the row (right-justified at first + step (k - 1)) and how many columns are shown. The
// page sets the columns closer than the text listing and shows them all (those beyond the page's
// edge fall outside it).
struct MatrixLayout {
  ListingPosition label;
  ListingJustification labelJustification;
  ListingPosition number;
  ListingPosition firstEntry;
  int entryStep;
  int columns;
};
inline constexpr MatrixLayout kTextMatrixLayout{24, ListingJustification::Left, 70, 130, 48, 18};
inline constexpr MatrixLayout kPageMatrixLayout{30, ListingJustification::Centre, 70, 110, 35, 1 << 20};

// The resolution section laid out so (PrintResolution with the text listing's layout).
void composeResolution(const SoundingRecord& record, ListingText& listing, const MatrixLayout& layout);

// "PARAMETER RESOLUTION MATRIX:", its note, one row per parameter up to the last free one (label,
// number, the row of the packed lower triangle in F6.2) and the line of column labels; for a record
// without a resolution "CURRENT RESOLUTION MATRIX NOT AVAILABLE".
void PrintResolution(const SoundingRecord& record, ListingText& listing);

// "Parameter Bounds from Equivalence Analysis", the column header and the rows (14X, I2, 3F12.2) of
// least, best and greatest value per parameter, grouped by property and boundaries.
void PrintEquivalence(const SoundingRecord& record, ListingText& listing);

// The label of parameter k in the resolution matrix: "RHO", "I  ", "THK" or "DEP", or "FIX" when
// it is fixed, and its number within its group.
struct ParameterLabel {
  std::string_view group;
  int number = 0;
};
ParameterLabel resolutionLabel(const SoundingRecord& record, int k);

}  // namespace orva
