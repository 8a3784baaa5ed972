#pragma once
// A full database for the database-file tests, made by our own code: soundings of several
// families (from the single-sounding file fixtures), their frames, profiles, labels, a map frame
// and the open numbers; and a test base that works in a fresh current folder.

#include "data/database_file.h"
#include "data/profile_file.h"
#include "tests/data/database_fixture.h"
#include "tests/data/sounding_file_fixtures.h"
#include "tests/support/recording_view.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/standard_dialogs.h"
#include "util/plot_labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

// Appends the fixture pair and its frames as the last sounding.
inline void addFixtureSounding(SoundingDatabase& database, Fixture which, const char* name) {
  SoundingImage image;
  makeFixture(which, image);
  image.sounding.SoundingName = name;
  int status = 0;
  GrowDatabase(database, 1, status);
  ASSERT_EQ(status, 0);
  const int k = database.NumSoundings;
  ASSERT_EQ(copyPairIntoDatabase(database, k, image.sounding, image.twin, image.dataFrames, image.modelFrames), 0);
  database.SoundingNames(k) = name;
  // The pair copy leaves out this derived word; give it the value the reader derives.
  database.Soundings(k).ModelWord = image.sounding.ModelWord;
  database.Twins(k).ModelWord = image.twin.ModelWord;
}

inline void setLabels(int count) {
  PlotLabels& labels = plotLabels();
  labels = PlotLabels{};
  labels.LabelCount = count;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    labels.Texts[at] = Text50("Label " + std::to_string(i + 1));
    labels.XCLAB[at] = 1.0f + static_cast<float>(i);
    labels.YCLAB[at] = 2.0f;
    labels.WDLAB[at] = 0.5f;
    labels.HILAB[at] = 0.25f;
    labels.XARRO[at] = 3.0f;
    labels.YARRO[at] = 4.0f;
    labels.IWINDOW[at] = 1 + i % 4;
    labels.IPARAM[at] = i % 3;
  }
}

// Five soundings of DC, TEM, voltage-current, smooth-model and segmented-wire data; three profiles
// (one with a blank name); three labels; the map frame; sounding 2 and profile 2 open.
inline void makeFullDatabase(SoundingDatabase& database, PlotFrame& mapFrame) {
  addFixtureSounding(database, Fixture::DcWithShifts, "DC 1");
  addFixtureSounding(database, Fixture::TemWithSystemResponses, "TEM 2");
  addFixtureSounding(database, Fixture::VoltageCurrent, "VI 3");
  addFixtureSounding(database, Fixture::SmoothValid, "SMOOTH 4");
  addFixtureSounding(database, Fixture::SegmentedWireWithCorners, "WIRE 5");
  ProfileRecord& first = addProfile(database, "LINE A", {1, 2, 3});
  first.DataPaneMode = "SECS";
  first.ZaboDataFrames[0][0].XOrigin = 1.5f;
  first.ZaboDataFrames[2][0].XOrigin = 2.5f;
  first.ProfileDataFrame[1].YStep = 3.0f;
  first.Reserved2[4] = 99;
  first.DataMax[5] = 7.5f;
  ProfileRecord& second = addProfile(database, "LINE B", {5, 4});
  second.ElevationFrame[0].XDivisions = 6;
  addProfile(database, "LINE C", {});
  database.SmoothSetting2 = 0.25f;
  database.SmoothCount = 7;
  database.SmoothLayers = 19;
  database.HeadWord = 3;
  mapFrame = PlotFrame{};
  mapFrame.XOrigin = 1.0f;
  mapFrame.XStart = 500000.0f;
  mapFrame.YLogarithmic = kTrue;
  setLabels(3);
  stateCommon().OpenSounding = 2;
  stateCommon().OpenProfile = 2;
}

// Saves a database of the named soundings under the database's name (its file "<name>.OVP" in the
// current folder) as the command "SAVE" does, a database file of that name being an earlier save
// of the same database (its own file, of a state it does not know: replaced without a question);
// the cancel flag.
inline bool saveDatabaseNamed(const char* name, std::initializer_list<const char*> soundings) {
  SoundingDatabase database;
  resetDocumentState(database);
  addNamedSoundings(database, soundings);
  database.DatabaseName = name;
  database.OwnFile = std::filesystem::absolute(std::string(name) + ".OVP").lexically_normal().string();
  PlotFrame mapFrame{};
  InversionControls controls{};
  bool cancel = false;
  WindowlessView view;
  DatabaseSave save;
  SaveDatabase(view, database, mapFrame, controls, OtherDatabaseFile::kAsk, save, cancel);
  return cancel;
}

// The soundings of the database file at the name, read through the program's open (as the command
// "LOAD" reads it); -1 when it cannot be read whole.
inline int soundingsReadFrom(const std::filesystem::path& file) {
  SoundingDatabase database;
  resetDocumentState(database);
  PlotFrame mapFrame{};
  InversionControls controls{};
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", file.string(), cancel);
  return cancel ? -1 : database.NumSoundings;
}

// The texts of the message boxes a script answered, in order.
inline std::vector<std::string> shownTexts(const MessageBoxScript& script) {
  std::vector<std::string> texts;
  for (const auto& box : script.shown()) texts.push_back(box.text);
  return texts;
}

// Runs each test in a fresh current folder with nothing queued or recorded.
class DatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    std::filesystem::current_path(folder_.path());
    resetDocumentState(database_);
    plotLabels() = PlotLabels{};
  }
  void TearDown() override { std::filesystem::current_path(startFolder_); }

  std::filesystem::path file(const std::string& name) const { return folder_.path() / name; }

  // Saves under the database's own name; the cancel flag.
  bool save(SoundingDatabase& database, PlotFrame& mapFrame) {
    bool cancel = false;
    ProfileFileIO(view_, database, mapFrame, controls_, "SAVE      ", "", cancel);
    return cancel;
  }
  bool load(SoundingDatabase& database, PlotFrame& mapFrame, const std::string& name) {
    bool cancel = false;
    ProfileFileIO(view_, database, mapFrame, controls_, "LOAD      ", name, cancel);
    return cancel;
  }

  std::filesystem::path startFolder_ = std::filesystem::current_path();
  TemporaryFolder folder_;
  SoundingDatabase database_;
  PlotFrame mapFrame_{};
  InversionControls controls_{0.95f, 1.5f, 12};
  RecordingView view_;               // the windows and prompts of the routines under test
  StandardDialogScript fileDialogs_;  // answers the file dialogs of this test, in order; none: cancelled
};

}  // namespace orva::testing_support
