/*
 * Keeps one process-wide observer whose presence is also the switch for unattended handling:
 * nobodyWatches only tests whether it is set, and the tell functions drop their line when it is
 * not.
 */
#include "toolkit/core/unattended_dialogs.h"

#include <string>
#include <utility>

namespace orva {
namespace {

UnattendedDialogObserver& installedObserver() {
  static UnattendedDialogObserver observer;
  return observer;
}

void tell(const std::string& line) {
  if (installedObserver()) installedObserver()(line);
}

}  // namespace

UnattendedDialogObserver setUnattendedDialogObserver(UnattendedDialogObserver observer) {
  // The old observer is handed back, so a caller can reinstall it afterwards.
  return std::exchange(installedObserver(), std::move(observer));
}

bool nobodyWatches() { return static_cast<bool>(installedObserver()); }

void tellDialogCancelled(std::string_view what) { tell(std::string(what) + " cancelled: unattended run"); }

void tellAnswerTaken(std::string_view what, std::string_view answer) {
  tell(std::string(what) + ": " + std::string(answer) + " taken: unattended run");
}

}  // namespace orva
