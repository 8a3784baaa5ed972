// Fuzz target of the settings file reader: any bytes read as a settings file must never crash,
// overrun or hang. And what the writer makes of the settings read must read back to them, passing
// no line over: integers, logicals, titles and the last-file name exactly, reals to the digits
// their layout writes; written and read once more, the settings come back exactly (the written
// file is a fixed point).
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seeds there (the file the writer makes
// from the built-in values, from values away from them, and one with a value written as
// asterisks, as an earlier version wrote a value too wide for its field) and ends.

#include "data/settings_file.h"
#include "fuzz/fuzz_input.h"
#include "tests/data/settings_test_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orva;

struct SettingsRead {
  SettingsCommon settings;
  StateCommon state;
  Name24 lastFile;
  std::vector<SettingsLinePassedOver> passedOver;
};

SettingsRead readText(const std::string& text) {
  SettingsRead read;
  std::istringstream file(text);
  read.passedOver = readSettingsLines(file, SettingsRecords{read.settings, read.state}, read.lastFile);
  return read;
}

std::string writtenText(const SettingsRead& read) {
  return settingsFileText(read.settings, read.state, read.lastFile, "");
}

// Whether back is value as its layout writes it: within half a unit of the last digit written,
// and a step of a float for the conversions on either side.
bool withinWrittenDigits(float back, float value, ValueLayout layout) {
  const double magnitude = std::abs(static_cast<double>(value));
  double halfUnit = 0.0;
  switch (layout) {
    case ValueLayout::F10_4:
    case ValueLayout::UpToTenF10_4: halfUnit = 0.5e-4; break;
    case ValueLayout::F10_6: halfUnit = 0.5e-6; break;
    case ValueLayout::PE11_3: halfUnit = 0.5e-3 * magnitude; break;
    case ValueLayout::PE13_4: halfUnit = 0.5e-4 * magnitude; break;
    default: break;
  }
  const double floatStep = std::abs(static_cast<double>(std::nextafter(value, 2.0f * value + 1.0f)) - value) +
                           static_cast<double>(std::numeric_limits<float>::denorm_min());
  return std::abs(static_cast<double>(back) - static_cast<double>(value)) <= halfUnit + 2.0 * floatStep;
}

// Whether every value the file carries back (not the station-map values, written only, nor
// "OFFDATP=", read only) came back.
bool cameBack(SettingsRead& read, SettingsRead& back) {
  const SettingsRecords from{read.settings, read.state};
  const SettingsRecords to{back.settings, back.state};
  bool same = read.lastFile == back.lastFile;
  for (const SettingsKey& key : settingsKeys()) {
    if (key.use != KeyUse::ReadAndWritten) continue;
    if (const int* integer = plainField<int>(key.field, from)) {
      same = same && *integer == *plainField<int>(key.field, to);
    } else if (const bool* flag = plainField<bool>(key.field, from)) {
      same = same && *flag == *plainField<bool>(key.field, to);
    } else if (const float* real = plainField<float>(key.field, from)) {
      same = same && withinWrittenDigits(*plainField<float>(key.field, to), *real, key.layout);
    } else if (const auto* title = std::get_if<AxisTitleEntry>(&key.field)) {
      same = same && axisTitle(read.settings.axisTitles, title->entry) == axisTitle(back.settings.axisTitles, title->entry);
    }
  }
  same = same && read.settings.KCALC == back.settings.KCALC &&
         read.settings.LSPLINECoincidentLoop == back.settings.LSPLINECoincidentLoop &&
         read.settings.LSPLINEOtherLoops == back.settings.LSPLINEOtherLoops;
  const int written = std::min(read.settings.NSuite, kSuiteParameterCount);
  for (int i = 0; i < written; ++i) {
    const auto k = static_cast<std::size_t>(i);
    same = same && withinWrittenDigits(back.settings.VParam[k], read.settings.VParam[k], ValueLayout::UpToTenF10_4);
  }
  return same;
}

void writeSeed(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

void writeSeeds(const std::string& folder) {
  SettingsRead defaults;
  writeSeed(folder + "/defaults.ini", writtenText(defaults));
  SettingsRead edited;
  testing_support::setEveryKeyedField(SettingsRecords{edited.settings, edited.state});
  edited.lastFile = Name24("SURVEY");
  writeSeed(folder + "/every_key_set.ini", writtenText(edited));
  std::string tooWide = writtenText(defaults);
  tooWide.replace(tooWide.find("\r\nData Column=    5\r\n") + 2, 17, "Data Column=*****");
  writeSeed(folder + "/value_too_wide.ini", tooWide);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path startFolder = std::filesystem::current_path();
  SettingsRead read = readText(std::string(reinterpret_cast<const char*>(data), size));
  std::error_code ignored;
  std::filesystem::current_path(startFolder, ignored);  // a "LastDir=" line has moved it

  const std::string text = writtenText(read);
  SettingsRead back = readText(text);
  if (!back.passedOver.empty()) std::abort();  // the writer wrote a line the reader refuses
  if (!cameBack(read, back)) std::abort();

  SettingsRead again = readText(writtenText(back));
  if (!again.passedOver.empty() || again.settings != back.settings || again.state != back.state ||
      again.lastFile != back.lastFile) {
    std::abort();
  }
  return 0;
}
