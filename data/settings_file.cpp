// ReadSettings and WriteSettings: choosing the file, opening it, and the write protocol.
#include "data/settings_file.h"

#include <fstream>

namespace orva {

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
  replaceFileThroughWorkFile(workFileName(path), path,
                             settingsFileText(settings, state, lastFile, workingDirectoryName()));
}

void ReadSettings(Name24& lastFile) {
  readSettingsAt(currentSettingsPlaces(), SettingsRecords{settingsCommon(), stateCommon()}, lastFile);
}

void WriteSettings(const Name24& lastFile) {
  writeSettingsAt(currentSettingsPlaces(), settingsCommon(), stateCommon(), lastFile);
}

}  // namespace orva
