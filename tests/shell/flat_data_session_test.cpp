// The flat data and system-response commands through the program's own loop on the example
// database, the dialogs answered by script: every sounding's data written by ASCII Data File and
// read back by its import command; the TEM soundings written as apparent resistivity and compared
// with the instrument's own resistivities; the layered synthetics with and without noise, the noisy
// ones of Mawlamyine 1 imported and inverted; the fitting errors of the seven soundings; and a
// system response written and read back, and given to every sounding from the station map.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/tem_fast_gates.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kExportData = 40041;
constexpr int kExportSynthetics = 40017;
constexpr int kExportSmoothSynthetics = 40018;
constexpr int kApparentResistivity = 40227;
constexpr int kExportSystem = 40236;
constexpr int kExportFitErrors = 40201;
constexpr int kImportSystem = 40181;
constexpr int kResistivityImport = 40015;  // File > Import > ASCII Data File > Resistivity Data
constexpr int kTemImport = 40086;          // and TEM Data
constexpr int kAskRealDialog = 220;
constexpr int kAskRealField = 1398;
constexpr int kSystemColumnsDialog = 235;
constexpr int kSystemWindowOk = 40186;
constexpr int kSystemWindowCancel = 40140;

constexpr double kF136Tolerance = 5.000001e-7;

// The numbers of the rows of a written data file (the lines from the first row on).
std::vector<std::vector<double>> rowsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::vector<double> numbers;
    for (double v = 0.0; words >> v;) numbers.push_back(v);
    if (words.fail() && !words.eof()) continue;  // a heading
    if (!numbers.empty()) rows.push_back(numbers);
  }
  return rows;
}

// The System Response window the import opens: its OK button, once it shows.
void acceptInSystemWindow() {
  testing_support::whenSystemWindowShows([](platform::NativeWindow& w) { return platform::simulateToolbarClick(w, kSystemWindowOk); });
}

bool near136(double written, double value) { return std::fabs(written - value) <= kF136Tolerance + 1e-7 * std::fabs(value); }

class FlatDataSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(shell().Database.NumSoundings, 7);
  }
  Shell& shell() { return session_->shell(); }
  void open(int k) {
    stateCommon().OpenSounding = k;
    shell().ShowDatabaseSounding(true, true);
    shell().HandleWaitingMessages();
    ASSERT_GT(stateCommon().SoundingWindow, 0);
  }
  int soundingWindow() const { return stateCommon().SoundingWindow; }
  fs::path file(const std::string& name) { return session_->folder() / name; }
  void commandTo(int id, int window, const fs::path& to) {
    StandardDialogScript files;
    files.chooseFiles({to.string()});
    session_->command(id, window);
  }
  // The synthetics command with the noise typed into AskReal.
  void syntheticsTo(int id, const std::string& percent, const fs::path& to) {
    DialogScript script;
    script.next().type(kAskRealField, percent).press(kDialogButtonOk);
    commandTo(id, soundingWindow(), to);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].dialog, kAskRealDialog);
    EXPECT_EQ(script.shown()[0].texts.at(1117), "Add random noise to Synthetic (%)");
  }
  // Reads a written DC file back through File > Import > ASCII Data File > Resistivity Data.
  void importDc(const fs::path& from, bool schlumberger) {
    StandardDialogScript files;
    files.chooseFiles({from.string()});
    DialogScript script;
    if (stateCommon().OpenSounding > 0 && !isTrue(shell().WorkSounding.InStep)) script.next().press(testing_support::kNo);
    script.next().press(schlumberger ? 1009 : 1008).press(1022).press(kDialogButtonOk);
    DialogScript& columns = script.whileShown(102);
    columns.type(1044, "2").type(1045, schlumberger ? "4" : "3");
    if (schlumberger) columns.type(1068, "3");
    columns.press(kDialogButtonOk);
    session_->command(kResistivityImport, kRootWindow);
  }
  // The same for a land TEM file: coincident loop, V/A, ms; the loop of the original.
  void importTem(const fs::path& from, float loop) {
    StandardDialogScript files;
    files.chooseFiles({from.string()});
    DialogScript script;
    if (stateCommon().OpenSounding > 0 && !isTrue(shell().WorkSounding.InStep)) script.next().press(testing_support::kNo);
    script.next().press(1225).press(1186).press(1337).press(kDialogButtonOk);
    DialogScript& columns = script.whileShown(161);
    if (stateCommon().FirstRow > 0) columns.press(1046);
    if (stateCommon().LastRow > 0) columns.press(1048);
    if (settingsCommon().NPDEC > 0) columns.press(1410);
    columns.type(1222, "2").type(1223, "3").press(kDialogButtonOk);
    script.whileShown(158).type(1227, std::to_string(loop)).type(1228, std::to_string(loop)).press(kDialogButtonOk);
    session_->command(kTemImport, kRootWindow);
  }

  const fs::path sources_ = fs::absolute("../examples/sources");  // before the session's folder is current
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(FlatDataSession, EverySoundingsDataReadsBackThroughItsImport) {
  for (int k = 1; k <= 7; ++k) {
    open(k);
    const SoundingRecord original = shell().WorkSounding;
    SCOPED_TRACE(original.SoundingName.str());
    const fs::path written = file("DATA" + std::to_string(k) + ".DAT");
    commandTo(kExportData, soundingWindow(), written);
    ASSERT_TRUE(fs::exists(written)) << ::testing::PrintToString(session_->boxTexts());
    const bool tem = sameDataType(original.DataType, kCoincidentLoopTEM);
    const bool schlumberger = sameDataType(original.DataType, kSchlumbergerArray);
    if (tem) importTem(written, original.LoopSizeX);
    if (!tem) importDc(written, schlumberger);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    const SoundingRecord& read = shell().WorkSounding;
    ASSERT_EQ(read.NumPoints, original.NumPoints);
    for (int i = 1; i <= read.NumPoints; ++i) {
      EXPECT_PRED2(near136, read.TIME(i, 1), original.TIME(i, 1)) << "point " << i;
      if (schlumberger) {
        EXPECT_PRED2(near136, read.TIME(i, 2), original.TIME(i, 2)) << "point " << i;
      }
      EXPECT_PRED2(near136, read.VOLTS(i, 1), original.VOLTS(i, 1)) << "point " << i;
    }
  }
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

TEST_F(FlatDataSession, TemWrittenAsApparentResistivityIsTheInstrumentsResistivity) {
  bool on = false;
  for (const char* name : {"MET1", "MET5", "MET10", "MET20"}) {
    SCOPED_TRACE(name);
    open(testing_support::soundingNamed(shell().Database, name));
    if (!on) {
      session_->command(kApparentResistivity, soundingWindow());
      on = true;
      EXPECT_TRUE(stateCommon().LRHOAExport);
      EXPECT_TRUE(windowSlot(soundingWindow()).menu->state(kApparentResistivity)->checked);
    }
    const SoundingRecord& s = shell().WorkSounding;
    const fs::path written = file(std::string(name) + ".DAT");
    commandTo(kExportData, soundingWindow(), written);
    const std::vector<testing_support::FileGate> gates = testing_support::fileGates(sources_ / ("met" + std::string(name).substr(3) + "_txt.tem"));
    ASSERT_FALSE(gates.empty());
    const std::vector<std::vector<double>> rows = rowsOf(written);
    ASSERT_EQ(static_cast<int>(rows.size()), s.NumPoints);
    int compared = 0;
    for (int i = 1; i <= s.NumPoints; ++i) {
      if (isTrue(s.LMASK(i, 1))) continue;
      for (const testing_support::FileGate& g : gates) {
        if (std::fabs(g.time / 1000.0 - double{s.TIME(i, 1)}) > 1e-6 * g.time / 1000.0) continue;
        EXPECT_NEAR(rows[static_cast<std::size_t>(i - 1)][2], g.rhoa, 0.005 * std::fabs(g.rhoa)) << "gate at " << g.time;
        ++compared;
      }
    }
    EXPECT_GT(compared, 5);
  }
  session_->command(kApparentResistivity, soundingWindow());
  EXPECT_FALSE(stateCommon().LRHOAExport);
  EXPECT_FALSE(windowSlot(soundingWindow()).menu->state(kApparentResistivity)->checked);
}

TEST_F(FlatDataSession, SyntheticsAreTheDrawnResponseAndNoisyOnesInvertToTheModel) {
  open(testing_support::soundingNamed(shell().Database, "Mawlamyine 1"));
  session_->command(testing_support::kForwardCommand, soundingWindow());
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_TRUE(isTrue(s.ResponseValid));
  const SoundingRecord fitted = s;
  syntheticsTo(kExportSynthetics, "0", file("SYN0.DAT"));
  const std::vector<std::vector<double>> rows = rowsOf(file("SYN0.DAT"));
  ASSERT_EQ(static_cast<int>(rows.size()), s.NumPoints);
  for (int i = 1; i <= s.NumPoints; ++i) EXPECT_PRED2(near136, rows[static_cast<std::size_t>(i - 1)][3], s.SVOLT(i, 1));
  EXPECT_EQ(shell().NoisePercent, 0.0f);

  // 5 % from a fixed start: the same file twice.
  for (const char* name : {"SYN5A.DAT", "SYN5B.DAT"}) {
    shell().FlatExportSeed = -1;
    shell().SyntheticNoise.state = RandomState{};
    syntheticsTo(kExportSynthetics, "5", file(name));
  }
  EXPECT_EQ(shell().NoisePercent, 5.0f);
  EXPECT_EQ(testing_support::fileContent(file("SYN5A.DAT")), testing_support::fileContent(file("SYN5B.DAT")));
  EXPECT_NE(testing_support::fileContent(file("SYN5A.DAT")), testing_support::fileContent(file("SYN0.DAT")));

  // Cancel writes nothing and keeps the noise.
  {
    DialogScript script;
    script.next().type(kAskRealField, "50").press(kDialogButtonCancel);
    commandTo(kExportSmoothSynthetics, soundingWindow(), file("NONE.DAT"));
  }
  EXPECT_FALSE(fs::exists(file("NONE.DAT")));
  EXPECT_EQ(shell().NoisePercent, 5.0f);

  // The noisy synthetic, imported and inverted from a start 30 % off, gives the model back within
  // the noise: its response is the noise-free one within the 5 % (the resistive layers themselves
  // are equivalent within that).
  importDc(file("SYN5A.DAT"), true);
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  ModelRecord model;
  ASSERT_EQ(GetModel(fitted, model), 0);
  for (int p = 1; p <= model.NumParams; ++p) model.PAR(p) *= 1.3f;
  SoundingRecord& noisy = shell().WorkSounding;
  ASSERT_EQ(PutModel(noisy, model), 0);
  session_->command(testing_support::kMultipleIterationsCommand, soundingWindow());
  ASSERT_TRUE(isTrue(noisy.ResponseValid));
  EXPECT_LT(noisy.MisfitPercent, 7.5f);
  ASSERT_EQ(noisy.NumPoints, fitted.NumPoints);
  double squares = 0.0;
  for (int i = 1; i <= noisy.NumPoints; ++i) {
    const double ratio = double{noisy.SVOLT(i, 1)} / double{fitted.SVOLT(i, 1)} - 1.0;
    squares += ratio * ratio;
  }
  EXPECT_LT(std::sqrt(squares / noisy.NumPoints), 0.05) << "the noise is 5 %";
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

TEST_F(FlatDataSession, FitErrorsOfTheSevenSoundingsAreThoseTheirStatusBarsShow) {
  commandTo(kExportFitErrors, kRootWindow, file("FIT.TXT"));
  std::ifstream in(file("FIT.TXT"), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "DATASET                        Layered Fit Smooth Fit");
  for (int k = 1; k <= 7; ++k) {
    open(k);
    const SoundingRecord& s = shell().WorkSounding;
    const SoundingRecord& t = shell().WorkTwin;
    const std::string& line = lines[static_cast<std::size_t>(k)];
    SCOPED_TRACE(line);
    EXPECT_EQ(line.substr(0, 24), std::string(s.SoundingName.view()));
    std::vector<double> errors;
    for (std::size_t at = 26; at + 12 <= line.size(); at += 14) errors.push_back(std::stod(line.substr(at, 12)));
    std::vector<double> shown;
    if (isTrue(s.ResponseValid)) shown.push_back(s.MisfitPercent);
    if (isTrue(t.ResponseValid)) shown.push_back(t.MisfitPercent);
    ASSERT_EQ(errors.size(), shown.size());
    ASSERT_FALSE(shown.empty());
    for (std::size_t e = 0; e < shown.size(); ++e) EXPECT_NEAR(errors[e], shown[e], 0.005);
  }
  // From the sounding window the command does nothing.
  commandTo(kExportFitErrors, soundingWindow(), file("NOTHING.TXT"));
  EXPECT_FALSE(fs::exists(file("NOTHING.TXT")));
}

TEST_F(FlatDataSession, ASystemResponseGoesOutAndComesBackAndToEverySounding) {
  open(testing_support::soundingNamed(shell().Database, "MET1"));
  SoundingRecord& s = shell().WorkSounding;
  // A response that is scaled already: 5 samples 0.5 apart whose sum times 0.5 is 1.
  const std::vector<float> times = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
  const std::vector<float> values = {0.1f, 0.6f, 0.8f, 0.4f, 0.1f};
  ASSERT_TRUE(s.TSYSTEM.allocate(5) && s.SYSTEM.allocate(5));
  for (int i = 1; i <= 5; ++i) {
    s.TSYSTEM(i) = times[static_cast<std::size_t>(i - 1)];
    s.SYSTEM(i) = values[static_cast<std::size_t>(i - 1)];
  }
  s.NumSystem = 5;
  shareSoundingData(shell().WorkTwin, s);
  commandTo(kExportSystem, soundingWindow(), file("PULSE.SYS"));
  EXPECT_TRUE(testing_support::fileContent(file("PULSE.SYS"))
                  .starts_with("       NUMBER         TIME  RESSPONSE\r\n            1     0.500000      0.100000\r\n"));

  s.TSYSTEM.release();
  s.SYSTEM.release();
  s.NumSystem = 0;
  shareSoundingData(shell().WorkTwin, s);
  {
    DialogScript script;
    script.whileShown(kSystemColumnsDialog).type(1428, "2").type(1429, "3").press(kDialogButtonOk);
    acceptInSystemWindow();
    commandTo(kImportSystem, soundingWindow(), file("PULSE.SYS"));
  }
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  ASSERT_EQ(s.NumSystem, 5);
  // The file's reading scales by the sum of the samples times the step (1 here, so nothing changes);
  // OK in the processing window then divides by the area under the samples from time 0 (a triangle
  // up to the first, trapezoids after it): 0.025 + 0.175 + 0.35 + 0.3 + 0.125.
  constexpr float kWindowArea = 0.975f;
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(s.TSYSTEM(i), times[static_cast<std::size_t>(i - 1)]);
    EXPECT_NEAR(s.SYSTEM(i), values[static_cast<std::size_t>(i - 1)] / kWindowArea, 1e-6);
  }
  EXPECT_EQ(shell().WorkTwin.NumSystem, 5);
  EXPECT_TRUE(shell().WorkTwin.SYSTEM.sharesStorageWith(s.SYSTEM));
  EXPECT_FALSE(isTrue(s.ResponseValid));

  // From the station map every sounding of the database receives it, whatever its type.
  {
    DialogScript script;
    script.whileShown(kSystemColumnsDialog).press(kDialogButtonOk);
    acceptInSystemWindow();
    commandTo(kImportSystem, kRootWindow, file("PULSE.SYS"));
  }
  ASSERT_FALSE(shell().Cancelled);
  for (int k = 1; k <= 7; ++k) {
    const SoundingRecord& d = shell().Database.Soundings(k);
    ASSERT_EQ(d.NumSystem, 5) << k;
    EXPECT_EQ(shell().Database.Twins(k).NumSystem, 5) << k;
    EXPECT_NEAR(d.SYSTEM(3), 0.8f / kWindowArea, 1e-6) << k;
  }
  EXPECT_FALSE(shell().Database.Saved);
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];

  // Cancel in the window releases the working sounding's response and gives nothing to the others.
  {
    DialogScript script;
    script.whileShown(kSystemColumnsDialog).press(kDialogButtonOk);
    testing_support::whenSystemWindowShows(
        [](platform::NativeWindow& w) { return platform::simulateToolbarClick(w, kSystemWindowCancel); });
    commandTo(kImportSystem, kRootWindow, file("PULSE.SYS"));
  }
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(shell().Database.Soundings(k).NumSystem, 5) << k;
}

}  // namespace
}  // namespace orva
