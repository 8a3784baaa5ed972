// File > Import > ASCII Data File through the program's own loop on the example database, the
// dialogs answered by keys: the real field files of the example soundings' sources read as a user
// reads them (the Myanmar DC soundings, given MN instead of MN/2 and, for the Wenner sounding, a
// instead of AB/2, by copies the test writes; the files' other columns as printed), compared with
// the example database's twins and inverted; the conductivity-meter exports and a MaxMin profile's
// station written as the readers' rows and inverted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/model_record.h"
#include "data/parameter_arrays.h"
#include "base/no_value.h"
#include "data/state_common.h"
#include "inversion/calc_forward.h"
#include "shell/shell.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "tests/support/dc_field_readings.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::kImportDcIp;
using testing_support::kImportFem;
using testing_support::kImportEms;

using testing_support::DcAnswers;
using testing_support::importDc;
using testing_support::kSchlumbergerButton;
using testing_support::kWennerButton;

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

// Runs the sounding window's Multiple Iterations on the open sounding from the model given with
// every parameter a factor off; its misfit after.
float invertOpenSounding(testing_support::ScriptedSession& session, const SoundingRecord& modelFrom, float factor) {
  ModelRecord model;
  EXPECT_EQ(GetModel(modelFrom, model), 0);
  for (int p = 1; p <= model.NumParams; ++p) model.PAR(p) *= factor;
  SoundingRecord& open = session.shell().WorkSounding;
  EXPECT_EQ(PutModel(open, model), 0);
  session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  return open.Misfit;
}

using testing_support::soundingNamed;

// The fit of the twin's data with the twin's stored model, computed now.
float twinFit(const SoundingRecord& twin) { return testing_support::fitNow(twin); }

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

TEST_F(FlatImportSession, NamesCutToTheFieldAreNumberedWhereTheyWouldMeetAnotherAndOthersAreKept) {
  Shell& shell = session.shell();
  struct Case {
    const char* file;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"Mawlamyine_data_locations_1.csv", "Mawlamyine_data_location"},
      {"Mawlamyine_data_locations_2.csv", "Mawlamyine_data_locati-2"},
      {"Mawlamyine_data_locations_3.csv", "Mawlamyine_data_locati-3"},
      {"Mawlamyine_data_locations_1.csv", "Mawlamyine_data_locati-4"},  // the same file again
      {"Mawlamyine_1.csv", "Mawlamyine_1"},  // not cut: kept, as it always was
      {"Mawlamyine_1.csv", "Mawlamyine_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path copy = session.folder() / c.file;
    if (!fs::exists(copy)) fs::copy_file(source("Mawlamyine_data_locations_1.csv"), copy);
    importDc(session, copy, {.saveChanges = shell.Database.NumSoundings > 7 ? testing_support::kNo : 0});
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    EXPECT_EQ(shell.Database.Soundings(shell.Database.NumSoundings).SoundingName.trimmed(), c.name);
    EXPECT_EQ(shell.Database.SoundingNames(shell.Database.NumSoundings).trimmed(), c.name);
    EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), c.name);
  }
  EXPECT_EQ(shell.Database.NumSoundings, 7 + static_cast<int>(cases.size()));
}

TEST_F(FlatImportSession, MawlamyineVoltagesAndCurrentsGiveTheTwinsDataAndFit) {
  struct Case {
    const char* file;
    const char* twin;
    int points;
    int segments;
    const char* name;  // the file's name cut to the field, numbered where it meets the first's
  };
  for (const Case c : {Case{"Mawlamyine_data_locations_1.csv", "Mawlamyine 1", 26, 4, "Mawlamyine_data_location"},
                       Case{"Mawlamyine_data_locations_2.csv", "Mawlamyine 2", 29, 5, "Mawlamyine_data_locati-2"}}) {
    SCOPED_TRACE(c.file);
    Shell& shell = session.shell();
    const fs::path copy = session.folder() / c.file;
    writeChangedCopy(source(c.file), copy, 2, [](const auto& r) { return decimalText(2 * r.mn2); });
    importDc(session, copy, {.saveChanges = shell.Database.NumSoundings > 7 ? testing_support::kNo : 0});
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    const int k = shell.Database.NumSoundings;
    const SoundingRecord& imported = shell.Database.Soundings(k);
    const SoundingRecord& twin = shell.Database.Soundings(soundingNamed(shell.Database, c.twin));
    EXPECT_EQ(imported.SoundingName.trimmed(), c.name);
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

// One reading of a coil instrument as the readers' rows hold it.
struct CoilRow {
  double frequency;  // Hz
  double spacing;    // m
  double height;     // m
  double hmd;        // VCP coils: horizontal magnetic dipoles (mS/m)
  double vmd;        // HCP coils: vertical magnetic dipoles (mS/m)
};

// The words of line `line` (from 1) of a text file, split at commas or tabs.
std::vector<std::string> wordsOfLine(const fs::path& file, int line) {
  std::ifstream in(file);
  std::string text;
  for (int n = 1; n <= line; ++n) std::getline(in, text);
  std::replace(text.begin(), text.end(), '\t', ',');
  std::vector<std::string> words;
  std::istringstream fields(text);
  for (std::string word; std::getline(fields, word, ',');) words.push_back(word);
  return words;
}

// The rows as the test writes them: frequency, spacing, height, HMD, VMD (a reading the
// instrument did not take written as 0 and given no column).
void writeCoilRows(const fs::path& file, const std::vector<CoilRow>& rows) {
  std::ofstream out(file);
  out << "freq spacing height hmd vmd\n";
  for (const CoilRow& r : rows) {
    out << decimalText(r.frequency) << ' ' << decimalText(r.spacing) << ' ' << decimalText(r.height) << ' '
        << decimalText(r.hmd) << ' ' << decimalText(r.vmd) << '\n';
  }
}

// A layered model of conductivities (mS/m; for coils, resistivities otherwise) and thicknesses.
void putModel(SoundingRecord& s, const std::vector<float>& layers, const std::vector<float>& thicknesses) {
  ModelRecord model;
  const int n = static_cast<int>(layers.size());
  ASSERT_TRUE(allocateParameterArrays(model, 2 * n - 1));
  model.NumLayers = n;
  model.PropsPerLayer = 1;
  model.NumParams = 2 * n - 1;
  for (int j = 1; j <= n; ++j) model.PAR(j) = layers[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j < n; ++j) model.PAR(n + j) = thicknesses[static_cast<std::size_t>(j - 1)];
  ASSERT_EQ(PutModel(s, model), 0);
}

TEST_F(FlatImportSession, ConductivityMeterStationsInvertToTheirApparentConductivities) {
  struct Case {
    const char* name;
    std::vector<CoilRow> rows;
    int hmdColumn, vmdColumn, mode;
  };
  // The Explorer carried 1 m above the ground gives ECa calibrated to the ground (the instrument's
  // own calibration): its readings are those of coils on the ground, height 0.
  const auto explorer = [&](const char* file, int line, int first) {
    const std::vector<std::string> w = wordsOfLine(samples / file, line);
    std::vector<CoilRow> rows;
    const double spacings[] = {1.48, 2.82, 4.49};
    for (int c = 0; c < 3; ++c) {
      rows.push_back({10000, spacings[c], 0, std::stod(w[static_cast<std::size_t>(first + c)]),
                      std::stod(w[static_cast<std::size_t>(first + 3 + c)])});
    }
    return rows;
  };
  const auto miniExplorer = [&](const char* file, bool hcp) {
    const std::vector<std::string> w = wordsOfLine(samples / file, 2);
    std::vector<CoilRow> rows;
    const double spacings[] = {0.32, 0.71, 1.18};
    for (int c = 0; c < 3; ++c) {
      const double eca = std::stod(w[static_cast<std::size_t>(2 + 3 * c)]);
      rows.push_back({30000, spacings[c], 0, hcp ? 0 : eca, hcp ? eca : 0});
    }
    return rows;
  };
  const Case cases[] = {{"expl-transect", explorer("expl-transect.csv", 2, 2), 4, 5, 1},
                        {"eca_raw", explorer("eca_raw.csv", 2, 1), 4, 5, 1},
                        {"coverCropHi", miniExplorer("coverCropHi.dat", true), 0, 5, 3},
                        {"coverCropLo", miniExplorer("coverCropLo.dat", false), 4, 0, 2}};
  Shell& shell = session.shell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = session.folder() / (std::string(c.name) + ".txt");
    writeCoilRows(file, c.rows);
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    if (shell.Database.NumSoundings > 7) script.next().press(testing_support::kNo);
    script.whileShown(170)
        .type(1133, "1")
        .type(1044, "2")
        .type(1245, "3")
        .type(1244, std::to_string(c.hmdColumn))
        .type(1135, std::to_string(c.vmdColumn))
        .press(kDialogButtonOk);
    session.command(kImportEms, kRootWindow);
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    const SoundingRecord& imported = shell.Database.Soundings(shell.Database.NumSoundings);
    EXPECT_EQ(imported.DataType, DataTypeName(kEmConductivityData));
    EXPECT_EQ(imported.SoundingMode, c.mode);
    ASSERT_EQ(imported.NumPoints, 3);
    double sum = 0;
    for (int j = 1; j <= 3; ++j) {
      const CoilRow& r = c.rows[static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(imported.TIME(j, 1), static_cast<float>(r.frequency));
      EXPECT_EQ(imported.TIME(j, 2), static_cast<float>(r.spacing));
      EXPECT_EQ(imported.TIME(j, 3), static_cast<float>(r.height));
      EXPECT_EQ(imported.VOLTS(j, 1), c.hmdColumn > 0 ? static_cast<float>(r.hmd) : kMissingValue);
      EXPECT_EQ(imported.VOLTS(j, 2), c.vmdColumn > 0 ? static_cast<float>(r.vmd) : kMissingValue);
      sum += (c.hmdColumn > 0 ? r.hmd : 0) + (c.vmdColumn > 0 ? r.vmd : 0);
    }
    const double meanEca = sum / (c.mode == 1 ? 6 : 3);
    putModel(shell.WorkSounding, {static_cast<float>(1.5 * meanEca), static_cast<float>(1.5 * meanEca)}, {1.0f});
    SoundingRecord start = shell.WorkSounding;
    CalcForward(start, testing_support::CollectingContext());
    session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
    const SoundingRecord& fitted = shell.WorkSounding;
    // The field readings are no exact layered earth (the Explorer's differ by a factor 3 between
    // coil orientations): the fit is within 25 % and the layers within a decade of 1000 / ECa.
    for (int j = 1; j <= 2; ++j) {
      const double resistivity = 1000.0 / double{fitted.PAR(j)};  // ohm-m of the layer
      EXPECT_GT(resistivity, 0.1 * 1000.0 / meanEca) << "layer " << j;
      EXPECT_LT(resistivity, 10.0 * 1000.0 / meanEca) << "layer " << j;
    }
    EXPECT_LT(fitted.Misfit, start.Misfit);
    EXPECT_LT(fitted.Misfit, 25.0f);  // percent
  }
}

// The frequencies of the MaxMin profile (Hz) and the station at Y = 5 m: in-phase and quadrature
// in percent of the primary field, pairs in the order of the frequencies.
constexpr double kMaxMinFrequencies[] = {110, 220, 440, 880, 1760, 3520, 7040, 14080, 28160, 56320};

int signOf(float value) { return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0); }

TEST_F(FlatImportSession, MaxMinStationReadsAsAFrequencySoundingAndInverts) {
  const std::vector<std::string> station = [&] {
    std::ifstream in(samples / "example.xyz");
    for (std::string line; std::getline(in, line);) {
      std::replace(line.begin(), line.end(), '\t', ' ');
      std::istringstream words(line);
      std::string x;
      std::string y;
      words >> x >> y;
      if (y == "5") {
        std::vector<std::string> values;
        for (std::string w; words >> w;) values.push_back(w);
        return values;
      }
    }
    return std::vector<std::string>{};
  }();
  ASSERT_EQ(station.size(), 20u);
  const fs::path file = session.folder() / "MAXMIN_Y5.TXT";
  {
    std::ofstream out(file);
    for (int f = 0; f < 10; ++f) {
      out << decimalText(kMaxMinFrequencies[f]) << '\t' << station[static_cast<std::size_t>(2 * f)] << '\t'
          << station[static_cast<std::size_t>(2 * f + 1)] << "\r\n";
    }
  }
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.whileShown(128).press(1056).press(1120).press(1335).press(1127).type(1125, "50").type(1126, "0").press(kDialogButtonOk);
  script.whileShown(131).type(1133, "1").type(1134, "2").type(1135, "3").press(kDialogButtonOk);
  session.command(kImportFem, kRootWindow);
  Shell& shell = session.shell();
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  const SoundingRecord& imported = shell.Database.Soundings(shell.Database.NumSoundings);
  EXPECT_EQ(imported.DataType, DataTypeName(kHorizontalCoplanar));
  EXPECT_EQ(imported.SoundingName.trimmed(), "MAXMIN_Y5");
  ASSERT_EQ(imported.NumPoints, 10);
  for (int j = 1; j <= 10; ++j) {
    EXPECT_EQ(imported.TIME(j, 1), static_cast<float>(kMaxMinFrequencies[j - 1]));
    EXPECT_EQ(imported.TIME(j, 2), 50.0f);
    EXPECT_EQ(imported.TIME(j, 3), 0.0f);
    EXPECT_EQ(imported.VOLTS(j, 1), std::stof(station[static_cast<std::size_t>(2 * j - 2)]));
    EXPECT_EQ(imported.VOLTS(j, 2), std::stof(station[static_cast<std::size_t>(2 * j - 1)]));
  }
  // Saline ground below a more resistive cover (15 ohm-m over 1 ohm-m from 60 m) gives every sign
  // of the station's readings, the in-phase turning negative above 7 kHz, the quadrature above 1 kHz.
  putModel(shell.WorkSounding, {15.0f, 1.0f}, {60.0f});
  SoundingRecord start = shell.WorkSounding;
  CalcForward(start, testing_support::CollectingContext());
  for (int j = 1; j <= 10; ++j) {
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(signOf(start.SVOLT(j, c)), signOf(start.VOLTS(j, c))) << j << ", " << c;
  }
  session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  EXPECT_LT(shell.WorkSounding.Misfit, start.Misfit);
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
}

// No real IP sounding exists: the file is the response of a chargeable three-layer earth
// (Schlumberger, AB/2 3 m to 300 m, MN 1 m), written as AB/2, MN, rho, pfe.
TEST_F(FlatImportSession, ResistivityAndIpReadAsTwoComponentsAndInvert) {
  const std::vector<float> spacings = testing_support::logSpacings(15, 3.0);
  SoundingRecord earth = testing_support::makeDcSounding({.type = kSchlumbergerArray,
                                                          .spacings = spacings,
                                                          .par = {100.0f, 20.0f, 300.0f, 2.0f, 8.0f, 1.0f, 5.0f, 20.0f},
                                                          .layers = 3,
                                                          .props = 2,
                                                          .components = 2});
  CalcForward(earth, testing_support::CollectingContext());
  const fs::path file = session.folder() / "IPSITE.DAT";
  {
    std::ofstream out(file);
    out << "AB/2 MN rho pfe\n";
    for (int j = 1; j <= earth.NumPoints; ++j) {
      out << decimalText(earth.TIME(j, 1)) << " 1 " << decimalText(earth.SVOLT(j, 1)) << ' '
          << decimalText(earth.SVOLT(j, 2)) << '\n';
    }
  }
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.next().press(kSchlumbergerButton).press(1176).press(1127).press(1174).press(kDialogButtonOk);
  script.whileShown(142).type(1044, "1").type(1045, "3").type(1172, "4").type(1068, "2").press(kDialogButtonOk);
  session.command(kImportDcIp, kRootWindow);
  Shell& shell = session.shell();
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  const SoundingRecord& imported = shell.Database.Soundings(shell.Database.NumSoundings);
  ASSERT_EQ(imported.NumPoints, 15);
  ASSERT_EQ(imported.NumComponents, 2);
  EXPECT_EQ(imported.NumGraphs, 2);
  EXPECT_GT(shell.WorkSounding.ModelInt2, 0);  // the model plot shows the IP panel
  EXPECT_TRUE(isTrue(imported.LOGDAT(1)));
  EXPECT_FALSE(isTrue(imported.LOGDAT(2)));
  EXPECT_EQ(shell.WorkTwin.PropsPerLayer, 2);
  for (int j = 1; j <= 15; ++j) {
    EXPECT_FLOAT_EQ(imported.TIME(j, 2), 1.0f);
    EXPECT_NEAR(imported.VOLTS(j, 1), earth.SVOLT(j, 1), 1e-6f * earth.SVOLT(j, 1));
    EXPECT_NEAR(imported.VOLTS(j, 2), earth.SVOLT(j, 2), 1e-6f * std::abs(earth.SVOLT(j, 2)));
  }
  // From the earth's model a factor 1.3 off, the inversion comes back to the data.
  ModelRecord model;
  ASSERT_EQ(GetModel(earth, model), 0);
  for (int p = 1; p <= model.NumParams; ++p) model.PAR(p) *= 1.3f;
  ASSERT_EQ(PutModel(shell.WorkSounding, model), 0);
  SoundingRecord start = shell.WorkSounding;
  CalcForward(start, testing_support::CollectingContext());
  session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  EXPECT_LT(shell.WorkSounding.Misfit, 0.1f * start.Misfit);
}

// Bad files change nothing: the database in memory and its file stay as they were.
TEST_F(FlatImportSession, BadFilesLeaveTheDatabaseAndItsFileAsTheyWere) {
  const fs::path database = session.folder() / "EXAMPLES.OVP";
  const std::string before = testing_support::fileContent(database);
  struct Case {
    const char* name;
    std::string content;
    std::vector<int> answers;  // the message boxes' answers
    std::string message;       // the start of the first message
  };
  const Case cases[] = {
      {"a dropped line, Cancel", "AB/2 rho\n1 100\n2 n/a\n3 120\n", {kAnswerCancel}, "Lines not read from BAD.TXT:\r\nline 3, word 2: not a number\r\nImport the other 2 rows?"},
      {"no rows", "AB/2 rho\nnone here\n", {kAnswerOk},
       "No data found in file: BAD.TXT\rFirst line not read: line 1, word 1: not a number"},
      {"a spacing of 0", "1 100\n0 110\n", {kAnswerOk}, "Line 2 of BAD.TXT: the spacing is not above 0. Nothing was imported."},
      {"an empty file", "", {kAnswerOk}, "FILE HAS NO LENGTH:BAD.TXT"},
  };
  Shell& shell = session.shell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = session.folder() / "BAD.TXT";
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << c.content;
    }
    MessageBoxScript boxes;
    for (const int answer : c.answers) boxes.answer(answer);
    importDc(session, file, {.arrayButton = kWennerButton, .voltCurrent = false, .resistivity = 2});
    EXPECT_TRUE(shell.Cancelled);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown()[0].text, c.message);
    EXPECT_EQ(shell.Database.NumSoundings, 7);
    EXPECT_EQ(stateCommon().OpenSounding, 0);
  }
  EXPECT_EQ(testing_support::fileContent(database), before);
}

}  // namespace
}  // namespace orva
