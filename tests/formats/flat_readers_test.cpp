// The flat readers with their Flat File Columns dialogs answered by script: the layouts by array and
// kind of sounding, voltages and currents turned into apparent resistivities, the columns a dialog
// refuses, the row range, the head of the file shown, the sounding named after the file, and the
// ways out that leave the sounding as it was.

#include "formats/flat/flat_readers.h"

#include "tests/formats/flat_reader_fixture.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_sounding_steps.h"
#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

using FlatReaders = testing_support::FlatReaderTest;

// The dipole length of 10 is the a in the dipole arrays' factors. The name BEFORE serves as a
// marker: a successful import replaces it with the file's name, so finding it afterwards shows
// that the sounding was not renamed.
SoundingRecord soundingOf(std::string_view type, bool voltCurrent = false, float dipoleLength = 10.0f) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.VoltCurrent = toLogical(voltCurrent);
  s.DipoleLength = dipoleLength;
  s.LengthUnit.assign("(meters)");
  s.SoundingName.assign("BEFORE");
  return s;
}

// Accepts the columns as the dialog opens with them, so a test using it has to put its columns
// into the settings first.
void ok(DialogScript& s) { s.press(kDialogButtonOk); }

// An error column in percent or in the data's unit, kept as the sounding keeps errors: a percent of
// the datum on a log scale, the data's unit on a linear one.
TEST(FlatErrors, AnErrorIsKeptInTheUnitOfItsScale) {
  struct Case {
    const char* name;
    float error;
    bool inDataUnit;
    float reading, datum;
    bool logScale;
    float kept;
  };
  // An error in the data's unit is first set against the reading, not the datum: 0.5 V of 25 V is
  // 2 percent, whatever the resistivity of 140. On a linear scale that share is then taken of the
  // datum: 1 of 4 is a quarter, and a quarter of 0.5 is 0.125. Signs drop out, so 4 percent of
  // -12.5 is 0.5. A reading of 0 or a missing datum gives 0 instead of a division by zero or a
  // share of the missing-value mark.
  const std::vector<Case> cases = {
      {"percent on a log scale: as read", 7.25f, false, 5.903e-2f, 5.903e-2f, true, 7.25f},
      {"V/A on a log scale: its percent of the reading", 4.114e-3f, true, 5.903e-2f, 5.903e-2f, true,
       static_cast<float>(100.0 * 4.114e-3 / 5.903e-2)},
      {"of a negative reading", 4.114e-3f, true, -5.903e-2f, -5.903e-2f, true, static_cast<float>(100.0 * 4.114e-3 / 5.903e-2)},
      {"of a voltage whose datum is the resistivity", 0.5f, true, 25.0f, 140.0f, true, 2.0f},
      {"the data's unit on a linear scale: as read", 0.75f, true, -12.5f, -12.5f, false, 0.75f},
      {"percent on a linear scale: that part of the datum", 4.0f, false, -12.5f, -12.5f, false, 0.5f},
      {"the data's unit of a reading whose datum is a quotient", 1.0f, true, 4.0f, 0.5f, false, 0.125f},
      {"of a reading of 0: no error bar", 1.0f, true, 0.0f, 0.0f, true, 0.0f},
      {"of a missing datum: no error bar", 2.0f, false, kMissingValue, kMissingValue, false, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(keptFlatError(c.error, c.inDataUnit, c.reading, c.datum, c.logScale), c.kept) << c.name;
  }
}

// The errors' unit the program's own data export names on its column line (its first word NUMBER):
// the columns dialogs open on it. Other headings name none, and the dialog keeps its own answer.
TEST(FlatErrors, TheUnitTheExportsColumnLineNamesIsRead) {
  using enum flat_dialog::HeadingErrorUnit;
  struct Case {
    const char* name;
    std::string text;
    flat_dialog::HeadingErrorUnit unit;
  };
  // A line that stands before the column line in an export. It begins with DATASET, not NUMBER, so
  // the search has to go past it.
  const std::string dataset = "        DATASET: MET1                     NORTH:         0.00 EAST:         0.00\r\n";
  // The unit is found from the ERROR words of the first line that begins with NUMBER: each
  // followed by (%) gives percent, none followed by it gives the data's unit, and a mixture gives
  // no answer. Blanks, tabs and both kinds of line end must work, and the match is by capitals, so
  // Error does not count.
  const std::vector<Case> cases = {
      {"TEM, percent", dataset + "       NUMBER         TIME      VOLTAGE    ERROR (%)         MASK\r\n        1 0.1 2.0 5.0 0\r\n", Percent},
      {"two components in percent", "       NUMBER  SPACING  RESISTIVITY  IP VALUE  ERROR 1 (%)  ERROR 2 (%)  MASK 1  MASK 2\n", Percent},
      {"DC with IP, the data's unit", "       NUMBER  AB/2  MN  RESISTIVITY  IP VALUE  ERROR 1  ERROR 2  MASK 1  MASK 2\r\n", DataUnit},
      {"one component in the data's unit, tabs", "NUMBER\tFREQUENCY\tIN-PHASE\tERROR\tMASK\n", DataUnit},
      {"the first column line decides", "NUMBER TIME VOLTAGE ERROR (%)\nNUMBER TIME VOLTAGE ERROR\n", Percent},
      {"both units: none named", "NUMBER TIME VOLTAGE ERROR 1 (%) ERROR 2\n", NotNamed},
      {"a synthetic export has no error column", dataset + "       NUMBER         TIME      VOLTAGE\r\n", NotNamed},
      {"an instrument's heading", "Ch  Time[us]  E/I[V/A]  Err[V/A]  Rho[Ohm.m]\n1 4.0 1.4e-2 3.2e-5 12.0\n", NotNamed},
      {"ERROR in another line than the column line", "REMARK: ERROR (%) BELOW\nNUMBER TIME VOLTAGE\n", NotNamed},
      {"lower case is another word", "NUMBER TIME VOLTAGE Error (%)\n", NotNamed},
      {"nothing at all", "", NotNamed},
  };
  for (const Case& c : cases) EXPECT_EQ(flat_dialog::headingErrorUnit(c.text), c.unit) << c.name;
}

TEST_F(FlatReaders, VoltagesAndCurrentsGiveTheArraysApparentResistivities) {
  struct Row {
    std::string_view type;
    const char* file;  // spacing, MN, V, I
    float rhoA;
  };
  // For the two dipole arrays the spacing column holds n = 2 and a is the dipole length: 3.1416 *
  // 2 * 3 * 4 * 10 = 753.984. For Wenner the spacing itself is a: 6.2832 * 10 = 62.832.
  // Schlumberger gives 3.1416 * (100 - 1) / 2 * (100 / 50) = 311.0184. MN is 0 in the rows of the
  // arrays that do not use it.
  const Row rows[] = {
      {kSchlumbergerArray, "10 2 100 50\n", 311.0184f},  // pi ((AB/2)^2 - MN^2/4) / MN V/I, 2 pi as 6.2832
      {kDipoleDipoleArray, "2 0 1 1\n", 753.984f},       // pi n (n+1) (n+2) a V/I, a = 10
      {kPoleDipoleArray, "2 0 1 1\n", 376.992f},         // 2 pi n (n+1) a V/I
      {kWennerArray, "10 0 1 1\n", 62.832f},             // 2 pi a V/I
      {kGroundingImpedance, "10 0 5 2\n", 2.5f},         // V/I
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    // Set again in each round, because the reader puts the columns an array has no use for to 0 in
    // these shared settings; without this a round would start from what the array before it left.
    settingsCommon().SpacingColumn = 1;
    settingsCommon().MNColumn = 2;
    settingsCommon().ResistivityColumn = 3;
    settingsCommon().CurrentColumn = 4;
    SoundingRecord s = soundingOf(r.type, true);
    ASSERT_FALSE(run(ReadFlatRes, s, write("VI.DAT", r.file), 102, ok)) << ::testing::PrintToString(messages());
    ASSERT_EQ(s.NumPoints, 1);
    // The tolerance grows with the value, so 2.5 and 754 are held to the same relative accuracy of
    // one part in 100,000.
    EXPECT_NEAR(s.VOLTS(1, 1), r.rhoA, 1e-5f * r.rhoA);
    // Schlumberger keeps both AB/2 and MN as abscissae, while the other arrays keep the spacing
    // alone.
    EXPECT_EQ(s.NumAbscissae, sameDataType(r.type, kSchlumbergerArray) ? 2 : 1);
    EXPECT_TRUE(isTrue(s.LOGDAT(1)));
    EXPECT_EQ(s.RhoUnit.trimmed(), "(ohm-m)");
    EXPECT_EQ(s.SoundingName.trimmed(), "VI");
  }
}

TEST_F(FlatReaders, AReadingWithoutAnApparentResistivityStopsTheImportAtItsLine) {
  struct Row {
    std::string_view type;
    const char* file;
    const char* message;
  };
  const Row rows[] = {
      {kSeaBedDipoleDipole, "1 0 1 1\n", "Line 1 of BAD.DAT: the array has no geometric factor there. Nothing was imported."},
      {kWennerArray, "1 0 1 1\n5 0 1 0\n", "Line 2 of BAD.DAT: the current is not above 0. Nothing was imported."},
      {kWennerArray, "h\n-1 0 1 1\n", "Line 2 of BAD.DAT: the spacing is not above 0. Nothing was imported."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    settingsCommon().SpacingColumn = 1;
    settingsCommon().ResistivityColumn = 3;
    settingsCommon().CurrentColumn = 4;
    SoundingRecord s = soundingOf(r.type, true);
    // The message boxes of all rounds gather in one list, so each round checks that exactly one
    // was added and then reads the last.
    const std::size_t before = boxes_.shown().size();
    EXPECT_TRUE(run(ReadFlatRes, s, write("BAD.DAT", r.file), 102, ok));
    ASSERT_EQ(boxes_.shown().size(), before + 1);
    EXPECT_EQ(boxes_.shown().back().text, r.message);
    EXPECT_EQ(s.NumPoints, 0);
    EXPECT_EQ(s.SoundingName.trimmed(), "BEFORE");
  }
}

TEST_F(FlatReaders, TheDcDialogFollowsTheArrayAndTheKindOfData) {
  struct Row {
    std::string_view type;
    bool voltCurrent;
    const char* spacingLabel;
    const char* dataLabel;
    int mnAfterCancel;
    int currentAfterCancel;
  };
  const Row rows[] = {
      {kSchlumbergerArray, false, "Column for AB/2:", "Column for Resistivity:", 3, 0},
      {kSchlumbergerArray, true, "Column for AB/2:", "Column for Voltage:", 3, 6},
      {kDipoleDipoleArray, true, "Column for Spacing:", "Column for Voltage:", 0, 6},
      {kWennerArray, false, "Column for Spacing:", "Column for Resistivity:", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    // Back to the defaults in each round, since the round before may have set the MN or current
    // column to 0. The 3 and 6 expected after Cancel are those defaults left as they were.
    settingsCommon() = SettingsCommon{};
    // A negative row is a remembered number whose limit is switched off: -3 shows as 3 with its
    // box unchecked, while 7 shows as 7 with its box checked.
    stateCommon().FirstRow = -3;
    stateCommon().LastRow = 7;
    SoundingRecord s = soundingOf(r.type, r.voltCurrent);
    EXPECT_TRUE(run(ReadFlatRes, s, write("A.DAT", "1 2 3 4 5 6\n"), 102, [](DialogScript& d) { d.press(kDialogButtonCancel); }));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].caption, "Flat File Columns");
    EXPECT_EQ(shown_[0].texts.at(1065), r.spacingLabel);
    EXPECT_EQ(shown_[0].texts.at(1066), r.dataLabel);
    EXPECT_EQ(shown_[0].texts.at(1047), "3");
    EXPECT_EQ(shown_[0].checks.at(1046), 0);
    EXPECT_EQ(shown_[0].texts.at(1049), "7");
    EXPECT_EQ(shown_[0].checks.at(1048), 1);
    // The columns the layout has no use for are 0 at once, also after Cancel.
    EXPECT_EQ(settingsCommon().MNColumn, r.mnAfterCancel);
    EXPECT_EQ(settingsCommon().CurrentColumn, r.currentAfterCancel);
    EXPECT_EQ(s.SoundingName.trimmed(), "BEFORE");
  }
}

TEST_F(FlatReaders, TheDialogRefusesAMissingOrSharedColumnAndKeepsWhatWasTyped) {
  SoundingRecord s = soundingOf(kWennerArray);
  const bool cancel = run(ReadFlatRes, s, write("SITE.12.DAT", "a rho\n1,100\n2,120\n"), 102, [](DialogScript& d) {
    // Three tries in one dialog: spacing 0 is refused, then 2 for both columns is refused, then
    // spacing 1 is accepted. The resistivity column is not typed again for the last try, so the 2
    // read from it shows that a refusal keeps the other entries.
    d.type(1044, "0").press(kDialogButtonOk).type(1044, "2").type(1045, "2").press(kDialogButtonOk).type(1044, "1").press(kDialogButtonOk);
  });
  EXPECT_FALSE(cancel);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "The column of the spacing must be 1 or more",
                            "Column 2 is given to the spacing and to the resistivity: a column holds one quantity"}));
  EXPECT_EQ(settingsCommon().SpacingColumn, 1);
  EXPECT_EQ(settingsCommon().ResistivityColumn, 2);
  // The heading line is passed over and commas separate words as blanks do, which leaves the two
  // readings.
  ASSERT_EQ(s.NumPoints, 2);
  EXPECT_EQ(s.VOLTS(2, 1), 120.0f);
  // The name ends at the first dot of the file name, not the last: SITE.12.DAT gives SITE and not
  // SITE.12.
  EXPECT_EQ(s.SoundingName.trimmed(), "SITE");
}

TEST_F(FlatReaders, TheRowRangeTypedIsKeptAndObeyed) {
  SoundingRecord s = soundingOf(kWennerArray);
  const bool cancel = run(ReadFlatRes, s, write("R.DAT", "1 1\n\n3 3 1\n4 4 1\n5 5 1\n6 6 1\n"), 102, [](DialogScript& d) {
    d.type(1044, "1").type(1045, "2").press(1046).type(1047, "3").press(1048).type(1049, "5").press(kDialogButtonOk);
  });
  EXPECT_FALSE(cancel);
  EXPECT_EQ(stateCommon().FirstRow, 3);
  EXPECT_EQ(stateCommon().LastRow, 5);
  ASSERT_EQ(s.NumPoints, 3);
  EXPECT_EQ(s.TIME(1, 1), 3.0f);
  EXPECT_EQ(s.TIME(3, 1), 5.0f);
}

TEST_F(FlatReaders, TheDialogShowsTheHeadOfTheFile) {
  // Makes a file well beyond the 32767 characters the dialog shows, so that the cut is really
  // reached.
  std::string text;
  while (text.size() < 100'000) text += "1 100 some words of a long line\n";
  SoundingRecord s = soundingOf(kWennerArray);
  run(ReadFlatRes, s, write("BIG.DAT", text), 102, [](DialogScript& d) { d.press(kDialogButtonCancel); });
  ASSERT_EQ(shown_.size(), 1u);
  // The edit box gives its lines back with CR LF.
  std::string preview = shown_[0].texts.at(1043);
  // The limit counts the characters as they stand in the file, with LF alone, so the added CRs
  // must go before the comparison.
  std::erase(preview, '\r');
  // Compared inside EXPECT_TRUE so that a failure prints only the size instead of two texts of
  // 32767 characters.
  EXPECT_TRUE(preview == text.substr(0, 32767)) << preview.size();
}

TEST_F(FlatReaders, ResistivityAndIpKeepTheirOrderAndTheCurrentColumnDecidesTheKindOfData) {
  settingsCommon().SpacingColumn = 1;
  settingsCommon().ResistivityColumn = 2;
  settingsCommon().CurrentColumn = 3;
  settingsCommon().IPDataColumn = 4;
  // The columns are spacing 10, voltage 1, current 1 and IP 12.5, so the Wenner factor makes the
  // resistivity 6.2832 * 10 * 1 / 1 = 62.832, while the IP value is kept as read and on a linear
  // scale.
  SoundingRecord s = soundingOf(kWennerArray, true);
  ASSERT_FALSE(run(ReadFlatResIP, s, write("IP.DAT", "10 1 1 12.5\n"), 142, ok));
  ASSERT_EQ(s.NumComponents, 2);
  EXPECT_EQ(s.NumGraphs, 2);
  EXPECT_EQ(s.ModelInt2, 2);
  EXPECT_FALSE(isTrue(s.LOGDAT(2)));
  EXPECT_NEAR(s.VOLTS(1, 1), 62.832f, 1e-4f);
  EXPECT_EQ(s.VOLTS(1, 2), 12.5f);
  EXPECT_EQ(s.VOLTS(1, 3), 1.0f);
  EXPECT_EQ(s.VOLTS(1, 4), 1.0f);

  // A current column of 0 makes it a sounding of apparent resistivities; an IP column of 0 leaves
  // one component, the IP word still set.
  SoundingRecord t = soundingOf(kWennerArray, true);
  ASSERT_FALSE(run(ReadFlatResIP, t, write("IP0.DAT", "10 55 1 12.5\n"), 142,
                   [](DialogScript& d) { d.type(1070, "0").type(1172, "0").press(kDialogButtonOk); }));
  // The sounding came in as one of voltages and currents; the column typed as 0 overrules that and
  // clears the flag. So 55 is taken as a resistivity already and is not multiplied by the array's
  // factor.
  EXPECT_FALSE(isTrue(t.VoltCurrent));
  EXPECT_EQ(t.NumComponents, 1);
  EXPECT_EQ(t.ModelInt2, 2);
  EXPECT_EQ(t.VOLTS(1, 1), 55.0f);
}

TEST_F(FlatReaders, FrequencyEmPutsTheVaryingAbscissaInTheColumnOfItsKind) {
  // Only one of frequency, spacing and height varies along the file. The reader fills the other
  // two from these remembered values, so they are set to three different numbers that cannot be
  // mistaken for each other.
  stateCommon().LastFemFrequency = 1000.0f;
  stateCommon().LastFemSpacing = 50.0f;
  stateCommon().LastFemHeight = 1.5f;
  struct Row {
    int mode;
    const char* label;
    int column;
  };
  // The mode picks which abscissa the file's first column is, and the third number is the TIME
  // column it belongs in. Mode 7 behaves as mode 1 here.
  for (const Row r : {Row{1, "Column for Freq:", 1}, Row{2, "Column for Space:", 2}, Row{3, "Column for Height:", 3},
                      Row{7, "Column for Freq:", 1}}) {
    SCOPED_TRACE(r.mode);
    SoundingRecord s = soundingOf(kHorizontalCoplanar);
    s.SoundingMode = r.mode;
    ASSERT_FALSE(run(ReadFlatFEM, s, write("FEM.DAT", "f i q\n20 -3.5 4\n40 -7 -2\n"), 131,
                     [](DialogScript& d) { d.type(1133, "1").type(1134, "2").type(1135, "3").press(kDialogButtonOk); }));
    EXPECT_EQ(shown_[0].texts.at(1130), r.label);
    ASSERT_EQ(s.NumPoints, 2);
    const float fixed[] = {1000.0f, 50.0f, 1.5f};
    for (int c = 1; c <= 3; ++c) {
      // In mode 2, for example, the second point must hold 1000, 40 and 1.5: the 40 from the file
      // stands in the spacing's place, and the remembered spacing of 50 is not used.
      EXPECT_EQ(s.TIME(2, c), c == r.column ? 40.0f : fixed[c - 1]) << c;
    }
    EXPECT_EQ(s.VOLTS(1, 1), -3.5f);  // signs kept
    EXPECT_EQ(s.VOLTS(2, 2), -2.0f);
    // In-phase and quadrature readings may be negative, as the ones just checked are, so they
    // cannot be put on a log scale.
    EXPECT_FALSE(isTrue(s.LOGDAT(1)));
  }
}

TEST_F(FlatReaders, ConductivityMetersRecordWhichReadingsTheFileHeld) {
  struct Row {
    const char* hmd;
    const char* vmd;
    int mode;
    float first;
    float second;
  };
  // A column of 0 means that the file lacks that reading. Both present gives mode 1, the HMD alone
  // mode 2 and the VMD alone mode 3; the absent one is stored as the missing value in its own
  // place, so the other does not move.
  for (const Row r : {Row{"4", "5", 1, 30.0f, 40.0f}, Row{"4", "0", 2, 30.0f, kMissingValue},
                      Row{"0", "5", 3, kMissingValue, 40.0f}}) {
    SCOPED_TRACE(r.mode);
    SoundingRecord s = soundingOf(kEmConductivityData);
    ASSERT_FALSE(run(ReadFlatEMS, s, write("EMS.DAT", "10000 3.66 1 30 40\n"), 170, [&](DialogScript& d) {
      d.type(1133, "1").type(1044, "2").type(1245, "3").type(1244, r.hmd).type(1135, r.vmd).press(kDialogButtonOk);
    }));
    EXPECT_EQ(s.SoundingMode, r.mode);
    EXPECT_EQ(s.TIME(1, 2), 3.66f);
    EXPECT_EQ(s.VOLTS(1, 1), r.first);
    EXPECT_EQ(s.VOLTS(1, 2), r.second);
  }
  // The HMD column is kept for the next import, not in the settings.
  EXPECT_EQ(stateCommon().EmsHmdColumn, 0);
  SoundingRecord s = soundingOf(kEmConductivityData);
  // A number that the one-line file could not give, so a reader that cleared or filled the
  // sounding before noticing the two zero columns would be caught.
  s.NumPoints = 4;
  EXPECT_TRUE(run(ReadFlatEMS, s, write("EMS.DAT", "10000 3.66 1 30 40\n"), 170,
                  [](DialogScript& d) { d.type(1244, "0").type(1135, "0").press(kDialogButtonOk); }));
  EXPECT_EQ(s.NumPoints, 4);  // neither reading: nothing read, nothing said
  EXPECT_TRUE(messages().empty());
}

TEST_F(FlatReaders, FilesThatCannotBeReadAreNamedAndChangeNothing) {
  SoundingRecord s = soundingOf(kWennerArray);
  const fs::path folder = folder_.path() / "FOLDER.DAT";
  fs::create_directory(folder);
  // Both files fail before a columns dialog is due, so the reader is called directly with a
  // scripted file choice and no dialog answers. A folder can be chosen by name like a file and
  // gets a message of its own.
  for (const fs::path& file : {folder_.path() / "MISSING.DAT", folder}) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    // Starts as false, so the true expected after the call must have been set by the reader.
    bool cancel = false;
    ReadFlatRes(s, cancel);
    EXPECT_TRUE(cancel);
  }
  // The two messages name the file differently: the missing one with its full path, the folder by
  // its name alone.
  EXPECT_EQ(messages(), (std::vector<std::string>{"FILE NOT FOUND: " + (folder_.path() / "MISSING.DAT").string(),
                                                  "CANNOT OPEN FILE: FOLDER.DAT\r\nIT IS A FOLDER, NOT A FILE"}));
  EXPECT_EQ(s.SoundingName.trimmed(), "BEFORE");
}

}  // namespace
}  // namespace orva
