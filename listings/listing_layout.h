#pragma once
// The page positions (hundredths of an inch) of the model and data tables' texts, shared by the
// text listing and the page listing. Titles and units of the data heading are in data_header.h.

#include <array>

#include "listings/listing_text.h"

namespace orva {

inline constexpr ListingPosition kNoListingColumn = -1;

// Where the texts of one form of the model table go (centred: the layer number, the marks and the
// titles; the values left-justified).
struct ModelLayout {
  ListingPosition layer, firstProperty, firstMark, secondProperty, secondMark, thickness, depth, boundaryMark,
      boundaryMarkUnderDepths, elevation, conductance, resistance;
  std::array<ListingPosition, 7> titles;  // layer, first property, second property or thickness, ..., resistance
};

inline constexpr ModelLayout kModelOneProperty{55,  125, 200, kNoListingColumn, kNoListingColumn, 225, 325, 300, 400,
                                               425, 525, 620, {55, 155, 255, 355, 455, 555, 650}};
inline constexpr ModelLayout kModelTwoProperties{55,  105, 180, 215, 385, 310, kNoListingColumn, 290, 290,
                                                 415, 520, 625, {55, 135, 245, 340, 445, 550, 655}};

// The data table's row: point number (centred), mask mark (right-justified).
inline constexpr ListingPosition kDataPointNumber = 30;
inline constexpr ListingPosition kDataMaskMark = 50;

// Paired (F6.1) values of a row: data, synthetic and difference of each component.
struct DataPairColumns {
  ListingPosition d1, d2, s1, s2, diff1, diff2;
};
inline constexpr DataPairColumns kCoilsLayered{177, 227, 292, 342, 412, 462};
inline constexpr DataPairColumns kPairsLayered{165, 215, 280, 330, 400, 450};
inline constexpr DataPairColumns kCoilsSmooth{kNoListingColumn, kNoListingColumn, 532, 582, 642, 692};
inline constexpr DataPairColumns kPairsSmooth{kNoListingColumn, kNoListingColumn, 520, 570, 630, 680};
inline constexpr ListingPosition kPairsWithoutModel1 = 177;  // the data of paired types without a layered model
inline constexpr ListingPosition kPairsWithoutModel2 = 227;

// Single values: the data, and the synthetic and percentage of each model.
inline constexpr ListingPosition kSingleData = 220;
inline constexpr ListingPosition kSingleDataWithoutModel = 232;
inline constexpr ListingPosition kLayeredSynthetic = 320;
inline constexpr ListingPosition kLayeredPercent = 430;
inline constexpr ListingPosition kSmoothSynthetic = 550;
inline constexpr ListingPosition kSmoothPercent = 660;

}  // namespace orva
