// Edit > Data (40044) through the program's own loop on frequency-domain soundings made empty as New
// Sounding leaves them: real field readings typed and pasted into their dialogs, stored by OK as
// typed, then Calculate > Forward (40005) and Calculate > Inverse... > Multiple Iterations (40011)
// on them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/dataentry/point_pick.h"
#include "forward/calc_sbtem.h"
#include "inversion/inverse_stats.h"
#include "platform/qt/native_grid.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/recorded_sounding_window.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "tests/support/sample_lines.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

using testing_support::sampleLines;
using testing_support::ScriptedSession;

constexpr int kEntryEditData = 40044;
constexpr int kEntryMultipleIterations = 40011;

float asFloat(const std::string& text) { return static_cast<float>(std::stod(text)); }

std::string typedNumber(double value) {
  std::ostringstream text;
  text.precision(9);
  text << value;
  return text.str();
}

// The session on a five-sounding database with the sounding window open; the samples found from the
// test's working folder before the session moves to its own.
class EmDataEntrySession : public ::testing::Test {
 protected:
  void SetUp() override {
    samples_ = testing_support::samplesFolder();
    session_ = std::make_unique<ScriptedSession>(std::vector<std::string>{"LINEDB.OVP"});
    testing_support::writeFixtureDatabase("LINEDB", 0, 1);
    ASSERT_TRUE(session_->start());
    session_->key(testing_support::kRightArrowKey, stateCommon().ProfileWindow);
    ASSERT_GT(stateCommon().SoundingWindow, 0);
  }
  Shell& shell() { return session_->shell(); }
  SoundingRecord& working() { return session_->shell().WorkSounding; }

  // The working sounding made empty of the type, as New Sounding leaves it.
  void emptyWorkingSounding(std::string_view type, int components, int abscissae) {
    SoundingRecord& s = working();
    FreeSounding(s, shell().WorkTwin);
    s.SoundingName.assign("ENTERED");
    s.DataType.assign(type);
    s.NumComponents = components;
    s.NumPoints = 0;
    s.NumAbscissae = abscissae;
    s.NumSweeps = 1;
    s.NumShifts = 0;
    s.SoundingMode = 1;
    s.LengthUnit.assign("(meters)");
    int status = 0;
    AllocDataArrays(s, abscissae, components, status);
    ASSERT_EQ(status, 0);
    shareSoundingData(shell().WorkTwin, s);
  }
  // A layered model for the working sounding: the layers' values, then the thicknesses, all free.
  void giveModel(const std::vector<float>& values, const std::vector<float>& thicknesses) {
    SoundingRecord& s = working();
    s.NumLayers = static_cast<int>(values.size());
    s.PropsPerLayer = 1;
    s.NumParams = 2 * s.NumLayers - 1;
    s.UseDepths = kFalse;
    s.PAR.allocate(s.NumParams);
    s.PARU.allocate(s.NumParams);
    s.PARD.allocate(s.NumParams);
    s.LFIX.allocate(s.NumParams, 1, 1, kFalse);
    s.LMTP.allocate(s.NumParams, 1, 1, kFalse);
    for (int j = 1; j <= s.NumLayers; ++j) s.PAR(j) = values[static_cast<std::size_t>(j - 1)];
    for (int j = 1; j < s.NumLayers; ++j) s.PAR(s.NumLayers + j) = thicknesses[static_cast<std::size_t>(j - 1)];
  }
  void editData() { session_->command(kEntryEditData, stateCommon().SoundingWindow); }
  float forward() {
    session_->command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
    return working().MisfitPercent;
  }
  float invert() {
    session_->command(kEntryMultipleIterations, stateCommon().SoundingWindow);
    return working().MisfitPercent;
  }

  std::filesystem::path samples_;
  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(EmDataEntrySession, AConductivityMeterStationTypedIntoItsDialogAndInverted) {
  constexpr int kDialog = 168;
  constexpr int kGrid = 1241;
  const auto lines = sampleLines(samples_ / "expl-transect.csv");
  ASSERT_GE(lines.size(), 2u);
  const std::vector<std::string>& station = lines[1];  // x, y, VCP at 1.48, 2.82, 4.49 m, then HCP
  ASSERT_EQ(station.size(), 8u);
  const std::vector<std::string> spacings = {"1.48", "2.82", "4.49"};
  emptyWorkingSounding(kEmConductivityData, 2, 3);
  DialogScript script;
  DialogScript& answer = script.whileShown(kDialog);
  for (int row = 1; row <= 3; ++row) {
    const auto k = static_cast<std::size_t>(row - 1);
    answer.cell(kGrid, 2, row, "10000")
        .cell(kGrid, 3, row, spacings[k])
        .cell(kGrid, 4, row, "1")
        .cell(kGrid, 5, row, station[2 + k])   // HMD: vertical coplanar coils
        .cell(kGrid, 7, row, station[5 + k]);  // VMD: horizontal coplanar coils
  }
  answer.type(1030, station[0]).type(1031, station[1]).press(kDialogButtonOk);
  testing_support::SoundingWindowDrawings drawings;
  editData();
  EXPECT_TRUE(session_->boxTexts().empty());
  EXPECT_EQ(drawings.redraws(), 1);
  const SoundingRecord& s = working();
  ASSERT_EQ(s.NumPoints, 3);
  EXPECT_EQ(s.SoundingMode, 1);
  double mean = 0;
  float least = 1e30f;
  float most = 0.0f;
  for (int i = 1; i <= 3; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    EXPECT_EQ(s.TIME(i, 1), 10000.0f);
    EXPECT_EQ(s.TIME(i, 2), asFloat(spacings[k]));
    EXPECT_EQ(s.TIME(i, 3), 1.0f);
    EXPECT_EQ(s.VOLTS(i, 1), asFloat(station[2 + k]));
    EXPECT_EQ(s.VOLTS(i, 2), asFloat(station[5 + k]));
    mean += (static_cast<double>(s.VOLTS(i, 1)) + static_cast<double>(s.VOLTS(i, 2))) / 6.0;
    least = std::min({least, s.VOLTS(i, 1), s.VOLTS(i, 2)});
    most = std::max({most, s.VOLTS(i, 1), s.VOLTS(i, 2)});
  }
  EXPECT_TRUE(shell().WorkTwin.VOLTS.sharesStorageWith(s.VOLTS));

  // A two-layer model that starts as a half-space of the mean conductivity (mS/m); three readings of
  // each mode resolve the two conductivities under a boundary kept at 1.5 m.
  giveModel({static_cast<float>(mean), static_cast<float>(mean)}, {1.5f});
  working().LFIX(3) = kTrue;
  const float start = forward();
  const float fitted = invert();
  EXPECT_LT(fitted, start);
  // The conductivity (mS/m) of a layer the readings resolve lies within a factor 5 of the apparent
  // ones: resistivities near 1000 / ECa. The modes disagree (VCP about 40 mS/m, HCP about 13): the
  // deep layer's resolution is about 0.01, and the steps of the fit take it where they lead.
  ASSERT_TRUE(isTrue(working().ResolutionPresent));
  constexpr float kResolved = 0.5f;
  EXPECT_GE(working().RESOLV(packedIndex(1, 1) + 1), kResolved) << "the top layer";
  for (int j = 1; j <= 2; ++j) {
    if (working().RESOLV(packedIndex(j, j) + 1) < kResolved) continue;
    EXPECT_GT(working().PAR(j), least / 5.0f) << "layer " << j;
    EXPECT_LT(working().PAR(j), most * 5.0f) << "layer " << j;
  }
}

TEST_F(EmDataEntrySession, ASlingramStationPastedIntoItsDialogForwardAndInverted) {
  constexpr int kDialog = 129;
  constexpr int kGrid = 1129;
  const std::vector<std::string> frequencies = {"110", "220", "440", "880", "1760", "3520", "7040", "14080", "28160", "56320"};
  std::vector<std::string> station;
  for (const auto& words : sampleLines(samples_ / "example.xyz")) {
    if (words.size() == 22 && words[1] == "5") station = words;
  }
  ASSERT_EQ(station.size(), 22u) << "station Y = 5 m";
  emptyWorkingSounding(kHorizontalCoplanar, 2, 3);
  working().DataUnit.assign("(%)");
  std::string block;  // frequency, in-phase, an empty mask cell, quadrature
  for (std::size_t k = 0; k < frequencies.size(); ++k) {
    block += frequencies[k] + "\t" + station[2 + 2 * k] + "\t\t" + station[3 + 2 * k] + "\r\n";
  }
  platform::setClipboardText(block);
  DialogScript script;
  script.whileShown(kDialog).paste(kGrid, 2, 1).type(1125, "50").type(1126, "1").press(kDialogButtonOk);
  editData();
  EXPECT_TRUE(session_->boxTexts().empty());
  const SoundingRecord& s = working();
  ASSERT_EQ(s.NumPoints, 10);
  for (int i = 1; i <= 10; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    EXPECT_EQ(s.TIME(i, 1), asFloat(frequencies[k]));
    EXPECT_EQ(s.TIME(i, 2), 50.0f);
    EXPECT_EQ(s.TIME(i, 3), 1.0f);
    EXPECT_EQ(s.VOLTS(i, 1), asFloat(station[2 + 2 * k]));
    EXPECT_EQ(s.VOLTS(i, 2), asFloat(station[3 + 2 * k]));
  }
  EXPECT_EQ(stateCommon().LastFemSpacing, 50.0f);

  // A conductive two-layer earth: the in-phase strongly negative at the high frequencies, as read.
  giveModel({10.0f, 1.5f}, {8.0f});
  const float start = forward();
  for (int i = 9; i <= 10; ++i) {
    EXPECT_LT(working().SVOLT(i, 1), -20.0f) << "frequency " << frequencies[static_cast<std::size_t>(i - 1)];
    EXPECT_LT(working().VOLTS(i, 1), -20.0f);
  }
  const float fitted = invert();
  EXPECT_LT(fitted, start);
}

TEST_F(EmDataEntrySession, AnMtSoundingPastedAsASpreadsheetGivesItAndInvertedWithinItsErrors) {
  constexpr int kDialog = 134;
  constexpr int kGrid = 1156;
  // aushield.dat: period, log10 rho and its standard deviation, phase and its standard deviation.
  struct Row {
    double period, log10Rho, sigma, phase, phaseError;
  };
  std::vector<Row> rows;
  for (const auto& words : sampleLines(samples_ / "aushield.dat")) {
    if (words.size() == 5 && words[0] != "#") {
      rows.push_back({std::stod(words[0]), std::stod(words[1]), std::stod(words[2]), std::stod(words[3]), std::stod(words[4])});
    }
  }
  ASSERT_EQ(rows.size(), 23u);
  // As a spreadsheet gives it: frequency 1/T, rho 10^value, error 100 ln10 sigma %, phase and error.
  std::string block;
  std::vector<std::vector<double>> typed;
  for (const Row& r : rows) {
    typed.push_back({1.0 / r.period, std::pow(10.0, r.log10Rho), 100.0 * std::log(10.0) * r.sigma, r.phase, r.phaseError});
    const std::vector<double>& t = typed.back();
    block += typedNumber(t[0]) + "\t" + typedNumber(t[1]) + "\t" + typedNumber(t[2]) + "\t\t" + typedNumber(t[3]) + "\t" + typedNumber(t[4]) + "\r\n";
  }
  emptyWorkingSounding(kMagnetotelluricData, 2, 1);
  platform::setClipboardText(block);
  DialogScript script;
  script.whileShown(kDialog).paste(kGrid, 2, 1).press(kDialogButtonOk);
  editData();
  EXPECT_TRUE(session_->boxTexts().empty());
  const SoundingRecord& s = working();
  ASSERT_EQ(s.NumPoints, 23);
  EXPECT_EQ(s.NumGraphs, 2);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  EXPECT_FALSE(isTrue(s.LOGDAT(2)));
  for (int i = 1; i <= 23; ++i) {
    const std::vector<double>& t = typed[static_cast<std::size_t>(i - 1)];
    EXPECT_FLOAT_EQ(s.TIME(i, 1), static_cast<float>(t[0]));
    EXPECT_FLOAT_EQ(s.VOLTS(i, 1), static_cast<float>(t[1]));
    EXPECT_FLOAT_EQ(s.UVOLTS(i, 1), static_cast<float>(t[2])) << "as typed, not rounded to the F6.0 shown";
    EXPECT_FLOAT_EQ(s.VOLTS(i, 2), static_cast<float>(t[3]));
    EXPECT_FLOAT_EQ(s.UVOLTS(i, 2), static_cast<float>(t[4]));
  }

  // Each plotted point is picked at its page position in its frame, none from 0.1 inch above it.
  for (int c = 1; c <= 2; ++c) {
    const PlotFrame& frame = shell().DataFrames[c - 1];
    for (int i = 1; i <= 23; ++i) {
      const double x = frame.XOrigin + DataToPaperX(s.TIME(i, 1), frame);
      const double y = frame.YOrigin + DataToPaperY(s.VOLTS(i, c), frame);
      const int ix = static_cast<int>(std::lround(x * 1000.0));
      const int iy = static_cast<int>(std::lround(10000.0 - y * 1250.0));
      int point = 0;
      int component = 0;
      PickPoint(ix, iy, working(), frame, point, component);
      EXPECT_EQ(point, i) << "component " << c;
      EXPECT_EQ(component, c) << "point " << i;
      // 126 units are 0.1008 inch: past the tolerance whatever the pointer's rounding (0.0004 inch).
      PickPoint(ix, iy - 126, working(), frame, point, component);
      EXPECT_FALSE(point == i && component == c) << "0.1 inch away, point " << i << " component " << c;
    }
  }

  // A layered inversion weighted by the error bars from a 10 ohm-m half-space cut into four layers.
  giveModel({10, 10, 10, 10}, {300, 1000, 3000});
  working().WeightMisfit = kTrue;
  const float start = forward();
  const float fitted = invert();
  EXPECT_LT(fitted, start);
  int within = 0;
  for (int i = 1; i <= 23; ++i) {
    const Row& r = rows[static_cast<std::size_t>(i - 1)];
    const double rho = std::fabs(std::log10(static_cast<double>(working().SVOLT(i, 1))) - r.log10Rho);
    const double phase = std::fabs(static_cast<double>(working().SVOLT(i, 2)) - r.phase);
    if (rho <= r.sigma && phase <= r.phaseError) ++within;
  }
  EXPECT_GE(within, 16) << "of 23 periods fitted within their errors";
}

TEST_F(EmDataEntrySession, ABoreholeSeriesOfTheProgramsOwnSolverTypedInInvertsBackToItsModel) {
  constexpr int kDialog = 258;
  constexpr int kGrid = 1348;
  // The survey: a wire from (east -400, north -300) to (400, 300), the receiver 60 m down a borehole
  // at (700, -200); 100 ohm-m for 120 m over 10 ohm-m; 16 times from 10 us to 10 ms.
  const std::vector<float> truth = {100.0f, 10.0f, 120.0f};
  SoundingRecord series;
  series.DataType.assign(kSurfaceBoreholeHz);
  series.DataUnit.assign("Amp/M");
  series.SourceMode.assign("STEP OFF");
  series.NumPoints = 16;
  series.NumComponents = 1;
  series.NumAbscissae = 1;
  series.NumLayers = 2;
  series.PropsPerLayer = 1;
  series.NumParams = 3;
  series.TIME.allocate(16, 1);
  series.VOLTS.allocate(16, 1, 1, 1.0f);
  series.SVOLT.allocate(16, 1);
  series.LMASK.allocate(16, 1, 1, kFalse);
  series.PAR.allocate(3);
  for (int j = 1; j <= 3; ++j) series.PAR(j) = truth[static_cast<std::size_t>(j - 1)];
  for (int i = 1; i <= 16; ++i) series.TIME(i, 1) = static_cast<float>(1e-5 * std::pow(10.0, (i - 1) / 5.0));
  series.TxEasting1 = -400.0f;
  series.TxNorthing1 = -300.0f;
  series.TxEasting2 = 400.0f;
  series.TxNorthing2 = 300.0f;
  series.Easting = 700.0f;
  series.Northing = -200.0f;
  series.RxDepth = 60.0f;
  {
    testing_support::CollectingContext context;
    CalcSBTEM(series, context);
  }
  std::string block;
  for (int i = 1; i <= 16; ++i) block += typedNumber(series.TIME(i, 1)) + "\t" + typedNumber(series.SVOLT(i, 1)) + "\r\n";

  emptyWorkingSounding(kSurfaceBoreholeHz, 1, 2);
  working().DataUnit.assign("Amp/M");
  working().LOGDAT = RecordArray<Logical>{};  // new: the log scale follows the step-off source
  platform::setClipboardText(block);
  DialogScript script;
  script.whileShown(kDialog)
      .paste(kGrid, 2, 1)
      .type(1030, "700")
      .type(1031, "-200")
      .type(1519, "60")
      .type(1509, "-300")
      .type(1507, "-400")
      .type(1506, "300")
      .type(1510, "400")
      .press(kDialogButtonOk);
  editData();
  EXPECT_TRUE(session_->boxTexts().empty());
  const SoundingRecord& s = working();
  ASSERT_EQ(s.NumPoints, 16);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  EXPECT_EQ(s.RxDepth, 60.0f);
  EXPECT_EQ(s.TxEasting2, 400.0f);
  for (int i = 1; i <= 16; ++i) EXPECT_FLOAT_EQ(s.VOLTS(i, 1), series.SVOLT(i, 1));

  giveModel({200.0f, 5.0f}, {80.0f});
  const float start = forward();
  const float fitted = invert();
  EXPECT_LT(fitted, 1.0f) << "from " << start;
  for (int j = 1; j <= 3; ++j) {
    const float expected = truth[static_cast<std::size_t>(j - 1)];
    EXPECT_NEAR(working().PAR(j), expected, 0.05f * expected) << "parameter " << j;
  }
}

}  // namespace
}  // namespace orva
