// The joint marine E/H sounding through the program's own loop, in the marine menus (--marine), the
// dialogs answered by script: an inline E and a crossline H data set read by File > Import > ASCII
// Data File > Marine TEM Data (errors in percent, one point of each masked), as time series and as
// offset series ("Spacing Sounding (Geometric)"), joined by File > New > Sounding > Merge E and H
// Soundings. The joint sounding holds each set's values, error bars and masks as its two
// components and, for an offset series, the offsets; it draws the error bars and the offsets on
// its axis, weighs its misfit by the error bars of both components, keeps all of it through File >
// Save As and File > Open, and File > Export > ASCII Data File writes the electric field with its
// errors and offsets, which the import reads back as the E set.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/select_joint_eh.h"
#include "shell/core/menu_mode_option.h"
#include "shell/shell.h"
#include "tests/dialogs/model_record_fixture.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/merged_eh_sets.h"
#include "tests/shell/data_file_rows.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/recording_device.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/device.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::merged_eh_session {
namespace {

namespace fs = std::filesystem;
using testing_support::lineOf;

constexpr int kSave = 40020;
using namespace testing_support::merged_eh;

class MergedEHSession : public ::testing::Test {
 protected:
  // A fresh program in the marine menus.
  void begin() {
    session_.reset();
    session_ = std::make_unique<testing_support::ScriptedSession>(
        std::vector<std::string>{std::string(menuModeOption(MenuMode::Marine))});
    ASSERT_TRUE(session_->start());
  }
  Shell& shell() { return session_->shell(); }

  fs::path writeSet(const Series& series, bool hField, const std::string& name, const std::vector<float>& values = {}) {
    return testing_support::merged_eh::writeSet(*session_, series, hField, name, values);
  }
  void importSet(const Series& series, bool hField, const fs::path& file) {
    ASSERT_TRUE(testing_support::merged_eh::importSet(*session_, series, hField, file))
        << ::testing::PrintToString(session_->boxTexts());
  }
  void merge(int e, int h, const std::string& name) {
    ASSERT_TRUE(testing_support::merged_eh::merge(*session_, e, h, name)) << ::testing::PrintToString(session_->boxTexts());
  }

  // The vertical strokes the sounding window draws when it is drawn again.
  int verticalStrokesDrawn() {
    testing_support::RecordingDevices devices;
    session_->expose(stateCommon().SoundingWindow);
    int strokes = 0;
    for (const testing_support::RecordedCommand& c : devices.screen.withOpcode(kOpLine)) {
      if (c.params.x[0] == c.params.x[1] && c.params.y[0] != c.params.y[1]) ++strokes;
    }
    return strokes;
  }

  std::unique_ptr<testing_support::ScriptedSession> session_;
};

// Error bar (i, c) of the joint sounding: the percent of the file within a few units in the last
// place (the set kept it in the data's unit on its linear scale).
void expectPercent(float kept, float percent, const std::string& what) {
  EXPECT_NEAR(kept, percent, 4.0f * (std::nextafter(percent, 100.0f) - percent)) << what;
}

TEST_F(MergedEHSession, TheJointSoundingHoldsDrawsWeighsSavesAndExportsBothSetsAsTheyWere) {
  const Series cases[] = {{"TIME", false}, {"OFFSET", true}};
  for (const Series& series : cases) {
    SCOPED_TRACE(series.name);
    begin();
    importSet(series, false, writeSet(series, false, std::string("E") + series.name));
    const SoundingRecord eSet = shell().WorkSounding;
    importSet(series, true, writeSet(series, true, std::string("H") + series.name));
    ASSERT_EQ(shell().Database.NumSoundings, 2);
    merge(1, 2, std::string("JOINT ") + series.name);
    EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];

    // What is stored: both components' values, error bars (percent) and masks, the abscissae.
    const SoundingRecord& joint = shell().WorkSounding;
    ASSERT_EQ(joint.DataType.view(), kMarineTEMEHData);
    ASSERT_EQ(joint.NumPoints, kPoints);
    ASSERT_EQ(joint.NumComponents, 2);
    EXPECT_EQ(joint.SoundingMode, series.offsets ? 2 : 1);
    for (int i = 1; i <= kPoints; ++i) {
      const std::string point = "point " + std::to_string(i);
      EXPECT_EQ(joint.TIME(i, series.offsets ? 2 : 1), abscissa(series, i)) << point;
      EXPECT_EQ(joint.TIME(i, series.offsets ? 1 : 2), series.offsets ? kSharedTime : kOffset) << point;
      EXPECT_EQ(joint.VOLTS(i, 1), eValue(i)) << point;
      EXPECT_EQ(joint.VOLTS(i, 2), hValue(i)) << point;
      expectPercent(joint.UVOLTS(i, 1), percentOf(false, i), "E error of " + point);
      expectPercent(joint.UVOLTS(i, 2), percentOf(true, i), "H error of " + point);
      EXPECT_EQ(isTrue(joint.LMASK(i, 1)), i == maskedPoint(false)) << point;
      EXPECT_EQ(isTrue(joint.LMASK(i, 2)), i == maskedPoint(true)) << point;
    }
    EXPECT_TRUE(isTrue(joint.WeightMisfit)) << "both sets weighed by their error bars";
    EXPECT_TRUE(isTrue(shell().WorkTwin.WeightMisfit));

    // The drawing: the error bars of both components, the abscissae on the x axis.
    const int withBars = verticalStrokesDrawn();
    const RecordArray<float> errors = joint.UVOLTS;
    shell().WorkSounding.UVOLTS.fill(0.0f);
    const int withoutBars = verticalStrokesDrawn();
    shell().WorkSounding.UVOLTS = errors;
    const PlotFrame& frame = shell().DataFrames[0];
    int longEnough = 0;  // bars of more than 0.025 in either side: a percent of each value
    for (int c = 1; c <= 2; ++c) {
      for (int i = 1; i <= kPoints; ++i) {
        const float percent = joint.UVOLTS(i, c);
        const float half = isTrue(frame.YLogarithmic) ? std::log10(1.0f + 0.01f * percent) * frame.YInchesPerUnit *
                                                            (frame.YScale > 0.0f ? frame.YScale : 1.0f)
                                                      : 0.01f * percent * std::fabs(joint.VOLTS(i, c)) * frame.YScale;
        longEnough += half > 0.025f ? 1 : 0;
      }
    }
    EXPECT_GT(longEnough, 0);
    EXPECT_EQ(withBars - withoutBars, longEnough);
    ASSERT_TRUE(isTrue(frame.XLogarithmic));
    EXPECT_LE(std::pow(10.0f, static_cast<float>(frame.XDecadeOrMinor)), abscissa(series, 1));
    EXPECT_GE(std::pow(10.0f, static_cast<float>(frame.XDecadeOrMinor + frame.XDivisions)), abscissa(series, kPoints));

    // Calculate > Forward: each point at its own range, both components weighed by their errors.
    session_->command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
    ASSERT_TRUE(isTrue(joint.ResponseValid)) << ::testing::PrintToString(session_->boxTexts());
    double weighted = 0.0;
    double weights = 0.0;
    for (int c = 1; c <= 2; ++c) {
      for (int i = 1; i <= kPoints; ++i) {
        if (isTrue(joint.LMASK(i, c))) continue;
        const double r = std::log10(std::fabs(double{joint.SVOLT(i, c)} / double{joint.VOLTS(i, c)}) + 1e-30);
        const double w = 1.0 / std::log10(1.0 + double{joint.UVOLTS(i, c)} / 100.0);
        weighted += r * r * w * w;
        weights += w * w;
      }
    }
    EXPECT_NEAR(joint.WeightedMisfit, std::sqrt(weighted / weights), 1e-4 * std::sqrt(weighted / weights));
    if (series.offsets) {
      EXPECT_NE(joint.SVOLT(1, 1), joint.SVOLT(kPoints, 1)) << "not every point at the first offset";
    }
    // The fields of a known earth (1 ohm-m, 500 m, over 20 ohm-m) written as the two sets, read
    // and joined again, and fitted by Calculate > Inverse > Multiple Iterations from another
    // layered start: both components by their error bars.
    ASSERT_EQ(PutModel(shell().WorkSounding, testing_support::modelRecordOf(1, {1.0f, 20.0f, 500.0f})), 0);
    session_->command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
    std::vector<float> fields[2];
    for (int c = 1; c <= 2; ++c) {
      for (int i = 1; i <= kPoints; ++i) fields[c - 1].push_back(joint.SVOLT(i, c));
    }
    const int known = shell().Database.NumSoundings + 1;
    importSet(series, false, writeSet(series, false, std::string("EKNOWN") + series.name, fields[0]));
    importSet(series, true, writeSet(series, true, std::string("HKNOWN") + series.name, fields[1]));
    merge(known, known + 1, std::string("KNOWN ") + series.name);
    ASSERT_EQ(PutModel(shell().WorkSounding, testing_support::modelRecordOf(1, {1.2f, 15.0f, 450.0f})), 0);
    session_->command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
    const float start = shell().WorkSounding.WeightedMisfit;
    session_->command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    const SoundingRecord& fitted = shell().WorkSounding;
    ASSERT_TRUE(isTrue(fitted.ResponseValid)) << ::testing::PrintToString(session_->boxTexts());
    EXPECT_LT(fitted.WeightedMisfit, 0.02f * start);
    EXPECT_NEAR(fitted.PAR(1), 1.0f, 0.1f);
    EXPECT_NEAR(fitted.PAR(2), 20.0f, 2.0f);
    EXPECT_NEAR(fitted.PAR(3), 500.0f, 50.0f);
    stateCommon().OpenSounding = 3;
    shell().ShowDatabaseSounding(true, true);
    shell().HandleWaitingMessages();

    // File > Save As, File > Open: the joint sounding as it was.
    StandardDialogScript saved;
    saved.chooseFiles({(session_->folder() / "JOINT.OVP").string()});
    ASSERT_TRUE(session_->choose(testing_support::kFileSaveAs, kRootWindow));
    const SoundingRecord stored = shell().Database.Soundings(3);
    StandardDialogScript opened;
    opened.chooseFiles({(session_->folder() / "JOINT.OVP").string()});
    ASSERT_TRUE(session_->choose(testing_support::kFileOpen, kRootWindow));
    ASSERT_EQ(shell().Database.NumSoundings, 6);
    const SoundingRecord& reread = shell().Database.Soundings(3);
    EXPECT_EQ(reread.NumAbscissae, 2);
    for (int i = 1; i <= kPoints; ++i) {
      for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(reread.TIME(i, c), stored.TIME(i, c)) << i << ", " << c;
        EXPECT_EQ(reread.VOLTS(i, c), stored.VOLTS(i, c)) << i << ", " << c;
        EXPECT_EQ(reread.UVOLTS(i, c), stored.UVOLTS(i, c)) << i << ", " << c;
        EXPECT_EQ(reread.LMASK(i, c), stored.LMASK(i, c)) << i << ", " << c;
      }
    }
    EXPECT_EQ(reread.WeightMisfit, stored.WeightMisfit);

    // File > Export > ASCII Data File of the joint sounding: the E field, its errors (percent) and
    // masks, the offsets in the SPACING column; read back by the import as the E set it was.
    const fs::path exported = session_->folder() / (std::string("JOINT") + series.name + ".DAT");
    StandardDialogScript exportFile;
    exportFile.chooseFiles({exported.string()});
    session_->command(testing_support::kExportFlatData, stateCommon().SoundingWindow);
    const std::vector<std::vector<double>> rows = testing_support::rowsOf(exported);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPoints));
    for (int i = 1; i <= kPoints; ++i) {
      const std::vector<double>& row = rows[static_cast<std::size_t>(i - 1)];
      ASSERT_EQ(row.size(), 5u);
      EXPECT_EQ(static_cast<float>(row[1]), abscissa(series, i)) << "SPACING of point " << i;
      EXPECT_EQ(static_cast<float>(row[2]), eValue(i)) << "value of point " << i;
      expectPercent(static_cast<float>(row[3]), percentOf(false, i), "ERROR (%) of point " + std::to_string(i));
      EXPECT_EQ(row[4], i == maskedPoint(false) ? 1.0 : 0.0) << "MASK of point " << i;
    }
    const fs::path rewritten = session_->folder() / (std::string("E") + series.name + "again.txt");
    {
      std::ofstream out(rewritten, std::ios::binary);
      for (const std::vector<double>& row : rows) out << lineOf(row[1], row[2], row[3], row[4]);
    }
    importSet(series, false, rewritten);
    const SoundingRecord& back = shell().WorkSounding;
    ASSERT_EQ(back.NumPoints, kPoints);
    for (int i = 1; i <= kPoints; ++i) {
      EXPECT_EQ(back.TIME(i, 1), eSet.TIME(i, 1)) << i;
      EXPECT_EQ(back.TIME(i, 2), eSet.TIME(i, 2)) << i;
      EXPECT_EQ(back.VOLTS(i, 1), eSet.VOLTS(i, 1)) << i;
      EXPECT_EQ(back.LMASK(i, 1), eSet.LMASK(i, 1)) << i;
      EXPECT_NEAR(back.UVOLTS(i, 1), eSet.UVOLTS(i, 1), 8.0f * (std::nextafter(eSet.UVOLTS(i, 1), 1.0f) - eSet.UVOLTS(i, 1)))
          << i;
    }
  }
}

}  // namespace
}  // namespace orva::merged_eh_session
