// The fitting-error export (see flat_data_files.h).

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/profile_record.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_text_output.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kFitErrorWidth = 12;
constexpr int kFitErrorDecimals = 2;
constexpr std::string_view kFitSeparator = ", ";

// The name, then the error of each model present; writing stops at the first number field left
// without a value, so only a line with both errors ends without the separator.
std::string fitLine(const SoundingRecord& sounding, const SmoothTwin& twin) {
  std::vector<float> errors;
  if (isTrue(sounding.ResponseValid)) errors.push_back(sounding.MisfitPercent);
  if (isTrue(twin.ResponseValid)) errors.push_back(twin.MisfitPercent);
  std::string line = std::string(sounding.SoundingName.view()) + std::string(kFitSeparator);
  for (std::size_t k = 0; k < errors.size(); ++k) {
    line += formatFiniteFixed(errors[k], kFitErrorWidth, kFitErrorDecimals);
    if (k == 0) line += kFitSeparator;
  }
  return line;
}

}  // namespace

void ExportFitErrors(const SoundingDatabase& database, int profileIndex) {
  if (profileIndex > std::min(database.NumProfiles, database.Profiles.size())) return;
  FileNameField name;
  FlatTextOutput out;
  const std::string filter = std::string(kFitErrorsTitle) + "|*.TXT;*.txt|";
  if (!chooseFlatExportFile(filter, kFitErrorsTitle, name) || !out.open(name)) return;
  out.line("DATASET                        Layered Fit Smooth Fit");
  if (profileIndex < 1) {
    const int n = std::min({database.NumSoundings, database.Soundings.size(), database.Twins.size()});
    for (int k = 1; k <= n; ++k) out.line(fitLine(database.Soundings(k), database.Twins(k)));
  } else {
    const ProfileRecord& profile = database.Profiles(profileIndex);
    for (int k = 1; k <= copyCount(profile); ++k) out.line(fitLine(profile.SoundingCopies(k), profile.TwinCopies(k)));
  }
  out.close();
}

}  // namespace orva
