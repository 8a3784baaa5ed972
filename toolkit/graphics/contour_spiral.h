#pragma once
// The order in which the regular-grid contour routine searches the nodes for the start of a line:
// a rectangular spiral from a start node, visiting each node of the grid once. Each direction
// +i, +j, -i, -j (in this cyclic order, +i first) keeps its reach, the farthest position the walk
// has had that way. The walk steps in the current direction; past the direction's reach, the reach
// grows and the walk turns, so the legs grow 1, 1, 2, 2, 3, 3, ... At the grid's border the walk
// turns, goes to the next direction's reach and steps once beyond it, passing over directions
// whose reach is at the border already; with all four there, the spiral is finished. From (1, 1)
// of a 4 x 3 grid: (1,1) (2,1) (2,2) (1,2) (3,1) (3,2) (3,3) (2,3) (1,3) (4,1) (4,2) (4,3).

#include <array>

namespace orva {

class ContourSpiral {
 public:
  // A spiral over nodes 1..nx by 1..ny from the start node (i, j), which must lie in the grid.
  ContourSpiral(int nx, int ny, int i, int j);

  // The next node, the start node first; false once every node has been given.
  bool next(int& i, int& j);

 private:
  bool atBorder(int direction) const;
  bool pastReach(int direction) const;
  int& axisOf(int direction);

  int nx_;
  int ny_;
  int i_;
  int j_;
  int direction_ = 0;
  std::array<int, 4> reach_{};  // the farthest i (+i), j (+j), i (-i) and j (-j) so far
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace orva
