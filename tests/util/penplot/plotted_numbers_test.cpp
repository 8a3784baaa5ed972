// Numbers centred on their reference point: the text of the decimals asked for, as PlotText
// places it.

#include "tests/util/penplot/plotter_fixture.h"
#include "toolkit/graphics/text_output.h"
#include "util/penplot/plotted_numbers.h"
#include "util/penplot/plotted_text.h"

#include <gmock/gmock.h>

#include <string>

namespace orva {
namespace {

using testing_support::PlotterTest;
using testing_support::sameCommands;

// Checks that PlotNumber sends exactly what PlotText sends for the formatted number at the same
// point, height and angle.
class CentredNumbers : public PlotterTest {};

TEST_F(CentredNumbers, AreTheFormattedTextCentredOnTheReferencePoint) {
  PlotPen(2.0f, 1.0f, -3);
  struct Row {
    float value;
    int decimals;
    std::string text;
  };
  // With -1 decimals the point is dropped, with 0 it is kept, and 12 decimals count as nine.
  const Row rows[] = {
      {7.25f, 2, "7.25"}, {7.25f, -1, "7"}, {7.25f, 0, "7."}, {-1234.5f, 1, "-1234.5"}, {0.5f, 12, "0.500000000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Plotting changes the justification, so it is reset before each recording.
    IGrTextJustify(0, 0.0f);
    const auto plotted = commandsOf([&] { PlotNumber(1.0f, 2.0f, 0.5f, row.value, 30.0f, row.decimals); });
    ASSERT_FALSE(texts().empty());
    // Read before the second recording clears the first.
    EXPECT_EQ(texts().back().text, row.text);
    IGrTextJustify(0, 0.0f);
    const auto direct =
        commandsOf([&] { PlotText(1.0f, 2.0f, 0.5f, row.text, 30.0f, static_cast<int>(row.text.size())); });
    EXPECT_TRUE(sameCommands(plotted, direct));
  }
}

}  // namespace
}  // namespace orva
