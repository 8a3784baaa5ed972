// The hardcopy options: what IGrHardCopyOption stores or refuses for every code, the requests some
// codes send at once, the orientation's exchange of the page sides, the default file name's
// extension, the page aspect, the shared defaults and what IGrHardCopyInfo reads back.

#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/hardcopy_options.h"

#include <gmock/gmock.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::DeviceSide;
using testing_support::HardcopyTest;
using testing_support::InstalledHardcopyDriver;
using testing_support::RecordingDevice;

using HardcopyOptionCodes = HardcopyTest;

// No row below gives or expects 4321, so finding it afterwards means the value was refused and not
// stored by chance.
constexpr int kOptionBefore = 4321;  // what an option holds before the value is given

TEST_F(HardcopyOptionCodes, EachCodeStoresWhatItAcceptsAndKeepsItsValueOtherwise) {
  YYPrinterSelect(28);  // four resolutions, option 24 up to 2
  struct Row {
    int code;
    int value;
    int stored;               // kOptionBefore: refused
    std::vector<int> sent;    // requests the open hardcopy receives at once
  };
  // Out-of-range values are treated in two ways. Options 1, 2, 16 and 21, for example, refuse them
  // and keep what they hold; 8 and 9 raise -3 to 1 and 12 raises 80 to 100, so those store a value
  // the caller did not give.
  const Row rows[] = {
      {1, 800, 800, {}},       {1, 0, kOptionBefore, {}},      {1, -5, kOptionBefore, {}},
      {1, 32767, 32767, {}},   {1, 32768, kOptionBefore, {}},  {1, INT_MAX, kOptionBefore, {}},
      {2, 600, 600, {}},       {2, 0, kOptionBefore, {}},      {2, 40000, kOptionBefore, {}},
      {3, -20, -20, {}},       {4, 70, 70, {}},                {7, -1, -1, {}},
      {15, 0, 0, {}},          {17, 1, 1, {}},                 {18, 9, 9, {}},
      {19, 3, 3, {}},          {20, -2, -2, {}},               {25, 1, 1, {}},
      {27, 2, 2, {}},          {28, 2, 2, {}},                 {29, 5, 5, {}},
      {22, 0, 0, {}},          {26, 3, 3, {}},
      {6, 0, 0, {}},           {6, 2, 2, {}},                  {6, 3, kOptionBefore, {}},
      {6, -1, kOptionBefore, {}},
      {8, 0, 1, {}},           {8, -3, 1, {}},                 {8, 4, 4, {}},
      {9, -3, 1, {30}},        {9, 7, 7, {30}},
      {10, 2, 2, {36}},        {10, 3, kOptionBefore, {}},     {11, 1, 1, {37}},
      {11, -1, kOptionBefore, {}},
      {12, 80, 100, {}},       {12, 150, 150, {}},
      {13, 4, 4, {}},          {13, 1, 1, {}},                 {13, 5, kOptionBefore, {}},
      {13, 0, kOptionBefore, {}},
      {16, 10, 10, {}},        {16, 255, 255, {}},             {16, 9, kOptionBefore, {}},
      {16, 256, kOptionBefore, {}},
      {21, 1, 1, {}},          {21, 127, 127, {}},             {21, 0, kOptionBefore, {}},
      {21, 128, kOptionBefore, {}},
      {24, 2, 2, {}},          {24, 0, 0, {}},                 {24, 3, kOptionBefore, {}},
      {24, -1, kOptionBefore, {}},
      {23, 8, kOptionBefore, {}},  // no bit-image or DXF driver selected
      {14, 5, kOptionBefore, {}},
      {101, 3, 3, {}},         {101, 0, kOptionBefore, {}},    {102, 1, 1, {}},
      {103, -1, kOptionBefore, {}}, {104, 999, 999, {}},       {108, 0, kOptionBefore, {}},
      {105, 4, 4, {}},         {105, 5, kOptionBefore, {}},    {105, 0, kOptionBefore, {}},
      {106, -9, -9, {}},       {107, 0, 0, {}},                {109, 12, 12, {}},
  };
  // Options 9, 10 and 11 send 30, 36 and 37 at once, so a hardcopy is opened first to give those
  // requests a receiver.
  IGrHardCopy("options.rec");
  ASSERT_EQ(state().hardcopyOpen, 1);
  for (const Row& row : rows) {
    SCOPED_TRACE("code " + std::to_string(row.code) + " value " + std::to_string(row.value));
    // hardcopyOption gives direct access to the stored value and skips the checks, so the marker
    // goes in even where IGrHardCopyOption would refuse it, as for option 16.
    hardcopyOption(row.code) = kOptionBefore;
    driver().clear();
    IGrHardCopyOption(row.code, row.value);
    EXPECT_EQ(hardcopyOption(row.code), row.stored);
    EXPECT_EQ(IGrHardCopyInfo(row.code + 100), row.stored) << "read back";
    EXPECT_EQ(driver().opcodes(), row.sent);
  }
  // The last value accepted for option 13 in the table is 1; the refused 5 and 0 after it must
  // leave the resolution alone.
  EXPECT_EQ(hardcopyState().types.resolution, 1) << "option 13 moves the printer-file resolution";
}

TEST_F(HardcopyOptionCodes, CodesOutsideTheTableAreIgnored) {
  const HardcopyOptions before = hardcopyOptions();
  // 30, 100 and 110 lie just outside the two ranges 1 to 29 and 101 to 109. The two extreme ints
  // would overflow or miss the arrays if an index were worked out before the range check.
  for (const int code : {0, -1, 30, 100, 110, 200, INT_MIN, INT_MAX}) IGrHardCopyOption(code, 77);
  EXPECT_EQ(hardcopyOptions().options, before.options);
  EXPECT_EQ(hardcopyOptions().extraOptions, before.extraOptions);
}

TEST_F(HardcopyOptionCodes, OrientationTwoAndThreeMakeTheWidthTheSmallerOrTheLargerSide) {
  struct Row {
    int value;
    int width, height, orientation;
  };
  // Values 2 and 3 sort the sides and are stored as 0 and 1: from 756 by 540, 2 makes the width
  // 540, while 3 finds the larger side there already. 0 and 1 leave the sides as they are, and 4
  // is refused, so the 9 put in beforehand stays.
  const Row rows[] = {{2, 540, 756, 0}, {3, 756, 540, 1}, {1, 756, 540, 1}, {0, 756, 540, 0}, {4, 756, 540, 9}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    // Written directly, because setting the sides through IGrHardCopyOption would also recompute
    // the page aspect.
    hardcopyOption(1) = 756;
    hardcopyOption(2) = 540;
    hardcopyOption(5) = 9;
    hardcopyState().PageAspect = 0.5F;
    IGrHardCopyOption(5, row.value);
    EXPECT_EQ(hardcopyOption(1), row.width);
    EXPECT_EQ(hardcopyOption(2), row.height);
    EXPECT_EQ(hardcopyOption(5), row.orientation);
    EXPECT_EQ(hardcopyState().PageAspect, 0.5F) << "the orientation leaves the page aspect";
  }
}

TEST_F(HardcopyOptionCodes, ThePageAspectFollowsThePageAndTheDrawingOrientation) {
  const int orientation = state().orientation;
  IGrHardCopyOption(1, 756);
  IGrHardCopyOption(2, 540);
  // Setting a side recomputes the aspect without a call of YYPageAspect: 756 / 540 = 1.4. A
  // drawing turned by 90 degrees exchanges the sides and gives 0.714; at 180 it is 1.4 again.
  EXPECT_FLOAT_EQ(hardcopyState().PageAspect, 756.0F / 540.0F);
  EXPECT_FLOAT_EQ(state().hardcopyInfo.pageWidth, 756.0F);
  state().orientation = 90;
  YYPageAspect();
  EXPECT_FLOAT_EQ(hardcopyState().PageAspect, 540.0F / 756.0F);
  state().orientation = 180;
  YYPageAspect();
  EXPECT_FLOAT_EQ(hardcopyState().PageAspect, 756.0F / 540.0F);
  // Option 2 refuses 0, so the zero height is written directly. The aspect is width over height,
  // and the old value 2.0 must survive instead of a division by zero.
  hardcopyOption(2) = 0;
  hardcopyState().PageAspect = 2.0F;
  YYPageAspect();
  EXPECT_EQ(hardcopyState().PageAspect, 2.0F) << "a side of no size leaves it";
  state().orientation = orientation;
}

TEST_F(HardcopyOptionCodes, TheDefaultsEveryDriverSharesAndNothingElse) {
  // The marker in each option shows both halves of the result: what YYHardcopyDefaults overwrites
  // and what it leaves.
  for (int code = 1; code <= 29; ++code) hardcopyOption(code) = kOptionBefore;
  for (int code = 101; code <= 109; ++code) hardcopyOption(code) = kOptionBefore;
  YYHardcopyDefaults();
  const std::vector<std::pair<int, int>> defaults = {{6, 0},     {7, 0},    {8, 1},   {9, 5},   {10, 0},       {11, 0},
                                                     {17, 0},    {101, 80}, {102, 60}, {103, 1}, {104, 999999}, {105, 1},
                                                     {106, 0},   {107, 0},  {108, 8},  {109, 0}};
  for (int code : {1, 2, 3, 4, 5, 12, 13, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}) {
    EXPECT_EQ(hardcopyOption(code), kOptionBefore) << code;
  }
  for (const auto& [code, value] : defaults) EXPECT_EQ(hardcopyOption(code), value) << code;
}

TEST_F(HardcopyOptionCodes, TheEpsAndImageOptionsRenameTheDefaultFileOfTheirOwnDriverOnly) {
  RecordingDevice postScript{DeviceSide::Hardcopy};
  RecordingDevice bitImage{DeviceSide::Hardcopy};
  RecordingDevice dxf{DeviceSide::Hardcopy};
  // Declared after the three devices, so these are destroyed first and a device is still alive
  // while its installation ends.
  const InstalledHardcopyDriver atTwo(kPostScriptDevice, postScript);
  const InstalledHardcopyDriver atSix(kBitImageDevice, bitImage);
  const InstalledHardcopyDriver atEight(kDxfDevice, dxf);
  struct Row {
    const char* name;
    RecordingDevice* driver;
    std::string defaultName;
    int code, value;
    std::string renamed;
  };
  // The extension is looked for in the last part of the path, so the dot in v1.2 does not count
  // and .eps is appended. Option 22 gives .eps for 7 as it does for 1; option 26 gives .bmp for 1
  // and 2, .png for 3 and .pcx for 5.
  const Row rows[] = {
      {"EPS", &postScript, "qelvplot.ps", 22, 1, "qelvplot.eps"},
      {"back to PS", &postScript, "qelvplot.eps", 22, 0, "qelvplot.ps"},
      {"no extension", &postScript, "plot", 22, 1, "plot.eps"},
      {"a dot in a folder's name", &postScript, "data/v1.2/plot", 22, 7, "data/v1.2/plot.eps"},
      {"a blank name stays blank", &postScript, "", 22, 1, ""},
      {"BMP", &bitImage, "qelvplot.png", 26, 2, "qelvplot.bmp"},
      {"BMP too", &bitImage, "qelvplot.png", 26, 1, "qelvplot.bmp"},
      {"PNG", &bitImage, "out/qelvplot.bmp", 26, 3, "out/qelvplot.png"},
      {"PCX", &bitImage, "qelvplot.png", 26, 5, "qelvplot.pcx"},
      {"EPS with another driver", &bitImage, "qelvplot.png", 22, 1, "qelvplot.png"},
      {"an image format with another driver", &dxf, "qelvplot.dxf", 26, 2, "qelvplot.dxf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.driver->defaultFileName = row.defaultName;
    IGrDriverSelect(kOpStart, row.driver->deviceCode);
    IGrHardCopyOption(row.code, row.value);
    EXPECT_EQ(hardcopyOption(row.code), row.value);
    EXPECT_EQ(hardcopyState().DefaultFileName, row.renamed);
  }
}

TEST_F(HardcopyOptionCodes, BitsPerPixelAreTheImageDriversOrTheDxfDriversValues) {
  RecordingDevice bitImage{DeviceSide::Hardcopy};
  RecordingDevice dxf{DeviceSide::Hardcopy};
  const InstalledHardcopyDriver atSix(kBitImageDevice, bitImage);
  const InstalledHardcopyDriver atEight(kDxfDevice, dxf);
  struct Row {
    int device, value;
    bool stored;
  };
  // The same value can be right for one driver and wrong for the other: 1 is accepted by device 6
  // and refused by 8, 3 the other way round; 16 is refused by both.
  const Row rows[] = {{6, 1, true}, {6, 4, true},  {6, 8, true},  {6, 24, true}, {6, 3, false}, {6, 16, false},
                      {8, 3, true}, {8, 4, true},  {8, 24, true}, {8, 1, false}, {8, 16, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.device) + ": " + std::to_string(row.value));
    IGrDriverSelect(kOpStart, row.device);
    hardcopyOption(23) = kOptionBefore;
    IGrHardCopyOption(23, row.value);
    EXPECT_EQ(hardcopyOption(23), row.stored ? row.value : kOptionBefore);
  }
}

TEST_F(HardcopyOptionCodes, TheInformationCodesReadTheTypesTheDriverAndThePrinter) {
  YYPrinterSelect(17);  // Epson LQ/SQ: family 5
  YYPlotterSelect(3);
  YYHpgl2Select(4);
  printImagePage().printerAvailable = 1;
  hardcopyState().PaperLongSide = 842;
  hardcopyState().PaperShortSide = 595;
  hardcopyState().PenCount = 6;
  IGrHardCopyOption(9, 12);
  IGrHardCopyOption(101, 33);
  // Codes 11, 12 and 15 give the three selections made above, 7 the pen count, 91 and 92 the paper
  // sides; 109 and 201 read options 9 and 101. Codes with nothing to report, such as 500 and -1,
  // answer 0.
  const std::pair<int, int> rows[] = {
      {2, 4},   {3, 360}, {4, 180}, {5, 120}, {6, 90},  {7, 6},   {11, 17},   {12, 3},  {15, 4},  {21, 1},
      {22, 1},  {25, 1},  {33, 1},  {91, 842}, {92, 595}, {100, hardcopyState().DeviceCode}, {109, 12}, {201, 33},
      {14, 0},  {1, 0},   {130, 0}, {500, 0},  {524, 0},  {-1, 0},
  };
  for (const auto& [code, value] : rows) EXPECT_EQ(IGrHardCopyInfo(code), value) << code;
}

}  // namespace
}  // namespace orva
