// Stand-ins of later subsystems (see later_subsystem_standins.h).

#include "data/later_subsystem_standins.h"

#include "data/state_common.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/windows.h"

#include <deque>

namespace orva {
namespace {

constexpr int kRootWindow = 0;
constexpr int kClosedWindow = -1;  // child-window number of a closed window

struct StandInState {
  std::vector<std::string> calls;
  std::deque<std::string> soundingNames;
};

StandInState& state() {
  static StandInState s;
  return s;
}

void record(std::string_view routine) { state().calls.emplace_back(routine); }

bool nameIsTaken(const SoundingDatabase& database, const Name24& name) {
  for (int i = 1; i <= database.NumSoundings && i <= database.SoundingNames.size(); ++i) {
    if (database.SoundingNames(i) == name) return true;
  }
  return false;
}

}  // namespace

void SetSoundingMenu(SoundingRecord&, int) { record("SetSoundingMenu"); }

void SetSoundingMenuChecks(SoundingRecord&, SmoothTwin&) { record("SetSoundingMenuChecks"); }

void AutoScaleMap(SoundingDatabase&, PlotFrame&) { record("AutoScaleMap"); }

void RedrawMapWindow(SoundingDatabase&, PlotFrame&) { record("RedrawMapWindow"); }

void CloseSoundingWindow() {
  record("CloseSoundingWindow");
  stateCommon().SoundingWindow = kClosedWindow;
  WindowChoose(kRootWindow);
}

void CloseProfileWindow() {
  record("CloseProfileWindow");
  stateCommon().ProfileWindow = kClosedWindow;
}

void ConfirmSaveChanges(std::string_view text, bool& yes, bool& cancel) {
  record("ConfirmSaveChanges");
  switch (showSaveChangesDialog(text)) {
    case kDialogButtonYes:
      yes = true;
      cancel = false;
      break;
    case kDialogButtonNo:
      yes = false;
      cancel = false;
      break;
    case kDialogButtonCancel:
      yes = false;
      cancel = true;
      break;
    default:
      break;
  }
}

void AskSoundingName(Name24& name, const SoundingDatabase& database, int& status) {
  record("AskSoundingName");
  auto& answers = state().soundingNames;
  while (!answers.empty()) {
    const Name24 answer(answers.front());
    answers.pop_front();
    if (answer.isBlank() || answer.view().find('*') != std::string_view::npos || nameIsTaken(database, answer)) {
      continue;
    }
    name = answer;
    status = 0;
    return;
  }
  status = 1;
}

void ShowTitle(SoundingRecord&, SmoothTwin&) { record("ShowTitle"); }

void queueSoundingNameAnswer(std::string_view name) { state().soundingNames.emplace_back(name); }

const std::vector<std::string>& standInCalls() { return state().calls; }

void clearStandInCalls() {
  state().calls.clear();
  state().soundingNames.clear();
}

}  // namespace orva
