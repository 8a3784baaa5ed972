/*
 * Runs the commands that read a sounding pair from its own file or write it to one.
 * SoundingFileDialog settles the file name first, then hands over to the read or the write path,
 * and names the pair after the file only when that path succeeds. The file-name field and the
 * last-file name outlive a call and are shared by both paths. Each path leaves the pair's contents
 * and names as they were when it fails.
 */
#include "data/sounding_file_commands.h"

#include "data/file_command_steps.h"
#include "data/last_file_name.h"
#include "data/sounding_file_reader.h"
#include "data/sounding_file_writer.h"
#include "data/sounding_pair.h"
#include "util/record_file.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace orva {
namespace {

constexpr std::string_view kExtension = ".OVR";
constexpr FileDialogTexts kDialog{"ORVA Binary File|*.OVR|", "ORVA Binary File"};

// One field for the whole process, made on first use, so the name settled by one command is still
// there for the next.
FileNameField& fileNameField() {
  static FileNameField field;
  return field;
}

// The twin copies the stored Name24, not the string, so the two names cannot differ. An empty name
// leaves both as they are.
void nameThePair(SoundingRecord& sounding, SmoothTwin& twin, const std::string& name) {
  if (name.empty()) return;
  sounding.SoundingName = Name24(name);
  twin.SoundingName = sounding.SoundingName;
}

// Reads into a fresh pair: only a complete image replaces what the caller holds.
bool readCommand(SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames, FramesOut modelFrames,
                 InversionControls& controls, Logical& modelOnData) {
  const FileNameField& field = fileNameField();
  const std::int32_t handle = openCommandFileForReading(field);
  if (handle < 0) return false;
  SoundingRecord freshSounding;
  SmoothTwin freshTwin;
  NullifySounding(freshSounding, freshTwin);
  // The frames and controls start from the caller's values, so an image without a record for one
  // of them leaves that setting unchanged.
  FramePair freshData{dataFrames[0], dataFrames[1]};
  FramePair freshModel{modelFrames[0], modelFrames[1]};
  InversionControls freshControls = controls;
  Logical freshModelOnData = modelOnData;
  Name24 nameOut = lastFileName();
  bool failed = true;
  ReadSoundingRecord(handle, freshSounding, freshTwin, freshData, freshModel, freshControls, freshModelOnData,
                     field.view(), nameOut, failed);
  // Closed before the result is looked at, so a failed read does not keep the file open.
  CloseBinaryFile(handle);
  if (failed) return false;
  sounding = std::move(freshSounding);
  twin = std::move(freshTwin);  // still shares the data arrays, which moved with their storage
  std::copy(freshData.begin(), freshData.end(), dataFrames.begin());
  std::copy(freshModel.begin(), freshModel.end(), modelFrames.begin());
  controls = freshControls;
  modelOnData = freshModelOnData;
  lastFileName() = nameOut;
  return true;
}

// Writes through a work file; a write that fails gives back the names, InStep and the last-file
// name as they were (SaveAs names the pair first, so that the file holds its own name).
bool writeCommand(FileCommand command, SoundingRecord& sounding, SmoothTwin& twin, FramesIn dataFrames,
                  FramesIn modelFrames, const InversionControls& controls, Logical modelOnData) {
  const FileNameField& field = fileNameField();
  FileReplacement replacement;
  const std::int32_t handle = createCommandFile(field, replacement);
  if (handle < 0) return false;
  // Taken before the naming and the write, both of which may change these values. The twin's name
  // is kept separately, since it may differ from the sounding's.
  const Name24 oldName = sounding.SoundingName;
  const Name24 oldTwinName = twin.SoundingName;
  const Logical oldInStep = sounding.InStep;
  const Name24 oldLastFile = lastFileName();
  if (command == FileCommand::SaveAs) nameThePair(sounding, twin, nameAfterFile(field));
  const bool written = WriteSoundingRecord(handle, sounding, twin, dataFrames, modelFrames, controls, modelOnData,
                                           field.view(), lastFileName());
  // Called after a failed write too, as it is told the outcome through written. A complete image
  // whose file cannot be put in place also ends in the restoring below.
  if (finishCommandFile(handle, field, replacement, written)) return true;
  sounding.SoundingName = oldName;
  twin.SoundingName = oldTwinName;
  sounding.InStep = oldInStep;
  lastFileName() = oldLastFile;
  return false;
}

}  // namespace

const FileNameField& soundingFileNameField() { return fileNameField(); }

void SoundingFileDialog(DocumentView& view, SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames, FramesOut modelFrames,
                        InversionControls& controls, std::string_view command, Logical& modelOnData, bool& cancel) {
  // Set first, so that each early return below reports a command that was not completed.
  cancel = true;
  const FileCommand which = fileCommandOf(command);
  if (!findCommandFile(view, which, sounding.SoundingName, kExtension, kDialog, fileNameField())) return;
  const bool done = isReadingCommand(which)
                        ? readCommand(sounding, twin, dataFrames, modelFrames, controls, modelOnData)
                        : writeCommand(which, sounding, twin, dataFrames, modelFrames, controls, modelOnData);
  if (!done) return;
  // Replaces the name stored in the image after a read: a sounding saved as A and opened from
  // Line1.OVR becomes Line1.
  nameThePair(sounding, twin, nameAfterFile(fileNameField()));
  cancel = false;
}

}  // namespace orva
