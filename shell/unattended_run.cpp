// The unattended run: the command words after the database, read one after the other, compute and
// write without anybody at the screen, and the process ends with a status that tells a script how
// the run went. Nothing waits: every message box is written to the run log and takes its unattended
// answer, every modal or semi-modeless dialog and every file dialog is cancelled at once and logged
// (the run also uses Qt's offscreen platform, see program_run.cpp).
//
// The run log, the database and the smooth models' file lie beside the database file the command
// line named, whatever folder the settings file made current; the log and the models' file are
// named after the database file's whole stem, as the database file is named. The log holds each
// command with what it did (shell/unattended_log.h). SMOOTH runs as Batch > Start Batch Process runs
// its smooth step, on the same pool of workers (shell/batch_run.h), so both leave the same database
// bit for bit.

#include "data/batch_flags.h"
#include "data/profile_file.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "formats/xyz/xyz_model_export.h"
#include "shell/batch_run.h"
#include "shell/core/unattended_commands.h"
#include "shell/inversion_commands.h"
#include "shell/shell.h"
#include "shell/worker_steps.h"
#include "base/all_cores.h"
#include "toolkit/core/os_services.h"
#include "toolkit/session/window_open.h"
#include "util/debug_log.h"
#include "util/interrupt.h"
#include "util/library_messages.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace orva {
namespace {

constexpr int kAllSoundings = 2;  // the batch run option "All Soundings"

std::string commandWord(int n) {
  FileNameField word;
  IOsCommandArg(n, word);
  return std::string(word.view());
}

std::string onOff(bool on) { return on ? "on" : "off"; }

// A file the run writes beside its database: in the database file's folder, named after that
// file's whole stem ("Line1.v2.OVP" gives Line1.v2.LOG), so that no two databases share one; empty
// when the database has no file.
std::string besideDatabaseFile(const SoundingDatabase& database, std::string_view extension) {
  const std::filesystem::path file(databaseFileOf(database));
  if (!file.has_stem()) return {};
  return (file.parent_path() / (file.stem().string() + std::string(extension))).string();
}

std::string bareName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The soundings flagged for some step of a batch run.
int flaggedSoundings(const SoundingDatabase& database) {
  constexpr BatchFlag kSteps[] = {BatchFlag::Forward, BatchFlag::Inverse, BatchFlag::Equivalence, BatchFlag::Smooth};
  int flagged = 0;
  for (int k = 1; k <= database.NumSoundings; ++k) {
    const SoundingRecord& s = database.Soundings(k);
    if (std::any_of(std::begin(kSteps), std::end(kSteps), [&s](BatchFlag step) { return batchFlag(s, step); })) {
      ++flagged;
    }
  }
  return flagged;
}

// What a SMOOTH runs with, as the log tells it: the values, the switches and the fits' controls.
std::string smoothSetUpLine(const SmoothValues& values, const BatchRunInputs& inputs, const SoundingDatabase& database) {
  int errorBars = 0;
  for (int k = 1; k <= database.NumSoundings; ++k) errorBars += isTrue(database.Twins(k).WeightMisfit) ? 1 : 0;
  return "SMOOTH: " + std::to_string(values.layers) + " layers, depths " + runLogNumber(values.minimumDepth, 2) +
         " to " + runLogNumber(values.maximumDepth, 2) + " m, starting value " + runLogNumber(values.startingValue, 2) +
         "; Estimate models automatically " + onOff(inputs.estimateAutomatically) + ", Occam's Inversion " +
         onOff(isTrue(inputs.occamSwitch)) + ", Use Error Bars on for " + std::to_string(errorBars) + " of " +
         std::to_string(database.NumSoundings) + " soundings; at most " + std::to_string(inputs.layered.iterations) +
         " iterations, improvement ratio " + runLogNumber(inputs.layered.ratio, 4) + ", target misfit " +
         runLogNumber(inputs.layered.target, 4) + "; method " + std::to_string(inputs.method) + "; " +
         std::to_string(coresAtHand()) + " cores";
}

// Sounding k's line: its fit, how its inversion ended and the points its response leaves out, or why
// it has none. computed: its smooth model was computed (committed with a response).
std::string smoothSoundingLine(const SoundingDatabase& database, int k, const BatchSoundingEnd& end, bool computed) {
  std::string line = "  " + std::to_string(k) + " " + std::string(trimmedText(database.SoundingNames(k).view())) + ": ";
  if (computed) {
    line += "fit " + runLogNumber(database.Twins(k).MisfitPercent, 2) + " % RMS";
    for (const std::string& run : end.logLines) line += "; " + run.substr(run.find("\": ") + 3);
    if (!end.note.empty()) line += "; " + end.note;
  } else if (end.committed) {
    line += "failed: no model was computed";
  } else if (end.stopped) {
    line += "skipped: the run was stopped";
  } else if (end.failure == kNoSmoothStartingModel) {
    line += "skipped: no smooth starting model";
  } else {
    line += "failed, left as it was: " + end.failure;
  }
  return line;
}

}  // namespace

void Shell::RunUnattended() {
  UnattendedLog& log = *unattendedLog_;
  const std::string named = besideDatabaseFile(Database, ".LOG");
  const std::string logFile = named.empty() ? "ORVA.LOG" : named;
  if (!log.open(logFile)) {
    const std::string& written = log.writtenBeforeTheLog();
    log.abandon("the run log " + bareName(logFile) + " cannot be written: " + log.whyNotOpened() + "; " +
                (written.empty() ? "nothing was done" : written + ", but no command was run"));
    unattendedLog_.reset();
    endProgram(kExitRunLogNotOpened);
    return;
  }
  log.line("Database " + std::string(trimmedText(Database.DatabaseName.view())) + ": " +
           std::to_string(Database.NumSoundings) + " soundings");
  log.commandsStart();

  int status = kExitNormal;
  bool save = true;
  std::string summary;
  for (int argument = 2;; ++argument) {
    const std::string word = unattendedWord(commandWord(argument));
    const UnattendedCommand command = unattendedCommandOf(word);
    if (command == UnattendedCommand::Exit) break;
    if (command == UnattendedCommand::ExportSmooth) {
      exportSmoothModelsUnattended();
    } else if (command == UnattendedCommand::Batch) {
      log.line(batchNothingToDoLine(flaggedSoundings(Database), Database.NumSoundings));
    } else if (command == UnattendedCommand::Unknown) {
      log.line(unknownCommandLine(word));
      log.tell("Unknown command string: " + std::string(trimmedText(word)));
      log.markMetByCommands();
    } else if (command == UnattendedCommand::Smooth) {
      SmoothValues values;
      if (!readSmoothValues(word, values)) {
        log.line("SMOOTH cannot be read: " + std::string(trimmedText(word)));
        status = kExitUnreadableSmooth;
        break;
      }
      if (!smoothValuesValid(values)) {
        log.line(invalidSmoothLine(values));
        status = kExitInvalidSmooth;
        save = false;
        break;
      }
      // Values the Starting Smooth Model dialog would not take make no model worth the run's time.
      const std::string_view refusal = startingModelRefusal(
          {values.minimumDepth, values.maximumDepth, values.startingValue, values.layers}, false);
      if (!refusal.empty()) {
        log.line("SMOOTH refused as the Starting Smooth Model dialog refuses it: " + std::string(refusal));
        status = kExitInvalidSmooth;
        save = false;
        break;
      }
      summary = smoothAllSoundings(values);
    }
  }
  if (save) {
    // Another database of its name (one opened as "DB.OVP.bak" saves as DB.OVP) is kept as a backup;
    // the database's own file, replaced, cut or written by another program during the run, or whose
    // name cannot take the result, is left as it is, and the run's result is written beside it: the
    // database was not written into its file, and the run ends so, its line on standard error naming
    // what became of the database. When nothing beside it could be written either, the result is
    // kept nowhere, and the run ends with a status of its own.
    DatabaseSave written;
    bool cancel = true;
    SaveDatabase(View, Database, MapFrame, InversionParameters, OtherDatabaseFile::kKeepAsBackup, written, cancel);
    const std::string saved = databaseSaveLine(written);
    if (cancel) {
      status = !written.written && !written.changed.empty() ? kExitDatabaseWrittenNowhere : kExitDatabaseNotWritten;
      summary += (summary.empty() ? "" : "; ") + saved;
    }
    log.closingLine(saved);
  } else {
    log.closingLine("The database was not written");
  }
  if (status == kExitNormal && log.metByCommands()) status = kExitUnattendedUnanswered;
  if (!usfCountDisagreement_.empty()) {
    summary = usfCountDisagreement_ + (summary.empty() ? "" : "; " + summary);
    if (status == kExitNormal) status = kExitSoundingCountDisagrees;
  }
  log.finish(status, std::string(trimmedText(Database.DatabaseName.view())) + (summary.empty() ? "" : ": " + summary));
  unattendedLog_.reset();
  WindowShutdown();
  closeDebugLog();
  endProgram(status);
}

// EXPORTSMOOTH: every smooth model of the database to the XYZ model file beside it, named after the
// database file ("Line1.v2.OVP" gives Line1.v2.XYZ), with the open profile's distances (none in an
// unattended run, which opens no profile), in the layout the settings choose; no dialog.
void Shell::exportSmoothModelsUnattended() {
  const std::string file = besideDatabaseFile(Database, ".XYZ");
  const bool written = !file.empty() && WriteXYZModels(Database.DatabaseName.view(),
                                                        xyzExportList(Database.Twins, Database.NumSoundings),
                                                        xyzProfileDistances(openProfile()), false, file);
  unattendedLog_->line("EXPORTSMOOTH: " + (written ? bareName(file) + " written" : std::string("nothing written")));
}

// SMOOTH: the values become the database's smooth-model settings, then every sounding's smooth model
// is made (estimated from its data when "Estimate models automatically" is on, else from the
// settings) and fitted with the Occam switch of the working twin, as Start Batch Process's smooth
// step on "All Soundings" does it: on the batch run's workers, each sounding committed in order.
// A sounding whose model cannot be made is passed over; Cancel in the progress dialog ends the
// command. The database is written at the end of the run, not after each sounding. Returns the
// counts for the run's summary.
std::string Shell::smoothAllSoundings(const SmoothValues& values) {
  UnattendedLog& log = *unattendedLog_;
  Database.SmoothCount = values.layers;
  Database.SmoothSetting1 = values.minimumDepth;
  Database.SmoothSetting2 = values.maximumDepth;
  Database.SmoothSetting3 = values.startingValue;
  BatchRunInputs inputs;
  inputs.smooth = kAllSoundings;
  inputs.estimateAutomatically = stateCommon().LESTSTART;
  inputs.occamSwitch = WorkTwin.OccamSwitch;
  inputs.layered = tripleOf(InversionParameters);
  inputs.method = settingsCommon().Method;
  inputs.solverInPlace = Calculation.solverInPlace;
  log.line(smoothSetUpLine(values, inputs, Database));
  const double start = log.elapsedSeconds();

  const int count = Database.NumSoundings;
  constexpr int dialog = kSmoothBatchProgressDialog;
  if (!startBatch("Smooth Model Estimation...", dialog, true)) return {};
  const BatchRunResult result = runBatch(
      Database, inputs, BatchWorkers,
      BatchRunHost{[] { return PollInterrupt(0); }, [](int done, int all) { BatchProgress(dialog, done, all); },
                   [this](int k, std::string_view name) { BatchShowSounding(dialog, k, Database.NumSoundings, name); },
                   [] { return true; }});
  BatchEnd2(dialog, BatchPlace);
  StepCount = 0;

  // A sounding counts as done only when its model was computed: a commit whose fit computed no
  // response (a solver that cannot use the sounding) failed.
  int done = 0;
  int failed = 0;
  for (std::size_t i = 0; i < result.ends.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const BatchSoundingEnd& end = result.ends[i];
    const bool computed = end.committed && isTrue(Database.Twins(k).ResponseValid);
    if (computed) {
      ++done;
    } else if (end.committed || (!end.stopped && end.failure != kNoSmoothStartingModel)) {
      ++failed;
    }
    log.line(smoothSoundingLine(Database, k, end, computed));
  }
  for (const std::string& report : result.reports) LibMessage(report);
  const int skipped = count - done - failed;
  std::string counts = "SMOOTH " + std::to_string(count) + " soundings: " + std::to_string(done) + " done, " +
                       std::to_string(failed) + " failed, " + std::to_string(skipped) + " skipped";
  log.line(counts + (result.stopped ? ", stopped" : "") + " in " + runLogNumber(log.elapsedSeconds() - start, 1) + " s");
  Database.Saved = false;
  return counts;
}

}  // namespace orva
