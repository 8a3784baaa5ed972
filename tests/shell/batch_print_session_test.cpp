// Batch > Batch Print, Batch > Batch Graphics Export > DXF and CGM Graphics File and Batch > Free
// All Resistivities / Thicknesses through the program's own loop on a copy of the example database,
// each chosen in the root (or profile) window's menu, the Print Selection, the Batch Print
// Selection and the page set-up answered by script. Without a printer Batch Print makes one PDF
// named after the database, one page per sounding, which pdfinfo counts (a print never replaces
// another PDF); ezdxf reads and audits every DXF file, LibreOffice a
// CGM file. The group choice picks the soundings, names are made safe file names and never meet,
// and the progress dialog's Cancel stops the run between soundings.

#include "data/batch_flags.h"
#include "data/profile_record.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/metafile_readers.h"
#include "tests/support/scoped_file_calls.h"
#include "tests/support/cgm_walker.h"
#include "tests/support/left_work_files.h"
#include "tests/support/vector_readers.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/device.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kBatchPrintCommand = 40138;
constexpr int kFreeAllResistivitiesCommand = 40202;
constexpr int kFreeAllThicknessesCommand = 40203;
constexpr int kBatchDxfCommand = 40247;
constexpr int kBatchCgmCommand = 40249;
constexpr int kBatchWmfCommand = 40248;
constexpr int kPrintSelection = 109;
constexpr int kBatchPrintSelection = 198;
constexpr int kGroupNumberChoice = 1326;
constexpr int kGroupNumberEntry = 1330;

// The files of the folder with the extension, by name.
std::set<std::string> filesEndingIn(const fs::path& folder, const std::string& extension) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) names.insert(entry.path().filename().string());
  }
  return names;
}

// The drawing driver of a device with a stop pressed in the progress dialog when its first file is
// finished, as a person presses Cancel while the batch goes on.
class CancelAfterFirstFile final : public GraphicsDevice {
 public:
  explicit CancelAfterFirstFile(int code) : code_(code), driver_(installHardcopyDriver(code, this)) {}
  ~CancelAfterFirstFile() override { installHardcopyDriver(code_, driver_); }
  CancelAfterFirstFile(const CancelAfterFirstFile&) = delete;
  CancelAfterFirstFile& operator=(const CancelAfterFirstFile&) = delete;
  void execute(int opcode) override {
    if (driver_ != nullptr) driver_->execute(opcode);
    if (opcode != kOpEndHardcopy || pressed_) return;
    pressed_ = true;
    EventRecord press;
    press.Window = kRootWindow;
    press.Value1 = kDialogButtonCancel;
    queueEvent(EvButton, press);
  }

 private:
  int code_;
  GraphicsDevice* driver_;
  bool pressed_ = false;
};

class BatchPrintSession : public ::testing::Test {
 protected:
  void SetUp() override {
    testsFolder_ = fs::current_path();  // the session makes its own folder current
    session_ = startExampleSession();
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(shell().Database.NumSoundings, 7);
    SettingsCommon& settings = settingsCommon();
    settings.BatchPlotData = settings.BatchPlotModel = settings.BatchPlotLayered = true;
    settings.LPGRAPH = true;
    stateCommon().BatchPlotGroup = false;
  }
  Shell& shell() { return session_->shell(); }
  ScriptedSession& session() { return *session_; }

  ToolRun dxfAudit(const std::set<std::string>& files) const {
    std::string words;
    for (const std::string& file : files) words += " " + quoted(session_->folder() / file);
    return runTool("/usr/bin/python3 " + quoted(testsFolder_ / "support" / "dxf_reader.py") + " audit" + words,
                   session_->folder());
  }

  fs::path testsFolder_;
  std::unique_ptr<ScriptedSession> session_;
};

// No listing part ticked: the plot pages alone.
void untickListingParts() {
  SettingsCommon& settings = settingsCommon();
  settings.LPDATA = settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
}

TEST_F(BatchPrintSession, EverySoundingIsOnePageOfOnePdfNamedInTheStatusBar) {
  untickListingParts();
  session().dialogs.next().press(kDialogButtonOk);  // Print Selection
  session().dialogs.next().press(kDialogButtonOk);  // Batch Print Selection
  session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchPrintCommand, kRootWindow));
  EXPECT_EQ(session().dialogsShown(), (std::vector<int>{kPrintSelection, kBatchPrintSelection, kPageSetupDialog}));
  ASSERT_FALSE(printedPdfFile().empty());
  const fs::path pdf = session().folder() / printedPdfFile();
  const ToolRun info = runTool("pdfinfo " + quoted(pdf), session().folder());
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, ::testing::ContainsRegex("Pages: +7\n"));
  const ToolRun text = runTool("pdftotext " + quoted(pdf) + " -", session().folder());
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(windowSlot(kRootWindow).native->statusText(1), "Printed to " + printedPdfFile());
  EXPECT_FALSE(stateCommon().BatchInProgress);
  EXPECT_NE(shell().BatchPlace.x, -1) << "the progress dialog was shown and hidden";
  EXPECT_TRUE(session().boxTexts().empty());
}

// Pdfinfo's page count and title of a PDF of the session's folder; 0 pages when it cannot read it.
struct PdfFacts {
  int pages = 0;
  std::string title;
};
PdfFacts pdfFacts(const fs::path& pdf) {
  const ToolRun info = runTool("pdfinfo " + quoted(pdf), pdf.parent_path());
  PdfFacts facts;
  if (info.status != 0) return facts;
  const auto field = [&](const std::string& name) {
    const std::size_t at = info.out.find(name + ":");
    if (at == std::string::npos) return std::string();
    const std::size_t from = info.out.find_first_not_of(' ', at + name.size() + 1);
    return info.out.substr(from, info.out.find('\n', from) - from);
  };
  facts.pages = std::atoi(field("Pages").c_str());
  facts.title = field("Title");
  return facts;
}

TEST_F(BatchPrintSession, EachPrintIsNamedAfterWhatItHoldsAndNoneReplacesAnother) {
  untickListingParts();
  writeWholeFile(session().folder() / "Mawlamyine 2.pdf", "a print of last week");
  // File > Print of sounding 1, Batch Print (which closes the sounding window), sounding 1's print
  // again, then sounding 2's.
  struct Print {
    int sounding;  // the sounding printed from its window; 0: Batch Print
    std::string file;
    std::string title;
    int pages;
  };
  constexpr int kFilePrint = 40022;
  const Print prints[] = {
      {1, "Mawlamyine 1.pdf", "Mawlamyine 1", 1},
      {0, "EXAMPLES.pdf", "EXAMPLES", 7},
      {1, "Mawlamyine 1-2.pdf", "Mawlamyine 1", 1},
      {2, "Mawlamyine 2-2.pdf", "Mawlamyine 2", 1},
  };
  for (const Print& print : prints) {
    SCOPED_TRACE(print.file);
    session().dialogs.next().press(kDialogButtonOk);  // Print Selection
    if (print.sounding == 0) session().dialogs.next().press(kDialogButtonOk);  // Batch Print Selection
    session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
    if (print.sounding > 0) {
      stateCommon().OpenSounding = print.sounding;
      shell().ShowDatabaseSounding(false, true);
      ASSERT_TRUE(session().choose(kFilePrint, stateCommon().SoundingWindow));
    } else {
      ASSERT_TRUE(session().choose(kBatchPrintCommand, kRootWindow));
    }
    EXPECT_EQ(fs::path(printedPdfFile()), session().folder() / print.file) << "beside the database";
    const PdfFacts facts = pdfFacts(session().folder() / print.file);
    EXPECT_EQ(facts.pages, print.pages);
    EXPECT_EQ(facts.title, print.title);
  }
  EXPECT_EQ(pdfFacts(session().folder() / "Mawlamyine 1.pdf").pages, 1) << "the first print is still there";
  EXPECT_EQ(fileContent(session().folder() / "Mawlamyine 2.pdf"), "a print of last week");
  EXPECT_EQ(filesEndingIn(session().folder(), ".pdf").size(), 5u);
  EXPECT_TRUE(session().boxTexts().empty());
}

TEST_F(BatchPrintSession, TheTickedListingPartsFollowEachSoundingsPlotPageInTheSameDocument) {
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = true;
  settings.LPMODEL = true;
  settings.LPDATA = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchPrintCommand, kRootWindow));
  ASSERT_FALSE(printedPdfFile().empty());
  const fs::path pdf = session().folder() / printedPdfFile();
  const ToolRun info = runTool("pdfinfo " + quoted(pdf), session().folder());
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, ::testing::ContainsRegex("Pages: +14\n")) << "a plot page and a listing page each";
  const ToolRun text = runTool("pdftotext " + quoted(pdf) + " -", session().folder());
  ASSERT_EQ(text.status, 0);
  std::size_t tables = 0;  // the model table's unit of the longitudinal conductance, once in each
  for (std::size_t at = text.out.find("(Siemens)"); at != std::string::npos; at = text.out.find("(Siemens)", at + 1)) {
    ++tables;
  }
  EXPECT_EQ(tables, 7u) << "one listing page of each sounding, its model table on it";
  EXPECT_EQ(text.out.find("Prepared for"), std::string::npos) << "no report title: no footer naming nobody";
  EXPECT_EQ(windowSlot(kRootWindow).native->statusText(1), "Printed to " + printedPdfFile());
}

TEST_F(BatchPrintSession, TheChosenGroupIsPrintedAndNoOther) {
  untickListingParts();
  setBatchGroup(shell().Database.Soundings(2), 3);
  setBatchGroup(shell().Database.Soundings(6), 3);
  setBatchGroup(shell().Database.Soundings(4), 2);
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.next().press(kGroupNumberChoice).type(kGroupNumberEntry, "3").press(kDialogButtonOk);
  session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchPrintCommand, kRootWindow));
  const ToolRun info = runTool("pdfinfo " + quoted(session().folder() / printedPdfFile()), session().folder());
  EXPECT_THAT(info.out, ::testing::ContainsRegex("Pages: +2\n"));
  EXPECT_TRUE(stateCommon().BatchPlotGroup);
  EXPECT_EQ(settingsCommon().BatchGroup, 3);
}

TEST_F(BatchPrintSession, ACancelledPageSetUpOrSelectionPrintsNothing) {
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonCancel);
  ASSERT_TRUE(session().choose(kBatchPrintCommand, kRootWindow));
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.next().press(kDialogButtonCancel);
  ASSERT_TRUE(session().choose(kBatchPrintCommand, kRootWindow));
  EXPECT_EQ(session().dialogsShown(), (std::vector<int>{kPrintSelection, kBatchPrintSelection, kPageSetupDialog,
                                                        kPrintSelection, kBatchPrintSelection}));
  EXPECT_TRUE(filesEndingIn(session().folder(), ".pdf").empty());
  EXPECT_EQ(shell().BatchPlace.x, -1) << "no batch began";
}

TEST_F(BatchPrintSession, EverySoundingGetsADxfFileNamedAfterItThatEzdxfReads) {
  // Two names that become one file name, and a file an earlier run left under that name.
  shell().Database.Soundings(3).SoundingName.assign("Aung/San");
  shell().Database.Soundings(7).SoundingName.assign("Aung:San");
  writeWholeFile(session().folder() / "Aung-San.DXF", "left by an earlier run");
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchDxfCommand, kRootWindow));
  EXPECT_EQ(session().dialogsShown(), std::vector<int>{kBatchPrintSelection});
  const std::set<std::string> written = filesEndingIn(session().folder(), ".DXF");
  EXPECT_EQ(written, (std::set<std::string>{"Aung-San.DXF", "Aung-San-2.DXF", "MET1.DXF", "MET10.DXF", "MET5.DXF",
                                            "Mawlamyine 1.DXF", "Mawlamyine 2.DXF"}));
  const ToolRun audit = dxfAudit(written);
  EXPECT_EQ(audit.status, 0) << audit.out << audit.err;
  EXPECT_THAT(audit.out, ::testing::Not(::testing::HasSubstr(" 0 0\n"))) << "every drawing holds the plot";
  EXPECT_FALSE(stateCommon().BatchInProgress);
  EXPECT_TRUE(session().boxTexts().empty());
}

// A command that writes a file per sounding into one folder reads the folder for the work files
// killed writers left once, not once per file; that read serves every file the command writes
// (MET5.DXF's leftover goes, though MET1.DXF is written first) and leaves as they are the work
// files of files it does not write (a killed save's of the database) and a user's file that only
// looks like one; the next command reads the folder again.
TEST_F(BatchPrintSession, ABatchExportReadsItsFolderForLeftoverWorkFilesOnceAndTheNextCommandAgain) {
  const fs::path folder = session().folder();
  const std::string killed = std::to_string(endedProcess());
  const std::string leftover = ".MET5.DXF.orva-" + killed + "-Ab3dE9";
  const std::string ofTheDatabase = ".EXAMPLES.OVP.orva-" + killed + "-Ab3dE9";
  const std::string users = ".photos.orva-" + killed + "-summer";
  for (const std::string& name : {leftover, ofTheDatabase, users}) writeWholeFile(folder / name, "left");
  const ScopedFolderReads reads;
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchDxfCommand, kRootWindow));
  EXPECT_EQ(filesEndingIn(folder, ".DXF").size(), 7u);
  EXPECT_EQ(reads.of(folder), 1) << "seven files written, the folder read once";
  EXPECT_FALSE(fs::exists(folder / leftover));
  EXPECT_TRUE(fs::exists(folder / ofTheDatabase)) << "no file the command writes";
  EXPECT_TRUE(fs::exists(folder / users));

  const std::string another = ".MET1.DXF.orva-" + killed + "-Zz9Yy8";
  writeWholeFile(folder / another, "another");
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchDxfCommand, kRootWindow));
  EXPECT_EQ(reads.of(folder), 2);
  EXPECT_FALSE(fs::exists(folder / another));
  EXPECT_TRUE(session().boxTexts().empty());
}

TEST_F(BatchPrintSession, AFileThatCannotBeWrittenIsToldAndTheNextSoundingGoesOn) {
  fs::create_directory(session().folder() / "MET5.DXF");  // a folder of that name: no file can replace it
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchDxfCommand, kRootWindow));
  EXPECT_EQ(session().boxTexts(),
            std::vector<std::string>{"Cannot write to file: MET5.DXF\r\nIT IS A FOLDER, NOT A FILE"});
  EXPECT_TRUE(fs::is_directory(session().folder() / "MET5.DXF"));
  const std::set<std::string> written = filesEndingIn(session().folder(), ".DXF");
  EXPECT_EQ(written.size(), 7u) << "six files and the folder";
  EXPECT_EQ(written.count("MET20.DXF"), 1u) << "the soundings after it were written";
  for (const fs::directory_entry& entry : fs::directory_iterator(session().folder())) {
    EXPECT_EQ(entry.path().string().find(".DXF."), std::string::npos) << "no work file left: " << entry.path();
  }
}

TEST_F(BatchPrintSession, TheCgmFilesAreWholeAndLibreOfficeReadsOne) {
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchCgmCommand, kRootWindow));
  const std::set<std::string> written = filesEndingIn(session().folder(), ".CGM");
  ASSERT_EQ(written.size(), 7u);
  for (const std::string& file : written) {
    EXPECT_EQ(walkCgm(fileContent(session().folder() / file)).error, "") << file;
  }
  EXPECT_GT(libreOfficeCgmPicture(session().folder() / "MET5.CGM").width, 0);
}

TEST_F(BatchPrintSession, EverySoundingGetsAWmfFileThatLibwmfReads) {
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchWmfCommand, kRootWindow));
  const std::set<std::string> written = filesEndingIn(session().folder(), ".WMF");
  ASSERT_EQ(written.size(), 7u);
  for (const std::string& file : written) {
    const ToolRun read = metafileSvg(session().folder() / file, false, session().folder() / (file + ".svg"));
    EXPECT_EQ(read.status, 0) << file << read.err;
  }
  EXPECT_TRUE(session().boxTexts().empty());
}

TEST_F(BatchPrintSession, CancelInTheProgressDialogStopsTheExportAfterTheSoundingInHand) {
  const CancelAfterFirstFile cancel(kDxfDevice);
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchDxfCommand, kRootWindow));
  EXPECT_EQ(filesEndingIn(session().folder(), ".DXF"), std::set<std::string>{"Mawlamyine 1.DXF"});
  EXPECT_FALSE(stateCommon().BatchInProgress);
}

TEST_F(BatchPrintSession, AnEmptyDatabaseShowsAndHidesTheProgressAndWritesNothing) {
  SoundingDatabase empty;
  ASSERT_EQ(allocateProfileStorage(empty), 0);
  empty.DatabaseName.assign("EMPTY");
  empty.Saved = true;
  shell().Database = std::move(empty);
  session().dialogs.next().press(kDialogButtonOk);
  session().command(kBatchDxfCommand, kRootWindow);
  EXPECT_TRUE(filesEndingIn(session().folder(), ".DXF").empty());
  EXPECT_NE(shell().BatchPlace.x, -1);
  EXPECT_TRUE(shell().Database.Saved);
  EXPECT_TRUE(session().boxTexts().empty());
}

// The fixed flags of every layer resistivity and boundary of a sounding: set, or all cleared.
void fixAll(SoundingRecord& sounding) {
  for (int k = 1; k <= sounding.LFIX.size(); ++k) sounding.LFIX(k) = kTrue;
}
bool resistivitiesFixed(const SoundingRecord& s) {
  for (int k = 1; k <= s.NumLayers; ++k) {
    if (!isTrue(s.LFIX(k))) return false;
  }
  return true;
}
bool boundariesFixed(const SoundingRecord& s) {
  const int first = s.NumLayers * s.PropsPerLayer + 1;
  for (int k = first; k <= first + s.NumLayers - 2; ++k) {
    if (!isTrue(s.LFIX(k))) return false;
  }
  return true;
}
bool resistivitiesFree(const SoundingRecord& s) {
  for (int k = 1; k <= s.NumLayers; ++k) {
    if (isTrue(s.LFIX(k))) return false;
  }
  return true;
}

TEST_F(BatchPrintSession, FreeAllInTheRootWindowFreesTheDatabaseAndInTheProfileWindowOnlyTheProfilesCopies) {
  SoundingDatabase& database = shell().Database;
  for (int k = 1; k <= database.NumSoundings; ++k) fixAll(database.Soundings(k));
  database.Saved = true;
  ASSERT_TRUE(session().choose(kFreeAllResistivitiesCommand, kRootWindow));
  for (int k = 1; k <= database.NumSoundings; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(resistivitiesFree(database.Soundings(k)));
    EXPECT_TRUE(boundariesFixed(database.Soundings(k))) << "the thicknesses stay fixed";
  }
  EXPECT_FALSE(database.Saved);
  ASSERT_TRUE(session().choose(kFreeAllThicknessesCommand, kRootWindow));
  EXPECT_FALSE(boundariesFixed(database.Soundings(1)));

  const int profileWindow = stateCommon().ProfileWindow;
  ASSERT_GT(profileWindow, 0) << "the example database opens with its profile";
  ProfileRecord& profile = database.Profiles(stateCommon().OpenProfile);
  ASSERT_GT(copyCount(profile), 0);
  for (int k = 1; k <= database.NumSoundings; ++k) fixAll(database.Soundings(k));
  for (int k = 1; k <= copyCount(profile); ++k) fixAll(profile.SoundingCopies.edit(k));
  profile.Saved = true;
  database.Saved = true;
  ASSERT_TRUE(session().choose(kFreeAllResistivitiesCommand, profileWindow));
  for (int k = 1; k <= copyCount(profile); ++k) EXPECT_TRUE(resistivitiesFree(profile.SoundingCopies(k)));
  for (int k = 1; k <= database.NumSoundings; ++k) EXPECT_TRUE(resistivitiesFixed(database.Soundings(k)));
  EXPECT_FALSE(profile.Saved);
  EXPECT_TRUE(database.Saved) << "only the profile changed";
}

}  // namespace
}  // namespace orva
