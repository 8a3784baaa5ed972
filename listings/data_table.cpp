/*
 * Lists a sounding's data point by point beside the synthetic values of its layered model and of
 * its smooth twin, with the differences. PrintDataTable writes the heading, lets DataRows prepare
 * the land-TEM columns, prints the rows and closes with a line on masking. DataRows settles the
 * listing group and the row kind once; placeModel then goes by the kind, the abscissae by the
 * group. prepareLandTem has to run before the first row, because land-TEM rows index vectors that
 * are empty until then.
 */
#include "listings/data_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "listings/data_header.h"
#include "listings/listing_groups.h"
#include "listings/listing_layout.h"
#include "plots/abscissa_ranges.h"
#include "plots/plot_data_types.h"
#include "plots/tem_plotted_values.h"

namespace orva {
namespace {

constexpr std::string_view kMaskedLegend = "\"*\" INDICATES MASKED DATA POINT";
constexpr std::string_view kNothingMasked = "NO DATA ARE MASKED";


// AddSyntheticNoise clears this flag, so a sounding with made-up data is listed without layered
// columns until the flag is set again.
bool modelPresent(const SoundingRecord& record) { return isTrue(record.ResponseValid); }

// Relative to the data and positive when they exceed the synthetic: 50 against 45 gives (50 - 45)
// * 100 / 50 = 10.
float percent(float data, float synthetic) {
  const double d = data;
  const double s = synthetic;
  return static_cast<float>((d - s) * 100.0 / d);
}

std::string pairText(float value) { return listingFixed(value, 6, 1); }

// The table's layout of a data type: its group, with circular-loop Hz among the MT types.
enum class RowKind { FrequencyEM, EmConductivity, Pairs, LandTEM, Single };

// Frequency EM and conductivity are tested before the component count, so they keep their own
// layout with two components. A Schlumberger sounding becomes Pairs with two components and Single
// with one.
RowKind rowKind(const SoundingRecord& sounding, ListingGroup group) {
  if (group == ListingGroup::FrequencyEM) return RowKind::FrequencyEM;
  if (group == ListingGroup::EmConductivity) return RowKind::EmConductivity;
  if (group == ListingGroup::MT || group == ListingGroup::CircularLoop || sounding.NumComponents >= 2) {
    return RowKind::Pairs;
  }
  return group == ListingGroup::LandTEM ? RowKind::LandTEM : RowKind::Single;
}

// Component 1 of a point x component array, or of it as apparent resistivity.
std::vector<float> firstComponent(const RecordArray<float>& values, int n, int columns, const SoundingRecord& owner,
                                  bool apparentResistivity) {
  std::vector<float> out(static_cast<std::size_t>(n));
  // The conversion is tried when values and times both reach n points; otherwise the loop below
  // copies the stored values.
  if (apparentResistivity && values.extent(1) >= n && values.extent(2) >= 1 && owner.TIME.extent(1) >= n) {
    SoundingRecord copy = owner;  // the conversion may repair the record's current
    TemApparentRes(out, values.values(), n, 1, copy);
    return out;
  }
  for (int i = 1; i <= n; ++i) out[static_cast<std::size_t>(i - 1)] = listingValue(values, i, 1, columns);
  return out;
}

class DataRows {
 public:
  DataRows(const SoundingRecord& sounding, const SmoothTwin& twin, ListingText& listing)
      : s_(sounding), twin_(twin), listing_(listing), group_(listingGroup(sounding.DataType)),
        kind_(rowKind(sounding, group_)), dataColumns_(sounding.VOLTS.extent(2)) {}

  void prepareLandTem() {
    if (group_ != ListingGroup::LandTEM) return;
    StateCommon& state = stateCommon();
    const bool lateTime = state.TemLateTime;
    // LateRhoa stands in for TemLateTime in the shared state while the columns are converted, and
    // the saved value goes back afterwards.
    state.TemLateTime = state.LateRhoa;
    const bool convert = state.LRHOAExport;
    // A negative count would turn into a huge vector size in firstComponent.
    const int n = std::max(s_.NumPoints, 0);
    a_ = firstComponent(s_.VOLTS, n, dataColumns_, s_, convert);
    // A synthetic that is not valid is copied unconverted; print does not use it, since it skips
    // the columns of an absent model.
    b_ = firstComponent(s_.SVOLT, n, s_.NumComponents, s_, convert && modelPresent(s_));
    c_ = firstComponent(twin_.SVOLT, n, twin_.NumComponents, twin_, convert && modelPresent(twin_));
    state.TemLateTime = lateTime;
  }

  // Composes and writes the row of point i; whether it carried the mask marker.
  bool print(int i) {
    PlaceTextCentred(listing_, kDataPointNumber, formatInteger(i, 3));
    placeAbscissa(i);
    const float d1 = listingValue(s_.VOLTS, i, 1, dataColumns_);
    const float d2 = listingValue(s_.VOLTS, i, 2, dataColumns_);
    const float s1 = listingValue(s_.SVOLT, i, 1, s_.NumComponents);
    const float s2 = listingValue(s_.SVOLT, i, 2, s_.NumComponents);
    const float t1 = listingValue(twin_.SVOLT, i, 1, twin_.NumComponents);
    const float t2 = listingValue(twin_.SVOLT, i, 2, twin_.NumComponents);
    const std::size_t at = static_cast<std::size_t>(i - 1);
    // The data columns are placed once in a row: inside the layered placeModel call or, without a
    // layered model, by placeDataAlone. The smooth call adds just its synthetic and difference, so
    // it can follow either.
    if (modelPresent(s_)) {
      placeModel(d1, d2, s1, s2, coils() ? kCoilsLayered : kPairsLayered, kLayeredSynthetic,
                 kLayeredPercent, i, kind_ == RowKind::LandTEM ? b_[at] : s1);
    } else {
      placeDataAlone(d1, d2, i);
    }
    if (modelPresent(twin_)) {
      placeModel(d1, d2, t1, t2, coils() ? kCoilsSmooth : kPairsSmooth, kSmoothSynthetic,
                 kSmoothPercent, i, kind_ == RowKind::LandTEM ? c_[at] : t1);
    }
    // The extents are tested before the element is read, and a point beyond them counts as
    // unmasked. Column 1 decides for the whole point.
    const bool masked = i <= s_.LMASK.extent(1) && s_.LMASK.extent(2) >= 1 && isTrue(s_.LMASK(i, 1));
    if (masked) PlaceTextRight(listing_, kDataMaskMark, "*");
    WriteListingLine(listing_);
    return masked;
  }

 private:
  bool coils() const { return kind_ == RowKind::FrequencyEM || kind_ == RowKind::EmConductivity; }
  float abscissa(int i, int c) const { return listingValue(s_.TIME, i, c, s_.NumAbscissae); }

  void placeAbscissa(int i) {
    switch (group_) {
      case ListingGroup::Schlumberger:
        // With two components the abscissae move left, from 65 and 135 to 45 and 95, as the paired
        // data headings begin at 195 and the single one stands at 250.
        placeNumberText(listing_, s_.NumComponents >= 2 ? 45 : 65, abscissa(i, 1));
        placeNumberText(listing_, s_.NumComponents >= 2 ? 95 : 135, abscissa(i, 2));
        return;
      case ListingGroup::FrequencyEM:
        // The mode is the column number: mode 3 reads column 3, under the Height heading.
        placeNumberText(listing_, 65, abscissa(i, s_.SoundingMode));
        return;
      case ListingGroup::EmConductivity:
        placeNumberText(listing_, 47, abscissa(i, 1));
        placeNumberText(listing_, 85, abscissa(i, 2));
        placeNumberText(listing_, 125, abscissa(i, 3));
        return;
      default:
        break;
    }
    const bool onLeft = sameDataType(s_.DataType, kMagnetotelluricData) ||
                        sameDataType(s_.DataType, kControlledSourceMT) || group_ == ListingGroup::CircularLoop;
    // A marine TEM offset series lists its offsets, as it is drawn.
    placeNumberText(listing_, onLeft ? 65 : 95, abscissa(i, isMarineTem(s_.DataType) ? abscissaColumn(s_) : 1));
  }

  void placeDataAlone(float d1, float d2, int i) {
    if (kind_ == RowKind::FrequencyEM || kind_ == RowKind::EmConductivity || group_ == ListingGroup::MT ||
        group_ == ListingGroup::CircularLoop) {
      PlaceTextLeft(listing_, kPairsWithoutModel1, pairText(d1));
      PlaceTextLeft(listing_, kPairsWithoutModel2, pairText(d2));
    } else if (group_ == ListingGroup::LandTEM) {
      placeNumberText(listing_, kSingleData, a_[static_cast<std::size_t>(i - 1)]);
    } else {
      placeNumberText(listing_, kSingleDataWithoutModel, d1);
    }
  }

  // The columns of one model (layered or smooth); single is the synthetic of the one-component
  // forms (land TEM: B or C).
  void placeModel(float d1, float d2, float m1, float m2, const DataPairColumns& pairs, ListingPosition synthetic,
                  ListingPosition difference, int i, float single) {
    // The synthetic column tells which model is meant, so kLayeredSynthetic and kSmoothSynthetic
    // have to stay different; if they were equal, the smooth call would place the data a second
    // time.
    const bool layered = synthetic == kLayeredSynthetic;
    switch (kind_) {
      case RowKind::FrequencyEM:
      case RowKind::EmConductivity: {
        const bool inPercent = kind_ == RowKind::EmConductivity;
        if (layered) {
          PlaceTextLeft(listing_, pairs.d1, pairText(d1));
          PlaceTextLeft(listing_, pairs.d2, pairText(d2));
        }
        PlaceTextLeft(listing_, pairs.s1, pairText(m1));
        PlaceTextLeft(listing_, pairs.s2, pairText(m2));
        // Data of 12.0 against a synthetic of 10.0 give 16.7 for conductivity and 2.0 for
        // frequency EM.
        PlaceTextLeft(listing_, pairs.diff1, pairText(inPercent ? percent(d1, m1) : d1 - m1));
        PlaceTextLeft(listing_, pairs.diff2, pairText(inPercent ? percent(d2, m2) : d2 - m2));
        return;
      }
      case RowKind::Pairs:
        if (layered) {
          PlaceTextLeft(listing_, pairs.d1, pairText(d1));
          PlaceTextLeft(listing_, pairs.d2, pairText(d2));
        }
        PlaceTextLeft(listing_, pairs.s1, pairText(m1));
        PlaceTextLeft(listing_, pairs.s2, pairText(m2));
        PlaceTextLeft(listing_, pairs.diff1, pairText(percent(d1, m1)));
        // The second component is subtracted in its own unit: 200 against 190 gives 5.0 percent in
        // the first difference, 45.0 against 43.5 gives 1.5 degrees in the second for MT.
        PlaceTextLeft(listing_, pairs.diff2, pairText(d2 - m2));
        return;
      case RowKind::LandTEM: {
        const float a = a_[static_cast<std::size_t>(i - 1)];
        if (layered) placeNumberText(listing_, kSingleData, a);
        placeNumberText(listing_, synthetic, single);
        // Both values come from prepareLandTem, so a converted pair is compared as apparent
        // resistivities and not as voltages.
        placeNumberText(listing_, difference, percent(a, single));
        return;
      }
      case RowKind::Single:
        if (layered) placeNumberText(listing_, kSingleData, d1);
        placeNumberText(listing_, synthetic, single);
        placeNumberText(listing_, difference, percent(d1, single));
        return;
    }
  }

  // The records and the buffer are held by reference and have to outlive this object.
  const SoundingRecord& s_;
  const SmoothTwin& twin_;
  ListingText& listing_;
  // Has to stay declared before kind_, which is initialised from it: members are initialised in
  // the order of their declaration.
  ListingGroup group_;
  RowKind kind_;
  int dataColumns_;
  // Data, layered synthetic and smooth synthetic of a land-TEM sounding, point i at index i - 1;
  // empty for the other groups.
  std::vector<float> a_, b_, c_;
};

}  // namespace

void PrintDataTable(const SoundingRecord& sounding, const SmoothTwin& twin, ListingText& listing) {
  WriteListingLine(listing);
  PrintDataHeader(sounding, listing);
  DataRows rows(sounding, twin, listing);
  rows.prepareLandTem();
  bool anyMasked = false;
  // print stands left of the || so that it runs for each point; with the operands swapped, the
  // rows after the first masked one would not be printed.
  for (int i = 1; i <= sounding.NumPoints; ++i) anyMasked = rows.print(i) || anyMasked;
  // A sounding without points gets one written line in place of rows, then the legend that nothing
  // is masked.
  if (sounding.NumPoints <= 0) WriteListingLine(listing);
  writeCentredLine(listing, anyMasked ? kMaskedLegend : kNothingMasked);
}

}  // namespace orva
