/*
 * Checks which viewer command a help request leads to and which error it reports, without opening
 * anything. A recording launcher takes the place of the real one, keeps each word list it is given
 * and answers with a result the test can choose. Requests run in a temporary working folder filled
 * with small sample files, so relative names resolve there. A table covers the kinds of target,
 * and single tests cover topic anchors, the fallback to the program's folder, an opener that fails
 * and the lower-level calls.
 */
#include "toolkit/core/help.h"

#include "toolkit/core/error_state.h"

#include "platform/paths.h"
#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedFolder;
using testing_support::ScopedWorkingFolder;

// Records what the help routines would hand to the desktop's opener.
class Help : public testing::Test {
 protected:
  // The error state and the launcher are global, so both are set afresh for each test. The
  // launcher captures this fixture, which is why TearDown has to put the previous one back before
  // the fixture is destroyed.
  void SetUp() override {
    toolkitErrors() = ToolkitErrorState{};
    previous_ = setHelpLauncher([this](const std::vector<std::string>& words) {
      launched_.push_back(words);
      return launchResult_;
    });
    // One-byte files are enough, since the tests look at names and existence and not at content.
    // The mixed-case names serve the rows that check extensions without regard to case.
    for (const char* name : {"guide.htm", "Guide.HTML", "manual.pdf", "old.hlp", "old.cnt", "plain.hlp", "book.chm", "BIG.CHM",
                             "notes.txt", "page with blank.htm"}) {
      std::ofstream(folder_ / name) << "x";
    }
  }
  void TearDown() override {
    setHelpLauncher(std::move(previous_));
    toolkitErrors() = ToolkitErrorState{};
  }

  // Must stay declared before here_, whose initialiser uses its path; destruction in reverse order
  // then ends here_ while the folder object still exists.
  ScopedFolder folder_;
  ScopedWorkingFolder here_{folder_.path()};
  std::vector<std::vector<std::string>> launched_;
  int launchResult_ = 0;
  HelpLauncher previous_;
};

struct KindRow {
  const char* name;
  const char* file;
  int context;
  const char* keyword;
  int command;
  // Only the first "@" is replaced.
  std::string target;  // what the opener receives, "@" the test folder; empty: nothing opened
  int code;            // the error reported
};

class HelpKinds : public Help, public testing::WithParamInterface<KindRow> {};

TEST_P(HelpKinds, AreDispatchedByTheirName) {
  const KindRow& row = GetParam();
  WHelpFile(row.file, row.context, row.keyword, 0, row.command);
  std::string target = row.target;
  if (const std::size_t at = target.find('@'); at != std::string::npos) target.replace(at, 1, fs::current_path().string());
  if (target.empty()) {
    EXPECT_TRUE(launched_.empty());
  } else {
    ASSERT_EQ(launched_.size(), 1U);
    EXPECT_EQ(launched_.front(), (std::vector<std::string>{"xdg-open", target}));
  }
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpKinds,
    testing::Values(
        KindRow{"HtmlPageContents", "guide.htm", -1, "", 1, "file://@/guide.htm", 0},
        KindRow{"HtmlPageTopic", "guide.htm", 1052, "1052", 1, "file://@/guide.htm#1052", 0},
        KindRow{"HtmlPageKeyword", "guide.htm", -1, "Models", 2, "file://@/guide.htm#Models", 0},
        KindRow{"KindIgnoresCase", "Guide.HTML", -1, "", 1, "file://@/Guide.HTML", 0},
        KindRow{"FileUrlPrefixTakenOff", "file://guide.htm", -1, "", 1, "file://@/guide.htm", 0},
        KindRow{"BlankInThePathIsOneArgument", "page with blank.htm", -1, "", 1, "file://@/page with blank.htm", 0},
        KindRow{"WebAddress", "http://example.org/help", -1, "", 1, "http://example.org/help", 0},
        KindRow{"WebAddressKeyword", "http://example.org/help", -1, "x", 2, "http://example.org/help#x", 0},
        KindRow{"QuotesAndSemicolonsStayInTheArgument", "http://a.org/\";rm -rf ~", -1, "", 1,
                "http://a.org/\";rm -rf ~", 0},
        KindRow{"Pdf", "manual.pdf", -1, "", 1, "@/manual.pdf", 0},
        KindRow{"WinHelpHasNoViewer", "old.hlp", 1036, "1036", 1, "", 1030},
        KindRow{"CompiledHelpHasNoViewer", "BIG.CHM", -1, "", 1, "", 1030},
        KindRow{"CompiledHelpAddressHasNoViewer", "ms-its:book.chm::/topic.htm", -1, "", 1, "", 1030},
        KindRow{"CompiledHelpAddressWithMissingFile", "ms-its:none.chm::/topic.htm", -1, "", 1, "", 1},
        KindRow{"OtherExtension", "notes.txt", -1, "", 1, "", 1031},
        KindRow{"MissingPage", "absent.htm", -1, "", 1, "", 1},
        KindRow{"BlankNameClosesAndReportsNothing", "   ", -1, "", 1, "", 0}),
    testing_support::rowName<KindRow>);

// Without a number the page opens with no anchor at all.
TEST_F(Help, TopicNumbersBecomeTheAnchor) {
  WHelpTopic("guide.htm", 1052);
  WHelpTopic("guide.htm");
  ASSERT_EQ(launched_.size(), 2U);
  EXPECT_EQ(launched_[0][1], "file://" + fs::current_path().string() + "/guide.htm#1052");
  EXPECT_EQ(launched_[1][1], "file://" + fs::current_path().string() + "/guide.htm");
}

// The name is built from the temporary folder's name to keep it apart from other files beside the
// program, and it does not exist in the working folder, so only the fallback can find it.
TEST_F(Help, AMissingPageIsLookedForInTheProgramsFolder) {
  const std::string name = "orva-help-test-" + fs::path(folder_.path()).filename().string() + ".htm";
  const std::string beside = platform::programFolder() + "/" + name;
  std::ofstream(beside) << "x";
  WHelpFile(name, -1, "", 0, 1);
  // Removed before the assertions, so a failing one leaves no file behind.
  fs::remove(beside);
  ASSERT_EQ(launched_.size(), 1U);
  EXPECT_EQ(launched_.front()[1], "file://" + beside);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// The page exists here, so 1030 can come only from the launcher's nonzero result.
TEST_F(Help, AnOpenerThatCannotStartReports1030) {
  launchResult_ = 2;
  WHelpFile("guide.htm", -1, "", 0, 1);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1030);
}

// These calls return their code directly. The launcher would answer 0, so the two values of 1030
// do not come from it.
TEST_F(Help, TheWinHelpViewerChoiceIsMadeBeforeItFails) {
  EXPECT_EQ(YYWinHelp(1, 0, -1, "x.hlp", ""), 1030);
  EXPECT_EQ(YYHtmlHelp(1, 0, -1, "x.chm", ""), 1030);
  EXPECT_EQ(YYShellOpen(folder_ / "absent.pdf"), 1);
}

}  // namespace
}  // namespace orva
