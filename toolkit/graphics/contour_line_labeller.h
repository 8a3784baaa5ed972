#pragma once
// Drawing a traced contour line with its label. The label of level n is of kind abs(styleB(n)):
// 1 a whole number, 2 a letter, 3 a marker, 4 a character of the marker font, 5 the level's value,
// 6 the set's name; 0 (and kinds above 6) none. A label sits where the line bends least, away from
// the labels placed before in the same call, along the line, which is broken where the label is.

#include <span>
#include <vector>

namespace orva {

class ContourLabeller {
 public:
  // levels: the routine's setCount levels; room for 4 setCount placed labels.
  explicit ContourLabeller(std::span<const float> levels);

  // Draws the line of level n through the points (graphics user units; at least two) and its
  // label, then selects the label colour colourB(n) and line type 0 for a labelled kind.
  void draw(int n, std::span<const float> x, std::span<const float> y);

 private:
  struct Placed {
    float startX, startY, endX, endY;
  };

  std::span<const float> levels_;
  std::vector<Placed> placed_;
  std::size_t room_;
};

}  // namespace orva
