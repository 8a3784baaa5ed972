// Calculate > Use Error Bars through the program's own loop, dialogs answered by script: after an
// import whose data carry errors the check mark is ticked and both fits of the pair, the layered one
// (Calculate > Inverse... > Multiple Iterations) and the smooth one (Estimate Smooth Model, Occam's
// Inversion, its starting model dialog answered), weigh by the error bars; with the mark unticked
// neither does. A fit weighs by the error bars when the weighted misfit it reports is the one worked
// out from its data, error bars and response, and when it is the lower one of the two fits made
// with and without the mark; a fit without them has the lower plain misfit. The routes: an EDI file
// (pb23c, xy), the program's own USF export of it read back, and a TEM-FAST column file whose errors
// are in V/A (tzi1). A stored pair whose twin's switch disagrees with its sounding's (a file written
// before the pair had one switch) takes the sounding's when it is opened.

#include "base/logical.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/program_file_run.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/tem_fast_gates.h"
#include "tests/shell/tem_line_survey.h"
#include "tests/support/example_database.h"
#include "tests/support/fit_misfits.h"
#include "tests/support/mt_fit_measures.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

using namespace testing_support;

// The reported misfits are single-precision sums of the same terms.
constexpr double kReportedTolerance = 2e-5;

// A fit's misfits as the record reports them and as worked out from its data.
struct FitResult {
  double reportedPlain = 0.0;
  double reportedWeighted = 0.0;
  double percent = 0.0;  // the RMS the status bar shows
  FitMisfits worked;
};

FitResult resultOf(const SoundingRecord& record, int components) {
  return {record.Misfit, record.WeightedMisfit, record.MisfitPercent, fitMisfits(record, components)};
}

// How a route's sounding is fitted: its layered starting model and its smooth model's depths and
// starting value.
struct FitPlan {
  int components;
  std::vector<float> layeredBoundaries;  // m
  float layeredValue;                    // ohm-m
  std::string smoothMinimumDepth, smoothMaximumDepth, smoothStartingValue;  // m, m, ohm-m
};

const FitPlan kMtPlan = {2, {300.0f, 1000.0f, 3000.0f}, 0.0f, "50", "50000", "100"};
const FitPlan kTemPlan = {1, {5.0f, 20.0f, 60.0f}, 30.0f, "2", "300", "30"};
const FitPlan kDcPlan = {1, {2.0f, 10.0f, 40.0f}, 0.0f, "1", "200", "50"};

class ErrorBarFits : public ::testing::Test {
 protected:
  // A session with no database; false when it ended in start-up.
  bool startSession() {
    session_ = nullptr;  // the session before gives the working folder back first
    session_ = std::make_unique<ScriptedSession>();
    return session_->start();
  }
  Shell& shell() { return session_->shell(); }
  SoundingRecord& sounding() { return shell().WorkSounding; }
  SmoothTwin& twin() { return shell().WorkTwin; }
  int soundingWindow() const { return stateCommon().SoundingWindow; }
  bool checked() const {
    const auto item = windowSlot(soundingWindow()).menu->state(kUseErrorBars);
    return item.has_value() && item->checked;
  }
  fs::path copied(const fs::path& file) {
    const fs::path copy = session_->folder() / file.filename();
    fs::copy_file(file, copy);
    return copy;
  }

  // File > Import > MT/CSMT Data > EDI File, the xy curve kept.
  void importEdi(const fs::path& file) {
    StandardDialogScript files;
    files.chooseFiles({copied(file).string()});
    session_->dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read:"
    session_->dialogs.whileShown(kRotationDialog)
        .press(kXyRotationButton)
        .press(kDialogButtonOk);
    session_->command(kImportEdi, kRootWindow);
  }
  // File > Import > USF Data File, and its first sounding opened. The program writes an MT sounding's
  // curve under RESISTIVITY and PHASE, which the import reads as the curve of the invariant (the
  // curve asked for only when the file holds MT data).
  void importUsf(const fs::path& file, bool mt = true) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    if (mt) session_->dialogs.next().press(kInvariantButton).press(kDialogButtonOk);
    session_->command(kImportUsf, kRootWindow);
    ASSERT_EQ(shell().Database.NumSoundings, 1);
    stateCommon().OpenSounding = 1;
    shell().ShowDatabaseSounding(true, true);
    shell().HandleWaitingMessages();
  }
  // File > Import > ASCII Data File > TEM Data: gates 9 to 32 of a TEM-FAST file (or all from the
  // first, with the masks of the given column), the errors in the file's V/A, the instrument's
  // 20.3 m loop.
  void importTem(const fs::path& file, int firstGate = 9, const std::string& masks = "0") {
    const fs::path copy = copied(file);
    const std::vector<FileGate> gates = fileGates(copy);
    ASSERT_EQ(gates.size(), 32u);
    StandardDialogScript files;
    files.chooseFiles({copy.string()});
    session_->dialogs.next().press(kCoincidentLoopButton).press(kVoltsPerAmpButton).press(kMicrosecondsButton).press(
        kDialogButtonOk);
    DialogScript& columns = session_->dialogs.whileShown(kTemColumnsDialog);
    if (stateCommon().FirstRow <= 0) columns.press(1046);
    if (stateCommon().LastRow <= 0) columns.press(1048);
    if (settingsCommon().NPDEC > 0) columns.press(1410);
    columns.type(1047, std::to_string(gates[static_cast<std::size_t>(firstGate - 1)].line))
        .type(1049, std::to_string(gates.back().line));
    columns.type(1222, "2").type(1223, "3").type(kErrorsField, "4").type(kMasksField, masks);
    columns.press(kErrorsInDataUnit).press(kDialogButtonOk);
    session_->dialogs.whileShown(kLoopEntryDialog).type(1227, "20.3").type(1228, "20.3").press(
        kDialogButtonOk);
    session_->command(kImportTem, kRootWindow);
  }

  // File > Import > ASCII Data File > DC Resistivity Data of a Schlumberger file the program wrote:
  // AB/2, MN and the apparent resistivity in columns 2 to 4, the errors (in percent) and masks after.
  void importDc(const fs::path& file) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session_->dialogs.next().press(kSchlumbergerButton).press(kResistivityOnlyButton).press(kDialogButtonOk);
    session_->dialogs.whileShown(kColumnsDialog)
        .type(1044, "2")
        .type(1068, "3")
        .type(1045, "4")
        .type(kErrorsField, "5")
        .type(kMasksField, "6")
        .press(kErrorsInPercent)
        .press(kDialogButtonOk);
    session_->command(kImportDc, kRootWindow);
  }

  // The layered fit from a uniform model (the plan's value, or the data's mean apparent
  // resistivity) by Multiple Iterations.
  FitResult fitLayered(const FitPlan& plan) {
    const float value = plan.layeredValue > 0.0f ? plan.layeredValue : meanApparentResistivity(sounding());
    EXPECT_EQ(PutModel(sounding(), uniformLayeredModel(value, plan.layeredBoundaries)), 0);
    session_->command(kMultipleIterationsCommand, soundingWindow());
    EXPECT_TRUE(isTrue(sounding().ResponseValid));
    return resultOf(sounding(), plan.components);
  }
  // Estimate Smooth Model: Occam's Inversion, 20 layers over the plan's depths.
  FitResult fitSmooth(const FitPlan& plan) {
    DialogScript& starting = session_->dialogs.whileShown(kSmoothStartingDialog);
    if (!isTrue(twin().OccamSwitch)) starting.press(kSmoothOccamBox);
    starting.type(kSmoothLayerCountField, "20")
        .type(kSmoothMinimumDepthField, plan.smoothMinimumDepth)
        .type(kSmoothMaximumDepthField, plan.smoothMaximumDepth)
        .type(kSmoothStartingValueField, plan.smoothStartingValue)
        .press(kDialogButtonOk);
    session_->command(kEstimateSmoothModel, soundingWindow());
    EXPECT_TRUE(isTrue(twin().OccamSwitch));
    EXPECT_EQ(twin().NumLayers, 20);
    EXPECT_TRUE(isTrue(twin().ResponseValid));
    return resultOf(twin(), plan.components);
  }

  // The imported sounding's two fits with the mark as the import left it (ticked), then both again
  // with the mark unticked.
  void expectBothFitsFollowTheMark(const std::string& route, const FitPlan& plan) {
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    ASSERT_GT(soundingWindow(), 0);
    EXPECT_TRUE(checked()) << "the import's errors are used";
    EXPECT_TRUE(isTrue(sounding().WeightMisfit));
    EXPECT_TRUE(isTrue(twin().WeightMisfit)) << "the smooth fit weighs as the mark shows";
    const FitResult layeredOn = fitLayered(plan);
    const FitResult smoothOn = fitSmooth(plan);
    session_->command(kUseErrorBars, soundingWindow());
    EXPECT_FALSE(checked());
    EXPECT_FALSE(isTrue(sounding().WeightMisfit));
    EXPECT_FALSE(isTrue(twin().WeightMisfit));
    const FitResult layeredOff = fitLayered(plan);
    const FitResult smoothOff = fitSmooth(plan);
    // RMS and error-weighted misfit of each fit, with the error bars and without.
    std::printf("%s: layered %.2f %% RMS (weighted %.5f) with the error bars, %.2f %% (%.5f) without; smooth %.2f %% "
                "(%.5f) and %.2f %% (%.5f)\n",
                route.c_str(), layeredOn.percent, layeredOn.worked.weighted, layeredOff.percent, layeredOff.worked.weighted,
                smoothOn.percent, smoothOn.worked.weighted, smoothOff.percent, smoothOff.worked.weighted);
    for (const auto& [fit, on, off] : {std::tuple{"layered", layeredOn, layeredOff}, std::tuple{"smooth", smoothOn, smoothOff}}) {
      SCOPED_TRACE(std::string(fit) + " fit");
      EXPECT_NEAR(on.reportedWeighted, on.worked.weighted, kReportedTolerance * on.worked.weighted);
      EXPECT_NEAR(on.reportedPlain, on.worked.plain, kReportedTolerance * on.worked.plain);
      EXPECT_NEAR(off.reportedPlain, off.worked.plain, kReportedTolerance * off.worked.plain);
      EXPECT_LT(on.worked.weighted, off.worked.weighted) << "the fit with the error bars weighs by them";
      EXPECT_LT(off.worked.plain, on.worked.plain) << "the fit without them does not";
    }
    EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{});
  }

  const fs::path mtSamples_ = fs::absolute("fixtures/samples/mt");
  const fs::path temSamples_ = fs::absolute("fixtures/samples");
  TemporaryFolder kept_;  // files that outlive a session
  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(ErrorBarFits, AnEdiFilesErrorBarsWeighBothFitsWhileTheMarkIsTicked) {
  ASSERT_TRUE(startSession());
  importEdi(mtSamples_ / "pb23c.edi");
  expectBothFitsFollowTheMark("pb23c xy (EDI)", kMtPlan);
}

TEST_F(ErrorBarFits, TheProgramsUsfExportReadsBackWithItsErrorBarsWeighingBothFits) {
  ASSERT_TRUE(startSession());
  importEdi(mtSamples_ / "pb23c.edi");
  ASSERT_GT(soundingWindow(), 0);
  const fs::path usf = kept_.path() / "PB23C.USF";
  {
    StandardDialogScript files;
    files.chooseFiles({usf.string()});
    session_->command(kExportUsf, soundingWindow());
  }
  ASSERT_TRUE(fs::exists(usf));
  ASSERT_TRUE(startSession());
  importUsf(usf);
  expectBothFitsFollowTheMark("pb23c xy (USF)", kMtPlan);
}

TEST_F(ErrorBarFits, AColumnFilesErrorsWeighBothFitsWhileTheMarkIsTicked) {
  ASSERT_TRUE(startSession());
  importTem(temSamples_ / "tzi1_txt.tem");
  expectBothFitsFollowTheMark("tzi1 gates 9 to 32 (TEM Data)", kTemPlan);
}

// pb23c with one zero variance (the first ZXY.VAR value of a copy written here): the xy curve comes
// in with Use Error Bars unticked, and the import says why, naming how many points lack error bars.
TEST_F(ErrorBarFits, AnEdiFileWithOneZeroVarianceTellsWhyItsErrorBarsAreOff) {
  std::string edi = fileContent(mtSamples_ / "pb23c.edi");
  const std::size_t block = edi.find(">ZXY.VAR");
  ASSERT_NE(block, std::string::npos);
  const std::size_t first = edi.find_first_not_of(" \r\n", edi.find('\n', block));
  const std::size_t end = edi.find_first_of(" \r\n", first);
  ASSERT_EQ(edi.substr(first, end - first), "2.4432270E-02");
  edi.replace(first, end - first, "0.0");
  const fs::path file = kept_.path() / "pb23c_zero.edi";
  writeWholeFile(file, edi);

  ASSERT_TRUE(startSession());
  importEdi(file);
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  ASSERT_GT(soundingWindow(), 0);
  EXPECT_FALSE(isTrue(sounding().WeightMisfit));
  EXPECT_FALSE(checked());
  EXPECT_EQ(session_->boxTexts(),
            std::vector<std::string>{sounding().SoundingName.str() +
                                     ": 1 of the 43 points in use has no error bar (0 or less), so Use Error Bars "
                                     "is left off."});
}

// tzi1 as the instrument wrote it, all 32 gates, with a mask column added here that masks its first
// eight (the loop's own transient; three of them of no voltage, two negative), read by TEM Data and
// fitted; then written by the program's USF export and read back by its USF import. The three masked
// gates of no voltage come back with error bars of 0 (as the import notes), which do not count: Use
// Error Bars stays ticked, and the same start fits the sounding as before, weighed by its error bars.
TEST_F(ErrorBarFits, TheProgramsUsfExportOfATemSoundingWithMaskedEmptyGatesKeepsItsWeightingAndFit) {
  std::istringstream lines(fileContent(temSamples_ / "tzi1_txt.tem"));
  std::string masked;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    double channel = 0.0, time = 0.0, value = 0.0;
    const bool gate = ++number > 8 && static_cast<bool>(words >> channel >> time >> value);
    masked += line + (number == 8 ? "\tMask" : gate ? (channel > 8.0 ? "\t0" : "\t1") : "") + "\r\n";
  }
  const fs::path file = kept_.path() / "tzi1_masked.tem";
  writeWholeFile(file, masked);

  ASSERT_TRUE(startSession());
  importTem(file, 1, "6");
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  ASSERT_GT(soundingWindow(), 0);
  ASSERT_EQ(sounding().NumPoints, 32);
  EXPECT_TRUE(checked());
  const FitResult before = fitLayered(kTemPlan);
  const fs::path usf = kept_.path() / "TZI1.USF";
  {
    StandardDialogScript files;
    files.chooseFiles({usf.string()});
    session_->command(kExportUsf, soundingWindow());
  }
  ASSERT_TRUE(fs::exists(usf));

  ASSERT_TRUE(startSession());
  importUsf(usf, false);
  ASSERT_GT(soundingWindow(), 0);
  ASSERT_EQ(session_->boxTexts().size(), 1u);
  EXPECT_NE(session_->boxTexts()[0].find("Voltage of 0 at 3 points: their error bars are set to 0"), std::string::npos);
  int masks = 0;
  for (int j = 1; j <= sounding().NumPoints; ++j) masks += isTrue(sounding().LMASK(j, 1)) ? 1 : 0;
  EXPECT_EQ(masks, 8);
  EXPECT_TRUE(isTrue(sounding().WeightMisfit));
  EXPECT_TRUE(checked());
  const FitResult after = fitLayered(kTemPlan);
  std::printf("tzi1 with its masked gates: %.3f %% RMS (weighted %.5f) before the USF file, %.3f %% (%.5f) after\n",
              before.percent, before.worked.weighted, after.percent, after.worked.weighted);
  EXPECT_NEAR(after.percent, before.percent, 1e-3 * before.percent);
  EXPECT_NEAR(after.worked.weighted, before.worked.weighted, 1e-3 * before.worked.weighted);
  EXPECT_NEAR(after.reportedWeighted, after.worked.weighted, kReportedTolerance * after.worked.weighted);
}

// Mawlamyine 1 of the example database given error bars of 2 and 10 % in turn, written by File >
// Export > ASCII Data File and read back.
TEST_F(ErrorBarFits, TheProgramsDcExportReadsBackWithItsErrorsWeighingBothFits) {
  session_ = startExampleSession(kMawlamyine1);
  ASSERT_NE(session_, nullptr);
  for (int i = 1; i <= sounding().NumPoints; ++i) sounding().UVOLTS(i, 1) = i % 2 == 0 ? 10.0f : 2.0f;
  const fs::path file = session_->folder() / "MAWLA1.DAT";
  {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session_->command(kExportFlatData, soundingWindow());
  }
  importDc(file);
  expectBothFitsFollowTheMark("Mawlamyine 1 (DC Resistivity Data)", kDcPlan);
}

// A database file whose pairs' switches disagree, as files written before the pair had one switch
// may: opened from the sounding selector and from the profile window (the right arrow key), each
// pair weighs both fits as its sounding's switch says, and the mark shows it.
TEST_F(ErrorBarFits, AStoredPairWhoseTwinDisagreesTakesTheSoundingsSwitchWhenOpened) {
  SoundingDatabase database;
  ASSERT_TRUE(loadDatabaseFile(database, exampleDatabaseFile()));
  for (int k = 1; k <= database.NumSoundings; ++k) {
    database.Soundings(k).WeightMisfit = toLogical(k % 2 == 1);
    database.Twins(k).WeightMisfit = toLogical(k % 2 == 0);
  }
  database.DatabaseName.assign("MIXED");
  ASSERT_TRUE(writeDatabaseFile(database, kept_.path()));
  session_ = std::make_unique<ScriptedSession>(std::vector<std::string>{"MIXED.OVP"});
  fs::copy_file(kept_.path() / "MIXED.OVP", session_->folder() / "MIXED.OVP");
  ASSERT_TRUE(session_->start());
  ASSERT_EQ(shell().Database.NumSoundings, database.NumSoundings);
  if (stateCommon().OpenProfile > 0) session_->closeBox(stateCommon().ProfileWindow);  // the one open at start
  for (int k = 1; k <= database.NumSoundings; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(chooseInSelector(*session_, kSoundingListField, k + 1));
    ASSERT_EQ(stateCommon().OpenSounding, k);
    EXPECT_EQ(isTrue(sounding().WeightMisfit), k % 2 == 1);
    EXPECT_EQ(isTrue(twin().WeightMisfit), k % 2 == 1);
    EXPECT_EQ(checked(), k % 2 == 1);
  }
  ASSERT_TRUE(chooseInSelector(*session_, kSoundingListField, 1));  // no sounding
  ASSERT_TRUE(chooseInSelector(*session_, kProfileListField, 2));
  const ProfileRecord& profile = shell().Database.Profiles(stateCommon().OpenProfile);
  for (int position = 1; position <= profile.SoundingCount; ++position) {
    session_->key(kKeyRight, stateCommon().ProfileWindow);
    ASSERT_EQ(shell().ProfilePosition, position);
    const bool on = database.Soundings(profile.DatabaseIndex(position)).WeightMisfit == kTrue;
    EXPECT_EQ(isTrue(sounding().WeightMisfit), on) << position;
    EXPECT_EQ(isTrue(twin().WeightMisfit), on) << position;
  }
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{});
}

// The USF file without its error bars: every ERROR_BAR column out of its column line and of the data
// lines under it (up to the block's "/END").
std::string withoutErrorBars(const std::string& usf) {
  std::istringstream lines(usf);
  std::string out;
  std::vector<bool> kept;  // the columns of the block's lines, while in a data block
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::istringstream split(line);
    for (std::string word; std::getline(split, word, ',');) words.push_back(word);
    if (line.find("ERROR_BAR") != std::string::npos) {
      kept.clear();
      for (const std::string& word : words) kept.push_back(word.find("ERROR_BAR") == std::string::npos);
    } else if (line.starts_with("/")) {
      kept.clear();
    }
    if (kept.empty() || words.size() != kept.size()) {
      out += line + "\r\n";
      continue;
    }
    std::string shortened;
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (!kept[w]) continue;
      shortened += (shortened.empty() ? "" : ",") + words[w];
    }
    out += shortened + "\r\n";
  }
  return out;
}

// The ten curves of the sample EDI files (xy and yx of five stations), imported one by one and written
// to one USF file by File > Export > USF Data File from the station map; then SMOOTH in an
// unattended run of the program, on that file and on the same file without its ERROR_BAR columns.
// With the error bars the log says they are on for every sounding and each smooth fit weighs by them
// (the weighted misfit it stores is the one worked out from its data); without them they are on for
// none, and every fit is another.
TEST_F(ErrorBarFits, AnUnattendedSmoothRunWeighsByAUsfFilesErrorBars) {
  ASSERT_TRUE(startSession());
  for (const char* station : {"pb23c", "pb25c", "pb27c", "tf_edi_cgg", "tf_edi_empower"}) {
    for (const int curve : {kXyRotationButton, kYxRotationButton}) {
      SCOPED_TRACE(station);
      StandardDialogScript files;
      const fs::path copy = session_->folder() / (std::string(station) + (curve == kXyRotationButton ? "" : "_yx") + ".edi");
      fs::copy_file(mtSamples_ / (std::string(station) + ".edi"), copy);
      files.chooseFiles({copy.string()});
      if (stateCommon().OpenSounding > 0 && !isTrue(sounding().InStep)) session_->dialogs.next().press(kNo);
      session_->dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read:"
      session_->dialogs.whileShown(kRotationDialog).press(curve).press(kDialogButtonOk);
      session_->command(kImportEdi, kRootWindow);
      ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    }
  }
  ASSERT_EQ(shell().Database.NumSoundings, 10);
  const fs::path work = kept_.path() / "work";
  fs::create_directories(work);
  fs::create_directories(kept_.path() / "home");
  {
    StandardDialogScript files;
    files.chooseFiles({(work / "ALL.USF").string()});
    session_->command(kExportUsf, kRootWindow);
  }
  const std::string usf = fileContent(work / "ALL.USF");
  ASSERT_NE(usf.find("ERROR_BAR"), std::string::npos);
  writeWholeFile(work / "NOERR.USF", withoutErrorBars(usf));
  ASSERT_EQ(fileContent(work / "NOERR.USF").find("ERROR_BAR"), std::string::npos);

  std::vector<SoundingDatabase> fitted(2);
  const char* names[] = {"ALL", "NOERR"};
  for (int run = 0; run < 2; ++run) {
    const std::string name = names[run];
    const std::vector<std::string> arguments = {name + ".USF", "SMOOTH,20,50,50000,100", "EXIT"};
    const ProgramEnding ending = runProgramFile(arguments, {work, kept_.path() / "home", kept_.path() / "errors.txt"});
    const std::string log = fileContent(work / (name + ".LOG"));
    ASSERT_EQ(ending.status, 0) << fileContent(kept_.path() / "errors.txt") << log;
    EXPECT_NE(log.find(std::string("Use Error Bars on for ") + (run == 0 ? "10" : "0") + " of 10 soundings"),
              std::string::npos)
        << log;
    ASSERT_TRUE(loadDatabaseFile(fitted[static_cast<std::size_t>(run)], work / (name + ".OVP")));
    ASSERT_EQ(fitted[static_cast<std::size_t>(run)].NumSoundings, 10);
  }
  for (int k = 1; k <= 10; ++k) {
    const SmoothTwin& weighted = fitted[0].Twins(k);
    const SmoothTwin& plain = fitted[1].Twins(k);
    SCOPED_TRACE(weighted.SoundingName.str());
    ASSERT_TRUE(isTrue(weighted.ResponseValid));
    ASSERT_TRUE(isTrue(plain.ResponseValid));
    EXPECT_TRUE(isTrue(weighted.WeightMisfit));
    EXPECT_FALSE(isTrue(plain.WeightMisfit));
    const double worked = fitMisfits(weighted, 2).weighted;
    EXPECT_NEAR(weighted.WeightedMisfit, worked, kReportedTolerance * worked);
    EXPECT_NE(std::vector<float>(&weighted.PAR(1), &weighted.PAR(1) + weighted.NumParams),
              std::vector<float>(&plain.PAR(1), &plain.PAR(1) + plain.NumParams));
  }
}

}  // namespace
}  // namespace orva
