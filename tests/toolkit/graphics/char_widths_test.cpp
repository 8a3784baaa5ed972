// The character-width table of proportional text and its restoration.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/char_widths.h"
#include "toolkit/graphics/device_params.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing::ElementsAre;
using testing_support::GraphicsTest;

using CharWidths = GraphicsTest;

// Compares the character-width table with known design widths and checks that YYCharWidthSet
// restores one entry or all of them. Tests overwrite the table with 2.0 first, a width no checked
// character has, so restored and untouched entries can be told apart. widthOf() may only be given
// codes that have a slot: charWidthSlot answers -1 for the others, which the cast would turn into
// a huge index.
float widthOf(int code) { return charWidths()[static_cast<std::size_t>(charWidthSlot(code))]; }

TEST_F(CharWidths, TheBuiltInTableHoldsTheDesignWidths) {
  struct Row {
    int code;
    float width;
  };
  const Row rows[] = {{32, 0.70F},  {'!', 0.56F}, {'0', 0.84F}, {'@', 1.54F}, {'W', 1.50F}, {'i', 0.46F},
                      {126, 0.90F}, {128, 0.74F}, {161, 0.55F}, {198, 1.49F}, {215, 0.94F}, {255, 0.83F}};
  for (const Row& row : rows) EXPECT_FLOAT_EQ(widthOf(row.code), row.width) << "code " << row.code;
  // Slots close the gaps between valid codes: 32 to 126 take 0 to 94, 128 takes 95, and 161 to 255
  // take 96 to 190.
  EXPECT_EQ(charWidthSlot(126), 94);
  EXPECT_EQ(charWidthSlot(128), 95);
  EXPECT_EQ(charWidthSlot(161), 96);
  EXPECT_EQ(charWidthSlot(255), kCharWidthSlots - 1);
  for (const int code : {31, 127, 129, 160, 256, 0, -1}) EXPECT_EQ(charWidthSlot(code), -1) << code;
}

TEST_F(CharWidths, CodesRestoreOneWidthOrAll) {
  charWidths().fill(2.0F);
  YYCharWidthSet('A');
  YYCharWidthSet(200);
  YYCharWidthSet(128);
  EXPECT_FLOAT_EQ(widthOf('A'), 1.11F);
  EXPECT_FLOAT_EQ(widthOf(200), 1.02F);
  EXPECT_FLOAT_EQ(widthOf(128), 0.74F);
  EXPECT_FLOAT_EQ(widthOf('B'), 2.0F) << "only the one asked for";
  YYCharWidthSet(0);
  EXPECT_FLOAT_EQ(widthOf('B'), 1.11F);
  EXPECT_FLOAT_EQ(widthOf(255), 0.83F);
}

TEST_F(CharWidths, AnInvalidCodeReportsSixtySixUnderTheRoutineNameAndChangesNothing) {
  charWidths().fill(2.0F);
  // The report names the routine set here, not YYCharWidthSet.
  setRoutineName("IGrTextOut");
  for (const int code : {31, 127, 160, 256, -5}) {
    EXPECT_THAT(reportsOf([&] { YYCharWidthSet(code); }),
                ElementsAre("Routine:IGrTextOut Error=  66:Invalid character code in WGrTextWidth"))
        << code;
  }
  for (const float width : charWidths()) EXPECT_FLOAT_EQ(width, 2.0F);
  // Code 0 restores the whole table, so the 2.0 widths do not stay behind.
  YYCharWidthSet(0);
}

}  // namespace
}  // namespace orva
