// File > Import > ASCII Data File > MT/CSMT Data through the program's own loop on the example
// database, the dialogs answered as a person answers them: the real EDI files of three stations
// of one profile imported as new soundings, their invariant curves inverted with error bars from a
// layered start; and a RES file through 40271.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/state_common.h"
#include "data/model_record.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kImportEdi = 40040;
constexpr int kImportRes = 40271;
constexpr int kRotationDialog = 132;
constexpr int kInvariantButton = 1146;
constexpr float kLeastRhoError = 5.0f;     // percent
constexpr float kLeastPhaseError = 1.43f;  // degrees: the same relative error of |Z|

// The misfit in units of the error bars, sqrt(mean((residual / error)^2)): apparent resistivity
// as the log of the ratio against the log of (1 + error), phase in degrees.
double normalisedMisfit(const SoundingRecord& s) {
  double sum = 0.0;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const double rho = std::log10(static_cast<double>(s.SVOLT(i, 1) / s.VOLTS(i, 1))) /
                       std::log10(1.0 + static_cast<double>(s.UVOLTS(i, 1)) / 100.0);
    const double phase = static_cast<double>((s.SVOLT(i, 2) - s.VOLTS(i, 2)) / s.UVOLTS(i, 2));
    sum += rho * rho + phase * phase;
  }
  return std::sqrt(sum / (2.0 * s.NumPoints));
}

class MtImportSession : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(examples / "EXAMPLES.OVP", session.folder() / "EXAMPLES.OVP");
    // The files are read from the session's folder: the program works on in the folder a file was
    // chosen from and saves its database there.
    for (const char* station : {"pb23c", "pb25c", "pb27c"}) {
      const std::string name = std::string(station) + ".edi";
      fs::copy_file(mtFixtures / name, samples / name);
    }
    ASSERT_TRUE(session.start());
    ASSERT_EQ(session.shell().Database.NumSoundings, 7);
  }

  // Runs the command on the file: the open sounding's changes kept when asked, set 1 kept in the
  // set question (EDI), the invariant chosen.
  void import(int command, const fs::path& file, bool keepOpenSounding = false) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    if (keepOpenSounding) script.next().press(testing_support::kYes);  // "Save Changes To"
    if (command == kImportEdi) script.next().press(kDialogButtonOk);  // "sequence number of data to read:"
    script.whileShown(kRotationDialog).press(kInvariantButton).press(kDialogButtonOk);
    session.command(command, kRootWindow);
  }

  const fs::path examples = fs::absolute("../examples");
  const fs::path mtFixtures = fs::absolute("fixtures/samples/mt");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  const fs::path samples = session.folder();
};

TEST_F(MtImportSession, ThreeStationsAreImportedAndTheirInvariantsInvertWithinTheirErrors) {
  Shell& shell = session.shell();
  for (const std::string station : {"pb23c", "pb25c", "pb27c"}) {
    SCOPED_TRACE(station);
    const int before = shell.Database.NumSoundings;
    import(kImportEdi, samples / (station + ".edi"), station != "pb23c");
    ASSERT_FALSE(shell.Cancelled);
    ASSERT_EQ(shell.Database.NumSoundings, before + 1);
    EXPECT_EQ(stateCommon().OpenSounding, before + 1);
    SoundingRecord& s = shell.WorkSounding;
    EXPECT_EQ(s.SoundingName.trimmed(), station + "Inv");
    EXPECT_EQ(s.DataType.trimmed(), kMagnetotelluricData);
    ASSERT_EQ(s.NumPoints, 43);
    // Errors floored as an interpreter floors them, then the estimated model fitted with them.
    for (int i = 1; i <= s.NumPoints; ++i) {
      s.UVOLTS(i, 1) = std::max(s.UVOLTS(i, 1), kLeastRhoError);
      s.UVOLTS(i, 2) = std::max(s.UVOLTS(i, 2), kLeastPhaseError);
    }
    s.WeightMisfit = kTrue;
    // A uniform five-layer start at the curve's mean resistivity (the layered estimate serves DC).
    double logSum = 0.0;
    for (int i = 1; i <= s.NumPoints; ++i) logSum += std::log10(static_cast<double>(s.VOLTS(i, 1)));
    const auto mean = static_cast<float>(std::pow(10.0, logSum / s.NumPoints));
    ModelRecord start;
    start.NumLayers = 5;
    start.PropsPerLayer = 1;
    start.NumParams = 9;
    for (auto* array : {&start.PAR, &start.PARU, &start.PARD}) ASSERT_TRUE(array->allocate(9));
    for (auto* array : {&start.LFIX, &start.LMTP}) ASSERT_TRUE(array->allocate(9, 1, 1, kFalse));
    const float values[] = {mean, mean, mean, mean, mean, 100.0f, 300.0f, 1000.0f, 3000.0f};
    for (int p = 1; p <= 9; ++p) start.PAR(p) = values[p - 1];
    ASSERT_EQ(PutModel(s, start), 0);
    session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    ASSERT_EQ(s.ResponseValid, kTrue);
    const double chi = normalisedMisfit(s);
    EXPECT_GT(chi, 0.2);  // field data no layered model fits exactly
    // pb27c's invariant is not reached by a layered earth as closely (its modes part widely).
    EXPECT_LE(chi, station == "pb27c" ? 2.0 : 1.5) << "RMS " << s.MisfitPercent << " %";
    std::printf("%s: normalised misfit %.3f, RMS %.2f %%\n", station.c_str(), chi, static_cast<double>(s.MisfitPercent));
  }
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
}

TEST_F(MtImportSession, ACancelledRotationAddsNothingAndAResFileImportsThrough40271) {
  Shell& shell = session.shell();
  StandardDialogScript files;
  files.chooseFiles({(samples / "pb23c.edi").string()});
  DialogScript script;
  script.next().press(kDialogButtonOk);
  script.whileShown(kRotationDialog).press(kDialogButtonCancel);
  session.command(kImportEdi, kRootWindow);
  EXPECT_TRUE(shell.Cancelled);
  EXPECT_EQ(shell.Database.NumSoundings, 7);

  testing_support::TemporaryFolder folder;
  const fs::path res = folder.path() / "SITE12.RES";
  testing_support::writeWholeFile(res, "ST D:20010203 XX E:431000.5 N:6512000. Z:12.5 AA BB A:0\n"
                                        "1.0000E+02          1.0000E+02    45.000          1.2000E+02    46.000\n\n\n"
                                        "1.0000E+01          1.1000E+02    44.000          1.3000E+02    45.000\n\n\n"
                                        "1.0000E+00          1.2000E+02    43.000          1.4000E+02    44.000\n");
  import(kImportRes, res);
  ASSERT_FALSE(shell.Cancelled);
  ASSERT_EQ(shell.Database.NumSoundings, 8);
  EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), "SITE12Inv");
  EXPECT_FLOAT_EQ(shell.WorkSounding.Easting, 431000.5f);
  EXPECT_EQ(shell.WorkSounding.NumPoints, 3);
}

}  // namespace
}  // namespace orva
