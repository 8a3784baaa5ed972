/*
 * Draws an axis title whole where it fits, and otherwise falls back to its bracketed unit, which
 * is a view into the caller's text and not a copy.
 */
#include "plots/panel_titles.h"

namespace orva {

std::string_view titleUnit(std::string_view title) {
  const std::size_t close = title.rfind(')');
  if (close == std::string_view::npos) return {};
  const std::size_t open = title.rfind('(', close);
  if (open == std::string_view::npos) return {};
  return title.substr(open, close - open + 1);
}

void plotTitleFit(float x, float y, float h, const Text40& text, float angle, float width) {
  const std::string_view whole = text.view().substr(0, static_cast<std::size_t>(text.length()));
  if (PlotTextFit(x, y, h, whole, angle, text.length(), width)) return;
  const std::string_view unit = titleUnit(whole);
  // A title that is nothing but its unit has already failed to fit, so it is not tried again.
  if (unit.empty() || unit.size() == whole.size()) return;
  PlotTextFit(x, y, h, unit, angle, static_cast<int>(unit.size()), width);
}

}  // namespace orva
