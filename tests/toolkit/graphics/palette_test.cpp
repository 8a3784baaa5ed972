// The default palette, the tables derived from it, nearest colours and device colour numbers.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/palette.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace orva {
namespace {

using testing_support::GraphicsTest;

// The palette tables are shared by all tests, and several tests store entries or change the colour
// count, so each test ends by building them anew.
class Palette : public GraphicsTest {
 protected:
  void TearDown() override {
    // The count has to be restored before YYPaletteInit, which builds the reduced table for the
    // current count.
    state().deviceColours = state().windowColours;
    YYPaletteInit();
    GraphicsTest::TearDown();
  }

  static int entry(int n) { return paletteTables().Palette[static_cast<std::size_t>(n)]; }
  static int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
};

TEST_F(Palette, TheRampsFollowTheirRules) {
  struct Row {
    int n;
    int expected;
  };
  // The rows sit at the ends of ramps of 16 entries with steps of 4: entry 16 is red 195 and entry
  // 31 is 195 + 15 x 4 = 255. The grey ramps fall in the same way, from 60 at entry 208 to 0 at
  // 223.
  const Row rows[] = {
      {0, 0xFFFFFF},            {15, rgb(195, 195, 195)}, {16, rgb(195, 0, 0)},     {31, 0x0000FF},
      {32, rgb(131, 0, 0)},     {48, rgb(195, 195, 0)},   {63, 0x00FFFF},          {79, rgb(191, 191, 0)},
      {95, 0x00FF00},           {127, 0xFFFF00},          {143, rgb(0, 191, 191)}, {159, 0xFF0000},
      {191, 0xFF00FF},          {208, rgb(60, 60, 60)},   {223, 0},                {224, rgb(124, 124, 124)},
      {239, rgb(64, 64, 64)},   {240, rgb(191, 191, 191)}, {255, rgb(131, 131, 131)},
  };
  for (const Row& row : rows) EXPECT_EQ(entry(row.n), row.expected) << "entry " << row.n;
}

TEST_F(Palette, EightAndSixteenColourTablesTakeTheirEntries) {
  const PaletteTables& t = paletteTables();
  // The index adds 1 for blue, 2 for green and 4 for red, so 3 is cyan and 6 yellow. The ends are
  // the exception: 0 is white and 7 is black.
  EXPECT_THAT(t.Palette8, testing::ElementsAre(0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0));
  EXPECT_EQ(t.Palette16[1], entry(175)) << "dark blue";
  EXPECT_EQ(t.Palette16[7], entry(239)) << "grey 64";
  EXPECT_EQ(t.Palette16[8], entry(240)) << "grey 191";
  // Bright colours lie 8 above their dark partners, so bright red is 4 + 8.
  EXPECT_EQ(t.Palette16[12], 0x0000FF) << "bright red";
  EXPECT_EQ(t.Palette16[15], 0);
}

TEST_F(Palette, TheReducedTableSamplesTheRampsFor32Colours) {
  // Set before YYPaletteInit, since the reduced table depends on it.
  state().deviceColours = 32;
  YYPaletteInit();
  const PaletteTables& t = paletteTables();
  // With 32 colours each slot stands for 8 entries. Slots 0 and 1 take the first of their group, 8
  // x i, and from slot 2 the last, 8 x 2 + 7 = 23. Slots 30 and 31 take the first again: 240 and
  // 248.
  const int expectedEntries[] = {0, 8, 23, 31, 39};
  for (std::size_t i = 0; i < std::size(expectedEntries); ++i) EXPECT_EQ(t.PaletteReduced[i], entry(expectedEntries[i])) << i;
  EXPECT_EQ(t.PaletteReduced[29], entry(239));
  EXPECT_EQ(t.PaletteReduced[30], entry(240));
  EXPECT_EQ(t.PaletteReduced[31], entry(248));
}

TEST_F(Palette, AStoredEntryBecomesItsFamilysColourOnSmallDevices) {
  state().deviceColours = 32;
  // Entry 31 is the one the red family shows on small devices, so storing it also changes the
  // 16-colour, 8-colour and reduced tables.
  YYPaletteStore(31, 0x123456);
  const PaletteTables& t = paletteTables();
  EXPECT_EQ(entry(31), 0x123456);
  EXPECT_EQ(t.Palette16[12], 0x123456) << "bright red slot";
  EXPECT_EQ(t.Palette8[4], 0x123456) << "red slot";
  EXPECT_EQ(t.PaletteReduced[3], 0x123456);
  // With 16 colours, entries 16 to 31 share the bright red slot. With 8 colours the darker reds up
  // to 47 join them, as that table has a single red.
  for (int n = 16; n <= 31; ++n) {
    state().deviceColours = 16;
    EXPECT_EQ(t.Palette16[static_cast<std::size_t>(YYDeviceColourIndex(n))], 0x123456) << n;
  }
  for (int n = 16; n <= 47; ++n) {
    state().deviceColours = 8;
    EXPECT_EQ(t.Palette8[static_cast<std::size_t>(YYDeviceColourIndex(n))], 0x123456) << n;
  }
  float v = 0, hue = 0, saturation = 0;
  // The expected value is computed afresh, so the test fails if storing an entry leaves the old
  // HSV values behind.
  YYRgbToHsv(0x123456, hue, saturation, v);
  EXPECT_FLOAT_EQ(t.HsvV[31], v) << "the HSV values follow";
  YYPaletteStore(256, 1);
  YYPaletteStore(-1, 1);
  EXPECT_EQ(entry(255), rgb(131, 131, 131)) << "entries outside 0..255 change nothing";
}

TEST_F(Palette, NearestColoursMatchExactlyFirstThenByHsvDistance) {
  struct Row {
    const char* name;
    int rgb;
    int index;
  };
  // Exact matches win, and the lowest index among equal entries is taken. Grey 200 has no exact
  // match and goes to entry 14, which is 255 - 14 x 4 = 199, ahead of 195 at entry 15.
  const Row rows[] = {
      {"white", 0xFFFFFF, 0},          {"almost black", 0x010101, 223}, {"black", 0, 223},
      {"pure red", 0x0000FF, 31},      {"a duplicate takes the first", 0xFF0000, 159},
      {"dark red", rgb(133, 2, 1), 32}, {"light grey", rgb(200, 200, 200), 14},
  };
  for (const Row& row : rows) {
    int index = -5;
    YYNearestColour(row.rgb, index);
    EXPECT_EQ(index, row.index) << row.name;
  }
}

TEST_F(Palette, DeviceColourNumbersDependOnTheDevicesColourCount) {
  struct Row {
    int colours;
    int index;
    int expected;
  };
  // Larger counts scale the index: 100 / 8 = 12 for 32 colours and 255 / 2 = 127 for 128. With 16
  // or 8 colours it becomes a family slot. -1 passes through, and the counts 0 and 24 give 0.
  const Row rows[] = {
      {16, -1, -1}, {16, 0, 0},   {2, 31, 1},    {8, 31, 4},     {8, 47, 4},   {16, 31, 12}, {16, 47, 4},
      {16, 240, 8}, {32, 100, 12}, {128, 255, 127}, {256, 200, 200}, {0, 200, 0}, {24, 5, 0},
  };
  for (const Row& row : rows) {
    state().deviceColours = row.colours;
    EXPECT_EQ(YYDeviceColourIndex(row.index), row.expected) << row.colours << " colours, index " << row.index;
  }
}

TEST_F(Palette, TableReadersLeaveTheOutputForEntriesOutsideTheTable) {
  int value = 42;
  YYPaletteEntry(223, value);
  EXPECT_EQ(value, 0);
  // The successful read above wrote 0, so the marker has to be set again before the calls that
  // must not write.
  value = 42;
  YYPaletteEntry(256, value);
  // Each reader checks against its own table: 16 is valid for the full palette but just past the
  // end here.
  YYPalette16(16, value);
  YYPalette8(-1, value);
  YYPaletteReduced(128, value);
  EXPECT_EQ(value, 42);
  YYPalette8(4, value);
  EXPECT_EQ(value, 0x0000FF);
}

TEST_F(Palette, ComponentsComeFromTheEntryOrTheRgbValue) {
  int r = -1, g = -1, b = -1;
  YYColourComponents(63, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 0);
  YYColourComponents(300, r, g, b);
  EXPECT_EQ(r, 255) << "an entry outside the palette leaves the outputs";
  // The model decides how the first argument is read: 63 above was a palette entry, while 0x030201
  // is now a colour with red in the low byte.
  state().colourModel = kRgbModel;
  YYColourComponents(0x030201, r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(b, 3);
  state().colourModel = kPaletteModel;
}

TEST_F(Palette, HueSaturationAndValueFollowTheHexcone) {
  constexpr float kPi = std::numbers::pi_v<float>;
  struct Row {
    const char* name;
    int rgb;
    float hue, saturation, value;
  };
  // Hue is in radians. Red is given as a full turn, not 0, and 0 is left for greys, which have no
  // hue. Dark orange has (100 - 0) / (200 - 0) = half of the 60 degrees from red to yellow, which
  // is pi / 6.
  const Row rows[] = {
      {"red", 0x0000FF, 2 * kPi, 1, 1},         {"yellow", 0x00FFFF, kPi / 3, 1, 1},
      {"green", 0x00FF00, 2 * kPi / 3, 1, 1},   {"blue", 0xFF0000, 4 * kPi / 3, 1, 1},
      {"magenta", 0xFF00FF, 5 * kPi / 3, 1, 1}, {"grey", 0x808080, 0, 0, 128.0F / 255},
      {"dark orange", rgb(200, 100, 0), kPi / 6, 1, 200.0F / 255},
  };
  for (const Row& row : rows) {
    float hue = -1, saturation = -1, value = -1;
    YYRgbToHsv(row.rgb, hue, saturation, value);
    EXPECT_NEAR(hue, row.hue, 1e-5) << row.name;
    EXPECT_NEAR(saturation, row.saturation, 1e-6) << row.name;
    EXPECT_NEAR(value, row.value, 1e-6) << row.name;
  }
}

TEST_F(Palette, ColourNamesAndFamilySlots) {
  struct Row {
    const char* name;
    int code;
  };
  // Case and leading blanks do not matter, and a leading b adds 8, so bred is 4 + 8. Black and
  // blue are recognised before that prefix. Few letters decide: bright reads as b plus an r colour
  // and gives 12, and grey gives the code 2.
  const Row rows[] = {{"red", 4},        {"Blue", 1},          {"black", 0}, {"white", 7},  {"bred", 12},
                      {"BBLUE", 9},      {"Bblack", 8}, {"bright", 12},  {"grey", 2},  {"  cyan x", 3}, {"orange", -1},
                      {"", -1},          {"   ", -1},          {"B", -1},    {"Magenta", 5}, {"yellow", 6}};
  for (const Row& row : rows) EXPECT_EQ(YYColourName(row.name), row.code) << "'" << row.name << "'";
  // Families 1 and 9 are 8 apart, and so are their slots 4 and 12. Numbers outside the table give
  // -1.
  EXPECT_EQ(YYFamilySlot(1), 4);
  EXPECT_EQ(YYFamilySlot(9), 12);
  EXPECT_EQ(YYFamilySlot(16), -1);
  EXPECT_EQ(YYFamilySlot(-1), -1);
  int r = 0, b = 0;
  // A null pointer skips a component the caller does not want.
  YYRgbUnpack(0x0A0B0C, &r, nullptr, &b);
  EXPECT_EQ(r, 0x0C);
  EXPECT_EQ(b, 0x0A);
}

}  // namespace
}  // namespace orva
