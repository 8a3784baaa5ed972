/*
 * Builds the four heading lines from constant tables of positions and texts. headingLines picks
 * the tables of lines B to D by listing group, dataHeadingLine adds the common line A, and
 * PrintDataHeader places the entries in the listing buffer and writes it after each line. Entries
 * that depend on the sounding hold an empty text and a source tag, which PrintDataHeader resolves
 * to a unit or a title while it prints. The positions and units have to agree with the columns
 * that DataRows fills in listings/data_table.cpp, since neither side takes them from the other.
 */
#include "listings/data_header.h"

#include <array>

#include "data/state_common.h"
#include "listings/listing_groups.h"

namespace orva {
namespace {

using S = HeadingSource;
constexpr int kSecondUnitWidth = 6;

// Each title stands midway between its model's synthetic and difference columns in the
// single-valued layout: (350 + 460) / 2 = 405 and (580 + 690) / 2 = 635. The paired layouts use
// the same line.
constexpr std::array<HeadingText, 2> kLineA = {{{405, "Layered Model:"}, {635, "Smooth Model:"}}};

// Line B, after "Synthetic" at 5.8.
constexpr std::array<HeadingText, 4> kBSchlumberger = {{{580, "Synthetic"}, {125, "Spacing"}, {250, "Data"},
                                                        {350, "Synthetic"}}};
// Data, the layered synthetic and both differences are centred over their pair of columns: (195 +
// 245) / 2 = 220, (310 + 360) / 2 = 335, (430 + 480) / 2 = 455 and (660 + 710) / 2 = 685. The
// smooth synthetic keeps 580, as in the single-valued tables.
constexpr std::array<HeadingText, 6> kBSchlumbergerIp = {{{580, "Synthetic"}, {125, "Spacing"}, {220, "Data"},
                                                          {455, "DIFFERENCE"}, {685, "DIFFERENCE"},
                                                          {335, "Synthetic"}}};
// Differs from kBPairs in the place of the two difference titles, 460 and 690 against 455 and 685.
constexpr std::array<HeadingText, 5> kBCoils = {{{580, "Synthetic"}, {220, "Data"}, {460, "DIFFERENCE"},
                                                 {690, "DIFFERENCE"}, {335, "Synthetic"}}};
constexpr std::array<HeadingText, 5> kBPairs = {{{580, "Synthetic"}, {220, "Data"}, {455, "DIFFERENCE"},
                                                 {685, "DIFFERENCE"}, {335, "Synthetic"}}};
// DIFFERENCE is absent here because the single-valued tables carry it in line C.
constexpr std::array<HeadingText, 3> kBSingle = {{{580, "Synthetic"}, {250, "Data"}, {350, "Synthetic"}}};

// Lines C and D of the single-valued columns: abscissa 1.25, data 2.5, synthetics 3.5 and 5.8,
// differences 4.6 and 6.9.
constexpr std::array<HeadingText, 7> kCSchlumberger = {{{30, "No."}, {125, "", S::LengthUnit},
                                                        {250, "Resistivity"}, {350, "Resistivity"},
                                                        {460, "DIFFERENCE"}, {580, "Resistivity"},
                                                        {690, "DIFFERENCE"}}};
// The three value columns take their title from temValueTitle, so voltages, dB/dt and apparent
// resistivities share this table.
constexpr std::array<HeadingText, 7> kCLandTem = {{{30, "No."}, {125, "Time"}, {250, "", S::TemValueTitle},
                                                   {350, "", S::TemValueTitle}, {460, "DIFFERENCE"},
                                                   {580, "", S::TemValueTitle}, {690, "DIFFERENCE"}}};
constexpr std::array<HeadingText, 7> kCOther = {{{30, "No."}, {125, "Spacing"}, {250, "Resistivity"},
                                                 {350, "Resistivity"}, {460, "DIFFERENCE"},
                                                 {580, "Resistivity"}, {690, "DIFFERENCE"}}};
// AB/2 and MN share the length unit that line C places between them at 125.
constexpr std::array<HeadingText, 2> kDSchlumberger = {{{95, "AB/2"}, {165, "MN"}}};
constexpr std::array<HeadingText, 6> kDLandTem = {{{125, "(ms)"}, {250, "", S::TemValueUnit},
                                                   {350, "", S::TemValueUnit}, {460, "(percent)"},
                                                   {580, "", S::TemValueUnit},
                                                   {690, "(percent)"}}};
constexpr std::array<HeadingText, 6> kDOther = {{{125, "", S::LengthUnit}, {250, "", S::DataUnit},
                                                 {350, "", S::DataUnit}, {460, "(percent)"},
                                                 {580, "", S::DataUnit}, {690, "(percent)"}}};

// Lines C and D of the paired columns: data 1.95/2.45, layered synthetic 3.1/3.6, layered
// difference 4.3/4.8, smooth synthetic 5.5/6.0, smooth difference 6.6/7.1.
constexpr std::array<HeadingText, 12> kCSchlumbergerIp = {
    {{30, "No."}, {125, "", S::LengthUnit}, {195, "RHO-A"}, {245, "IP DATA"}, {310, "RHO-A"}, {360, "IP DATA"},
     {430, "RHO-A"}, {480, "IP DATA"}, {550, "RHO-A"}, {600, "IP DATA"}, {660, "RHO-A"}, {710, "IP DATA"}}};
// The second difference is in the unit of the second component and not in percent, because
// DataRows subtracts there and takes a percentage of the first component alone. A change of that
// rule in placeModel needs a change here.
constexpr std::array<HeadingText, 12> kDSchlumbergerIp = {
    {{95, "AB/2"}, {145, "MN"}, {195, "(Ohm-m)"}, {245, "", S::SecondUnit}, {310, "(Ohm-m)"},
     {360, "", S::SecondUnit}, {430, "(%)"}, {480, "", S::SecondUnit}, {550, "(Ohm-m)"},
     {600, "", S::SecondUnit}, {660, "(%)"}, {710, "", S::SecondUnit}}};
// The tables for frequency, spacing and height differ in the abscissa title; their value columns
// are the same. The differences carry (%) in line D because the values themselves are in percent
// and the rows subtract them: 12.0 against 10.0 is listed as 2.0.
constexpr std::array<HeadingText, 12> kCFrequency = {
    {{30, "No."}, {85, "Frequency"}, {195, "I-P"}, {245, "QUAD"}, {310, "I-P"}, {360, "QUAD"}, {430, "I-P"},
     {480, "QUAD"}, {550, "I-P"}, {600, "QUAD"}, {660, "I-P"}, {710, "QUAD"}}};
constexpr std::array<HeadingText, 12> kCSpacing = {
    {{30, "No."}, {85, "Spacing"}, {195, "I-P"}, {245, "QUAD"}, {310, "I-P"}, {360, "QUAD"}, {430, "I-P"},
     {480, "QUAD"}, {550, "I-P"}, {600, "QUAD"}, {660, "I-P"}, {710, "QUAD"}}};
constexpr std::array<HeadingText, 12> kCHeight = {
    {{30, "No."}, {85, "Height"}, {195, "I-P"}, {245, "QUAD"}, {310, "I-P"}, {360, "QUAD"}, {430, "I-P"},
     {480, "QUAD"}, {550, "I-P"}, {600, "QUAD"}, {660, "I-P"}, {710, "QUAD"}}};
// A spacing sounding's abscissa is a spacing: its unit is the length unit.
constexpr std::array<HeadingText, 11> kDFrequency = {
    {{85, "   (Hz)  "}, {195, "(%)"}, {245, "(%)"}, {310, "(%)"}, {360, "(%)"}, {430, "(%)"}, {480, "(%)"},
     {550, "(%)"}, {600, "(%)"}, {660, "(%)"}, {710, "(%)"}}};
constexpr std::array<HeadingText, 11> kDSpacing = {
    {{85, "", S::LengthUnit}, {195, "(%)"}, {245, "(%)"}, {310, "(%)"}, {360, "(%)"}, {430, "(%)"},
     {480, "(%)"}, {550, "(%)"}, {600, "(%)"}, {660, "(%)"}, {710, "(%)"}}};
constexpr std::array<HeadingText, 11> kDHeight = {
    {{125, "", S::LengthUnit}, {195, "(%)"}, {245, "(%)"}, {310, "(%)"}, {360, "(%)"}, {430, "(%)"},
     {480, "(%)"}, {550, "(%)"}, {600, "(%)"}, {660, "(%)"}, {710, "(%)"}}};
// This group lists three abscissae for a point, so frequency, R and H stand left of the data at
// 67, 115 and 155. The point number, three abscissae and ten values make the 14 entries.
constexpr std::array<HeadingText, 14> kCConductivity = {
    {{30, "No."}, {67, "Freq"}, {115, "R"}, {155, "H"}, {195, "HMD"}, {245, "VMD"}, {310, "HMD"}, {360, "VMD"},
     {430, "HMD"}, {480, "VMD"}, {550, "HMD"}, {600, "VMD"}, {660, "HMD"}, {710, "VMD"}}};
// The rows list this group's differences in percent.
constexpr std::array<HeadingText, 13> kDConductivity = {
    {{67, "(Hz)"}, {115, "(m)"}, {155, "(m)"}, {195, "(mS/m)"}, {245, "(mS/m)"}, {310, "(mS/m)"},
     {360, "(mS/m)"}, {430, "(%)"}, {480, "(%)"}, {550, "(mS/m)"}, {600, "(mS/m)"}, {660, "(%)"}, {710, "(%)"}}};
constexpr std::array<HeadingText, 12> kCMt = {
    {{30, "No."}, {85, "Frequency"}, {195, "RHO-A"}, {245, "PHASE"}, {310, "RHO-A"}, {360, "PHASE"},
     {430, "RHO-A"}, {480, "PHASE"}, {550, "RHO-A"}, {600, "PHASE"}, {660, "RHO-A"}, {710, "PHASE"}}};
// Eleven entries against twelve in line C, since the point number has no unit. The first
// difference is a percentage, the second stays in degrees.
constexpr std::array<HeadingText, 11> kDMt = {
    {{85, "   (Hz)  "}, {195, "(Ohm-m)"}, {245, "(deg)"}, {310, "(Ohm-m)"}, {360, "(deg)"}, {430, "(%)"},
     {480, "(deg)"}, {550, "(Ohm-m)"}, {600, "(deg)"}, {660, "(%)"}, {710, "(deg)"}}};
constexpr std::array<HeadingText, 12> kCCircularLoop = {
    {{30, "No."}, {85, "Frequency"}, {195, "AMPL"}, {245, "PHASE"}, {310, "AMPL"}, {360, "PHASE"}, {430, "AMPL"},
     {480, "PHASE"}, {550, "AMPL"}, {600, "PHASE"}, {660, "AMPL"}, {710, "PHASE"}}};
constexpr std::array<HeadingText, 11> kDCircularLoop = {
    {{85, "   (Hz)  "}, {195, "(nT)"}, {245, "(deg)"}, {310, "(nT)"}, {360, "(deg)"}, {430, "(%)"},
     {480, "(deg)"}, {550, "(nT)"}, {600, "(deg)"}, {660, "(%)"}, {710, "(deg)"}}};

// Views of the constant tables above, which differ in length. Those have static storage, so the
// spans stay valid after headingLines returns.
struct HeadingLines {
  std::span<const HeadingText> b, c, d;
};

// Chooses by group first, then by component count for Schlumberger and by SoundingMode for
// frequency EM. Mode 2 gives the spacing headings and mode 3 the height headings; another value
// gets the frequency headings. DataRows reads the abscissa column numbered SoundingMode, so a new
// mode concerns both places.
HeadingLines headingLines(const SoundingRecord& sounding) {
  switch (listingGroup(sounding.DataType)) {
    case ListingGroup::Schlumberger:
      if (sounding.NumComponents >= 2) return {kBSchlumbergerIp, kCSchlumbergerIp, kDSchlumbergerIp};
      return {kBSchlumberger, kCSchlumberger, kDSchlumberger};
    case ListingGroup::FrequencyEM:
      if (sounding.SoundingMode == 3) return {kBCoils, kCHeight, kDHeight};
      if (sounding.SoundingMode == 2) return {kBCoils, kCSpacing, kDSpacing};
      return {kBCoils, kCFrequency, kDFrequency};
    case ListingGroup::EmConductivity:
      return {kBCoils, kCConductivity, kDConductivity};
    case ListingGroup::MT:
      return {kBPairs, kCMt, kDMt};
    case ListingGroup::CircularLoop:
      return {kBPairs, kCCircularLoop, kDCircularLoop};
    case ListingGroup::LandTEM:
      return {kBSingle, kCLandTem, kDLandTem};
    case ListingGroup::Other:
      break;
  }
  return {kBSingle, kCOther, kDOther};
}

// The returned view refers to the text in printable, so the caller owns that buffer and has to
// keep it until the text has been placed.
std::string_view unitText(const Text10& unit, Text10& printable) {
  printable = printableUnit(unit);
  return printable.trimmed();
}

// A land-TEM sounding's columns hold its stored values, voltages as a rule (or dB/dt), unless the
// listing turns them into apparent resistivities (LRHOAExport): the title and the unit say which.
bool temValuesAsResistivity(const SoundingRecord& sounding) {
  // The search is case-sensitive and accepts the letters at any place in the unit, so "(Ohm-m)"
  // and "Ohm-m" both count.
  return stateCommon().LRHOAExport || sounding.DataUnit.view().find("Ohm") != std::string_view::npos;
}

// The resistivity test comes first, since during an export a unit of T/sec still describes the
// stored values and not the listed ones. Otherwise T/sec in the unit gives dB/dt, and a unit with
// neither text gives Voltage.
std::string_view temValueTitle(const SoundingRecord& sounding) {
  if (temValuesAsResistivity(sounding)) return "Resistivity";
  return sounding.DataUnit.view().find("T/sec") != std::string_view::npos ? "dB/dt" : "Voltage";
}

// The fixed text replaces the record's unit during an export, because that unit belongs to the
// unconverted values. A record whose own unit holds Ohm takes the second return and keeps its unit
// as written.
std::string_view temValueUnit(const SoundingRecord& sounding, Text10& printable) {
  if (stateCommon().LRHOAExport) return "(Ohm-m)";
  return unitText(sounding.DataUnit, printable);
}

}  // namespace

std::span<const HeadingText> dataHeadingLine(const SoundingRecord& sounding, int line) {
  const HeadingLines lines = headingLines(sounding);
  switch (line) {
    case 0:
      return kLineA;
    case 1:
      return lines.b;
    case 2:
      return lines.c;
    default:
      return lines.d;
  }
}

void PrintDataHeader(const SoundingRecord& sounding, ListingText& listing) {
  WriteListingLine(listing);
  for (int line = 0; line < 4; ++line) {
    for (const HeadingText& item : dataHeadingLine(sounding, line)) {
      // A buffer for this one entry; the unit views placed below refer to it.
      Text10 printable;
      switch (item.source) {
        case S::Literal:
          PlaceTextCentred(listing, item.x, item.text);
          break;
        case S::LengthUnit:
          PlaceTextCentred(listing, item.x, unitText(sounding.LengthUnit, printable));
          break;
        case S::DataUnit:
          PlaceTextCentred(listing, item.x, unitText(sounding.DataUnit, printable));
          break;
        // The cut counts from the start of the unit and keeps any blanks among the six characters,
        // which then take part in the centring, unlike those of the trimmed length and data units.
        case S::SecondUnit:
          printable = printableUnit(sounding.IpUnit);
          PlaceTextCentred(listing, item.x, printable.view().substr(0, kSecondUnitWidth));
          break;
        case S::TemValueTitle:
          PlaceTextCentred(listing, item.x, temValueTitle(sounding));
          break;
        case S::TemValueUnit:
          PlaceTextCentred(listing, item.x, temValueUnit(sounding, printable));
          break;
      }
    }
    // Written inside the loop, so that each heading line is a record of its own before the next
    // one is placed.
    WriteListingLine(listing);
  }
}

}  // namespace orva
