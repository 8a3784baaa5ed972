// The marine tools' dialogs: Hex/Float Conversion both ways through its buttons on its own loop
// (values from the IEEE single format: 1.0 is 3F800000), the texts kept for the next showing, a
// text that is not hexadecimal leaving the real as it was; the SEG-Y trace parameters written back
// on OK and left on Cancel. Both photographed on an X server (skipped where Xvfb is missing).

#include "formats/xyz/hex_float_dialog.h"
#include "formats/xyz/segy_params_dialog.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace orva {
namespace {

constexpr int kHexDialog = 252;
constexpr int kHexField = 1478;
constexpr int kRealField = 1479;
constexpr int kHexToFloat = 1480;
constexpr int kFloatToHex = 1481;
constexpr int kSegyParamsDialog = 254;

std::string fieldText(int dialog, int field) {
  WDialogSelect(dialog);
  std::array<char, 64> text{};
  WDialogGetString(field, text);
  std::string s(text.data(), text.size());
  const auto first = s.find_first_not_of(' ');
  const auto last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

TEST(HexWords, ReadAndWriteTheBitsOfSingleReals) {
  struct Row {
    const char* text;
    bool read;
    std::uint32_t bits;
  };
  const Row rows[] = {
      {"3F800000", true, std::bit_cast<std::uint32_t>(1.0f)},
      {"C0000000", true, std::bit_cast<std::uint32_t>(-2.0f)},
      {"c2c80000", true, std::bit_cast<std::uint32_t>(-100.0f)},
      {"7F800000", true, std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity())},
      {"3F8     ", true, 0x3F8u},                   // fewer digits are the low-order ones: a denormal
      {" 3 F 8", true, 0x3F8u},                     // blanks ignored anywhere
      {"00000000H", true, 0u},                      // the dialog's first text: its first 8 characters
      {"3F80000012", true, 0x3F800000u},            // beyond 8 characters nothing is read
      {"3G800000", false, 0xDEADBEEFu},             // no hex digit: the bits stay
      {"-1", false, 0xDEADBEEFu},
  };
  for (const Row& row : rows) {
    std::uint32_t bits = 0xDEADBEEFu;
    EXPECT_EQ(readHexWord(row.text, bits), row.read) << row.text;
    EXPECT_EQ(bits, row.bits) << row.text;
  }
  EXPECT_EQ(hexWordText(std::bit_cast<std::uint32_t>(0.1f)), "3DCCCCCD");
  EXPECT_EQ(hexWordText(std::bit_cast<std::uint32_t>(-2.0f)), "C0000000");
  EXPECT_EQ(hexWordText(0x3F8u), "000003F8");
}

class MarineToolDialogs : public ::testing::Test {
 protected:
  void SetUp() override { WErrorMode(0); }
};

TEST_F(MarineToolDialogs, HexFloatConvertsBothWaysAndKeepsItsTextsForTheNextShowing) {
  {
    DialogScript script;
    script.whileShown(kHexDialog)
        .type(kHexField, "C2C80000")
        .press(kHexToFloat)
        .type(kRealField, "0.1")
        .press(kFloatToHex)
        .press(kDialogButtonOk);
    HexFloatDialog();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "Hex/Float Conversion");
    EXPECT_EQ(script.shown()[0].x, 0) << "at the top-left corner";
    EXPECT_EQ(script.shown()[0].y, 0);
  }
  EXPECT_EQ(fieldText(kHexDialog, kHexField), "3DCCCCCD");
  float real = 0.0f;
  WDialogGetReal(kRealField, real);
  EXPECT_EQ(real, 0.1f);
  {
    // The texts of the last showing; a text that is not hexadecimal leaves the real (0.1) as it was.
    DialogScript script;
    script.whileShown(kHexDialog).type(kHexField, "ZZ").press(kHexToFloat).press(kDialogButtonOk);
    HexFloatDialog();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].texts.at(kHexField), "3DCCCCCD");
  }
  WDialogSelect(kHexDialog);
  WDialogGetReal(kRealField, real);
  EXPECT_EQ(real, 0.1f);
  {
    DialogScript script;
    script.whileShown(kHexDialog).type(kHexField, "3F800000").press(kHexToFloat).closeBox();
    HexFloatDialog();  // the close box ends it too
  }
  WDialogSelect(kHexDialog);
  WDialogGetReal(kRealField, real);
  EXPECT_EQ(real, 1.0f);
  EXPECT_EQ(fieldText(kHexDialog, kRealField), "1.0000000");
  // The reals that are not finite numbers as the field shows them.
  for (const auto& [hex, shown] : {std::pair{"7F800000", "Infinity"}, {"FF800000", "-Infinity"}, {"7FC00000", "NaN"}}) {
    DialogScript script;
    script.whileShown(kHexDialog).type(kHexField, hex).press(kHexToFloat).press(kDialogButtonOk);
    HexFloatDialog();
    EXPECT_EQ(fieldText(kHexDialog, kRealField), shown) << hex;
  }
  WDialogUnload();
}

TEST_F(MarineToolDialogs, SegyParametersAreWrittenBackOnOkOnly) {
  float depth = 850.0f, interval = 0.004f;
  int component = 3, firstStation = 1, firstSource = 1;
  bool cancel = false;
  {
    DialogScript script;
    script.next().press(1486).type(1490, "101").type(1491, "7").type(1346, "1200").type(1426, "0.002").press(
        kDialogButtonOk);
    SegyParamsDialog(depth, interval, component, 512, 40, firstStation, firstSource, cancel);
    ASSERT_EQ(script.shown().size(), 1u);
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.dialog, kSegyParamsDialog);
    EXPECT_EQ(shown.caption, "SEG-Y Output Parameters");
    EXPECT_EQ(shown.checks.at(1484), 1) << "Ez";
    EXPECT_EQ(shown.texts.at(1488), "512");
    EXPECT_EQ(shown.texts.at(1489), "40");
    EXPECT_FALSE(shown.enabled.empty());
  }
  EXPECT_FALSE(cancel);
  EXPECT_EQ(component, 5) << "By";
  EXPECT_EQ(firstStation, 101);
  EXPECT_EQ(firstSource, 7);
  EXPECT_EQ(depth, 1200.0f);
  EXPECT_FLOAT_EQ(interval, 0.002f);
  {
    DialogScript script;
    script.next().press(1482).type(1490, "5").press(kDialogButtonCancel);
    SegyParamsDialog(depth, interval, component, 512, 40, firstStation, firstSource, cancel);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].checks.at(1486), 1) << "opens on the component given";
  }
  EXPECT_TRUE(cancel);
  EXPECT_EQ(component, 5);
  EXPECT_EQ(firstStation, 101);
  {
    // A component outside 1..6 opens with none chosen; OK without a choice keeps it.
    int unknown = 9;
    DialogScript script;
    script.next().press(kDialogButtonOk);
    SegyParamsDialog(depth, interval, unknown, 512, 40, firstStation, firstSource, cancel);
    ASSERT_EQ(script.shown().size(), 1u);
    for (int button = 1482; button <= 1487; ++button) EXPECT_EQ(script.shown()[0].checks.at(button), 0) << button;
    EXPECT_EQ(unknown, 9);
  }
}

constexpr const char* kMarineToolShotsVariable = "ORVA_X11_MARINE_TOOL_SHOTS";

TEST(MarineToolDialogsOnX11, BothDialogsArePhotographed) {
  testing_support::expectScreenshotsFromXServer("MarineToolDialogsOnX11.BothDialogsArePhotographed",
                                                kMarineToolShotsVariable, {"hex_float.png", "segy_params.png"}, 500);
}

int photographTheMarineToolDialogs(const std::filesystem::path& folder) {
  WErrorMode(0);
  float depth = 850.0f, interval = 0.004f;
  int component = 6, firstStation = 1, firstSource = 1;
  bool cancel = false;
  // Escape reaches the hex dialog as its close box.
  if (!testing_support::photographWhileShown(kHexDialog, folder / "hex_float.png", [] {
        HexFloatDialog();
        return true;
      })) {
    return 2;
  }
  if (!testing_support::photographWhileShown(kSegyParamsDialog, folder / "segy_params.png", [&] {
        SegyParamsDialog(depth, interval, component, 512, 40, firstStation, firstSource, cancel);
        return cancel;
      })) {
    return 3;
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kMarineToolsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kMarineToolShotsVariable, photographTheMarineToolDialogs));

}  // namespace
}  // namespace orva
