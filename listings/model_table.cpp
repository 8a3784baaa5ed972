/*
 * Composes the model table as text records: headings, a surface line, one row per layer, an
 * optional impedance line and a closing note. The four entry points choose between a one-property
 * and a two-property form, which share the same heading and row code and differ in the layout and
 * a flag. The rows read the record's flat parameter array by index, carrying depth and elevation
 * down from layer to layer. DrawModel on the page side picks these records out by their index, so
 * their number and order must stay in step with it.
 */
#include "listings/model_table.h"

#include <array>
#include <string>

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "listings/listing_groups.h"
#include "listings/listing_layout.h"

namespace orva {
namespace {

constexpr double kFeet = 0.3048;
constexpr std::string_view kFixedMark = "*";
constexpr std::string_view kFixedNote = "\"*\" INDICATES FIXED PARAMETER";
constexpr std::string_view kAllFreeNote = "ALL PARAMETERS ARE FREE";
constexpr std::string_view kImpedanceLabel = "IMPEDANCE";

bool inFeet(const SoundingRecord& record) { return sameText(printableUnit(record.LengthUnit), "(feet)"); }

void placeUnit(ListingText& listing, ListingPosition x, const Text10& unit) {
  PlaceTextCentred(listing, x, printableUnit(unit).trimmed());
}

void printHeader(const SoundingRecord& record, ListingText& listing, const ModelLayout& layout, bool twoProperties) {
  const bool marine = isListingMarineType(record.DataType);
  const bool conductivity = sameDataType(record.DataType, kEmConductivityData);
  std::array<std::string_view, 7> titles = {"L #", "RESISTIVITY", "THICKNESS", "DEPTH",
                                            "ELEVATION", "LONG. COND.", "TRANS. RES."};
  if (twoProperties) {
    // The trailing blanks count when centring: all four texts are 11 characters long, so each
    // starts 5 columns left of its position's column whichever title is chosen.
    titles = {"L #", marine ? "Rho-Vert.  " : "RESISTIVITY", marine ? "Rho-Horiz. " : "IP RESPONSE",
              "THICKNESS", "ELEVATION", "LONG. COND.", "TRANS. RES."};
  } else if (conductivity) {
    titles[1] = "CONDUCTIVITY";
  }
  WriteListingLine(listing);
  for (std::size_t k = 0; k < titles.size(); ++k) PlaceTextCentred(listing, layout.titles[k], titles[k]);
  WriteListingLine(listing);
  placeUnit(listing, layout.titles[1], record.RhoUnit);
  if (twoProperties) placeUnit(listing, layout.titles[2], record.IpUnit);
  // The second property takes title 2 in the two-property table, which moves THICKNESS to title 3.
  placeUnit(listing, layout.titles[twoProperties ? 3 : 2], record.LengthUnit);
  placeUnit(listing, layout.titles[4], record.LengthUnit);
  PlaceTextCentred(listing, layout.titles[5], "(Siemens)");
  PlaceTextCentred(listing, layout.titles[6], "(Ohm-m^2)");
  WriteListingLine(listing);
}

class ModelRows {
 public:
  ModelRows(const SoundingRecord& record, ListingText& listing, const ModelLayout& layout, bool twoProperties)
      : record_(record), listing_(listing), layout_(layout), twoProperties_(twoProperties) {}

  void print() {
    const int nl = record_.NumLayers;
    placeNumberText(listing_, layout_.elevation, record_.Elevation);
    WriteListingLine(listing_);
    float depth = 0.0f;
    float elevation = record_.Elevation;
    for (int a = 1; a <= nl; ++a) {
      PlaceTextCentred(listing_, layout_.layer, formatInteger(a, 3));
      placeParameter(layout_.firstProperty, layout_.firstMark, a);
      if (twoProperties_) placeParameter(layout_.secondProperty, layout_.secondMark, nl + a);
      // The last layer has no lower boundary, so its row ends after its properties.
      if (a < nl) {
        const float t = thickness(a);
        // With UseDepths the parameter is itself the depth; otherwise thicknesses are summed. From
        // a surface at 100, thicknesses 5 and 10 give depths 5 and 15 and elevations 95 and 85.
        depth = isTrue(record_.UseDepths) ? parameter(boundary(a)) : depth + t;
        elevation -= t;
        placeNumberText(listing_, layout_.thickness, t);
        if (layout_.depth != kNoListingColumn) placeNumberText(listing_, layout_.depth, depth);
        markIfFixed(isTrue(record_.UseDepths) ? layout_.boundaryMarkUnderDepths : layout_.boundaryMark, boundary(a));
        placeNumberText(listing_, layout_.elevation, elevation);
        placeConductanceAndResistance(a, t);
      }
      WriteListingLine(listing_);
    }
    // The grounding impedance, the parameter after the boundaries, on a line of its own.
    const int impedance = boundary(nl - 1) + 1;
    // With 3 layers of one property the boundaries are parameters 4 and 5 and the impedance is 6,
    // listed only if NumParams reaches it.
    if (nl >= 1 && sameDataType(record_.DataType, kGroundingImpedance) && impedance <= record_.NumParams) {
      PlaceTextCentred(listing_, layout_.layer, kImpedanceLabel);
      placeParameter(layout_.firstProperty, layout_.firstMark, impedance);
      WriteListingLine(listing_);
    }
    // This must come last, since marked_ is known only after every parameter has been placed.
    writeCentredLine(listing_, marked_ ? kFixedNote : kAllFreeNote);
  }

 private:
  // Parameters count from 1: all layers' first property, then the second, then the boundaries.
  // With 3 layers of 2 properties, boundaries 1 and 2 are parameters 7 and 8.
  int boundary(int a) const { return record_.PropsPerLayer * record_.NumLayers + a; }
  bool valid(int k) const { return k >= 1 && k <= record_.NumParams && k <= record_.PAR.size(); }
  float parameter(int k) const { return valid(k) ? record_.PAR(k) : kMissingValue; }
  bool fixed(int k) const { return valid(k) && k <= record_.LFIX.size() && isTrue(record_.LFIX(k)); }

  float thickness(int a) const {
    // The first depth is also the first thickness; below it, depths 5 and 15 give 10 for layer 2.
    if (!isTrue(record_.UseDepths) || a == 1) return parameter(boundary(a));
    return parameter(boundary(a)) - parameter(boundary(a - 1));
  }

  void markIfFixed(ListingPosition x, int k) {
    if (!fixed(k)) return;
    PlaceTextCentred(listing_, x, kFixedMark);
    marked_ = true;
  }

  void placeParameter(ListingPosition x, ListingPosition mark, int k) {
    placeNumberText(listing_, x, parameter(k));
    markIfFixed(mark, k);
  }

  void placeConductanceAndResistance(int a, double t) {
    const bool conductivity = !twoProperties_ && sameDataType(record_.DataType, kEmConductivityData);
    const int offset = anisotropyOffset(record_);
    const bool horizontal = twoProperties_ && isTrue(record_.UseDepths) && a > 1 && offset > 1;
    const double p = parameter(horizontal ? a + offset : a);
    // For a conductivity, t = 10 and p = 20 give 0.2 and 500. A zero divisor gives a non-finite
    // value, which is listed as asterisks.
    double conductance = conductivity ? t * p / 1000.0 : t / p;
    double resistance = conductivity ? t * 1000.0 / p : t * p;
    if (inFeet(record_)) {
      conductance *= kFeet;
      resistance *= kFeet;
    }
    // This comes on top of the length factor, so feet in both units scale the resistance by 0.3048
    // twice.
    if (sameText(printableUnit(record_.RhoUnit), "(Ohm-feet)")) resistance *= kFeet;
    placeNumberText(listing_, layout_.conductance, static_cast<float>(conductance));
    placeNumberText(listing_, layout_.resistance, static_cast<float>(resistance));
  }

  // These are references, so the record, listing and layout must outlive the object; it serves one
  // print, as marked_ is never reset.
  const SoundingRecord& record_;
  ListingText& listing_;
  const ModelLayout& layout_;
  bool twoProperties_;
  bool marked_ = false;
};

}  // namespace

void PrintModel(const SoundingRecord& record, ListingText& listing) {
  if (record.PropsPerLayer >= 2) {
    PrintModelMulti(record, listing);
    return;
  }
  PrintModelHeader(record, listing);
  ModelRows(record, listing, kModelOneProperty, false).print();
}

// Expects at least two properties per layer, because the rows read parameter nl + a as the second
// one.
void PrintModelMulti(const SoundingRecord& record, ListingText& listing) {
  PrintModelHeaderMulti(record, listing);
  ModelRows(record, listing, kModelTwoProperties, true).print();
}

void PrintModelHeader(const SoundingRecord& record, ListingText& listing) {
  // Tested here as well as in PrintModel, because the page listing calls the header by itself.
  if (record.PropsPerLayer >= 2) {
    PrintModelHeaderMulti(record, listing);
    return;
  }
  printHeader(record, listing, kModelOneProperty, false);
}

void PrintModelHeaderMulti(const SoundingRecord& record, ListingText& listing) {
  printHeader(record, listing, kModelTwoProperties, true);
}

}  // namespace orva
