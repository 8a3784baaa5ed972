#pragma once
// The numbers a window draws along a plot frame's axes (its tick labels), as the screen drew them
// (DrawnTextBoxes): for tests that compare the axes drawn, before and after a change of scale.

#include "tests/support/drawn_text_boxes.h"
#include "toolkit/window/window_table.h"
#include "util/plot_frame.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orva::testing_support {

// The labels of each axis, in the order they stand: x left to right, y bottom to top.
struct AxisLabels {
  std::string x;
  std::string y;
};

// The numbers drawn in the window while `draw` runs: below the frame within its width (x), and
// less than an inch left of it within its height (y; the labels of a plot further left are not
// this frame's).
inline AxisLabels axisLabelsDrawn(int window, const PlotFrame& frame, const std::function<void()>& draw) {
  DrawnTextBoxes recorded;
  draw();
  const platform::NativeWindow& client = *windowSlot(window).native;
  const auto column = [&](float pageX) { return pageX / 10.0f * static_cast<float>(client.clientWidth()); };
  const auto row = [&](float pageY) { return (1.0f - pageY / 8.0f) * static_cast<float>(client.clientHeight()); };
  const float left = column(frame.XOrigin);
  const float right = column(frame.XOrigin + static_cast<float>(frame.XDivisions) * frame.XInchesPerUnit);
  const float end = frame.YOrigin + static_cast<float>(frame.YDivisions) * frame.YInchesPerUnit;
  const float top = row(std::max(frame.YOrigin, end));
  const float bottom = row(std::min(frame.YOrigin, end));
  constexpr float kSlack = 2.0f;  // pixels: a label centred on a frame's corner
  const float inch = column(1.0f);
  std::vector<std::pair<float, std::string>> xs;
  std::vector<std::pair<float, std::string>> ys;
  for (const DrawnText& text : recorded.texts) {
    if (text.text.empty() || text.text.find_first_not_of("-.0123456789") != std::string::npos) continue;
    const float across = 0.5f * static_cast<float>(text.left + text.right);
    const float down = 0.5f * static_cast<float>(text.top + text.bottom);
    if (static_cast<float>(text.top) >= bottom && across >= left - kSlack && across <= right + kSlack) {
      xs.emplace_back(across, text.text);
    } else if (static_cast<float>(text.right) <= left && static_cast<float>(text.right) >= left - inch &&
               down >= top - kSlack && down <= bottom + kSlack) {
      ys.emplace_back(-down, text.text);
    }
  }
  const auto joined = [](std::vector<std::pair<float, std::string>>& labels) {
    std::sort(labels.begin(), labels.end());
    std::string line;
    for (const auto& [place, text] : labels) line += (line.empty() ? "" : " ") + text;
    return line;
  };
  return {joined(xs), joined(ys)};
}

}  // namespace orva::testing_support
