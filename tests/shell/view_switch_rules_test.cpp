// The time-domain view couplings and the types that refuse Model on Data.

#include <gtest/gtest.h>

#include "data/data_type.h"
#include "shell/core/view_switch_rules.h"

namespace orva {
namespace {

TEST(ViewSwitchRules, TheTimeDomainViewsAlwaysKeepOneWayOfShowingTheDataOn) {
  using C = TimeDomainCommand;
  struct Row {
    TimeDomainView before;
    C command;
    TimeDomainView after;
  };
  // voltage, early, late, linear time
  const Row rows[] = {
      {{true, false, false, true}, C::Voltage, {false, false, true, false}},   // voltage off: late, no linear axis
      {{false, false, true, false}, C::Voltage, {true, false, false, false}},  // voltage on clears both
      {{false, true, false, false}, C::EarlyTime, {false, false, true, false}},  // early off: late on
      {{true, false, false, true}, C::EarlyTime, {false, true, false, true}},    // early on: voltage off
      {{true, false, false, true}, C::LateTime, {false, false, true, true}},     // late on: voltage off
      {{false, false, true, false}, C::LateTime, {false, true, false, false}},   // late off: early on
  };
  for (const Row& row : rows) {
    const TimeDomainView after = toggleTimeDomainView(row.before, row.command);
    const int line = static_cast<int>(&row - rows);
    EXPECT_EQ(after.voltage, row.after.voltage) << line;
    EXPECT_EQ(after.earlyTime, row.after.earlyTime) << line;
    EXPECT_EQ(after.lateTime, row.after.lateTime) << line;
    EXPECT_EQ(after.linearTime, row.after.linearTime) << line;
    EXPECT_TRUE(after.voltage || after.earlyTime || after.lateTime) << line;
  }
}

TEST(ViewSwitchRules, CoilsMtAndLandTemRefuseModelOnDataWhileDcAndMarineTypesDoNot) {
  for (auto type : {kHorizontalCoplanar, kVerticalCoaxial, kMagnetotelluricData, kControlledSourceMT, kCentralLoopTEM,
                    kCoincidentLoopTEM, kSegmentedWireLOTEM, kVerticalHFieldTEM}) {
    EXPECT_TRUE(refusesModelOnData(type)) << type;
  }
  for (auto type : {kSchlumbergerArray, kDipoleDipoleArray, kEmConductivityData, kCircularLoopHz, kMarineTEMInlineE,
                    kSurfaceBoreholeEz}) {
    EXPECT_FALSE(refusesModelOnData(type)) << type;
  }
}

}  // namespace
}  // namespace orva
