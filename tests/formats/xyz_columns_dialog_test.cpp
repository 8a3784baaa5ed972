// The XYZ File Columns dialog answered by script with real keys, spins, check boxes and radio
// buttons: the head of the file and its line count, the settings shown and read back by kind, the
// TEM values by configuration, the water columns, and the EM-conductivity components asked for
// over the columns dialog.

#include "formats/xyz/xyz_columns_dialog.h"

#include "tests/formats/flat_file_test.h"

#include "data/data_type.h"
#include "formats/xyz/xyz_emcond_import.h"
#include "formats/xyz/xyz_fem_import.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "toolkit/dialog/dialogs.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace orva {
namespace {

// Runs GTCOLSXYZ against scripted answers and compares what the dialogs showed with what the
// shared settings hold afterwards. A test sets the settings it depends on, then run() queues the
// answers, makes the call and keeps the line count and the shows. preview() and the checks read
// those shows from shown_. Each run replaces them, so a reference into shown_ is good only until
// the next run. The dialogs take their start values from settingsCommon, stateCommon, the import
// buffer, the import template and the EM-conductivity choices, and an accepted answer goes back
// there, so a later run in the same test starts from what the earlier one stored.
class XyzColumnsDialog : public testing_support::FlatFileTest {
 protected:
  // Runs the dialog of the kind on the file, answered by the steps (one answer per modal show);
  // the cancel flag it leaves. The line count goes to lineFeeds_.
  bool run(const std::filesystem::path& file, int kind, const std::function<void(DialogScript&)>& steps) {
    DialogScript script;
    // The answers have to be queued before the call, because the dialogs are answered inside it;
    // the shows are collected once it has returned.
    steps(script);
    FileNameField name;
    name.assign(file.string());
    bool cancel = false;
    // No file has -7 line feeds, so a call that leaves the count unset cannot pass for the 0
    // expected of an empty file.
    lineFeeds_ = -7;
    GTCOLSXYZ(name, kind, lineFeeds_, cancel);
    shown_ = script.shown();
    return cancel;
  }
  static void ok(DialogScript& d) { d.next().press(kDialogButtonOk); }

  // The preview as the edit box holds it, its line ends as line feeds.
  std::string preview() const {
    // at(0) throws if the run showed no dialog, which fails the test instead of reading past the
    // end.
    std::string text = shown_.at(0).texts.at(1043);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
  }

  int lineFeeds_ = 0;
};

TEST_F(XyzColumnsDialog, ThePreviewIsTheHeadOfTheFileAndTheLineCountCoversItAll) {
  std::string big;
  while (big.size() < 100'000) big += "1000.0 1200.0 15.2 0 120.5 98.1 75.0 60.2\n";
  // A row is 42 bytes, so the loop stops at 2381 rows or 100002 bytes. The cut takes the last
  // digit and the line feed of the last row, which leaves 2380 line feeds to count.
  big.resize(100'000);
  const std::size_t feeds = static_cast<std::size_t>(std::count(big.begin(), big.end(), '\n'));
  EXPECT_FALSE(run(write("BIG.XYZ", big), 3, ok));
  EXPECT_EQ(lineFeeds_, static_cast<int>(feeds));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].dialog, kXyzColumnsDialog);
  EXPECT_EQ(shown_[0].caption, "XYZ File Columns");
  // 32767 bytes are 780 rows of 42 and 7 bytes more, "1000.0 ". The head therefore ends in a
  // blank, and 32766 characters are left to compare after the trim below.
  std::string head = big.substr(0, 32767);
  head.erase(head.find_last_not_of(' ') + 1);  // a text field keeps no trailing blanks
  EXPECT_TRUE(preview() == head) << "the first 32767 bytes, " << preview().size() << " shown";

  EXPECT_FALSE(run(write("TWO.XYZ", "LINE 1\n1 2 3"), 3, ok));
  EXPECT_EQ(lineFeeds_, 1) << "a last line without its line feed is not counted";

  const std::filesystem::path sample = std::filesystem::absolute("fixtures/samples/example.xyz");
  EXPECT_FALSE(run(sample, 1, ok));
  EXPECT_EQ(lineFeeds_, 119);
  std::ifstream in(sample, std::ios::binary);
  // The 200 raw bytes leave room for up to 50 returns to drop out before the 150 characters are
  // compared.
  std::string sampleHead(200, '\0');
  in.read(sampleHead.data(), 200);
  sampleHead.erase(std::remove(sampleHead.begin(), sampleHead.end(), '\r'), sampleHead.end());
  EXPECT_EQ(preview().substr(0, 150), sampleHead.substr(0, 150));

  EXPECT_FALSE(run(write("EMPTY.XYZ", ""), 3, ok)) << "the dialog's answer decides";
  EXPECT_EQ(messages().back(), "FILE HAS NO LENGTH:" + (folder_.path() / "EMPTY.XYZ").string());
  EXPECT_EQ(lineFeeds_, 0);
  EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(XyzColumnsDialog, ColumnsAndRowsAreShownAndReadBackAsTheirSettingsSay) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  settings.PDistColumn = -1;
  // The sign carries a check box: -250 is shown as 250 with box 1048 clear and is read back as
  // -250, while the positive FirstRow shows 3 with box 1046 set.
  state.LastRow = -250;
  state.FirstRow = 3;
  settings.IPctPpmUnit = 1;
  settings.LSplit = false;
  const std::filesystem::path file = write("A.XYZ", "LINE 1\n");
  // 1570 flips the split box, shown clear, so LSplit becomes true. 1098 picks the other unit,
  // which this kind must ignore although the button was pressed.
  EXPECT_FALSE(run(file, 3, [](DialogScript& d) { d.next().type(1283, "7").press(1570).press(1098).press(kDialogButtonOk); }));
  const DialogScript::Shown& shown = shown_.at(0);
  EXPECT_EQ(shown.texts.at(1280), "4") << "a column below 0 leaves the dialog's own";
  EXPECT_EQ(shown.texts.at(1049), "250");
  EXPECT_EQ(shown.checks.at(1048), 0);
  EXPECT_EQ(shown.texts.at(1047), "3");
  EXPECT_EQ(shown.checks.at(1046), 1);
  EXPECT_EQ(shown.checks.at(1570), 0);
  // OK stores what the field shows, so the dialog's own 4 replaces the -1 even though nothing was
  // typed there.
  EXPECT_EQ(settings.PDistColumn, 4);
  EXPECT_EQ(state.LastRow, -250);
  EXPECT_EQ(state.FirstRow, 3);
  EXPECT_EQ(settings.DataColumn, 7);
  EXPECT_TRUE(settings.LSplit);
  EXPECT_EQ(settings.IPctPpmUnit, 1) << "DC resistivity never reads the unit";

  EXPECT_FALSE(run(file, 1, [](DialogScript& d) { d.next().press(1098).press(kDialogButtonOk); }));
  EXPECT_EQ(settings.IPctPpmUnit, 2) << "frequency EM does";
  // An edit and a button press are both pending when Cancel comes, so a read-back done in spite of
  // it would show as an easting column of 9.
  EXPECT_TRUE(run(file, 1, [](DialogScript& d) { d.next().type(1275, "9").press(1335).press(kDialogButtonCancel); }));
  EXPECT_EQ(settings.IPctPpmUnit, 2);
  EXPECT_EQ(settings.EastingColumn, 1) << "Cancel changes nothing";
}

TEST_F(XyzColumnsDialog, TheTemValuesFollowTheConfiguration) {
  XyzImportBuffer& buffer = xyzImportBuffer();
  const std::filesystem::path file = write("T.XYZ", "LINE 1\n");
  // Values other than 0 tell a field that is shown as 0 and disabled from one that is also written
  // back: the central loop shows 0 for the receiver, yet the buffer must keep 5.
  buffer.receiverX = 5.0f;
  buffer.receiverY = 6.0f;
  buffer.loopX = 100.0f;
  buffer.loopY = 50.0f;
  buffer.ramp = 0.0f;
  buffer.turns = 0;
  buffer.baseFrequency = 0.0f;  // shown empty
  settingsCommon().IPctPpmUnit = 2;
  // The configuration is set before the run because the size label and the enabled fields follow
  // from it.
  XyzImportTemplate().DataType.assign(kCentralLoopTEM);
  EXPECT_FALSE(run(file, 4, [](DialogScript& d) { d.next().type(1573, "30").type(1577, "4").press(kDialogButtonOk); }));
  const DialogScript::Shown& central = shown_.at(0);
  EXPECT_EQ(central.dialog, kXyzTemColumnsDialog);
  EXPECT_EQ(std::stof(central.texts.at(1229)), 0.0f);
  EXPECT_FALSE(central.enabled.at(1229));
  EXPECT_FALSE(central.enabled.at(1230));
  EXPECT_EQ(std::stof(central.texts.at(1574)), 1.0f) << "the dialog's own current while none is kept";
  EXPECT_EQ(std::stof(central.texts.at(1575)), 100000.0f);
  EXPECT_EQ(central.texts.at(1129), "Loop Size:");
  EXPECT_EQ(buffer.receiverX, 5.0f) << "not read back";
  EXPECT_EQ(buffer.ramp, 30.0f);
  EXPECT_EQ(buffer.turns, 4);
  EXPECT_EQ(buffer.current, 1.0f);
  EXPECT_EQ(buffer.baseFrequency, 0.0f) << "left empty: none given, none made up";
  EXPECT_EQ(settingsCommon().IPctPpmUnit, 2);

  XyzImportTemplate().DataType.assign(kGroundedWireTEM);
  // 1227 is the field that stores loopX, labelled as a wire length here. The buffer is not reset,
  // so this run starts from the ramp of 30 and the current of 1 that the first one stored.
  EXPECT_FALSE(run(file, 4, [](DialogScript& d) { d.next().type(1227, "250").type(1229, "40").press(kDialogButtonOk); }));
  const DialogScript::Shown& wire = shown_.at(0);
  EXPECT_EQ(wire.texts.at(1129), "Wire Length:");
  EXPECT_TRUE(wire.enabled.at(1229));
  // The 6 set at the start was neither shown nor overwritten by the central-loop run.
  EXPECT_EQ(std::stof(wire.texts.at(1230)), 6.0f);
  EXPECT_EQ(std::stof(wire.texts.at(1574)), 1.0f);
  EXPECT_EQ(buffer.loopX, 250.0f);
  EXPECT_EQ(buffer.loopY, 50.0f) << "the hidden size comes back as it was put";
  EXPECT_EQ(buffer.receiverX, 40.0f);
  EXPECT_EQ(buffer.ramp, 30.0f);

  EXPECT_FALSE(run(file, 4, [](DialogScript& d) { d.next().type(1578, "25").press(kDialogButtonOk); }));
  EXPECT_EQ(buffer.baseFrequency, 25.0f) << "a frequency typed";
  EXPECT_FALSE(run(file, 4, [](DialogScript& d) {
    d.next().type(1578, "").key(platform::DialogKey::Backspace).press(kDialogButtonOk);  // all selected, erased
  }));
  EXPECT_EQ(buffer.baseFrequency, 0.0f) << "the frequency emptied";
}

TEST_F(XyzColumnsDialog, TheWaterColumnsAreReadOnlyWhereTheyWereGiven) {
  SettingsCommon& settings = settingsCommon();
  // With -1 the depth field shows the dialog's own 4, and the 9 typed over it is dropped. This
  // differs from PDistColumn, where a column below 0 takes the value in the field.
  settings.WellDepthColumn = -1;
  settings.WellResistColumn = 6;
  EXPECT_FALSE(run(write("F.XYZ", "LINE 1\n"), 5, [](DialogScript& d) {
    d.next().type(1582, "8").type(1583, "9").press(kDialogButtonOk);
  }));
  EXPECT_EQ(shown_.at(0).dialog, kXyzFloatingColumnsDialog);
  EXPECT_EQ(shown_.at(0).texts.at(1583), "4");
  EXPECT_EQ(shown_.at(0).texts.at(1582), "6");
  EXPECT_EQ(settings.WellResistColumn, 8);
  EXPECT_EQ(settings.WellDepthColumn, -1);
}

TEST_F(XyzColumnsDialog, TheEmConductivityComponentsAreAskedFirstAndKeptThroughCancel) {
  XyzEmCondChoices& choices = xyzEmCondChoices();
  // The choices are shared and outlive a dialog, so they are reset for the first show to start
  // from the defaults.
  choices = XyzEmCondChoices{};
  const std::filesystem::path file = write("E.XYZ", "LINE 1\n");
  // 1240 stands for kind 3 and 1334 for order 2. Both are stored at once with the Cancel, and the
  // next run opens with them checked.
  EXPECT_TRUE(run(file, 2, [](DialogScript& d) { d.next().press(1240).press(1334).press(kDialogButtonCancel); }));
  ASSERT_EQ(shown_.size(), 1u) << "the columns dialog is not asked after a Cancel";
  EXPECT_EQ(shown_[0].dialog, kXyzEmCondComponentsDialog);
  EXPECT_EQ(shown_[0].checks.at(1238), 1);
  EXPECT_EQ(choices.kind, 3);
  EXPECT_EQ(choices.order, 2);
  EXPECT_FALSE(run(file, 2, [](DialogScript& d) {
    d.next().press(1239).press(kDialogButtonOk);
    // Answers are used in the order of the shows: the first next() is for the components dialog,
    // this one for the columns dialog that follows its OK.
    d.next().type(1283, "4").press(kDialogButtonOk);
  }));
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[0].checks.at(1240), 1);
  EXPECT_EQ(shown_[0].checks.at(1334), 1);
  EXPECT_EQ(shown_[1].dialog, kXyzColumnsDialog);
  EXPECT_EQ(choices.kind, 2);
  EXPECT_EQ(settingsCommon().DataColumn, 4);
}

}  // namespace
}  // namespace orva
