#pragma once
// What the contour and surface routines share about levels: the check that they increase, and
// the line style of a contour level.

#include <span>
#include <string_view>

namespace orva {

// True when the first count levels are finite and strictly increasing; otherwise error 43
// ("Contour heights must increase monotonically") is reported under the routine's name.
bool contourLevelsIncrease(std::span<const float> levels, int count, std::string_view routine);

// abs(v), with the lowest integer's magnitude taken as the highest integer.
int magnitudeOf(int v);

// The line style of each level while one contour routine draws: the line type abs(styleA), or 0
// for a negative styleA on a device of more than two colours, sent only when it changes; the
// colour colourA, or in colour-range mode (grid mode 3) the colour at the level's place between
// colourA of sets 1 and 2, the colour model being RGB for the routine's duration.
class ContourLineStyle {
 public:
  ContourLineStyle(std::string_view routine, std::span<const float> levels);
  ~ContourLineStyle();
  ContourLineStyle(const ContourLineStyle&) = delete;
  ContourLineStyle& operator=(const ContourLineStyle&) = delete;

  // Selects the line type and colour of level n (1..setCount).
  void select(int n) const;

 private:
  std::span<const float> levels_;
  bool colourRange_ = false;
  int savedColourModel_ = 0;
  int red_ = 0, green_ = 0, blue_ = 0;
  int redStep_ = 0, greenStep_ = 0, blueStep_ = 0;
};

}  // namespace orva
