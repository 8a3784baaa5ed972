// The dither cells of the current colour: as many bits set as the colour's level asks for at every
// level (the runs, the filling from both ends and the turned rows all keep the count), the full
// and empty cells, the colour modes, subtractive colour, and the value of a byte.

#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/colour_pattern.h"
#include "toolkit/hardcopy/hardcopy_options.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace orva {
namespace {

using testing_support::HardcopyTest;

constexpr std::uint32_t kAllOnes = 0xFFFFFFFFU;

class ColourPattern : public HardcopyTest {
 protected:
  void SetUp() override {
    HardcopyTest::SetUp();
    IGrTrueColour(24);
  }
  void TearDown() override {
    IGrTrueColour(0);
    HardcopyTest::TearDown();
  }

  struct Cells {
    std::uint32_t value, plane2, plane3;
  };
  // The cells of the colour r, g, b on a device of that many colours.
  static Cells cellsOf(int r, int g, int b, int colours, int kind = 1) {
    IGrColourN(r + 256 * g + 65536 * b);
    graphicsState().hardcopyInfo.colourCount = colours;
    std::int32_t value = 0, plane2 = 0, plane3 = 0;
    YYColourPattern(kind, value, plane2, plane3);
    return {std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(plane2), std::bit_cast<std::uint32_t>(plane3)};
  }
  // The bits a plane of this level has set: the whole part of 32 L + 0.5.
  static int bitsFor(double level) { return static_cast<int>(std::floor(level * 32.0 + 0.5)); }
};

TEST_F(ColourPattern, EveryLevelUpToFullSetsAsManyBitsAsItAsksFor) {
  for (int c = 0; c <= 255; ++c) {
    SCOPED_TRACE(c);
    // Three planes of three different levels (never grey).
    const int g = (c + 85) % 256;
    const int b = (c + 170) % 256;
    const Cells colour = cellsOf(c, g, b, 256);
    for (const auto& [component, cell] : {std::pair{c, colour.value}, std::pair{g, colour.plane2}, std::pair{b, colour.plane3}}) {
      const double level = component / 255.0;
      if (level <= 0.975) {
        EXPECT_EQ(std::popcount(cell), bitsFor(level)) << component;
      } else {
        EXPECT_EQ(cell, kAllOnes) << component;
      }
    }
    // One plane: the luminance of a grey.
    const double grey = (0.35 * c + 0.59 * c + 0.11 * c) / 255.0;
    const Cells mono = cellsOf(c, c, c, 2);
    if (grey <= 0.975) {
      EXPECT_EQ(std::popcount(mono.value), bitsFor(grey));
    }
    EXPECT_EQ(mono.plane2, mono.value);
    EXPECT_EQ(mono.plane3, mono.value);
  }
}

TEST_F(ColourPattern, WhiteIsFullBlackEmptyAndTheColourModesInvertAsTheyShould) {
  EXPECT_EQ(cellsOf(255, 255, 255, 2).value, kAllOnes) << "white: a level of 1.05";
  EXPECT_EQ(cellsOf(0, 0, 0, 2).value, 0U);
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    IGrHardCopyOption(6, mode);
    const Cells white = cellsOf(255, 255, 255, 2);
    EXPECT_EQ(white.value, 0U) << "white turned black";
    EXPECT_EQ(white.plane2, kAllOnes) << "and the one plane inverted bit by bit";
    EXPECT_EQ(white.plane3, kAllOnes);
  }
  IGrHardCopyOption(6, 2);
  const Cells nearBlack = cellsOf(5, 5, 5, 256);
  EXPECT_EQ(nearBlack.value, kAllOnes) << "(5, 5, 5) becomes (250, 250, 250)";
  EXPECT_EQ(nearBlack.plane2, kAllOnes) << "grey stays neutral: the first plane's cell";
  const Cells green = cellsOf(5, 200, 5, 256);
  EXPECT_EQ(std::popcount(green.value), bitsFor(5 / 255.0)) << "(5, 200, 5) is left as it is";
  EXPECT_EQ(std::popcount(green.plane2), bitsFor(200 / 255.0));
  EXPECT_EQ(std::popcount(green.plane3), bitsFor(5 / 255.0));
  IGrHardCopyOption(6, 1);
  EXPECT_EQ(std::popcount(cellsOf(5, 200, 5, 256).plane2), bitsFor(55 / 255.0)) << "mode 1 inverts every colour";
}

TEST_F(ColourPattern, SubtractiveColourInvertsOnceMoreOnAColourDevice) {
  EXPECT_EQ(cellsOf(255, 255, 255, 256, kSubtractivePattern).value, 0U) << "no ink on white";
  EXPECT_EQ(cellsOf(0, 0, 0, 256, kSubtractivePattern).value, kAllOnes);
  EXPECT_EQ(cellsOf(255, 255, 255, 2, kSubtractivePattern).value, kAllOnes) << "not on a device of two colours";
  const Cells cyan = cellsOf(0, 255, 255, 256, kSubtractivePattern);
  EXPECT_EQ(cyan.value, kAllOnes) << "cyan: full cyan ink";
  EXPECT_EQ(cyan.plane2, 0U);
  EXPECT_EQ(cyan.plane3, 0U);
}

TEST(ByteValue, IsTheFirstByteUnsigned) {
  EXPECT_EQ(YYByteValue("\xE9"), 233);
  EXPECT_EQ(YYByteValue("A and more"), 65);
  EXPECT_EQ(YYByteValue(std::string_view("\0x", 2)), 0);
  EXPECT_EQ(YYByteValue(""), 0);
}

}  // namespace
}  // namespace orva
