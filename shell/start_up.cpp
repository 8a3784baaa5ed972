// Start-up: from process start to the first message wait, in a fixed order (the settings file
// overrides the geometry defaults, the root window exists before its menus and toolbar, the
// database storage before the command line loads a file).

#include "data/data_type.h"
#include "plots/child_windows.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "data/settings_common.h"
#include "data/settings_file.h"
#include "data/settings_location.h"
#include "data/state_common.h"
#include "data/parameter_arrays.h"
#include "plots/map/station_map_window.h"
#include "plots/sounding_window.h"
#include "shell/shell.h"
#include "shell/shell_resources.h"
#include "shell/window_geometry.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/startup.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/window_text.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "util/debug_log.h"
#include "util/library_messages.h"
#include "util/text_edit.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kProvisionalRootFlags = 167;  // hidden, status bar, system menu and boxes
constexpr int kRootFlags = 39;              // status bar, system menu and boxes
constexpr std::string_view kRootCaption = "Tavrolen Limited 1-D Interpretation";
constexpr int kWindowTextFontRecord = 4;    // font 4, every other entry 0

// The one-layer model every working record starts with: 10 ohm-m, free, no soft limits.
void giveStartUpModel(ModelRecord& model) {
  model.NumLayers = 1;
  model.PropsPerLayer = 1;
  model.NumParams = 1;
  if (allocateParameterArrays(model, 1)) model.PAR(1) = 10.0f;
}

// The view switches before the settings file is read.
void resetViewSwitches(StateCommon& common) {
  common.LZOOM = false;
  common.LEQUIV = true;
  common.LAYERED = true;
  common.LSMOOTH = false;
  common.LBOSTICK = false;
  common.LNIBLETT = false;
  common.LREDLINE = false;
}

// The land set serves the land, TEM and reduced modes (the reduced root menu is chosen by its mode
// word).
RootMenuSet rootMenuSetOf(MenuMode mode) {
  switch (mode) {
    case MenuMode::Marine: return RootMenuSet::Marine;
    case MenuMode::SurfaceToBorehole: return RootMenuSet::SurfaceToBorehole;
    case MenuMode::Land:
    case MenuMode::Tem:
    case MenuMode::Reduced: break;
  }
  return RootMenuSet::Land;
}

int rootMenuOf(RootMenuSet set) {
  switch (set) {
    case RootMenuSet::Marine: return 30022;
    case RootMenuSet::SurfaceToBorehole: return 30033;
    case RootMenuSet::Land: break;
  }
  return 30011;
}

}  // namespace

void Shell::resetDocument() {
  Database.DatabaseName = "New *";
  Database.NumSoundings = 0;
  Database.Saved = true;
  WorkSounding.InStep = kTrue;
  stateCommon().SoundingWindow = -1;
  giveStartUpModel(WorkSounding);
  giveStartUpModel(NewSounding);
  giveStartUpModel(NewTwin);
  giveStartUpModel(WorkModel);
}

void Shell::openRootWindow() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  MenuSet = rootMenuSetOf(ChosenMenuMode);
  common.MarineMode = MenuSet == RootMenuSet::Marine;
  common.BoreholeMode = MenuSet == RootMenuSet::SurfaceToBorehole;
  common.TemMode = ChosenMenuMode == MenuMode::Tem;
  common.ReducedMode = ChosenMenuMode == MenuMode::Reduced;
  if (MenuSet == RootMenuSet::Marine) {
    NewSounding.DataType.assign(kMarineTEMInlineE);
    common.LinearDataAxis = true;
  } else if (MenuSet == RootMenuSet::SurfaceToBorehole) {
    NewSounding.DataType.assign(kSurfaceBoreholeEz);
  }
  RootDescription.Flags = kRootFlags;
  RootDescription.X = settings.WindowX;
  RootDescription.Y = settings.WindowY;
  RootDescription.Width = settings.WindowW;
  RootDescription.Height = settings.WindowH;
  RootDescription.MenuId = rootMenuOf(MenuSet);
  RootDescription.Caption.assign(kRootCaption);
  std::array<int, 8> font{};
  font[0] = kWindowTextFontRecord;
  WindowTextFont(font);
  WindowOpenRecord(RootDescription);

  if (settings.WindowState != kWindowStateNormal && settings.WindowState != kWindowStateMaximised) {
    settings.WindowState = kWindowStateNormal;
  }
  WindowChildSettings(settings.WindowW, settings.WindowH, settings.WindowX, settings.WindowY, settings.WindowState);

  SetMainMenu(0);
  SetMapMenuChecks();
  WindowStatusParts(static_cast<int>(kRootStatusWidths.size()), kRootStatusWidths.data());
  WMenuToolbar(kRootToolbar);
  RootHeightDifference = settings.WindowH - WindowQuery(2);
}

bool Shell::allocateDatabaseStorage() {
  if (allocateProfileStorage(Database) == 0) return true;
  LibMessage("Cannot allocate database");
  endProgram(kExitStartUpFailed);
  return false;
}

// The root window shows the loaded database once; the open sounding or profile follows. (Neither
// open: the refresh already made is what the user sees, so it is not repeated.)
void Shell::showLoadedDatabase() {
  StateCommon& common = stateCommon();
  FillSoundingSelector(Database, SoundingSelectorId);
  WindowChoose(kRootWindow);
  Database.Saved = true;
  SetMainMenu(0);
  SetMapMenuChecks();
  RedrawMapWindow(Database, MapFrame);
  if (!InteractiveStart) return;
  if (common.OpenSounding > 0) {
    ShowDatabaseSounding(true, true);
  } else if (common.OpenProfile > 0) {
    ShowOpenProfile(false);
  }
}

void Shell::definePalette() {
  constexpr int kFirstEntry = 16;
  constexpr int kLastEntry = 255;
  constexpr int kHueOffset = 104;
  for (int entry = kFirstEntry; entry <= kLastEntry; ++entry) {
    IGrPaletteSet(entry, IGrColourFromHLS(entry + kHueOffset, 50, 100));
  }
}

void Shell::clearInteractionState() {
  EndHandler();
  Band = {};
  HighlightCountdown = 0;
  Highlight = {};
  LabelUnderCursor = 0;
  stateCommon().PointClickMode = false;
  stateCommon().DragDrawMode = false;
}

bool Shell::StartUp() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();

  LaunchFolder = std::filesystem::current_path();
  WStartUp(" ");
  applyStartingGeometry(startingGeometry(WScreenQuery(1), WScreenQuery(2)), settings, common);
  resetViewSwitches(common);
  resetDocument();
  common.ToolkitErrorMode = 0;
  common.LogSession = false;

  WindowOpen(kProvisionalRootFlags, settings.WindowX, settings.WindowY, settings.WindowW, settings.WindowH);
  WDialogLoad(kSplashDialog);
  WDialogShow(-1, -1, 0, kDialogModeless);
  const SettingsReading settingsRead = ReadSettings(LastFileName);
  settingsRefusal_ = settingsRead.refusal;
  WDialogSelect(kSplashDialog);
  WDialogUnload();
  WindowShutdown();
  WErrorMode(common.ToolkitErrorMode);

  openRootWindow();

  // The debug log lies in the per-user state folder, never in the folder the program was started
  // in. A log that cannot be written (no home folder, a folder without write access) stays off:
  // its lines are dropped and the program runs on.
  const std::string logFolder = debugLogFolder();
  if (logFolder.empty() || !openDebugLog(common.LogSession, logFolder)) {
    std::fprintf(stderr, "orva: the debug log %s cannot be written in the folder \"%s\"; it is off for this run\n",
                 std::string(kDebugLogFileName).c_str(), logFolder.c_str());
  }
  for (const std::string& note : settingsRead.notes) writeDebugLogLine(note);  // the log was not open while they arose

  if (!allocateDatabaseStorage()) return false;
  AutoScaleMap(Database, MapFrame);
  for (const int selector : kSelectorDialogs) WDialogLoad(selector);

  CurrentWindow = kRootWindow;
  common.OpenSounding = 0;
  ProfilePosition = 0;
  SoundingSelectorId = 0;
  BlankControlCharsOfFileName(LastFileName, Name24::width);  // a name taken from a file name
  SetMapMenuEnable(1);
  if (!common.LEarlyRhoa && !common.LateRhoa) common.LateRhoa = true;

  ProcessCommandLine();
  if (exitRequested_) return false;
  if (InteractiveStart || UnattendedRun) showLoadedDatabase();
  if (UnattendedRun) {
    RunUnattended();
    return false;
  }

  WEventEnable(EvMouseUp, 1);
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvMouseMove, 1);
  definePalette();
  if (common.LogSession) writeDebugLogLine("Starting Session");
  clearInteractionState();
  return true;
}

}  // namespace orva
