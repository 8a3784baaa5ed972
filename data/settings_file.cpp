// ReadSettings and WriteSettings: choosing the file, opening it, and the write protocol.
#include "data/settings_file.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/ascii_chars.h"
#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_catalogue.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/core/file_replacement.h"
#include "util/debug_log.h"

namespace orva {

namespace {

std::string systemReason(int error) { return errorText(error, kCatalogueSystem); }

void noteFailedWrite(const std::string& path, const std::string& what) {
  writeDebugLogLine("Settings file " + path + " not written: " + what);
}

// Writes the text to the work file beside the file the path leads to and lets it replace that
// file. The toolkit reports a failed write (IFileWriteChar) and a failed replacement as its error
// mode says; the user is told nothing more, and the debug log says what failed. A failed write
// removes the work file; a failed replacement leaves it complete, to be read at the next start
// when the settings file is missing.
void writeThroughWorkFile(const std::string& path, std::string_view text) {
  std::string target;
  if (const int error = replacedFile(path, target); error != 0) {
    noteFailedWrite(path, "its link cannot be followed: " + systemReason(error));
    return;
  }
  const std::string workName = workFileName(target);
  FileReplacement replacement;
  {
    SilentToolkitCall quiet;  // the settings protocol passes over a work file that cannot be made
    if (!beginFileReplacement(target, workName, replacement)) {
      noteFailedWrite(path, "the work file " + workName + " cannot be made: " + fileReplacementFailure(replacement));
      return;
    }
  }
  const auto length = static_cast<std::int32_t>(text.size());  // a few kilobytes
  std::int32_t handle = kNoFile;
  std::int32_t written = 0;
  toolkitErrors().fileErrorValue = 0;
  IFileOpen(replacement.workName, kFileWrite, handle);
  if (handle != kNoFile) IFileWriteChar(handle, text, length, written);
  const int writeError = toolkitErrors().fileErrorValue;
  IFileClose(handle);
  if (written != length) {
    abandonFileReplacement(replacement);
    noteFailedWrite(path, "the work file " + workName + " cannot be written: " +
                              (writeError != 0 ? systemReason(writeError) : std::string("the write stopped short")));
    return;
  }
  if (!commitFileReplacement(replacement)) {
    noteFailedWrite(path, "the work file " + workName + " cannot replace it: " + fileReplacementFailure(replacement));
  }
}

// The file to read when the settings file does not open: the work file beside the file the
// settings path leads to, where the writer makes it.
std::string workFileToRead(const std::string& path) {
  std::string target;
  return workFileName(replacedFile(path, target) == 0 ? target : path);
}

constexpr std::string_view kNotSaved =
    "\r\nThe program starts with its built-in settings; they are not saved when it ends.";

enum class SettingsOpen { Opened, Missing, Refused };

// Opens the settings file (or its work file) at path. Missing when no file is there: refusal is
// then empty, or, for a link that leads nowhere, its refusal, which stands unless a work file
// beside where the link leads is read instead. Refused, with the refusal for the user, when
// something of that name is there that names no file (refused before it is opened) or a file that
// did not open (one the user may not read, a link in a circle of links).
SettingsOpen openSettingsFile(const std::string& path, std::ifstream& file, std::string& refusal) {
  if (const std::string_view kind = notAFileKind(path); !kind.empty()) {
    refusal = "CANNOT OPEN FILE: " + path + notAFileReason(kind) + std::string(kNotSaved);
    return SettingsOpen::Refused;
  }
  errno = 0;
  file.open(path, std::ios::binary);
  if (file.is_open()) return SettingsOpen::Opened;
  const int error = errno;
  std::error_code status;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, status))) return SettingsOpen::Missing;
  std::string why = openFailureReason(path, error);
  why.front() = toAsciiUpper(why.front());
  refusal = "CANNOT OPEN FILE: " + path + "\r\n" + why + std::string(kNotSaved);
  return error == ENOENT ? SettingsOpen::Missing : SettingsOpen::Refused;
}

}  // namespace

SettingsReading readSettingsAt(const SettingsPlaces& places, SettingsRecords records, Name24& lastFile) {
  SettingsReading reading;
  std::string path;
  locateSettingsFile(places, false, path);
  std::ifstream file;
  const SettingsOpen settingsFile = openSettingsFile(path, file, reading.refusal);
  // A name that is there and refused is not written over at the exit either.
  records.state.SettingsWritable = settingsFile == SettingsOpen::Opened;
  if (settingsFile == SettingsOpen::Refused) return reading;
  if (settingsFile == SettingsOpen::Missing) {
    // A work file left behind by a failed rename is read, but never written over.
    path = workFileToRead(path);
    std::string workRefusal;
    if (openSettingsFile(path, file, workRefusal) != SettingsOpen::Opened) {
      // No file at all (a first start): the defaults stand and the exit writes the file.
      if (reading.refusal.empty()) reading.refusal = workRefusal;
      records.state.SettingsWritable = reading.refusal.empty();
      return reading;
    }
    reading.refusal.clear();
  }
  for (const SettingsLinePassedOver& line : readSettingsLines(file, records, lastFile)) {
    reading.notes.push_back("Settings file " + path + ", line " + std::to_string(line.number) +
                            " passed over, its value does not convert: " + line.text);
  }
  return reading;
}

void writeSettingsAt(const SettingsPlaces& places, const SettingsCommon& settings, const StateCommon& state,
                     const Name24& lastFile) {
  if (!state.SettingsWritable) return;
  std::string path;
  locateSettingsFile(places, true, path);
  writeThroughWorkFile(path, settingsFileText(settings, state, lastFile, workingDirectoryName()));
}

SettingsReading ReadSettings(Name24& lastFile) {
  return readSettingsAt(currentSettingsPlaces(), SettingsRecords{settingsCommon(), stateCommon()}, lastFile);
}

void WriteSettings(const Name24& lastFile) {
  writeSettingsAt(currentSettingsPlaces(), settingsCommon(), stateCommon(), lastFile);
}

}  // namespace orva
