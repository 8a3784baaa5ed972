// The number fields of the model suite's pages held to the rule through their real dialogs: the
// parameters of a marine TEM and of a surface-to-borehole suite, a marine abscissa page and the
// contour range refuse 1E39, 1,5, 1,000, a pasted word and an emptied field by the field's name with
// nothing stored (a negative length, noise, sea depth or sea resistivity too), and store good texts
// exactly.

#include "suite/contour_params.h"
#include "suite/wizard_page.h"
#include "suite/wizard_pages.h"
#include "tests/suite/suite_fixture.h"
#include "tests/support/number_dialog_cases.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

using testing_support::kBelowZeroWords;
using testing_support::kThreeLayers;
using testing_support::noSteps;
using testing_support::NumberDialogCase;
using testing_support::suiteSounding;

// Types bad and good texts into the number fields of real suite dialogs and checks what is stored
// afterwards. Each NumberDialogCase gives a function that prepares the state, one that opens the
// page, any steps needed before typing, and a row per field with its control, its name, a getter,
// a good text and the number that text must give. expectNumberFieldsHeldToTheRule carries the case
// out. The settings and the suite state are shared objects, so each preparation starts from fresh
// values and the getters read them at the moment of the call.
class SuiteNumbers : public testing_support::SuitePages {};

TEST_F(SuiteNumbers, TheParametersPagesAreHeldToTheRule) {
  // Returns a getter and not a value: the settings are replaced by each preparation, so a number
  // read here would be out of date by the time it is checked.
  const auto setting = [](float SettingsCommon::*member) {
    return [member] { return static_cast<double>(settingsCommon().*member); };
  };
  // The borehole depth and transmitter coordinates are read from the suite's own base sounding,
  // not from the settings.
  const auto base = [](float SoundingRecord::*member) {
    return [member] { return static_cast<double>(suiteState().SuiteBase.*member); };
  };
  const auto curves = [] { return static_cast<double>(settingsCommon().NSuite); };
  // The type is held as a view, so its text must outlive the case; the type constants passed below
  // do. The starting counts and noise, 5 and 1, differ from the good texts, so a value that was
  // never stored shows up.
  const auto suiteOf = [this](std::string_view type) {
    return [this, type] {
      settingsCommon() = SettingsCommon{};
      settingsCommon().NSuite = 5;
      settingsCommon().VNoise = 1.0f;
      suiteFor(suiteSounding(type, 1, kThreeLayers));
    };
  };
  // One page function serves both cases: the suite's data type decides whether dialog 206 or 267
  // appears.
  const auto page = [] { SuiteParametersPage(suiteState()); };
  // Good texts include surrounding blanks and exponents: " 7 " must store 7 and "1.5e3" must store
  // 1500. Rows ending in kBelowZeroWords must also refuse a negative number; the transmitter
  // coordinates carry no such words, and -1.5 and -3 are good values there.
  const NumberDialogCase cases[] = {
      {"marine TEM", 206, false, suiteOf(kMarineTEMInlineE), page, noSteps,
       {{1351, "Generate", curves, true, " 7 ", 7.0},
        {1384, "Receiver Length (m)", setting(&SettingsCommon::RxLength), false, "1.5", 1.5, kBelowZeroWords},
        {1382, "Source Length (m)", setting(&SettingsCommon::TxLength), false, "1.5e3", 1500.0, kBelowZeroWords},
        {1383, "Current (A)", setting(&SettingsCommon::TxAmps), false, " 2 ", 2.0},
        {1385, "Noise Voltage (nV)", setting(&SettingsCommon::VNoise), false, "0.5", 0.5, kBelowZeroWords}},
       kWizardNext},
      {"surface to borehole", 267, false, suiteOf(kSurfaceBoreholeEz), page, noSteps,
       {{1351, "Generate", curves, true, "3", 3.0},
        {1384, "Receiver Length (m)", setting(&SettingsCommon::RxLength), false, "1.5", 1.5, kBelowZeroWords},
        {1528, "Depth (m)", base(&SoundingRecord::RxDepth), false, "1.5e3", 1500.0},
        {1509, "Tx N 1", base(&SoundingRecord::TxNorthing1), false, "-1.5", -1.5},
        {1507, "Tx E 1", base(&SoundingRecord::TxEasting1), false, " 2 ", 2.0},
        {1506, "Tx N 2", base(&SoundingRecord::TxNorthing2), false, "2.5", 2.5},
        {1510, "Tx E 2", base(&SoundingRecord::TxEasting2), false, "-3", -3.0}},
       kWizardNext},
  };
  for (const NumberDialogCase& c : cases) testing_support::expectNumberFieldsHeldToTheRule(c);
}

TEST_F(SuiteNumbers, TheMarineAbscissaPageIsHeldToTheRule) {
  SettingsCommon& settings = settingsCommon();
  // Accepts a member pointer of whatever type and converts to double, so the count and the float
  // settings share one getter.
  const auto setting = [&settings](auto SettingsCommon::*member) {
    return [&settings, member] { return static_cast<double>(settings.*member); };
  };
  const auto base = [](float SoundingRecord::*member) {
    return [member] { return static_cast<double>(suiteState().SuiteBase.*member); };
  };
  const NumberDialogCase abscissa{
      "marine TEM abscissa",
      211,
      false,
      [this, &settings] {
        settings = SettingsCommon{};
        // Varying a resistivity leaves time free as the abscissa, which is what makes the offset
        // the remaining value to ask for.
        settings.ISuiteType = kVaryLayerResistivity;
        settings.IAbscissa = 2;  // generated
        // The end value matters for logarithmic spacing only, and its field is among those tested.
        settings.LogAbscissa = true;
        settings.NAbscissa = 20;
        settings.AbStart = 1e-3f;
        settings.AbEnd = 10.0f;
        settings.SpacingCS = 1000.0f;
        // The suite is made first and its base sounding adjusted afterwards, with depths and a
        // resistivity that differ from the good texts below.
        SuiteState& suite = suiteFor(suiteSounding(kMarineTEMInlineE, 1, kThreeLayers));
        suite.SuiteBase.SoundingMode = 1;  // time abscissa: the other value is the offset
        suite.SuiteBase.SeaDepth = 300.0f;
        suite.SuiteBase.SeaResistivity = 0.3f;
        suite.SuiteBase.TxDepth = 50.0f;
        suite.SuiteBase.RxDepth = 100.0f;
      },
      [] { SuiteAbscissaPage(suiteState()); },
      noSteps,
      {{1361, "Number of values", setting(&SettingsCommon::NAbscissa), true, " 7 ", 7.0,
        "outside 3 to 100000, the numbers the field takes"},
       {1360, "Starting at", setting(&SettingsCommon::AbStart), false, "0.5", 0.5},
       {1362, "Log spaced, ending at", setting(&SettingsCommon::AbEnd), false, "1.5e3", 1500.0},
       {1365, "Source-Receiver Offset", setting(&SettingsCommon::SpacingCS), false, "1.5", 1.5},
       {1346, "Sea Depth", base(&SoundingRecord::SeaDepth), false, "1.5e3", 1500.0, kBelowZeroWords},
       {1347, "Sea Resistivity", base(&SoundingRecord::SeaResistivity), false, " 2 ", 2.0, kBelowZeroWords},
       {1516, "Source Depth", base(&SoundingRecord::TxDepth), false, "12.5", 12.5},
       {1519, "Receiver Depth", base(&SoundingRecord::RxDepth), false, "25", 25.0}},
      kWizardNext};
  // The number of values has a refusal of its own, for counts outside 3 to 100000.
  testing_support::expectNumberFieldsHeldToTheRule(abscissa);
}

TEST_F(SuiteNumbers, TheContourRangeIsHeldToTheRule) {
  // A reference to the shared settings: the preparation assigns into the same object, so the
  // getters see what the dialog stored.
  ContourSettings& contour = suiteState().contour;
  const NumberDialogCase range{
      "contour range",
      241,
      true,
      [&contour] {
        contour = ContourSettings{};
        // The data run from 0.5 to 80, yet the good texts are -1.5 and 1500: a typed contour range
        // may reach beyond the data on both sides.
        contour.dataLow = contour.contourLow = 0.5f;
        contour.dataHigh = contour.contourHigh = 80.0f;
      },
      [] { ContourParams(); },
      [](DialogScript& s) { s.press(1436); },
      {{1434, "Use Contour Range (Low)", [&contour] { return static_cast<double>(contour.contourLow); }, false, "-1.5", -1.5},
       {1435, "Use Contour Range (High)", [&contour] { return static_cast<double>(contour.contourHigh); }, false, "1.5e3", 1500.0}},
      kWizardNext};
  // Control 1436 is pressed as the step before any typing in this dialog.
  testing_support::expectNumberFieldsHeldToTheRule(range);
}

}  // namespace
}  // namespace orva
