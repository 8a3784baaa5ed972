// The flat model, well-log and station file commands: File > Import > ASCII Model File (40038) and
// ASCII Anisotropic Model File (40170) by window, Well Log File (40074) and Open Well Log (40268,
// the binary well-log file: one body), Station locations (40103),
// and the sounding- and well-log-window forms of File > Export > ASCII Model File (40049) and
// Smooth Model File (40058); their station-map and profile forms are the XYZ model exports.

#include "base/logical.h"
#include "data/model_record.h"
#include "data/profile_record.h"
#include "data/state_common.h"
#include "data/well_log_file.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/model/sounding_title.h"
#include "formats/flat/flat_model_files.h"
#include "formats/flat/flat_stations.h"
#include "formats/flat/flat_well_log.h"
#include "plots/child_windows.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "plots/welllog/well_log_window.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kAnisotropicModelCommand = 40170;
constexpr int kOpenWellLogCommand = 40268;  // the well-log file (".WLX"), its frames with it

void markModelReplaced(SoundingRecord& sounding) {
  sounding.ResponseValid = kFalse;
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  sounding.InStep = kFalse;
}

}  // namespace

void Shell::ImportModelFile() {
  const StateCommon& common = stateCommon();
  const bool anisotropic = CurrentEvent.Value1 == kAnisotropicModelCommand;
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    ReadFlatModel(WorkSounding, Cancelled, anisotropic);
    markModelReplaced(WorkSounding);
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
    WindowChoose(common.SoundingWindow);
    int status = 0;
    RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
    markOpenProfileChanged();
  } else if (CurrentWindow == kRootWindow) {
    AskProceed("This will replace the layered model in EVERY sounding of thedatabase with the model you just imported",
               Cancelled);
    if (!Cancelled) ReadFlatModel(NewSounding, Cancelled, anisotropic);
    for (int k = 1; !Cancelled && k <= Database.NumSoundings; ++k) {
      PutModel(Database.Soundings(k), NewSounding);
      markModelReplaced(Database.Soundings(k));
      Database.Saved = false;
    }
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow && openProfile() != nullptr) {
    AskProceed("This will replace the layered model in EVERY sounding of theprofile with the model you just imported",
               Cancelled);
    if (!Cancelled) ReadFlatModel(NewSounding, Cancelled, anisotropic);
    if (!Cancelled) {
      ProfileRecord& profile = *openProfile();
      for (int k = 1; k <= copyCount(profile); ++k) {
        PutModel(profile.SoundingCopies.edit(k), NewSounding);
        markModelReplaced(profile.SoundingCopies.edit(k));
      }
      profile.Saved = false;
    }
  }
  EndHandler();
}

void Shell::ImportWellLogFile() {
  if (!offerToSaveWellLog()) return EndHandler();  // the log read replaces the one shown
  if (CurrentEvent.Value1 == kOpenWellLogCommand) {
    WellLogFile(View, WellLog, WellLogFrames, "OPEN      ", Cancelled);
    if (!Cancelled) WellLog.Saved = kTrue;  // the log as its file holds it
  } else {
    ReadFlatLog(WellLog, Cancelled);
    if (!Cancelled) ScaleWellLog(WellLogFrames, WellLog);
  }
  if (!Cancelled) {
    OpenWellLogWindow();
    redrawWellLog();
  }
  EndHandler();
}

void Shell::ImportStationLocations() {
  ReadFlatStations(Database, Cancelled);
  EndHandler();
}

void Shell::ExportModelFileCommand() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    ExportModelFile(WorkSounding);
  } else if (CurrentWindow > 0 && CurrentWindow == common.WellLogWindow) {
    ExportAnisoModel(WellLog);
  } else if (CurrentWindow == kRootWindow || (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow)) {
    exportXyzModelFile(false);
    return;
  }
  EndHandler();
}

void Shell::ExportSmoothModelFileCommand() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow || (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow)) {
    exportXyzModelFile(true);
    return;
  } else if (isTrue(WorkTwin.ResponseValid) && WorkTwin.NumLayers > 0) {
    ExportModelFile(WorkTwin);
  } else {
    LibMessage("Smooth model not available");
  }
  EndHandler();
}

}  // namespace orva
