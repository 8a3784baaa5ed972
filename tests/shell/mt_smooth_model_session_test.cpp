// Calculate > Estimate Smooth Model of an MT sounding through the program's own loop, as an
// interpreter runs it on an EDI file: File > Import > ASCII Data File > MT/CSMT Data with the xy
// curve kept (Use Error Bars is ticked by the file's errors), Estimate Smooth Model with the
// Starting Smooth Model dialog answered (Occam's Inversion ticked, 20 layers from 50 m to 50 km at
// 100 ohm-m), then
// Calculate > Inverse... > Multiple Iterations, which fits the layered model and leaves the smooth
// one as it is. The smooth fit iterates by the layered fits' triple (up to 9 iterations), not by the
// 3 of the staged passes of a DC-with-IP fit:
// - a synthetic sounding of a 4-layer earth with 2 % noise, its errors in its file, is fitted to
//   within 1.5 of its error bars and shows the layers;
// - three stations of a real survey: the smooth model fits each curve as closely as a 4-layer model
//   fitted to it by Multiple Iterations;
// - every curve (xy and yx) of the real sample files: the smooth model's RMS misfit is within a fifth
//   of a 4-layer model's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/forward/mt_closed_form.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/edi_blocks.h"
#include "tests/support/mt_fit_measures.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::normalisedMisfit;

// The Starting Smooth Model dialog's fields.
using testing_support::kSmoothMinimumDepthField;
using testing_support::kSmoothMaximumDepthField;
using testing_support::kSmoothStartingValueField;
using testing_support::kSmoothLayerCountField;
using testing_support::kSmoothOccamBox;

// The 4-layer earth of the synthetic sounding: resistivities (ohm-m) and thicknesses (m).
const std::vector<double> kEarthResistivity = {100.0, 10.0, 1000.0, 30.0};
const std::vector<double> kEarthThickness = {300.0, 1000.0, 5000.0};
// 31 frequencies, five a decade from 1 kHz down to 1 mHz.
constexpr int kFrequencies = 31;
constexpr double kHighestFrequency = 1000.0;  // Hz
constexpr double kFrequenciesPerDecade = 5.0;
// The noise: apparent resistivities scattered by 2 %, phases by the same relative error of the
// impedance (1 %, 0.573 degrees); the file's error bars are these standard deviations.
constexpr double kRhoNoise = 0.02;
constexpr double kPhaseNoiseDegrees = 0.5 * kRhoNoise * 180.0 / std::numbers::pi;
constexpr std::uint32_t kNoiseSeed = 20240517u;

// Standard normal deviates by Box and Muller from the Mersenne twister, whose sequence the
// standard fixes (its distributions it does not), so the file is the same everywhere.
class NormalDeviates {
 public:
  double next() {
    const double u1 = uniform();
    const double u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
  }

 private:
  double uniform() { return (static_cast<double>(bits_()) + 0.5) / 4294967296.0; }
  std::mt19937 bits_{kNoiseSeed};
};

// The EDI file of the synthetic sounding: resistivities and phases with their errors, the same in
// both modes (a 1-D earth).
std::string syntheticEdiFile() {
  NormalDeviates noise;
  testing_support::MtCurve curve;
  for (int k = 0; k < kFrequencies; ++k) {
    const double f = kHighestFrequency * std::pow(10.0, -k / kFrequenciesPerDecade);
    const testing_support::ClosedFormMt exact = testing_support::closedFormMt(kEarthResistivity, kEarthThickness, f);
    curve.frequency.push_back(f);
    curve.rho.push_back(exact.rho * (1.0 + kRhoNoise * noise.next()));
    curve.rhoError.push_back(kRhoNoise * curve.rho.back());
    curve.phase.push_back(exact.phase + kPhaseNoiseDegrees * noise.next());
    curve.phaseError.push_back(kPhaseNoiseDegrees);
  }
  return testing_support::ediSite("DATAID=\"SYN4\"\nLAT=-30.2\nLONG=139.7\nELEV=100\n", curve);
}

// The boundary depths of the smooth model (m): 19 from 50 m on, a factor 1000^(1/19) apart.
double smoothBoundary(int k) { return 50.0 * std::pow(1000.0, (k - 1) / 19.0); }

class MtSmoothModelSession : public ::testing::Test {
 protected:
  // A session on a copy of the example database with the file beside it, one of its curves (the
  // Choose MT Rotation dialog's button: xy, yx) imported.
  void importCurve(const fs::path& file, int curveButton) {
    session_ = nullptr;  // the session before gives the working folder back first
    session_ = std::make_unique<testing_support::ScriptedSession>(std::vector<std::string>{"EXAMPLES.OVP"});
    fs::copy_file(examples_ / "EXAMPLES.OVP", session_->folder() / "EXAMPLES.OVP");
    const fs::path copy = session_->folder() / file.filename();
    fs::copy_file(file, copy);
    ASSERT_TRUE(session_->start());
    StandardDialogScript files;
    files.chooseFiles({copy.string()});
    session_->dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read:"
    session_->dialogs.whileShown(testing_support::kRotationDialog)
        .press(curveButton)
        .press(kDialogButtonOk);
    session_->command(testing_support::kImportEdi, kRootWindow);
    ASSERT_FALSE(session_->shell().Cancelled);
    ASSERT_GT(stateCommon().SoundingWindow, 0);
  }

  void importXy(const fs::path& file) { importCurve(file, testing_support::kXyRotationButton); }

  // Estimate Smooth Model as the interpreter answers its dialog, with the file's error bars (Use
  // Error Bars ticked by the import).
  void estimateSmoothModel() {
    const int window = stateCommon().SoundingWindow;
    ASSERT_TRUE(isTrue(twin().WeightMisfit)) << "the smooth fit weighs by the error bars";
    ASSERT_FALSE(isTrue(twin().OccamSwitch));
    session_->dialogs.whileShown(testing_support::kSmoothStartingDialog)
        .press(kSmoothOccamBox)
        .type(kSmoothLayerCountField, "20")
        .type(kSmoothMinimumDepthField, "50")
        .type(kSmoothMaximumDepthField, "50000")
        .type(kSmoothStartingValueField, "100")
        .press(kDialogButtonOk);
    session_->command(testing_support::kEstimateSmoothModel, window);
    ASSERT_TRUE(isTrue(twin().OccamSwitch));
    ASSERT_EQ(twin().NumLayers, 20);
    ASSERT_TRUE(isTrue(twin().ResponseValid));
    std::printf("%s: smooth model %.2f %% RMS, normalised misfit %.3f\n",
                std::string(twin().SoundingName.trimmed()).c_str(), static_cast<double>(twin().MisfitPercent),
                normalisedMisfit(twin()));
  }

  // Multiple Iterations of the layered model; the smooth model stays as it is.
  void iterateLayeredModel() {
    const std::vector<float> smooth(&twin().PAR(1), &twin().PAR(1) + twin().NumParams);
    session_->command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    EXPECT_TRUE(isTrue(session_->shell().WorkSounding.ResponseValid));
    EXPECT_EQ(std::vector<float>(&twin().PAR(1), &twin().PAR(1) + twin().NumParams), smooth);
  }

  // A 4-layer model of the curve's mean apparent resistivity (boundaries 300, 1000 and 3000 m)
  // fitted to the same points with the same error bars by Multiple Iterations.
  SoundingRecord& fitFourLayerModel() {
    SoundingRecord& s = session_->shell().WorkSounding;
    const float mean = testing_support::meanApparentResistivity(s);
    EXPECT_EQ(PutModel(s, testing_support::uniformLayeredModel(mean, {300.0f, 1000.0f, 3000.0f})), 0);
    s.WeightMisfit = kTrue;
    iterateLayeredModel();
    std::printf("%s: 4-layer model %.2f %% RMS, normalised misfit %.3f\n", std::string(s.SoundingName.trimmed()).c_str(),
                static_cast<double>(s.MisfitPercent), normalisedMisfit(s));
    return s;
  }

  SmoothTwin& twin() { return session_->shell().WorkTwin; }

  const fs::path examples_ = fs::absolute("../examples");
  const fs::path mtSamples_ = fs::absolute("fixtures/samples/mt");
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(MtSmoothModelSession, ASyntheticFourLayerSoundingIsFittedWithinItsErrorsAndShowsItsLayers) {
  testing_support::TemporaryFolder folder;
  const fs::path file = folder.path() / "SYN4.edi";
  testing_support::writeWholeFile(file, syntheticEdiFile());
  importXy(file);
  estimateSmoothModel();
  // The true model fits to about 1; a fit stopped after 3 iterations was near 2.
  EXPECT_LE(normalisedMisfit(twin()), 1.5);
  // Layers well inside the top layer and inside the conductor within a factor 2 of the truth (the
  // resistive third layer is seen by its thickness-resistivity product only, the basement little).
  for (int layer = 1; layer <= 20; ++layer) {
    const double top = layer == 1 ? 0.0 : smoothBoundary(layer - 1);
    const double bottom = smoothBoundary(layer);
    const double truth = bottom < 250.0 ? kEarthResistivity[0] : (top > 350.0 && bottom < 1250.0 ? kEarthResistivity[1] : 0.0);
    if (truth == 0.0) continue;
    SCOPED_TRACE(layer);
    EXPECT_GT(twin().PAR(layer), truth / 2.0);
    EXPECT_LT(twin().PAR(layer), truth * 2.0);
  }
  iterateLayeredModel();
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{});
}

TEST_F(MtSmoothModelSession, RealStationsAreFittedAsCloselyAsByAFourLayerModel) {
  for (const char* station : {"pb23c", "pb25c", "pb27c"}) {
    SCOPED_TRACE(station);
    importXy(mtSamples_ / (std::string(station) + ".edi"));
    estimateSmoothModel();
    const double smooth = normalisedMisfit(twin());
    const double layered = normalisedMisfit(fitFourLayerModel());
    // A smooth fit stopped after 3 iterations was 10 to 40 % further from the data than this.
    EXPECT_LE(smooth, 1.05 * layered);
    EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{});
  }
}

// Every curve of the real sample files: pb23c, pb25c and pb27c (43 frequencies, 78 Hz to 4.6 mHz),
// tf_edi_cgg (73, 825 Hz to 0.83 mHz) and tf_edi_empower (98, 10 kHz to 0.34 mHz), xy and yx. The
// smooth fit stopped at 37.4 % RMS on tf_edi_cgg xy where the 4-layer model reached 15.0 %: Occam's
// damping search stopped where its trials a decade apart were flat, and the iteration gained too
// little to go on. (tf_edi_rho_only, a sea-floor site of about 0.3 ohm-m at its highest frequencies,
// fits with neither model: 139 % and 615 % RMS on xy.)
TEST_F(MtSmoothModelSession, EveryRealCurveIsFittedWithinAFifthOfTheRmsOfAFourLayerModel) {
  constexpr double kWithinAFifth = 1.2;
  constexpr double kTarget = 1.0;  // percent, the first triple's target
  const int curves[] = {testing_support::kXyRotationButton, testing_support::kYxRotationButton};
  for (const char* station : {"pb23c", "pb25c", "pb27c", "tf_edi_cgg", "tf_edi_empower"}) {
    for (const int curve : curves) {
      SCOPED_TRACE(std::string(station) + (curve == testing_support::kXyRotationButton ? " xy" : " yx"));
      importCurve(mtSamples_ / (std::string(station) + ".edi"), curve);
      estimateSmoothModel();
      const double smooth = twin().MisfitPercent;
      const double layered = fitFourLayerModel().MisfitPercent;
      EXPECT_TRUE(smooth <= kWithinAFifth * layered || smooth < kTarget) << smooth << " % against " << layered << " %";
      EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace orva
