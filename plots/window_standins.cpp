// Stand-ins of the windows not built yet (see window_standins.h).

#include "plots/window_standins.h"

#include <string_view>

namespace orva {
namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> recorded;
  return recorded;
}

void record(std::string_view routine) { calls().emplace_back(routine); }

}  // namespace

void PlotSuite(SoundingRecord&, SmoothTwin&) { record("PlotSuite"); }

const std::vector<std::string>& standInCalls() { return calls(); }

void clearStandInCalls() { calls().clear(); }

}  // namespace orva
