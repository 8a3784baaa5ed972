// Bad profile database files: each gives a clear message, a database that is consistent and not
// marked saved, and a set cancel flag; nothing is overrun and the process goes on.

#include "data/profile_file.h"
#include "data/profiles.h"
#include "tests/data/database_file_fixture.h"
#include "tests/support/row_name.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addNamedSoundings;
using testing_support::addProfile;
using testing_support::DatabaseFileTest;
using testing_support::databaseNames;
using testing_support::fileContent;
using testing_support::makeFullDatabase;
using testing_support::resetDocumentState;
using testing_support::setLabels;
using testing_support::writeWholeFile;

// The counts never exceed the storage, the open numbers name existing entries, and opening every
// profile reads only existing soundings.
void expectConsistent(SoundingDatabase& database) {
  EXPECT_GE(database.NumSoundings, 0);
  EXPECT_LE(database.NumSoundings, database.Soundings.size());
  EXPECT_LE(database.NumSoundings, database.SoundingNames.size());
  EXPECT_LE(2 * database.NumSoundings, database.DataFrames.size());
  EXPECT_GE(database.NumProfiles, 0);
  EXPECT_LE(database.NumProfiles, profileCapacity(database));
  const StateCommon& state = stateCommon();
  EXPECT_TRUE(state.OpenSounding == 0 || isSoundingPosition(database, state.OpenSounding));
  EXPECT_TRUE(state.OpenProfile == 0 || profileAt(database, state.OpenProfile) != nullptr);
  EXPECT_LE(plotLabels().LabelCount, kMaxPlotLabels);
  MessageBoxScript quiet;
  for (int p = 1; p <= database.NumProfiles; ++p) {
    ProfileRecord& profile = database.Profiles(p);
    EXPECT_LE(positionCount(profile), profile.SoundingCount < 0 ? 0 : profile.SoundingCount);
    if (AllocProfileArrays(profile, database) == 0) FreeProfileArrays(profile);
  }
}

void putInt(std::string& bytes, std::size_t at, std::int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// Byte position of the n-th occurrence (from 1) of a tag in the file.
std::size_t positionOf(const std::string& bytes, const std::string& tag, int n = 1) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) at = bytes.find(tag, i == 0 ? 0 : at + 1);
  return at;
}

// The resident memory's peak (VmHWM) in bytes, after a new peak was started with clear_refs.
double residentPeakBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return 1024.0 * std::atof(line.c_str() + 6);
  }
  return 0.0;
}

class BadDatabaseFileTest : public DatabaseFileTest {
 protected:
  // Saves the full database as FULL.OVP and gives its bytes.
  std::string fullFileBytes() {
    SoundingDatabase full;
    resetDocumentState(full);
    PlotFrame map{};
    makeFullDatabase(full, map);
    full.DatabaseName = "FULL";
    EXPECT_FALSE(save(full, map));
    return fileContent(file("FULL.OVP"));
  }

  // The resident peak above the start while the bytes are loaded (a new peak is started first).
  double peakOfLoading(const std::string& bytes, bool& cancel, std::vector<std::string>& texts) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = residentPeakBytes();
    texts = loadBytes(bytes, cancel);
    return residentPeakBytes() - before;
  }

  // Loads the bytes as BAD.OVP; the boxes shown.
  std::vector<std::string> loadBytes(const std::string& bytes, bool& cancel) {
    writeWholeFile(file("BAD.OVP"), bytes);
    MessageBoxScript script;
    cancel = load(database_, mapFrame_, "BAD.OVP");
    std::vector<std::string> texts;
    for (const auto& box : script.shown()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(BadDatabaseFileTest, ACorruptedEmbeddedSoundingTrimsTheDatabaseAndLeavesItUnsaved) {
  std::string bytes = fullFileBytes();
  const std::size_t second = positionOf(bytes, "ORVA    ", 2);
  ASSERT_NE(second, std::string::npos);
  bytes.replace(second, 8, "XXXXXXXX");
  bool cancel = false;
  const auto texts = loadBytes(bytes, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(texts, (std::vector<std::string>{"Cannot read sounding        2 database trimmed to last sounding read\r\n"
                                             "File is not Tavrolen Resistivity file: \r\nBAD.OVP\r\n"
                                             "Not read: soundings 2 to 5"}));
  EXPECT_EQ(databaseNames(database_), (std::vector<std::string>{"DC 1"}));
  EXPECT_EQ(database_.NumProfiles, 3) << "the profiles after the soundings are read";
  EXPECT_FALSE(database_.Saved);
  EXPECT_EQ(database_.DatabaseName, Name24("BAD")) << "the database holds this file's soundings";
  expectConsistent(database_);
}

// The file of the review: the second of five soundings has a head that asks for two billion
// points. One message names the sounding and what was wrong with it; the sounding before it, and
// the profiles, map frame and labels after the soundings are read.
TEST_F(BadDatabaseFileTest, ADamagedSoundingHeadGivesOneMessageAndTheRestOfTheFileIsRead) {
  bool cancel = false;
  const auto texts = loadBytes(fileContent(startFolder_ / "fixtures/database_damaged_sounding_head.OVP"), cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(texts, (std::vector<std::string>{"Cannot read sounding        2 database trimmed to last sounding read\r\n"
                                             "Sounding \"TEM 2\": UNABLE TO ALLOCATE ARRAYS AT BYTE     3140\r\n"
                                             "WHILE READING DATAHEAD\r\n"
                                             "Not read: soundings 2 to 5"}));
  EXPECT_EQ(databaseNames(database_), (std::vector<std::string>{"DC 1"}));
  ASSERT_EQ(database_.NumProfiles, 3);
  EXPECT_EQ(database_.Profiles(2).ProfileName, Text20("LINE B"));
  EXPECT_EQ(mapFrame_.XStart, 500000.0f);
  EXPECT_EQ(plotLabels().LabelCount, 3);
  EXPECT_FALSE(database_.Saved);
  expectConsistent(database_);
}

// Saving a database over the file it was not read whole from asks first: No keeps the file and
// cancels; Yes saves, and the next save asks nothing. Saving it as another file asks nothing.
TEST_F(BadDatabaseFileTest, SavingOverAFileNotReadWholeAsksFirst) {
  bool cancel = false;
  loadBytes(fileContent(startFolder_ / "fixtures/database_damaged_sounding_head.OVP"), cancel);
  const std::string damaged = fileContent(file("BAD.OVP"));
  const std::string question =
      "SAVE OVER FILE: BAD.OVP\r\nNot read from it when it was opened: soundings 2 to 5\r\n"
      "Saving over it loses that part. Save over it?";
  {
    MessageBoxScript no;
    no.answer(kAnswerNo);
    EXPECT_TRUE(save(database_, mapFrame_));
    ASSERT_EQ(no.shown().size(), 1u);
    EXPECT_EQ(no.shown()[0].text, question);
    EXPECT_EQ(fileContent(file("BAD.OVP")), damaged);
    EXPECT_FALSE(database_.Saved);
  }
  {
    MessageBoxScript other;
    fileDialogs_.chooseFiles({file("OTHER.OVP").string()});
    bool saveAsCancel = true;
    ProfileFileIO(view_, database_, mapFrame_, controls_, "SAVEAS    ", "", saveAsCancel);
    EXPECT_FALSE(saveAsCancel);
    EXPECT_TRUE(other.shown().empty());
    database_.DatabaseName = "BAD";
  }
  {
    MessageBoxScript yes;
    yes.answer(kAnswerOk);
    EXPECT_FALSE(save(database_, mapFrame_));
    EXPECT_EQ(yes.shown().size(), 1u);
    EXPECT_NE(fileContent(file("BAD.OVP")), damaged);
  }
  MessageBoxScript again;
  EXPECT_FALSE(save(database_, mapFrame_));
  EXPECT_TRUE(again.shown().empty());
}

// The file of the review: a database of 600 profiles, more than the 500 the program makes room
// for at start-up. The room grows to the file's profiles: all are read, and saved again whole.
TEST_F(BadDatabaseFileTest, ADatabaseOfSixHundredProfilesIsReadWholeAndSavedWhole) {
  constexpr int kProfiles = 600;
  SoundingDatabase many;
  resetDocumentState(many);
  ASSERT_EQ(allocateProfileStorage(many, kProfiles), 0);
  testing_support::addFixtureSounding(many, testing_support::Fixture::DcWithShifts, "A");
  for (int p = 1; p <= kProfiles; ++p) addProfile(many, ("P" + std::to_string(p)).c_str(), {1});
  setLabels(2);
  many.DatabaseName = "MANY";
  ASSERT_FALSE(save(many, mapFrame_));
  const std::string bytes = fileContent(file("MANY.OVP"));

  ASSERT_EQ(profileCapacity(database_), kProfileCapacity);
  plotLabels() = PlotLabels{};
  MessageBoxScript script;
  EXPECT_FALSE(load(database_, mapFrame_, "MANY.OVP"));
  EXPECT_TRUE(script.shown().empty());
  ASSERT_EQ(database_.NumProfiles, kProfiles);
  EXPECT_EQ(database_.Profiles(kProfiles).ProfileName, Text20("P600"));
  EXPECT_EQ(database_.ProfileNames(kProfiles), Name24("P600"));
  EXPECT_EQ(plotLabels().LabelCount, 2);
  EXPECT_TRUE(database_.Saved);
  expectConsistent(database_);
  ASSERT_FALSE(save(database_, mapFrame_));
  const std::string again = fileContent(file("MANY.OVP"));
  ASSERT_EQ(again.size(), bytes.size());
  const auto differ = std::mismatch(bytes.begin(), bytes.end(), again.begin());
  EXPECT_EQ(differ.first, bytes.end()) << "first difference at byte " << (differ.first - bytes.begin());
}

struct HeadCountRow {
  std::string name;
  std::string tag;     // the record changed
  std::size_t offset;  // byte of the record changed, counted from its header's start
  std::int32_t value;
};

constexpr std::size_t kBodyLengthOffset = 16;  // the header's last word
constexpr std::size_t kBody = 20;              // the body's first byte

class HugeCountsTest : public BadDatabaseFileTest, public ::testing::WithParamInterface<HeadCountRow> {};

TEST_P(HugeCountsTest, AreRefusedWithAMessageAndNeverAllocatedOrExited) {
  std::string bytes = fullFileBytes();
  const std::size_t at = positionOf(bytes, GetParam().tag);
  ASSERT_NE(at, std::string::npos);
  putInt(bytes, at + GetParam().offset, GetParam().value);
  bool cancel = false;
  const auto texts = loadBytes(bytes, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(texts.empty());
  EXPECT_FALSE(database_.Saved);
  expectConsistent(database_);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, HugeCountsTest,
    ::testing::Values(HeadCountRow{"SoundingCountOfTwoBillion", "DATAHEAD", kBody + 36, 2000000000},
                      HeadCountRow{"NegativeSoundingCount", "DATAHEAD", kBody + 36, -5},
                      HeadCountRow{"ProfileCountOfTwoBillion", "DATAHEAD", kBody + 40, 2000000000},
                      HeadCountRow{"PositionCountOfTwoBillion", "PFLHEAD ", kBody + 60, 2000000000},
                      HeadCountRow{"NegativeBodyLength", "PLISOUND", kBodyLengthOffset, -12}),
    testing_support::rowName<HeadCountRow>);

// A head that declares far more soundings than the file holds, within what its bytes could hold
// (28 bytes each: a padding record after the end makes room for 100,000): the five soundings are
// read, the sixth is missing, and nothing is made for the rest of the count.
TEST_F(BadDatabaseFileTest, ASoundingCountTheFileDoesNotFillCostsNoMemory) {
  constexpr std::int32_t kClaimed = 100000;
  std::string bytes = fullFileBytes();
  putInt(bytes, positionOf(bytes, "DATAHEAD") + kBody + 36, kClaimed);
  bytes += std::string(static_cast<std::size_t>(kClaimed) * 28, '\0');
  bool cancel = false;
  std::vector<std::string> texts;
  const double peak = peakOfLoading(bytes, cancel, texts);
  EXPECT_TRUE(cancel);
  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(texts[0].starts_with("Cannot read sounding        6")) << texts[0];
  EXPECT_EQ(database_.NumSoundings, 5);
  EXPECT_LE(database_.Soundings.size(), 6) << "no pair is made before its sounding is read";
  // The pairs of the whole count would take some 200 MB; the file itself is read through a small
  // buffer (the test's own copies of the bytes are made before the peak starts).
  EXPECT_LT(peak, 32e6);
  expectConsistent(database_);
}

// A sounding head whose point count the rest of the file could hold but does not fill (a padding
// record after the end makes room): its arrays are made, but only what the file fills of them is
// ever touched, so the count it claims costs no memory.
TEST_F(BadDatabaseFileTest, APointCountTheFileDoesNotFillCostsNoMemory) {
  constexpr std::int32_t kClaimed = 2000000;  // its arrays would take some 50 MB
  std::string bytes = fullFileBytes();
  const std::size_t body = positionOf(bytes, "DATAHEAD", 2) + kBody;  // the first sounding's head
  putInt(bytes, body + offsetof(SoundingDataHead, NumPoints), kClaimed);
  // Room for the count of every array it sizes (up to eight columns).
  bytes += std::string(static_cast<std::size_t>(kClaimed) * 8, '\0');
  bool cancel = true;
  std::vector<std::string> texts;
  const double peak = peakOfLoading(bytes, cancel, texts);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(texts.empty()) << texts.front();
  ASSERT_GE(database_.NumSoundings, 1);
  EXPECT_EQ(database_.Soundings(1).NumPoints, kClaimed);
  EXPECT_EQ(database_.Soundings(1).VOLTS.extent(1), kClaimed);
  EXPECT_LT(peak, 32e6);
  expectConsistent(database_);
}

TEST_F(BadDatabaseFileTest, ProfileIndicesOutsideTheDatabaseAreTreatedAsMissing) {
  std::string bytes = fullFileBytes();
  const std::size_t at = positionOf(bytes, "PLISOUND");
  putInt(bytes, at + 20, 0);
  putInt(bytes, at + 24, 999);
  bool cancel = true;
  loadBytes(bytes, cancel);
  EXPECT_FALSE(cancel);
  MessageBoxScript script;
  ProfileRecord& profile = database_.Profiles(1);
  EXPECT_EQ(AllocProfileArrays(profile, database_), 0);
  EXPECT_EQ(profile.SoundingCount, 0);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "All soundings not available from database");
}

TEST_F(BadDatabaseFileTest, OpenNumbersBeyondTheDatabaseOpenNothing) {
  std::string bytes = fullFileBytes();
  putInt(bytes, positionOf(bytes, "SOUNDING") + kBody, 77);
  putInt(bytes, positionOf(bytes, "PRFLINES") + kBody, -3);
  bool cancel = true;
  loadBytes(bytes, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_EQ(stateCommon().OpenProfile, 0);
}

TEST_F(BadDatabaseFileTest, TooManyLabelsKeepFiftyWithAMessage) {
  std::string bytes = fullFileBytes();
  const std::size_t at = positionOf(bytes, "CMODL   ");
  // 60 label texts where the file had 3: the record grows, the rest of the file follows it.
  const std::string texts(60 * 50, 'L');
  putInt(bytes, at + 16, static_cast<std::int32_t>(texts.size()));
  bytes.replace(at + 20, 150, texts);
  bool cancel = false;
  const auto shown = loadBytes(bytes, cancel);
  EXPECT_EQ(shown, (std::vector<std::string>{"Too many labels"}));
  EXPECT_EQ(plotLabels().LabelCount, kMaxPlotLabels);
  EXPECT_EQ(plotLabels().Texts[55], Text50(std::string(50, 'L'))) << "filled to the last slot, no further";
  EXPECT_FALSE(cancel);
  EXPECT_EQ(database_.PartlyRead.notRead, "labels 51 to 60") << "saving over the file asks first";
}

TEST_F(BadDatabaseFileTest, ShortProfileBodiesLeaveTheRestOfTheArraysZero) {
  std::string bytes = fullFileBytes();
  const std::size_t at = positionOf(bytes, "PLINSTAT");
  // A distance body of one value where the profile has three: the header says 4 bytes and the
  // other 8 bytes become an unknown record's worth of garbage that is skipped by length.
  putInt(bytes, at + 16, 4);
  bytes.erase(at + 24, 8);
  bool cancel = false;
  loadBytes(bytes, cancel);
  EXPECT_FALSE(cancel);
  expectConsistent(database_);
  EXPECT_EQ(database_.Profiles(1).SoundingCount, 3);
}

TEST_F(BadDatabaseFileTest, AFileCutAnywhereGivesAConsistentUnsavedDatabase) {
  const std::string bytes = fullFileBytes();
  constexpr std::size_t kStep = 97;  // a prime step reaches every kind of record boundary
  for (std::size_t cut = 0; cut < bytes.size(); cut += kStep) {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    resetDocumentState(database_);
    bool cancel = false;
    loadBytes(bytes.substr(0, cut), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(database_.Saved);
    expectConsistent(database_);
  }
}

TEST_F(BadDatabaseFileTest, ASaveThatCannotCreateItsFileKeepsTheOldFileAndCancels) {
  database_.DatabaseName = "KEEP";
  ASSERT_FALSE(save(database_, mapFrame_));
  const std::string old = fileContent(file("KEEP.OVP"));
  addNamedSoundings(database_, {"A"});
  database_.DatabaseName = "missing/KEEP";  // "/" is made safe: the file lands in this folder
  ASSERT_FALSE(save(database_, mapFrame_));
  EXPECT_TRUE(std::filesystem::exists(file("missing_KEEP.OVP")));
  EXPECT_EQ(fileContent(file("KEEP.OVP")), old);
}

struct UnsafeNameRow {
  std::string name;
  std::string databaseName;
  std::string expectedFile;  // empty: the save dialog is asked instead
};

class UnsafeDatabaseNameTest : public DatabaseFileTest, public ::testing::WithParamInterface<UnsafeNameRow> {};

TEST_P(UnsafeDatabaseNameTest, SaveWritesOnlyASafeNameInTheCurrentFolder) {
  database_.DatabaseName = Name24(GetParam().databaseName);
  const bool cancel = save(database_, mapFrame_);
  if (GetParam().expectedFile.empty()) {
    EXPECT_TRUE(cancel);
    EXPECT_EQ(fileDialogs_.shown().size(), 1u);
    return;
  }
  EXPECT_FALSE(cancel);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{GetParam().expectedFile}));
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeDatabaseNameTest,
                         ::testing::Values(UnsafeNameRow{"Folders", "../up/x", "_._up_x.OVP"},
                                           UnsafeNameRow{"Wildcard", "A?B", "A_B.OVP"},
                                           UnsafeNameRow{"HiddenDot", ".hidden", "_hidden.OVP"},
                                           UnsafeNameRow{"Blank", "", ""},
                                           UnsafeNameRow{"NewDatabase", "New *", ""}),
                         testing_support::rowName<UnsafeNameRow>);

}  // namespace
}  // namespace orva
