/*
 * Exercises the toolkit's operating-system calls against real files, folders, environment
 * variables and the process's working folder. Each test builds its files in a folder held by the
 * fixture, makes a call, then looks at the disk, the returned text or the shared state in
 * toolkitErrors(), where calls leave lastErrorCode and osErrorValue instead of throwing. Text
 * results come back in strings whose length the caller fixes beforehand, padded with blanks, so
 * the tests trim or compare whole lengths. The fixture resets the error state but not
 * toolkitState(), so tests that use the latter set its fields themselves.
 */
#include "toolkit/core/os_services.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/core/startup.h"
#include "toolkit/core/toolkit_state.h"

#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedFolder;
using testing_support::ScopedVariable;
using testing_support::ScopedWorkingFolder;

// The error state is global, so it is reset on both sides of a test: a code or error mode left by
// one would otherwise be seen by the next.
class OsServices : public testing::Test {
 protected:
  void SetUp() override { toolkitErrors() = ToolkitErrorState{}; }
  void TearDown() override { toolkitErrors() = ToolkitErrorState{}; }

  void makeFile(const std::string& name, std::size_t size = 1) {
    std::ofstream(folder_ / name, std::ios::binary) << std::string(size, 'a');
  }
  // Asks about the name itself without following a link, so a link whose target is gone still
  // counts as existing.
  bool exists(const std::string& name) const { return fs::exists(fs::symlink_status(folder_ / name)); }

  ScopedFolder folder_;
};

TEST_F(OsServices, FileDetailsOfAFileOf1025Bytes) {
  makeFile("f", 1025);
  std::array<std::int32_t, 9> details{};
  // The filler 77 shows which entries a call wrote: one still holding 77 was left alone.
  details.fill(77);
  IOsFileDetails(folder_ / "f", details, 1);
  EXPECT_EQ(details[0], 1025);
  EXPECT_EQ(details[1], 77);  // count 1 fills entry 1 only
  // 1025 bytes are one more than 1024, so rounding up gives 2 kilobytes where plain division would
  // give 1.
  IOsFileDetails(folder_ / "f", details, 9);
  EXPECT_EQ(details[8], 2);  // kilobytes rounded up
  EXPECT_EQ(details[7], kAttributeNormal);
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(details[1], local.tm_year + 1900);
  EXPECT_GE(details[2], 1);
  EXPECT_LE(details[2], 12);
}

TEST_F(OsServices, FileDetailsOfAFolderAndOfNothing) {
  fs::create_directory(folder_ / "sub");
  std::array<std::int32_t, 9> details{};
  IOsFileDetails(folder_ / "sub", details, 9);
  // Tests the single bit, because a folder may carry other attributes in the same value.
  EXPECT_NE(details[7] & kAttributeFolder, 0);
  IOsFileDetails(folder_ / "none", details, 9);
  EXPECT_EQ(details[0], -1);
  // Overwrites the -1 left by the call before, so the next -1 must come from the blank name. Entry
  // 0 is written even with a count of 0.
  details[0] = 5;
  IOsFileDetails("   ", details, 0);
  EXPECT_EQ(details[0], -1);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// The files are made in reverse order and differ in size: 3 bytes means a.dat was chosen by name,
// 7 would mean b.dat, the one made first.
TEST_F(OsServices, FileDetailsTakeTheFirstMatchOfAPattern) {
  makeFile("b.dat", 7);
  makeFile("a.dat", 3);
  std::array<std::int32_t, 9> details{};
  IOsFileDetails(folder_ / "*.dat", details, 1);
  EXPECT_EQ(details[0], 3);
}

struct ExistsRow {
  const char* name;
  std::string path;  // "@" stands for the test folder
  bool expected;
};

class FileExistsTable : public OsServices, public testing::WithParamInterface<ExistsRow> {};

TEST_P(FileExistsTable, IsTrueOnlyForFolders) {
  makeFile("plain");
  fs::create_directory(folder_ / "sub");
  std::string path = GetParam().path;
  // Puts the real folder in place of the first "@". Rows without one, such as "\\" or "C:\\", go
  // to the call unchanged.
  if (const std::size_t at = path.find('@'); at != std::string::npos) path.replace(at, 1, folder_.path());
  EXPECT_EQ(IOsFileExists(path), toLogical(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, FileExistsTable,
                         testing::Values(ExistsRow{"Backslash", "\\", true}, ExistsRow{"Slash", "/", true},
                                         ExistsRow{"DriveRootsDoNotExist", "C:\\", false},
                                         ExistsRow{"Folder", "@/sub", true},
                                         ExistsRow{"FolderWithTrailingSlash", "@/sub/", true},
                                         ExistsRow{"FolderWithTrailingBackslash", "@\\sub\\", true},
                                         ExistsRow{"BlanksAround", "  @/sub  ", true},
                                         ExistsRow{"PlainFile", "@/plain", false},
                                         ExistsRow{"Missing", "@/none", false}, ExistsRow{"Blank", "   ", false}),
                         testing_support::rowName<ExistsRow>);

TEST_F(OsServices, DeletingByPatternRemovesOnlyMatchingFiles) {
  makeFile("a.tmp");
  makeFile("b.tmp");
  makeFile("c.txt");
  // This folder's name matches the pattern too, and it must survive because deletion is for files.
  fs::create_directory(folder_ / "d.tmp");
  IOsDeleteFile(folder_ / "*.tmp");
  EXPECT_FALSE(exists("a.tmp"));
  EXPECT_FALSE(exists("b.tmp"));
  EXPECT_TRUE(exists("c.txt"));
  EXPECT_TRUE(exists("d.tmp"));
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// A file may really be called "*.tmp". The exact name is tried before it is read as a pattern, so
// a.tmp stays although the pattern would match it.
TEST_F(OsServices, DeletingAnExistingNameWithWildcardsDeletesOnlyThatFile) {
  makeFile("*.tmp");
  makeFile("a.tmp");
  IOsDeleteFile(folder_ / "*.tmp");
  EXPECT_FALSE(exists("*.tmp"));
  EXPECT_TRUE(exists("a.tmp"));
}

TEST_F(OsServices, APatternDeletesEachMatchByItsOwnName) {
  makeFile("x?");
  makeFile("xa");
  makeFile("xb");
  IOsDeleteFile(folder_ / "x*");
  // "x?" is deleted because it matches, and its own "?" never widens what is deleted.
  EXPECT_FALSE(exists("x?"));
  EXPECT_FALSE(exists("xa"));
  EXPECT_FALSE(exists("xb"));
}

// A shell-style glob would read "[1]" as a character set and delete data1.ovp. Here the brackets
// are plain characters, so no such file is found and the call reports 13 with ENOENT.
TEST_F(OsServices, BracketsAreNoWildcards) {
  makeFile("data1.ovp");
  IOsDeleteFile(folder_ / "data[1].ovp");
  EXPECT_TRUE(exists("data1.ovp"));
  EXPECT_EQ(toolkitErrors().lastErrorCode, 13);
  EXPECT_EQ(toolkitErrors().osErrorValue, ENOENT);
}

TEST_F(OsServices, DeletingNothingReportsTheMissingFile) {
  // Sends messages to standard output so that the text can be captured. TearDown puts the mode
  // back with the rest of the error state.
  WErrorMode(kErrorModeStandardOutput);
  testing::internal::CaptureStdout();
  IOsDeleteFile(folder_ / "*.none");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Routine:IOsDeleteFile Error=  13:Operating system error: No such file or directory\n");
}

TEST_F(OsServices, DeletingALinkRemovesTheLinkNotItsTarget) {
  makeFile("target");
  fs::create_symlink(folder_ / "target", folder_ / "link");
  IOsDeleteFile(folder_ / "link");
  EXPECT_FALSE(exists("link"));
  EXPECT_TRUE(exists("target"));
}

TEST_F(OsServices, AFolderNameDeletesNothing) {
  fs::create_directory(folder_ / "sub");
  IOsDeleteFile(folder_ / "sub");
  EXPECT_TRUE(exists("sub"));
  IOsDeleteFile("    ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// POSIX rename silently replaces an existing target, so the refusal has to come from the toolkit,
// which reports it as EEXIST. Both files are 3 bytes long, so the content of "new" is read back:
// its size alone would not show a replacement.
TEST_F(OsServices, RenamingOntoAnExistingNameFailsAndKeepsBoth) {
  std::ofstream(folder_ / "old") << "old";
  std::ofstream(folder_ / "new") << "new";
  IOsRenameFile(folder_ / "old", folder_ / "new");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 13);
  EXPECT_EQ(toolkitErrors().osErrorValue, EEXIST);
  EXPECT_EQ(fs::file_size(folder_ / "old"), 3U);
  std::ifstream kept(folder_ / "new");
  std::string content;
  kept >> content;
  EXPECT_EQ(content, "new");
}

TEST_F(OsServices, RenamingMovesTheFile) {
  makeFile("old");
  IOsRenameFile(folder_ / "old", folder_ / "moved");
  EXPECT_FALSE(exists("old"));
  EXPECT_TRUE(exists("moved"));
  // A blank source name is ignored without an error.
  IOsRenameFile("  ", folder_ / "x");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

TEST_F(OsServices, FolderNameChangeAndMake) {
  // Remembers the working folder, because IOsDirChange below changes it for the whole process.
  ScopedWorkingFolder back(fs::current_path().string());
  IOsDirMake(folder_ / "made");
  EXPECT_TRUE(fs::is_directory(folder_ / "made"));
  IOsDirChange(folder_ / "made");
  std::string text(1024, ' ');
  IOsDirName(text);
  // The name is padded with blanks up to 1024 characters, so it is cut after its last non-blank
  // before comparing.
  EXPECT_EQ(std::string(text.c_str(), text.find_last_not_of(' ') + 1), fs::current_path().string());
  // One level is made per call: the parent "none" is missing, which gives ENOENT instead of a
  // chain of new folders.
  IOsDirMake(folder_ / "none/deeper");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 13);
  EXPECT_EQ(toolkitErrors().osErrorValue, ENOENT);
}

// A folder name that is too long blanks the whole text, since part of a path would name some other
// place. WInfoFilename, tested below, keeps the part that fits.
TEST_F(OsServices, AFolderNameThatDoesNotFitGivesABlankTextAnd1023) {
  std::string text(3, 'x');
  IOsDirName(text);
  EXPECT_EQ(text, "   ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1023);
}

TEST_F(OsServices, TheUserNameIsTheLoginName) {
  std::string text(64, 'x');
  IOsUserName(text);
  EXPECT_NE(text.find_first_not_of(' '), std::string::npos);
  std::string tiny(0, 'x');
  IOsUserName(tiny);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1023);
}

TEST_F(OsServices, SystemInformationCodes) {
  EXPECT_EQ(IOsInfo(1), 6);
  EXPECT_EQ(IOsInfo(3), 601);
  EXPECT_EQ(IOsInfo(6), '/');
  EXPECT_EQ(IOsInfo(16), 4);
  EXPECT_EQ(IOsInfo(18), 1);
  EXPECT_EQ(IOsInfo(10), 0);
  EXPECT_EQ(IOsInfo(67), 0);
  EXPECT_EQ(IOsInfo(167), 0);
  EXPECT_EQ(IOsInfo(7), 0);
  EXPECT_GE(IOsInfo(15), 0);
  const int measure = IOsInfo(24);
  EXPECT_TRUE(measure == 1 || measure == 2);
  // The upper bound 2147155968 lies just under the largest 32-bit integer, 2147483647, so the
  // result cannot wrap to a negative number. When code 21 gives 2048 or more, the value must sit
  // exactly at that bound.
  const std::int32_t freeBytes = IOsInfo(17);
  EXPECT_GE(freeBytes, 0);
  EXPECT_LE(freeBytes, 2147155968);
  if (IOsInfo(21) >= 2048) {
    EXPECT_EQ(freeBytes, 2147155968);
  }
}

TEST_F(OsServices, CodeNineTellsWhetherTheWorkingFolderIsTheRoot) {
  {
    ScopedWorkingFolder root("/");
    EXPECT_EQ(YYOsInfo(9), 1);
  }
  ScopedWorkingFolder other(folder_.path());
  EXPECT_EQ(YYOsInfo(9), 0);
}

TEST_F(OsServices, TheTemporaryFolderEndsWithASlash) {
  ScopedVariable temp("TEMP", folder_.path().c_str());
  std::string text(260, ' ');
  WInfoFilename(10, text);
  EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1), folder_.path() + "/");
  // With TEMP taken away, TMP is used instead. Its trailing backslash becomes the one closing
  // slash, not a second separator.
  ScopedVariable noTemp("TEMP", nullptr);
  ScopedVariable tmp("TMP", "/var/tmp\\");
  EXPECT_EQ(temporaryFolder(), "/var/tmp/");
}

TEST_F(OsServices, ANewTemporaryFileIsCreatedUnderAFreshName) {
  ScopedVariable temp("TEMP", folder_.path().c_str());
  const std::string first = WInfoFileText(11);
  const std::string second = WInfoFileText(11);
  const std::string name = fs::path(first).filename().string();
  // Two letters, ten digits and ".tmp" make 2 + 10 + 4 = 16 characters; the digits fill positions
  // 2 to 11, so the first non-digit is at 12.
  ASSERT_EQ(name.size(), 16U);
  EXPECT_EQ(name.substr(0, 2), "xx");
  EXPECT_EQ(name.find_first_not_of("0123456789", 2), 12U);
  EXPECT_EQ(name.substr(12), ".tmp");
  EXPECT_NE(first, second);
  EXPECT_TRUE(fs::exists(first));
  EXPECT_EQ(fs::file_size(first), 0U);
}

TEST_F(OsServices, FileNamesByCode) {
  toolkitState().charsetFile = "standard.chr";
  toolkitState().fontNameForInfo.clear();
  EXPECT_EQ(WInfoFileText(3), "standard.chr");
  EXPECT_EQ(WInfoFileText(9), "H");
  EXPECT_EQ(WInfoFileText(8), "");
  EXPECT_EQ(WInfoFileText(4), "");
  ScopedVariable home("HOME", "/home/someone");
  EXPECT_EQ(WInfoFileText(14), "/home/someone");
  EXPECT_EQ(WInfoFileText(140), "/home/someone");
  EXPECT_EQ(WInfoFileText(105), "");
}

// "standard.chr" has 12 characters and the text holds 5: the first five are kept, the length
// returned is that of the cut name, and 1023 tells the caller about the loss.
TEST_F(OsServices, ANameLongerThanTheTextIsCutAndReported) {
  toolkitState().charsetFile = "standard.chr";
  std::string text(5, ' ');
  int length = 0;
  WInfoFilename(3, text, &length);
  EXPECT_EQ(text, "stand");
  EXPECT_EQ(length, 5);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1023);
}

TEST_F(OsServices, EnvironmentVariables) {
  ScopedVariable value("ORVA_TEST_VALUE", "0123456789");
  std::string text(12, 'x');
  // Trailing blanks of the name are dropped before the lookup. The 10-character value is then
  // padded to 12, while the 4-character text below gets blanks and 1023, not "0123".
  IOsVariable("ORVA_TEST_VALUE   ", text);
  EXPECT_EQ(text, "0123456789  ");
  std::string small(4, 'x');
  IOsVariable("ORVA_TEST_VALUE", small);
  EXPECT_EQ(small, "    ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1023);
  IOsVariable("ORVA_TEST_UNSET_NAME", text);
  EXPECT_EQ(text, std::string(12, ' '));
}

TEST_F(OsServices, CommandWords) {
  // The empty word is dropped and later words move up: word 1 is "a b", word 2 is "c", and the
  // count is 2. Word 0 gives the path of an existing file, not "prog".
  setCommandWords({"prog", "a b", "", "c"});
  std::string text(16, 'x');
  IOsCommandArg(-1, text);
  EXPECT_EQ(text, std::string(16, ' '));
  IOsCommandArg(1, text);
  EXPECT_EQ(text.substr(0, 4), "a b ");
  IOsCommandArg(2, text);
  EXPECT_EQ(text.substr(0, 2), "c ");
  IOsCommandArg(5, text);
  EXPECT_EQ(text, std::string(16, ' '));
  std::string path(1024, ' ');
  IOsCommandArg(0, path);
  EXPECT_TRUE(fs::exists(path.substr(0, path.find_last_not_of(' ') + 1)));
  EXPECT_EQ(YYOsInfo(2), 2);
  std::string kept = "kept";
  // Beyond the last word, YYCommandArg returns the count and leaves the text as it was, whereas
  // IOsCommandArg blanks it.
  EXPECT_EQ(YYCommandArg(5, kept), 2);
  EXPECT_EQ(kept, "kept");
  // Drops the words set above, which would otherwise stay in the global state for later tests.
  toolkitState().commandWordsCached = false;
}

TEST_F(OsServices, FullPathnames) {
  ScopedWorkingFolder here(folder_.path());
  std::string text(512, ' ');
  // The file does not exist: the path is built from text alone, with backslashes turned into
  // slashes and trailing blanks removed.
  IOsFullPathname("sub\\file.dat  ", text);
  EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1), fs::current_path().string() + "/sub/file.dat");
  IOsFullPathname("   ", text);
  EXPECT_EQ(text, std::string(512, ' '));
}

}  // namespace
}  // namespace orva
