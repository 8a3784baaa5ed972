// The sounding window's check marks (see menu_checks.h).

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "plots/windows/menu_check_rules.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/menu_items.h"

namespace orva {
namespace {

// The items of the three marine calculation methods, by the Method word 1 (and any other), 2, 3.
constexpr int kGaverStehfestItem = 40174;
constexpr int kFirstFilterItem = 40175;
constexpr int kSecondFilterItem = 40204;
constexpr int kModelSuiteItem = 40151;

// The types whose model is not drawn on their data plot: the coils, MT and CSMT, land TEM,
// surface-to-borehole and the six marine types.
bool drawsModelOnData(std::string_view type) {
  return !(isCoilType(type) || isMtOrCsmt(type) || isLandTem(type) || isSurfaceBorehole(type) ||
           isMarineType(type));
}

void setMethodChecks(int method) {
  const int chosen = method == 2 ? kFirstFilterItem : (method == 3 ? kSecondFilterItem : kGaverStehfestItem);
  for (const int item : {kGaverStehfestItem, kFirstFilterItem, kSecondFilterItem}) setMenuCheck(item, item == chosen);
}

}  // namespace

void SetSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin) {
  StateCommon& state = stateCommon();
  const std::string_view type = sounding.DataType.view();
  const bool mt = isMtOrCsmt(type);
  const bool landTem = isLandTem(type);

  // Every type whose menu carries Use Error Bars shows the pair's switch: the DC and coil imports
  // set it from their files' errors as the MT and TEM ones do.
  setMenuCheck(40233, isTrue(sounding.WeightMisfit));
  setMenuCheck(40014, isTrue(twin.OccamSwitch));
  setMenuCheck(40171, state.LESTSTART);
  setMenuEnabled(40004, isTrue(sounding.ResolutionPresent));
  // Calculate > Model Suite: greyed for the types no suite is made for (the DC arrays, MT, the coils).
  setMenuEnabled(kModelSuiteItem, hasModelSuite(type));
  setMenuCheck(40024, state.LZOOM);
  if (state.LEQUIV) state.LAYERED = true;
  setMenuCheck(40012, state.LEQUIV);
  setMenuCheck(40019, state.LSMOOTH);
  if (mt) {
    setMenuCheck(30106, state.LBOSTICK);
    setMenuCheck(40061, state.LNIBLETT);
    setMenuCheck(40050, state.LREDLINE);
  }
  setMenuCheck(40026, state.LAYERED);
  setMenuCheck(40150, state.LDATALINE);
  if (state.LinearTimeScale) state.RawDataPlot = true;
  if (landTem) {
    setMenuCheck(40071, state.RawDataPlot);
    setMenuCheck(40072, state.LinearTimeScale);
    setMenuCheck(40227, state.LRHOAExport);
  }
  if (drawsModelOnData(type)) setMenuCheck(40042, state.LMODONDAT);
  if (landTem && !sameDataType(type, kCoincidentLoopTEM)) {
    setMenuCheck(40228, state.LEarlyRhoa);
    setMenuCheck(40229, state.LateRhoa);
  }
  setMenuCheck(40098, state.LINEARMOD);
  if (state.MarineMode) {
    setMenuCheck(40182, state.LinearDataAxis);
    setMethodChecks(settingsCommon().Method);
  }
  setMenuCheck(40258, state.CalculateWhileMoving);
  setGridChecks(state.LGRIDJD, state.LGRIDND, state.LGRIDJM, state.LGRIDNM);
  setDepthInFeet(sounding.LengthUnit.view());
  setPasteItems(false);
}

}  // namespace orva
