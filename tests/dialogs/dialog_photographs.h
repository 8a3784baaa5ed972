#pragma once
// The child halves of the dialogs' X server tests: a dialog shown through its routine, as a command
// shows it, is photographed at its natural size while it waits and then cancelled with Escape.

#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_manager.h"

#include <filesystem>
#include <functional>

namespace orva::testing_support {

inline constexpr int kDialogPhotographMargin = 8;  // pixels of the screen kept around each dialog

// Photographs the part of the screen the dialog covers, with a margin, into the file.
inline bool photographDialog(const platform::NativeDialog& dialog, const std::filesystem::path& file) {
  return photographDialogArea(dialog, file, kDialogPhotographMargin);
}

// Runs the routine; while its dialog waits for a person, it is painted, photographed and cancelled.
// True when the dialog was shown, photographed and the routine came back cancelled.
inline bool photographWhileShown(int dialogId, const std::filesystem::path& file, const std::function<bool()>& show) {
  bool photographed = false;
  platform::runInEventLoop([dialogId, file, &photographed] {
    platform::NativeDialog* dialog = nativeDialog(dialogId);
    if (dialog == nullptr || !dialog->isShown()) return;
    paintTheScreen();
    photographed = photographDialog(*dialog, file);
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
  const bool cancelled = show();
  return photographed && cancelled;
}

}  // namespace orva::testing_support
