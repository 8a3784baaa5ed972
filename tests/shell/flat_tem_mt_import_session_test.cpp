// File > Import > ASCII Data File > TEM Data, MT/CSMT Data and the other time-series and
// amplitude/phase imports through the program's own loop on the example database, the dialogs
// answered by script: the coincident-loop files of the example TEM soundings read as the instrument
// wrote them, compared with their twins and inverted from the examples' starting model; the MT
// table aushield.dat refused as log10 and read in ohm-m, then inverted with its error bars; and
// every other command reaching its dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/diagnostics.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/parameter_arrays.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "forward/solver_context.h"
#include "forward/tem_rhoa.h"
#include "inversion/forward_routine_table.h"
#include "shell/shell.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/tem_fast_gates.h"
#include "tests/support/layered_model.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::FileGate;
using testing_support::fileGates;

using testing_support::kImportTem;
using testing_support::kImportHFieldTem;
constexpr int kImportMt = 40064;
constexpr int kImportLoop = 40168;
constexpr int kImportMarineTem = 40177;
constexpr int kImportMarineFem = 40178;
constexpr int kImportBoreholeTem = 40218;

constexpr int kNewTemDialog = 163;
using testing_support::kTemColumnsDialog;
constexpr int kHTemColumnsDialog = 275;
using testing_support::kFileOpen;
using testing_support::kFileSaveAs;
using testing_support::kMtColumnsDialog;
constexpr int kAmplitudeColumnsDialog = 229;
using testing_support::kLoopEntryDialog;
constexpr int kSweepGrid = 1219;


class FlatTemMtImportSession : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(examples / "EXAMPLES.OVP", session.folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session.start());
  }

  // Runs a command with the file chosen and the dialogs answered: first the question about the
  // open sounding (No) when one is open, then each answer in order.
  void importWith(int command, const fs::path& file, const std::function<void(DialogScript&)>& answers) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    if (stateCommon().OpenSounding > 0) script.next().press(testing_support::kNo);
    answers(script);
    session.command(command, kRootWindow);
    shown_ = script.shown();
  }

  // The working sounding holds the truth's response as its data; inverted from the start, it fits
  // below the misfit (%) with every parameter within a tenth of the model's.
  void expectReadAndInvertedBack(const SoundingRecord& truth, const std::vector<float>& model,
                                 const std::vector<float>& start, float misfit) {
    Shell& shell = session.shell();
    SoundingRecord& s = shell.WorkSounding;
    for (int i = 1; i <= s.NumPoints; ++i) EXPECT_FLOAT_EQ(s.VOLTS(i, 1), truth.SVOLT(i, 1)) << "point " << i;
    shell.InversionParameters = InversionControls{0.999f, 0.01f, 30};
    ASSERT_EQ(PutModel(s, testing_support::layeredModel(start)), 0);
    session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    ASSERT_TRUE(isTrue(s.ResponseValid));
    EXPECT_LT(s.MisfitPercent, misfit);
    for (std::size_t k = 0; k < model.size(); ++k) {
      EXPECT_NEAR(s.PAR(static_cast<int>(k + 1)), model[k], 0.1f * model[k]) << "parameter " << k + 1;
    }
  }

  std::vector<int> dialogsShown() const {
    std::vector<int> ids;
    for (const DialogScript::Shown& s : shown_) ids.push_back(s.dialog);
    return ids;
  }

  const fs::path examples = fs::absolute("../examples");
  const fs::path samples = fs::absolute("fixtures/samples");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  std::vector<DialogScript::Shown> shown_;
};

TEST_F(FlatTemMtImportSession, MetzabokFilesReadAsWrittenMatchTheirTwinsAndInvert) {
  struct Case {
    const char* file;
    const char* twin;
    float waterDepth;  // MET_TEM_coordinates.txt
  };
  for (const Case c : {Case{"met1_txt.tem", "MET1", 14.5f}, Case{"met5_txt.tem", "MET5", 17.1f},
                       Case{"met10_txt.tem", "MET10", 16.7f}, Case{"met20_txt.tem", "MET20", 10.8f}}) {
    SCOPED_TRACE(c.file);
    Shell& shell = session.shell();
    const fs::path file = examples / "sources" / c.file;
    const bool rowsInForce = stateCommon().FirstRow > 0;  // the boxes as the last import left them
    importWith(kImportTem, file, [&](DialogScript& d) {
      d.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);  // coincident loop, V/A, us
      DialogScript& columns = d.whileShown(kTemColumnsDialog);
      if (!rowsInForce) columns.press(1046).press(1048);
      columns.type(1047, "17").type(1049, "36").type(1222, "2").type(1223, "3").press(kDialogButtonOk);
      // The data shown for checking: the 20.3 m loop and the sweep as the instrument ran it.
      d.whileShown(kLoopEntryDialog)
          .cell(kSweepGrid, 2, 1, "10")
          .cell(kSweepGrid, 3, 1, "0")
          .type(1227, "20.3")
          .type(1228, "20.3")
          .press(kDialogButtonOk);
    });
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    const int k = shell.Database.NumSoundings;
    EXPECT_EQ(stateCommon().OpenSounding, k);
    SoundingRecord& imported = shell.WorkSounding;
    const SoundingRecord& twin = shell.Database.Soundings(testing_support::soundingNamed(shell.Database, c.twin));
    EXPECT_EQ(imported.SoundingName.trimmed(), fs::path(c.file).stem().string());
    EXPECT_TRUE(sameDataType(imported.DataType, kCoincidentLoopTEM));
    ASSERT_EQ(imported.NumPoints, 20);
    EXPECT_EQ(imported.LoopSizeX, 20.3f);

    // Gates 9 to 28, each equal to the twin's gate of that time.
    const std::vector<FileGate> gates = fileGates(file);
    ASSERT_EQ(gates.size(), 32u);
    int matched = 0;
    for (int j = 1; j <= imported.NumPoints; ++j) {
      const FileGate& g = gates[static_cast<std::size_t>(j + 7)];
      EXPECT_FLOAT_EQ(imported.TIME(j, 1), static_cast<float>(g.time / 1000.0)) << "gate " << j + 8;
      EXPECT_EQ(imported.VOLTS(j, 1), static_cast<float>(g.value)) << "gate " << j + 8;
      for (int i = 1; i <= twin.NumPoints; ++i) {
        if (std::fabs(twin.TIME(i, 1) - imported.TIME(j, 1)) > 1e-6f * imported.TIME(j, 1)) continue;
        EXPECT_EQ(twin.VOLTS(i, 1), imported.VOLTS(j, 1)) << "gate " << j + 8;
        ++matched;
      }
    }
    EXPECT_EQ(matched, 20);

    // The late-time apparent resistivity the sounding window plots: the file's Res column.
    std::vector<float> rhoa(static_cast<std::size_t>(imported.NumPoints));
    TemRhoA(imported.TIME.values(), imported.VOLTS.values(), rhoa, imported.LoopSizeX, imported.NumPoints, imported, true);
    for (int j = 1; j <= imported.NumPoints; ++j) {
      const FileGate& g = gates[static_cast<std::size_t>(j + 7)];
      if (g.value <= 0.0) continue;
      EXPECT_NEAR(rhoa[static_cast<std::size_t>(j - 1)], g.rhoa, 0.005 * g.rhoa) << "gate " << j + 8;
    }

    // The gates within their error masked, as the examples mask them; then from the examples'
    // start (the water held over two layers of 10 ohm-m) to a fit as good as the twin's.
    for (int j = 1; j <= imported.NumPoints; ++j) {
      const FileGate& g = gates[static_cast<std::size_t>(j + 7)];
      imported.LMASK(j, 1) = toLogical(g.value <= g.error);
    }
    ASSERT_EQ(PutModel(imported, testing_support::layeredModel({10.0f, 10.0f, 10.0f, c.waterDepth, 30.0f}, {4})), 0);
    session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    ASSERT_TRUE(isTrue(imported.ResponseValid));
    EXPECT_EQ(imported.PAR(4), c.waterDepth);
    EXPECT_LE(imported.Misfit, 1.5f * testing_support::fitNow(twin)) << "twin " << testing_support::fitNow(twin);
  }
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
}

TEST_F(FlatTemMtImportSession, AushieldIsRefusedAsLog10AndInvertsInOhmMetres) {
  Shell& shell = session.shell();
  const fs::path table = samples / "aushield.dat";
  const auto answerMt = [](DialogScript& d) {
    d.whileShown(257).press(1503).press(kDialogButtonOk);
    d.whileShown(kMtColumnsDialog)
        .type(1133, "1")
        .type(1169, "2")
        .type(1170, "3")
        .type(1168, "4")
        .type(1171, "5")
        .press(1185)
        .press(kDialogButtonOk);
  };
  const int before = shell.Database.NumSoundings;
  importWith(kImportMt, table, answerMt);
  EXPECT_TRUE(shell.Cancelled);
  EXPECT_EQ(shell.Database.NumSoundings, before);
  ASSERT_FALSE(session.boxTexts().empty());
  EXPECT_EQ(session.boxTexts().back(),
            "Line 23 of aushield.dat: the apparent resistivity is not above 0. Nothing was imported.");

  // Period, 10^rho, 100 (10^sigma - 1), phase and its error: the program's log10(1 + e/100) gives
  // sigma back.
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);
  std::ostringstream converted;
  converted.imbue(std::locale::classic());
  converted.precision(9);
  std::vector<double> periods;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    double period = 0, rho = 0, sigma = 0, phase = 0, phaseError = 0;
    words >> period >> rho >> sigma >> phase >> phaseError;
    periods.push_back(period);
    converted << period << '\t' << std::pow(10.0, rho) << '\t' << 100.0 * (std::pow(10.0, sigma) - 1.0) << '\t'
              << phase << '\t' << phaseError << "\r\n";
  }
  const fs::path ohmMetres = session.folder() / "AUSHIELD.DAT";
  std::ofstream(ohmMetres, std::ios::binary) << converted.str();
  importWith(kImportMt, ohmMetres, [&](DialogScript& d) {
    d.whileShown(257).press(1503).press(kDialogButtonOk);
    d.whileShown(kMtColumnsDialog).press(kDialogButtonOk);  // the columns and Period as last time
  });
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  EXPECT_EQ(shell.Database.NumSoundings, before + 1);
  SoundingRecord& mt = shell.WorkSounding;
  ASSERT_EQ(mt.NumPoints, 23);
  EXPECT_TRUE(sameDataType(mt.DataType, kMagnetotelluricData));
  EXPECT_TRUE(isTrue(mt.WeightMisfit));
  for (int j = 1; j <= 23; ++j) EXPECT_FLOAT_EQ(mt.TIME(j, 1), static_cast<float>(1.0 / periods[static_cast<std::size_t>(j - 1)]));

  ASSERT_EQ(PutModel(mt, testing_support::layeredModel({30.0f, 30.0f, 30.0f, 30.0f, 300.0f, 3000.0f, 30000.0f})), 0);
  session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  ASSERT_TRUE(isTrue(mt.ResponseValid));
  // The misfit normalised by the error bars: log10 rhoa by log10(1 + e/100), phase by its error.
  double squares = 0.0;
  for (int j = 1; j <= 23; ++j) {
    const double rhoSigma = std::log10(1.0 + double{mt.UVOLTS(j, 1)} / 100.0);
    const double rho = (std::log10(double{mt.SVOLT(j, 1)}) - std::log10(double{mt.VOLTS(j, 1)})) / rhoSigma;
    const double phase = double{mt.SVOLT(j, 2) - mt.VOLTS(j, 2)} / double{mt.UVOLTS(j, 2)};
    squares += rho * rho + phase * phase;
  }
  EXPECT_LE(std::sqrt(squares / 46.0), 1.5);
}

// An imported sounding saved with the database and opened again is the sounding read.
TEST_F(FlatTemMtImportSession, AnImportedTemSoundingSavesAndOpensUnchanged) {
  Shell& shell = session.shell();
  importWith(kImportTem, examples / "sources" / "met10_txt.tem", [](DialogScript& d) {
    d.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);
    d.whileShown(kTemColumnsDialog).type(1222, "2").type(1223, "3").press(1410).type(1411, "5").press(kDialogButtonOk);
    d.whileShown(kLoopEntryDialog).type(1227, "20.3").type(1228, "20.3").press(kDialogButtonOk);
  });
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  const SoundingRecord imported = shell.WorkSounding;
  const int k = shell.Database.NumSoundings;
  ASSERT_EQ(imported.NumPoints, 11);  // five per decade

  const fs::path saved = session.folder() / "ROUND.OVP";
  StandardDialogScript files;
  files.chooseFiles({saved.string()});
  DialogScript store;
  store.next().press(testing_support::kYes);  // store the open sounding first
  ASSERT_TRUE(session.choose(kFileSaveAs, kRootWindow));
  files.chooseFiles({saved.string()});
  session.closeProfileWindow();
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  ASSERT_EQ(shell.Database.NumSoundings, k);
  const SoundingRecord& reopened = shell.Database.Soundings(k);
  ASSERT_EQ(reopened.NumPoints, imported.NumPoints);
  EXPECT_EQ(reopened.NumSweeps, imported.NumSweeps);
  for (int j = 1; j <= imported.NumPoints; ++j) {
    EXPECT_EQ(reopened.TIME(j, 1), imported.TIME(j, 1)) << j;
    EXPECT_EQ(reopened.VOLTS(j, 1), imported.VOLTS(j, 1)) << j;
  }
  EXPECT_EQ(reopened.NSET(1), imported.NSET(1));
  EXPECT_EQ(reopened.LoopSizeX, 20.3f);

  // Saved again as it was opened (under its own name: the file holds it), it is the same file byte
  // for byte.
  const fs::path again = session.folder() / "again" / "ROUND.OVP";
  fs::create_directories(again.parent_path());
  files.chooseFiles({again.string()});
  ASSERT_TRUE(session.choose(kFileSaveAs, kRootWindow));
  const std::string first = testing_support::fileContent(saved);
  const std::string second = testing_support::fileContent(again);
  const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  EXPECT_TRUE(first == second) << "sizes " << first.size() << " and " << second.size() << ", first difference at byte "
                               << (differ.first - first.begin());
}

// A marine time series the marine solver computes for 800 m of 1 ohm-m over 20 ohm-m, written as two
// columns, read through Marine TEM Data and inverted back to its model.
TEST_F(FlatTemMtImportSession, AMarineSeriesOfTheSolverReadsBackToItsModel) {
  Shell& shell = session.shell();
  const std::vector<float> times = {0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 1.0f, 1.5f, 2.0f, 3.0f, 5.0f, 7.0f, 10.0f, 15.0f, 20.0f};
  const fs::path file = session.folder() / "SERIES.DAT";
  const auto writeSeries = [&](const std::function<float(int)>& value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << "time value\r\n";
    for (std::size_t i = 0; i < times.size(); ++i) text << times[i] << '\t' << value(static_cast<int>(i + 1)) << "\r\n";
    std::ofstream(file, std::ios::binary) << text.str();
  };
  const auto importSeries = [&] {
    importWith(kImportMarineTem, file, [](DialogScript& d) {
      d.whileShown(202)
          .press(1340)  // inline E
          .press(1342)  // a time sounding
          .type(1125, "2000")
          .type(1346, "1000")
          .type(1516, "990")
          .type(1519, "1000")
          .type(1347, "0.3")
          .press(kDialogButtonOk);
      d.whileShown(kHTemColumnsDialog).type(1222, "1").type(1223, "2").press(kDialogButtonOk);
    });
  };
  // The sounding as the dialogs make it, with placeholder data, gives the solver its geometry.
  writeSeries([](int) { return 1.0f; });
  importSeries();
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  SoundingRecord truth = shell.WorkSounding;
  ASSERT_EQ(truth.NumPoints, static_cast<int>(times.size()));
  EXPECT_EQ(truth.TIME(3, 2), 2000.0f);
  ASSERT_EQ(PutModel(truth, testing_support::layeredModel({1.0f, 20.0f, 800.0f})), 0);
  CollectedDiagnostics messages;
  ForwardSolverFor(truth)(truth, SolverContext{messages, kDigitalFilterMethod});
  ASSERT_TRUE(messages.reports().empty());

  writeSeries([&](int i) { return truth.SVOLT(i, 1); });
  importSeries();
  ASSERT_FALSE(shell.Cancelled);
  expectReadAndInvertedBack(truth, {1.0f, 20.0f, 800.0f}, {1.3f, 12.0f, 650.0f}, 0.1f);
}

// The surface-to-borehole menus' ASCII Data File: a wire on the surface, the receiver 60 m down a
// borehole; the series the program's own solver gives for a two-layer earth, written as a column
// file, read through the command and inverted back to the earth from a start a third off.
TEST_F(FlatTemMtImportSession, ABoreholeSeriesOfTheSolverReadsBackToItsModel) {
  Shell& shell = session.shell();
  const fs::path file = session.folder() / "BOREHOLE.DAT";
  const auto writeSeries = [&](const SoundingRecord& s, const std::function<float(int)>& value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << "time value\r\n";
    for (int i = 1; i <= s.NumPoints; ++i) text << s.TIME(i, 1) << '\t' << value(i) << "\r\n";
    std::ofstream(file, std::ios::binary) << text.str();
  };
  const auto importSeries = [&] {
    importWith(kImportBoreholeTem, file, [](DialogScript& d) {
      d.whileShown(264)
          .press(1518)  // Hz
          .type(1509, "-300")
          .type(1507, "-400")
          .type(1506, "300")
          .type(1510, "400")
          .type(1520, "-200")
          .type(1521, "700")
          .type(1519, "60")
          .press(kDialogButtonOk);
      d.whileShown(kHTemColumnsDialog).type(1222, "1").type(1223, "2").press(kDialogButtonOk);
    });
  };
  // Sixteen times from 10 us to 10 ms with placeholder values: the sounding as the dialogs make
  // it gives the solver its geometry.
  SoundingRecord times;
  times.NumPoints = 16;
  times.TIME.allocate(16, 1);
  for (int i = 1; i <= 16; ++i) times.TIME(i, 1) = static_cast<float>(1e-5 * std::pow(10.0, (i - 1) / 5.0));
  writeSeries(times, [](int) { return 1.0f; });
  importSeries();
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  SoundingRecord truth = shell.WorkSounding;
  ASSERT_EQ(truth.DataType.view(), kSurfaceBoreholeHz);
  ASSERT_EQ(truth.NumPoints, 16);
  EXPECT_EQ(truth.RxDepth, 60.0f);
  EXPECT_EQ(truth.TxEasting2, 400.0f);
  EXPECT_EQ(truth.Easting, 700.0f);
  ASSERT_EQ(PutModel(truth, testing_support::layeredModel({100.0f, 10.0f, 120.0f})), 0);
  CollectedDiagnostics messages;
  ForwardSolverFor(truth)(truth, SolverContext{messages, kDigitalFilterMethod});
  ASSERT_TRUE(messages.reports().empty());

  const int before = shell.Database.NumSoundings;
  writeSeries(truth, [&](int i) { return truth.SVOLT(i, 1); });
  importSeries();
  ASSERT_FALSE(shell.Cancelled);
  EXPECT_EQ(shell.Database.NumSoundings, before + 1);
  EXPECT_EQ(stateCommon().OpenSounding, shell.Database.NumSoundings) << "the new sounding is the open one";
  expectReadAndInvertedBack(truth, {100.0f, 10.0f, 120.0f}, {70.0f, 14.0f, 80.0f}, 0.5f);
}

// Every other command: its parameters dialog, then the columns dialog of its layout; Cancel there
// ends the command with the database as it was.
TEST_F(FlatTemMtImportSession, EveryImportCommandReachesItsColumnsDialog) {
  struct Case {
    int command;
    int parameters;  // its New Sounding Parameters dialog
    int columns;
    std::vector<std::pair<int, const char*>> typed = {};  // what the parameters dialog needs
  };
  const Case cases[] = {
      {kImportHFieldTem, 271, kHTemColumnsDialog},
      {kImportLoop, 232, kAmplitudeColumnsDialog, {{1419, "100"}, {1417, "50"}}},  // offset, diameter
      {kImportMarineTem, 202, kHTemColumnsDialog},
      {kImportMarineFem, 237, kAmplitudeColumnsDialog, {{1125, "0.25"}, {1346, "1000"}, {1347, "0.3"}}},
      {kImportMt, 257, kMtColumnsDialog},
      {kImportTem, kNewTemDialog, kTemColumnsDialog},
  };
  const fs::path file = session.folder() / "SERIES.DAT";
  std::ofstream(file, std::ios::binary) << "1 10 45 1 0 2\n2 20 40 1 0 2\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const int before = session.shell().Database.NumSoundings;
    importWith(c.command, file, [&](DialogScript& d) {
      DialogScript& parameters = c.parameters == kNewTemDialog ? d.next() : d.whileShown(c.parameters);  // 163 is modal
      for (const auto& [field, text] : c.typed) parameters.type(field, text);
      parameters.press(kDialogButtonOk);
      d.whileShown(c.columns).press(kDialogButtonCancel);
    });
    EXPECT_TRUE(session.shell().Cancelled);
    EXPECT_EQ(session.shell().Database.NumSoundings, before);
    const std::vector<int> ids = dialogsShown();
    EXPECT_NE(std::find(ids.begin(), ids.end(), c.columns), ids.end()) << ::testing::PrintToString(ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), c.parameters), 1) << "asked once";
  }
}

}  // namespace
}  // namespace orva
