// The listing of MET10 (a lake TEM sounding of the example database, its E/I values from 0.47 down
// to 4e-6 V/A, so that one column holds both number forms) holds each value's own number text:
// F12.5 left-justified, cut to 8 characters from 100 up, with the blanks of its length (9 characters
// from 1, 10 from 0.1, 11 from 0.01, 12 from 0.001); 1PE12.3 with its leading blanks where F12.5 has
// no room or the value is not 0 and below 0.001. The expected texts are written here by that rule
// with the C library's own formatting. File > Export > Printer Listing: the data table and both
// model tables, line by line; File > Print: the data rows of the printed pages, read back by
// pdftotext, word by word.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/sounding_record.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/printed_table_rows.h"
#include "tests/shell/program_file_run.h"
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

using testing_support::kPrint;
using testing_support::kPrinterListing;
constexpr int kMet10 = 6;

// F12.5, and 1PE12.3 (one digit before the point), as the C library writes them.
std::string fixedForm(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%12.5f", value);
  return text;
}
std::string exponentForm(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%12.3E", value);
  return text;
}

// The number text of a value as it is placed: F12.5, or 1PE12.3 (12 characters, leading blanks
// kept) when F12.5 overflows its 12 characters or the value is not 0 and below 0.001 in size;
// the fixed form shifted left and placed with 8 characters for 0 and from 100 up (the F12.5 text
// 9 characters or more, 10 for a negative value), else 9 from 1, 10 from 0.1, 11 from 0.01 and 12
// from 0.001, blanks after the digits included.
std::string numberText(float value) {
  const double v = value;
  const std::string exponent = exponentForm(v);
  const std::string fixed = fixedForm(v);
  if (fixed.size() > 12) return exponent;
  std::string text = fixed.substr(fixed.find_first_not_of(' '));
  const std::size_t digits = text.size();
  text.resize(15, ' ');
  const double size = std::fabs(v);
  if (value == 0.0f || digits >= (value < 0.0f ? 10u : 9u)) return text.substr(0, 8);
  if (size < 0.001) return exponent;
  if (size >= 1.0) return text.substr(0, 9);
  if (size >= 0.1) return text.substr(0, 10);
  if (size >= 0.01) return text.substr(0, 11);
  return text.substr(0, 12);
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A text line composed as the listing composes it: each text from its column on, a later one over
// an earlier one; written without trailing blanks.
class Line {
 public:
  // Left-justified at page position x (inches): from column NINT(12.5 x).
  Line& left(double x, std::string_view text) { return at(static_cast<int>(std::lround(12.5 * x)), text); }
  // Centred at x: from column NINT(12.5 x) - length div 2.
  Line& centred(double x, std::string_view text) {
    return at(static_cast<int>(std::lround(12.5 * x)) - static_cast<int>(text.size()) / 2, text);
  }
  Line& at(int column, std::string_view text) {
    line_.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return *this;
  }
  std::string written() const { return line_.substr(0, line_.find_last_not_of(' ') + 1); }  // npos + 1 is 0

 private:
  std::string line_ = std::string(120, ' ');
};

// I3.
std::string pointNumber(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", i);
  return text;
}

float percent(float data, float synthetic) {
  const double d = data;
  return static_cast<float>((d - static_cast<double>(synthetic)) * 100.0 / d);
}

// The data table's row of point i of a land-TEM sounding listed as stored: the point number at 0.3,
// the time at 0.95, the datum at 2.2, the layered synthetic at 3.2 and their difference in percent at
// 4.3, the smooth synthetic at 5.5 and its difference at 6.6, the mask mark ending in column 6.
// Also the row's texts in their order, without blanks, as the page shows them.
struct DataRow {
  std::string line;
  std::vector<std::string> words;
};

DataRow dataRow(const SoundingRecord& s, const SoundingRecord& twin, int i) {
  const float datum = s.VOLTS(i, 1);
  std::vector<std::string> texts{pointNumber(i), numberText(s.TIME(i, 1)), numberText(datum)};
  Line line;
  line.centred(0.3, texts[0]).left(0.95, texts[1]).left(2.2, texts[2]);
  if (isTrue(s.ResponseValid)) {
    texts.push_back(numberText(s.SVOLT(i, 1)));
    texts.push_back(numberText(percent(datum, s.SVOLT(i, 1))));
    line.left(3.2, texts[3]).left(4.3, texts[4]);
  }
  if (isTrue(twin.ResponseValid)) {
    texts.push_back(numberText(twin.SVOLT(i, 1)));
    texts.push_back(numberText(percent(datum, twin.SVOLT(i, 1))));
    line.left(5.5, texts[texts.size() - 2]).left(6.6, texts.back());
  }
  if (isTrue(s.LMASK(i, 1))) line.at(6, "*");
  DataRow row{line.written(), {}};
  for (const std::string& text : texts) row.words.push_back(trimmed(text));
  return row;
}

// The one-property model table's lines: the surface elevation at 4.25, then per layer the layer
// number (I3) centred at 0.55, the resistivity at 1.25 with "*" centred at 2.0 when fixed, and above
// the half-space the thickness at 2.25, the depth of the layer's bottom at 3.25, "*" centred at 3.0
// (4.0 under the depths flag) when the boundary is fixed, the elevation of the bottom at 4.25, the
// longitudinal conductance t / rho at 5.25 and the transverse resistance t rho at 6.2 (metres).
std::vector<std::string> modelRows(const SoundingRecord& s) {
  const int nl = s.NumLayers;
  const bool depths = isTrue(s.UseDepths);
  std::vector<std::string> lines{Line().left(4.25, numberText(s.Elevation)).written()};
  float depth = 0.0f;
  float elevation = s.Elevation;
  for (int a = 1; a <= nl; ++a) {
    Line line;
    line.centred(0.55, pointNumber(a)).left(1.25, numberText(s.PAR(a)));
    if (isTrue(s.LFIX(a))) line.centred(2.0, "*");
    if (a < nl) {
      const int boundary = nl + a;
      const float t = depths && a > 1 ? s.PAR(boundary) - s.PAR(boundary - 1) : s.PAR(boundary);
      depth = depths ? s.PAR(boundary) : depth + t;
      elevation -= t;
      line.left(2.25, numberText(t)).left(3.25, numberText(depth));
      if (isTrue(s.LFIX(boundary))) line.centred(depths ? 4.0 : 3.0, "*");
      line.left(4.25, numberText(elevation)).left(5.25, numberText(t / s.PAR(a))).left(6.2, numberText(t * s.PAR(a)));
    }
    lines.push_back(line.written());
  }
  return lines;
}

// The indexes of the lines that hold the text, in order.
std::vector<std::size_t> linesHolding(const std::vector<std::string>& lines, std::string_view text) {
  std::vector<std::size_t> found;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].find(text) != std::string::npos) found.push_back(k);
  }
  return found;
}

// The rows of the printed data table, each row's words without its point number.
std::vector<std::vector<std::string>> printedRowWords(const fs::path& pdf) {
  std::vector<std::vector<std::string>> rows;
  for (const std::vector<testing_support::RowWord>& row : testing_support::dataRows(testing_support::pdfLines(pdf))) {
    std::vector<std::string>& words = rows.emplace_back();
    for (const testing_support::RowWord& word : row) words.push_back(word.text);
  }
  return rows;
}

class ListingNumberTextsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession(kMet10);
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(sounding().SoundingName.trimmed(), "MET10");
    ASSERT_EQ(sounding().NumComponents, 1);
    stateCommon().LRHOAExport = false;  // the land-TEM values listed as stored
  }
  int window() const { return stateCommon().SoundingWindow; }
  const SoundingRecord& sounding() { return session_->shell().WorkSounding; }
  const SoundingRecord& twin() { return session_->shell().WorkTwin; }

  // MET10's values need both forms in the data columns.
  void expectBothFormsIn(const std::vector<std::string>& rows) {
    const auto holds = [&](const char* form) {
      return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return std::regex_search(row, std::regex(form)); });
    };
    EXPECT_TRUE(holds(R"(^.{27}0\.0)")) << "a datum in the fixed form";
    EXPECT_TRUE(holds(R"(^.{27}   \d\.\d{3}E-0\d)")) << "a datum in the exponent form";
  }

  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ListingNumberTextsSession, Met10sExportedListingHoldsEachValuesOwnNumberText) {
  SettingsCommon& settings = settingsCommon();
  settings.LPDATA = settings.LPMODEL = settings.LPMODELS = true;
  settings.LPBOUND = settings.LPRESOLV = false;
  session_->dialogs.next().press(kDialogButtonOk);  // Export Selection
  StandardDialogScript files;
  files.chooseFiles({(session_->folder() / "MET10.TXT").string()});
  ASSERT_TRUE(session_->choose(kPrinterListing, window()));
  const std::vector<std::string> lines = testing_support::logLines(testing_support::fileContent(session_->folder() / "MET10.TXT"));

  const SoundingRecord& s = sounding();
  ASSERT_TRUE(isTrue(s.ResponseValid));
  const std::vector<std::size_t> legend = linesHolding(lines, "MASKED");
  ASSERT_EQ(legend.size(), 1u);
  const int n = s.NumPoints;
  ASSERT_GE(legend[0], static_cast<std::size_t>(n));
  std::vector<std::string> rows(lines.begin() + static_cast<long>(legend[0]) - n, lines.begin() + static_cast<long>(legend[0]));
  for (int i = 1; i <= n; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i - 1)], dataRow(s, twin(), i).line) << "point " << i;
  expectBothFormsIn(rows);

  // The layered model, then the smooth model: the surface line and the layers end on their note.
  ASSERT_EQ(s.PropsPerLayer, 1);
  ASSERT_EQ(s.LengthUnit.trimmed().find("feet"), std::string_view::npos);
  ASSERT_EQ(s.RhoUnit.trimmed().find("feet"), std::string_view::npos);
  std::vector<const SoundingRecord*> models{&s};
  if (isTrue(twin().ResponseValid)) models.push_back(&twin());
  std::vector<std::size_t> notes = linesHolding(lines, "INDICATES FIXED PARAMETER");
  const std::vector<std::size_t> free = linesHolding(lines, "ALL PARAMETERS ARE FREE");
  notes.insert(notes.end(), free.begin(), free.end());
  std::sort(notes.begin(), notes.end());
  ASSERT_EQ(notes.size(), models.size());
  for (std::size_t m = 0; m < models.size(); ++m) {
    SCOPED_TRACE(m == 0 ? "layered model" : "smooth model");
    const std::vector<std::string> expected = modelRows(*models[m]);
    ASSERT_GE(notes[m], expected.size());
    const std::vector<std::string> listed(lines.begin() + static_cast<long>(notes[m] - expected.size()),
                                          lines.begin() + static_cast<long>(notes[m]));
    EXPECT_EQ(listed, expected);
  }
}

TEST_F(ListingNumberTextsSession, Met10sPrintedDataRowsHoldEachValuesOwnNumberText) {
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = settings.LPDATA = true;
  settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  session_->dialogs.next().press(kDialogButtonOk);  // Print Selection
  session_->dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kPrint, window()));
  ASSERT_FALSE(printedPdfFile().empty());
  const std::vector<std::vector<std::string>> rows = printedRowWords(session_->folder() / printedPdfFile());
  ASSERT_EQ(static_cast<int>(rows.size()), sounding().NumPoints);
  for (int i = 1; i <= sounding().NumPoints; ++i) {
    std::vector<std::string> values = dataRow(sounding(), twin(), i).words;
    values.erase(values.begin());  // the point number
    EXPECT_EQ(rows[static_cast<std::size_t>(i - 1)], values) << "point " << i;
  }
}

}  // namespace
}  // namespace orva
