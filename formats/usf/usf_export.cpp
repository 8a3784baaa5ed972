/*
 * Writes a list of soundings to a USF file the user chooses. The three public functions differ
 * only in how they gather the list; exportUsfSoundings then asks for the file name, warns about
 * what will not survive, opens the file, writes the header and lets the writer for each data type
 * add its block. The list holds pointers, not copies, so the soundings must stay in place until
 * the export returns.
 */
#include "formats/usf/usf_export.h"

#include "dialogs/file_choice.h"
#include "data/data_type.h"
#include "formats/usf/usf_output.h"
#include "formats/usf/usf_sounding_writer.h"
#include "formats/usf/usf_writer_dispatch.h"
#include "util/library_messages.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::size_t kUsfMostNamesListed = 20;  // a warning lists this many soundings, then "..."

// The soundings that pass the test, each as the entry gives it, quoted and listed.
template <class Entry>
std::string listUsfSoundings(std::span<const SoundingData* const> soundings, Entry&& entry) {
  std::string list;
  std::size_t listed = 0;
  for (const SoundingData* sounding : soundings) {
    const std::string item = entry(*sounding);
    if (item.empty()) continue;
    // Tested after the empty items are passed over, so the dots appear only when a 21st sounding
    // qualifies; exactly 20 are listed without them.
    if (listed == kUsfMostNamesListed) {
      list += ", ...";
      break;
    }
    list += (listed++ == 0 ? "" : ", ") + item;
  }
  return list;
}

std::string quotedUsfName(const SoundingData& sounding) { return "\"" + sounding.SoundingName.str() + "\""; }

// Warns once, before anything is written, about what the file will not give back: names that
// contain END, values the number form cannot hold, and data types that come back as others.
void warnBeforeUsfExport(std::span<const SoundingData* const> soundings) {
  std::string text;
  const auto add = [&text](std::string_view heading, const std::string& list) {
    if (list.empty()) return;
    text += (text.empty() ? "" : "\r\n\r\n") + std::string(heading) + "\r\n\r\n" + list;
  };
  add("These sounding names contain END, which ends a sounding header in some USF readers:",
      listUsfSoundings(soundings, [](const SoundingData& s) {
        // The search is case-sensitive and finds END anywhere in the name: \"BENDER\" is listed,
        // \"Bend\" is not.
        return s.SoundingName.view().find("END") == std::string_view::npos ? std::string() : quotedUsfName(s);
      }));
  add("These soundings hold values that USF numbers cannot carry (not a number, infinite, or beyond 3.4E+38); "
      "they will not read back:",
      listUsfSoundings(soundings, [](const SoundingData& s) {
        UsfOutput probe;  // not open: counts without writing
        // Runs the same writer as the real export, so the count covers the values that writer
        // would put out. A fresh probe for each sounding keeps the counts apart.
        usfBlockWriterFor(s.DataType)(s, probe);
        const int lost = probe.unwritableValues();
        return lost == 0 ? std::string() : quotedUsfName(s) + " (" + std::to_string(lost) + ")";
      }));
  add("These soundings will read back as another data type:", listUsfSoundings(soundings, [](const SoundingData& s) {
        const DataTypeName back = usfTypeReadBackOf(s);
        if (sameDataType(back.view(), s.DataType.view())) return std::string();
        return quotedUsfName(s) + " (" + std::string(s.DataType.trimmed()) + " as " + std::string(back.trimmed()) + ")";
      }));
  if (!text.empty()) LibNotice(text);
}

void exportUsfSoundings(std::span<const SoundingData* const> soundings) {
  FileNameField fileName;
  // A cancelled dialog or a blank name ends the export before any warning is shown.
  if (!chooseFileInDialog(kUsfFileFilter, kUsfFileTitle, false, fileName) || fileName.isBlank()) return;
  warnBeforeUsfExport(soundings);
  UsfOutput channel;
  if (!UsfOpen(channel, fileName.view())) return;
  // The header carries the number of soundings, so the list must be complete by now; the loop
  // below calls one writer per entry.
  UsfWriteHeader(static_cast<int>(soundings.size()), channel);
  for (const SoundingData* sounding : soundings) usfBlockWriterFor(sounding->DataType)(*sounding, channel);
  UsfClose(channel);
}

}  // namespace

void ExportUSF(const RecordList<SoundingRecord>& soundings, int count) {
  std::vector<const SoundingData*> list;
  // With 10 soundings, a count of 25 becomes 10 and a count of -1 becomes 0.
  const int n = std::clamp(count, 0, soundings.size());
  list.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) list.push_back(&soundings(k));
  exportUsfSoundings(list);
}

void ExportUSFProfile(const SoundingDatabase& database, const ProfileRecord& profile) {
  std::vector<const SoundingData*> list;
  const int n = positionCount(profile);
  for (int k = 1; k <= n; ++k) {
    const int position = profile.DatabaseIndex(k);
    // Positions that fail the test are left out before the header's count is taken: 5 positions
    // with one unusable give 4. A sounding named at two positions is written twice.
    if (isSoundingPosition(database, position)) list.push_back(&database.Soundings(position));
  }
  exportUsfSoundings(list);
}

void ExportUSFSounding(const SoundingRecord& sounding) {
  const SoundingData* const one = &sounding;
  exportUsfSoundings(std::span(&one, 1));
}

}  // namespace orva
