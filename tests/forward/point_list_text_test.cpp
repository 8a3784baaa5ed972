// Points named in a message: single points, runs of three or more as a range, every point as such;
// items named in a sentence.

#include "forward/point_list_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orva
