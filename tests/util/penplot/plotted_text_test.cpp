// Plotted text and numbers: formatting, font sizes, placement and the justified listing text.

#include "tests/util/penplot/plotter_fixture.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "util/penplot/plotted_numbers.h"
#include "util/penplot/plotted_text.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

namespace orva {
namespace {

using testing::IsEmpty;
using testing_support::PlotterTest;
using testing_support::sameCommands;

// Checks number formatting by itself, then the text calls against the recording screen. A plotted
// text turns its height in inches into a character size, which stays selected, and is placed at
// its page point plus the origin; the listing text does neither. Placement is checked by making
// the same text from WGrTextFont, IGrTextJustify and IGrTextOut and comparing the commands. Calls
// with nothing to draw must stop before they touch the font.
TEST(FormatNumber, WritesTheDecimalsAskedForAndReturnsTheLength) {
  struct Row {
    std::string name;
    float value;
    int decimals;
    std::string text;
  };
  const Row rows[] = {
      {"two decimals", 7.25f, 2, "7.25"},
      {"a whole number without its point", 7.25f, -1, "7"},
      {"no decimals keeps the point", 7.25f, 0, "7."},
      {"more than nine decimals count as nine", 7.25f, 12, "7.250000000"},
      {"rounded half away from zero", -2.5f, -1, "-3"},
      {"ten without its point", 10.0f, -1, "10"},
      {"cut to the field", 1125899906842624.0f, 9, "1125899906842624.000"},  // 2^50
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::array<char, kPlotNumberField> text{};
    int decimals = row.decimals;
    const int length = FormatNumber(row.value, text, decimals);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), row.text);
    EXPECT_EQ(length, static_cast<int>(row.text.size()));
    EXPECT_EQ(decimals, length) << "the decimals argument returns the length";
  }
}

using PlottedText = PlotterTest;

TEST_F(PlottedText, SizesFollowTheHeightInInchesAndStaySelected) {
  struct Row {
    std::string name;
    void (*plot)();
    float width;   // character cell, fractions of the area
    float height;
  };
  // The size grows in proportion to the height. A height of 0.25 inch gives a cell height of 0.04,
  // so text fitted at 0.1 inch gets 0.4 of that, 0.016, and text at 0.2 inch gets 0.8 of it,
  // 0.032.
  const Row rows[] = {
      {"left", [] { PlotTextLeft(1, 1, 0.25f, "TEXT", 0, 4); }, 0.0108f, 0.04f},
      {"right", [] { PlotTextRight(1, 1, 0.25f, "TEXT", 0, 4); }, 0.0108f, 0.04f},
      {"centred (a little wider)", [] { PlotText(1, 1, 0.25f, "TEXT", 0, 4); }, 0.0114f, 0.04f},
      {"fitted: 10 characters of 0.2 into 0.5 inch are drawn at 0.1",
       [] { PlotTextFit(1, 1, 0.2f, "0123456789", 0, 10, 0.5f); }, 0.0114f * 0.4f, 0.04f * 0.4f},
      {"fitted: into 2 inches the height stays 0.2", [] { PlotTextFit(1, 1, 0.2f, "0123456789", 0, 10, 2.0f); },
       0.0114f * 0.8f, 0.04f * 0.8f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.plot();
    EXPECT_FLOAT_EQ(graphicsState().charWidth, row.width);
    EXPECT_FLOAT_EQ(graphicsState().charHeight, row.height);
  }
}

TEST_F(PlottedText, EachPlacementIsTheToolkitTextAtItsReferencePoint) {
  PlotPen(2.0f, 1.0f, -3);
  struct Row {
    std::string name;
    void (*plot)();
    // The same text from toolkit calls, with size and position worked out by hand.
    void (*direct)();
  };
  // Origin (2, 1) and point (1, 2) give (3, 3). Left-justified text is then shifted by half of 0.5
  // inch: to y = 3.25 at angle 0, but to x = 3.25 at 90 degrees. A count above the length, such as
  // 9 for END, takes the whole text.
  const Row rows[] = {
      {"left, raised by half the height",
       [] { PlotTextLeft(1, 2, 0.5f, "LEFT", 0, 4); },
       [] {
         WGrTextFont(std::nullopt, std::nullopt, 0.0216f, 0.08f, std::nullopt, 2);
         IGrTextJustify(0, 0.0f);
         IGrTextOut(3.0f, 3.25f, "LEFT");
       }},
      {"left at 90 degrees, moved right by half the height",
       [] { PlotTextLeft(1, 2, 0.5f, "UP", 90, 2); },
       [] {
         WGrTextFont(std::nullopt, std::nullopt, 0.0216f, 0.08f, std::nullopt, 2);
         IGrTextJustify(0, 90.0f);
         IGrTextOut(3.25f, 3.0f, "UP");
       }},
      {"centred, the first n characters",
       [] { PlotText(1, 2, 0.5f, "MIDDLE", 30, 3); },
       [] {
         WGrTextFont(std::nullopt, std::nullopt, 0.0228f, 0.08f, std::nullopt, 2);
         IGrTextJustify(1, 30.0f);
         IGrTextOut(3.0f, 3.0f, "MID");
       }},
      {"right", [] { PlotTextRight(1, 2, 0.5f, "END", 0, 9); },
       [] {
         WGrTextFont(std::nullopt, std::nullopt, 0.0216f, 0.08f, std::nullopt, 2);
         IGrTextJustify(2, 0.0f);
         IGrTextOut(3.0f, 3.0f, "END");
       }},
      {"a number, left-justified", [] { PlotNumberLeft(1, 2, 0.5f, 7.25f, 0, -1); },
       [] {
         WGrTextFont(std::nullopt, std::nullopt, 0.0216f, 0.08f, std::nullopt, 2);
         IGrTextJustify(0, 0.0f);
         IGrTextOut(3.0f, 3.25f, "7");
       }},
      {"justified listing text: y before x, no origin", [] { PlotJustifiedTextRight(2.0f, 5.0f, "LIST", 4); },
       [] {
         IGrTextJustify(2);
         IGrTextOut(5.0f, 2.0f, "LIST");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Justification and angle stay selected after a text, so both recordings start from the same
    // ones.
    IGrTextJustify(0, 0.0f);
    const auto plotted = commandsOf(row.plot);
    IGrTextJustify(0, 0.0f);
    const auto direct = commandsOf(row.direct);
    // By now the device holds the direct recording; once that is known to contain text, equality
    // proves it for the plotted one too.
    ASSERT_FALSE(devices.screen.withOpcode(kOpText).empty());
    EXPECT_TRUE(sameCommands(plotted, direct));
  }
}

TEST_F(PlottedText, NoCharactersOrNoFiniteReferencePointMakeNoToolkitCall) {
  // Sizes that none of the calls below would choose, so any font selection would show.
  WGrTextFont(std::nullopt, std::nullopt, 0.02f, 0.05f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  devices.clear();
  // One reason to refuse per call: a count of zero, a negative count, a reference point that is
  // NaN, an angle that is NaN, and listing text without characters.
  PlotTextLeft(1, 1, 0.5f, "TEXT", 0, 0);
  PlotText(1, 1, 0.5f, "TEXT", 0, -3);
  PlotTextRight(nan, 1, 0.5f, "TEXT", 0, 4);
  PlotTextLeft(1, 1, 0.5f, "TEXT", nan, 4);
  PlotJustifiedText(1, 1, "TEXT", 0);
  EXPECT_THAT(devices.screen.commands, IsEmpty());
  EXPECT_FLOAT_EQ(graphicsState().charWidth, 0.02f) << "the font size is not changed";
  EXPECT_FLOAT_EQ(graphicsState().charHeight, 0.05f);
}

TEST_F(PlottedText, TheEstimatedWidthIsTheExtentInCharacterWidthsTimes043H) {
  const float width = PlotTextWidth(0.5f, "WIDTH", 0, 5);
  // Estimating a width also selects the font size for left-justified text, so the extent taken on
  // the next line is measured in that same font.
  EXPECT_FLOAT_EQ(graphicsState().charWidth, 0.0216f);
  // At height 0.5 one character width counts as 0.43 * 0.5 = 0.215 inch.
  EXPECT_FLOAT_EQ(width, IGrTextExtent("WIDTH", 0, 5) * 0.43f * 0.5f);
  EXPECT_GT(width, PlotTextWidth(0.5f, "WIDTH", 0, 4));
  // A count of zero gives a width of exactly 0.
  EXPECT_EQ(PlotTextWidth(0.5f, "WIDTH", 0, 0), 0.0f);
}

}  // namespace
}  // namespace orva
