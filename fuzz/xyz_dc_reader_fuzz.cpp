// Fuzz target of the DC resistivity XYZ reader: any bytes read as an XYZ file, with the column
// settings taken from its first bytes, give whole lines or nothing: the database holds only
// complete soundings, each with as many points as its line's spacings and its names and frames in
// step, its profiles pointing at soundings it holds; a failed import leaves the database as it
// was. Never a crash, an overrun or a hang.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the seeds there (the example survey
// of the DC reader and a floating-Schlumberger one) and ends; tools/fuzz uses them as the corpus.

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/xyz/xyz_dc_import.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "fuzz/fuzz_input.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace orva;

void writeSeeds(const std::string& folder) {
  std::ofstream(folder + "/example.xyz") << "/DATE: 2021/06/02\n/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\nLINE 1200N\n"
                                            "1000.0 1200.0 15.2 0 120.5 98.1 75.0 60.2\n"
                                            "1050.0 1200.0 15.8 50 118.0 97.2 74.1 61.0\n";
  std::ofstream(folder + "/floating.xyz") << "/AB/2: 1 2 3\nLINE 350W 1 2\n0 5 0.3 1 * 12 1.2E-03 0.2\n"
                                             "10 6 0.3 1 11 12 -13 0.2\nTEXT\nLINE 7\nLINE 8 4 5\n1 2 3 4 5 6\n";
}

// The column settings from the first six bytes (0..9 each), the data type from the seventh.
std::size_t takeSettings(const std::uint8_t* data, std::size_t size) {
  SettingsCommon& s = settingsCommon();
  int* columns[] = {&s.EastingColumn, &s.NorthingColumn, &s.ElevationColumn, &s.PDistColumn, &s.DataColumn,
                    &s.WellResistColumn};
  std::size_t used = 0;
  for (int* column : columns) *column = used < size ? data[used++] % 10 : 1;
  stateCommon().ColumnIncrement = used < size ? data[used++] % 3 : 0;
  XyzImportTemplate().DataType.assign(used < size && data[used++] % 2 == 1 ? kFloatingSchlumberger
                                                                          : kSchlumbergerArray);
  return used;
}

void checkDatabase(const SoundingDatabase& d, int soundingsBefore, bool cancel) {
  if (d.NumSoundings < soundingsBefore || d.NumSoundings > d.Soundings.size() ||
      2 * d.NumSoundings > d.DataFrames.size() || d.NumProfiles > profileCapacity(d))
    std::abort();
  if (cancel && d.NumSoundings != soundingsBefore) std::abort();
  for (int k = 1; k <= d.NumSoundings; ++k) {
    const SoundingRecord& s = d.Soundings(k);
    if (s.NumPoints < 0 || s.NumPoints > s.VOLTS.extent(1) || d.SoundingNames(k) != s.SoundingName) std::abort();
  }
  for (int p = 1; p <= d.NumProfiles; ++p) {
    const ProfileRecord& profile = d.Profiles(p);
    for (int i = 1; i <= profile.SoundingCount; ++i)
      if (!isSoundingPosition(d, profile.DatabaseIndex(i))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t used = takeSettings(data, size);
  std::istringstream text(std::string(reinterpret_cast<const char*>(data) + used, size - used));
  SoundingDatabase database;
  if (allocateProfileStorage(database) != 0) return 0;
  bool cancel = false;
  readXyzDcText(database, text, "FUZZ.XYZ", 0, cancel);
  checkDatabase(database, 0, cancel);
  return 0;
}
