// File > Load OVR files (40055): single-sounding files appended to the open database in one go.
// The open sounding and every window stay as they are; the new soundings come at the end of the
// database, and the map and the selectors show them.
//
// Each file is read into a pair of its own and becomes a database sounding only when it was read
// whole, so a file that cannot be opened or read leaves no empty or half-read entry behind. A name
// that names no file (a named pipe, a device, a folder) is refused before it is opened, as a file
// that cannot be opened: the files after it are not read. The dialog answers with the chosen
// files' full names, whatever characters they hold.

#include "base/logical.h"
#include "data/sounding_file_reader.h"
#include "data/sounding_pair.h"
#include "forward/segment_shifts.h"
#include "data/state_common.h"
#include "plots/map/station_map_window.h"
#include "plots/sounding_frames.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/standard_dialogs.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"
#include "util/record_file.h"

#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kSoundingFileFilter = "ORVA Binary Data Files|*.OVR|";
constexpr std::string_view kSoundingFileTitle = "ORVA Binary Data File";
constexpr int kSeveralFilesFlags = 58;  // several files, the chosen folder made current, extension from the filter

// A sounding read from its file with its frames.
struct ReadSounding {
  SoundingRecord sounding;
  SmoothTwin twin;
  WorkingFrames dataFrames;
  WorkingFrames modelFrames;
};

bool hasNoFrame(const PlotFrame& frame) { return frame.XInchesPerUnit == 0.0f || frame.YInchesPerUnit == 0.0f; }

}  // namespace

void Shell::LoadSoundingFiles() {
  const std::vector<std::string> files = chooseSeveralFiles(kSoundingFileFilter, kSeveralFilesFlags, kSoundingFileTitle);
  if (files.empty()) return EndHandler();
  StateCommon& common = stateCommon();
  Database.Saved = false;
  for (const std::string& name : files) {
    if (!readableAsFile(name)) break;  // a named pipe's open would wait for ever
    const std::int32_t file = OpenBinaryRead(name);
    if (file < 0) {
      LibMessage("CANNOT OPEN FILE: " + name);
      break;
    }
    ReadSounding read;
    NullifySounding(read.sounding, read.twin);
    InversionControls controls = InversionParameters;
    Logical fileModelOnData = kFalse;
    Name24 soundingName;
    bool failed = false;
    ReadSoundingRecord(file, read.sounding, read.twin, read.dataFrames, read.modelFrames, controls, fileModelOnData,
                       name, soundingName, failed);
    CloseBinaryFile(file);
    if (failed) continue;  // the reader has said why; the next file is read
    InversionParameters = controls;
    if (hasNoFrame(read.dataFrames[0]) || hasNoFrame(read.modelFrames[0])) {
      SHIFTP(read.sounding, Calculation.messages);
      SetDataFrames(read.sounding, read.twin, read.dataFrames, read.modelFrames);
      SetModelFrames(read.sounding, read.twin, read.dataFrames, read.modelFrames);
    } else if (common.LMODONDAT != isTrue(fileModelOnData)) {
      SetDataFrames(read.sounding, read.twin, read.dataFrames, read.modelFrames);
      SetModelFrames(read.sounding, read.twin, read.dataFrames, read.modelFrames);
    } else if (common.LINEARMOD == isTrue(read.modelFrames[0].YLogarithmic)) {
      SetModelFrames(read.sounding, read.twin, read.dataFrames, read.modelFrames);
    }
    int status = 0;
    GrowDatabase(Database, 1, status);
    if (status != 0) {
      LibMessage("Cannot allocate database");
      break;
    }
    const int k = Database.NumSoundings;
    Database.Soundings(k) = std::move(read.sounding);
    Database.Twins(k) = std::move(read.twin);
    shareSoundingData(Database.Twins(k), Database.Soundings(k));
    Database.SoundingNames(k) = Database.Soundings(k).SoundingName;
    for (int f = 1; f <= 2; ++f) {
      Database.DataFrames(f, k) = read.dataFrames[static_cast<std::size_t>(f - 1)];
      Database.ModelFrames(f, k) = read.modelFrames[static_cast<std::size_t>(f - 1)];
    }
  }
  FillSoundingSelector(Database, SoundingSelectorId);
  WindowChoose(kRootWindow);
  AutoScaleMap(Database, MapFrame);
  RedrawMapWindow(Database, MapFrame);
  EndHandler();
}

}  // namespace orva
