// A window's close box and File > Exit close a child window or, from the root window, end the
// program, after offering to store unsaved work; Help > Contents opens the help pages at the
// window's topic and Help > About shows the About dialog.
//
// Leaving the program never drops a change silently: from the root window both the close box and
// File > Exit offer to save a changed well log, store the open sounding, store a shown profile
// position back, offer to save the open profile and ask "Save Changes To" about a changed
// database; a database write that fails after Yes keeps the program running. A changed well log
// is also offered for saving when its own window closes.

#include "data/database_maintenance.h"
#include "plots/child_windows.h"
#include "plots/profile/profile_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "data/last_file_name.h"
#include "data/profile_file.h"
#include "data/profile_save.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/settings_file.h"
#include "data/state_common.h"
#include "plots/map/station_map_window.h"
#include "shell/shell.h"
#include "shell/shell_resources.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/help.h"
#include "toolkit/core/help_openers.h"
#include "toolkit/core/os_services.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"
#include "util/debug_log.h"
#include "util/library_messages.h"

#include <filesystem>
#include <string>

namespace orva {
namespace {

constexpr int kSoundingWindowTopic = 1052;
constexpr int kProfileWindowTopic = 1062;
constexpr int kWellLogWindowTopic = 1036;

// The help pages: the program's path with ".htm" in place of an extension ".exe" (any case) or
// added to it.
std::string helpFileName() {
  FileNameField program;
  IOsCommandArg(0, program);
  std::string name(program.trimmed());
  const std::string_view extension = ".exe";
  if (name.size() > extension.size()) {
    std::string tail = name.substr(name.size() - extension.size());
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (tail == extension) name.resize(name.size() - extension.size());
  }
  return name + ".htm";
}

// Without the desktop's opener (xdg-open, of the package xdg-utils) or a browser it can start, the
// pages cannot be shown: the user is told which page was wanted, never left with nothing.
void tellHelpPagesNotShown(int error, const std::string& page) {
  const std::string why = error == kErrorHelpViewer
                              ? "the desktop's opener (xdg-open) found no browser to show them"
                              : "no program to open them was found (xdg-open, of the package xdg-utils)";
  LibMessage("The help pages cannot be opened: " + why + ".\rThe page wanted: " + page);
}

}  // namespace

bool Shell::offerToSaveBeforeLeaving() {
  StateCommon& common = stateCommon();
  if (!offerToSaveWellLog()) return false;
  if (common.OpenSounding > 0) {
    StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters, Cancelled);
    if (Cancelled) return false;
  }
  if (ProfilePosition > 0) {
    if (ProfileRecord* profile = openProfile()) {
      UpdateProfileSounding(*profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
      if (Cancelled) return false;
    }
  }
  if (ProfileRecord* profile = openProfile()) {
    SaveProfile(View, Database, common.OpenProfile, MapFrame, InversionParameters, Cancelled);
    if (Cancelled) return false;
    FreeProfileArrays(*profile);
    CloseProfileWindow();
    common.OpenProfile = 0;
  }
  return offerToSaveChangedDatabase();
}

void Shell::closeSoundingWindowOf(bool fromCloseBox) {
  StateCommon& common = stateCommon();
  if (common.OpenSounding > 0) {
    StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters, Cancelled);
    if (Cancelled) return;
    if (fromCloseBox) RedrawMapWindow(Database, MapFrame);
  } else if (ProfileRecord* profile = openProfile(); profile != nullptr && ProfilePosition > 0) {
    if (fromCloseBox) {
      StoreProfileSounding(View, Database, *profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames,
                           Cancelled);
    } else {
      UpdateProfileSounding(*profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
    }
    if (Cancelled) return;
    ProfilePosition = 0;
    FillProfileSelector(Database, ProfileSelectorId);
    DrawProfileWindow(*profile, 0);
  }
  CloseSoundingWindow();
  if (isSoundingPosition(Database, common.OpenSounding)) {
    const SoundingRecord& shown = Database.Soundings(common.OpenSounding);
    DrawCrosshair(shown.Easting, shown.Northing, MapFrame);
  }
  common.OpenSounding = 0;
  SetMapMenuChecks();
  FillSoundingSelector(Database, SoundingSelectorId);
}

void Shell::CloseBox() {
  StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  if (window == kRootWindow) {
    if (offerToSaveBeforeLeaving()) ExitProgram();
  } else if (window == common.ProfileWindow) {
    StoreBackProfilePosition();
    if (!Cancelled) CloseOpenProfile();
  } else if (window == common.SoundingWindow) {
    closeSoundingWindowOf(true);
  } else if (window == common.WellLogWindow) {
    closeWellLogWindowAfterOffer();
  } else if (window == common.SuiteWindow) {
    CloseSuiteWindow();
  } else if (window == common.SystemWindow) {
    CloseSystemWindow();
  } else {
    WindowCloseChild(window);
  }
}

void Shell::FileExit() {
  StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  if (window == kRootWindow) {
    if (common.WellLogWindow > 0 && !closeWellLogWindowAfterOffer()) return EndHandler();
    WindowChoose(kRootWindow);
    if (offerToSaveBeforeLeaving()) {
      ExitProgram();
      return;
    }
  } else if (window == common.ProfileWindow) {
    StoreBackProfilePosition();
    if (!Cancelled) CloseOpenProfile();
  } else if (window == common.SoundingWindow) {
    closeSoundingWindowOf(false);
  } else if (window == common.WellLogWindow) {
    closeWellLogWindowAfterOffer();
  }
  EndHandler();
}

void Shell::ExitProgram() {
  StateCommon& common = stateCommon();
  SettingsCommon& settings = settingsCommon();
  if (common.WellLogWindow > 0) CloseWellLogWindow();
  if (common.SoundingWindow > 0) CloseSoundingWindow();
  if (common.ProfileWindow > 0) CloseProfileWindow();
  if (common.SuiteWindow > 0) CloseSuiteWindow();
  if (common.SystemWindow > 0) CloseSystemWindow();
  ClearDatabase(View, Database);

  WindowChoose(kRootWindow);
  settings.WindowState = WindowQuery(9);
  if (settings.WindowState == kWindowStateNormal) {
    settings.WindowX = WindowQuery(5);
    settings.WindowY = WindowQuery(6);
    settings.WindowW = WindowQuery(1);
    settings.WindowH = WindowQuery(2) + RootHeightDifference;
  }
  if (common.LogSession) writeDebugLogLine("Ending Session");
  WriteSettings(lastFileName());
  WindowShutdown();
  closeDebugLog();
  endProgram(kExitNormal);
}

void Shell::HelpContents() {
  const StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  int topic = 0;
  if (window == kRootWindow) {
    topic = -1;
  } else if (window == common.SoundingWindow) {
    topic = kSoundingWindowTopic;
  } else if (window == common.ProfileWindow) {
    topic = kProfileWindowTopic;
  } else if (window == common.WellLogWindow) {
    topic = kWellLogWindowTopic;
  }
  if (topic != 0) {
    const std::string file = helpFileName();
    if (!std::filesystem::is_regular_file(file)) {
      LibMessage("HELP FILE NOT FOUND:\r" + file);
    } else {
      // The opener's own failure comes later, once it has looked for a browser.
      setHelpFailureReport(tellHelpPagesNotShown);
      const SilentToolkitCall opening;
      WHelpTopic(file, topic);
      if (opening.failed()) {
        tellHelpPagesNotShown(opening.errorCode(),
                              "file://" + file + (topic > 0 ? "#" + std::to_string(topic) : std::string()));
      }
    }
  }
  EndHandler();
}

void Shell::HelpAbout() {
  const int dialog = MenuSet == RootMenuSet::Marine ? kMarineAboutDialog : kAboutDialog;
  WDialogLoad(dialog);
  WDialogShow(-1, -1, 0, kDialogModal);
  WDialogSelect(dialog);
  WDialogUnload();
  EndHandler();
}

}  // namespace orva
