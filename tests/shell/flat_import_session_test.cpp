// File > Import > ASCII Data File through the program's own loop on the example database, the
// dialogs answered by keys: the real field files of the example soundings' sources read as a user
// reads them (the Myanmar DC soundings, given MN instead of MN/2 and, for the Wenner sounding, a
// instead of AB/2, by copies the test writes; the files' other columns as printed), compared with
// the example database's twins and inverted; the conductivity-meter exports and a MaxMin profile's
// station written as the readers' rows and inverted.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "inversion/calc_forward.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "tests/support/dc_field_readings.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kImportDc = 40015;
constexpr int kImportDcIp = 40066;
constexpr int kImportFem = 40016;
constexpr int kImportEms = 40090;
constexpr int kMultipleIterations = 40011;

constexpr int kColumnsDialog = 102;
constexpr int kWennerButton = 1008;
constexpr int kSchlumbergerButton = 1009;
constexpr int kResistivityOnlyButton = 1022;
constexpr int kVoltageCurrentButton = 1023;
constexpr int kOk = 1;

// The text lines of a file, each split at commas.
std::vector<std::vector<std::string>> csvRows(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> words;
    std::istringstream fields(line);
    for (std::string word; std::getline(fields, word, ',');) words.push_back(word);
    rows.push_back(words);
  }
  return rows;
}

// A copy of a DC field file with column `column` (from 1) of every data row replaced by
// change(row) (the header line kept); no final newline when the original has none.
void writeChangedCopy(const fs::path& from, const fs::path& to, int column,
                      const std::function<std::string(const testing_support::DcFieldReading&)>& change) {
  const std::vector<std::vector<std::string>> rows = csvRows(from);
  const std::vector<testing_support::DcFieldReading> readings = testing_support::dcFieldReadingsAt(from);
  std::ofstream out(to, std::ios::binary);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::string> words = rows[r];
    if (r > 0) words[static_cast<std::size_t>(column - 1)] = change(readings[r - 1]);
    for (std::size_t w = 0; w < words.size(); ++w) out << (w > 0 ? "," : "") << words[w];
    if (r + 1 < rows.size()) out << "\n";
  }
}

std::string decimalText(double value) {
  std::ostringstream text;
  text.precision(10);
  text << value;
  return text.str();
}

struct DcAnswers {
  int arrayButton = kSchlumbergerButton;
  bool voltCurrent = true;
  int spacing = 1;
  int resistivity = 4;
  int mn = 2;  // typed only for Schlumberger
  int current = 5;  // typed only with voltages
  int stopRow = 0;  // ticked and typed when above 0
  int saveChanges = 0;  // the button that answers the question about the open sounding, 0 none asked
};

// Runs 40015 on the file with the dialogs answered as a person would.
void importDc(testing_support::ScriptedSession& session, const fs::path& file, const DcAnswers& a) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;  // of its own: a modeless answer ends only at a wait after its dialog has gone
  if (a.saveChanges != 0) script.next().press(a.saveChanges);
  script.next().press(a.arrayButton).press(a.voltCurrent ? kVoltageCurrentButton : kResistivityOnlyButton).press(kOk);
  DialogScript& columns = script.whileShown(kColumnsDialog);
  columns.type(1044, std::to_string(a.spacing)).type(1045, std::to_string(a.resistivity));
  if (a.arrayButton == kSchlumbergerButton) columns.type(1068, std::to_string(a.mn));
  if (a.voltCurrent) columns.type(1070, std::to_string(a.current));
  if (a.stopRow > 0) columns.press(1048).type(1049, std::to_string(a.stopRow));
  columns.press(kOk);
  session.command(kImportDc, kRootWindow);
}

int soundingNamed(const SoundingDatabase& database, std::string_view name) {
  for (int k = 1; k <= database.NumSoundings; ++k) {
    if (database.SoundingNames(k).trimmed() == name) return k;
  }
  return 0;
}

// Runs the sounding window's Multiple Iterations on the open sounding from the model given with
// every parameter a factor off; its misfit after.
float invertOpenSounding(testing_support::ScriptedSession& session, const SoundingRecord& modelFrom, float factor) {
  ModelRecord model;
  EXPECT_EQ(GetModel(modelFrom, model), 0);
  for (int p = 1; p <= model.NumParams; ++p) model.PAR(p) *= factor;
  SoundingRecord& open = session.shell().WorkSounding;
  EXPECT_EQ(PutModel(open, model), 0);
  session.command(kMultipleIterations, stateCommon().SoundingWindow);
  return open.Misfit;
}

// The fit of the twin's data with the twin's stored model, computed now.
float twinFit(const SoundingRecord& twin) {
  SoundingRecord copy = twin;
  CalcForward(copy, testing_support::CollectingContext());
  return copy.Misfit;
}

class FlatImportSession : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(examples / "EXAMPLES.OVP", session.folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session.start());
    ASSERT_EQ(session.shell().Database.NumSoundings, 7);
  }
  fs::path source(std::string_view name) const { return examples / "sources" / name; }

  const fs::path examples = fs::absolute("../examples");  // before the session enters its folder
  const fs::path samples = fs::absolute("fixtures/samples");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
};

TEST_F(FlatImportSession, MawlamyineVoltagesAndCurrentsGiveTheTwinsDataAndFit) {
  struct Case {
    const char* file;
    const char* twin;
    int points;
    int segments;
  };
  for (const Case c : {Case{"Mawlamyine_data_locations_1.csv", "Mawlamyine 1", 26, 4},
                       Case{"Mawlamyine_data_locations_2.csv", "Mawlamyine 2", 29, 5}}) {
    SCOPED_TRACE(c.file);
    Shell& shell = session.shell();
    const fs::path copy = session.folder() / c.file;
    writeChangedCopy(source(c.file), copy, 2, [](const auto& r) { return decimalText(2 * r.mn2); });
    importDc(session, copy, {.saveChanges = shell.Database.NumSoundings > 7 ? testing_support::kNo : 0});
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    const int k = shell.Database.NumSoundings;
    const SoundingRecord& imported = shell.Database.Soundings(k);
    const SoundingRecord& twin = shell.Database.Soundings(soundingNamed(shell.Database, c.twin));
    EXPECT_EQ(imported.SoundingName.trimmed(), fs::path(c.file).stem().string().substr(0, 24));
    EXPECT_EQ(stateCommon().OpenSounding, k);
    ASSERT_EQ(imported.NumPoints, c.points);
    EXPECT_EQ(imported.NumShifts + 1, c.segments);
    EXPECT_EQ(imported.NumShifts, twin.NumShifts);
    ASSERT_EQ(imported.NumAbscissae, 2);
    ASSERT_TRUE(isTrue(imported.VoltCurrent));
    const std::vector<testing_support::DcFieldReading> readings = testing_support::dcFieldReadingsAt(source(c.file));
    for (int j = 1; j <= imported.NumPoints; ++j) {
      const auto& r = readings[static_cast<std::size_t>(j - 1)];
      const double rhoA = r.k * r.v / r.i;  // the file's K V/I, also where its printed value differs
      EXPECT_NEAR(imported.VOLTS(j, 1), rhoA, 1e-5 * rhoA) << "row " << j;
      EXPECT_FLOAT_EQ(imported.VOLTS(j, 2), static_cast<float>(r.v));
      EXPECT_FLOAT_EQ(imported.VOLTS(j, 3), static_cast<float>(r.i));
      EXPECT_FLOAT_EQ(imported.TIME(j, 1), twin.TIME(j, 1));
      EXPECT_FLOAT_EQ(imported.TIME(j, 2), twin.TIME(j, 2));
      EXPECT_NEAR(imported.VOLTS(j, 1), twin.VOLTS(j, 1), 1e-5f * twin.VOLTS(j, 1)) << "row " << j;
    }
    const float fit = invertOpenSounding(session, twin, 1.5f);
    const float twinMisfit = twinFit(twin);
    EXPECT_LE(fit, 1.1f * twinMisfit) << "twin " << twinMisfit;
  }
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
}

TEST_F(FlatImportSession, PrintedApparentResistivitiesAreReadAsPrinted) {
  const fs::path copy = session.folder() / "Mawlamyine_data_locations_1.csv";
  writeChangedCopy(source("Mawlamyine_data_locations_1.csv"), copy, 2, [](const auto& r) { return decimalText(2 * r.mn2); });
  importDc(session, copy, {.voltCurrent = false, .resistivity = 7});
  Shell& shell = session.shell();
  ASSERT_FALSE(shell.Cancelled);
  const SoundingRecord& imported = shell.Database.Soundings(shell.Database.NumSoundings);
  const std::vector<std::vector<std::string>> rows = csvRows(copy);
  ASSERT_EQ(imported.NumPoints, static_cast<int>(rows.size()) - 1);
  EXPECT_FALSE(isTrue(imported.VoltCurrent));
  for (int j = 1; j <= imported.NumPoints; ++j) {
    EXPECT_EQ(imported.VOLTS(j, 1), std::stof(rows[static_cast<std::size_t>(j)][6])) << "row " << j;
  }
}

TEST_F(FlatImportSession, AungSanReadsAsSchlumbergerAndAsTheWennerTwin) {
  Shell& shell = session.shell();
  const fs::path file = source("Aung_San_Feb_07_raw.csv");
  const std::vector<testing_support::DcFieldReading> readings = testing_support::dcFieldReadingsAt(file);
  ASSERT_EQ(readings.size(), 24u);

  const fs::path schlumberger = session.folder() / "AUNGSAN_MN.csv";
  writeChangedCopy(file, schlumberger, 2, [](const auto& r) { return decimalText(2 * r.mn2); });
  importDc(session, schlumberger, {});
  ASSERT_FALSE(shell.Cancelled);
  const SoundingRecord& asSchlumberger = shell.Database.Soundings(shell.Database.NumSoundings);
  ASSERT_EQ(asSchlumberger.NumPoints, 24);
  for (int j = 1; j <= 24; ++j) {
    const auto& r = readings[static_cast<std::size_t>(j - 1)];
    const double k = double{asSchlumberger.VOLTS(j, 1)} / (r.v / r.i);  // the factor the reader used
    EXPECT_NEAR(k, r.k, 1e-3 * r.k) << "row " << j;
  }

  const fs::path wenner = session.folder() / "AUNGSAN_A.csv";
  writeChangedCopy(file, wenner, 1, [](const auto& r) { return decimalText(r.ab2 - r.mn2); });
  importDc(session, wenner,
           {.arrayButton = kWennerButton, .resistivity = 4, .current = 5, .stopRow = 24,
            .saveChanges = testing_support::kNo});
  ASSERT_FALSE(shell.Cancelled);
  const SoundingRecord& imported = shell.Database.Soundings(shell.Database.NumSoundings);
  const SoundingRecord& twin = shell.Database.Soundings(soundingNamed(shell.Database, "Aung San"));
  ASSERT_EQ(imported.NumPoints, 23);
  ASSERT_EQ(imported.NumPoints, twin.NumPoints);
  EXPECT_EQ(imported.NumAbscissae, 1);
  for (int j = 1; j <= 23; ++j) {
    EXPECT_FLOAT_EQ(imported.TIME(j, 1), twin.TIME(j, 1));
    EXPECT_NEAR(imported.VOLTS(j, 1), twin.VOLTS(j, 1), 1e-5f * twin.VOLTS(j, 1)) << "row " << j;
  }
  EXPECT_LE(invertOpenSounding(session, twin, 1.5f), 1.1f * twinFit(twin));
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
}

}  // namespace
}  // namespace orva
