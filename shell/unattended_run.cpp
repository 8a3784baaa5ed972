// The unattended run: the command words after the database, read one after the other, compute and
// write without anybody at the screen, and the process ends with a status that tells a script how
// the run went. Nothing waits: every message box is written to the run log and takes its unattended
// answer, every modal or semi-modeless dialog and every file dialog is cancelled at once and logged
// (the run also uses Qt's offscreen platform, see program_run.cpp).
//
// The run log, the database and the smooth models' file lie beside the database file the command
// line named, whatever folder the settings file made current.

#include "data/profile_file.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "formats/xyz/xyz_model_export.h"
#include "shell/core/unattended_commands.h"
#include "shell/inversion_commands.h"
#include "shell/shell.h"
#include "shell/worker_steps.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/os_services.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/core/unattended_dialogs.h"
#include "toolkit/session/window_open.h"
#include "util/debug_log.h"
#include "util/interrupt.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace orva {
namespace {


// The run log: one line per call, ended CR LF and flushed at once.
class RunLog {
 public:
  explicit RunLog(const std::string& name) : file_(name, std::ios::binary | std::ios::trunc) {}
  bool isOpen() const { return file_.is_open(); }
  void line(std::string_view text) {
    file_ << text << "\r\n";
    file_.flush();
  }

 private:
  std::ofstream file_;
};

std::string commandWord(int n) {
  FileNameField word;
  IOsCommandArg(n, word);
  return std::string(word.view());
}

}  // namespace

void Shell::RunUnattended() {
  const std::string logName = fileNamedAfterDatabase(Database.DatabaseName, ".LOG");
  RunLog log(logName.empty() ? "ORVA.LOG" : logName);
  if (!log.isOpen()) {
    std::fprintf(stderr, "orva: the run log %s cannot be written; nothing was done\n", logName.c_str());
    endProgram(kExitRunLogNotOpened);
    return;
  }
  bool metSomething = false;  // a box, a dialog or a command the run could not carry out
  const MessageBoxHandler previousBoxes = setMessageBoxHandler([&](const MessageBoxRequest& request) {
    log.line(request.text);
    metSomething = true;
    return unattendedAnswer(request);
  });
  const UnattendedDialogObserver previousDialogs = setUnattendedDialogObserver([&](std::string_view what) {
    log.line(std::string(what) + " cancelled: unattended run");
    metSomething = true;
  });

  int status = kExitNormal;
  bool save = true;
  for (int argument = 2;; ++argument) {
    const std::string word = unattendedWord(commandWord(argument));
    const UnattendedCommand command = unattendedCommandOf(word);
    if (command == UnattendedCommand::Exit) break;
    if (command == UnattendedCommand::ExportSmooth) {
      exportSmoothModelsUnattended();
    } else if (command == UnattendedCommand::Unknown) {
      log.line(unknownCommandLine(word));
      metSomething = true;
    } else if (command == UnattendedCommand::Smooth) {
      SmoothValues values;
      if (!readSmoothValues(word, values)) {
        status = kExitUnreadableSmooth;
        break;
      }
      if (!smoothValuesValid(values)) {
        log.line(invalidSmoothLine(values));
        status = kExitInvalidSmooth;
        save = false;
        break;
      }
      smoothAllSoundings(values);
    }
  }
  if (save) {
    bool cancel = true;
    ProfileFileIO(View, Database, MapFrame, InversionParameters, "SAVE      ", {}, cancel);
    if (cancel) status = kExitDatabaseNotWritten;
  }
  if (status == kExitNormal && metSomething) status = kExitUnattendedUnanswered;
  setUnattendedDialogObserver(previousDialogs);
  setMessageBoxHandler(previousBoxes);
  WindowShutdown();
  closeDebugLog();
  endProgram(status);
}

// EXPORTSMOOTH: every smooth model of the database to <database>.XYZ beside it, with the open
// profile's distances (none in an unattended run, which opens no profile), in the layout the
// settings choose; no dialog.
void Shell::exportSmoothModelsUnattended() {
  WriteXYZModels(Database.DatabaseName.view(), xyzExportList(Database.Twins, Database.NumSoundings),
                 xyzProfileDistances(openProfile()), false, true);
}

// SMOOTH: the values become the database's smooth-model settings, then every sounding's smooth model
// is made (estimated from its data when "Estimate models automatically" is on, else from the
// settings) and fitted. A sounding whose model cannot be made is passed over; Cancel in the
// progress dialog ends the command.
void Shell::smoothAllSoundings(const SmoothValues& values) {
  StateCommon& common = stateCommon();
  Database.SmoothCount = values.layers;
  Database.SmoothSetting1 = values.minimumDepth;
  Database.SmoothSetting2 = values.maximumDepth;
  Database.SmoothSetting3 = values.startingValue;
  const int count = Database.NumSoundings;
  WDialogLoad(kSmoothBatchProgressDialog);
  WDialogPutInteger(kBatchCountField, count);
  WDialogPutString(kBatchCaptionField, "Smooth Model Estimation...");
  WDialogRangeProgressBar(kBatchBarField, 0, std::max(count, 1));
  WDialogShow(-1, -1, 0, kDialogModeless);
  common.BatchInProgress = true;
  PollInterrupt(1);
  const InversionTriple layeredTriple = tripleOf(InversionParameters);  // the smooth fit's too
  const InversionTriple stagedTriple = tripleOf(SmoothInversionParameters);
  for (int i = 1; isSoundingPosition(Database, i) && i <= count; ++i) {
    WDialogSelect(kSmoothBatchProgressDialog);
    WDialogPutInteger(kBatchSoundingField, i);
    WDialogPutString(kBatchNameField, Database.SoundingNames(i).view());
    SmoothTwin& twin = Database.Twins(i);
    bool refused = false;
    InversionObserver quietFits;
    StartingModelDisplay noDisplay;
    const SolverContext context = solverContext(Calculation);
    StartingModelRun run{layeredTriple, Calculation.work, quietFits, noDisplay, context};
    smoothStartingModel(twin, Database, common.LESTSTART, run, refused);
    if (refused) continue;
    twin.OccamSwitch = WorkTwin.OccamSwitch;
    StepCount = 0;
    std::array<PlotFrame, 2> dataFrames{Database.DataFrames(1, i), Database.DataFrames(2, i)};
    std::array<PlotFrame, 2> modelFrames{Database.ModelFrames(1, i), Database.ModelFrames(2, i)};
    bool interrupted = false;
    InvertSmooth(Database.Soundings(i), twin, dataFrames, modelFrames, layeredTriple, stagedTriple, StepCount,
                 kSmoothBatchProgressDialog, interrupted, Calculation);
    if (interrupted || PollInterrupt(0)) break;
    WDialogSelect(kSmoothBatchProgressDialog);
    WDialogPutProgressBar(kBatchBarField, i, 0);
  }
  PollInterrupt(1);
  common.BatchInProgress = false;
  WDialogSelect(kSmoothBatchProgressDialog);
  WDialogUnload();
  Database.Saved = false;
}

}  // namespace orva
