// EditSysResponse driven as a person drives it: the response shown from its own count, typed and
// pasted samples stored with the end-of-response box, OK refused at an empty cell or on an empty
// grid with the response kept, a warning for times that do not increase, Cancel changing nothing.

#include "dialogs/dataentry/edit_sys_response.h"

#include "platform/qt/native_grid.h"
#include "tests/dialogs/data_entry_tem_fixture.h"
#include "tests/plots/sysresp/system_response.h"

namespace orva {
namespace {

using testing_support::putSystemResponse;
using testing_support::systemTimes;
using testing_support::systemValues;
using testing_support::TemToldAt;

// Checks that the system response goes from the record to the grid and back without loss, and that
// a refusal or Cancel leaves it alone. withResponse puts a known response into a sounding, a
// DialogScript edits it, and edit tells whether the editor stored the result. The base fixture
// does not reset this editor's remembered values, so SetUp does that itself after the base set-up,
// and also points grid_ at the response grid for the message box handler.
class EditSysResponseTest : public testing_support::TemEntryTest {
 protected:
  void SetUp() override {
    TemEntryTest::SetUp();
    editSysResponseMemory() = DataEntryMemory{};
    grid_ = kSysResponseGrid;
  }
  // cancel starts as false, so the tests that expect a refusal pass only if the editor sets it.
  bool edit(SoundingRecord& s) {
    bool cancel = false;
    EditSysResponse(s, cancel);
    return !cancel;
  }
  // A central-loop sounding with the data points given and a response of n samples: times 0.01 k ms,
  // values 1 / k (unrounded numbers the grid shows in three digits).
  static SoundingRecord withResponse(int points, int n) {
    SoundingRecord s = temSounding(kCentralLoopTEM, {gates(points)});
    if (points == 0) s.NumPoints = 0;
    std::vector<float> times;
    std::vector<float> values;
    for (int k = 1; k <= n; ++k) {
      // For k = 3 the time is about 0.0301235 and the value 0.333333. Storing the three digits
      // shown would give 0.0301 and 0.333, and the exact comparisons after OK would fail.
      times.push_back(0.01f * static_cast<float>(k) + 1.234567e-4f);
      values.push_back(1.0f / static_cast<float>(k));
    }
    putSystemResponse(s, times, values);
    return s;
  }
};

TEST_F(EditSysResponseTest, TheGridShowsTheWholeResponseWhetherOrNotTheSoundingHasDataPoints) {
  // The counts 25, 0 and 40 all differ, so the number of rows stored tells which count the editor
  // went by.
  for (const int points : {25, 0}) {
    SCOPED_TRACE(points);
    SoundingRecord s = withResponse(points, 40);
    const SoundingRecord before = s;
    DialogScript script;
    script.whileShown(kSysResponseDialog).press(kDialogButtonOk);
    ASSERT_TRUE(edit(s));
    EXPECT_TRUE(told_.empty());
    ASSERT_EQ(s.NumSystem, 40) << "40 rows, not the 25 data points nor none";
    EXPECT_EQ(systemTimes(s), systemTimes(before)) << "the numbers behind the cells are kept";
    EXPECT_EQ(systemValues(s), systemValues(before));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "System Response Data Entry/Edit");
  }
}

TEST_F(EditSysResponseTest, TypedAndPastedSamplesAreStoredWithTheEndOfResponseBox) {
  SoundingRecord s = withResponse(5, 0);
  // Tabs part the columns and CR LF the rows. Pasted at column 2, row 2, the text fills times and
  // values of rows 2 and 3, below the typed row 1.
  platform::setClipboardText("0.2\t-1.5\r\n0.3\t0\r\n");
  DialogScript script;
  script.whileShown(kSysResponseDialog)
      .cell(kSysResponseGrid, 2, 1, "0.1")
      .cell(kSysResponseGrid, 3, 1, "2.5")
      .paste(kSysResponseGrid, 2, 2)
      .press(1562)
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(systemTimes(s), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(systemValues(s), (std::vector<float>{2.5f, -1.5f, 0.0f})) << "values of 0 and below are taken";
  EXPECT_TRUE(isTrue(s.TimeFromResponseEnd));
}

TEST_F(EditSysResponseTest, TimesThatDoNotIncreaseAreStoredAfterAWarning) {
  SoundingRecord s = withResponse(5, 0);
  DialogScript script;
  // Rows 2 and 3 both have time 2. Equal times count as not increasing, and the row named is the
  // later of the two. OK still stores the response, so edit returns true.
  script.whileShown(kSysResponseDialog)
      .cell(kSysResponseGrid, 2, 1, "1")
      .cell(kSysResponseGrid, 3, 1, "5")
      .cell(kSysResponseGrid, 2, 2, "2")
      .cell(kSysResponseGrid, 3, 2, "4")
      .cell(kSysResponseGrid, 2, 3, "2")
      .cell(kSysResponseGrid, 3, 3, "3")
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_EQ(toldTexts(), std::vector<std::string>{"The times of the system response do not increase at row 3"});
  EXPECT_EQ(s.NumSystem, 3);
}

TEST_F(EditSysResponseTest, RefusedOksAndCancelKeepTheResponse) {
  SoundingRecord s = withResponse(5, 10);
  const SoundingRecord before = s;
  DialogScript missing;
  // Row 10 keeps its time and loses its value, so it is an incomplete row and not the end of the
  // response. The refused OK leaves the dialog open, and the script then has to press Cancel.
  missing.whileShown(kSysResponseDialog).cell(kSysResponseGrid, 3, 10, "").press(kDialogButtonOk).press(kDialogButtonCancel);
  EXPECT_FALSE(edit(s));
  EXPECT_EQ(told_, (std::vector<TemToldAt>{{"Not all cells contain valid values", 3, 10}}));
  EXPECT_EQ(systemValues(s), systemValues(before));

  told_.clear();
  DialogScript empty;
  DialogScript& answer = empty.whileShown(kSysResponseDialog);
  // Both cells of a row are emptied. A time or value left alone would bring the message about
  // invalid cells instead of the one about no data points.
  for (int row = 1; row <= 10; ++row) answer.cell(kSysResponseGrid, 2, row, "").cell(kSysResponseGrid, 3, row, "");
  answer.press(kDialogButtonOk).press(kDialogButtonCancel);
  EXPECT_FALSE(edit(s));
  EXPECT_EQ(toldTexts(), std::vector<std::string>{"No data points"});
  EXPECT_EQ(s.NumSystem, 10) << "an empty grid stores nothing";
  EXPECT_EQ(systemTimes(s), systemTimes(before));

  DialogScript cancel;
  // A changed value and a ticked box are both pending when Cancel is pressed, so the samples and
  // the flag are checked separately below.
  cancel.whileShown(kSysResponseDialog).cell(kSysResponseGrid, 3, 1, "77").press(1562).press(kDialogButtonCancel);
  EXPECT_FALSE(edit(s));
  EXPECT_EQ(systemValues(s), systemValues(before));
  EXPECT_FALSE(isTrue(s.TimeFromResponseEnd));
}

}  // namespace
}  // namespace orva
