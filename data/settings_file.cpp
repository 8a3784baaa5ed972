// ReadSettings and WriteSettings: choosing the file, opening it, and the write protocol.
#include "data/settings_file.h"

#include <cstdint>
#include <fstream>

#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/file_replacement.h"

namespace orva {

namespace {

// Writes the text to the work file and lets it replace the settings file. A work file that cannot
// be made returns silently, as the settings protocol has it (nothing is written); a failed write,
// reported by IFileWriteChar, removes it; a failed replacement, reported there, leaves it complete,
// to be read at the next start when the settings file is missing.
void writeThroughWorkFile(const std::string& path, std::string_view text) {
  FileReplacement replacement;
  {
    SilentToolkitCall quiet;
    if (!beginFileReplacement(path, workFileName(path), replacement)) return;
  }
  const auto length = static_cast<std::int32_t>(text.size());  // a few kilobytes
  std::int32_t handle = kNoFile;
  std::int32_t written = 0;
  IFileOpen(replacement.workName, kFileWrite, handle);
  if (handle != kNoFile) IFileWriteChar(handle, text, length, written);
  IFileClose(handle);
  if (written != length) {
    abandonFileReplacement(replacement);
    return;
  }
  commitFileReplacement(replacement);
}

}  // namespace

void readSettingsAt(const SettingsPlaces& places, SettingsRecords records, Name24& lastFile) {
  std::string path;
  locateSettingsFile(places, false, path);
  std::ifstream file(path, std::ios::binary);
  records.state.SettingsWritable = file.is_open();
  if (!file.is_open()) {
    // A work file left behind by a failed rename is read, but never written over.
    file.open(workFileName(path), std::ios::binary);
    if (!file.is_open()) {
      // No file at all (a first start): the defaults stand and the exit writes the file.
      records.state.SettingsWritable = true;
      return;
    }
  }
  readSettingsLines(file, records, lastFile);
}

void writeSettingsAt(const SettingsPlaces& places, const SettingsCommon& settings, const StateCommon& state,
                     const Name24& lastFile) {
  if (!state.SettingsWritable) return;
  std::string path;
  locateSettingsFile(places, true, path);
  writeThroughWorkFile(path, settingsFileText(settings, state, lastFile, workingDirectoryName()));
}

void ReadSettings(Name24& lastFile) {
  readSettingsAt(currentSettingsPlaces(), SettingsRecords{settingsCommon(), stateCommon()}, lastFile);
}

void WriteSettings(const Name24& lastFile) {
  writeSettingsAt(currentSettingsPlaces(), settingsCommon(), stateCommon(), lastFile);
}

}  // namespace orva
