/*
 * Cuts a title short at its bracket and sets it right-justified above the frame's clip window.
 */
#include "plots/report_title.h"

#include "util/penplot/plotted_text.h"

#include <algorithm>

namespace orva {
namespace {

constexpr float kReportTitleRaise = 0.35f;   // in above the clip window
constexpr float kReportTitleHeight = 0.28f;  // in

}  // namespace

void DrawReportTitle(const PlotFrame& frame, const Line80& title) {
  int length = title.length();
  const std::size_t bracket = title.view().find('[');
  if (bracket != std::string_view::npos && bracket >= 1) length = std::min(length, static_cast<int>(bracket));
  PlotTextRight(frame.RightLabelExtent, frame.ClipHighY + kReportTitleRaise, kReportTitleHeight, title.view(), 0.0f,
                length);
}

}  // namespace orva
