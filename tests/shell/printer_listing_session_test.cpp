// File > Export > Printer Listing (40234) through the program's own loop on a copy of the example
// database: chosen in the root window's menu it lists all seven soundings into one file, from the
// sounding window the open one, from the profile window the profile's in position order. The file
// is read back: each sounding's name heads its section, its data rows are its points with the mask
// marks, its synthetics are its stored response (after Calculate > Forward in the sounding window,
// that run's response) to the printed digits, its model rows are its model; the database file is
// left as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/profile_record.h"
#include "data/state_common.h"
#include "inversion/calc_forward.h"
#include "shell/calculation_state.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::kPrinterListing;
constexpr int kExportSelectionDialog = 273;

std::vector<std::string> linesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = content.find("\r\n"); end != std::string::npos; end = content.find("\r\n", from)) {
    lines.push_back(content.substr(from, end - from));
    from = end + 2;
  }
  EXPECT_EQ(from, content.size()) << "every line ends with CR LF";
  return lines;
}

// The line that heads a sounding's section: its name centred on column 44.
std::string nameLine(const std::string& name) {
  return std::string(static_cast<std::size_t>(44 - static_cast<int>(name.size()) / 2 - 1), ' ') + name;
}

// The number placed from the column (1-based) of the line on, within the 12 characters of a number
// text.
double numberAt(const std::string& line, int column) {
  const std::size_t from = line.find_first_not_of(' ', static_cast<std::size_t>(column - 1));
  EXPECT_LT(from, static_cast<std::size_t>(column - 1 + 12)) << line;
  const std::string text = line.substr(from, line.find(' ', from) - from);
  EXPECT_FALSE(text.empty()) << "no number at column " << column << " of: " << line;
  return std::strtod(text.c_str(), nullptr);
}

// Half a unit of the number's last printed digit: 5 decimals in the fixed form, 3 in the exponent form.
double printedHalfUnit(const std::string& line, int column, double value) {
  const std::string text = line.substr(static_cast<std::size_t>(column - 1), 12);
  if (text.find('E') != std::string::npos) return 5e-4 * std::abs(value);
  const std::size_t point = text.find('.');
  const std::size_t end = text.find(' ', point);
  const int decimals = static_cast<int>((end == std::string::npos ? text.size() : end) - point - 1);
  return 0.5 * std::pow(10.0, -decimals) + 1e-6 * std::abs(value);
}

void expectPrinted(const std::string& line, int column, double value, const std::string& what) {
  const double printed = numberAt(line, column);
  EXPECT_NEAR(printed, value, printedHalfUnit(line, column, value)) << what << ": " << line;
}

// Checks the section of the sounding that begins at line `at`: heading, data rows with the
// response of `response` (the sounding itself, or the result of a forward run), model rows.
void expectSection(const std::vector<std::string>& lines, std::size_t at, const SoundingRecord& sounding,
                   const SoundingRecord& response) {
  const std::string name = sounding.SoundingName.str();
  SCOPED_TRACE(name);
  ASSERT_LT(at + 9 + static_cast<std::size_t>(sounding.NumPoints), lines.size());
  EXPECT_EQ(lines[at], nameLine(name));
  EXPECT_NE(lines[at + 1].find(std::string(sounding.DataType.trimmed())), std::string::npos);
  ASSERT_EQ(sounding.NumComponents, 1);
  const bool schlumberger = sameDataType(sounding.DataType, kSchlumbergerArray);
  bool anyMasked = false;
  for (int i = 1; i <= sounding.NumPoints; ++i) {
    const std::string& row = lines[at + 8 + static_cast<std::size_t>(i)];
    const std::string point = std::to_string(i);
    EXPECT_EQ(numberAt(row, 6 - static_cast<int>(point.size())), i);
    expectPrinted(row, schlumberger ? 8 : 12, sounding.TIME(i, 1), "abscissa of point " + point);
    expectPrinted(row, 28, sounding.VOLTS(i, 1), "datum of point " + point);
    expectPrinted(row, 40, response.SVOLT(i, 1), "synthetic of point " + point);
    const bool masked = isTrue(sounding.LMASK(i, 1));
    EXPECT_EQ(row[5], masked ? '*' : ' ') << "mask of point " << point;
    anyMasked = anyMasked || masked;
  }
  const std::size_t legend = at + 9 + static_cast<std::size_t>(sounding.NumPoints);
  EXPECT_NE(lines[legend].find(anyMasked ? "INDICATES MASKED DATA POINT" : "NO DATA ARE MASKED"), std::string::npos);
  ASSERT_EQ(lines[legend + 2], std::string(36, ' ') + "Layered Model:");
  ASSERT_EQ(sounding.PropsPerLayer, 1);
  const int nl = sounding.NumLayers;
  ASSERT_LT(legend + 6 + static_cast<std::size_t>(nl), lines.size());
  for (int a = 1; a <= nl; ++a) {
    const std::string& row = lines[legend + 6 + static_cast<std::size_t>(a)];
    EXPECT_EQ(numberAt(row, 8 - (a >= 10 ? 1 : 0)), a);
    expectPrinted(row, 16, sounding.PAR(a), "resistivity of layer " + std::to_string(a));
    if (a < nl) expectPrinted(row, 28, sounding.PAR(nl + a), "thickness of layer " + std::to_string(a));
  }
}

// The lines at which the soundings' sections begin, in the file's order.
std::vector<std::string> headedNames(const std::vector<std::string>& lines, const SoundingDatabase& database) {
  std::vector<std::string> names;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    for (int s = 1; s <= database.NumSoundings; ++s) {
      const std::string name = database.Soundings(s).SoundingName.str();
      if (lines[k] == nameLine(name) && lines[k + 1].find(database.Soundings(s).DataType.trimmed()) != std::string::npos) {
        names.push_back(name);
      }
    }
  }
  return names;
}

class PrinterListingSession : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session.start());
    databaseBytes = testing_support::fileContent(session.folder() / "EXAMPLES.OVP");
  }
  // Answers the Export Selection dialog with OK (every listing item ticked) and the file dialog
  // with the file, then gives the command.
  std::vector<std::string> listFrom(int window, bool throughMenu, const std::string& file) {
    session.dialogs.next().press(kDialogButtonOk);
    files.chooseFiles({(session.folder() / file).string()});
    if (throughMenu) {
      EXPECT_TRUE(session.choose(kPrinterListing, window));
    } else {
      session.command(kPrinterListing, window);
    }
    EXPECT_EQ(session.dialogsShown().back(), kExportSelectionDialog);
    EXPECT_TRUE(session.boxTexts().empty());
    EXPECT_EQ(testing_support::fileContent(session.folder() / "EXAMPLES.OVP"), databaseBytes);
    return linesOf(testing_support::fileContent(session.folder() / file));
  }

  const fs::path examples = testing_support::exampleDatabaseFile();  // before the session moves to its folder
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  StandardDialogScript files;
  std::string databaseBytes;
};

TEST_F(PrinterListingSession, TheRootWindowListsEverySoundingOfTheDatabase) {
  Shell& shell = session.shell();
  const bool saved = shell.Database.Saved;
  const std::vector<std::string> lines = listFrom(kRootWindow, true, "ALL.TXT");
  ASSERT_EQ(shell.Database.NumSoundings, 7);
  std::vector<std::string> expected;
  for (int k = 1; k <= 7; ++k) expected.push_back(shell.Database.Soundings(k).SoundingName.str());
  EXPECT_EQ(headedNames(lines, shell.Database), expected);
  std::size_t at = 0;
  for (int k = 1; k <= 7; ++k) {
    const SoundingRecord& sounding = shell.Database.Soundings(k);
    while (at < lines.size() && lines[at] != nameLine(sounding.SoundingName.str())) ++at;
    expectSection(lines, at, sounding, sounding);
  }
  EXPECT_EQ(shell.Database.Saved, saved) << "listing changes nothing";
  EXPECT_EQ(files.shown().at(0).title, "Printer Listing Text File");
}

TEST_F(PrinterListingSession, TheSoundingWindowListsItsSoundingAndTheProfileWindowItsPositions) {
  Shell& shell = session.shell();
  const StateCommon& common = stateCommon();
  ASSERT_GT(common.ProfileWindow, 0);
  const ProfileRecord& profile = shell.Database.Profiles(common.OpenProfile);
  std::vector<std::string> order;
  for (int k = 1; k <= positionCount(profile); ++k) {
    order.push_back(shell.Database.Soundings(profile.DatabaseIndex(k)).SoundingName.str());
  }
  EXPECT_EQ(headedNames(listFrom(common.ProfileWindow, false, "PROFILE.TXT"), shell.Database), order);

  // The sounding window: Calculate > Forward, then the listing of its sounding shows that response,
  // the one a forward run of its model on a copy gives.
  session.key(testing_support::kKeyRight, common.ProfileWindow);
  ASSERT_GT(common.SoundingWindow, 0);
  const std::string open = shell.WorkSounding.SoundingName.str();
  EXPECT_TRUE(session.choose(testing_support::kForwardCommand, common.SoundingWindow));
  SoundingRecord forward = shell.WorkSounding;
  CalcForward(forward, solverContext(shell.Calculation));
  const std::vector<std::string> lines = listFrom(common.SoundingWindow, true, "ONE.TXT");
  EXPECT_EQ(headedNames(lines, shell.Database), std::vector<std::string>{open});
  expectSection(lines, 0, shell.WorkSounding, forward);
}

TEST_F(PrinterListingSession, CancelledDialogsWriteNothingAndSayNothing) {
  session.dialogs.next().press(kDialogButtonCancel);
  EXPECT_TRUE(session.choose(kPrinterListing, kRootWindow));
  EXPECT_TRUE(files.shown().empty()) << "no file asked for";
  // Every listing item unticked: nothing to list, though the graphic (a print setting) is on.
  session.dialogs.next().press(1051).press(1052).press(1053).press(1054).press(1055).press(kDialogButtonOk);
  EXPECT_TRUE(session.choose(kPrinterListing, kRootWindow));
  EXPECT_TRUE(files.shown().empty()) << "no file asked for";
  EXPECT_EQ(session.dialogsShown(), (std::vector<int>{kExportSelectionDialog, kExportSelectionDialog}));
  // Ticked again, and the file dialog cancelled.
  session.dialogs.next().press(1051).press(1052).press(1053).press(1054).press(1055).press(kDialogButtonOk);
  files.cancelFileDialog();
  EXPECT_TRUE(session.choose(kPrinterListing, kRootWindow));
  EXPECT_EQ(files.shown().size(), 1u);
  EXPECT_TRUE(session.boxTexts().empty());
  std::vector<fs::path> texts;
  for (const fs::directory_entry& entry : fs::directory_iterator(session.folder())) {
    if (entry.path().extension() == ".TXT") texts.push_back(entry.path());
  }
  EXPECT_TRUE(texts.empty());
}

}  // namespace
}  // namespace orva
