// Marine TEM offset series through their column files, in the marine menus (--marine) with the
// dialogs answered by script: a sounding typed in by File > New > Sounding > Marine TEM Data as a
// "Spacing Sounding (Geometric)" at one time (inline E, broadside E and crossline H), four offsets,
// one value masked; File > Export > ASCII Data File writes each offset in the SPACING column (not
// the time they share), and File > Import > ASCII Data File > Marine TEM Data reads the file back
// into the same sounding: offsets, time, values and masks to the bit. Each series, and the joint E/H
// series merged from an inline E and a crossline H one, is drawn and listed (File > Export > Printer
// Listing) at its offsets.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "platform/qt/native_grid.h"
#include "shell/core/menu_mode_option.h"
#include "tests/plots/plot_trace.h"
#include "tests/shell/data_file_rows.h"
#include "tests/shell/merged_eh_sets.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/recording_device.h"
#include "tests/support/script_number_texts.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_transforms.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::marine_tem_offset_series {
namespace {

namespace fs = std::filesystem;
using testing_support::kImportMarineTem;
using testing_support::kMarineTemColumnsDialog;
using testing_support::kMarineTemDialog;
using testing_support::kMarineTemEntryDialog;
using testing_support::kMarineTemTimeColumnField;
using testing_support::kMarineTemValueColumnField;
using testing_support::kNewMarineTem;
using testing_support::kSharedTimeField;
using testing_support::kSpacingSoundingButton;
using testing_support::kTimeSeriesGrid;

constexpr int kSharedTime = 1;  // s
constexpr int kSourceLengthField = 1060;
constexpr int kMaskedPoint = 3;

// The offsets (m) and apparent resistivities (ohm-m) typed in, as the user typed them.
const std::vector<double> kOffsets = {0.1, 0.3, 1.0, 3.0};
const std::vector<double> kValues = {2.75, 1.9, 1.125, 0.8};

class MarineTemOffsetSeries : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.start()); }
  Shell& shell() { return session_.shell(); }
  void answerParameters(DialogScript& script, int typeButton) {
    script.whileShown(kMarineTemDialog)
        .press(typeButton)
        .press(kSpacingSoundingButton)
        .type(kSharedTimeField, std::to_string(kSharedTime))
        .press(kDialogButtonOk);
  }
  // File > New > Sounding > Marine TEM Data, the offsets and values typed into the grid and point
  // kMaskedPoint masked.
  void typeIn(int typeButton, const std::string& name) {
    platform::setClipboardText("Yes\r\n");
    DialogScript script;
    testing_support::declineStoringOpenSounding(shell(), script);
    answerParameters(script, typeButton);
    DialogScript& grid = script.whileShown(kMarineTemEntryDialog);
    for (std::size_t k = 0; k < kOffsets.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      grid.cell(kTimeSeriesGrid, 2, row, testing_support::pythonRepr(kOffsets[k]))
          .cell(kTimeSeriesGrid, 3, row, testing_support::pythonRepr(kValues[k]));
    }
    // The source length a new sounding has not (0, which the field's range leaves unshown).
    grid.moveTo(kTimeSeriesGrid, 2, 1).paste(kTimeSeriesGrid, 4, kMaskedPoint).type(kSourceLengthField, "100");
    grid.press(kDialogButtonOk);
    script.next().type(testing_support::kSoundingNameField, name).press(kDialogButtonOk);
    ASSERT_TRUE(session_.choose(kNewMarineTem, kRootWindow));
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_.boxTexts());
  }
  fs::path exported(const std::string& name) {
    const fs::path file = session_.folder() / (name + ".DAT");
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session_.command(testing_support::kExportFlatData, stateCommon().SoundingWindow);
    EXPECT_TRUE(fs::exists(file)) << ::testing::PrintToString(session_.boxTexts());
    return file;
  }
  // File > Import > ASCII Data File > Marine TEM Data: the offsets from the SPACING column (word 2),
  // the values from word 3, the masks from the MASK column.
  void imported(int typeButton, const fs::path& file) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    testing_support::declineStoringOpenSounding(shell(), script);
    answerParameters(script, typeButton);
    script.whileShown(kMarineTemColumnsDialog)
        .type(kMarineTemTimeColumnField, "2")
        .type(kMarineTemValueColumnField, "3")
        .type(testing_support::kMasksField, "5")
        .press(kDialogButtonOk);
    session_.command(kImportMarineTem, kRootWindow);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_.boxTexts());
  }

  testing_support::ScriptedSession session_{{std::string(menuModeOption(MenuMode::Marine))}};
};

TEST_F(MarineTemOffsetSeries, ATypedInSeriesGoesOutWithItsOffsetsAndComesBackTheSame) {
  struct Case {
    const char* name;  // of the sounding and its file
    int typeButton;
  };
  const Case cases[] = {{"INLINE", 1340}, {"BROADSIDE", 1341}, {"CROSSLINE", 1502}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typeIn(c.typeButton, c.name);
    const SoundingRecord typed = shell().WorkSounding;
    ASSERT_EQ(typed.NumPoints, static_cast<int>(kOffsets.size()));
    ASSERT_EQ(typed.SoundingMode, 2);
    const fs::path file = exported(c.name);
    const std::vector<std::vector<double>> rows = testing_support::rowsOf(file);
    ASSERT_EQ(rows.size(), kOffsets.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(static_cast<float>(rows[k][1]), typed.TIME(static_cast<int>(k) + 1, 2)) << "SPACING of point " << k + 1;
    }

    imported(c.typeButton, file);
    const SoundingRecord& read = shell().WorkSounding;
    EXPECT_EQ(read.DataType.view(), typed.DataType.view());
    EXPECT_EQ(read.SoundingMode, typed.SoundingMode);
    ASSERT_EQ(read.NumPoints, typed.NumPoints);
    for (int i = 1; i <= read.NumPoints; ++i) {
      EXPECT_EQ(read.TIME(i, 1), typed.TIME(i, 1)) << "time of point " << i;
      EXPECT_EQ(read.TIME(i, 2), typed.TIME(i, 2)) << "offset of point " << i;
      EXPECT_EQ(read.VOLTS(i, 1), typed.VOLTS(i, 1)) << "value of point " << i;
      EXPECT_EQ(read.LMASK(i, 1), typed.LMASK(i, 1)) << "mask of point " << i;
    }
    EXPECT_TRUE(isTrue(read.LMASK(kMaskedPoint, 1)));
  }
  EXPECT_TRUE(session_.boxTexts().empty()) << session_.boxTexts()[0];
}

// The rows of the data table of File > Export > Printer Listing of the open sounding: each row's
// words, its point number (and mask mark) taken off.
std::vector<std::vector<std::string>> listedRows(testing_support::ScriptedSession& session) {
  settingsCommon().LPDATA = true;
  session.dialogs.next().press(kDialogButtonOk);  // the selection as it is
  const fs::path listing = session.folder() / "LISTING.TXT";
  StandardDialogScript files;
  files.chooseFiles({listing.string()});
  EXPECT_TRUE(session.choose(testing_support::kPrinterListing, stateCommon().SoundingWindow));
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(testing_support::fileContent(listing));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    if (!row.empty() && row[0].ends_with('*')) row[0].pop_back();  // the mask mark
    if (row.size() < 3 || row[0] != std::to_string(rows.size() + 1)) continue;
    row.erase(row.begin());
    rows.push_back(row);
  }
  return rows;
}

// Whether the sounding window draws a data symbol at page point (x, y) of its first data frame, in
// the frame's data units.
bool symbolDrawnAt(testing_support::ScriptedSession& session, float x, float y) {
  std::vector<testing_support::TraceLine> lines;
  {
    testing_support::RecordingDevices devices;
    session.expose(stateCommon().SoundingWindow);
    lines = testing_support::traceLines(devices.screen);
  }
  const PlotFrame& frame = session.shell().DataFrames[0];
  const testing_support::TracePoint at{frame.XOrigin + DataToPaperX(x, frame), frame.YOrigin + DataToPaperY(y, frame)};
  return testing_support::symbolAt(lines, at) != testing_support::TraceSymbol::None;
}

TEST_F(MarineTemOffsetSeries, EverySeriesIsDrawnAndListedAtItsOffsets) {
  struct Case {
    const char* name;
    int typeButton;
  };
  for (const Case& c : {Case{"INLINE", 1340}, Case{"BROADSIDE", 1341}, Case{"CROSSLINE", 1502}}) {
    SCOPED_TRACE(c.name);
    typeIn(c.typeButton, c.name);
    const SoundingRecord& s = shell().WorkSounding;
    ASSERT_EQ(s.NumPoints, static_cast<int>(kOffsets.size()));
    for (int i = 1; i <= s.NumPoints; ++i) {
      const float offset = static_cast<float>(kOffsets[static_cast<std::size_t>(i - 1)]);
      EXPECT_TRUE(symbolDrawnAt(session_, offset, s.VOLTS(i, 1))) << "point " << i << " at its offset";
    }
    const std::vector<std::vector<std::string>> rows = listedRows(session_);
    ASSERT_EQ(rows.size(), kOffsets.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(std::stof(rows[k][0]), static_cast<float>(kOffsets[k])) << "point " << k + 1 << " listed at its offset";
    }
  }
}

TEST(MarineTemJointOffsetSeries, IsListedAtItsOffsets) {
  using namespace testing_support::merged_eh;
  testing_support::ScriptedSession session({std::string(menuModeOption(MenuMode::Marine))});
  ASSERT_TRUE(session.start());
  const Series offsets{"OFFSET", true};
  ASSERT_TRUE(importSet(session, offsets, false, writeSet(session, offsets, false, "E")));
  ASSERT_TRUE(importSet(session, offsets, true, writeSet(session, offsets, true, "H")));
  ASSERT_TRUE(merge(session, 1, 2, "JOINT")) << ::testing::PrintToString(session.boxTexts());
  const std::vector<std::vector<std::string>> rows = listedRows(session);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPoints));
  for (int i = 1; i <= kPoints; ++i) {
    EXPECT_EQ(std::stof(rows[static_cast<std::size_t>(i - 1)][0]), abscissa(offsets, i)) << "point " << i;
  }
}

}  // namespace
}  // namespace orva::marine_tem_offset_series
