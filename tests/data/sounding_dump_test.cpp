/*
 * Dumps a fixture sounding into a debug log in a temporary folder, then looks for exact lines in
 * the text of that log.
 */
#include "data/sounding_dump.h"

#include "tests/data/sounding_fixture.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

TEST(DumpSounding, WritesNamedFieldsAndTheAllocatedArraysToTheDebugLog) {
  testing_support::TemporaryFolder folder;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  SoundingRecord sounding;
  SmoothTwin twin;
  ASSERT_EQ(testing_support::makeFixturePair(sounding, twin), 0);
  DumpSounding(sounding);
  // Closing comes before reading, so that buffered text has reached the file.
  closeDebugLog();

  const std::string text = testing_support::fileContent(folder.path() / "ORVA.dbg");
  EXPECT_NE(text.find("SoundingName 'Station 7               '\r\n"), std::string::npos);
  EXPECT_NE(text.find("NumPoints 4\r\n"), std::string::npos);
  // The first index runs fastest: four points of component 1, then four of component 2.
  EXPECT_NE(text.find("VOLTS (4,2,1) 101 201 301 401 102 202 302 402\r\n"), std::string::npos);
  EXPECT_EQ(text.find("SYSTEM "), std::string::npos) << "arrays that are not allocated are left out";
}

}  // namespace
}  // namespace orva
