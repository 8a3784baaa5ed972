// The system response files: the column dialog 235 answered by script, times from the file or from
// the sample interval, the scaling to unit area and when it is refused, the magnetic-field response
// beside the response, the files refused, the written file and its way back; and the calibration
// dump of binary records.

#include "formats/flat/flat_system_files.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "formats/flat/calib_dump.h"
#include "tests/formats/flat_file_test.h"
#include "tests/support/record_values.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_state.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// Most tests here write a small text file, read it through FlatSystem with the column dialog
// answered by a script, and then compare the record's arrays, the shared settings and the message
// boxes. The column numbers and the sample interval live in stateCommon(), so a test that depends
// on what the dialog shows at its opening sets them first. One test writes a response out and
// reads it back, and the last one bypasses the dialog: it builds a binary file of 32-bit integers
// and compares the text dumped from it.
constexpr int kSystemDialog = 235;
constexpr int kTimeField = 1428;
constexpr int kResponseField = 1429;
constexpr int kIntervalField = 1426;
constexpr int kIntervalLabel = 1427;
constexpr int kFromEndBox = 1562;

using testing_support::valuesOf;

class FlatSystemFiles : public testing_support::FlatFileTest {
 protected:
  // Reads the file as the kind with dialog 235 answered by steps; the cancel flag.
  bool import(SoundingData& data, const fs::path& file, const std::function<void(DialogScript&)>& steps, int kind = 1) {
    // The flag comes back true not only after Cancel but also when no line of the file gives a
    // sample, so a test expects false wherever a response was read.
    return runWithFile(file, kSystemDialog, steps, [&](bool& cancel) { FlatSystem(data, name_, kind, cancel); });
  }
  FileNameField name_;
};

// The script is handed back so that a caller can chain the interval, the from-end box and the
// closing button onto it; nothing is pressed here.
DialogScript& timeAndResponseColumns(DialogScript& d, int time, int response) {
  return d.type(kTimeField, std::to_string(time)).type(kResponseField, std::to_string(response));
}

TEST_F(FlatSystemFiles, TimesComeFromTheFileOrFromTheSampleInterval) {
  const fs::path file = write("PULSE.TXT", "title line\n1 2\n2 2\n3 2\n4 2\n5 2\n");
  SoundingData data;
  EXPECT_FALSE(import(data, file, [](DialogScript& d) {
    timeAndResponseColumns(d, 0, 2).type(kIntervalField, "0.5").press(kDialogButtonOk);
  }));
  // Time column 0 means that the times are made from the interval: sample k gets k * 0.5, so the
  // first time is 0.5 and not 0. The file's own first column, 1 to 5, is ignored, and the title
  // line takes no sample number.
  EXPECT_EQ(valuesOf(data.TSYSTEM), (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f, 2.5f}));
  EXPECT_EQ(data.NumSystem, 5);
  EXPECT_EQ(std::string(name_.trimmed()), "PULSE.TXT");
  // The interval typed into the dialog is stored in the shared settings by OK.
  EXPECT_EQ(stateCommon().SystemDT, 0.5f);

  // Responses 1, 2, 3, 4 a time step of 1 apart: r n / (S T(n)) = r / 10, the sum times the step 1.
  const fs::path ramp = write("RAMP.SYS", "  1 1\n2 2\n3 3\n4 4\n");
  EXPECT_FALSE(import(data, ramp, [](DialogScript& d) { timeAndResponseColumns(d, 1, 2).press(kDialogButtonOk); }));
  EXPECT_EQ(valuesOf(data.TSYSTEM), (std::vector<float>{1, 2, 3, 4}));
  const std::vector<float> r = valuesOf(data.SYSTEM);
  ASSERT_EQ(r.size(), 4u);
  // With n = 4, S = 10 and T(n) = 4 the factor is 4 / (10 * 4) = 0.1, so the responses become 0.1,
  // 0.2, 0.3 and 0.4.
  for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(r[k], 0.1f * static_cast<float>(k + 1));
  EXPECT_EQ(data.NumSystemH, 0);

  // A file without a line end: its one sample, and no progress bar (a range of 0 .. 0 is no range).
  toolkitErrors().lastErrorCode = 0;
  EXPECT_FALSE(import(data, write("ONE.TXT", "0.5 4"), [](DialogScript& d) { timeAndResponseColumns(d, 1, 2).press(kDialogButtonOk); }));
  // The scaling holds for a single sample too: 4 * 1 / (4 * 0.5) = 2.
  EXPECT_EQ(valuesOf(data.SYSTEM), std::vector<float>{2.0f});
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(FlatSystemFiles, BadColumnsAreRefusedInTheDialog) {
  const fs::path file = write("P.TXT", "1 2\n2 3\n");
  SoundingData data;
  // These settings fill the dialog as it opens. The script's first step types only a response
  // column, so the time column must already be valid for the first refusal to concern the
  // response.
  stateCommon().SystemTimeColumn = 1;
  stateCommon().SystemResponseColumn = 2;
  // Each OK meets one fault: response column 0, then no time column with an interval of 0, then
  // column 2 for both quantities. The interval is still 0 at the third OK, but it no longer
  // matters because a time column is given.
  EXPECT_TRUE(import(data, file, [](DialogScript& d) {
    d.type(kResponseField, "0").press(kDialogButtonOk).type(kTimeField, "0").type(kResponseField, "2")
        .type(kIntervalField, "0").press(kDialogButtonOk).type(kTimeField, "2").press(kDialogButtonOk)
        .press(kDialogButtonCancel);
  }));
  const std::vector<std::string> seen = messages();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "The column of the response must be 1 or more");
  EXPECT_EQ(seen[1], "The sample interval must be greater than 0");
  EXPECT_EQ(seen[2], "Column 2 is given to the time and to the response: a column holds one quantity");
  EXPECT_EQ(data.NumSystem, 0) << "nothing read after Cancel";
  EXPECT_EQ(stateCommon().SystemTimeColumn, 1) << "Cancel writes no column back";
}

TEST_F(FlatSystemFiles, TheIntervalFieldIsShownOnlyWithoutATimeColumn) {
  const fs::path file = write("P.TXT", "1 2\n2 3\n");
  SoundingData data;
  std::vector<bool> intervalShown;
  // The shown states of 1426 and 1427 as the dialog opens with the time column of the settings.
  stateCommon().SystemResponseColumn = 3;
  // The values cover both sides of the rule: a time column of 0 or below needs the interval, one
  // of 1 or more does not.
  for (const int time : {1, 0, -1, 2}) {
    stateCommon().SystemTimeColumn = time;
    import(data, file, [&](DialogScript& d) { d.press(kDialogButtonCancel); });
    // shown_ holds the dialogs of the latest run only, so its size is 1 on every pass.
    ASSERT_EQ(shown_.size(), 1u);
    const bool field = shown_[0].visible.at(kIntervalField);
    // The label must follow its field, or a caption would stand alone in the dialog.
    EXPECT_EQ(field, shown_[0].visible.at(kIntervalLabel));
    intervalShown.push_back(field);
  }
  EXPECT_EQ(intervalShown, (std::vector<bool>{false, true, true, false}));
}

TEST_F(FlatSystemFiles, AResponseThatCannotBeScaledIsKeptAsRead) {
  SoundingData data;
  const fs::path zeroSum = write("ZERO.TXT", "1 1\n2 -1\n");
  EXPECT_FALSE(import(data, zeroSum, [](DialogScript& d) { timeAndResponseColumns(d, 1, 2).press(kDialogButtonOk); }));
  // The sum is 1 - 1 = 0, so the factor n / (S T(n)) would divide by 0. The import still succeeds,
  // with the samples unscaled.
  EXPECT_EQ(valuesOf(data.SYSTEM), (std::vector<float>{1, -1}));
  const fs::path zeroTime = write("ZT.TXT", "-1 1\n0 3\n");
  EXPECT_FALSE(import(data, zeroTime, [](DialogScript& d) { timeAndResponseColumns(d, 1, 2).press(kDialogButtonOk); }));
  // Here the sum is 4 but the last time is 0, which makes the divisor 0 again.
  EXPECT_EQ(valuesOf(data.SYSTEM), (std::vector<float>{1, 3}));
  ASSERT_EQ(messages().size(), 2u);
  for (const std::string& m : messages()) EXPECT_TRUE(m.starts_with("The system response sums to 0 or ends at time 0")) << m;
}

TEST_F(FlatSystemFiles, BadFilesAreNamedAndTheOldResponseKept) {
  SoundingData data;
  const fs::path good = write("GOOD.TXT", "1 1\n2 1\n");
  ASSERT_FALSE(import(data, good, [](DialogScript& d) { timeAndResponseColumns(d, 1, 2).press(kDialogButtonOk); }));
  const std::vector<float> before = valuesOf(data.SYSTEM);

  // Text, NaN, Inf and a row cut short after the first sample: one question naming the lines.
  std::string longLine(10 * 1024 * 1024, '7');
  const fs::path bad = write("BAD.TXT", "1 1\n2 x\n3 nan\n4 inf\n5\n" + longLine + "\n6 1\n");
  // The answer is queued before the import, because the question about the bad lines comes up
  // while the file is being read.
  boxes_.answer(kAnswerCancel);
  EXPECT_TRUE(import(data, bad, [](DialogScript& d) { timeAndResponseColumns(d, 1, 2).press(kDialogButtonOk); }));
  ASSERT_EQ(messages().size(), 1u);
  const std::string question = messages()[0];
  for (const char* line : {"line 2", "line 3", "line 4", "line 5", "line 6"}) {
    EXPECT_NE(question.find(line), std::string::npos) << line << " in " << question;
  }
  EXPECT_EQ(valuesOf(data.SYSTEM), before) << "Cancel reads nothing";

  const fs::path title = write("TITLE.TXT", "       NUMBER         TIME  RESSPONSE\n");
  EXPECT_TRUE(import(data, title, [](DialogScript& d) { timeAndResponseColumns(d, 2, 3).press(kDialogButtonOk); }));
  // Word 2 is named and not word 1, because the time is asked from column 2 and NUMBER in column 1
  // is not used.
  EXPECT_EQ(messages().back(), "No system response found\rFirst line not read: line 1, word 2: not a number");
  // A file without a single sample empties the response, whereas Cancel at the question above left
  // it in place.
  EXPECT_EQ(data.NumSystem, 0);
  EXPECT_EQ(data.SYSTEM.size(), 0);
}

TEST_F(FlatSystemFiles, TheMagneticFieldResponseLeavesTheResponseAndTheFlagIsTheDialogs) {
  SoundingData data;
  data.DataType.assign(kMarineTEMEHData);
  ASSERT_FALSE(import(data, write("E.TXT", "1 1\n2 3\n"), [](DialogScript& d) {
    timeAndResponseColumns(d, 1, 2).press(kFromEndBox).press(kDialogButtonOk);
  }));
  const std::vector<float> response = valuesOf(data.SYSTEM);
  EXPECT_TRUE(isTrue(data.TimeFromResponseEnd));
  // The kind decides which arrays are filled: this import goes to the magnetic-field arrays and
  // their own count, so the two responses may differ in length, 2 and 3 samples here.
  ASSERT_FALSE(import(data, write("H.TXT", "1 5\n2 5\n4 5\n"), [](DialogScript& d) { timeAndResponseColumns(d, 1, 2).press(kDialogButtonOk); },
                      kMagneticSystemKind));
  EXPECT_EQ(valuesOf(data.SYSTEM), response);
  EXPECT_EQ(valuesOf(data.TSYSTEMH), (std::vector<float>{1, 2, 4}));
  EXPECT_EQ(data.NumSystemH, 3);
  EXPECT_EQ(data.NumSystem, 2);
  EXPECT_EQ(valuesOf(data.TSYSTEM), (std::vector<float>{1, 2})) << "the flag leaves the times as read";
}

TEST_F(FlatSystemFiles, AWrittenResponseReadsBackUnchanged) {
  SoundingData data;
  ASSERT_TRUE(data.TSYSTEM.allocate(3) && data.SYSTEM.allocate(3));
  const std::vector<float> times = {0.5f, 1.0f, 1.5f};
  const std::vector<float> values = {0.1f, 0.5f, 0.733333f};  // sums to 4/3: scaled already for T 1.5, n 3 ...
  for (int i = 1; i <= 3; ++i) {
    data.TSYSTEM(i) = times[static_cast<std::size_t>(i - 1)];
    data.SYSTEM(i) = values[static_cast<std::size_t>(i - 1)];
  }
  // ... n / (S T(n)) = 3 / (1.333333 * 1.5) = 1.5: make it 1 by scaling by hand first.
  float sum = 0.0f;
  for (const float v : values) sum += v;
  // The factor is 1.5, which turns the values into 0.15, 0.75 and 1.1. Their sum is 2, so the
  // import's own factor is 3 / (2 * 1.5) = 1 and the values read back can be compared directly.
  for (int i = 1; i <= 3; ++i) data.SYSTEM(i) *= 3.0f / (sum * 1.5f);
  data.NumSystem = 3;
  const fs::path file = folder_.path() / "BACK.SYS";
  {
    StandardDialogScript files;
    // The file name is queued before the export asks for it, and the block ends this script before
    // the import below starts its own.
    files.chooseFiles({file.string()});
    ExportSystemFile(data, 1);
  }
  const std::string text = testing_support::fileContent(file);
  EXPECT_TRUE(text.starts_with("       NUMBER         TIME  RESSPONSE\r\n            1     0.500000      0.")) << text;
  SoundingData read;
  // Column 1 of the written file is the running number, so time and response are columns 2 and 3.
  ASSERT_FALSE(import(read, file, [](DialogScript& d) { timeAndResponseColumns(d, 2, 3).press(kDialogButtonOk); }));
  ASSERT_EQ(read.NumSystem, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(read.TSYSTEM(i), data.TSYSTEM(i));
    // The response is compared with a tolerance because it went through decimal text and was
    // scaled again by a factor that is 1 only up to rounding.
    EXPECT_NEAR(read.SYSTEM(i), data.SYSTEM(i), 2e-6);
  }

  // Absent responses: the file dialog first, then the message, nothing written.
  SoundingData none;
  for (const int kind : {1, kMagneticSystemKind}) {
    StandardDialogScript files;
    files.chooseFiles({(folder_.path() / "NONE.SYS").string()});
    ExportSystemFile(none, kind);
  }
  const std::vector<std::string> seen = messages();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "System Response not available");
  EXPECT_EQ(seen[1], "Magnetic Field System Response not available");
  EXPECT_FALSE(fs::exists(folder_.path() / "NONE.SYS"));
}

// Writes the integers low byte first with nothing between the records, whatever the byte order of
// the machine running the test.
void writeRecords(const fs::path& file, const std::vector<std::vector<std::int32_t>>& records) {
  std::ofstream out(file, std::ios::binary);
  for (const auto& record : records) {
    for (const std::int32_t c : record) {
      // As an unsigned number -3 is 0xFFFFFFFD, which goes out as the bytes FD FF FF FF.
      const auto u = static_cast<std::uint32_t>(c);
      const char bytes[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                             static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
      out.write(bytes, 4);
    }
  }
}

TEST_F(FlatSystemFiles, TheCalibrationDumpWritesFourDifferencesARecord) {
  const fs::path input = folder_.path() / "calib";
  const fs::path output = folder_.path() / "out.txt";
  // Eight integers make a record and each pair gives one difference: the first pair is second
  // minus first, 15 - 10 = 5, the others first minus second, 7 - 2 = 5 and -3 - 4 = -7. The third
  // record's difference is 4294967295, which would wrap in 32 bits; it is printed as 4294967296,
  // the nearest single-precision number.
  writeRecords(input, {{10, 15, 7, 2, 0, 0, -3, 4}, {0, 1, 2, 3, 4, 5, 6, 7}, {-2147483647 - 1, 2147483647, 0, 0, 0, 0, 0, 0}});
  // These 16 bytes are half a record and must add no line to the output. The stream is a
  // temporary, so it is closed at the end of the statement and the dump sees the bytes.
  std::ofstream(input, std::ios::binary | std::ios::app) << "part of a record";
  DumpCalibFile(input.string(), output.string());
  EXPECT_EQ(testing_support::fileContent(output),
            "5.0 5.0 0.0 -7.0\r\n1.0 -1.0 -1.0 -1.0\r\n4294967296.0 0.0 0.0 0.0\r\n");
  // The output of the first dump is named again on purpose: an input that cannot be opened must be
  // noticed before the output is emptied.
  DumpCalibFile((folder_.path() / "absent").string(), output.string());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "CANNOT OPEN FILE: " + (folder_.path() / "absent").string());
  EXPECT_TRUE(testing_support::fileContent(output).starts_with("5.0")) << "the old output stays";
}

}  // namespace
}  // namespace orva
