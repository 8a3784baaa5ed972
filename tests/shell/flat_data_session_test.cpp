// The flat data and system-response commands through the program's own loop on the example
// database, the dialogs answered by script: every sounding's data, error bars and masks written by
// ASCII Data File and read back by its import command, and those of the other families by the
// sounding window's own import; the TEM soundings written as apparent resistivity and compared
// with the instrument's own resistivities; the layered synthetics with and without noise, the noisy
// ones of Mawlamyine 1 imported and inverted; the fitting errors of the seven soundings under their
// models' headings; and a
// system response written and read back, and given to every sounding from the station map.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/dialogs/model_record_fixture.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/shell/data_file_rows.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/tem_fast_gates.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kExportSynthetics = 40017;
constexpr int kApparentResistivity = 40227;
constexpr int kExportSystem = 40236;
constexpr int kExportFitErrors = 40201;
constexpr int kImportSystem = 40181;
constexpr int kTemImport = 40086;          // and TEM Data
constexpr int kAskRealDialog = 220;
constexpr int kSystemColumnsDialog = 235;
constexpr int kSystemWindowOk = 40186;
constexpr int kSystemWindowCancel = 40140;
constexpr int kRereadData = 40033;  // the sounding window's File > Import > ASCII Data File
using testing_support::kAskRealField;
using testing_support::kExportFlatData;
using testing_support::kImportDc;
using testing_support::kImportDcIp;
using testing_support::kSchlumbergerButton;
using testing_support::kErrorsField;
using testing_support::kMasksField;
using testing_support::kErrorsInPercent;
using testing_support::kErrorsInDataUnit;
using testing_support::kExportUsf;
using testing_support::kTemColumnsDialog;
using testing_support::kLoopEntryDialog;
constexpr int kTemEntryGrid = 1235;
constexpr int kTemEntryErrorColumn = 4;  // "+/- %"

using testing_support::rowsOf;

// The System Response window the import opens: its OK button, once it shows.
void acceptInSystemWindow() {
  testing_support::whenSystemWindowShows([](platform::NativeWindow& w) { return platform::simulateToolbarClick(w, kSystemWindowOk); });
}

// The heading of a written data file.
std::string headingOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (line.find("NUMBER") != std::string::npos) return line;
  }
  return {};
}

// The column (from 1) a written data file's heading gives the word; 0 when it has none. A unit
// after a name ("ERROR (%)") is no column of its own.
int headingColumn(const fs::path& file, const std::string& word) {
  std::istringstream words(headingOf(file));
  int column = 0;
  for (std::string w; words >> w;) {
    if (w.starts_with("(")) continue;
    ++column;
    if (w == word) return column;
  }
  return 0;
}

// The button of the errors' unit that the written file's heading names.
int errorUnitButton(const fs::path& file) {
  return headingOf(file).find("ERROR (%)") != std::string::npos ? kErrorsInPercent : kErrorsInDataUnit;
}

// Everything a data export must give back: the points, their abscissae, values, error bars and
// masks, each component as stored. convertedErrors: the component whose errors the export wrote
// in the data's unit while the sounding keeps them in percent (a DC resistivity beside IP), which
// come back within a few units in the last place (a real product cannot give every percent back).
void expectSameData(const SoundingRecord& read, const SoundingRecord& original, int abscissa, int convertedErrors = 0) {
  ASSERT_EQ(read.NumPoints, original.NumPoints);
  ASSERT_EQ(read.NumComponents, original.NumComponents);
  for (int i = 1; i <= read.NumPoints; ++i) {
    EXPECT_EQ(read.TIME(i, abscissa), original.TIME(i, abscissa)) << "point " << i;
    for (int c = 1; c <= read.NumComponents; ++c) {
      EXPECT_EQ(read.VOLTS(i, c), original.VOLTS(i, c)) << "point " << i << ", component " << c;
      if (c == convertedErrors) {
        EXPECT_FLOAT_EQ(read.UVOLTS(i, c), original.UVOLTS(i, c)) << "point " << i << ", component " << c;
      } else {
        EXPECT_EQ(read.UVOLTS(i, c), original.UVOLTS(i, c)) << "point " << i << ", component " << c;
      }
      EXPECT_EQ(read.LMASK(i, c), original.LMASK(i, c)) << "point " << i << ", component " << c;
    }
  }
}

// A family of data the sounding window's File > Import > ASCII Data File reads again: its type, its
// components and their scales (LOGDAT), the TIME column its file gives (the others are the
// sounding's geometry), its Flat File Columns dialog and the columns typed there.
struct Family {
  std::string_view type;
  int components;
  std::vector<bool> logScale;
  int abscissa;
  int dialog;
  std::vector<std::pair<int, std::string>> columns;
};
const Family kSchlumbergerFamily = {
    kSchlumbergerArray, 1, {true}, 1, 102, {{1044, "2"}, {1068, "3"}, {1045, "4"}, {kErrorsField, "5"}, {kMasksField, "6"}}};
const Family kSchlumbergerIpFamily = {kSchlumbergerArray, 2, {true, false}, 1, 142,
                                      {{1044, "2"}, {1068, "3"}, {1045, "4"}, {1172, "5"}, {kErrorsField, "6"}, {kMasksField, "8"}}};
const Family kHorizontalCoplanarFamily = {
    kHorizontalCoplanar, 2, {false, false}, 1, 131, {{1133, "2"}, {1134, "5"}, {1135, "6"}, {kErrorsField, "7"}, {kMasksField, "9"}}};
const Family kEmConductivityFamily = {
    kEmConductivityData, 2, {false, false}, 1, 170,
    {{1133, "2"}, {1044, "3"}, {1245, "4"}, {1244, "5"}, {1135, "6"}, {kErrorsField, "7"}, {kMasksField, "9"}}};
const Family kMtFamily = {kMagnetotelluricData, 2, {true, false}, 1, 141,
                          {{1133, "2"}, {1169, "3"}, {1168, "4"}, {1170, "5"}, {1171, "6"}, {kMasksField, "7"}}};
const Family kLandTemFamily = {kCoincidentLoopTEM, 1, {true}, 1, 161, {{1222, "2"}, {1223, "3"}, {kErrorsField, "4"}, {kMasksField, "5"}}};
const Family kMarineTemFamily = {kMarineTEMInlineE, 1, {false}, 1, 275, {{1222, "2"}, {1223, "3"}, {kErrorsField, "4"}, {kMasksField, "5"}}};
// The families of the six dialogs with an error column.
const Family* const kErrorUnitFamilies[] = {&kSchlumbergerFamily, &kSchlumbergerIpFamily, &kHorizontalCoplanarFamily,
                                            &kEmConductivityFamily, &kLandTemFamily, &kMarineTemFamily};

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
  // Reads a written DC file back through File > Import > ASCII Data File > Resistivity Data, the
  // error and mask columns given when above 0.
  void importDc(const fs::path& from, bool schlumberger, int errors = 0, int masks = 0) {
    StandardDialogScript files;
    files.chooseFiles({from.string()});
    DialogScript script;
    if (stateCommon().OpenSounding > 0 && !isTrue(shell().WorkSounding.InStep)) script.next().press(testing_support::kNo);
    script.next().press(schlumberger ? 1009 : 1008).press(1022).press(kDialogButtonOk);
    DialogScript& columns = script.whileShown(102);
    columns.type(1044, "2").type(1045, schlumberger ? "4" : "3");
    if (schlumberger) columns.type(1068, "3");
    columns.type(kErrorsField, std::to_string(errors)).type(kMasksField, std::to_string(masks));
    columns.press(errorUnitButton(from)).press(kDialogButtonOk);
    session_->command(kImportDc, kRootWindow);
  }
  // The same for a land TEM file: coincident loop, V/A, ms; the loop of the original. unit: the
  // errors' unit button pressed, by default the one the heading names, 0 none (as the dialog
  // offers). The columns dialog as it was shown.
  DialogScript::Shown importTem(const fs::path& from, float loop, int errors, int masks, int unit = -1) {
    StandardDialogScript files;
    files.chooseFiles({from.string()});
    DialogScript script;
    if (stateCommon().OpenSounding > 0 && !isTrue(shell().WorkSounding.InStep)) script.next().press(testing_support::kNo);
    script.next().press(1225).press(1186).press(1337).press(kDialogButtonOk);
    DialogScript& columns = script.whileShown(161);
    if (stateCommon().FirstRow > 0) columns.press(1046);
    if (stateCommon().LastRow > 0) columns.press(1048);
    if (settingsCommon().NPDEC > 0) columns.press(1410);
    columns.type(1222, "2").type(1223, "3");
    columns.type(kErrorsField, std::to_string(errors)).type(kMasksField, std::to_string(masks));
    if (unit != 0) columns.press(unit < 0 ? errorUnitButton(from) : unit);
    columns.press(kDialogButtonOk);
    script.whileShown(158).type(1227, std::to_string(loop)).type(1228, std::to_string(loop)).press(kDialogButtonOk);
    session_->command(kTemImport, kRootWindow);
    for (const DialogScript::Shown& shown : script.shown()) {
      if (shown.dialog == 161) return shown;
    }
    return {};
  }

  // The open sounding made twelve points of the family over four decades, with error bars and
  // masks on every component: values of both signs and of every size a survey gives, apparent
  // resistivities above 0; the DC sounding with IP gets a model with IP (two properties a layer).
  void makeOpenSoundingOf(const Family& f) {
    SoundingRecord& s = shell().WorkSounding;
    const int n = 12;
    s.DataType.assign(f.type);
    s.NumPoints = n;
    s.NumComponents = f.components;
    s.NumSweeps = 1;
    s.VoltCurrent = kFalse;
    s.SoundingMode = 1;
    int status = 0;
    AllocDataArrays(s, 3, f.components, status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(s.SVOLT.allocate(n, f.components));
    s.NSET(1) = n;
    const bool dc = sameDataType(f.type, kSchlumbergerArray);
    const bool positive = dc || sameDataType(f.type, kMagnetotelluricData);
    for (int i = 1; i <= n; ++i) {
      const float x = static_cast<float>(std::pow(10.0, (i - 1) / 3.0));
      s.TIME(i, 1) = 1.7f * x;
      s.TIME(i, 2) = dc ? 0.5f : 3.66f;  // MN, or the coil spacing (m)
      s.TIME(i, 3) = 1.0f;               // the height (m)
      for (int c = 1; c <= f.components; ++c) {
        s.VOLTS(i, c) = (c == 2 ? 45.0f + static_cast<float>(i) / 7.0f : 3.923e-5f * x * (i % 5 == 0 ? -1.0f : 1.0f));
        s.UVOLTS(i, c) = 0.031f * static_cast<float>(i + c);
        s.LMASK(i, c) = toLogical((i + c) % 4 == 0);
      }
      if (positive) s.VOLTS(i, 1) = std::fabs(s.VOLTS(i, 1)) * 1e7f;  // ohm-m above 0
    }
    for (int c = 1; c <= f.components; ++c) s.LOGDAT(c) = toLogical(f.logScale[static_cast<std::size_t>(c - 1)]);
    if (f.dialog == 142) {
      ModelRecord model = testing_support::modelRecordOf(2, {100.0f, 10.0f, 5.0f, 8.0f, 20.0f});
      ASSERT_EQ(PutModel(s, model), 0);
      s.ModelInt2 = 2;  // every layer carries IP
    } else if (s.PropsPerLayer > 1) {
      ASSERT_EQ(PutModel(s, testing_support::modelRecordOf(1, {100.0f, 10.0f, 20.0f})), 0);
      s.ModelInt2 = 0;
    }
    s.InStep = kFalse;
    shareSoundingData(shell().WorkTwin, s);
  }
  // Reads the file into the open sounding again through its File > Import > ASCII Data File, the
  // family's columns typed and the errors' unit button pressed (0: as the dialog offers it); the
  // columns dialog as it was shown.
  DialogScript::Shown reread(const Family& f, const fs::path& from, int unit) {
    StandardDialogScript files;
    files.chooseFiles({from.string()});
    DialogScript script;
    DialogScript& columns = script.whileShown(f.dialog);
    if (stateCommon().FirstRow > 0) columns.press(1046);
    if (stateCommon().LastRow > 0) columns.press(1048);
    if ((f.dialog == 275 || f.dialog == 161) && settingsCommon().NPDEC > 0) columns.press(1410);
    for (const auto& [field, text] : f.columns) columns.type(field, text);
    if (unit != 0) columns.press(unit);
    columns.press(kDialogButtonOk);
    session_->command(kRereadData, soundingWindow());
    EXPECT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    EXPECT_EQ(script.shown().size(), 1u);
    return script.shown().empty() ? DialogScript::Shown{} : script.shown().front();
  }

  const fs::path sources_ = fs::absolute("../examples/sources");  // before the session's folder is current
  const fs::path samples_ = fs::absolute("fixtures/samples");
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

// The TEM soundings hold E/I in V/A (3.9e-5 and below at late gates), their errors in percent and
// the masks of the examples; the DC soundings get error bars and masks as a person gives them.
TEST_F(FlatDataSession, EverySoundingsDataErrorsAndMasksReadBackThroughItsImport) {
  for (int k = 1; k <= 7; ++k) {
    open(k);
    SoundingRecord& shown = shell().WorkSounding;
    const bool tem = sameDataType(shown.DataType, kCoincidentLoopTEM);
    const bool schlumberger = sameDataType(shown.DataType, kSchlumbergerArray);
    if (!tem) {
      for (int i = 1; i <= shown.NumPoints; ++i) {
        shown.UVOLTS(i, 1) = 2.0f + 0.37f * static_cast<float>(i);
        shown.LMASK(i, 1) = toLogical(i == 2 || i == shown.NumPoints);
      }
    }
    const SoundingRecord original = shown;
    SCOPED_TRACE(original.SoundingName.str());
    const fs::path written = file("DATA" + std::to_string(k) + ".DAT");
    commandTo(kExportFlatData, soundingWindow(), written);
    ASSERT_TRUE(fs::exists(written)) << ::testing::PrintToString(session_->boxTexts());
    const int errors = headingColumn(written, "ERROR");
    const int masks = headingColumn(written, "MASK");
    ASSERT_GT(errors, 0);
    ASSERT_GT(masks, 0);
    if (tem) importTem(written, original.LoopSizeX, errors, masks);
    if (!tem) importDc(written, schlumberger, errors, masks);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    const SoundingRecord& read = shell().WorkSounding;
    expectSameData(read, original, 1);
    if (schlumberger) {
      for (int i = 1; i <= read.NumPoints; ++i) EXPECT_EQ(read.TIME(i, 2), original.TIME(i, 2)) << "point " << i;
    }
    EXPECT_TRUE(isTrue(read.WeightMisfit));
    EXPECT_TRUE(isTrue(read.UseMask));
  }
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

// An instrument's column file holds the error of each gate in the data's unit (TEM-FAST's
// "Err[V/A]"): read so, through File > Import > ASCII Data File > TEM Data with the unit chosen, the
// sounding keeps it in percent of the gate's E/I, as its entry grid shows; ASCII Data File writes
// that percent under "ERROR (%)" and reads it back exactly, and the USF export writes the error
// in V/A again. Gates 9 to 32 of a real file (fixtures/samples/tzi1_txt.tem).
TEST_F(FlatDataSession, TemErrorsInTheDataUnitAreKeptInPercentAndWrittenAsTheHeadingsSay) {
  const fs::path source = file("tzi1_txt.tem");
  fs::copy_file(samples_ / "tzi1_txt.tem", source);
  std::vector<testing_support::FileGate> gates = testing_support::fileGates(source);
  ASSERT_EQ(gates.size(), 32u);
  gates.erase(gates.begin(), gates.begin() + 8);
  const int n = static_cast<int>(gates.size());
  std::string lastGateShown;
  {
    StandardDialogScript files;
    files.chooseFiles({source.string()});
    DialogScript script;
    script.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);  // coincident loop, V/A, us
    DialogScript& columns = script.whileShown(kTemColumnsDialog);
    if (stateCommon().FirstRow <= 0) columns.press(1046);
    if (stateCommon().LastRow <= 0) columns.press(1048);
    if (settingsCommon().NPDEC > 0) columns.press(1410);
    columns.type(1047, std::to_string(gates.front().line)).type(1049, std::to_string(gates.back().line));
    columns.type(1222, "2").type(1223, "3").type(kErrorsField, "4").type(kMasksField, "0");
    columns.press(kErrorsInDataUnit).press(kDialogButtonOk);
    script.whileShown(kLoopEntryDialog)
        .look([&] {
          std::array<char, 16> text{};
          WGridGetCellString(kTemEntryGrid, kTemEntryErrorColumn, n, text);
          lastGateShown = std::string(trimmedText(std::string_view(text.data(), text.size())));
        })
        .type(1227, "20.3")
        .type(1228, "20.3")
        .press(kDialogButtonOk);
    session_->command(kTemImport, kRootWindow);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    EXPECT_EQ(script.shown().at(1).texts.at(kErrorsInDataUnit), "Errors in the data's unit (V/Amp)");
  }
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_EQ(s.NumPoints, n);
  for (int i = 1; i <= n; ++i) {
    const testing_support::FileGate& g = gates[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(s.VOLTS(i, 1), static_cast<float>(g.value)) << "gate " << i;
    EXPECT_FLOAT_EQ(s.UVOLTS(i, 1), static_cast<float>(100.0 * g.error / std::fabs(g.value))) << "gate " << i;
  }
  EXPECT_NEAR(s.UVOLTS(1, 1), 0.2236f, 1e-4f);  // 3.271e-5 V/A on 1.463e-2 V/A, not 0.00003 %
  EXPECT_NEAR(s.UVOLTS(n, 1), 10.21f, 1e-2f);   // 1.179e-6 V/A on 1.155e-5 V/A
  EXPECT_EQ(lastGateShown, "10.");              // "+/- %" in the entry grid (F6.0)
  EXPECT_TRUE(isTrue(s.WeightMisfit));
  const SoundingRecord imported = s;

  // ASCII Data File: the percent under its heading, read back exactly as percent.
  const fs::path written = file("TZI1.DAT");
  commandTo(kExportFlatData, soundingWindow(), written);
  EXPECT_NE(headingOf(written).find("VOLTAGE    ERROR (%)         MASK"), std::string::npos) << headingOf(written);
  const std::vector<std::vector<double>> rows = rowsOf(written);
  ASSERT_EQ(static_cast<int>(rows.size()), n);
  for (int i = 1; i <= n; ++i) EXPECT_EQ(static_cast<float>(rows[static_cast<std::size_t>(i - 1)][3]), imported.UVOLTS(i, 1));
  importTem(written, 20.3f, headingColumn(written, "ERROR"), headingColumn(written, "MASK"));
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  expectSameData(shell().WorkSounding, imported, 1);

  // The USF export: the error bar in V/A, as the instrument wrote it.
  const fs::path usf = file("TZI1.USF");
  commandTo(kExportUsf, soundingWindow(), usf);
  std::vector<double> errorBars;
  std::istringstream lines(testing_support::fileContent(usf));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    double index = 0.0, time = 0.0, volts = 0.0, errorBar = 0.0, mask = 0.0;
    char comma = 0;
    if (words >> index >> comma >> time >> comma >> volts >> comma >> errorBar >> comma >> mask) errorBars.push_back(errorBar);
  }
  ASSERT_EQ(static_cast<int>(errorBars.size()), n);
  for (int i = 1; i <= n; ++i) {
    const double error = gates[static_cast<std::size_t>(i - 1)].error;
    EXPECT_NEAR(errorBars[static_cast<std::size_t>(i - 1)], error, 1e-6 * error) << "gate " << i;
  }
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

// The late gates of MET1 in V/A: written so that they read back, where six decimals gave 0.000001
// and 0.000000.
TEST_F(FlatDataSession, LateTemGatesInVoltsPerAmpAreWrittenWithTheirDigits) {
  open(testing_support::soundingNamed(shell().Database, "MET1"));
  const SoundingRecord& s = shell().WorkSounding;
  commandTo(kExportFlatData, soundingWindow(), file("MET1.DAT"));
  const std::vector<std::vector<double>> rows = rowsOf(file("MET1.DAT"));
  ASSERT_EQ(static_cast<int>(rows.size()), s.NumPoints);
  int late = 0;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const double written = rows[static_cast<std::size_t>(i - 1)][2];
    EXPECT_EQ(static_cast<float>(written), s.VOLTS(i, 1)) << "gate " << i;
    if (std::fabs(s.VOLTS(i, 1)) < 1e-5f) ++late;
  }
  EXPECT_GT(late, 3) << "gates below 1e-5 V/A, which F13.6 wrote with one digit or none";
}

// The other families read again into the open sounding by its File > Import > ASCII Data File: a
// frequency-EM, an EM-conductivity, an MT and a marine TEM sounding with error bars and masks on
// both components where they have two.
TEST_F(FlatDataSession, EveryOtherFamilyReadsBackThroughTheSoundingWindowsImport) {
  open(testing_support::soundingNamed(shell().Database, "MET1"));
  for (const Family* f : {&kHorizontalCoplanarFamily, &kEmConductivityFamily, &kMtFamily, &kMarineTemFamily}) {
    SCOPED_TRACE(f->type);
    makeOpenSoundingOf(*f);
    const SoundingRecord original = shell().WorkSounding;
    const fs::path written = file(std::string(f->type).substr(0, 6) + ".DAT");
    commandTo(kExportFlatData, soundingWindow(), written);
    ASSERT_TRUE(fs::exists(written));
    reread(*f, written, f->dialog != 141 ? errorUnitButton(written) : 0);
    expectSameData(shell().WorkSounding, original, f->abscissa);
  }
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

// The six Flat File Columns dialogs with an error column, each read into a sounding of its family
// written by File > Export > ASCII Data File: the DC arrays without IP (percent, "ERROR (%)") and
// with IP (the data's unit, "ERROR 1"), frequency EM and EM conductivity (the data's unit), land
// TEM (percent) and marine TEM (the data's unit). Each dialog keeps its own answer to the errors'
// unit, and opens on the unit the file's heading names: read with what the dialog offers, the errors
// come back as written, whatever the other dialogs were answered. (One answer served every dialog:
// after a DC/IP import in the data's unit the TEM dialog offered the data's unit for the program's
// own "ERROR (%)" column and took 6.97 % as 6.97 V/A.)
class ErrorUnitsOfTheColumnsDialogs : public FlatDataSession {
 protected:
  struct Written {
    const Family* family;
    SoundingRecord original;
    fs::path file;      // as the export wrote it
    fs::path headless;  // the same without its column line: no unit named
    int unit;           // the unit button of the heading
  };
  void SetUp() override {
    FlatDataSession::SetUp();
    open(testing_support::soundingNamed(shell().Database, "MET1"));
    for (const Family* f : kErrorUnitFamilies) {
      makeOpenSoundingOf(*f);
      Written w{f, shell().WorkSounding, file("F" + std::to_string(f->dialog) + ".DAT"),
                file("H" + std::to_string(f->dialog) + ".DAT"), 0};
      commandTo(kExportFlatData, soundingWindow(), w.file);
      ASSERT_TRUE(fs::exists(w.file));
      w.unit = errorUnitButton(w.file);
      std::string text = testing_support::fileContent(w.file);
      const std::size_t heading = text.find("NUMBER");
      ASSERT_NE(heading, std::string::npos);
      text.erase(text.rfind('\n', heading) + 1, text.find('\n', heading) - text.rfind('\n', heading));
      testing_support::writeWholeFile(w.headless, text);
      written_.push_back(std::move(w));
    }
  }
  static int otherUnit(int unit) { return unit == kErrorsInPercent ? kErrorsInDataUnit : kErrorsInPercent; }
  // Reads the file as the dialog offers it and expects the errors as written; the unit the dialog
  // opened on is returned.
  int rereadAsOffered(const Written& w, const fs::path& from) {
    SCOPED_TRACE(from.filename().string());
    makeOpenSoundingOf(*w.family);
    const DialogScript::Shown shown = reread(*w.family, from, 0);
    expectSameData(shell().WorkSounding, w.original, w.family->abscissa, w.family->dialog == 142 ? 1 : 0);
    return shown.checks.at(kErrorsInDataUnit) != 0 ? kErrorsInDataUnit : kErrorsInPercent;
  }

  // File > Import > ASCII Data File > DC Resistivity/IP Data of the DC/IP family's file, its
  // columns typed, the errors in the data's unit.
  void importDcIp(const Written& dcIp) {
    StandardDialogScript files;
    files.chooseFiles({dcIp.file.string()});
    DialogScript script;
    script.next().press(kSchlumbergerButton).press(1176).press(1127).press(1174).press(kDialogButtonOk);
    DialogScript& columns = script.whileShown(142);
    for (const auto& [field, text] : dcIp.family->columns) columns.type(field, text);
    columns.press(kErrorsInDataUnit).press(kDialogButtonOk);
    session_->command(kImportDcIp, kRootWindow);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    expectSameData(shell().WorkSounding, dcIp.original, 1, 1);
  }

  std::vector<Written> written_;
};

// As an interpreter met it: a DC/IP file imported by File > Import > ASCII Data File > DC
// Resistivity/IP Data with its errors in the data's unit, then MET1 as ASCII Data File wrote it
// imported by TEM Data as its dialog offers: in percent, as the heading says, and the errors of MET1
// come back as they were (not 6.97 % read as 6.97 V/A on a reading of 0.059 V/A, 11,806 %).
TEST_F(ErrorUnitsOfTheColumnsDialogs, ATemExportImportedAfterADcIpImportInTheDataUnitKeepsItsPercent) {
  const Written& dcIp = written_[1];
  ASSERT_EQ(dcIp.family->dialog, 142);
  ASSERT_EQ(dcIp.unit, kErrorsInDataUnit);
  open(testing_support::soundingNamed(shell().Database, "MET1"));
  const SoundingRecord met1 = shell().WorkSounding;
  const fs::path tem = file("MET1.DAT");
  commandTo(kExportFlatData, soundingWindow(), tem);
  ASSERT_EQ(errorUnitButton(tem), kErrorsInPercent);
  importDcIp(dcIp);
  const DialogScript::Shown shown = importTem(tem, met1.LoopSizeX, headingColumn(tem, "ERROR"), headingColumn(tem, "MASK"), 0);
  EXPECT_EQ(shown.checks.at(kErrorsInPercent), 1) << "the dialog opens on the heading's percent";
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  expectSameData(shell().WorkSounding, met1, 1);
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

// The six dialogs answered with their families' error and mask columns (6 and 8 for DC/IP, 4 and 5
// for TEM, ...), then opened again: each offers its own columns, not those of the dialog answered
// before it.
TEST_F(ErrorUnitsOfTheColumnsDialogs, EachDialogOffersItsOwnErrorAndMaskColumns) {
  const auto typed = [](const Family& f, int field) {
    for (const auto& [typedField, text] : f.columns) {
      if (typedField == field) return text;
    }
    return std::string("0");
  };
  for (const Written& w : written_) {
    makeOpenSoundingOf(*w.family);
    const DialogScript::Shown first = reread(*w.family, w.headless, w.unit);
    EXPECT_EQ(first.texts.at(kErrorsField), "0") << w.family->dialog << ": none before it was answered";
    EXPECT_EQ(first.texts.at(kMasksField), "0") << w.family->dialog;
  }
  for (const Written& w : written_) {
    makeOpenSoundingOf(*w.family);
    const DialogScript::Shown again = reread(*w.family, w.headless, w.unit);
    EXPECT_EQ(again.texts.at(kErrorsField), typed(*w.family, kErrorsField)) << w.family->dialog;
    EXPECT_EQ(again.texts.at(kMasksField), typed(*w.family, kMasksField)) << w.family->dialog;
  }
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

// As an interpreter met it: a DC/IP import with its errors in column 6, then TEM Data of a TEM-FAST
// file (Channel Time E/I Err Res). The TEM dialog offers no error or mask column (it offered 6, the
// next file's E/I column, and read it as errors without a word); with the errors given in column
// 4, a negative error stops the import naming its line, as a word that is no number would.
TEST_F(ErrorUnitsOfTheColumnsDialogs, TemDataAfterADcIpImportOffersNoErrorColumnAndRefusesAnErrorBelow0) {
  open(testing_support::soundingNamed(shell().Database, "MET1"));
  importDcIp(written_[1]);
  const fs::path tem = file("TEMFAST.DAT");
  testing_support::writeWholeFile(tem,
                                  "TEM-FAST 48 HPC\r\nSounding 7\r\n\r\nChannel Time E/I Err Res\r\n"
                                  "1 0.0040 1.25e-1 3.1e-4 12.3\r\n"
                                  "2 0.0052 8.10e-2 2.2e-4 13.0\r\n"
                                  "3 0.0071 4.40e-2 -1.5e-4 14.1\r\n"
                                  "4 0.0095 2.30e-2 1.1e-4 15.2\r\n");
  const DialogScript::Shown offered = importTem(tem, 25.0f, 0, 0, 0);
  EXPECT_EQ(offered.texts.at(kErrorsField), "0");
  EXPECT_EQ(offered.texts.at(kMasksField), "0");
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  EXPECT_EQ(shell().WorkSounding.NumPoints, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(shell().WorkSounding.UVOLTS(k, 1), 0.0f) << "no error read at gate " << k;

  const SoundingRecord before = shell().WorkSounding;
  importTem(tem, 25.0f, 4, 0, kErrorsInDataUnit);
  EXPECT_TRUE(shell().Cancelled);
  EXPECT_EQ(session_->boxTexts(),
            std::vector<std::string>{"Line 7 of TEMFAST.DAT: the error in column 4 is below 0. Nothing was imported."});
  EXPECT_EQ(shell().WorkSounding.NumPoints, before.NumPoints);
  EXPECT_EQ(shell().WorkSounding.UVOLTS(3, 1), before.UVOLTS(3, 1));
}

TEST_F(ErrorUnitsOfTheColumnsDialogs, EachDialogOpensOnItsOwnLastAnswerWhereTheHeadingNamesNoUnit) {
  std::set<int> units;
  for (const Written& w : written_) units.insert(w.unit);
  ASSERT_EQ(units.size(), 2u) << "the families' files hold both units";
  for (const Written& w : written_) {
    makeOpenSoundingOf(*w.family);
    reread(*w.family, w.headless, w.unit);
  }
  for (const Written& w : written_) EXPECT_EQ(rereadAsOffered(w, w.headless), w.unit) << w.family->dialog;
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

TEST_F(ErrorUnitsOfTheColumnsDialogs, EachDialogOpensOnTheUnitTheExportsHeadingNames) {
  for (const Written& w : written_) {
    makeOpenSoundingOf(*w.family);
    reread(*w.family, w.headless, otherUnit(w.unit));
  }
  for (const Written& w : written_) EXPECT_EQ(rereadAsOffered(w, w.file), w.unit) << w.family->dialog;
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
    commandTo(kExportFlatData, soundingWindow(), written);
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
  for (int i = 1; i <= s.NumPoints; ++i) EXPECT_EQ(static_cast<float>(rows[static_cast<std::size_t>(i - 1)][3]), s.SVOLT(i, 1));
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
    commandTo(kExportSynthetics, soundingWindow(), file("NONE.DAT"));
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

// Read as a person's script reads the file: split at the commas, the second field under "Layered
// Fit", the third under "Smooth Fit", blank where the sounding has no such model.
TEST_F(FlatDataSession, FitErrorsOfTheSevenSoundingsStandUnderTheirModelsHeading) {
  // MET5 with a smooth model and no layered one, Aung San without its smooth model: a column each
  // left blank.
  const int onlySmooth = testing_support::soundingNamed(shell().Database, "MET5");
  const int onlyLayered = testing_support::soundingNamed(shell().Database, "Aung San");
  shell().Database.Twins(onlySmooth).ResponseValid = kTrue;
  shell().Database.Twins(onlySmooth).MisfitPercent = 4.25f;
  shell().Database.Soundings(onlySmooth).ResponseValid = kFalse;
  shell().Database.Twins(onlyLayered).ResponseValid = kFalse;
  commandTo(kExportFitErrors, kRootWindow, file("FIT.TXT"));
  std::ifstream in(file("FIT.TXT"), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "DATASET                        Layered Fit Smooth Fit");
  const auto fields = [](const std::string& line) {
    std::vector<std::string> out;
    std::istringstream text(line);
    for (std::string field; std::getline(text, field, ',');) out.push_back(field);
    return out;
  };
  const auto blank = [](const std::string& field) { return field.find_first_not_of(' ') == std::string::npos; };
  for (int k = 1; k <= 7; ++k) {
    open(k);
    const SoundingRecord& s = shell().WorkSounding;
    const SoundingRecord& t = shell().WorkTwin;
    const std::string& line = lines[static_cast<std::size_t>(k)];
    SCOPED_TRACE(line);
    const std::vector<std::string> f = fields(line);
    ASSERT_EQ(f.size(), 3u) << "every line has both columns";
    EXPECT_EQ(f[0], std::string(s.SoundingName.view()));
    for (const auto& [field, record] : {std::pair{f[1], &s}, std::pair{f[2], &t}}) {
      if (isTrue(record->ResponseValid)) {
        EXPECT_NEAR(std::stod(field), record->MisfitPercent, 0.005);
      } else {
        EXPECT_TRUE(blank(field)) << "[" << field << "]";
      }
    }
  }
  EXPECT_TRUE(blank(fields(lines[static_cast<std::size_t>(onlySmooth)])[1]));
  EXPECT_TRUE(blank(fields(lines[static_cast<std::size_t>(onlyLayered)])[2]));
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

  // Cancel in the window leaves the working sounding its response and gives nothing to the others.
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
