/*
 * Overwrites one 32-bit word inside an embedded sounding's DATAHEAD record, loads the changed
 * database file and prints the cancel flag, the counts and the message texts. Its one assertion
 * covers the initial save; the load is judged from the printed output.
 */
#include "data/profile_file.h"
#include "tests/data/database_file_fixture.h"
#include "toolkit/core/message_box.h"
#include <gtest/gtest.h>
#include <cstring>
namespace orva { namespace {
using namespace testing_support;
class Scratch : public DatabaseFileTest {};
TEST_F(Scratch, DamagedHead) {
  SoundingDatabase full; resetDocumentState(full); PlotFrame map{};
  makeFullDatabase(full, map); full.DatabaseName = "FULL";
  ASSERT_FALSE(save(full, map));
  std::string bytes = fileContent(file("FULL.OVP"));
  // second embedded sounding's DATAHEAD
  std::size_t at = bytes.find("ORVA    "); at = bytes.find("ORVA    ", at+1);
  std::size_t head = bytes.find("DATAHEAD", at);
  std::printf("head at %zu\n", head);
  // The word written lies 20 bytes plus the decimal offset in OFF beyond the tag's start.
  std::int32_t v = 2000000000; std::memcpy(bytes.data()+head+20+std::atoi(getenv("OFF")), &v, 4);
  writeWholeFile(file("BAD.OVP"), bytes);
  MessageBoxScript script;
  bool c = load(database_, mapFrame_, "BAD.OVP");
  std::printf("cancel %d n %d profiles %d\n", c, database_.NumSoundings, database_.NumProfiles);
  for (auto& b : script.shown()) std::printf("BOX: %s\n", b.text.c_str());
}
}}
