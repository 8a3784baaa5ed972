/*
 * Checks the stop latch that long calculations poll through the event queue. A poll with 0 takes
 * the waiting event, sets the latch if it is a button, and answers with the latch; a call with 1
 * clears the latch and leaves the queue alone. Latch and queue both outlive a test, so the fixture
 * resets them before and after. CheckInterrupt hands the event it took to the caller, while
 * PollInterrupt gives the answer alone.
 */
#include "util/interrupt.h"

#include "toolkit/window/events.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

// Starts and ends every test with an empty queue and a cleared latch.
class InterruptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The queue needs its own clearing, because a reset takes no event.
    clearEvents();
    CheckInterrupt(1, kind, event);
  }
  void TearDown() override {
    clearEvents();
    CheckInterrupt(1, kind, event);
  }
  static void queue(int queuedKind, int value1) {
    EventRecord record;
    record.Window = 7;
    record.Value1 = value1;
    queueEvent(queuedKind, record);
  }

  int kind = 0;
  EventRecord event;
};

TEST_F(InterruptTest, AnswersEachKindOfEventByTheLatchAndConsumesIt) {
  struct Row {
    const char* name;
    bool stopRequestedBefore;
    int queuedKind;  // EvNone: nothing queued
    bool answer;
  };
  const Row rows[] = {
      {"nothing pending after a reset", false, EvNone, false},
      {"nothing pending after a stop request", true, EvNone, true},
      {"a push button requests a stop", false, EvButton, true},
      {"a key leaves the latch clear", false, EvKey, false},
      {"a menu choice leaves the latch clear", false, EvMenu, false},
      {"a key leaves a stop request standing", true, EvKey, true},
      {"a mouse press leaves the latch clear", false, EvMouseDown, false},
  };
  for (const auto& row : rows) {
    // A stop from the row before would still stand, since only a reset clears the latch.
    CheckInterrupt(1, kind, event);
    if (row.stopRequestedBefore) {
      queue(EvButton, 1);
      // This poll also takes the button off the queue, so the row's own event is the only one
      // waiting afterwards.
      ASSERT_TRUE(CheckInterrupt(0, kind, event)) << row.name;
    }
    if (row.queuedKind != EvNone) queue(row.queuedKind, 42);
    EXPECT_EQ(CheckInterrupt(0, kind, event), row.answer) << row.name;
    // For rows with nothing queued this expects EvNone, so queuedKind serves as both input and
    // expected result.
    EXPECT_EQ(kind, row.queuedKind) << row.name;
    EXPECT_EQ(waitingEventCount(), 0) << row.name << ": the event is gone";
  }
}

TEST_F(InterruptTest, HandsTheTakenEventToTheCaller) {
  queue(EvKey, 65);
  CheckInterrupt(0, kind, event);
  EXPECT_EQ(kind, EvKey);
  EXPECT_EQ(event.Value1, 65);
  EXPECT_EQ(event.Window, 7);

  // With the queue empty the record is overwritten with -1, so the caller cannot mistake the
  // former key, 65 in window 7, for a new event.
  CheckInterrupt(0, kind, event);
  EXPECT_EQ(kind, EvNone);
  EXPECT_EQ(event.Window, -1);
  EXPECT_EQ(event.Value1, -1);
  EXPECT_EQ(event.PixelY, -1);
}

TEST_F(InterruptTest, AResetClearsAStopAndTakesNoEvent) {
  queue(EvButton, 1);
  ASSERT_TRUE(CheckInterrupt(0, kind, event));
  queue(EvButton, 1);
  EXPECT_FALSE(CheckInterrupt(1, kind, event));
  // The button queued before the reset is neither taken nor counted as a stop; it sets the latch
  // only at the next poll.
  EXPECT_EQ(waitingEventCount(), 1);
  EXPECT_TRUE(CheckInterrupt(0, kind, event)) << "the queued button is still there";
}

TEST_F(InterruptTest, PollInterruptSharesTheLatchAndKeepsItsOwnRecord) {
  EXPECT_FALSE(PollInterrupt(0));
  queue(EvButton, 3);
  EXPECT_TRUE(PollInterrupt(0));
  EXPECT_TRUE(PollInterrupt(0)) << "later polls of the same calculation see the stop";
  // The queued button carried 3, which would be seen here if PollInterrupt wrote to the fixture's
  // record.
  EXPECT_EQ(event.Value1, -1) << "the caller's record is not touched";
  EXPECT_FALSE(PollInterrupt(1));
  EXPECT_FALSE(PollInterrupt(0));
}

TEST(ReturnFalse, NeverAsksForAStop) { EXPECT_EQ(ReturnFalse(), 0); }

}  // namespace
}  // namespace orva
