// The reporting of event kinds kept across a routine (see reporting_kept.h).

#include "toolkit/window/reporting_kept.h"

#include "toolkit/window/events.h"

namespace orva {

ReportingKept::ReportingKept(std::initializer_list<int> kinds) {
  kept_.reserve(kinds.size());
  for (const int kind : kinds) {
    int flag = 0;
    YYEventEnableGet(kind, flag);
    kept_.emplace_back(kind, flag);
  }
}

ReportingKept::~ReportingKept() {
  for (const auto& [kind, flag] : kept_) WEventEnable(kind, flag);
}

}  // namespace orva
