#include "plots/data_axis_titles.h"

#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/plot_data_types.h"
#include "util/text_edit.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

enum TitleEntry : int {
  kMagneticField = 3,
  kTimeSeconds = 4,
  kApparentConductivity = 18,
  kEffectivePenetration = 20,
  kNSpacing = 21,
  kIpEffect = 25,
  kHeight = 26,
  kInPhaseQuadrature = 27,
  kSpacing = 28,
  kPhase = 29,
  kReceivedVoltage = 33,
  kFrequency = 35,
  kTimeMilliseconds = 37,
  kApparentResistivity = 38,
};

Text40 title(int entry) { return axisTitle(settingsCommon().axisTitles, entry); }

template <std::size_t N>
void blankControlCharacters(FixedText<N>& text) {
  std::replace_if(text.chars.begin(), text.chars.end(), [](char c) { return static_cast<unsigned char>(c) < 32; },
                  kBlank);
}

void replaceIn(Text40& text, std::string_view from, std::string_view to) {
  ReplaceSubstring(text, static_cast<int>(Text40::width), from, static_cast<int>(from.size()), to,
                   static_cast<int>(to.size()));
}

Text40 inFeetWhere(const SoundingData& s, Text40 text) {
  if (lengthUnitIsFeet(s.LengthUnit)) replaceIn(text, "(m)", "(ft)");
  return text;
}

// The received-voltage title with the data unit in place of "(nV)". Stored units carry their
// parentheses ("(nV/m^2)"): such a unit replaces "(nV)" as it stands, any other is put in them.
Text40 voltageTitle(SoundingRecord& s) {
  Text40 text = title(kReceivedVoltage);
  blankControlCharacters(s.DataUnit);
  if (isAnyOf(s.DataType, {kFixedLoopTEM, kCentralLoopTEM, kCoincidentLoopTEM, kGroundedWireTEM, kSegmentedWireTEM,
                           kSegmentedWireLOTEM})) {
    const std::string_view unit = s.DataUnit.trimmed();
    replaceIn(text, "(nV)", unit.starts_with('(') ? std::string(unit) : "(" + std::string(unit) + ")");
  }
  return text;
}

}  // namespace

Text40 verticalDataTitle(SoundingRecord& s, int k) {
  const std::string_view type = s.DataType;
  Text40 text;
  if (k == 2 && (isMtOrCsmt(type) || isAnyOf(type, {kMTDataXyYxInvariant, kMarineFEMInlineE, kMarineFEMBroadsideE}))) {
    text = title(kPhase);
  } else if (stateCommon().RawDataPlot) {
    text = voltageTitle(s);
  } else if (isCoilType(type)) {
    text = title(kInPhaseQuadrature);
    if (sameUnit(s.DataUnit, "(ppm)")) replaceIn(text, "(%)", "(ppm)");
  } else if (sameDataType(type, kCircularLoopHz)) {
    text = title(k == 2 ? kPhase : kMagneticField);
  } else if (sameDataType(type, kEmConductivityData)) {
    text = title(kApparentConductivity);
  } else if (isAnyOf(type, {kVerticalHFieldTEM, kHorizontalHFieldTEM})) {
    text = title(kMagneticField);
  } else {
    text = title(k == 2 ? kIpEffect : kApparentResistivity);
  }
  blankControlCharacters(text);
  return text;
}

Text40 horizontalDataTitle(const SoundingData& s) {
  const std::string_view type = s.DataType;
  const int choice = s.SoundingMode;
  Text40 text;
  if (isMtOrCsmt(type) || sameDataType(type, kMTDataXyYxInvariant) || sameDataType(type, kCircularLoopHz)) {
    text = title(kFrequency);
  } else if (isCoilType(type)) {
    text = choice == 3 ? title(kHeight) : choice == 2 ? inFeetWhere(s, title(kSpacing)) : title(kFrequency);
  } else if (sameDataType(type, kEmConductivityData)) {
    text = title(kEffectivePenetration);
  } else if (isAnyOf(type, {kFixedLoopTEM, kCentralLoopTEM, kSurfaceBoreholeEz, kSurfaceBoreholeHz, kCoincidentLoopTEM,
                            kGroundedWireTEM, kVerticalHFieldTEM, kHorizontalHFieldTEM, kSegmentedWireTEM,
                            kSegmentedWireLOTEM})) {
    text = title(kTimeMilliseconds);
  } else if (isMarineTem(type)) {
    text = choice == 2 ? inFeetWhere(s, title(kSpacing)) : title(kTimeSeconds);
  } else if (isAnyOf(type, {kMarineFEMInlineE, kMarineFEMBroadsideE})) {
    text = title(kSpacing);
  } else if (isAnyOf(type, {kDipoleDipoleArray, kPoleDipoleArray, kSeaBedDipoleDipole})) {
    text = title(kNSpacing);
  } else {
    text = inFeetWhere(s, title(kSpacing));
  }
  blankControlCharacters(text);
  return text;
}

}  // namespace orva
