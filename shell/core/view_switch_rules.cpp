// The couplings of the View menu's switches (see view_switch_rules.h).

#include "shell/core/view_switch_rules.h"

#include "data/data_type.h"

#include <algorithm>
#include <array>

namespace orva {

TimeDomainView toggleTimeDomainView(TimeDomainView view, TimeDomainCommand command) {
  switch (command) {
    case TimeDomainCommand::EarlyTime:
      view.earlyTime = !view.earlyTime;
      if (view.earlyTime) view.voltage = false;
      else view.lateTime = true;
      break;
    case TimeDomainCommand::LateTime:
      view.lateTime = !view.lateTime;
      view.voltage = false;
      if (!view.lateTime) view.earlyTime = true;
      break;
    case TimeDomainCommand::Voltage:
      view.voltage = !view.voltage;
      if (view.voltage) {
        view.lateTime = false;
        view.earlyTime = false;
      } else {
        view.linearTime = false;
        view.lateTime = true;
      }
      break;
  }
  return view;
}

bool refusesModelOnData(std::string_view dataType) {
  static constexpr std::array<std::string_view, 12> kRefused = {
      kHorizontalCoplanar, kVerticalCoplanar,  kVerticalCoaxial,   kMagnetotelluricData,
      kControlledSourceMT, kCentralLoopTEM,    kCoincidentLoopTEM, kGroundedWireTEM,
      kFixedLoopTEM,       kSegmentedWireTEM,  kSegmentedWireLOTEM, kVerticalHFieldTEM};
  return std::find(kRefused.begin(), kRefused.end(), dataType) != kRefused.end();
}

}  // namespace orva
