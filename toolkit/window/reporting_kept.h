#pragma once
// The reporting of event kinds kept across a routine that switches it on or off while it works
// (its own dialog loop, a selection handled): at the end of the scope, whichever way it is left
// (OK, Cancel, Escape, the close box, an early return), each kind is reported again exactly when it
// was at the start, so the selectors and modeless dialogs work at once afterwards.

#include <initializer_list>
#include <utility>
#include <vector>

namespace orva {

class ReportingKept {
 public:
  // Notes whether each kind (1..16, WEventEnable) is reported now.
  explicit ReportingKept(std::initializer_list<int> kinds);
  // Sets each kind back as noted.
  ~ReportingKept();
  ReportingKept(const ReportingKept&) = delete;
  ReportingKept& operator=(const ReportingKept&) = delete;

 private:
  std::vector<std::pair<int, int>> kept_;  // kind, its flag at the start
};

}  // namespace orva
