// The USF import: the writer-made sample appended to the database, the starting models and names,
// the MT rotation dialog, and files that fail anywhere: the soundings before the failure stay, the
// database stays consistent and saveable, and one message says why.

#include "formats/usf/usf_import.h"

#include "base/diagnostics.h"
#include "base/no_value.h"
#include "data/database_file.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "tests/formats/usf_text.h"
#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/usf_counted_files.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"
#include "util/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::kCountedUsfFileName;
using testing_support::usfFileHolding;
using testing_support::writeWholeFile;

constexpr std::string_view kWriterMadeSample = "fixtures/usf/writer_made.USF";
constexpr int kMtOk = 1;
constexpr int kMtYxButton = 1145;

class UsfImport : public ::testing::Test {
 protected:
  void SetUp() override {
    stateCommon() = StateCommon{};
    ASSERT_EQ(allocateProfileStorage(database_), 0);
  }
  void TearDown() override { stateCommon() = StateCommon{}; }

  // Imports the file; the status.
  bool import(std::string_view name) {
    FileNameField fileName(name);
    bool status = false;
    ImportUSF(database_, fileName, status, diagnostics_, &countDisagreement_);
    return status;
  }
  fs::path file(std::string_view name) const { return folder_.path() / name; }

  // The boxes that told something (the questions and the rotation dialog left out).
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes_.shown()) {
      if (box.buttons != kButtonsYesNo) texts.push_back(box.text);
    }
    return texts;
  }

  // The database written to a file of the folder: whether every record was written.
  bool saveable() {
    const std::string name = file("SAVED.OVP").string();
    const std::int32_t handle = OpenBinaryCreate(name);
    if (handle < 0) return false;
    const bool written = writeDatabaseFile(handle, database_, PlotFrame{}, InversionControls{}, name);
    return CloseBinaryFile(handle) == 0 && written;
  }

  // The last n soundings of the database are W1 .. Wn of usfFileHolding, with their data.
  void expectCountedSoundingsAtTheEnd(int n) const {
    ASSERT_GE(database_.NumSoundings, n);
    for (int k = 1; k <= n; ++k) {
      const int at = database_.NumSoundings - n + k;
      EXPECT_EQ(database_.SoundingNames(at).trimmed(), "W" + std::to_string(k));
      EXPECT_EQ(database_.Soundings(at).NumPoints, 2);
      EXPECT_EQ(database_.Soundings(at).VOLTS(2, 1), static_cast<float>(10 * k + 5));
    }
  }

  testing_support::TemporaryFolder folder_;
  SoundingDatabase database_;
  CollectedDiagnostics diagnostics_;
  MessageBoxScript boxes_;
  std::string countDisagreement_;  // of the last import
};

TEST_F(UsfImport, TheWriterMadeSampleIsAppendedWithStartingModels) {
  DialogScript dialogs;
  dialogs.next().press(kMtOk);  // the preset: Invariant
  boxes_.answer(kAnswerNo);     // "Load Central Loop data as Fixed Loop?"
  EXPECT_FALSE(import(kWriterMadeSample));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].dialog, 132);
  EXPECT_EQ(stateCommon().UsfMtRotation, 3);
  ASSERT_EQ(database_.NumSoundings, 3);
  EXPECT_TRUE(messages().empty()) << messages()[0];

  const SoundingRecord& ves = database_.Soundings(1);
  EXPECT_EQ(database_.SoundingNames(1).trimmed(), "VES-01");
  EXPECT_EQ(ves.TIME(3, 2), 0.5f);
  EXPECT_EQ(ves.LMASK(3, 1), kTrue);
  EXPECT_EQ(ves.NumGraphs, 1);
  EXPECT_EQ(ves.WeightMisfit, kTrue);

  const SoundingRecord& tem = database_.Soundings(2);
  const float times[] = {0.1f, 0.2f, 1.0f, 2.0f}, errors[] = {3.0f, 3.0f, 5.0f, 10.0f};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(tem.TIME(j, 1), times[j - 1], 1e-6f) << j;
    EXPECT_NEAR(tem.UVOLTS(j, 1), errors[j - 1], 1e-5f) << j;
  }
  EXPECT_NEAR(tem.VOLTS(3, 1), 12.5f, 1e-5f);
  EXPECT_EQ(tem.NSET(1), 2);

  const SoundingRecord& mt = database_.Soundings(3);
  EXPECT_EQ(mt.SoundingName.trimmed(), "MT-03Inv");
  EXPECT_EQ(mt.NumGraphs, 2);
  EXPECT_EQ(mt.VOLTS(2, 2), 52.3f);

  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const SoundingRecord& s = database_.Soundings(i);
    const SmoothTwin& twin = database_.Twins(i);
    EXPECT_EQ(s.NumLayers, 1);
    EXPECT_EQ(s.NumParams, 1);
    EXPECT_EQ(s.PAR(1), 10.0f);
    EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
    EXPECT_EQ(twin.NumLayers, 0);
    EXPECT_EQ(twin.SVOLT(1, 1), kMissingValue);
    EXPECT_EQ(twin.VOLTS(1, 1), s.VOLTS(1, 1));
    EXPECT_EQ(s.InStep, kFalse);
  }

  // Again: appended after the first three, under the same names; the dialog preset to the last choice.
  dialogs.next().press(kMtYxButton).press(kMtOk);
  boxes_.answer(kAnswerNo);
  EXPECT_TRUE(import(kWriterMadeSample));  // the file's MT data are the invariant's
  EXPECT_EQ(stateCommon().UsfMtRotation, 2);
  EXPECT_EQ(database_.NumSoundings, 5);
  EXPECT_EQ(database_.SoundingNames(4).trimmed(), "VES-01");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("Requested data not available"), std::string::npos);
  EXPECT_TRUE(saveable());
}

TEST_F(UsfImport, NamesIpModelsUnknownKeywordsAndTheErrorBarFlag) {
  writeWholeFile(file("IP.USF"),
                 "//USF: Universal Sounding Format\n//SOUNDINGS: 2\n//END\n"
                 "/ARRAY: WENNER\n/POINTS: 2\n/WINDOW: 3\n/END\n"
                 "SPACING RESISTIVITY ERROR_BAR PFE ERROR_BAR\n1 10 1 5 0.5\n2 20 0 6 0.5\n/END\n"
                 "/ARRAY: WENNER\n/POINTS: 1\n/NOTCH: 60\n/END\nSPACING RESISTIVITY ERROR_BAR\n1 10 1\n/END\n");
  EXPECT_FALSE(import(file("IP.USF").string()));
  ASSERT_EQ(database_.NumSoundings, 2);
  const SoundingRecord& ip = database_.Soundings(1);
  EXPECT_EQ(ip.SoundingName.str(), "Sounding         1");
  EXPECT_EQ(ip.PropsPerLayer, 2);
  EXPECT_EQ(ip.NumParams, 2);
  EXPECT_EQ(ip.PAR(2), 10.0f);
  EXPECT_EQ(ip.NumGraphs, 2);
  EXPECT_EQ(ip.WeightMisfit, kFalse);  // one error bar is 0, and said so
  EXPECT_EQ(database_.Soundings(2).WeightMisfit, kTrue);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Sounding         1: 1 of the 2 points in use has no error bar (0 or less), so Use Error "
                            "Bars is left off.",
                            "The following keywords were not recognized:\r\n\r\n\"/WINDOW:\", \"/NOTCH:\""}));
}

TEST_F(UsfImport, FailuresBeforeAnySoundingImportNothing) {
  writeWholeFile(file("EMPTY.USF"), "");
  writeWholeFile(file("HUGE.USF"), "//USF: Universal Sounding Format\n//SOUNDINGS: 2000000000\n//END\n/END\n");
  struct {
    std::string name;
    std::string message;  // the end of the one message
  } rows[] = {
      {file("EMPTY.USF").string(), "FILE HAS NO LENGTH:" + file("EMPTY.USF").string()},
      {file("MISSING.USF").string(), "FILE HAS NO LENGTH:" + file("MISSING.USF").string()},
      {file("HUGE.USF").string(), "SOUNDINGS 2000000000 is more than the rest of the file can hold"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript boxes;
    EXPECT_TRUE(import(row.name));
    EXPECT_EQ(database_.NumSoundings, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.ends_with(row.message)) << boxes.shown()[0].text;
  }
}

TEST_F(UsfImport, ACancelledFileDialogSetsTheStatus) {
  StandardDialogScript files;
  files.cancelFileDialog();
  EXPECT_TRUE(import(""));
  EXPECT_EQ(database_.NumSoundings, 0);
}

// The sample cut after each of its lines: the soundings complete before the cut stay, the
// database is saveable, and one message tells of the cut.
TEST_F(UsfImport, AFileCutAfterAnyLineKeepsTheSoundingsBeforeTheCut) {
  const std::string sample = fileContent(kWriterMadeSample);
  std::vector<std::size_t> ends;  // the end of each line, its line end included
  for (std::size_t at = sample.find('\n'); at != std::string::npos; at = sample.find('\n', at + 1)) ends.push_back(at + 1);
  // Where each sounding's block ends: its "/END" line, followed by a blank line and the next
  // sounding or the end of the file.
  std::vector<std::size_t> soundingEnds;
  const std::string_view blockEnd = "/END\r\n \r\n";
  for (std::size_t at = sample.find(blockEnd); at != std::string::npos; at = sample.find(blockEnd, at + 1)) {
    const std::size_t after = at + blockEnd.size();
    const bool ownLine = sample[at - 1] == '\n';  // not the main header's "//END"
    if (ownLine && (after == sample.size() || sample.compare(after, 6, "/ARRAY") == 0)) soundingEnds.push_back(at + 6);
  }
  ASSERT_EQ(soundingEnds.size(), 3u);
  for (std::size_t cut : ends) {
    if (cut == sample.size()) continue;
    const std::string part = sample.substr(0, cut);
    SCOPED_TRACE(part.substr(part.rfind('\n', part.size() - 2) + 1));
    const auto complete = static_cast<int>(
        std::count_if(soundingEnds.begin(), soundingEnds.end(), [cut](std::size_t end) { return end <= cut; }));
    SoundingDatabase fresh;
    ASSERT_EQ(allocateProfileStorage(fresh), 0);
    std::swap(database_, fresh);
    writeWholeFile(file("CUT.USF"), part);
    MessageBoxScript boxes;
    boxes.answer(kAnswerNo);
    DialogScript dialogs;
    dialogs.next().press(kMtOk);
    const bool whole = complete == 3;  // cut only before the last blank line
    EXPECT_EQ(import(file("CUT.USF").string()), !whole);
    EXPECT_EQ(database_.NumSoundings, complete);
    int told = 0;
    for (const MessageBoxRequest& box : boxes.shown()) told += box.buttons == kButtonsYesNo ? 0 : 1;
    EXPECT_EQ(told, whole ? 0 : 1);
    EXPECT_TRUE(saveable());
  }
}

// Files of 3 soundings whose SOUNDINGS line is not 3 (below, above, 0, negative, blank, missing),
// each imported onto the soundings of those before: every sounding is read and the count told in
// one message, which the import gives back; a file that ends before its count fails as one cut
// short, its soundings kept as before any failure, the count named. A right count says nothing.
TEST_F(UsfImport, ASoundingCountThatIsNotTheSoundingsHeldIsToldAndEverySoundingRead) {
  const std::string name = file(kCountedUsfFileName).string();
  int before = 0;
  for (const auto& row : testing_support::kUsfCountCases) {
    SCOPED_TRACE(row.countLine);
    writeWholeFile(name, usfFileHolding(3, row.countLine));
    MessageBoxScript boxes;
    EXPECT_EQ(import(name), !row.whole);
    EXPECT_EQ(database_.NumSoundings, before + 3);
    expectCountedSoundingsAtTheEnd(3);
    EXPECT_EQ(countDisagreement_, row.told);
    std::vector<std::string> told;
    for (const MessageBoxRequest& box : boxes.shown()) told.push_back(box.text);
    EXPECT_EQ(told, row.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.told)});
    before = database_.NumSoundings;
  }
  EXPECT_TRUE(saveable());
}

// Lines after all the soundings a file counts that are no sounding (a stray "/END"): the reader
// says where, the soundings stay, and the count's message says what the file holds. In a file that
// counts no soundings nothing tells where they end: the import fails there, the soundings before
// kept, as at any failure.
TEST_F(UsfImport, LinesAfterTheSoundingsCountedThatAreNoSoundingAreTold) {
  const struct {
    std::string_view countLine;
    bool failed;
    std::string_view endLine;  // where the stray line's data block meets the end of the file
    std::string_view told;
  } rows[] = {
      {"//SOUNDINGS: 3", false, "    36",
       "LINE1.USF says SOUNDINGS: 3 in its main header, but holds 3 soundings and after them lines that are no "
       "sounding (the message before says where): all 3 were imported"},
      {"//SOUNDINGS: 2", false, "    36",
       "LINE1.USF says SOUNDINGS: 2 in its main header, but holds 3 soundings and after them lines that are no "
       "sounding (the message before says where): all 3 were imported"},
      {"//SOUNDINGS: 0", true, "    36", ""},
      {"", true, "    35", ""},
  };
  const std::string name = file(kCountedUsfFileName).string();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.countLine);
    SoundingDatabase fresh;
    ASSERT_EQ(allocateProfileStorage(fresh), 0);
    std::swap(database_, fresh);
    writeWholeFile(name, usfFileHolding(3, row.countLine) + "/END\r\n");
    MessageBoxScript boxes;
    EXPECT_EQ(import(name), row.failed);
    EXPECT_EQ(database_.NumSoundings, 3);
    expectCountedSoundingsAtTheEnd(3);
    EXPECT_EQ(countDisagreement_, row.told);
    std::vector<std::string> told;
    for (const MessageBoxRequest& box : boxes.shown()) told.push_back(box.text);
    ASSERT_EQ(told.size(), row.told.empty() ? 1u : 2u);
    EXPECT_EQ(told[0], testing_support::usfError(row.endLine, "end of file while trying to read DC data"));
    if (!row.told.empty()) {
      EXPECT_EQ(told[1], row.told);
    }
    EXPECT_TRUE(saveable());
  }
}

}  // namespace
}  // namespace orva
