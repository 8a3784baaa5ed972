#include "formats/usf/usf_import.h"

#include "base/fixed_format.h"
#include "base/no_value.h"
#include "data/error_bars.h"
#include "data/parameter_arrays.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/file_choice.h"
#include "dialogs/mt_rotation_dialog.h"
#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_export.h"
#include "formats/usf/usf_header.h"
#include "formats/usf/usf_header_lines.h"
#include "forward/segment_shifts.h"
#include "plots/sounding_frames.h"
#include "toolkit/core/os_services.h"
#include "toolkit/core/unattended_dialogs.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <string>

namespace orva {
namespace {

constexpr int kUsfNameNumberWidth = 10;       // "Sounding" + the position in 10 columns
constexpr int kUsfUnknownListWidth = 450;     // the unknown-keyword list is cut here
constexpr float kUsfStartingValue = 10.0f;    // every parameter of the one-layer starting model
constexpr int kUsfMostErrorBarNotes = 20;     // the soundings told of, then "..."
constexpr std::int64_t kUsfLeastSoundingBytes = 11;  // "/END", a column line and "/END" with line ends

// The values of a sounding before its header is read.
void startUsfSounding(SoundingRecord& s, SmoothTwin& twin, int position) {
  NullifySounding(s, twin);
  s.SoundingName = Name24("Sounding" + formatInteger(position, kUsfNameNumberWidth));
  s.DataType.clear();
  s.SystemName.clear();
  s.SourceMode.clear();
  s.Reference.clear();
  s.Rotation.clear();
  s.RhoUnit = Text10("(ohm-m)");
  s.LengthUnit = Text10("(m)");
  s.IpUnit = Text10("(PFE)");
  s.Statics = 1.0f;
  s.Azimuth = s.LoopSizeX = s.LoopSizeY = s.AuxReal1 = s.AuxReal2 = s.Time = 0.0f;
  s.Date = s.NumCorners = s.NumSystem = s.NumSystemH = 0;
  s.AuxInt2 = s.AuxInt3 = s.AuxInt4 = s.AuxInt5 = 0;
  s.NumGraphs = 1;
  s.SeaDepth = 100.0f;
  s.SeaResistivity = 0.25f;
  s.DipoleLength = 1.0f;
  s.AuxReal3 = 1.0f;
  s.UseMask = kTrue;
  s.Misfit = s.MisfitPercent = s.WeightedMisfit = 0.0f;
}

// Reads the data block by the sounding's data type (a DC sounding's segment shifts found after
// it) and sets its graphs; the parameters per layer of its model.
int readUsfDataBlock(SoundingRecord& s, UsfReadChannel& channel, int& lineCounter, bool& cancel,
                     DiagnosticsSink& diagnostics) {
  UsfReadBlock(s, channel, lineCounter, stateCommon().UsfMtRotation, cancel);
  const UsfBlockReaderKind kind = usfBlockReaderOf(s.DataType);
  if (kind == UsfBlockReaderKind::kDC) {
    if (!cancel) SHIFTP(s, diagnostics);
    s.NumGraphs = s.NumComponents;
    s.ModelInt2 = s.NumComponents > 1 ? 2 : 0;
    return s.NumComponents;
  }
  if (kind == UsfBlockReaderKind::kMT || kind == UsfBlockReaderKind::kClHz) s.NumGraphs = s.NumComponents;
  return 1;
}

// The one-layer starting model of p properties, every parameter 10, and no synthetic response
// (the no-value marker) in the sounding and its twin, which shares the data and has no model.
bool startUsfModel(SoundingRecord& s, SmoothTwin& twin, int p) {
  ModelRecord model;
  if (!allocateParameterArrays(model, p)) return false;
  model.NumLayers = 1;
  model.PropsPerLayer = p;
  model.NumParams = p;
  model.UseDepths = kFalse;
  for (int k = 1; k <= p; ++k) model.PAR(k) = kUsfStartingValue;
  installParameters(s, model);
  shareSoundingData(twin, s);
  twin.NumLayers = 0;
  twin.NumParams = 0;
  return s.SVOLT.allocate(s.NumPoints, s.NumComponents, 1, kMissingValue) &&
         twin.SVOLT.allocate(s.NumPoints, s.NumComponents, 1, kMissingValue);
}

void clearUsfResultFlags(SoundingStatus& s) {
  s.ResponseValid = kFalse;
  s.ResolutionPresent = kFalse;
  s.EquivalencePresent = kFalse;
  s.InStep = kFalse;
}

// Whether the file holds MAGNETOTELLURIC or CSAMT anywhere (a comment included): read through in
// pieces, each searched with the end of the piece before it.
bool usfFileMentionsMt(std::istream& file) {
  constexpr std::size_t kPiece = 1 << 20;
  constexpr std::array<std::string_view, 2> kTexts = {"MAGNETOTELLURIC", "CSAMT"};
  constexpr std::size_t kOverlap = kTexts[0].size() - 1;  // a text split between two pieces
  std::string window;
  std::string piece(kPiece, kBlank);
  while (file.read(piece.data(), static_cast<std::streamsize>(kPiece)) || file.gcount() > 0) {
    window.append(piece.data(), static_cast<std::size_t>(file.gcount()));
    for (const std::string_view text : kTexts) {
      if (window.find(text) != std::string::npos) return true;
    }
    window.erase(0, window.size() > kOverlap ? window.size() - kOverlap : 0);
  }
  return false;
}

// The file opened for reading at its start; false after the message.
bool openUsfFile(const FileNameField& fileName, std::ifstream& file) {
  if (!readableAsFile(fileName.trimmed())) return false;
  std::array<std::int32_t, 1> details{};
  IOsFileDetails(fileName.trimmed(), details, 1);
  if (details[0] < 1) {
    LibMessage("FILE HAS NO LENGTH:" + fileName.str());
    return false;
  }
  file.open(std::string(fileName.trimmed()), std::ios::binary);
  if (!file.is_open()) {
    LibMessage("CANNOT OPEN FILE: " + fileName.str());
    return false;
  }
  return true;
}

std::string usfUnknownKeywordList(const std::vector<Text20>& words) {
  std::string list;
  for (const Text20& word : words) list += (list.empty() ? "\"" : ", \"") + std::string(word.trimmed()) + "\"";
  return list.substr(0, kUsfUnknownListWidth);
}

// How many soundings, in words: "no soundings", "1 sounding", "3 soundings".
std::string soundingsInWords(int n) {
  if (n == 0) return "no soundings";
  return std::to_string(n) + (n == 1 ? " sounding" : " soundings");
}

// What the file's SOUNDINGS count claimed against what it holds: the words to tell, empty when the
// count is the soundings read and nothing but them follows the main header. claimed: the count,
// none when no SOUNDINGS line gave one; read: the soundings read; trailing: lines after them that
// are no sounding (their reader has told where).
std::string usfCountDisagreement(std::string_view fileName, std::optional<int> claimed, int read, bool trailing) {
  if (claimed == read && !trailing) return {};
  std::string text(fileName);
  if (!claimed) {
    text += " gives no SOUNDINGS count in its main header; it holds ";
  } else if (*claimed > read) {
    return text + " says SOUNDINGS: " + std::to_string(*claimed) + " in its main header, but ends after " +
           soundingsInWords(read) + ": the file may have been cut short";
  } else {
    text += " says SOUNDINGS: " + std::to_string(*claimed) + " in its main header, but holds ";
  }
  text += soundingsInWords(read);
  if (trailing) text += " and after them lines that are no sounding (the message before says where)";
  if (read == 0) return text + ": nothing was imported";
  return text + (read == 1 ? ": it was imported" : ": all " + std::to_string(read) + " were imported");
}

class UsfImport {
 public:
  UsfImport(SoundingDatabase& database, DiagnosticsSink& diagnostics) : database_(database), diagnostics_(diagnostics) {}

  // Reads every sounding the file holds, whatever its SOUNDINGS line says: the count grows the
  // database once when it is given, and a count that is not the soundings read is told
  // (countDisagreement); a file that ends before the soundings it counts fails, as one cut short.
  // False when the import failed or was cancelled.
  bool run(std::ifstream& file, std::string_view fileName, std::string& countDisagreement) {
    const bool mt = usfFileMentionsMt(file);
    file.clear();
    file.seekg(0);
    UsfReadChannel channel(file);
    int lineCounter = 0;
    int count = 0;
    bool status = false;
    channel.file.defaults.type.clear();
    UsfReadHeader(count, channel, lineCounter, status);
    if (status) return false;
    if (mt && !ChooseMtRotation(stateCommon().UsfMtRotation)) return false;
    // Nobody chose the curve: a sounding without the one taken keeps one it holds.
    channel.file.mtCurveHeldTaken = nobodyWatches();
    const std::optional<int> claimed = channel.file.soundingCountGiven ? std::optional<int>(count) : std::nullopt;
    if (count > channel.bytesLeft() / kUsfLeastSoundingBytes) {
      UsfLineError(lineCounter, "SOUNDINGS " + std::to_string(count) + " is more than the rest of the file can hold");
      return false;
    }
    const int counted = claimed.value_or(0);
    const int first = database_.NumSoundings + 1;
    int read = 0;
    // The soundings made room for and not read are dropped; those read before a failure stay.
    const auto keepRead = [&] { DropLastSoundings(database_, first - 1 + read); };
    if (counted > 0 && !grow(counted)) return false;
    bool trailing = false;
    for (;;) {
      const UsfLineRead next = channel.passSkippedLines(lineCounter);
      if (next == UsfLineRead::kEnd) break;
      if (next == UsfLineRead::kFailed || (first + read > database_.NumSoundings && !grow(1))) {
        keepRead();
        return false;
      }
      if (!readSounding(first + read, channel, lineCounter)) {
        keepRead();
        // What follows all the soundings the file counts is told, and they are kept; a sounding
        // within the count (or of a file that counts none) that fails fails the import.
        if (counted < 1 || read < counted) return false;
        trailing = true;
        break;
      }
      ++read;
    }
    keepRead();
    countDisagreement = usfCountDisagreement(fileName, claimed, read, trailing);
    if (!countDisagreement.empty()) LibMessage(countDisagreement);
    if (read < counted) return false;
    tellErrorBarGaps(first, read);
    return listUnknownKeywords(channel);
  }

 private:
  // Room for n more soundings; false after the message.
  bool grow(int n) {
    int grown = 0;
    GrowDatabase(database_, n, grown);
    if (grown == 0) return true;
    LibMessage("ImportUSF: Cannot allocate database for " + std::to_string(n) + " soundings");
    return false;
  }

  bool readSounding(int i, UsfReadChannel& channel, int& lineCounter) {
    SoundingRecord& s = database_.Soundings(i);
    SmoothTwin& twin = database_.Twins(i);
    startUsfSounding(s, twin, i);
    bool status = false;
    int number = 0;
    UsfReadSounding(s, channel, number, lineCounter, status);
    if (status) return false;
    const int p = readUsfDataBlock(s, channel, lineCounter, status, diagnostics_);
    if (status) return false;
    s.WeightMisfit = errorBarsUsable(s) ? kTrue : kFalse;
    shareErrorBarSwitch(twin, s);
    if (s.NSET.size() >= 1 && s.NSET(1) < 1) s.NSET(1) = s.NumPoints;
    if (!startUsfModel(s, twin, p)) {
      UsfLineError(lineCounter, kUsfAllocationMessage);
      return false;
    }
    SetDataFrames(s, twin, framesOf(database_.DataFrames, i), framesOf(database_.ModelFrames, i));
    SetModelFrames(s, twin, framesOf(database_.DataFrames, i), framesOf(database_.ModelFrames, i));
    clearUsfResultFlags(s);
    clearUsfResultFlags(twin);
    database_.SoundingNames(i) = s.SoundingName;
    return true;
  }

  static std::span<PlotFrame> framesOf(RecordArray<PlotFrame>& frames, int i) { return {&frames(1, i), 2}; }

  // One note for the soundings whose points in use lack error bars (Use Error Bars left off).
  void tellErrorBarGaps(int first, int count) const {
    std::string text;
    int told = 0;
    for (int i = first; i < first + count; ++i) {
      const std::string note = errorBarGapNote(database_.Soundings(i));
      if (note.empty()) continue;
      if (told++ == kUsfMostErrorBarNotes) {
        text += "\r\n...";
        break;
      }
      text += (text.empty() ? "" : "\r\n") + note;
    }
    if (!text.empty()) LibMessage(text);
  }

  static bool listUnknownKeywords(const UsfReadChannel& channel) {
    if (!channel.file.unknownKeywords.empty()) {
      LibMessage("The following keywords were not recognized:\r\n\r\n" +
                 usfUnknownKeywordList(channel.file.unknownKeywords));
    }
    return true;
  }

  SoundingDatabase& database_;
  DiagnosticsSink& diagnostics_;
};

}  // namespace

void ImportUSF(SoundingDatabase& database, FileNameField& fileName, bool& status, DiagnosticsSink& diagnostics,
               std::string* countDisagreement) {
  std::string notAsked;  // the words, when the caller does not ask for them
  std::string& told = countDisagreement != nullptr ? *countDisagreement : notAsked;
  told.clear();
  if (fileName.isBlank()) {
    // A cancelled dialog sets the status, so that the caller does not act on an earlier one.
    status = true;
    if (!chooseFileInDialog(kUsfFileFilter, kUsfFileTitle, true, fileName) || fileName.isBlank()) return;
  }
  status = true;
  std::ifstream file;
  if (!openUsfFile(fileName, file)) return;
  UsfImport import(database, diagnostics);
  status = !import.run(file, std::filesystem::path(std::string(fileName.trimmed())).filename().string(), told);
}

}  // namespace orva
