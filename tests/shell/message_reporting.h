#pragma once
// For the tests of the reporting of message kinds around a dialog: whether each kind is reported,
// and the ways a person ends a dialog, put to its script.

#include "platform/qt/dialog_simulation.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

#include <array>
#include <cstddef>

namespace orva::testing_support {

// Whether each message kind 1..16 is reported (its WEventEnable flag), by kind - 1.
inline std::array<int, kEventKinds> reportedKinds() {
  std::array<int, kEventKinds> flags{};
  for (int kind = 1; kind <= kEventKinds; ++kind) YYEventEnableGet(kind, flags[static_cast<std::size_t>(kind - 1)]);
  return flags;
}

enum class DialogEnding { Ok, Cancel, Escape, CloseBox };

inline const char* endingName(DialogEnding ending) {
  switch (ending) {
    case DialogEnding::Ok: return "OK";
    case DialogEnding::Cancel: return "Cancel";
    case DialogEnding::Escape: return "Escape";
    case DialogEnding::CloseBox: return "the close box";
  }
  return "";
}

// The script's last step: the dialog ended so.
inline void endDialog(DialogScript& script, DialogEnding ending) {
  switch (ending) {
    case DialogEnding::Ok: script.press(kDialogButtonOk); break;
    case DialogEnding::Cancel: script.press(kDialogButtonCancel); break;
    case DialogEnding::Escape: script.key(platform::DialogKey::Escape); break;
    case DialogEnding::CloseBox: script.closeBox(); break;
  }
}

}  // namespace orva::testing_support
