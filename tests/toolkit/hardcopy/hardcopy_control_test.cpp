// The life of a hardcopy on the recording driver: what a start and a close send, in order, the
// output name and title the driver is given, the letter "S" against longer names, a device code
// without a driver, and the option defaults a full selection puts back.

#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/hardcopy/hardcopy_options.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::HardcopyTest;
using testing_support::RecordedCommand;

using HardcopyLife = HardcopyTest;

// The opcodes after the begin request (18), which must be there.
std::vector<int> opcodesAfterBegin(const std::vector<int>& opcodes) {
  const auto begin = std::find(opcodes.begin(), opcodes.end(), int{kOpBegin});
  EXPECT_NE(begin, opcodes.end()) << "no begin request";
  // EXPECT_NE reports without leaving the function, so the missing case still needs its own
  // branch: begin + 1 would step past the end of the vector.
  return begin == opcodes.end() ? std::vector<int>{} : std::vector<int>(begin + 1, opcodes.end());
}

TEST_F(HardcopyLife, AStartProbesBeginsAndSendsTheCurrentAttributesInOrder) {
  IGrHardCopy("plot.rec");
  ASSERT_EQ(state().hardcopyOpen, 1);
  const std::vector<RecordedCommand>& received = driver().commands;
  ASSERT_GE(received.size(), 2U);
  EXPECT_EQ(received[0].opcode, kOpStart);
  EXPECT_EQ(received[0].params.count, hardcopyState().DeviceCode) << "the probe answered with the device code";
  EXPECT_EQ(received[1].opcode, kOpBegin);
  EXPECT_EQ(received[1].params.code, 1) << "a new document";
  EXPECT_EQ(received[1].params.count, 0) << "a name of the caller's";
  EXPECT_EQ(received[1].params.text.str(), "plot.rec");
  EXPECT_EQ(received[1].params.ix[0], 0) << "no title";
  // The text rescaled to the new device, then the attributes the driver starts with.
  const std::vector<int> after = opcodesAfterBegin(driver().opcodes());
  // The seven attribute requests are taken from the back, because the text rescaling sends its own
  // requests in front of them; the size check keeps end() - 7 inside the vector.
  ASSERT_GE(after.size(), 7U);
  EXPECT_THAT(std::vector<int>(after.end() - 7, after.end()), ElementsAre(30, 29, 36, 37, 24, 21, 3));
  EXPECT_EQ(hardcopyState().PenX, kNoPenPosition);
  EXPECT_EQ(hardcopyState().PenY, kNoPenPosition);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(HardcopyLife, ABlankOrMissingNameUsesTheDriversDefaultAndSaysSo) {
  driver().defaultFileName = "default.rec";
  // The fixture selected the driver before this name was set, so the full selection is repeated to
  // make the driver's default name the current one.
  IGrDriverSelect(kOpStart, hardcopyState().DeviceCode);
  for (const std::optional<std::string_view> name : {std::optional<std::string_view>{}, std::optional<std::string_view>{"   "}}) {
    driver().clear();
    IGrHardCopy(name);
    const std::vector<RecordedCommand> begins = driver().withOpcode(kOpBegin);
    ASSERT_EQ(begins.size(), 1U);
    EXPECT_EQ(begins[0].params.text.str(), "default.rec");
    EXPECT_EQ(begins[0].params.count, 1) << "the default name";
  }
}

TEST_F(HardcopyLife, ClosingPrintsThePageOnlyWhenSomethingWasDrawnOnIt) {
  IGrHardCopy("empty.rec");
  driver().clear();
  // Starting a hardcopy while another is open closes the open one first. Its page is clean, so 19
  // goes out without the page request 20 seen below, and 1 is the probe of the new start.
  IGrHardCopy("drawn.rec");
  const std::vector<int> sent = driver().opcodes();
  ASSERT_GE(sent.size(), 2U);
  EXPECT_THAT(std::vector<int>(sent.begin(), sent.begin() + 2), ElementsAre(19, 1)) << "nothing drawn: the end, then the new start";
  IGrLineDraw(0.1F, 0.1F, 0.9F, 0.9F);
  driver().clear();
  IGrHardCopy("S");
  EXPECT_THAT(driver().opcodes(), ElementsAre(20, 19));
  EXPECT_EQ(driver().commands[0].params.code, ' ') << "no option letter";
  EXPECT_EQ(driver().commands[0].params.count, 1) << "the close of the hardcopy";
  EXPECT_EQ(state().hardcopyOpen, 0);
  EXPECT_FALSE(hardcopyState().PageDirty);

  devices.clear();
  IGrLineDraw(0.1F, 0.1F, 0.9F, 0.9F);
  EXPECT_THAT(driver().opcodes(), IsEmpty()) << "closed: drawing reaches the screen only";
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(2));
}

TEST_F(HardcopyLife, OnlyTheSingleLetterSPrintsLongerNamesOpenAFile) {
  struct Row {
    std::string_view name;
    bool opens;
    std::string_view output;
  };
  // The test for the letter looks at the name as given, before trailing blanks go: "S " has two
  // characters, so it opens a file, and the file is then called "S".
  const Row rows[] = {
      {"S", false, ""},  {"s", false, ""},          {"S ", true, "S"},
      {"s  ", true, "s"}, {"Sheet.rec", true, "Sheet.rec"}, {"T", true, "T"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Closes what the previous row opened, so the open flag and the begin count below come from
    // this row's name alone.
    IGrHardCopy("S");
    driver().clear();
    IGrHardCopy(row.name);
    EXPECT_EQ(state().hardcopyOpen, row.opens ? 1 : 0);
    const std::vector<RecordedCommand> begins = driver().withOpcode(kOpBegin);
    ASSERT_EQ(begins.size(), row.opens ? 1U : 0U);
    if (row.opens) {
      EXPECT_EQ(begins[0].params.text.str(), row.output);
    }
  }
}

TEST_F(HardcopyLife, ADeviceCodeWithoutADriverOpensNothingAndSaysNothing) {
  for (const int code : {5, 7, 0, 13, -1}) {
    SCOPED_TRACE(code);
    IGrDriverSelect(kOpStart, code);
    // The code is taken over even though no driver answers to it; the start that follows finds
    // nothing to send to and leaves the hardcopy closed without an error.
    EXPECT_EQ(hardcopyState().DeviceCode, code);
    devices.clear();
    IGrHardCopy("nothing.rec");
    EXPECT_EQ(state().hardcopyOpen, 0);
    EXPECT_EQ(lastError(), 0);
    IGrLineDraw(0.1F, 0.1F, 0.9F, 0.9F);
    EXPECT_THAT(driver().opcodes(), IsEmpty()) << "the recording driver sits at the initial code only";
  }
  // DeviceCode still holds -1 from the last turn of the loop, so a request 2 that selected
  // anything would show here as kPrinterDevice.
  IGrDriverSelect(2, kPrinterDevice);
  EXPECT_EQ(hardcopyState().DeviceCode, -1) << "a select request other than 1 does nothing";
}

TEST_F(HardcopyLife, ATitleIsCutAt200AndKeptWhenTheNextStartGivesNone) {
  const std::string title(250, 'T');
  IGrHardCopy("titled.rec", title);
  ASSERT_EQ(driver().withOpcode(kOpBegin).size(), 1U);
  EXPECT_EQ(driver().withOpcode(kOpBegin)[0].params.ix[0], 1) << "a title was given";
  // Of the 250 letters 200 are kept. The second start sends 0 in ix[0], so a driver learns that no
  // title was given although the state still holds the old one.
  EXPECT_EQ(hardcopyState().Title.str(), title.substr(0, 200));
  driver().clear();
  IGrHardCopy("untitled.rec");
  EXPECT_EQ(driver().withOpcode(kOpBegin)[0].params.ix[0], 0);
  EXPECT_EQ(hardcopyState().Title.str(), title.substr(0, 200));
}

TEST_F(HardcopyLife, AFullSelectionPutsTheSharedDefaultsBackAndAProbeChangesNothing) {
  // IGrHardCopyInfo reads option n as n + 100, so these three are read back below as 109, 201 and
  // 103.
  IGrHardCopyOption(9, 30);
  IGrHardCopyOption(101, 7);
  IGrHardCopyOption(3, 44);
  // kProbeCount in count turns the start request into a probe: the driver answers by writing its
  // device code over it and installs no defaults.
  deviceParams().count = kProbeCount;
  YYDriverDispatch(kOpStart);
  EXPECT_EQ(deviceParams().count, hardcopyState().DeviceCode);
  EXPECT_EQ(IGrHardCopyInfo(109), 30) << "the probe leaves the options";
  IGrDriverSelect(kOpStart, hardcopyState().DeviceCode);
  EXPECT_EQ(IGrHardCopyInfo(109), 5);
  EXPECT_EQ(IGrHardCopyInfo(201), 80);
  EXPECT_EQ(IGrHardCopyInfo(103), 44) << "an option the defaults do not name stays";
  EXPECT_EQ(IGrHardCopyInfo(100), hardcopyState().DeviceCode) << "DriverCode";
}

}  // namespace
}  // namespace orva
