// The point runs and deletions of the data-point popup on small tables: a sounding of two sweeps
// (NSET = 4, 9) with two components, each value telling its point and column.

#include <gtest/gtest.h>

#include "shell/core/point_edits.h"

#include <vector>

namespace orva {
namespace {

// Value of point i, column j before any deletion.
float valueOf(int i, int j) { return static_cast<float>(100 * j + i); }

// Builds a sounding whose sweep end points are given in ascending order; the last end is also the
// number of points. With {4, 9} there are 9 points, the second sweep covering 5 to 9. An empty
// list gives 6 points and no sweep. The voltage and current option widens VOLTS by two columns and
// leaves UVOLTS and LMASK at one column per component.
SoundingData sweptSounding(std::vector<int> ends, int components = 2, bool voltCurrent = false) {
  SoundingData s;
  const int n = ends.empty() ? 6 : ends.back();
  s.NumPoints = n;
  s.NumComponents = components;
  s.NumAbscissae = 1;
  s.VoltCurrent = voltCurrent ? kTrue : kFalse;
  const int dataColumns = components + (voltCurrent ? 2 : 0);
  s.TIME.allocate(n, 1);
  s.VOLTS.allocate(n, dataColumns);
  s.UVOLTS.allocate(n, components);
  s.LMASK.allocate(n, components, 1, kFalse);
  for (int i = 1; i <= n; ++i) {
    // The abscissa of point i is i itself, so it goes on naming the point after rows have moved.
    // VOLTS(3, 2) is 203 and UVOLTS(3, 2) is -203; the sign tells the two tables apart.
    s.TIME(i, 1) = valueOf(i, 0);
    for (int j = 1; j <= dataColumns; ++j) s.VOLTS(i, j) = valueOf(i, j);
    for (int j = 1; j <= components; ++j) s.UVOLTS(i, j) = -valueOf(i, j);
  }
  s.NumSweeps = static_cast<int>(ends.size());
  s.NSET.allocate(s.NumSweeps);
  s.AMPS.allocate(s.NumSweeps);
  s.NTURNS.allocate(s.NumSweeps);
  // Sized for the larger of the two counts: three sweeps with two components give 3 entries, two
  // sweeps give 2.
  s.KCALC.allocate(std::max(s.NumSweeps, components));
  for (int k = 1; k <= s.NumSweeps; ++k) {
    s.NSET(k) = ends[static_cast<std::size_t>(k - 1)];
    // Both values name their sweep, so an entry that moved can be recognised: an AMPS entry of 30
    // came from sweep 3.
    s.AMPS(k) = 10.0f * static_cast<float>(k);
    s.NTURNS(k) = k;
  }
  return s;
}

// Lists the masked points of one component in ascending order, counted from 1.
std::vector<int> maskedPoints(const SoundingData& s, int component) {
  std::vector<int> points;
  for (int i = 1; i <= s.NumPoints; ++i) {
    if (isTrue(s.LMASK(i, component))) points.push_back(i);
  }
  return points;
}

// The original point numbers left, read from the abscissae; and every column agrees with them.
std::vector<int> pointsLeft(const SoundingData& s) {
  std::vector<int> points;
  // The tables have to shrink along with NumPoints; a tail of old rows would fail here. These are
  // EXPECT checks because gtest's ASSERT macros need a function returning void.
  EXPECT_EQ(s.TIME.extent(1), s.NumPoints);
  EXPECT_EQ(s.VOLTS.extent(1), s.NumPoints);
  EXPECT_EQ(s.UVOLTS.extent(1), s.NumPoints);
  EXPECT_EQ(s.LMASK.extent(1), s.NumPoints);
  for (int i = 1; i <= s.NumPoints; ++i) {
    // The key of the row check: after points 5 to 7 are deleted, row 5 holds abscissa 8, so its
    // second VOLTS column must read 208.
    const int original = static_cast<int>(s.TIME(i, 1));
    points.push_back(original);
    for (int j = 1; j <= s.VOLTS.extent(2); ++j) EXPECT_EQ(s.VOLTS(i, j), valueOf(original, j)) << i << "," << j;
    for (int j = 1; j <= s.UVOLTS.extent(2); ++j) EXPECT_EQ(s.UVOLTS(i, j), -valueOf(original, j));
  }
  return points;
}

// Copies the ends of the NumSweeps sweeps out of NSET, for comparison with a plain list.
std::vector<int> sweepEnds(const SoundingData& s) {
  std::vector<int> ends;
  for (int k = 1; k <= s.NumSweeps; ++k) ends.push_back(s.NSET(k));
  return ends;
}

TEST(PointRuns, RangesStayInsideThePickedPointsSweep) {
  const SoundingData two = sweptSounding({4, 9});
  const SoundingData one = sweptSounding({9});
  struct Case {
    const SoundingData* s;
    int p;
    // Both runs include the picked point p itself.
    int beginFirst, beginLast, endFirst, endLast;
  };
  // Point 7 of the second sweep (5 to 9) gives 5..7 and 7..9. Point 4 ends the first sweep, so
  // Here to End is that single point, 4..4, and does not run on into the next sweep.
  const Case cases[] = {
      {&two, 7, 5, 7, 7, 9},  {&two, 4, 1, 4, 4, 4}, {&two, 5, 5, 5, 5, 9},
      {&two, 1, 1, 1, 1, 4},  {&one, 7, 1, 7, 7, 9}, {&two, 9, 5, 9, 9, 9},
  };
  for (const Case& c : cases) {
    const PointRun begin = pointsBeginToHere(*c.s, c.p);
    const PointRun end = pointsHereToEnd(*c.s, c.p);
    EXPECT_EQ(begin.first, c.beginFirst) << c.p;
    EXPECT_EQ(begin.last, c.beginLast) << c.p;
    EXPECT_EQ(end.first, c.endFirst) << c.p;
    EXPECT_EQ(end.last, c.endLast) << c.p;
  }
  // Point 5 is the first after the end at 4, so it already belongs to sweep 2.
  EXPECT_EQ(sweepOfPoint(two, 5), 2);
  // Zero stands for no pick, and 10 is one past the 9 points; both must give an empty run, not one
  // clamped to the data.
  for (const int stale : {0, -3, 10}) {
    EXPECT_TRUE(pointsBeginToHere(two, stale).empty()) << stale;
    EXPECT_TRUE(pointsHereToEnd(two, stale).empty()) << stale;
  }
}

TEST(PointMasks, OnlyThePickedComponentOfTheRunChanges) {
  SoundingData s = sweptSounding({4, 9});
  ASSERT_TRUE(setPointMasks(s, pointsBeginToHere(s, 7), 2, true));
  EXPECT_EQ(maskedPoints(s, 2), (std::vector<int>{5, 6, 7}));
  EXPECT_TRUE(maskedPoints(s, 1).empty());
  // Unmasks 6 to 9. Points 8 and 9 were not masked, and clearing them again is no error; of 5, 6
  // and 7 just 5 stays masked.
  ASSERT_TRUE(setPointMasks(s, pointsHereToEnd(s, 6), 2, false));
  EXPECT_EQ(maskedPoints(s, 2), (std::vector<int>{5}));

  // A component the data lack, a stale pick or an empty run change nothing.
  SoundingData single = sweptSounding({9}, 1);
  // The three refusals have different causes: component 2 of a one-component sounding, point 10 of
  // 9, and a default run, which is empty.
  EXPECT_FALSE(setPointMasks(single, {3, 3}, 2, true));
  EXPECT_FALSE(setPointMasks(single, {10, 10}, 1, true));
  EXPECT_FALSE(setPointMasks(single, {}, 1, true));
  EXPECT_TRUE(maskedPoints(single, 1).empty());
}

TEST(PointDeletion, DeletionsMoveEveryColumnAndKeepTheSweepEnds) {
  struct Case {
    const char* what;
    // The commands share one signature, so the same checks run over all of them.
    PointDeletion (*command)(SoundingData&, int);
    int p;
    bool removed;
    std::vector<int> left;
    std::vector<int> ends;
  };
  // Sweep ends are renumbered by the points removed before them: deleting 5 to 7 moves the second
  // end from 9 to 6. A sweep that loses all its points disappears, as in the first row, where 9 -
  // 4 = 5 remains as the one end.
  const Case cases[] = {
      {"begin to here on a sweep's end removes the sweep", deletePointsBeginToHere, 4, true, {5, 6, 7, 8, 9}, {5}},
      {"begin to here inside the second sweep", deletePointsBeginToHere, 7, true, {1, 2, 3, 4, 8, 9}, {4, 6}},
      {"begin to here inside the first sweep", deletePointsBeginToHere, 2, true, {3, 4, 5, 6, 7, 8, 9}, {2, 7}},
      {"begin to here on the last point removes nothing", deletePointsBeginToHere, 9, false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 9}},
      {"here to end on a sweep's end deletes that point", deletePointsHereToEnd, 4, true, {1, 2, 3, 5, 6, 7, 8, 9}, {3, 8}},
      {"here to end inside the second sweep", deletePointsHereToEnd, 6, true, {1, 2, 3, 4, 5}, {4, 5}},
      {"here to end on the first point removes nothing", deletePointsHereToEnd, 1, false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 9}},
      {"here to end on the last point", deletePointsHereToEnd, 9, true, {1, 2, 3, 4, 5, 6, 7, 8}, {4, 8}},
      {"one point", deletePoint, 5, true, {1, 2, 3, 4, 6, 7, 8, 9}, {4, 8}},
      {"the last point", deletePoint, 9, true, {1, 2, 3, 4, 5, 6, 7, 8}, {4, 8}},
      {"a stale pick", deletePoint, 10, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 9}},
      {"no pick", deletePointsBeginToHere, 0, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 9}},
  };
  for (const Case& c : cases) {
    SoundingData s = sweptSounding({4, 9}, 2, true);
    // One mask on point 6 follows the rows. Where point 6 itself is deleted, no mask may be left
    // over.
    s.LMASK(6, 1) = kTrue;
    const PointDeletion done = c.command(s, c.p);
    EXPECT_EQ(done.removed, c.removed) << c.what;
    // Besides listing the points, this call checks the table sizes and the values of every row
    // left.
    EXPECT_EQ(pointsLeft(s), c.left) << c.what;
    EXPECT_EQ(sweepEnds(s), c.ends) << c.what;
    EXPECT_EQ(s.VOLTS.extent(2), 4) << "the voltage and current columns stay: " << c.what;
    EXPECT_EQ(s.LMASK.extent(2), 2) << c.what;
    for (int i = 1; i <= s.NumPoints; ++i) {
      EXPECT_EQ(isTrue(s.LMASK(i, 1)), s.TIME(i, 1) == 6.0f) << "the mask travels with its point: " << c.what;
    }
  }
}

TEST(PointDeletion, ARemovedSweepTakesItsPerSweepEntries) {
  SoundingData s = sweptSounding({3, 6, 9});
  // Point 6 ends the second sweep, so points 4 to 6 go and the sweep with them. The third sweep,
  // formerly 7 to 9, becomes 4 to 6.
  ASSERT_TRUE(deletePointsBeginToHere(s, 6).removed);
  EXPECT_EQ(s.NumSweeps, 2);
  EXPECT_EQ(sweepEnds(s), (std::vector<int>{3, 6}));
  EXPECT_EQ(s.AMPS.extent(1), 2);
  // 30 is the third sweep's value moved to place 2; 20 would mean that the wrong entry was
  // dropped.
  EXPECT_EQ(s.AMPS(2), 30.0f);
  EXPECT_EQ(s.NTURNS(2), 3);
  EXPECT_EQ(s.KCALC.extent(1), 2) << "one code per component stays";
}

TEST(PointDeletion, DeletingEveryPointNeverIndexesAnEmptyArray) {
  SoundingData s = sweptSounding({2}, 1);
  EXPECT_FALSE(deletePointsBeginToHere(s, 2).removed) << "the last point";
  EXPECT_TRUE(deletePoint(s, 2).removed);
  // Here to End refuses the first point of a longer sounding, but point 1 is now the only one and
  // is removed.
  EXPECT_TRUE(deletePointsHereToEnd(s, 1).removed) << "the only point is also the last";
  EXPECT_EQ(s.NumPoints, 0);
  // The emptied sweep stays in the list with its end at 0.
  EXPECT_EQ(sweepEnds(s), (std::vector<int>{0}));
  EXPECT_FALSE(deletePoint(s, 1).removed);
  EXPECT_FALSE(setPointMasks(s, pointsBeginToHere(s, 1), 1, true));
  // A sounding without sweeps: Begin to Here removes nothing; the others work on the whole.
  SoundingData unswept = sweptSounding({}, 1);
  EXPECT_FALSE(deletePointsBeginToHere(unswept, 3).removed);
  // Without sweeps the run from point 3 reaches the last of the 6 points, so 3 to 6 go.
  EXPECT_TRUE(deletePointsHereToEnd(unswept, 3).removed);
  EXPECT_EQ(pointsLeft(unswept), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace orva
