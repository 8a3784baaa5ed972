// Printing through a command: its words, the spool file the output waits in (private, made at
// first use), the round trip "cp @ out" on the recording driver, and commands that fail, are
// missing or are cancelled (reported with the spool file, which is kept).

#include "platform/qt/input_simulation.h"
#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/hardcopy/print_command.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::fileContent;
using testing_support::HardcopyTest;

TEST(PrintCommandWords, AreSplitAtBlanksWithQuotesGroupingAndTheWordAtTakingTheSpoolFile) {
  // The blank, the dollar sign and the semicolon would each split or alter the name if it were put
  // in before the cutting at blanks, or if a shell read the result.
  const std::string spool = "/tmp/a folder/plot$x;1.plt";  // one word, whatever it holds
  struct Row {
    std::string command;
    std::vector<std::string> words;
  };
  // Quotes are dropped and protect what they hold, so a quoted @ stays a plain @ while a bare one
  // becomes the spool name, as often as it occurs. Only a whole word counts: @@ and a@b pass
  // unchanged. The bar is an ordinary word, as no pipeline is built. Empty quotes still give an
  // empty word, but an empty command gives none.
  const Row rows[] = {
      {"lp -d lab @", {"lp", "-d", "lab", spool}},
      {"cp @ out.plt", {"cp", spool, "out.plt"}},
      {"  lpr   -o raw  @   ", {"lpr", "-o", "raw", spool}},
      {"print \"my printer\" @", {"print", "my printer", spool}},
      {"echo \"@\" @@ a@b", {"echo", "@", "@@", "a@b"}},
      {"cat @ | lpr", {"cat", spool, "|", "lpr"}},
      {"two @ @", {"two", spool, spool}},
      {"\"\" @", {"", spool}},
      {"", {}},
  };
  for (const Row& row : rows) EXPECT_THAT(printCommandWords(row.command, spool), ElementsAreArray(row.words)) << row.command;
}

// Each printing test follows the same path: IGrHardCopy with a command opens the spool file,
// drawing goes into it, and IGrHardCopy("S") closes it and runs the command.
class PrintCommand : public HardcopyTest {
 protected:
  void SetUp() override {
    HardcopyTest::SetUp();
    driver().writesOpcodes = true;
    driver().printCommandAllowed = 1;
    // Selected again after the flags above are set, so that the selection is made with printing
    // through a command allowed.
    IGrDriverSelect(kOpStart, hardcopyState().DeviceCode);
    devices.clear();
  }

  // Starts a hardcopy to the command, draws a line and keeps the name of its spool file.
  std::string printThrough(const std::string& command) {
    IGrHardCopy(command);
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns a string.
    EXPECT_EQ(state().hardcopyOpen, 1);
    IGrLineDraw(0.1F, 0.1F, 0.9F, 0.9F);
    // Returned as a copy, because a successful "S" empties SpoolFileName and the tests still need
    // the name afterwards.
    return hardcopyState().SpoolFileName;
  }

  std::filesystem::path ownSpoolFolder() const { return folder.path() / ("orva-" + std::to_string(::geteuid())); }
};

TEST_F(PrintCommand, TheFinishedOutputReachesTheCommandAndTheSpoolFileGoes) {
  const std::string out = inFolder("out.plt");
  const std::string command = "cp @ " + out;
  const std::string spool = printThrough(command);
  EXPECT_EQ(hardcopyState().PrintCommand, command);
  EXPECT_EQ(hardcopyState().OutputFileName, spool);
  EXPECT_EQ(std::filesystem::path(spool).parent_path(), ownSpoolFolder());
  const std::string spoolName = std::filesystem::path(spool).filename().string();
  // The length is tested first, 4 + 6 + 4 = 14, so the iterators up to begin() + 10 are valid when
  // all_of runs.
  EXPECT_TRUE(spoolName.size() == 14 && spoolName.starts_with("plot") && spoolName.ends_with(".plt") &&
              std::all_of(spoolName.begin() + 4, spoolName.begin() + 10, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      << "\"plot\", six letters or digits, \".plt\": " << spool;
  struct stat own {};
  // lstat does not follow links, so a symbolic link to a directory would fail the S_ISDIR check
  // below.
  ASSERT_EQ(::lstat(ownSpoolFolder().c_str(), &own), 0);
  EXPECT_TRUE(S_ISDIR(own.st_mode));
  EXPECT_EQ(own.st_mode & 0777, 0700U) << "the user's alone";
  EXPECT_FALSE(std::filesystem::exists(out)) << "nothing printed before S";

  const std::vector<std::string> reports = reportsOf([] { IGrHardCopy("S"); });
  EXPECT_THAT(reports, IsEmpty());
  // The copy equals all the records, so the spool file was complete before cp read it.
  EXPECT_EQ(fileContent(out), recordsFromBegin());
  EXPECT_THAT(devices.hardcopy.opcodes(), testing::Contains(2));
  EXPECT_FALSE(std::filesystem::exists(spool));
  EXPECT_TRUE(hardcopyState().PrintCommand.empty());
  EXPECT_TRUE(hardcopyState().SpoolFileName.empty());
  EXPECT_EQ(state().hardcopyOpen, 0);
}

TEST_F(PrintCommand, ADriverWhoseOutputMayNotBePrintedTakesTheNameLiterally) {
  driver().printCommandAllowed = 0;
  // SetUp selected the driver while the flag was still 1, so the change needs a new selection.
  IGrDriverSelect(kOpStart, hardcopyState().DeviceCode);
  // Split as a command, this name would hold a lone @; here it must stay one file name, blanks
  // included.
  const std::string name = inFolder("cp @ x.svg");
  IGrHardCopy(name);
  IGrHardCopy("S");
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_TRUE(hardcopyState().PrintCommand.empty());
  EXPECT_FALSE(std::filesystem::exists(ownSpoolFolder())) << "no spool file made";
}

TEST_F(PrintCommand, AFailingMissingOrCancelledCommandIsReportedAndItsOutputKept) {
  struct Row {
    const char* name;
    std::string command;
    bool pressEscape;
    std::string reason;
  };
  // The reason starts with the command's first word. A program that cannot be found gives the
  // system's error text, while one that ran gives its exit status. For sh -c the spool name after
  // the script only becomes $0, so it does not affect the result.
  const Row rows[] = {
      {"a command that fails", "false @", false, "false ended with status 1"},
      {"a command that is not there", "no-such-orva-printer @", false, "no-such-orva-printer: No such file or directory"},
      {"a command that cannot run", "sh -c \"exit 126\" @", false, "sh ended with status 126"},
      {"a command cancelled with Escape", "sh -c \"sleep 30\" @", true, "sh was cancelled"},
  };
  std::vector<std::string> spools;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    devices.clear();
    const std::string spool = printThrough(row.command);
    // Sent before "S", because that call does not return until the command has ended or been
    // cancelled.
    if (row.pressEscape) platform::simulateKey(native(0), platform::SimulatedKey::Escape);
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> reports = reportsOf([] { IGrHardCopy("S"); });
    // The limit lies below the 30 seconds of the sleep, so the Escape row passes only if the
    // command was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "no wait for the whole command";
    EXPECT_THAT(reports, ElementsAre("Internal routine:YYPRNCMD Error=  13:Operating system error: " + row.reason +
                                     "; the output is kept in " + spool));
    EXPECT_EQ(fileContent(spool), recordsFromBegin());
    // A failed command is no longer pending either, so a later "S" does not run it again.
    EXPECT_TRUE(hardcopyState().PrintCommand.empty());
    spools.push_back(spool);
  }
  // std::unique drops only neighbouring duplicates, hence the sort.
  std::sort(spools.begin(), spools.end());
  EXPECT_EQ(std::unique(spools.begin(), spools.end()), spools.end()) << "each kept output has a file of its own";
}

TEST_F(PrintCommand, ANewStartBeforeSReplacesThePendingCommandAndItsOutput) {
  // This command would fail if it ran, so the zero lastError at the end shows that it was dropped.
  const std::string first = printThrough("false @");
  const std::string out = inFolder("second.plt");
  // Forgets the first start's records, so the comparison below covers the second output alone and
  // would show any leftovers in the reused file.
  devices.clear();
  const std::string second = printThrough("cp @ " + out);
  EXPECT_EQ(second, first) << "the same spool file";
  IGrHardCopy("S");
  EXPECT_EQ(fileContent(out), recordsFromBegin());
  EXPECT_EQ(lastError(), 0);
}

TEST_F(PrintCommand, AnSWithNothingPendingOnlyCloses) {
  IGrHardCopy(inFolder("plain.rec"));
  EXPECT_THAT(reportsOf([] { IGrHardCopy("S"); }), IsEmpty());
  EXPECT_EQ(state().hardcopyOpen, 0);
}

TEST_F(PrintCommand, ASpoolFolderThatIsNotTheUsersOwnIsRefused) {
  const std::filesystem::path elsewhere = folder.path() / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  struct Row {
    const char* name;
    std::function<void()> plant;
    std::string reason;
  };
  const Row rows[] = {
      {"a link in its place", [&] { std::filesystem::create_directory_symlink(elsewhere, ownSpoolFolder()); },
       ": Operation not permitted"},
      {"a folder others may write", [&] {
         std::filesystem::create_directory(ownSpoolFolder());
         // Set in a separate step because the umask limits the mode a new directory gets.
         std::filesystem::permissions(ownSpoolFolder(), std::filesystem::perms::all);
       }, ": Operation not permitted"},
      {"no temporary folder", [&] { toolkitState().temporaryDirectory = inFolder("missing") + "/"; },
       ": No such file or directory"},
  };
  const std::string temporary = toolkitState().temporaryDirectory;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // For a link this removes the link itself and not its target, so "elsewhere" survives for the
    // following rows.
    std::filesystem::remove_all(ownSpoolFolder());
    // Restored before each plant, as a row may point it at a folder that does not exist; the line
    // after the loop undoes the last one.
    toolkitState().temporaryDirectory = temporary;
    row.plant();
    devices.clear();
    const std::vector<std::string> reports = reportsOf([&] { IGrHardCopy("cp @ " + inFolder("never.plt")); });
    EXPECT_THAT(reports, ElementsAre("Routine:IGrHardCopy Error=   1:Error opening file or device" + row.reason));
    EXPECT_EQ(state().hardcopyOpen, 0);
    EXPECT_TRUE(hardcopyState().PrintCommand.empty());
    EXPECT_THAT(driver().opcodes(), ElementsAre(1)) << "the probe only";
    // Nothing was written through the planted link.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  }
  toolkitState().temporaryDirectory = temporary;
}

}  // namespace
}  // namespace orva
