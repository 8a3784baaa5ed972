// The printer driver's rules that do not depend on the printer: colour mode and monochrome, the
// pen width of option 9 at the printer's resolution.

#include "toolkit/hardcopy/printer_rules.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(PrinterRules, ColourModesTurnAllColoursOrOnlyNearBlackAndNearWhite) {
  struct Row {
    int mode;
    PrinterRgb in, out;
  };
  const Row rows[] = {
      {0, {10, 20, 30}, {10, 20, 30}},    {1, {10, 20, 30}, {245, 235, 225}}, {1, {0, 0, 0}, {255, 255, 255}},
      {2, {9, 0, 9}, {246, 255, 246}},    {2, {10, 0, 0}, {10, 0, 0}},         {2, {246, 250, 255}, {9, 5, 0}},
      {2, {245, 255, 255}, {245, 255, 255}}, {3, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(applyColourMode(row.mode, row.in), row.out) << row.mode << " " << row.in.red;
  }
  EXPECT_EQ(monochrome(true), (PrinterRgb{255, 255, 255}));
  EXPECT_EQ(monochrome(false), (PrinterRgb{0, 0, 0}));
}

TEST(PrinterRules, PenWidthsOfTheLineWidthOption) {
  EXPECT_EQ(printerPenWidth(0, 300, 300), 0);    // both directions 1: the thinnest pen
  EXPECT_EQ(printerPenWidth(12, 300, 300), 4);   // 12/720 inch = 5 pixels at 300 dpi
  EXPECT_EQ(printerPenWidth(12, 600, 300), 6);   // 10 and 5
  EXPECT_EQ(printerPenWidth(7, 720, 720), 6);
}

}  // namespace
}  // namespace orva
