#include "toolkit/core/unattended_dialogs.h"

#include <utility>

namespace orva {
namespace {

UnattendedDialogObserver& installedObserver() {
  static UnattendedDialogObserver observer;
  return observer;
}

}  // namespace

UnattendedDialogObserver setUnattendedDialogObserver(UnattendedDialogObserver observer) {
  return std::exchange(installedObserver(), std::move(observer));
}

const UnattendedDialogObserver& unattendedDialogObserver() { return installedObserver(); }

}  // namespace orva
