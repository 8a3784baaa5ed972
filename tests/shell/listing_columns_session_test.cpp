// The printed listing of MET10 (a lake TEM sounding of the example database, its E/I values from
// 0.47 down to 4e-6 V/A) through File > Print in its sounding window, the plot page first, then
// the listing pages, into one PDF read back by pdftotext: every column of the data table keeps one
// number form (fixed point or exponent) and one left edge from its first row to its last, over
// the page break; the text listing of File > Export > Printer Listing holds the same columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/printed_table_rows.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/vector_readers.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::dataRows;
using testing_support::pdfLines;
using testing_support::RowWord;
using testing_support::TableRows;

constexpr int kPrint = 40022;
constexpr int kPrinterListing = 40234;
constexpr int kMet10 = 6;

// The lines of a text file, each word with the column it begins in.
std::vector<std::vector<RowWord>> textLines(const std::string& content) {
  std::vector<std::vector<RowWord>> lines(1);
  for (std::size_t i = 0, column = 0; i < content.size(); ++i, ++column) {
    const char c = content[i];
    if (c == '\n') {
      lines.emplace_back();
      column = static_cast<std::size_t>(-1);
    } else if (c != ' ' && c != '\r') {
      const bool starts = i == 0 || content[i - 1] == ' ' || content[i - 1] == '\n';
      if (starts) lines.back().push_back({static_cast<double>(column), ""});
      lines.back().back().text += c;
    }
  }
  return lines;
}

// Every column of the rows keeps one number form and one left edge (within `slack`).
void expectColumnsKeepTheirFormAndEdge(const TableRows& rows, double slack) {
  ASSERT_FALSE(rows.empty());
  for (std::size_t c = 0; c < rows.front().size(); ++c) {
    SCOPED_TRACE("column " + std::to_string(c + 1) + " after the point number");
    for (std::size_t r = 1; r < rows.size(); ++r) {
      ASSERT_EQ(rows[r].size(), rows.front().size()) << "row " << r + 1;
      const RowWord& first = rows.front()[c];
      const RowWord& word = rows[r][c];
      const bool exponent = word.text.find('E') != std::string::npos;
      EXPECT_EQ(exponent, first.text.find('E') != std::string::npos)
          << "row " << r + 1 << " \"" << word.text << "\" against row 1 \"" << first.text << "\"";
      EXPECT_NEAR(word.left, first.left, slack) << "row " << r + 1 << " \"" << word.text << "\"";
    }
  }
}

class ListingColumnsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession(kMet10);
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(session_->shell().WorkSounding.SoundingName.trimmed(), "MET10");
    SettingsCommon& settings = settingsCommon();
    settings.LPGRAPH = settings.LPDATA = true;
    settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  }
  int window() const { return stateCommon().SoundingWindow; }

  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ListingColumnsSession, Met10sPrintedDataTableKeepsEachColumnInOneFormAndAlignment) {
  session_->dialogs.next().press(kDialogButtonOk);  // Print Selection
  session_->dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kPrint, window()));
  ASSERT_FALSE(printedPdfFile().empty());
  const TableRows rows = dataRows(pdfLines(session_->folder() / printedPdfFile()));
  ASSERT_EQ(static_cast<int>(rows.size()), session_->shell().WorkSounding.NumPoints);
  expectColumnsKeepTheirFormAndEdge(rows, 0.5);
}

TEST_F(ListingColumnsSession, Met10sTextListingKeepsEachColumnInOneFormAndAlignment) {
  session_->dialogs.next().press(kDialogButtonOk);  // Export Selection
  StandardDialogScript files;
  files.chooseFiles({(session_->folder() / "MET10.TXT").string()});
  ASSERT_TRUE(session_->choose(kPrinterListing, window()));
  const TableRows rows = dataRows(textLines(testing_support::fileContent(session_->folder() / "MET10.TXT")));
  ASSERT_EQ(static_cast<int>(rows.size()), session_->shell().WorkSounding.NumPoints);
  expectColumnsKeepTheirFormAndEdge(rows, 0.0);
}

}  // namespace
}  // namespace orva
