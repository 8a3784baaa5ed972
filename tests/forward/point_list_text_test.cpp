// Points named in a message: single points, runs of three or more as a range, every point as such;
// items named in a sentence; values named by their range.

#include "forward/point_list_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

TEST(PointListText, NamesPointsRunsAndEveryPoint) {
  struct Row {
    std::vector<int> points;
    int total;
    std::string text;
  };
  const Row rows[] = {
      {{4}, 12, "point 4"},
      {{1}, 1, "point 1"},
      {{2, 3}, 12, "points 2 and 3"},
      {{1, 2, 3}, 12, "points 1 to 3"},
      {{2, 5, 7, 8, 9}, 12, "points 2, 5 and 7 to 9"},
      {{1, 2, 3, 4}, 4, "all 4 points"},
      {{}, 4, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(pointListText(row.points, row.total), row.text);
}

TEST(PointListText, NamesItemsInASentence) {
  EXPECT_EQ(listText(std::vector<std::string>{}), "");
  EXPECT_EQ(listText(std::vector<std::string>{"0.2"}), "0.2");
  EXPECT_EQ(listText(std::vector<std::string>{"0.2", "0.35"}), "0.2 and 0.35");
  EXPECT_EQ(listText(std::vector<std::string>{"0.2", "0.35", "0.4"}), "0.2, 0.35 and 0.4");
}

TEST(PointListText, NamesValuesByTheirRange) {
  const float notANumber = std::numeric_limits<float>::quiet_NaN();
  const float infinite = std::numeric_limits<float>::infinity();
  struct Row {
    std::vector<float> values;
    std::string text;
  };
  const Row rows[] = {
      {{}, ""},
      {{0.1f}, "0.1"},
      {{3.0f, 0.1f, 1.0f}, "0.1 to 3"},
      {{250.0f, 250.0f}, "250"},
      {{notANumber, 0.0f, -1.0f}, "-1 to 0"},
      {{notANumber, notANumber}, "nan"},
      {{0.0f, infinite}, "0 to inf"},
  };
  for (const Row& row : rows) EXPECT_EQ(rangeText(row.values), row.text);
}

}  // namespace
}  // namespace orva
