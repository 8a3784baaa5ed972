#include "formats/usf/usf_export.h"

#include "dialogs/file_choice.h"
#include "formats/usf/usf_output.h"
#include "formats/usf/usf_writer_dispatch.h"
#include "util/library_messages.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::size_t kUsfMostEndNamesListed = 20;  // the warning lists this many names, then "..."

// Warns once about the names that contain END.
void warnAboutUsfNamesWithEnd(std::span<const SoundingData* const> soundings) {
  std::string names;
  std::size_t listed = 0;
  for (const SoundingData* sounding : soundings) {
    if (sounding->SoundingName.view().find("END") == std::string_view::npos) continue;
    if (listed == kUsfMostEndNamesListed) {
      names += ", ...";
      break;
    }
    names += (listed++ == 0 ? "\"" : ", \"") + sounding->SoundingName.str() + "\"";
  }
  if (listed == 0) return;
  LibNotice("These sounding names contain END, which ends a sounding header in some USF readers:\r\n\r\n" + names);
}

void exportUsfSoundings(std::span<const SoundingData* const> soundings) {
  FileNameField fileName;
  if (!chooseFileInDialog(kUsfFileFilter, kUsfFileTitle, false, fileName) || fileName.isBlank()) return;
  warnAboutUsfNamesWithEnd(soundings);
  UsfOutput channel;
  if (!UsfOpen(channel, fileName.view())) return;
  UsfWriteHeader(static_cast<int>(soundings.size()), channel);
  for (const SoundingData* sounding : soundings) usfBlockWriterFor(sounding->DataType)(*sounding, channel);
  UsfClose(channel);
}

}  // namespace

void ExportUSF(const RecordList<SoundingRecord>& soundings, int count) {
  std::vector<const SoundingData*> list;
  const int n = std::clamp(count, 0, soundings.size());
  list.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) list.push_back(&soundings(k));
  exportUsfSoundings(list);
}

void ExportUSFSounding(const SoundingRecord& sounding) {
  const SoundingData* const one = &sounding;
  exportUsfSoundings(std::span(&one, 1));
}

}  // namespace orva
