// EditVoltCurrent driven through its own loop: rhoA computed as V, I or V/I are typed or pasted,
// rows recomputed after a new dipole length and row operations, and what OK stores (rhoA, V and I;
// with IP rhoA, IP, V and I) or refuses.

#include "tests/dialogs/data_entry_fixture.h"

#include "dialogs/dataentry/entry_frame.h"
#include "platform/qt/native_grid.h"
#include "toolkit/grid/grids.h"

#include <cmath>

namespace orva {
namespace {

using testing_support::DataEntryTest;

// Drives EditVoltCurrent with scripted keystrokes and compares what it stores with resistivities
// worked out from the array formulas. A test builds its record with voltSounding, sets up a
// DialogScript and only then calls edit, because the dialog runs inside that call. The dialog that
// opens depends on the array type and on whether there is an IP component, so the script must name
// the dialog and grid that match the record. Accepted input is checked in the record's TIME, VOLTS
// and LMASK arrays, refused input through the message boxes.
constexpr int kVoltDialog = 112;
constexpr int kVoltGrid = 1063;
constexpr int kVoltIpDialog = 150;
constexpr int kVoltIpGrid = 1181;
constexpr int kVoltSchlumbergerDialog = 117;
constexpr int kVoltSchlumbergerGrid = 1064;
constexpr int kVoltInsertRow = 1039;
constexpr int kDipoleLength = 1060;

class EditVoltCurrentTest : public DataEntryTest {
 protected:
  // A sounding of voltages and currents: per point the abscissa, MN (Schlumberger), V, I (and IP).
  static SoundingRecord voltSounding(std::string_view type, const std::vector<std::vector<float>>& points,
                                     int components = 1, float dipoleLength = 0.0f) {
    SoundingRecord s;
    s.DataType.assign(type);
    s.VoltCurrent = kTrue;
    s.NumComponents = components;
    s.NumPoints = static_cast<int>(points.size());
    const bool schlumberger = sameDataType(type, kSchlumbergerArray);
    s.NumAbscissae = schlumberger ? 2 : 1;
    s.NumSweeps = 1;
    s.DipoleLength = dipoleLength;
    s.LengthUnit.assign("(m)");
    int status = 0;
    // Two columns beyond the components make room for V and I: 3 columns for rhoA alone, 4 with
    // IP.
    AllocDataArrays(s, s.NumAbscissae, components + 2, status);
    EXPECT_EQ(status, 0);
    const int v = components >= 2 ? 3 : 2;
    for (int i = 1; i <= s.NumPoints; ++i) {
      const std::vector<float>& p = points[static_cast<std::size_t>(i - 1)];
      // Walks through the point in reading order, which is not the storage order: {2, 1, 1, 5} is
      // spacing 2, V 1, I 1 and IP 5, and the IP, read last, goes to column 2. The index is
      // unchecked, so a point must hold as many numbers as its type reads.
      std::size_t k = 0;
      s.TIME(i, 1) = p[k++];
      if (schlumberger) s.TIME(i, 2) = p[k++];
      s.VOLTS(i, v) = p[k++];
      s.VOLTS(i, v + 1) = p[k++];
      if (components >= 2) s.VOLTS(i, 2) = p[k++];
      s.VOLTS(i, 1) = 1.0f;  // recomputed by the dialog's rows
    }
    return s;
  }
  static float rhoA(const SoundingRecord& s, int i) { return s.VOLTS(i, 1); }
  // True when the dialog stored its values. The flag starts as cancelled, so a call that leaves it
  // untouched does not pass for an accepted one.
  bool edit(SoundingRecord& s) {
    bool cancel = true;
    EditVoltCurrent(s, cancel);
    return !cancel;
  }
  MessageBoxScript boxes_;
};

TEST_F(EditVoltCurrentTest, TypedReadingsComputeTheirRowsAtOnce) {
  SoundingRecord s = voltSounding(kWennerArray, {});
  DialogScript script;
  script.whileShown(kVoltDialog)
      .cell(kVoltGrid, 2, 1, "10")
      .cell(kVoltGrid, 3, 1, "100")
      .cell(kVoltGrid, 4, 1, "50")
      .cell(kVoltGrid, 2, 2, "10")
      .cell(kVoltGrid, 3, 2, "1")
      .cell(kVoltGrid, 4, 2, "50")
      .moveTo(kVoltGrid, 5, 2)     // the row's V/I shown
      .cell(kVoltGrid, 5, 2, "4")  // then V/I typed over it: V follows from it
      .moveTo(kVoltGrid, 2, 3)
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(boxes_.shown().empty());
  ASSERT_EQ(s.NumPoints, 2);
  // Wenner K is 2 pi a, here 62.832 for a = 10; times V/I = 100/50 = 2 this gives 125.664.
  EXPECT_NEAR(rhoA(s, 1), 125.664f, 1e-3f);
  EXPECT_FLOAT_EQ(s.VOLTS(1, 2), 100.0f);
  EXPECT_FLOAT_EQ(s.VOLTS(1, 3), 50.0f);
  EXPECT_NEAR(rhoA(s, 2), 251.328f, 1e-3f);
  EXPECT_FLOAT_EQ(s.VOLTS(2, 2), 200.0f) << "V = V/I x I";
  EXPECT_EQ(s.NumAbscissae, 1);
  EXPECT_EQ(s.VOLTS.extent(2), 3);
}

TEST_F(EditVoltCurrentTest, ASchlumbergerReadingTakesMnAndAPastedBlockIsComputed) {
  SoundingRecord s = voltSounding(kSchlumbergerArray, {});
  // One tab-separated row in grid order: AB/2 20, MN 2, V 50, I 25, hence V/I = 2.
  platform::setClipboardText("20\t2\t50\t25\r\n");
  DialogScript script;
  script.whileShown(kVoltSchlumbergerDialog)
      .cell(kVoltSchlumbergerGrid, 2, 1, "10")
      .cell(kVoltSchlumbergerGrid, 3, 1, "2")
      .cell(kVoltSchlumbergerGrid, 4, 1, "7")
      .cell(kVoltSchlumbergerGrid, 5, 1, "7")
      .paste(kVoltSchlumbergerGrid, 2, 2)
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(boxes_.shown().empty());
  ASSERT_EQ(s.NumPoints, 2);
  // With AB/2 = 10, MN = 2 and V/I = 7/7 = 1, rhoA is K itself: pi x (100 - 1) / 2 = 155.509.
  EXPECT_NEAR(rhoA(s, 1), 155.5092f, 1e-3f);
  EXPECT_NEAR(rhoA(s, 2), (1600.0f - 4.0f) / 16.0f * 6.2832f * 2.0f, 1e-2f);
  EXPECT_FLOAT_EQ(s.TIME(2, 2), 2.0f);
  EXPECT_EQ(s.NumAbscissae, 2);
}

TEST_F(EditVoltCurrentTest, ANewDipoleLengthRecomputesEveryRow) {
  SoundingRecord s = voltSounding(kDipoleDipoleArray, {{1, 10, 10}, {2, 10, 10}, {3, 10, 10}}, 1, 10.0f);
  DialogScript script;
  script.whileShown(kVoltDialog).type(kDipoleLength, "20").focus(kDialogButtonOk).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_FLOAT_EQ(s.DipoleLength, 20.0f);
  for (int n = 1; n <= 3; ++n) {
    // V/I is 1 in each row, so rhoA is pi n(n+1)(n+2) times the length: for n = 1, 6 x 10 x 6.2832
    // = 376.99, twice what the old length of 10 gives.
    EXPECT_NEAR(rhoA(s, n), n * (n + 1) * (n + 2) * 20.0f / 2.0f * 6.2832f, 1e-2f) << "n " << n;
  }
}

TEST_F(EditVoltCurrentTest, InsertRowMovesTheValuesAndLeavesTheTicks) {
  SoundingRecord s = voltSounding(kWennerArray, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}});
  s.LMASK(3, 1) = kTrue;
  DialogScript script;
  script.whileShown(kVoltDialog).moveTo(kVoltGrid, 2, 2).press(kVoltInsertRow).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  ASSERT_EQ(s.NumPoints, 5);
  // The row goes in at 2, so spacing 2 moves to row 3 and spacing 3 to row 4, while the mask set
  // on row 3 now belongs to spacing 2.
  EXPECT_FLOAT_EQ(s.TIME(3, 1), 2.0f);
  EXPECT_FLOAT_EQ(s.TIME(4, 1), 3.0f);
  EXPECT_TRUE(isTrue(s.LMASK(3, 1))) << "the tick stays in its row";
  EXPECT_FALSE(isTrue(s.LMASK(4, 1)));
  EXPECT_NEAR(rhoA(s, 3), 2.0f * 6.2832f, 1e-4f);
}

TEST_F(EditVoltCurrentTest, BadReadingsAreRefusedWithTheSoundingKept) {
  struct Case {
    std::string name;
    SoundingRecord sounding;
    int dialog;
    int grid;
    int column;
    int row;
    std::string text;
  };
  std::vector<Case> cases;
  cases.push_back({"an IP of 0", voltSounding(kWennerArray, {{2, 1, 1, 5}, {4, 1, 1, 6}}, 2), kVoltIpDialog,
                   kVoltIpGrid, 8, 2, "0"});
  cases.push_back({"a negative voltage", voltSounding(kWennerArray, {{2, 1, 1}, {4, 1, 1}}), kVoltDialog, kVoltGrid, 3,
                   1, "-3"});
  cases.push_back({"text for a current", voltSounding(kWennerArray, {{2, 1, 1}, {4, 1, 1}}), kVoltDialog, kVoltGrid, 4,
                   2, "abc"});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxScript boxes;
    // Taken before the dialog runs. Its rhoA column still holds the placeholder 1, where spacing 2
    // with V/I = 1 would compute to 12.566, so the comparison below also catches a recomputed rhoA
    // stored despite the refusal.
    const SoundingRecord before = c.sounding;
    DialogScript script;
    script.whileShown(c.dialog).cell(c.grid, c.column, c.row, c.text).moveTo(c.grid, 2, 3).press(kDialogButtonOk);
    EXPECT_FALSE(edit(c.sounding));
    // An assertion that stops the test, as the next line reads the first box and needs one to
    // exist.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Not all cells contain valid values");
    EXPECT_EQ(c.sounding.NumPoints, before.NumPoints);
    EXPECT_TRUE(std::equal(c.sounding.VOLTS.values().begin(), c.sounding.VOLTS.values().end(),
                           before.VOLTS.values().begin()));
  }
}

TEST_F(EditVoltCurrentTest, AStoredCurrentOfZeroLeavesVOverIEmptyAndIpMasksAreKept) {
  // Row 1 has spacing 2, V 1, I 0 and IP 5; with no current, V/I cannot be formed.
  SoundingRecord s = voltSounding(kWennerArray, {{2, 1, 0, 5}, {4, 1, 1, 6}}, 2);
  s.LMASK(2, 2) = kTrue;
  {
    DialogScript script;
    script.whileShown(kVoltIpDialog).press(kDialogButtonOk);
    EXPECT_FALSE(edit(s));
    ASSERT_EQ(boxes_.shown().size(), 1u) << "row 1 has no V/I to store";
  }
  DialogScript script;
  // The second run starts from the same record and supplies the missing current: V/I = 1/2, so
  // rhoA = 2 x 6.2832 x 0.5 = 6.2832.
  script.whileShown(kVoltIpDialog).cell(kVoltIpGrid, 4, 1, "2").moveTo(kVoltIpGrid, 2, 3).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(isTrue(s.LMASK(2, 2))) << "the IP mask is read and stored";
  EXPECT_FLOAT_EQ(s.VOLTS(1, 2), 5.0f);
  EXPECT_FLOAT_EQ(s.VOLTS(1, 4), 2.0f);
  EXPECT_NEAR(rhoA(s, 1), 2.0f * 6.2832f * 0.5f, 1e-4f);
}

}  // namespace
}  // namespace orva
