#include "data/sounding_dump.h"

#include "tests/data/sounding_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orva {
namespace {

TEST(DumpSounding, WritesNamedFieldsAndTheAllocatedArrays) {
  SoundingRecord sounding;
  SmoothTwin twin;
  ASSERT_EQ(testing_support::makeFixturePair(sounding, twin), 0);
  std::ostringstream log;
  DumpSounding(sounding, log);
  const std::string text = log.str();
  EXPECT_NE(text.find("SoundingName 'Station 7               '\n"), std::string::npos);
  EXPECT_NE(text.find("NumPoints 4\n"), std::string::npos);
  EXPECT_NE(text.find("VOLTS (4,2,1) 101 201 301 401 102 202 302 402\n"), std::string::npos);
  EXPECT_EQ(text.find("SYSTEM "), std::string::npos) << "arrays that are not allocated are left out";
}

}  // namespace
}  // namespace orva
