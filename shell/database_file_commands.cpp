// The File commands that open, store and clear the document: Open (40028), Save (40020), Save As
// (40021), New > Clear Data (40095) and Clear Models (40266), and the small commands that share
// their handling: the New Sounding toolbar button (40032), Transfer Synthetic to Data (40207) and
// Calculate while Moving (40258). Each body looks at the window the command came from; a question
// answered with Cancel returns to the wait with the steps before it done.

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/database_maintenance.h"
#include "data/last_file_name.h"
#include "data/parameter_arrays.h"
#include "data/profile_file.h"
#include "data/profile_save.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "data/well_log_file.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/save_changes_prompt.h"
#include "inversion/synthetic_noise.h"
#include "plots/child_windows.h"
#include "plots/map/station_map_window.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "plots/welllog/well_log_window.h"
#include "plots/profile/profile_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "dialogs/model/sounding_title.h"
#include "shell/shell.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/grid/grid_file_writer.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/windows.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr int kLandNewSoundingPopup = 30005;
constexpr int kMarineNewSoundingPopup = 30028;
constexpr int kBoreholeNewSoundingPopup = 30034;
constexpr std::string_view kClearedDatabaseName = "New Data *";
constexpr std::string_view kSystemFileFilter = "ASCII System Response file|*.SYS|";
constexpr std::string_view kSystemFileTitle = "ASCII System Response file";
constexpr int kSaveAskingBeforeReplacing = 47;
constexpr int kDialogAnswerCode = 4;
constexpr float kClearedModelResistivity = 10.0f;

// The one-layer model of Clear Models: 10 ohm-m, no response, resolution or equivalence; the
// properties per layer and the arrays stay.
void giveClearedModel(SoundingRecord& record) {
  record.NumLayers = 1;
  record.NumParams = 1;
  if (record.PAR.size() < 1) {
    ModelRecord fresh;
    if (!allocateParameterArrays(fresh, 1)) return;
    fresh.NumLayers = 1;
    fresh.PropsPerLayer = record.PropsPerLayer;
    fresh.NumParams = 1;
    installParameters(record, fresh);
  }
  record.PAR(1) = kClearedModelResistivity;
  record.ResponseValid = kFalse;
  record.ResolutionPresent = kFalse;
  record.EquivalencePresent = kFalse;
}

// The system response as text, one line per sample: time and value as 1P,2E13.5.
std::string systemResponseText(const SoundingRecord& sounding) {
  std::string text;
  const int count = std::min<int>(sounding.NumSystem, static_cast<int>(std::min(sounding.TSYSTEM.size(), sounding.SYSTEM.size())));
  for (int k = 1; k <= count; ++k) {
    text += formatExponent(sounding.TSYSTEM(k), 13, 5) + formatExponent(sounding.SYSTEM(k), 13, 5) + "\r\n";
  }
  return text;
}

}  // namespace

// --- Shared steps.

bool Shell::closeOpenProfileForNewDocument() {
  StateCommon& common = stateCommon();
  if (ProfileRecord* profile = openProfile()) {
    SaveProfile(View, Database, common.OpenProfile, MapFrame, InversionParameters, Cancelled);
    if (Cancelled) return false;
    MarkMapProfile(*profile, MapFrame, 0);
    FreeProfileArrays(*profile);
    CloseProfileWindow();
  }
  common.OpenProfile = 0;
  return true;
}

bool Shell::offerToSaveChangedDatabase() {
  if (Database.Saved) return true;
  bool save = false;
  AskSaveChanges(Database.DatabaseName.trimmed(), save, Cancelled);
  if (Cancelled) return false;
  if (save) {
    ProfileFileIO(View, Database, MapFrame, InversionParameters, "SAVE      ", {}, Cancelled);
    if (Cancelled) return false;
  }
  return true;
}

void Shell::storeWorkingPairAndSave(std::string_view operation) {
  const int k = stateCommon().OpenSounding;
  if (!isSoundingPosition(Database, k)) return;
  if (const int status = CopySounding(Database.Soundings(k), Database.Twins(k), WorkSounding, WorkTwin); status != 0) {
    LibMessage("Cannot store the sounding: its arrays could not be had");
    Cancelled = true;
    return;
  }
  Database.SoundingNames(k) = WorkSounding.SoundingName;
  for (int f = 1; f <= 2; ++f) {
    Database.DataFrames(f, k) = DataFrames[static_cast<std::size_t>(f - 1)];
    Database.ModelFrames(f, k) = ModelFrames[static_cast<std::size_t>(f - 1)];
  }
  WorkSounding.InStep = kTrue;
  Database.Saved = false;
  ProfileFileIO(View, Database, MapFrame, InversionParameters, operation, {}, Cancelled);
}

void Shell::showDatabaseCaption() {
  RootDescription.Caption.assign(databaseCaption(Database));
  WindowChoose(kRootWindow);
  WindowTitle(RootDescription.Caption.trimmed());
}

// The root window's Save and Save As: the open sounding's pair stored first, so that the file holds
// it as it is shown; the caption then names the file written (a new database is named after it).
void Shell::saveDatabaseFromRoot(std::string_view operation) {
  if (isSoundingPosition(Database, stateCommon().OpenSounding)) {
    storeWorkingPairAndSave(operation);
  } else {
    ProfileFileIO(View, Database, MapFrame, InversionParameters, operation, {}, Cancelled);
  }
  if (!Cancelled) showDatabaseCaption();
}

bool Shell::addWorkingPairUnderNewName() {
  Name24 name = WorkSounding.SoundingName;
  bool cancel = true;
  View.askSoundingName(name, Database, cancel);
  if (cancel) {
    Cancelled = true;
    return false;
  }
  WorkSounding.SoundingName = name;
  WorkTwin.SoundingName = name;
  int status = 0;
  AddSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, status);
  if (status != 0) {
    Cancelled = true;
    return false;
  }
  RedrawMapWindow(Database, MapFrame);
  return true;
}

void Shell::redrawWellLog() {
  WindowChoose(stateCommon().WellLogWindow);
  PlotPen(1.0f, 0.0f, 1);
  PlotWellLog(WellLog, WellLogFrames);
}

// The sounding window closed, the crosshair on its sounding taken away, no sounding open.
void Shell::closeShownSounding() {
  StateCommon& common = stateCommon();
  CloseSoundingWindow();
  if (isSoundingPosition(Database, common.OpenSounding)) {
    const SoundingRecord& shown = Database.Soundings(common.OpenSounding);
    DrawCrosshair(shown.Easting, shown.Northing, MapFrame);
  }
  common.OpenSounding = 0;
}

// --- File > Open.

void Shell::FileOpen() {
  StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    if (common.OpenSounding > 0) {
      StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters,
                    Cancelled);
      if (Cancelled) return EndHandler();
    }
    if (!closeOpenProfileForNewDocument() || !offerToSaveChangedDatabase()) return EndHandler();
    const bool opened = openDatabaseFile();
    MapFrameHome = MapFrame;
    DataFramesHome = DataFrames;
    ModelFramesHome = ModelFrames;
    drawOpenedDatabase(opened);
    if (opened) Database.Saved = true;
  } else if (CurrentWindow > 0 && CurrentWindow == common.WellLogWindow) {
    if (offerToSaveWellLog()) {  // the log read replaces the one shown
      WellLogFile(View, WellLog, WellLogFrames, "OPEN      ", Cancelled);
      if (!Cancelled) {
        WellLog.Saved = kTrue;  // the log as its file holds it
        redrawWellLog();
      }
    }
  }
  EndHandler();
}

bool Shell::openDatabaseFile() {
  // The file routine marks a database it read only in part as changed: the only way it clears
  // the mark. Such a database leaves nothing of the file behind; a cancelled dialog or a file that
  // is no database file leave the database and its mark as they were.
  const bool wasSaved = Database.Saved;
  Database.Saved = true;
  ProfileFileIO(View, Database, MapFrame, InversionParameters, "OPEN      ", {}, Cancelled);
  if (Cancelled && !Database.Saved) {
    emptyDocumentAfterFailedRead(Database.DatabaseName);
  } else if (Cancelled) {
    Database.Saved = wasSaved;
  }
  return !Cancelled;
}

void Shell::drawOpenedDatabase(bool showOpen) {
  const StateCommon& common = stateCommon();
  WindowChoose(kRootWindow);
  RedrawMapWindow(Database, MapFrame);
  FillSoundingSelector(Database, SoundingSelectorId);
  SetMainMenu(0);
  SetMapMenuChecks();
  if (!showOpen) return;
  if (common.OpenSounding > 0) {
    ShowDatabaseSounding(true, false);
  } else if (common.OpenProfile > 0) {
    ShowOpenProfile(false);
  }
}

void Shell::emptyDocumentAfterFailedRead(const Name24& name) {
  ClearDatabase(View, Database);
  Database.DatabaseName = name;
  Database.Saved = true;
  stateCommon().OpenSounding = 0;
  stateCommon().OpenProfile = 0;
}

// --- File > Save.

void Shell::FileSave() {
  StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  if (window == kRootWindow) {
    saveDatabaseFromRoot("SAVE      ");
  } else if (window > 0 && window == common.SoundingWindow) {
    if (WorkSounding.SoundingName.view().find('*') != std::string_view::npos && !addWorkingPairUnderNewName()) {
      return EndHandler();
    }
    if (common.OpenSounding > 0) {
      storeWorkingPairAndSave();
      FillSoundingSelector(Database, SoundingSelectorId);
    } else if (ProfileRecord* profile = openProfile(); profile != nullptr && ProfilePosition > 0) {
      UpdateProfileSounding(*profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
      FillProfileSelector(Database, ProfileSelectorId);
      DrawProfileWindow(*profile, ProfilePosition);
    } else {
      LibMessage("No Sounding to Save");
    }
  } else if (window > 0 && window == common.ProfileWindow) {
    if (ProfileRecord* profile = openProfile()) {
      SaveProfileToDatabase(View, Database, common.OpenProfile, MapFrame, InversionParameters, "SAVE      ", Cancelled);
      if (!Cancelled) profile->Saved = true;
    }
  } else if (window > 0 && window == common.WellLogWindow) {
    WellLogFile(View, WellLog, WellLogFrames, "SAVE      ", Cancelled);
    if (!Cancelled) redrawWellLog();
  }
  EndHandler();
}

// --- File > Save As.

void Shell::FileSaveAs() {
  StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  if (window == kRootWindow) {
    saveDatabaseFromRoot("SAVEAS    ");
  } else if (window > 0 && window == common.SoundingWindow) {
    if (addWorkingPairUnderNewName()) {
      storeWorkingPairAndSave();
      SetDataFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
      WindowChoose(common.SoundingWindow);
      int status = 0;
      RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
      DataFramesHome = DataFrames;
      ModelFramesHome = ModelFrames;
      FillSoundingSelector(Database, SoundingSelectorId);
    }
  } else if (window > 0 && window == common.WellLogWindow) {
    WellLogFile(View, WellLog, WellLogFrames, "SAVE AS   ", Cancelled);
  } else if (window > 0 && window == common.ProfileWindow) {
    SaveProfileToDatabase(View, Database, common.OpenProfile, MapFrame, InversionParameters, "SAVEAS    ", Cancelled);
    if (!Cancelled) {
      WindowChoose(kRootWindow);
      RedrawMapWindow(Database, MapFrame);
    }
  } else if (window > 0 && window == common.SystemWindow) {
    exportSystemResponse();
  } else {
    WindowChoose(kRootWindow);
    RedrawMapWindow(Database, MapFrame);
  }
  EndHandler();
}

// The working sounding's system response as a text file. The save dialog asks before it replaces a
// file, and the old file stays until the new one is complete.
void Shell::exportSystemResponse() {
  FileNameField name;
  WFileChoose(kSystemFileFilter, kSaveAskingBeforeReplacing, name.span(), kSystemFileTitle);
  if (WDialogInfo(kDialogAnswerCode) != 1 || name.isBlank()) return;
  GridFileWriter writer;
  const bool written = writer.open(name.trimmed()) && writer.write(systemResponseText(WorkSounding)) && writer.close();
  if (!written) {
    LibMessage("Cannot write to file: " + std::string(name.trimmed()) + notAFileReasonAt(name.trimmed()));
  }
  WindowChoose(kRootWindow);
  RedrawMapWindow(Database, MapFrame);
}

// --- File > New > Clear Data.

void Shell::ClearData() {
  StateCommon& common = stateCommon();
  AskProceed("Delete all Profiles AND all Soundings from database?", Cancelled);
  if (Cancelled) return EndHandler();
  if (common.OpenSounding > 0) {
    StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters,
                  Cancelled);
    if (Cancelled) return EndHandler();
    closeShownSounding();
  }
  if (common.ProfileWindow > 0) {
    StoreBackProfilePosition();
    if (Cancelled || !closeOpenProfileForNewDocument()) return EndHandler();
    CloseProfileWindow();
  }
  common.OpenProfile = 0;
  if (!offerToSaveChangedDatabase()) return EndHandler();

  ClearDatabase(View, Database);
  WorkSounding.InStep = kTrue;
  WindowChoose(kRootWindow);
  SetMainMenu(0);
  SetMapMenuChecks();
  SetMapMenuEnable(1);
  FillSoundingSelector(Database, SoundingSelectorId);
  IGrClearToColour();
  Database.DatabaseName.assign(kClearedDatabaseName);
  RedrawMapWindow(Database, MapFrame);
  showDatabaseCaption();
  lastFileName() = Name24{};
  EndHandler();
}

// --- File > Clear Models.

void Shell::ClearModels() {
  StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    AskProceed("Delete all models from all Profiles AND all Soundings?", Cancelled);
    if (Cancelled) return EndHandler();
    if (common.OpenSounding > 0) {
      closeShownSounding();
    }
    for (int k = 1; isSoundingPosition(Database, k); ++k) {
      giveClearedModel(Database.Soundings(k));
      giveClearedModel(Database.Twins(k));
    }
  } else if (ProfileRecord* profile = openProfile(); profile != nullptr && CurrentWindow == common.ProfileWindow) {
    AskProceed("Delete all models from all Soundings in this Profile?", Cancelled);
    if (Cancelled) return EndHandler();
    for (int p = 1; p <= copyCount(*profile); ++p) {
      giveClearedModel(profile->SoundingCopies.edit(p));
      giveClearedModel(profile->TwinCopies.edit(p));
    }
    if (ProfilePosition > 0) {
      UpdateProfileSounding(*profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
      MarkProfileSounding(*profile, ProfilePosition);
      FreeSounding(WorkSounding, WorkTwin);
      CloseSoundingWindow();
      ProfilePosition = 0;
    }
    WindowChoose(CurrentWindow);
    DrawProfileWindow(*profile, ProfilePosition);
    profile->Saved = false;
  } else {
    return EndHandler();
  }
  WindowChoose(CurrentWindow);
  Database.Saved = false;
  EndHandler();
}

// --- The New Sounding toolbar button: the new-sounding commands of the root menu set at the pointer.

void Shell::NewSoundingPopup() {
  WindowChoose(CurrentWindow);
  // A toolbar button's message carries no pointer position: the menu then shows at the client
  // area's corner.
  WMenuFloating(menuOfSet(MenuSet, kLandNewSoundingPopup, kMarineNewSoundingPopup, kBoreholeNewSoundingPopup), std::max(CurrentEvent.RelativeX, 0), std::max(CurrentEvent.RelativeY, 0));
  EndHandler();
}

// --- File > Transfer Synthetic to Data.

void Shell::TransferSyntheticToData() {
  if (!isTrue(WorkSounding.ResponseValid)) {
    LibMessage("Sythetic data not valid. Please do forward model");
    return EndHandler();
  }
  float percent = 0.0f;
  AskReal("Add random noise to Synthetic (%)", percent, Cancelled);
  if (Cancelled) return EndHandler();
  AddSyntheticNoise(WorkSounding, percent, SyntheticNoise, Cancelled);
  if (Cancelled) return EndHandler();
  WorkTwin.SoundingName = WorkSounding.SoundingName;
  WorkTwin.ResponseValid = kFalse;
  WorkTwin.ResolutionPresent = kFalse;
  WindowChoose(stateCommon().SoundingWindow);
  int status = 0;
  RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  EndHandler();
}

// --- Calculate > Calculate while Moving.

void Shell::CalculateWhileMovingCommand() {
  StateCommon& common = stateCommon();
  common.CalculateWhileMoving = !common.CalculateWhileMoving;
  SetSoundingMenuChecks(WorkSounding, WorkTwin);
  EndHandler();
}

}  // namespace orva
