// A database save killed (SIGKILL) at any moment, as a power cut or a killed process stops it,
// leaves under every name a user opens a whole file (the old database, the new one, or a whole
// backup of the old one), and nothing else but hidden work files, which the next open of the
// database removes. Two saves are killed: one that keeps another database of its file's name as a
// backup, copied into another file system (DB.OVP a link from a tmpfs to the file on the test's
// disk: DB.OVP.bak, beside the link, cannot be a second name of that file), and an unattended one
// whose own file another program changed, written beside it as DB.new.OVP. Each is killed at every
// call of the file seam that writes (the copy's making, writes and flush, the flush of its folder
// after its rename, the work file's making, writes and flush, the flush of the folder after its
// link and rename) in turn until a run ends by itself, then at random moments of a run.

#include "data/profile_file.h"
#include "data/sounding_database.h"
#include "tests/data/database_file_fixture.h"
#include "tests/support/held_file_call.h"
#include "tests/support/second_file_system.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::HeldFileCall;
using testing_support::soundingsReadFrom;

constexpr int kOldSoundings = 30;  // the database that was there
constexpr int kNewSoundings = 40;  // the database saved
constexpr int kRandomKills = 25;
constexpr int kMostCalls = 500;
constexpr int kLongestHoldMilliseconds = 20000;

// A database of n soundings named DB, its file never written.
void makeDatabase(SoundingDatabase& database, int n, const char* first) {
  testing_support::resetDocumentState(database);
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back(first + std::to_string(k));
  int status = 0;
  GrowDatabase(database, n, status);
  for (int k = 1; k <= n && status == 0; ++k) {
    testing_support::makeFixturePair(database.Soundings(k), database.Twins(k));
    database.Soundings(k).SoundingName = Name24(names[static_cast<std::size_t>(k - 1)]);
    database.SoundingNames(k) = Name24(names[static_cast<std::size_t>(k - 1)]);
  }
  database.DatabaseName = "DB";
}

// Whether a name is a work file's, as this program names them: ".<name>.orva-<pid>-XXXXXX".
bool isWorkFileName(const std::string& name) {
  const std::size_t mark = name.rfind(".orva-");
  return name.starts_with('.') && mark != std::string::npos && name.size() > mark + 6 + 7 &&
         name[name.size() - 7] == '-';
}

// The hidden names of the folder (work files) and its other names.
struct FolderNames {
  std::vector<std::string> hidden;
  std::vector<std::string> shown;
};
FolderNames hiddenAndShownNamesIn(const fs::path& folder) {
  FolderNames names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    (name.starts_with('.') ? names.hidden : names.shown).push_back(name);
  }
  std::sort(names.hidden.begin(), names.hidden.end());
  std::sort(names.shown.begin(), names.shown.end());
  return names;
}

// How a killed save is run: its save (in the child), what must hold of the files after any kill
// (a fault's description, or empty), the database's file that the next open reads, and the
// folders whose work files that open removes.
struct SaveToKill {
  std::function<void()> prepare;  // in the test's process, before each run: the files and the database
  std::function<void()> save;     // in the child
  std::function<std::string()> faults;
  std::function<bool()> done;     // the save's result is all there (after a run that ended by itself)
  fs::path opened;
  std::vector<fs::path> folders;
};

// Runs the save in a child: held at its k-th writing call of the file seam and killed there (k >
// 0), or killed after the delay (k == 0). True when it ended by itself before.
bool runKilled(const SaveToKill& run, int k, std::chrono::microseconds delay) {
  run.prepare();
  int channel[2];
  if (::pipe(channel) != 0) return true;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    HeldFileCall::wanted() = k;
    HeldFileCall::channel() = channel[1];
    platform::fileSystemCalls() = HeldFileCall::calls();
    run.save();
    ::_exit(0);
  }
  ::close(channel[1]);
  bool killed = false;
  if (k > 0) {
    killed = testing_support::heldWithin(channel[0], kLongestHoldMilliseconds);
  } else {
    std::this_thread::sleep_for(delay);
    killed = ::kill(child, 0) == 0;
  }
  if (killed) ::kill(child, SIGKILL);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return !WIFSIGNALED(status);
}

// What the files hold after a kill, and whether the next open removes the hidden work files:
// a fault's description, or empty.
std::string leftAfterKill(const SaveToKill& run, const std::string& when) {
  std::string faults = run.faults();
  for (const fs::path& folder : run.folders) {
    for (const std::string& name : hiddenAndShownNamesIn(folder).hidden) {
      if (!isWorkFileName(name)) faults += " a hidden file that is no work file: " + name;
    }
  }
  soundingsReadFrom(run.opened);  // the next open
  for (const fs::path& folder : run.folders) {
    for (const std::string& name : hiddenAndShownNamesIn(folder).hidden) faults += " left by the next open: " + name;
  }
  return faults.empty() ? std::string() : when + ":" + faults + "\n";
}

// Kills the save at each writing call in turn, then at random moments of a whole run's time. The
// faults found, with the count of calls at which it was killed, and whether the run that ended by
// itself did its work.
std::string killedEverywhere(const SaveToKill& run, int& heldCalls, bool& done) {
  std::string faults;
  const auto start = std::chrono::steady_clock::now();
  int k = 1;
  for (; k <= kMostCalls && !runKilled(run, k, {}); ++k) faults += leftAfterKill(run, "at call " + std::to_string(k));
  heldCalls = k - 1;
  if (const std::string ended = run.faults(); !ended.empty()) faults += "ended by itself:" + ended + "\n";
  done = run.done();
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / k;
  std::mt19937 random(20261217);
  std::uniform_int_distribution<long> moment(0, std::max<long>(1, static_cast<long>(whole.count())));
  for (int n = 0; n < kRandomKills; ++n) {
    const std::chrono::microseconds delay(moment(random));
    if (!runKilled(run, 0, delay)) faults += leftAfterKill(run, "after " + std::to_string(delay.count()) + " us");
  }
  return faults;
}

void answerBoxesUnattended() {
  setMessageBoxHandler([](const MessageBoxRequest& request) { return unattendedAnswer(request); });
}

// DB.OVP in a folder on a tmpfs of its own is a link to DB.OVP on the test's disk, which holds
// another database; the database named DB saved there keeps that one as DB.OVP.bak beside the
// link, a copy (no second name of a file reaches into another file system), then takes its place.
TEST(SaveKilledAtEachStep, ACopyBackupIntoAnotherFileSystemLeavesWholeFilesAndWorkFilesTheNextOpenRemoves) {
  if (!testing_support::canMountSecondFileSystem()) GTEST_SKIP() << testing_support::kNoSecondFileSystem;
  const testing_support::TemporaryFolder folder;
  const fs::path here = folder.path() / "here";
  const fs::path there = folder.path() / "there";
  fs::create_directories(here);
  fs::create_directories(there);
  const auto seen = testing_support::seenWithSecondFileSystem(there, [&] {
    answerBoxesUnattended();
    SoundingDatabase old;
    makeDatabase(old, kOldSoundings, "OLD");
    old.SaveFile = (here / "DB.OVP").string();
    old.FileFolder = here.string();
    PlotFrame mapFrame{};
    InversionControls controls{};
    WindowlessView view;
    DatabaseSave written;
    bool cancel = true;
    SaveDatabase(view, old, mapFrame, controls, OtherDatabaseFile::kAsk, written, cancel);
    const std::string older = fileContent(here / "DB.OVP");
    if (cancel || older.empty()) return std::string("the old database was not written");
    SoundingDatabase database;
    makeDatabase(database, kNewSoundings, "NEW");
    SaveToKill run;
    run.prepare = [&] {
      for (const fs::path& side : {here, there}) {
        for (const auto& entry : fs::directory_iterator(side)) fs::remove(entry.path());
      }
      testing_support::writeWholeFile(here / "DB.OVP", older);
      fs::create_symlink(here / "DB.OVP", there / "DB.OVP");
      database.SaveFile = (there / "DB.OVP").string();
      database.FileFolder = there.string();
    };
    run.save = [&] {
      DatabaseSave save;
      bool cancelled = true;
      SaveDatabase(view, database, mapFrame, controls, OtherDatabaseFile::kKeepAsBackup, save, cancelled);
    };
    run.faults = [&] {
      std::string faults;
      if (hiddenAndShownNamesIn(here).shown != std::vector<std::string>{"DB.OVP"}) faults += " names on the disk changed";
      const std::vector<std::string> shown = hiddenAndShownNamesIn(there).shown;
      if (shown != std::vector<std::string>{"DB.OVP"} && shown != std::vector<std::string>{"DB.OVP", "DB.OVP.bak"}) {
        faults += " names on the tmpfs:";
        for (const std::string& name : shown) faults += " " + name;
      }
      if (!fs::is_symlink(there / "DB.OVP")) faults += " DB.OVP is no link";
      if (fileContent(here / "DB.OVP") != older && soundingsReadFrom(here / "DB.OVP") != kNewSoundings) {
        faults += " DB.OVP is neither database whole";
      }
      if (fs::exists(there / "DB.OVP.bak") && fileContent(there / "DB.OVP.bak") != older) faults += " a torn backup";
      return faults;
    };
    run.done = [&] {
      return fileContent(there / "DB.OVP.bak") == older && soundingsReadFrom(here / "DB.OVP") == kNewSoundings;
    };
    run.opened = there / "DB.OVP";
    run.folders = {here, there};
    int heldCalls = 0;
    bool done = false;
    const std::string faults = killedEverywhere(run, heldCalls, done);
    return faults + "killed at " + std::to_string(heldCalls) + " calls; " + (done ? "done" : "not done") +
           " when not killed";
  });
  ASSERT_TRUE(seen) << seen.error();
  const std::string& text = *seen;
  const std::size_t killed = text.rfind("killed at ");
  ASSERT_NE(killed, std::string::npos) << text;
  EXPECT_EQ(text.substr(0, killed), "") << "faults after kills";
  EXPECT_GE(std::stoi(text.substr(killed + 10)), 6) << text;
  EXPECT_TRUE(text.ends_with("; done when not killed")) << text;
}

// DB.OVP opened, then another program renames another database over it; the unattended save
// leaves it as it is and writes the database beside it, as DB.new.OVP, a name that appears only
// for the whole file.
TEST(SaveKilledAtEachStep, ASaveBesideAChangedFileLeavesWholeFilesAndWorkFilesTheNextOpenRemoves) {
  const testing_support::TemporaryFolder folder;
  const fs::path work = folder.path();
  answerBoxesUnattended();
  SoundingDatabase other;
  makeDatabase(other, kOldSoundings, "OTHER");
  other.DatabaseName = "OTHER";
  PlotFrame mapFrame{};
  InversionControls controls{};
  WindowlessView view;
  DatabaseSave written;
  bool cancel = true;
  other.SaveFile = (work / "OTHER.OVP").string();
  other.FileFolder = work.string();
  SaveDatabase(view, other, mapFrame, controls, OtherDatabaseFile::kAsk, written, cancel);
  ASSERT_FALSE(cancel);
  const std::string otherBytes = fileContent(work / "OTHER.OVP");
  SoundingDatabase database;
  makeDatabase(database, kNewSoundings, "NEW");
  database.SaveFile = (work / "DB.OVP").string();
  database.FileFolder = work.string();
  SaveDatabase(view, database, mapFrame, controls, OtherDatabaseFile::kAsk, written, cancel);
  ASSERT_FALSE(cancel);
  const std::string ours = fileContent(work / "DB.OVP");

  SaveToKill run;
  run.prepare = [&] {
    for (const auto& entry : fs::directory_iterator(work)) fs::remove(entry.path());
    testing_support::writeWholeFile(work / "DB.OVP", ours);
    bool loaded = true;
    ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", (work / "DB.OVP").string(), loaded);
    testing_support::writeWholeFile(work / "incoming.tmp", otherBytes);
    fs::rename(work / "incoming.tmp", work / "DB.OVP");
  };
  run.save = [&] {
    DatabaseSave save;
    bool cancelled = true;
    SaveDatabase(view, database, mapFrame, controls, OtherDatabaseFile::kKeepAsBackup, save, cancelled);
  };
  run.faults = [&] {
    std::string faults;
    const std::vector<std::string> shown = hiddenAndShownNamesIn(work).shown;
    if (shown != std::vector<std::string>{"DB.OVP"} && shown != std::vector<std::string>{"DB.OVP", "DB.new.OVP"}) {
      faults += " names:";
      for (const std::string& name : shown) faults += " " + name;
    }
    if (fileContent(work / "DB.OVP") != otherBytes) faults += " DB.OVP not as the other program left it";
    if (fs::exists(work / "DB.new.OVP") && soundingsReadFrom(work / "DB.new.OVP") != kNewSoundings) {
      faults += " DB.new.OVP is not the database whole";
    }
    return faults;
  };
  run.done = [&] { return soundingsReadFrom(work / "DB.new.OVP") == kNewSoundings; };
  run.opened = work / "DB.OVP";
  run.folders = {work};
  int heldCalls = 0;
  bool done = false;
  EXPECT_EQ(killedEverywhere(run, heldCalls, done), "");
  EXPECT_GE(heldCalls, 3);
  EXPECT_TRUE(done) << "the run that ended by itself wrote DB.new.OVP";
}

}  // namespace
}  // namespace orva
