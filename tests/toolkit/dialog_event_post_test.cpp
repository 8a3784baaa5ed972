// Events that dialogs post: the words each kind takes from the dialog's record, the enable table,
// and the deferral of graphic-field exposes and resizes while the program is busy.

#include "platform/qt/gui_application.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/dialog/dialog_event_post.h"

#include <string>

namespace orva {
namespace {

using testing_support::WindowTest;

// Fills one dialog record by hand, passes it to WEventPost and compares what the queue gives back
// with literal words. The record's members all hold different numbers, so a word taken from the
// wrong member shows as a mismatch. The first test posts inside a running event loop and takes
// each event before posting the next; the other two post directly and look at what waits. SetUp
// resets the shared event state, so enabling done by one test does not reach the next.
constexpr int kDialog = 127;
constexpr int kGraphicField = 1;

class DialogEventPost : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    resetEventState();
    record_.dialogId = kDialog;
    record_.previousField = 101;
    record_.currentField = 102;
    record_.previousPage = 121;
    record_.currentPage = 122;
    record_.eventField = 1030;
    record_.mouseButton = 3;
  }

  DialogRecord record_;
};

TEST_F(DialogEventPost, EachKindTakesItsWordsFromTheRecord) {
  // Field and tab changes post nothing until enabled, as the next test shows on a fresh state, so
  // this must come before the loop.
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvTabChange, 1);
  WEventEnable(EvMouseMove, 1);
  struct Row {
    std::string name;
    int postedKind;
    int extra;
    int first;
    int second;
    PumpedEvent expected;  // the words a poll hands over (kind included)
  };
  const int position = packPosition(12, 34);
  // In the grid row 3 * 262144 + 7 = 786439 is the new cell and arrives in pixelY; pixelX carries
  // the cell before it, here still kFirstGridCell. The kinds 104 to 108 are posted numbers that
  // come out as other kinds, such as 104 as EvMouseDown.
  const Row rows[] = {
      {"push button", EvButton, 0, 6, 0, {EvButton, 6, 101, -1, -1, -1, -1, kDialog, 0}},
      {"field change", EvFieldChange, 0, -1, -1, {EvFieldChange, 101, 102, 0, -1, -1, -1, kDialog, 0}},
      {"grid cell change", EvFieldChange, 1, -1, 3 * 262144 + 7,
       {EvFieldChange, 101, 102, 0, -1, kFirstGridCell, 3 * 262144 + 7, kDialog, 0}},
      {"tab change", EvTabChange, 0, 0, 0, {EvTabChange, 121, 122, -1, -1, -1, -1, kDialog, 0}},
      {"field press", 104, 0, 2, position, {EvMouseDown, 3, 2, kGraphicField, 1030, 12, 34, kDialog, 0}},
      {"field move", 106, 0, 0, position, {EvMouseMove, -1, 0, kGraphicField, 1030, 12, 34, kDialog, 0}},
      {"field expose", 107, 0, 0, 0, {EvExpose, -1, -1, kGraphicField, 1030, -1, -1, kDialog, 0}},
      {"field resize", 108, 0, 0, packPosition(200, 150), {EvResize, 200, 150, kGraphicField, 1030, -1, -1, kDialog, 0}},
  };
  for (const Row& row : rows) {
    platform::runInEventLoop([&row, this] { WEventPost(row.postedKind, row.extra, row.first, row.second, record_); });
    PumpedEvent taken;
    bool done = false;
    WEventPump(taken, done);
    const PumpedEvent& want = row.expected;
    EXPECT_EQ(taken.kind, want.kind) << row.name;
    EXPECT_EQ(taken.value1, want.value1) << row.name;
    EXPECT_EQ(taken.value2, want.value2) << row.name;
    EXPECT_EQ(taken.origin, want.origin) << row.name;
    EXPECT_EQ(taken.field, want.field) << row.name;
    EXPECT_EQ(taken.pixelX, want.pixelX) << row.name;
    EXPECT_EQ(taken.pixelY, want.pixelY) << row.name;
    EXPECT_EQ(taken.window, want.window) << row.name;
    EXPECT_GE(taken.time, 0) << row.name;
  }
  EXPECT_EQ(record_.previousGridCell, 3 * 262144 + 7) << "the grid's cell is remembered for its next change";
}

TEST_F(DialogEventPost, DisabledKindsAndAMinimisedFieldPostNothing) {
  WEventPost(EvFieldChange, 0, -1, -1, record_);
  WEventPost(EvTabChange, 0, 0, 0, record_);
  WEventPost(105, 0, 0, 0, record_);
  // A first word of 1 suppresses the resize; the same kind with 0 there is posted in the first
  // test.
  WEventPost(108, 0, 1, packPosition(5, 5), record_);  // minimised
  WEventPost(EvKey, 0, 'a', 0, record_);  // no kind of a dialog
  EXPECT_EQ(waitingEventCount(), 0);
}

TEST_F(DialogEventPost, FieldExposesWhileBusyMergeAndAResizeIsNeverReplacedByAnExpose) {
  WEventPost(107, 0, 0, 0, record_);
  WEventPost(107, 0, 0, 0, record_);
  EXPECT_EQ(waitingEventCount(), 1);
  WEventPost(108, 0, 0, packPosition(60, 40), record_);
  // This expose has to fold into the waiting resize. The polls below give one EvResize and then
  // EvNone, so three exposes and a resize end as a single event.
  WEventPost(107, 0, 0, 0, record_);
  int kind = 0;
  EventRecord event;
  WEventPoll(kind, event);
  EXPECT_EQ(kind, EvResize);
  EXPECT_EQ(event.Origin, kGraphicField);
  EXPECT_EQ(event.Field, 1030);
  EXPECT_EQ(event.PixelWidth, 60);
  EXPECT_EQ(event.RelativeX, -1) << "a field's position words stay pixels";
  WEventPoll(kind, event);
  EXPECT_EQ(kind, EvNone);
}

}  // namespace
}  // namespace orva
