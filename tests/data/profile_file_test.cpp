// The profile database file: its layout, the file commands and their messages, round trips, and
// bad files that must leave a consistent database and a clear message.

#include "data/profile_file.h"
#include "data/profiles.h"
#include "data/last_file_name.h"
#include "tests/data/database_file_fixture.h"
#include "tests/support/row_name.h"
#include "tests/support/unprivileged_user.h"
#include "tools/ovr_dump/record_listing.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

namespace orva {
namespace {

using testing_support::addNamedSoundings;
using testing_support::addProfile;
using testing_support::DatabaseFileTest;
using testing_support::databaseNames;
using testing_support::fileContent;
using testing_support::indicesOf;
using testing_support::makeFullDatabase;
using testing_support::resetDocumentState;
using testing_support::setLabels;
using testing_support::shownTexts;
using testing_support::writeWholeFile;

// The records of a file from a position on (after the database's magic word; 0 for a bare
// profile block), without the magic words of the embedded sounding images.
std::vector<tools::ListedRecord> recordsOf(const std::string& bytes, std::size_t at = 8) {
  std::vector<tools::ListedRecord> records;
  // The loop runs over a member of the returned listing, which keeps the whole temporary listing
  // alive until the loop ends.
  for (const auto& r : tools::listRecords(bytes, at).records) {
    if (!r.magicWord) records.push_back(r);
  }
  return records;
}

TEST_F(DatabaseFileTest, AnEmptyDatabaseIsFourRecordsOf284BytesAndReadsBackEmptyNamedAfterTheFile) {
  database_.DatabaseName = "AREA1";
  // The script stays in place for the save and the load, so the check at the end covers the boxes
  // of both.
  MessageBoxScript script;
  EXPECT_FALSE(save(database_, mapFrame_));
  EXPECT_TRUE(fileDialogs_.shown().empty()) << "no dialog for a named database";
  const std::string bytes = fileContent(file("AREA1.OVP"));
  EXPECT_EQ(bytes.size(), 284u);
  EXPECT_EQ(bytes.substr(0, 8), "OVProfil");
  std::vector<std::string> tags;
  // recordsOf starts after the 8 bytes of the magic word, so three tags are listed here; the magic
  // word is the fourth record of the test's name.
  for (const auto& r : recordsOf(bytes)) tags.push_back(r.tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"DATAHEAD", "MAPAXIS ", "ENDFILE "}));
  EXPECT_TRUE(database_.Saved);
  EXPECT_EQ(lastFileName(), Name24("AREA1"));

  SoundingDatabase read;
  resetDocumentState(read);
  // Another name is set first, so that AREA1 afterwards can only come from the file's name.
  read.DatabaseName = "OTHER";
  EXPECT_FALSE(load(read, mapFrame_, "AREA1.OVP"));
  EXPECT_EQ(read.DatabaseName, Name24("AREA1"));
  EXPECT_EQ(read.NumSoundings, 0);
  EXPECT_EQ(read.NumProfiles, 0);
  EXPECT_TRUE(read.Saved);
  EXPECT_TRUE(script.shown().empty());
}

TEST_F(DatabaseFileTest, SavingANewDatabaseAsksForTheFileAndIsCancelledWithTheDialog) {
  // "New *" counts as no name, so the save turns to the file dialog. No file is queued for it, and
  // the dialog therefore ends as cancelled.
  database_.DatabaseName = "New *";
  EXPECT_TRUE(save(database_, mapFrame_));
  ASSERT_EQ(fileDialogs_.shown().size(), 1u);
  EXPECT_EQ(fileDialogs_.shown()[0].flags, 47);
  EXPECT_EQ(fileDialogs_.shown()[0].title, "ORVA Binary File");
  EXPECT_EQ(fileDialogs_.shown()[0].filter, "ORVA Binary File|*.OVP|");
  EXPECT_EQ(database_.DatabaseName, Name24("New *"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(DatabaseFileTest, SaveAsNamesTheDatabaseAfterTheChosenFileUpToItsFirstPoint) {
  fileDialogs_.chooseFiles({file("survey.2024.OVP").string()});
  // cancel starts as the opposite of the expected result, so the check fails if the call never
  // sets it.
  bool cancel = true;
  // The command word is padded with blanks to ten characters, as are the other commands passed to
  // ProfileFileIO here.
  ProfileFileIO(view_, database_, mapFrame_, controls_, "SAVEAS    ", "", cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(database_.DatabaseName, Name24("survey"));
  EXPECT_TRUE(std::filesystem::exists(file("survey.2024.OVP")));

  SoundingDatabase read;
  resetDocumentState(read);
  // The full path has to be cut at both ends: the folders in front go, and so does everything from
  // the first point of survey.2024.OVP on.
  EXPECT_FALSE(load(read, mapFrame_, file("survey.2024.OVP").string()));
  EXPECT_EQ(read.DatabaseName, Name24("survey")) << "the folders of a full path are not part of the name";
}

// A database read from (or saved to) A.v2.OVP saves into that file while it keeps the name the
// file gives; renamed since, it saves under its new name, and a file of that name holding another
// database is replaced only when the question is answered Yes, and kept as B.OVP.bak first (No
// would save under another name: its file dialog cancelled, nothing is written). Once written it is
// its own file.
TEST_F(DatabaseFileTest, ADatabaseSavesIntoItsFileUntilRenamedAndAsksBeforeItReplacesAnotherDatabase) {
  // B.OVP now holds a database of its own with the sounding X; its bytes are kept to show later
  // whether it was replaced.
  ASSERT_FALSE(testing_support::saveDatabaseNamed("B", {"X"}));
  const std::string other = fileContent(file("B.OVP"));
  addNamedSoundings(database_, {"A"});
  fileDialogs_.chooseFiles({file("A.v2.OVP").string()});
  bool cancel = true;
  ProfileFileIO(view_, database_, mapFrame_, controls_, "SAVEAS    ", "", cancel);
  ASSERT_FALSE(cancel);
  // The added sounding makes this save differ from the first one. It must land in A.v2.OVP,
  // although the database is named just A and its name alone would give A.OVP.
  addNamedSoundings(database_, {"A2"});
  ASSERT_FALSE(save(database_, mapFrame_));
  EXPECT_FALSE(std::filesystem::exists(file("A.OVP")));
  const std::string own = fileContent(file("A.v2.OVP"));

  // From here on the name no longer matches the file the database was read from or saved to, so
  // the next save aims at B.OVP, which holds something else.
  database_.DatabaseName = "B";
  const std::string question =
      "SAVE OVER FILE: B.OVP\r\nThis database was read from A.v2.OVP, not from it: saving replaces the database "
      "it holds.\r\nYes saves over it and keeps it as B.OVP.bak; No saves the database under another name; Cancel "
      "saves nothing.";
  MessageBoxScript boxes;
  // No leads on to the Save As dialog. Nothing is queued for it, so it is cancelled and the whole
  // save reports a cancel.
  boxes.answer(kAnswerNo);
  EXPECT_TRUE(save(database_, mapFrame_));
  EXPECT_EQ(shownTexts(boxes), std::vector<std::string>{question});
  // The first of the two dialogs is the SAVEAS at the start of the test; the second is the one
  // that No opened.
  EXPECT_EQ(fileDialogs_.shown().size(), 2u) << "Save As's dialog, cancelled";
  EXPECT_EQ(fileContent(file("B.OVP")), other) << "No writes nothing here";
  EXPECT_FALSE(std::filesystem::exists(file("B.OVP.bak")));
  // kAnswerOk is the answer that stands for Yes here: the old B.OVP goes to B.OVP.bak before the
  // new bytes take its place.
  boxes.answer(kAnswerOk);
  EXPECT_FALSE(save(database_, mapFrame_));
  EXPECT_NE(fileContent(file("B.OVP")), other);
  EXPECT_EQ(fileContent(file("B.OVP.bak")), other) << "what it held, kept";
  EXPECT_FALSE(save(database_, mapFrame_));
  // The two boxes are those answered No and Yes. The save just above added none, because B.OVP has
  // become the database's own file.
  EXPECT_EQ(shownTexts(boxes).size(), 2u) << "its own file now: no question";
  EXPECT_EQ(fileContent(file("A.v2.OVP")), own) << "the file it was read from is left as it was";
}

// The system's clock for file times moves on in ticks of some milliseconds: waits until a file
// changed now would show another change time than the file has.
void waitForTheNextFileTimeTick(const std::filesystem::path& file) {
  // The keyword struct is needed because stat is also the name of the function called on the next
  // line.
  struct stat was {};
  ASSERT_EQ(::stat(file.c_str(), &was), 0);
  // The probe lies in the same folder as the file, so both get their times from the same file
  // system.
  const std::filesystem::path probe = file.parent_path() / "tick.probe";
  // With a sleep of one millisecond after each try, the wait gives up after 1000 tries, which is
  // at least about a second.
  for (int tries = 0; tries < 1000; ++tries) {
    writeWholeFile(probe, "");
    struct stat now {};
    ASSERT_EQ(::stat(probe.c_str(), &now), 0);
    // The probe is removed before the times are compared, so the return below leaves no extra file
    // in the folder. The next try makes a new one with a new time.
    std::filesystem::remove(probe);
    // The time of the last change (st_ctim) is compared, not that of the last write: a program can
    // set the write time at will, but the change time moves on with each change.
    if (now.st_ctim.tv_sec != was.st_ctim.tv_sec || now.st_ctim.tv_nsec != was.st_ctim.tv_nsec) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // FAIL leaves only this helper. The calling test is marked as failed but goes on with its next
  // statement.
  FAIL() << "the file times did not move on";
}

// What counts as a change of the database's own file between its reading and a save: another file
// renamed over it, a cut, a write (its size the same, also when the time of its last write is set
// back as `touch -r` sets it: the time of its last change moves on all the same), but not a read,
// nor the database's own save, nor a change of its times alone (a touch, the same bytes written
// again: its bytes those the database wrote). A file gone since is written anew without a question.
// The question names what became of the file; Cancel leaves it as it is.
TEST_F(DatabaseFileTest, ASaveAsksOnlyWhenItsFileIsNoLongerTheOneItReadOrWrote) {
  // One thing that can happen to the file between two saves. The change is run on the file's path;
  // the text is the part of the question that tells what happened, and a null pointer means that
  // the save must go through without asking.
  struct Row {
    const char* name;
    std::function<void(const std::filesystem::path&)> change;
    const char* how;  // in the question; none: no question
  };
  const std::vector<Row> rows = {
      {"read by another program", [](const std::filesystem::path& f) { fileContent(f); }, nullptr},
      {"removed", [](const std::filesystem::path& f) { std::filesystem::remove(f); }, nullptr},
      {"another database renamed over it",
       [this](const std::filesystem::path& f) {
         // The other database is written under its own name and then renamed onto the path, so the
         // path leads to a different file and not to the old one with new content. A failed
         // assertion here leaves only the lambda.
         ASSERT_FALSE(testing_support::saveDatabaseNamed("OTHER", {"X", "Y"}));
         std::filesystem::rename(file("OTHER.OVP"), f);
       },
       "another file took its place"},
      {"cut to 0 bytes", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); },
       "it was cut to 0 bytes"},
      {"the same bytes written again a second later",
       [](const std::filesystem::path& f) {
         const std::string bytes = fileContent(f);
         const auto time = std::filesystem::last_write_time(f);
         writeWholeFile(f, bytes);
         // Setting the write time a second ahead makes sure that the times differ. Only a
         // comparison of the bytes can then tell that nothing was changed.
         std::filesystem::last_write_time(f, time + std::chrono::seconds(1));
       },
       nullptr},
      {"touched", [](const std::filesystem::path& f) { std::filesystem::last_write_time(f, std::filesystem::file_time_type::clock::now()); },
       nullptr},
      {"other bytes of its size written, the time of its last write set back",
       [](const std::filesystem::path& f) {
         std::string bytes = fileContent(f);
         const auto time = std::filesystem::last_write_time(f);
         // The exclusive or with 1 flips the lowest bit of the middle byte: the content differs
         // while the size stays the same.
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
         writeWholeFile(f, bytes);
         // The old write time must be put back after the write, since writing moves it. Size and
         // write time then look as before, and what gives the change away is the time of the last
         // change.
         std::filesystem::last_write_time(f, time);
       },
       "it was written to"},
  };
  ASSERT_FALSE(testing_support::saveDatabaseNamed("AREA1", {"A", "B"}));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingDatabase database;
    resetDocumentState(database);
    ASSERT_FALSE(load(database, mapFrame_, "AREA1.OVP"));
    // This save makes the file one that the database has written itself, so each change below is
    // measured against the save and not only against the load.
    ASSERT_FALSE(save(database, mapFrame_)) << "its own file, as it was: no question";
    // Without the wait, a change made within the same clock tick could leave the file with the
    // change time it got from the save, and the write of the same size would look like no change.
    waitForTheNextFileTimeTick(file("AREA1.OVP"));
    row.change(file("AREA1.OVP"));
    // The row that removes the file leaves nothing to read, so its content before the save counts
    // as empty.
    const bool there = std::filesystem::exists(file("AREA1.OVP"));
    const std::string before = there ? fileContent(file("AREA1.OVP")) : std::string();
    MessageBoxScript boxes;
    // Cancel is queued for every row. In the rows without a question it stays unused, and the
    // check for no boxes proves that.
    boxes.answer(kAnswerCancel);
    const bool cancelled = save(database, mapFrame_);
    if (row.how == nullptr) {
      EXPECT_FALSE(cancelled);
      EXPECT_TRUE(shownTexts(boxes).empty());
      // This matters for the removed file: the save must have written it anew.
      ASSERT_TRUE(std::filesystem::exists(file("AREA1.OVP")));
      continue;
    }
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(shownTexts(boxes),
              std::vector<std::string>{"SAVE OVER FILE: AREA1.OVP\r\nIt changed since this database was opened from it "
                                       "or last saved to it: " + std::string(row.how) +
                                       ". Saving replaces what it holds now.\r\nYes saves over it and keeps it as "
                                       "AREA1.OVP.bak; No saves the database under another name; Cancel saves nothing."});
    EXPECT_TRUE(fileContent(file("AREA1.OVP")) == before) << "Cancel leaves it as it is";
    EXPECT_FALSE(std::filesystem::exists(file("AREA1.OVP.bak")));
    // A cancelled save leaves the changed file in place, so AREA1.OVP is written afresh for the
    // next row. The rows that end with continue do not need this, as their save has just written
    // the database.
    ASSERT_FALSE(testing_support::saveDatabaseNamed("AREA1", {"A", "B"}));
  }
}

TEST_F(DatabaseFileTest, ReloadReadsTheFileNamedAfterTheDatabase) {
  addNamedSoundings(database_, {"A"});
  database_.DatabaseName = "AREA1";
  ASSERT_FALSE(save(database_, mapFrame_));
  // B exists only in memory. RELOAD must drop it and bring back the file's content, here the
  // sounding A alone.
  addNamedSoundings(database_, {"B"});
  bool cancel = true;
  // The file name argument is empty: the command finds AREA1.OVP through the database's name and
  // shows no dialog.
  ProfileFileIO(view_, database_, mapFrame_, controls_, "RELOAD    ", "", cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(databaseNames(database_), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(fileDialogs_.shown().empty());
}

TEST_F(DatabaseFileTest, OpeningAMissingFileKeepsTheDatabaseName) {
  database_.DatabaseName = "KEPT";
  // The dialog hands over a path to a file that does not exist, so the failure comes after the
  // choice and not from the dialog.
  fileDialogs_.chooseFiles({file("GONE.OVP").string()});
  MessageBoxScript script;
  bool cancel = false;
  ProfileFileIO(view_, database_, mapFrame_, controls_, "OPEN      ", "", cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(fileDialogs_.shown().size(), 1u);
  EXPECT_EQ(fileDialogs_.shown()[0].flags, 42);
  // The message gives the bare file name, although the chosen path had its folder in front.
  EXPECT_EQ(shownTexts(script), (std::vector<std::string>{"CANNOT FIND FILE: GONE.OVP"}));
  EXPECT_EQ(database_.DatabaseName, Name24("KEPT"));
}

TEST_F(DatabaseFileTest, TheRecordListingGoesThroughEveryEmbeddedSoundingToTheEndRecord) {
  makeFullDatabase(database_, mapFrame_);
  database_.DatabaseName = "LISTED";
  ASSERT_FALSE(save(database_, mapFrame_));
  // The listing is taken directly and from the start of the file, because recordsOf would leave
  // out the magic words that are looked for here.
  const auto listing = tools::listRecords(fileContent(file("LISTED.OVP")));
  EXPECT_EQ(listing.problem, "");
  ASSERT_FALSE(listing.records.empty());
  EXPECT_EQ(listing.records.back().tag, "ENDFILE ");
  std::vector<std::string> imageStarts;  // each sounding image: its magic word, then its data head
  // The condition i + 1 < size keeps the look at the following record inside the list.
  for (std::size_t i = 0; i + 1 < listing.records.size(); ++i) {
    if (listing.records[i].magicWord) imageStarts.push_back(listing.records[i].tag + listing.records[i + 1].tag);
  }
  // Each tag has eight characters, blanks included, so a joined pair has sixteen. The full
  // database has five soundings, hence five equal entries.
  EXPECT_EQ(imageStarts, std::vector<std::string>(5, "ORVA    DATAHEAD"));
}

TEST_F(DatabaseFileTest, AFullDatabaseRoundTripsEqual) {
  makeFullDatabase(database_, mapFrame_);
  database_.DatabaseName = "FULL";
  ASSERT_FALSE(save(database_, mapFrame_));
  const std::string written = fileContent(file("FULL.OVP"));

  SoundingDatabase read;
  resetDocumentState(read);
  PlotFrame readMap{};
  // The labels are shared by the whole program, not held in a database. Without this reset the
  // values set for writing would still be there, and the checks below would pass even if the load
  // read no labels.
  plotLabels() = PlotLabels{};
  InversionControls readControls{};
  bool cancel = true;
  ProfileFileIO(view_, read, readMap, readControls, "LOAD      ", "FULL.OVP", cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(read.Saved);
  EXPECT_EQ(databaseNames(read), databaseNames(database_));
  EXPECT_EQ(read.NumProfiles, 3);
  EXPECT_EQ(indicesOf(read.Profiles(1)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(read.Profiles(1).DataPaneMode, Text4("SECS"));
  EXPECT_EQ(read.Profiles(1).Reserved2[4], 99);
  EXPECT_EQ(read.ProfileNames(2), Name24("LINE B"));
  EXPECT_EQ(std::memcmp(&readMap, &mapFrame_, sizeof readMap), 0);
  EXPECT_EQ(read.SmoothCount, 7);
  EXPECT_EQ(read.SmoothLayers, 19);
  EXPECT_EQ(read.SmoothSetting2, 0.25f);
  EXPECT_EQ(plotLabels().LabelCount, 3);
  EXPECT_EQ(plotLabels().Texts[2], Text50("Label 3"));
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  EXPECT_EQ(stateCommon().OpenProfile, 2);
  EXPECT_EQ(readControls, controls_);
  // After a load the twin must refer to the sounding's own voltages, not to a copy of them, so
  // that a change through one is seen through the other.
  EXPECT_TRUE(read.Twins(1).VOLTS.sharesStorageWith(read.Soundings(1).VOLTS));

  // Everything the file holds, written again from what was read, gives the same bytes.
  ASSERT_FALSE(save(read, readMap));
  const std::string rewritten = fileContent(file("FULL.OVP"));
  // The sizes must agree before the comparison: mismatch is given only the start of the second
  // range and would read past the end of a shorter one.
  ASSERT_EQ(rewritten.size(), written.size());
  const auto differ = std::mismatch(written.begin(), written.end(), rewritten.begin());
  EXPECT_EQ(differ.first, written.end()) << "first difference at byte " << (differ.first - written.begin());
}

TEST_F(DatabaseFileTest, ReadingOrdersEachProfileByDistance) {
  addNamedSoundings(database_, {"A", "B", "C"});
  ProfileRecord& profile = addProfile(database_, "P", {1, 2, 3});
  // Positions 1 and 3 get the distances 30 and 5, while position 2 keeps the one from addProfile,
  // which has to lie between them for the expected order 3, 2, 1.
  profile.Distance(1) = 30.0f;
  profile.Distance(3) = 5.0f;
  database_.DatabaseName = "ORDER";
  ASSERT_FALSE(save(database_, mapFrame_));
  SoundingDatabase read;
  resetDocumentState(read);
  ASSERT_FALSE(load(read, mapFrame_, "ORDER.OVP"));
  EXPECT_EQ(indicesOf(read.Profiles(1)), (std::vector<int>{3, 2, 1}));
}

TEST_F(DatabaseFileTest, OnlyZaboFramesWithAPositiveOriginAreWrittenAndReadBackIntoTheirPairs) {
  ProfileRecord profile;
  // Pair f sits at index f - 1, and only its first frame gets an origin: 0.5, 1.5 and 2.5 for
  // pairs 1, 3 and 5. Pairs 2 and 4 keep their default and must not appear in the file.
  for (const int f : {1, 3, 5}) profile.ZaboDataFrames[static_cast<std::size_t>(f - 1)][0].XOrigin = 0.5f * f;
  const std::int32_t handle = OpenBinaryCreate(file("block").string());
  ASSERT_GE(handle, 0);
  ASSERT_TRUE(WriteProfileLines(handle, profile));
  CloseBinaryFile(handle);
  std::vector<int> indices;
  // The block is written without a database around it, so there is no magic word to step over and
  // the listing starts at byte 0.
  for (const auto& r : recordsOf(fileContent(file("block")), 0)) {
    if (r.tag == "GZSAXIS ") indices.push_back(r.index);
  }
  EXPECT_EQ(indices, (std::vector<int>{1, 3, 5}));

  ProfileRecord read;
  const std::int32_t in = OpenBinaryRead(file("block").string());
  ReadProfileLines(in, read);
  CloseBinaryFile(in);
  for (int f = 1; f <= 5; ++f) {
    // The odd pairs come back with 0.5 * f, for example 1.5 for pair 3, and the even ones with 0.
    // A frame read into the wrong pair would show in both places.
    const float expected = f % 2 == 1 ? 0.5f * static_cast<float>(f) : 0.0f;
    EXPECT_EQ(read.ZaboDataFrames[static_cast<std::size_t>(f - 1)][0].XOrigin, expected) << "pair " << f;
  }
  EXPECT_EQ(read.ZaboLabelHeight, 0.0f) << "the written head's value replaces the default";
}

TEST_F(DatabaseFileTest, AProfileWithABlankNameReadsBackNumbered) {
  addNamedSoundings(database_, {"A"});
  addProfile(database_, "", {1});
  database_.DatabaseName = "BLANK";
  ASSERT_FALSE(save(database_, mapFrame_));
  SoundingDatabase read;
  resetDocumentState(read);
  ASSERT_FALSE(load(read, mapFrame_, "BLANK.OVP"));
  // The blank name is replaced by the word PROFILE and the profile's number. The record and the
  // list of names must get the same text.
  EXPECT_EQ(read.Profiles(1).ProfileName, Text20("PROFILE     1"));
  EXPECT_EQ(read.ProfileNames(1), Name24("PROFILE     1"));
}

TEST_F(DatabaseFileTest, ThreeLabelsGiveA150ByteTextBodyAnd12ByteArrays) {
  setLabels(3);
  database_.DatabaseName = "LABELS";
  ASSERT_FALSE(save(database_, mapFrame_));
  std::vector<tools::ListedRecord> labels;
  for (const auto& r : recordsOf(fileContent(file("LABELS.OVP")))) {
    // Leaving out the three records that an empty database also has leaves just those of the
    // labels: one for the texts and eight arrays.
    if (r.tag != "DATAHEAD" && r.tag != "MAPAXIS " && r.tag != "ENDFILE ") labels.push_back(r);
  }
  ASSERT_EQ(labels.size(), 9u);
  EXPECT_EQ(labels[0].tag, "CMODL   ");
  // The texts take 50 bytes each, so 3 * 50 = 150; the arrays take 4 bytes a label, so 3 * 4 = 12.
  EXPECT_EQ(labels[0].length, 150);
  for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_EQ(labels[i].length, 12) << labels[i].tag;
  // The labels set for writing are cleared, so the three found after the load must come from the
  // file.
  plotLabels() = PlotLabels{};
  SoundingDatabase read;
  resetDocumentState(read);
  ASSERT_FALSE(load(read, mapFrame_, "LABELS.OVP"));
  EXPECT_EQ(plotLabels().LabelCount, 3);
  EXPECT_EQ(plotLabels().IWINDOW[2], 3);
}

// A database that a failed load must leave exactly as it was.
void expectUntouched(const SoundingDatabase& database) {
  // The caller must have prepared exactly this state before its load: the name KEPT, the soundings
  // A and B, and Saved set to true.
  EXPECT_EQ(database.DatabaseName, Name24("KEPT"));
  EXPECT_EQ(databaseNames(database), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(database.Saved);
}

TEST_F(DatabaseFileTest, AMissingFileIsReportedAndCancels) {
  addNamedSoundings(database_, {"A", "B"});
  database_.DatabaseName = "KEPT";
  // Saved is set by hand so that a failed load that cleared it would be noticed.
  database_.Saved = true;
  MessageBoxScript script;
  EXPECT_TRUE(load(database_, mapFrame_, "NOSUCH.OVP"));
  EXPECT_EQ(shownTexts(script), (std::vector<std::string>{"CANNOT FIND FILE: NOSUCH.OVP"}));
  expectUntouched(database_);
}

TEST_F(DatabaseFileTest, AReadOnlyFileIsReportedLeavesTheDatabaseAndCancels) {
  // The file exists and holds a complete magic word, so its permissions are what the load has to
  // object to.
  writeWholeFile(file("RO.OVP"), "OVProfil");
  std::filesystem::permissions(file("RO.OVP"), testing_support::kReadOnlyForEveryone);
  addNamedSoundings(database_, {"A", "B"});
  database_.DatabaseName = "KEPT";
  database_.Saved = true;
  // Read-only permissions do not stop the superuser, so the load is run as an unprivileged user.
  // What it left behind comes back as one text: the result, the box, the name, the soundings and
  // the saved mark.
  const auto seen = testing_support::seenAsUnprivilegedUser(folder_.path(), [this] {
    MessageBoxScript script;
    const bool cancel = load(database_, mapFrame_, "RO.OVP");
    std::string names;
    for (const std::string& name : databaseNames(database_)) names += name + ",";
    // at(0) throws when no box was shown, where an index in brackets would read past the end of
    // the list.
    return std::string(cancel ? "cancelled" : "done") + "|" + script.shown().at(0).text + "|" +
           std::string(database_.DatabaseName.trimmed()) + "|" + names + "|" + (database_.Saved ? "saved" : "unsaved");
  });
  // The result has to be checked before it is read: if the run as another user failed, there is
  // only an error text.
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "cancelled|CANNOT OPEN FILE: RO.OVP\r\nFILE IS READ-ONLY!|KEPT|A,B,|saved");
}

// A folder opens neither way; a named pipe would make the open wait for a writer for ever.
TEST_F(DatabaseFileTest, ANameThatIsNoFileIsReportedLeavesTheDatabaseAndCancels) {
  std::filesystem::create_directory(file("DIR.OVP"));
  ASSERT_EQ(::mkfifo(file("PIPE.OVP").c_str(), 0600), 0);
  addNamedSoundings(database_, {"A", "B"});
  database_.DatabaseName = "KEPT";
  database_.Saved = true;
  // Each pair is deduced as two character pointers, so names of different lengths fit into one
  // list.
  for (const auto& [name, kind] : {std::pair{"DIR.OVP", "A FOLDER"}, std::pair{"PIPE.OVP", "A NAMED PIPE"}}) {
    SCOPED_TRACE(name);
    MessageBoxScript script;
    EXPECT_TRUE(load(database_, mapFrame_, name));
    EXPECT_EQ(shownTexts(script), (std::vector<std::string>{"CANNOT OPEN FILE: " + std::string(name) + "\r\nIT IS " +
                                                             kind + ", NOT A FILE"}));
    // The check is made after each name, so it shows which of the two loads touched the database.
    expectUntouched(database_);
  }
}

TEST_F(DatabaseFileTest, AWrongMagicWordKeepsTheDatabaseAndItsName) {
  // This is the magic word of a single sounding, complete with its blanks, where a database begins
  // with OVProfil. The load must notice the difference before it clears anything.
  writeWholeFile(file("OTHER.OVP"), std::string("ORVA    ") + std::string(40, '\0'));
  addNamedSoundings(database_, {"A", "B"});
  database_.DatabaseName = "KEPT";
  database_.Saved = true;
  MessageBoxScript script;
  EXPECT_TRUE(load(database_, mapFrame_, "OTHER.OVP"));
  EXPECT_EQ(shownTexts(script), (std::vector<std::string>{"File is not Tavrolen Sounding Data file.\r\nOTHER.OVP"}));
  expectUntouched(database_);
}

}  // namespace
}  // namespace orva
