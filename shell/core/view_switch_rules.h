#pragma once
// The couplings of the View menu's switches that need no window: how Voltage, Early Time and Late
// Time Apparent Resistivity keep at least one way of showing time-domain data on, and which data
// types refuse View > Model on Data. Pure routines.

#include <string_view>

namespace orva {

// The three ways time-domain data are shown, and the linear time axis that only the voltage view
// keeps.
struct TimeDomainView {
  bool voltage = false;
  bool earlyTime = false;
  bool lateTime = true;
  bool linearTime = false;
};

enum class TimeDomainCommand { Voltage, EarlyTime, LateTime };

// The view after the command toggled its switch: Early Time on clears Voltage, off sets Late Time;
// Late Time clears Voltage, and off sets Early Time; Voltage on clears both resistivities, off
// clears the linear time axis and sets Late Time.
TimeDomainView toggleTimeDomainView(TimeDomainView view, TimeDomainCommand command);

// The types whose data plot cannot carry the model: the coil configurations, MT and CSMT, and the
// land TEM configurations.
bool refusesModelOnData(std::string_view dataType);

}  // namespace orva
