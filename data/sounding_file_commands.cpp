#include "data/sounding_file_commands.h"

#include "data/last_file_name.h"
#include "data/safe_file_name.h"
#include "data/sounding_file_reader.h"
#include "data/sounding_file_writer.h"
#include "data/sounding_pair.h"
#include "toolkit/core/file_choose_standin.h"
#include "toolkit/core/file_replacement.h"
#include "toolkit/core/os_services.h"
#include "toolkit/dialog/dialog_standin.h"
#include "util/library_messages.h"
#include "util/record_file.h"
#include "util/text_file_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace orva {
namespace {

constexpr std::string_view kExtension = ".OVR";
constexpr std::string_view kDialogFilter = "ORVA Binary File|*.OVR|";
constexpr std::string_view kDialogTitle = "ORVA Binary File";
constexpr int kOpenDialogFlags = 42;  // confirm, leave the chosen folder current, extension from the filter
constexpr int kSaveDialogFlags = 47;  // the same as a save dialog
constexpr int kAnswerChosen = 1;      // WDialogInfo code 4 after a file was chosen
constexpr int kDialogAnswerCode = 4;
constexpr std::size_t kCommandWidth = 10;
constexpr int kReadOnlyAttribute = 1;  // attribute bit of a file the user may not write
constexpr int kSizeDetail = 0;         // IOsFileDetails: size, -1 when nothing matches
constexpr int kAttributeDetail = 7;

enum class Command { Reload, Open, Save, SaveAs, Other };

FileNameField& fileNameField() {
  static FileNameField field;
  return field;
}

// The command word compared ignoring case, as the callers pass it in any case.
Command commandOf(std::string_view word) {
  std::string upper(trimmedText(word.substr(0, std::min(word.size(), kCommandWidth))));
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (upper == "RELOAD") return Command::Reload;
  if (upper == "OPEN") return Command::Open;
  if (upper == "SAVE") return Command::Save;
  if (upper == "SAVEAS") return Command::SaveAs;
  return Command::Other;
}

bool isReading(Command command) { return command == Command::Reload || command == Command::Open; }

std::string quotedField() { return std::string(fileNameField().view()); }

// The file dialog: true with the bare chosen name in the field, false when cancelled.
bool chooseFile(bool reading) {
  FileNameField& field = fileNameField();
  field.clear();
  WFileChoose(kDialogFilter, reading ? kOpenDialogFlags : kSaveDialogFlags, field.span(), kDialogTitle);
  if (WDialogInfo(kDialogAnswerCode) != kAnswerChosen) return false;
  StripDirectory(field.span());
  return true;
}

// The name the pair takes from the file: the bare name up to its first "." (the whole name when
// it has none or begins with one); empty when there is none.
std::string nameAfterFile() {
  const std::string bare(fileNameField().trimmed());
  const std::size_t dot = bare.find('.');
  return dot == std::string::npos || dot == 0 ? bare : bare.substr(0, dot);
}

void nameThePair(SoundingRecord& sounding, SmoothTwin& twin, const std::string& name) {
  if (name.empty()) return;
  sounding.SoundingName = Name24(name);
  twin.SoundingName = sounding.SoundingName;
}

struct FileFacts {
  bool exists = false;
  bool readOnly = false;
};

FileFacts factsOf(std::string_view name) {
  std::array<std::int32_t, 9> details{};
  IOsFileDetails(name, details, static_cast<int>(details.size()));
  return {details[kSizeDetail] != -1, (details[kAttributeDetail] & kReadOnlyAttribute) != 0};
}

void readCommand(SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames, FramesOut modelFrames,
                 InversionControls& controls, Logical& modelOnData, bool& cancel) {
  const std::string field = quotedField();
  cancel = true;
  if (!factsOf(field).exists) {
    LibMessage("CANNOT FIND FILE: " + field);
    return;
  }
  const std::int32_t handle = OpenBinaryUpdate(field);
  if (handle < 0) {
    const std::int32_t readOnly = OpenBinaryRead(field);
    if (readOnly >= 0) {
      LibMessage("CANNOT OPEN FILE: " + field + "\r\nFILE IS READ-ONLY!");
      CloseBinaryFile(readOnly);
    } else {
      LibMessage("CANNOT OPEN FILE: " + field);
    }
    return;
  }
  // Read into a fresh pair: only a complete image replaces what the caller holds.
  SoundingRecord freshSounding;
  SmoothTwin freshTwin;
  NullifySounding(freshSounding, freshTwin);
  FramePair freshData{dataFrames[0], dataFrames[1]};
  FramePair freshModel{modelFrames[0], modelFrames[1]};
  InversionControls freshControls = controls;
  Logical freshModelOnData = modelOnData;
  Name24 nameOut = lastFileName();
  bool failed = true;
  ReadSoundingRecord(handle, freshSounding, freshTwin, freshData, freshModel, freshControls, freshModelOnData, field,
                     nameOut, failed);
  CloseBinaryFile(handle);
  if (failed) return;
  sounding = std::move(freshSounding);
  twin = std::move(freshTwin);  // still shares the data arrays, which moved with their storage
  std::copy(freshData.begin(), freshData.end(), dataFrames.begin());
  std::copy(freshModel.begin(), freshModel.end(), modelFrames.begin());
  controls = freshControls;
  modelOnData = freshModelOnData;
  lastFileName() = nameOut;
  nameThePair(sounding, twin, nameAfterFile());
  cancel = false;
}

void writeCommand(Command command, SoundingRecord& sounding, SmoothTwin& twin, FramesIn dataFrames,
                  FramesIn modelFrames, const InversionControls& controls, Logical modelOnData, bool& cancel) {
  const std::string field = quotedField();
  cancel = true;
  // A file the user may not write is kept, as its deletion would fail.
  FileReplacement replacement;
  if (factsOf(field).readOnly || !beginFileReplacement(field, replacement)) {
    LibMessage("CANNOT OPEN FILE: " + field);
    return;
  }
  const std::int32_t handle = OpenBinaryCreate(replacement.workName);
  if (handle < 0) {
    abandonFileReplacement(replacement);
    LibMessage("CANNOT OPEN FILE: " + field);
    return;
  }
  // SaveAs stores the file's name in the file; a write that fails gives the old names back.
  const Name24 oldName = sounding.SoundingName;
  const Name24 oldTwinName = twin.SoundingName;
  if (command == Command::SaveAs) nameThePair(sounding, twin, nameAfterFile());
  const Logical oldInStep = sounding.InStep;
  const Name24 oldLastFile = lastFileName();
  const bool written = WriteSoundingRecord(handle, sounding, twin, dataFrames, modelFrames, controls, modelOnData,
                                           field, lastFileName());
  CloseBinaryFile(handle);
  if (!written || !commitFileReplacement(replacement)) {
    if (!written) abandonFileReplacement(replacement);
    sounding.SoundingName = oldName;
    twin.SoundingName = oldTwinName;
    sounding.InStep = oldInStep;
    lastFileName() = oldLastFile;
    return;
  }
  nameThePair(sounding, twin, nameAfterFile());
  cancel = false;
}

}  // namespace

const FileNameField& soundingFileNameField() { return fileNameField(); }

void SoundingFileDialog(SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames, FramesOut modelFrames,
                        InversionControls& controls, std::string_view command, Logical& modelOnData, bool& cancel) {
  cancel = false;
  const Command which = commandOf(command);
  const bool reading = isReading(which);
  std::string stem;
  const bool byOwnName = (which == Command::Save || which == Command::Reload) && safeFileStem(sounding.SoundingName, stem);
  if (byOwnName) {
    fileNameField() = FileNameField(stem + std::string(kExtension));
  } else if (!chooseFile(reading)) {
    cancel = true;
    return;
  }
  if (fileNameField().isBlank()) {
    cancel = true;
    return;
  }
  if (reading) {
    readCommand(sounding, twin, dataFrames, modelFrames, controls, modelOnData, cancel);
  } else {
    writeCommand(which, sounding, twin, dataFrames, modelFrames, controls, modelOnData, cancel);
  }
}

}  // namespace orva
