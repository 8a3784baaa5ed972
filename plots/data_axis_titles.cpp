/*
 * Chooses the two axis titles of a sounding's data panel from the settings' title table. Both
 * public functions walk a chain of data-type tests in which the first match wins, so the order of
 * the tests is part of the result. The chosen text is a copy in which a unit in parentheses may be
 * swapped before control characters are blanked, so the table itself is not changed. The vertical
 * title also depends on the panel and the RawDataPlot switch, the horizontal one on the sounding's
 * abscissa choice.
 */
#include "plots/data_axis_titles.h"

#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/axis_title_entries.h"
#include "plots/plot_data_types.h"
#include "util/text_edit.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {



template <std::size_t N>
void blankControlCharacters(FixedText<N>& text) {
  // The cast matters where char is signed: a byte above 127 would be negative there, pass the test
  // for less than 32 and be blanked too.
  std::replace_if(text.chars.begin(), text.chars.end(), [](char c) { return static_cast<unsigned char>(c) < 32; },
                  kBlank);
}

void replaceIn(Text40& text, std::string_view from, std::string_view to) {
  ReplaceSubstring(text, static_cast<int>(Text40::width), from, static_cast<int>(from.size()), to,
                   static_cast<int>(to.size()));
}

// Takes the title by value, so the replacement touches only the caller's copy.
Text40 inFeetWhere(const SoundingData& s, Text40 text) {
  if (lengthUnitIsFeet(s.LengthUnit)) replaceIn(text, "(m)", "(ft)");
  return text;
}

// The received-voltage title with the data unit in place of "(nV)". Stored units carry their
// parentheses ("(nV/m^2)"): such a unit replaces "(nV)" as it stands, any other is put in them.
Text40 voltageTitle(SoundingRecord& s) {
  Text40 text = axis_title::text(axis_title::ReceivedVoltage);
  // Runs for every type that gets here, and the cleaned unit stays in the record, even when the
  // title keeps "(nV)".
  blankControlCharacters(s.DataUnit);
  if (isAnyOf(s.DataType, {kFixedLoopTEM, kCentralLoopTEM, kCoincidentLoopTEM, kGroundedWireTEM, kSegmentedWireTEM,
                           kSegmentedWireLOTEM})) {
    const std::string_view unit = s.DataUnit.trimmed();
    // A unit "mV" gives "(mV)", while "(nV/m^2)" goes in unchanged. The temporary string lives
    // until the call returns, so the view passed on stays valid.
    replaceIn(text, "(nV)", unit.starts_with('(') ? std::string(unit) : "(" + std::string(unit) + ")");
  }
  return text;
}

}  // namespace

Text40 verticalDataTitle(SoundingRecord& s, int k) {
  const std::string_view type = s.DataType;
  Text40 text;
  // Tested before RawDataPlot, so the second panel of these types keeps its phase title while raw
  // data are shown.
  if (k == 2 && (isMtOrCsmt(type) || isAnyOf(type, {kMTDataXyYxInvariant, kMarineFEMInlineE, kMarineFEMBroadsideE}))) {
    text = axis_title::text(axis_title::Phase);
  } else if (stateCommon().RawDataPlot) {
    // Comes ahead of the remaining type tests, so with raw data on, coil and conductivity types
    // get the voltage title as well.
    text = voltageTitle(s);
  } else if (isCoilType(type)) {
    text = axis_title::text(axis_title::InPhaseQuadrature);
    if (sameUnit(s.DataUnit, "(ppm)")) replaceIn(text, "(%)", "(ppm)");
  } else if (sameDataType(type, kCircularLoopHz)) {
    text = axis_title::text(k == 2 ? axis_title::Phase : axis_title::MagneticField);
  } else if (sameDataType(type, kEmConductivityData)) {
    text = axis_title::text(axis_title::ApparentConductivity);
  } else if (isAnyOf(type, {kVerticalHFieldTEM, kHorizontalHFieldTEM})) {
    text = axis_title::text(axis_title::MagneticField);
  } else {
    text = axis_title::text(k == 2 ? axis_title::IpEffect : axis_title::ApparentResistivity);
  }
  blankControlCharacters(text);
  return text;
}

Text40 horizontalDataTitle(const SoundingData& s) {
  const std::string_view type = s.DataType;
  // Only the coil and marine TEM branches read this choice; for the other types the data type
  // alone decides.
  const int choice = s.SoundingMode;
  Text40 text;
  if (isMtOrCsmt(type) || sameDataType(type, kMTDataXyYxInvariant) || sameDataType(type, kCircularLoopHz)) {
    text = axis_title::text(axis_title::Frequency);
  } else if (isCoilType(type)) {
    // Choice 3 is height and 2 is spacing; any other value, including an unset 0, falls back to
    // frequency.
    text = choice == 3   ? axis_title::text(axis_title::Height)
           : choice == 2 ? inFeetWhere(s, axis_title::text(axis_title::Spacing))
                         : axis_title::text(axis_title::Frequency);
  } else if (sameDataType(type, kEmConductivityData)) {
    text = axis_title::text(axis_title::EffectivePenetration);
  } else if (isAnyOf(type, {kFixedLoopTEM, kCentralLoopTEM, kSurfaceBoreholeEz, kSurfaceBoreholeHz, kCoincidentLoopTEM,
                            kGroundedWireTEM, kVerticalHFieldTEM, kHorizontalHFieldTEM, kSegmentedWireTEM,
                            kSegmentedWireLOTEM})) {
    text = axis_title::text(axis_title::TimeMilliseconds);
  } else if (isMarineTem(type)) {
    text = choice == 2 ? inFeetWhere(s, axis_title::text(axis_title::Spacing))
                       : axis_title::text(axis_title::TimeSeconds);
  } else if (isAnyOf(type, {kMarineFEMInlineE, kMarineFEMBroadsideE})) {
    text = axis_title::text(axis_title::Spacing);
  } else if (isAnyOf(type, {kDipoleDipoleArray, kPoleDipoleArray, kSeaBedDipoleDipole})) {
    text = axis_title::text(axis_title::NSpacing);
  } else {
    // Types not named above are titled by spacing, so a new data type with another abscissa needs
    // its own branch before this one.
    text = inFeetWhere(s, axis_title::text(axis_title::Spacing));
  }
  blankControlCharacters(text);
  return text;
}

}  // namespace orva
