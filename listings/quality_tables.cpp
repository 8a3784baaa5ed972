/*
 * Writes two sections of a sounding's listing: the resolution matrix with labelled rows and
 * columns, and the minimum, best and maximum of the parameters. Both address the record by a
 * 1-based parameter number that runs through the layer properties, one group of NumLayers after
 * another, and then the layer boundaries. Texts are placed on a pending line that WriteListingLine
 * ends, so a row's texts must all be placed before that call.
 */
#include "listings/quality_tables.h"

#include <algorithm>
#include <string>

#include "base/fixed_format.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"

namespace orva {
namespace {

constexpr ListingPosition kBoundsRight = 360;  // the bounds' rows end at column 54
constexpr int kBoundsRowWidth = 52;

ListingPosition matrixColumn(const MatrixLayout& layout, int k) {
  return layout.firstEntry + layout.entryStep * (k - 1);
}

// A number outside LFIX counts as free, so a short flag array neither fails nor hides a row.
bool isFixed(const SoundingRecord& record, int k) {
  return k >= 1 && k <= record.LFIX.size() && isTrue(record.LFIX(k));
}

float valueOf(const RecordArray<float>& values, int k) {
  return k >= 1 && k <= values.size() ? values(k) : kMissingValue;
}

// (14X, I2, 3F12.2): the number, then the least, best and greatest value of parameter k.
std::string boundsRow(const SoundingRecord& record, int number, int k) {
  // The widths 14 + 2 + 3 * 12 add up to 52, the same as kBoundsRowWidth.
  return std::string(14, ' ') + formatInteger(number, 2) + listingFixed(valueOf(record.PARMIN, k), 12, 2) +
         listingFixed(valueOf(record.PAR, k), 12, 2) + listingFixed(valueOf(record.PARMAX, k), 12, 2);
}

void writeBoundsRow(ListingText& listing, std::string_view row) {
  PlaceTextRight(listing, kBoundsRight, row);
  WriteListingLine(listing);
}

// A row whose text carries a label from its position `from` (1-based) on.
std::string labelled(std::string row, std::size_t from, std::string_view label) {
  // Overwrites as many characters as the label has, so the row keeps its width and its
  // right-justified numbers stay in their columns.
  row.replace(from - 1, label.size(), label);
  return row;
}

}  // namespace

ParameterLabel resolutionLabel(const SoundingRecord& record, int k) {
  const int nl = record.NumLayers;
  // With 3 layers and 2 properties this is 6: k = 5 becomes "I  " 2, from 5 - 3 * (4 / 3), and k =
  // 7 becomes boundary 1. A property count below 1 is taken as 1.
  const int properties = std::max(record.PropsPerLayer, 1) * nl;
  ParameterLabel label;
  if (k <= nl) {
    label = {"RHO", k};
  } else if (k <= properties) {
    label = {"I  ", k - nl * ((k - 1) / nl)};
  } else {
    label = {isTrue(record.UseDepths) ? "DEP" : "THK", k - properties};
  }
  // Only the group changes; the number stays that of the layer or boundary.
  if (isFixed(record, k)) label.group = "FIX";
  return label;
}

void PrintResolution(const SoundingRecord& record, ListingText& listing) {
  composeResolution(record, listing, kTextMatrixLayout);
}

void composeResolution(const SoundingRecord& record, ListingText& listing, const MatrixLayout& layout) {
  WriteListingLine(listing);
  if (!isTrue(record.ResolutionPresent)) {
    writeCentredLine(listing, "CURRENT RESOLUTION MATRIX NOT AVAILABLE");
    return;
  }
  writeCentredLine(listing, "PARAMETER RESOLUTION MATRIX:");
  writeCentredLine(listing, "\"FIX\" INDICATES FIXED PARAMETER");
  // Fixed parameters are cut from the end only: with 3 and 5 of five fixed, n is 4 and row 3
  // stays, marked FIX.
  int n = std::min(record.NumParams, record.PAR.size());
  while (n > 0 && isFixed(record, n)) --n;
  for (int j = 1; j <= n; ++j) {
    const ParameterLabel label = resolutionLabel(record, j);
    PlaceText(listing, layout.label, layout.labelJustification, label.group);
    PlaceTextRight(listing, layout.number, formatInteger(label.number, 3));
    for (int k = 1; k <= std::min(j, layout.columns); ++k) {
      // Row j follows the j * (j - 1) / 2 entries of the rows above it, so row 4, column 2 is
      // entry 6 + 2 = 8.
      PlaceTextRight(listing, matrixColumn(layout, k),
                     listingFixed(valueOf(record.RESOLV, j * (j - 1) / 2 + k), 6, 2));
    }
    WriteListingLine(listing);
  }
  for (int k = 1; k <= std::min(n, layout.columns); ++k) {
    const ParameterLabel label = resolutionLabel(record, k);
    PlaceTextRight(listing, matrixColumn(layout, k), std::string(1, label.group[0]) + formatInteger(label.number, 3));
  }
  WriteListingLine(listing);
}

void PrintEquivalence(const SoundingRecord& record, ListingText& listing) {
  const int nl = record.NumLayers;
  const int npl = record.PropsPerLayer;
  WriteListingLine(listing);
  writeCentredLine(listing, "Parameter Bounds from Equivalence Analysis");
  // The cut drops the heading's trailing blank; right-justified with it, the heading would stand
  // one column left of the numbers.
  writeBoundsRow(listing, std::string_view("           LAYER     MINIMUM        BEST     MAXIMUM ").substr(0, kBoundsRowWidth));
  for (int g = 1; g <= npl; ++g) {
    const std::string_view label =
        g > 1 ? " IP" : (sameDataType(record.DataType, kEmConductivityData) ? "COND" : "RHO");
    for (int i = 1; i <= nl; ++i) {
      const std::string row = boundsRow(record, i, (g - 1) * nl + i);
      writeBoundsRow(listing, i == 1 ? labelled(row, 8, label) : row);
    }
    WriteListingLine(listing);
  }
  for (int b = 1; b <= nl - 1; ++b) {
    const std::string row = boundsRow(record, b, npl * nl + b);
    writeBoundsRow(listing, b == 1 ? labelled(row, 8, isTrue(record.UseDepths) ? "DEPTH" : "THICK") : row);
  }
  const int np = record.NumParams;
  // With 3 layers and 2 properties, the properties and boundaries take 6 + 2 = 8 parameters, so
  // the extra row needs at least 9. Without the test on nl, a record with no layers would pass
  // too.
  if (nl > 0 && np >= nl * (npl + 1)) {
    WriteListingLine(listing);
    // The label's two trailing blanks cover columns 15 and 16, wiping out the parameter number.
    writeBoundsRow(listing, labelled(boundsRow(record, np, np), 6, "IMPEDANCE  "));
  }
  WriteListingLine(listing);
}

}  // namespace orva
