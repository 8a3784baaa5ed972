// The two reference files of the format (tests/fixtures/usf/): one as the writers make it (CR LF,
// a DC, a two-sweep central-loop TEM and an MT sounding) and one made by hand (LF, main-header
// defaults, comments, quotes, no blank separators). Their headers read to the values they hold;
// the data blocks are passed over here.

#include "formats/usf/usf_header.h"

#include "data/data_type.h"
#include "data/state_common.h"
#include "tests/formats/usf_text.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::questions;
using testing_support::UsfText;

constexpr std::string_view kUsfWriterMadeFixture = "fixtures/usf/writer_made.USF";
constexpr std::string_view kUsfHandMadeFixture = "fixtures/usf/hand_made.USF";

class UsfFixtureFiles : public ::testing::Test {
 protected:
  void SetUp() override { stateCommon() = StateCommon{}; }
  void TearDown() override { stateCommon() = StateCommon{}; }
};

TEST_F(UsfFixtureFiles, TheWriterMadeFileReadsToItsHeaderValues) {
  const std::string content = fileContent(kUsfWriterMadeFixture);
  ASSERT_FALSE(content.empty());
  ASSERT_NE(content.find("\r\n"), std::string::npos);
  MessageBoxScript boxes;
  boxes.answer(kAnswerNo);  // "Load Central Loop data as Fixed Loop?": No
  UsfText text(content);
  int count = 0;
  ASSERT_FALSE(text.readHeader(count));
  EXPECT_EQ(count, 3);

  SoundingData ves;
  ASSERT_FALSE(text.readSounding(ves));
  EXPECT_EQ(ves.SoundingName.trimmed(), "VES-01");
  EXPECT_EQ(ves.DataType.view(), kSchlumbergerArray);
  EXPECT_EQ(ves.NumAbscissae, 2);
  EXPECT_EQ(ves.Azimuth, 45.0f);
  EXPECT_EQ(ves.Date, 20240315);
  EXPECT_EQ(ves.Time, 10.5f);
  EXPECT_EQ(ves.Easting, 500100.0f);
  EXPECT_EQ(ves.Northing, 4100200.0f);
  EXPECT_EQ(ves.Elevation, 352.5f);
  EXPECT_EQ(ves.LengthUnit.trimmed(), "(m)");
  EXPECT_EQ(ves.NumPoints, 3);
  EXPECT_EQ(ves.NumSweeps, 1);
  text.skipDataBlock();

  SoundingData tem;
  ASSERT_FALSE(text.readSounding(tem));
  EXPECT_EQ(tem.SoundingName.trimmed(), "TEM-07");
  EXPECT_EQ(tem.DataType.view(), kCentralLoopTEM);
  EXPECT_EQ(tem.RxX, 0.0f);
  EXPECT_EQ(tem.RxY, 0.0f);
  EXPECT_EQ(tem.LoopSizeX, 100.0f);
  EXPECT_EQ(tem.LoopSizeY, 100.0f);
  EXPECT_EQ(tem.Time, 14.25f);
  EXPECT_EQ(tem.Easting, 500400.0f);
  EXPECT_EQ(tem.NumPoints, 4);
  EXPECT_EQ(tem.DataUnit.trimmed(), "(uV/Amp)");
  ASSERT_EQ(tem.NumSweeps, 2);
  EXPECT_EQ(tem.AREA(1), 100.0f);
  EXPECT_EQ(tem.AMPS(1), 10.0f);
  EXPECT_EQ(tem.NTURNS(1), 1);
  EXPECT_FLOAT_EQ(tem.RAMP(1), 20.0f);  // 0.0000200 s in microseconds
  EXPECT_EQ(tem.FREQ(1), 30.0f);
  EXPECT_EQ(tem.TSHIFT(1), 0.0f);
  EXPECT_EQ(tem.AMPS(2), 0.0f);  // the second sweep's section belongs to the data block
  EXPECT_EQ((std::vector<int>(tem.KCALC.values().begin(), tem.KCALC.values().end())), (std::vector<int>{2, 4}));
  text.skipDataBlock(2);  // the block ends once per sweep

  SoundingData mt;
  ASSERT_FALSE(text.readSounding(mt));
  EXPECT_EQ(mt.SoundingName.trimmed(), "MT-03");
  EXPECT_EQ(mt.DataType.view(), kMagnetotelluricData);
  EXPECT_EQ(mt.SourceMode.trimmed(), "Z-Invariant");
  EXPECT_EQ(mt.Statics, 1.0f);
  EXPECT_EQ(mt.Date, 20240317);
  EXPECT_EQ(mt.NumPoints, 3);
  EXPECT_EQ(mt.Northing, 4101000.0f);

  EXPECT_EQ(questions(boxes), std::vector<std::string>{"Load Central Loop data as Fixed Loop?"});
  EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(UsfFixtureFiles, TheHandMadeFileReadsWithItsDefaultsAndQuotes) {
  const std::string content = fileContent(kUsfHandMadeFixture);
  ASSERT_FALSE(content.empty());
  ASSERT_EQ(content.find('\r'), std::string::npos);
  MessageBoxScript boxes;
  UsfText text(content);
  int count = 0;
  ASSERT_FALSE(text.readHeader(count));
  EXPECT_EQ(count, 2);

  SoundingData wenner;
  ASSERT_FALSE(text.readSounding(wenner));
  EXPECT_EQ(wenner.SoundingName.trimmed(), "W 12");
  EXPECT_EQ(wenner.DataType.view(), kWennerArray);
  EXPECT_EQ(wenner.NumAbscissae, 1);
  EXPECT_EQ(wenner.LengthUnit.trimmed(), "(feet)");
  EXPECT_EQ(wenner.Easting, 1000.0f);
  EXPECT_EQ(wenner.Northing, 2000.0f);
  EXPECT_EQ(wenner.Elevation, 15.5f);
  EXPECT_EQ(wenner.NumPoints, 3);
  text.skipDataBlock();

  SoundingData mt;
  ASSERT_FALSE(text.readSounding(mt));
  EXPECT_EQ(mt.SoundingName.trimmed(), "MT 5");
  EXPECT_EQ(mt.DataType.view(), kMagnetotelluricData);
  EXPECT_EQ(mt.LengthUnit.trimmed(), "(feet)");
  EXPECT_EQ(mt.Easting, 1500.0f);
  EXPECT_EQ(mt.Elevation, 20.0f);
  EXPECT_EQ(mt.NumPoints, 2);

  EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace orva
