// The fitting-error export (see flat_data_files.h).

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/profile_record.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_text_output.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr int kFitErrorWidth = 12;
constexpr int kFitErrorDecimals = 2;
constexpr std::string_view kFitSeparator = ", ";

// The name, then the layered model's error and the smooth model's, each in its column: a model the
// sounding does not have leaves its field blank.
std::string fitLine(const SoundingRecord& sounding, const SmoothTwin& twin) {
  const auto field = [](const SoundingRecord& record) {
    return isTrue(record.ResponseValid) ? formatFiniteFixed(record.MisfitPercent, kFitErrorWidth, kFitErrorDecimals)
                                        : std::string(kFitErrorWidth, ' ');
  };
  return std::string(sounding.SoundingName.view()) + std::string(kFitSeparator) + field(sounding) +
         std::string(kFitSeparator) + field(twin);
}

}  // namespace

void ExportFitErrors(const SoundingDatabase& database, int profileIndex) {
  // Checked before the file is asked for, so a profile that does not exist opens no dialog. An
  // index below 1 passes even without profiles and means the whole database.
  if (profileIndex > std::min(database.NumProfiles, database.Profiles.size())) return;
  FileNameField name;
  FlatTextOutput out;
  const std::string filter = std::string(kFitErrorsTitle) + "|*.TXT;*.txt|";
  if (!chooseFlatExportFile(filter, kFitErrorsTitle, name) || !out.open(name)) return;
  out.line("DATASET                        Layered Fit Smooth Fit");
  if (profileIndex < 1) {
    // Limited to positions that both lists really hold: a count of 10 with 8 twins writes 8 lines.
    // With none, only the heading is written.
    const int n = std::min({database.NumSoundings, database.Soundings.size(), database.Twins.size()});
    for (int k = 1; k <= n; ++k) out.line(fitLine(database.Soundings(k), database.Twins(k)));
  } else {
    const ProfileRecord& profile = database.Profiles(profileIndex);
    // Sounding and twin copies share the position k, which puts both errors of one sounding on the
    // same line.
    for (int k = 1; k <= copyCount(profile); ++k) out.line(fitLine(profile.SoundingCopies(k), profile.TwinCopies(k)));
  }
  out.close();
}

}  // namespace orva
