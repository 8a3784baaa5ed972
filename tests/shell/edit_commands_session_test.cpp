// The Edit menus' data, model and system-response commands, the conversions and the database
// orderings in scripted sessions on the example database, each chosen through its window's menu
// (or, where the window's menu leaves the item out for the sounding's type, through the command
// table) with its dialogs answered by script.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "data/segment_shift_codes.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/edit_soft_limits.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace orva::edit_commands_session {
namespace {

using testing_support::kMawlamyine1;
// A position in the example database, handed to open(); the test that uses it asserts the array
// type before relying on it.
constexpr int kAungSan = 3;  // a Wenner sounding
using testing_support::kMet1;
using testing_support::kForwardCommand;
// Command ids are sent in two ways: choose() looks the item up in the window's menu and returns
// false when the menu lacks it, while command() delivers the id whether or not the menu offers it.
constexpr int kShiftDataSegments = 40001;
constexpr int kRunonParameters = 40185;
constexpr int kClearSystemResponse = 40188;
using testing_support::kSoftModelLimits;
constexpr int kConvertToAnisotropic = 40239;
constexpr int kSortSoundings = 40261;
constexpr int kRemoveDuplicates = 40262;
constexpr int kConvertToSegmentedSource = 40267;
// Dialog ids are compared with dialogsShown(), which lists the dialogs of a session in the order
// they came up.
constexpr int kRunonDialog = 242;
using testing_support::kShiftOptionsDialog;
constexpr int kSegmentedTemDialog = 292;
constexpr int kSweepGrid = 1219;  // the TEM entry dialogs' sweeps
// In the script's cell() and moveTo() calls the column comes before the row, and the sweep in use
// is row 1.
constexpr int kSweepFrequencyColumn = 2;
constexpr int kProfileNameStatusPart = 3;  // the profile window's readout of the sounding under the pointer

// Record arrays are read from index 1 and the vector from 0, so array(3) becomes v[2]. The caller
// passes the count in use as n; nothing here compares it with the array's extent.
std::vector<float> values(const RecordArray<float>& array, int n) {
  std::vector<float> v;
  for (int i = 1; i <= n; ++i) v.push_back(array(i));
  return v;
}
// Only the first NumParams entries are taken, so leftovers beyond them cannot upset a comparison,
// and two models with different parameter counts compare unequal.
std::vector<float> parameters(const SoundingRecord& s) { return values(s.PAR, s.NumParams); }
// Takes the first column of the computed response, one value per data point. The copy is needed
// because the next forward run writes into the same record.
std::vector<float> responses(const SoundingRecord& s) {
  std::vector<float> v;
  for (int i = 1; i <= s.NumPoints; ++i) v.push_back(s.SVOLT(i, 1));
  return v;
}

// There is no SetUp: a test must call open() before it uses shell(), soundingWindow() or the
// helpers built on them. The model clipboard outlives a session, so it is emptied both when a
// session is opened and after the test, which keeps one test's model out of the next.
class EditCommandsSession : public ::testing::Test {
 protected:
  // Position 0 starts with no sounding open, just the profile the example database opens with. A
  // test may call this more than once; references into the earlier shell, such as one to its
  // WorkSounding, are dead after the second call.
  void open(int position, bool marine = false) {
    modelClipboard() = ModelRecord{};
    // Without this line the assignment below would build the new session while the old one still
    // existed, since the old one is destroyed only once the new pointer is assigned.
    session_.reset();  // one session at a time: each starts the program's state afresh
    // The marine root menu set's sounding menu offers the anisotropic conversion.
    session_ = testing_support::startExampleSession(position, marine ? MenuMode::Marine : MenuMode::Land);
    // A failed ASSERT in a helper returns from the helper alone; the test body goes on after it.
    ASSERT_NE(session_, nullptr);
  }
  void TearDown() override { modelClipboard() = ModelRecord{}; }
  Shell& shell() { return session_->shell(); }
  // Read afresh at each call, because a later open() may give the sounding another window.
  int soundingWindow() const { return stateCommon().SoundingWindow; }
  // Needs an open profile. The reference is to the live record, so what a test sets through it is
  // seen by the commands, and what the commands change is seen by the test.
  ProfileRecord& openProfile() {
    ProfileRecord* profile = profileAt(shell().Database, stateCommon().OpenProfile);
    EXPECT_NE(profile, nullptr);
    return *profile;
  }
  // Closes the profile the example database opens with, so that the database may be reordered.
  void closeTheProfile() {
    shell().CloseOpenProfile();
    // Waiting messages are handled before OpenProfile is checked, so the test goes on from a
    // settled state.
    shell().HandleWaitingMessages();
    ASSERT_EQ(stateCommon().OpenProfile, 0);
  }
  void editDataName(const char* name, int button);
  // The database holds a sounding's name twice, in its list of names and in the record itself, and
  // both must agree. The name lists of the profiles and the Saved flag are left as they were.
  void rename(int k, const char* name) {
    shell().Database.SoundingNames(k) = name;
    shell().Database.Soundings(k).SoundingName = name;
  }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

// The conversion copies each layer's resistivity into a second, vertical one. With both equal the
// ground is still isotropic, so the response computed before must come back after it. The test
// also follows the old model into the clipboard and tries a second conversion.
TEST_F(EditCommandsSession, MawlamyineOneConvertedToAnisotropicKeepsItsDcResponse) {
  open(kMawlamyine1, true);
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_EQ(s.SoundingName.trimmed(), "Mawlamyine 1");
  ASSERT_EQ(s.PropsPerLayer, 1);
  const int n = s.NumLayers;
  // With at least two layers there is at least one parameter beyond the layer properties, so the
  // loop over those further down has something to check.
  ASSERT_GE(n, 2);
  const std::vector<float> isotropic = parameters(s);
  // s refers to the work sounding, which the conversion changes in place, so the parameters and
  // this response are copied out beforehand.
  session_->command(kForwardCommand, soundingWindow());
  ASSERT_TRUE(isTrue(s.ResponseValid));
  const std::vector<float> before = responses(s);

  session_->dialogs.whileShown(kTwoPropertyModelDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kConvertToAnisotropic, soundingWindow())) << "on the marine sounding menu";
  ASSERT_EQ(session_->dialogsShown().size(), 1u);
  EXPECT_EQ(s.PropsPerLayer, 2);
  // The layout grows from 2n - 1 to 3n - 1 parameters: n properties, n vertical ones, then the n -
  // 1 that followed the properties before. For three layers that is 8 instead of 5.
  ASSERT_EQ(s.NumParams, 3 * n - 1);
  for (int i = 1; i <= n; ++i) {
    EXPECT_FLOAT_EQ(s.PAR(i), isotropic[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_FLOAT_EQ(s.PAR(n + i), isotropic[static_cast<std::size_t>(i - 1)]) << "vertical " << i;
  }
  // The tail moves up by n places. With n = 3 and j = 1, PAR(7) must hold isotropic[3], which was
  // PAR(4).
  for (int j = 1; j < n; ++j) EXPECT_FLOAT_EQ(s.PAR(2 * n + j), isotropic[static_cast<std::size_t>(n + j - 1)]) << j;
  // Limits and fixed marks belong to an index, and after the conversion an index may mean another
  // quantity: PAR(n + 1) was the first value of the tail and is now the top layer's vertical
  // property. All of them therefore start cleared.
  for (int i = 1; i <= s.NumParams; ++i) {
    EXPECT_EQ(s.PARU(i), 0.0f) << i;
    EXPECT_EQ(s.PARD(i), 0.0f) << i;
    EXPECT_FALSE(isTrue(s.LFIX(i))) << i;
  }
  // The work sounding now differs from its stored copy, which the next check shows to be still
  // isotropic.
  EXPECT_FALSE(isTrue(s.InStep));
  EXPECT_EQ(shell().Database.Soundings(kMawlamyine1).PropsPerLayer, 1) << "the stored copy is not converted";
  ASSERT_TRUE(holdsModel(modelClipboard()));
  EXPECT_EQ(values(modelClipboard().PAR, modelClipboard().NumParams), isotropic) << "the old model is in the clipboard";

  // The response is computed again from the two-property model, so that the comparison does not
  // meet the values left from the first run.
  session_->command(kForwardCommand, soundingWindow());
  ASSERT_TRUE(isTrue(s.ResponseValid));
  const std::vector<float> after = responses(s);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    // The tolerance is relative, one part in a million, which is only about ten rounding steps of
    // a float. The spacing is read at i + 1 because the record counts from 1.
    EXPECT_NEAR(after[i], before[i], 1e-6f * std::abs(before[i])) << "AB/2 " << s.TIME(static_cast<int>(i) + 1, 1);
  }

  // Sent a second time, the command must refuse before it shows its dialog: one box appears and
  // the count of dialogs stays at 1. The exact match of the box list also proves that the first
  // conversion raised none.
  session_->command(kConvertToAnisotropic, soundingWindow());
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"Model is already anisotropic"});
  EXPECT_EQ(session_->dialogsShown().size(), 1u) << "no second model dialog";
}

// A conversion clears limits and fixed marks, so restoring the parameter values alone would not
// undo it. The test sets such marks first and expects them back after Cancel.
TEST_F(EditCommandsSession, ACancelledAnisotropicConversionGivesTheModelBackExactly) {
  open(kMawlamyine1, true);
  SoundingRecord& s = shell().WorkSounding;
  s.PARU(1) = 900.0f;
  s.LMTP(1) = kTrue;
  s.LFIX(2) = kTrue;
  s.InStep = kTrue;
  // Taken after the marks above are set, so that the comparisons below include them.
  const SoundingRecord before = s;
  session_->dialogs.whileShown(kTwoPropertyModelDialog).press(kDialogButtonCancel);
  ASSERT_TRUE(session_->choose(kConvertToAnisotropic, soundingWindow()));
  EXPECT_EQ(s.PropsPerLayer, 1);
  EXPECT_EQ(s.NumParams, before.NumParams);
  EXPECT_EQ(parameters(s), parameters(before));
  EXPECT_EQ(values(s.PARU, s.NumParams), values(before.PARU, before.NumParams));
  EXPECT_EQ(values(s.PARD, s.NumParams), values(before.PARD, before.NumParams));
  EXPECT_EQ(s.LMTP(1), kTrue);
  EXPECT_EQ(s.LFIX(2), kTrue);
  EXPECT_EQ(s.ModelInt1, before.ModelInt1);
  EXPECT_EQ(s.ModelInt2, before.ModelInt2);
  EXPECT_EQ(s.ResponseValid, before.ResponseValid);
  EXPECT_EQ(s.InStep, kTrue) << "nothing changed";
  // The clipboard receives the old model even though the conversion was cancelled.
  ASSERT_TRUE(holdsModel(modelClipboard()));
  EXPECT_EQ(values(modelClipboard().PAR, modelClipboard().NumParams), parameters(before));
}

// Follows a coincident loop through its conversion: four corners around the station, the flags
// that must fall, the twin brought along, the stored sounding left alone, and a forward run on the
// new source.
TEST_F(EditCommandsSession, Met1sLoopBecomesASegmentedSourceAroundTheStation) {
  open(kMet1);
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_TRUE(sameDataType(s.DataType, kCoincidentLoopTEM));
  // Read before the conversion, as the corners are checked against the loop the sounding had.
  const float half = s.LoopSizeX / 2.0f;
  ASSERT_GT(half, 0.0f);
  // Both flags are raised by hand so that the command's clearing of them can be seen.
  stateCommon().LMODONDAT = true;
  s.InStep = kTrue;
  // The TEM dialog shows the new source; the conversion stands whatever its answer (MET1's sweep has
  // no frequency, which the dialog's OK would ask for).
  session_->dialogs.whileShown(kSegmentedTemDialog).press(kDialogButtonCancel);
  ASSERT_TRUE(session_->choose(kConvertToSegmentedSource, soundingWindow())) << "on the TEM sounding menu";
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kSegmentedTemDialog});
  EXPECT_TRUE(sameDataType(s.DataType, kSegmentedWireTEM));
  ASSERT_EQ(s.NumCorners, 4);
  EXPECT_EQ(s.ClosedSource, kTrue);
  // The loop the map drew: its sides along the azimuth's axes, the station at its centre.
  double east = 0.0;
  double north = 0.0;
  // The mean of the four corners must be the station. Four points at one distance from their own
  // mean form a rectangle, and the side checked below makes it a square. For a loop of 40, half is
  // 20, each corner lies about 28.28 from the station and the side is 40.
  for (int k = 1; k <= 4; ++k) {
    east += static_cast<double>(s.ECORNER(k)) / 4.0;
    north += static_cast<double>(s.NCORNER(k)) / 4.0;
    EXPECT_NEAR(std::hypot(s.ECORNER(k) - s.Easting, s.NCORNER(k) - s.Northing), std::sqrt(2.0f) * half, 1e-3) << k;
  }
  EXPECT_NEAR(east, static_cast<double>(s.Easting), 1e-3);
  EXPECT_NEAR(north, static_cast<double>(s.Northing), 1e-3);
  EXPECT_NEAR(std::hypot(s.ECORNER(1) - s.ECORNER(2), s.NCORNER(1) - s.NCORNER(2)), 2.0f * half, 1e-3);
  EXPECT_FALSE(stateCommon().LMODONDAT);
  EXPECT_FALSE(isTrue(s.InStep));
  // The old response was that of the coincident loop, so it no longer counts for the new source.
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_TRUE(isTrue(s.WeightMisfit));
  EXPECT_TRUE(sameDataType(shell().WorkTwin.DataType, kSegmentedWireTEM)) << "the twin has the sounding's data";
  EXPECT_TRUE(sameDataType(shell().Database.Soundings(kMet1).DataType, kCoincidentLoopTEM));

  // The segmented source's forward response is computed from the corners.
  session_->command(kForwardCommand, soundingWindow());
  EXPECT_TRUE(isTrue(s.ResponseValid));
  // The list covers the whole session, so this also shows that the conversion itself raised no
  // message.
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{});
}

// The refusal must leave the sounding's type and corner count as they were and come before any
// dialog.
TEST_F(EditCommandsSession, OnlyALoopIsConvertedToASegmentedSource) {
  open(kMawlamyine1);
  const std::vector<float> model = parameters(shell().WorkSounding);
  // Sent past the menu, so that the refusal comes from the command itself and not from an item the
  // menu lacks.
  session_->command(kConvertToSegmentedSource, soundingWindow());
  ASSERT_EQ(session_->boxTexts().size(), 1u);
  // Only a part of the message is matched, so the rest of its wording may change without failing
  // the test.
  EXPECT_NE(session_->boxTexts()[0].find("segmented source"), std::string::npos);
  EXPECT_TRUE(sameDataType(shell().WorkSounding.DataType, kSchlumbergerArray));
  EXPECT_EQ(shell().WorkSounding.NumCorners, 0);
  EXPECT_TRUE(session_->dialogsShown().empty());
}

// Shifting to the long-spacing level leaves the last segment where it is and moves the earlier
// ones to meet it, so the first segment takes the product of all the ratios. The starting values
// are read first because the command changes both the data and the counts.
TEST_F(EditCommandsSession, ShiftDataSegmentsMergesMawlamyineOnesSegmentsOnTheLongSpacingLevel) {
  open(kMawlamyine1);
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_GE(s.NumShifts, 1) << "measured in four segments";
  const int points = s.NumPoints;
  // Merging shortens the record, so the last reading is kept here by value and later compared with
  // the one at the new NumPoints.
  const float last = s.VOLTS(points, 1);
  const float first = s.VOLTS(1, 1);
  // The ratios must be multiplied before the command runs, which sets NumShifts to 0. With ratios
  // 2 and 1.5 the product is 3, and a first reading of 300 would end at 100.
  float product = 1.0f;
  for (int k = 1; k <= s.NumShifts; ++k) product *= s.SHIFTS2(k);
  s.InStep = kTrue;
  // The presses before OK make the choices that ShiftMode and ShiftSwitch are checked for below.
  session_->dialogs.next().press(1270).press(1273).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kShiftDataSegments, soundingWindow()));
  EXPECT_EQ(s.ShiftMode, kShiftToMatchLong);
  EXPECT_EQ(s.ShiftSwitch, kShiftData);
  EXPECT_LT(s.NumPoints, points) << "the repeated spacings merged";
  EXPECT_EQ(s.NumShifts, 0) << "the shifts are used up";
  EXPECT_FLOAT_EQ(s.VOLTS(s.NumPoints, 1), last) << "the long-spacing segment keeps its level";
  // The margin is a thousandth of the expected value, as several rounded ratios and divisions lie
  // between the two.
  EXPECT_NEAR(s.VOLTS(1, 1), first / product, 1e-3f * first / product) << "the first segment takes every ratio";
  EXPECT_FALSE(isTrue(s.InStep));
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_EQ(shell().WorkTwin.NumPoints, s.NumPoints) << "the twin has the sounding's data";
  // The stored sounding keeps all its points, merged only in the work copy.
  EXPECT_EQ(shell().Database.Soundings(kMawlamyine1).NumPoints, points);
}

// Two sessions: a Wenner sounding is refused with a reason, then on a Schlumberger sounding the
// same choice is made once with Cancel and once with OK, to show that only OK carries it over.
TEST_F(EditCommandsSession, ShiftDataSegmentsOnAWennerSoundingOnlySaysWhyAndCancelChangesNothing) {
  open(kAungSan);
  ASSERT_TRUE(sameDataType(shell().WorkSounding.DataType, kWennerArray));
  // A command the menu lacks is not run: the box list after the next line holds one message, not
  // two.
  EXPECT_FALSE(session_->choose(kShiftDataSegments, soundingWindow())) << "the Wenner menu leaves it out";
  session_->command(kShiftDataSegments, soundingWindow());
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"Segment shifting only available for Schlumberger array"});
  EXPECT_TRUE(session_->dialogsShown().empty());

  // The new session starts with empty lists, which is why exactly one dialog is expected after the
  // cancelled round.
  open(kMawlamyine1);
  SoundingRecord& s = shell().WorkSounding;
  s.InStep = kTrue;
  const int mode = s.ShiftMode;
  const int points = s.NumPoints;
  // An option is changed before Cancel, so a dialog that wrote its choices straight into the
  // sounding would be noticed.
  session_->dialogs.next().press(1272).press(kDialogButtonCancel);
  ASSERT_TRUE(session_->choose(kShiftDataSegments, soundingWindow()));
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kShiftOptionsDialog});
  EXPECT_EQ(s.ShiftMode, mode);
  EXPECT_EQ(s.NumPoints, points);
  EXPECT_EQ(s.InStep, kTrue);

  session_->dialogs.next().press(1272).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kShiftDataSegments, soundingWindow()));
  EXPECT_EQ(s.ShiftMode, kDoNotShift);
  EXPECT_EQ(s.NumPoints, points) << "nothing shifted";
  // Leaving the data unshifted still counts as a change: the option is part of the sounding, so
  // the work copy is out of step with the stored one although no reading moved.
  EXPECT_FALSE(isTrue(s.InStep)) << "the changed option is the sounding's";
  EXPECT_FALSE(isTrue(s.ResponseValid));
}

// The dialog starts from sounding 1, so OK with nothing typed hands that sounding's values to the
// whole database. Cancel comes first, while the other soundings still lack them.
TEST_F(EditCommandsSession, RunonFromTheMapGivesEverySoundingTheFirstOnesValuesOrNothingOnCancel) {
  open(0);
  SoundingDatabase& db = shell().Database;
  ASSERT_GE(db.NumSoundings, 5);
  // Sounding 1 is given values that the others do not have; otherwise a command that copied
  // nothing could pass.
  db.Soundings(1).WaveformKind = 3;
  db.Soundings(1).NumPeriods = 4;
  db.Soundings(1).OnTime = 0.02f;
  db.Soundings(1).OffTime = 0.01f;
  db.Soundings(1).WaveformPresent = kTrue;
  // Set by hand so that the test can tell a cancelled command, which leaves it, from a completed
  // one, which clears it.
  db.Saved = true;
  session_->dialogs.whileShown(kRunonDialog).press(kDialogButtonCancel);
  ASSERT_TRUE(session_->choose(kRunonParameters, kRootWindow));
  EXPECT_EQ(db.Soundings(kMet1).WaveformKind, 0) << "cancelled: no sounding changed";
  EXPECT_TRUE(db.Saved);

  DialogScript confirm;  // a script of its own: an answer ends once a wait sees its dialog gone
  confirm.whileShown(kRunonDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kRunonParameters, kRootWindow));
  // Sounding 1 is included: its own values stay, but its response is marked invalid with the
  // others.
  for (int k = 1; k <= db.NumSoundings; ++k) {
    const SoundingRecord& s = db.Soundings(k);
    EXPECT_EQ(s.WaveformKind, 3) << k;
    EXPECT_EQ(s.NumPeriods, 4) << k;
    EXPECT_EQ(s.OnTime, 0.02f) << k;
    EXPECT_EQ(s.OffTime, 0.01f) << k;
    EXPECT_EQ(s.WaveformPresent, kTrue) << k;
    EXPECT_EQ(s.ResponseValid, kFalse) << k;
  }
  EXPECT_FALSE(db.Saved);
  // Each script records only the dialogs it answered, so the session's list holds the cancelled
  // one and confirm holds the other.
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kRunonDialog});
  EXPECT_EQ(confirm.shown().size(), 1u);
}

// The same command has a different reach in each window: in the sounding window it changes the
// work sounding alone, in the profile window the copies at all of the profile's positions.
TEST_F(EditCommandsSession, RunonInTheSoundingAndProfileWindowsChangesTheirSoundings) {
  open(kMet1);
  SoundingRecord& s = shell().WorkSounding;
  s.InStep = kTrue;
  // The two typed texts come back below as OnTime and OffTime.
  session_->dialogs.whileShown(kRunonDialog)
      .press(1445)
      .type(1447, "0.004")
      .type(1448, "0.002")
      .press(1452)
      .press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kRunonParameters, soundingWindow()));
  EXPECT_EQ(s.WaveformKind, 2);
  EXPECT_FLOAT_EQ(s.OnTime, 0.004f);
  EXPECT_FLOAT_EQ(s.OffTime, 0.002f);
  EXPECT_EQ(s.WaveformPresent, kTrue);
  EXPECT_FALSE(isTrue(s.InStep));
  EXPECT_FALSE(isTrue(s.ResponseValid)) << "the response was computed with the old waveform";
  EXPECT_EQ(shell().Database.Soundings(kMet1).WaveformKind, 0) << "stored when the user stores it";

  ProfileRecord& profile = openProfile();
  ASSERT_GT(stateCommon().ProfileWindow, 0);
  const int positions = copyCount(profile);
  ASSERT_GE(positions, 2);
  // Elements are written through edit() and read through the call operator. Position 1 is the one
  // whose values the others take, so only it is changed.
  profile.SoundingCopies.edit(1).WaveformKind = 3;
  profile.Saved = true;
  DialogScript confirm;  // a script of its own: an answer ends once a wait sees its dialog gone
  confirm.whileShown(kRunonDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kRunonParameters, stateCommon().ProfileWindow));
  // Position 1 is checked too, as its response must also be marked invalid.
  for (int k = 1; k <= positions; ++k) {
    EXPECT_EQ(profile.SoundingCopies(k).WaveformKind, 3) << k;
    EXPECT_EQ(profile.SoundingCopies(k).ResponseValid, kFalse) << k;
  }
  EXPECT_FALSE(profile.Saved);
}

// Uses a local session started without the example database instead of open(), so the fixture's
// own session stays null and its helpers must not be called here.
TEST_F(EditCommandsSession, RunonOnAnEmptyDatabaseSaysNoSoundings) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  ASSERT_EQ(session.shell().Database.NumSoundings, 0);
  ASSERT_TRUE(session.choose(kRunonParameters, kRootWindow));
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"No Soundings!"});
  EXPECT_TRUE(session.dialogsShown().empty());
}

// A measured system response is set up by hand with three points; their values do not matter,
// since only the count and the flags are checked.
TEST_F(EditCommandsSession, ClearSystemResponseDropsTheResponseAndItsFit) {
  open(kMet1);
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_TRUE(s.SYSTEM.allocate(3));
  ASSERT_TRUE(s.TSYSTEM.allocate(3));
  s.NumSystem = 3;
  // Marked valid without a forward run, just so that the command has something to withdraw.
  s.ResponseValid = kTrue;
  s.InStep = kTrue;
  ASSERT_TRUE(session_->choose(kClearSystemResponse, soundingWindow()));
  EXPECT_EQ(s.NumSystem, 0);
  EXPECT_EQ(shell().WorkTwin.NumSystem, 0);
  // The response is dropped through its count and not by freeing memory, so code that asks whether
  // there is one must look at NumSystem and not at the allocation.
  EXPECT_TRUE(s.SYSTEM.isAllocated()) << "the arrays stay";
  EXPECT_FALSE(isTrue(s.ResponseValid)) << "the response was convolved with it";
  EXPECT_FALSE(isTrue(s.InStep));
  EXPECT_TRUE(session_->boxTexts().empty());
}

// No sounding is shown in this test, and the model handed to all positions is the one of position
// 1. A second dialog asks before anything is spread, and both of its answers are tried.
TEST_F(EditCommandsSession, ProfileSoftLimitsGiveOneModelWithItsLimitsToEveryPosition) {
  open(0);
  ProfileRecord& profile = openProfile();
  ASSERT_GT(stateCommon().ProfileWindow, 0);
  const int positions = copyCount(profile);
  ASSERT_GE(positions, 2);
  const std::vector<float> first = parameters(profile.SoundingCopies(1));
  // If the first two positions already had the same model, spreading it would leave no trace.
  ASSERT_NE(parameters(profile.SoundingCopies(2)), first);
  // DatabaseIndex leads from a position in the profile to the stored sounding, whose model must
  // not change until the profile is saved.
  const std::vector<float> stored2 = parameters(shell().Database.Soundings(profile.DatabaseIndex(2)));
  profile.Saved = true;
  session_->dialogs.whileShown(kSoftLimitsDialog).press(kDialogButtonOk);  // the limits as they are
  // The question is taken as whatever dialog comes next, without naming its id, so the order of
  // these two answers matters.
  session_->dialogs.next().press(kDialogButtonOk);                          // proceed
  ASSERT_TRUE(session_->choose(kSoftModelLimits, stateCommon().ProfileWindow));
  ASSERT_EQ(session_->dialogsShown().size(), 2u);
  EXPECT_EQ(session_->dialogsShown()[0], kSoftLimitsDialog);
  for (int k = 1; k <= positions; ++k) {
    EXPECT_EQ(parameters(profile.SoundingCopies(k)), first) << k;
    EXPECT_EQ(profile.SoundingCopies(k).ResponseValid, kFalse) << k;
  }
  EXPECT_FALSE(profile.Saved);
  EXPECT_EQ(parameters(shell().Database.Soundings(profile.DatabaseIndex(2))), stored2) << "saved with the profile";

  // Cancel in the question leaves every position alone.
  const std::vector<float> changed = parameters(profile.SoundingCopies(2));
  // Position 1 is made different again: had Cancel been ignored, position 2 would now receive the
  // doubled value, say 200 in place of 100.
  profile.SoundingCopies.edit(1).PAR(1) *= 2.0f;
  DialogScript declined;  // a script of its own, as above
  declined.whileShown(kSoftLimitsDialog).press(kDialogButtonOk);
  declined.next().press(kDialogButtonCancel);
  ASSERT_TRUE(session_->choose(kSoftModelLimits, stateCommon().ProfileWindow));
  EXPECT_EQ(parameters(profile.SoundingCopies(2)), changed);
}

// While a position is shown, its model lives both in the work sounding and in the profile's copy.
// The command has to change the two together, because moving to another position writes the work
// sounding back.
TEST_F(EditCommandsSession, ProfileSoftLimitsStartFromThePositionShownWhichTakesThemToo) {
  open(0);
  session_->key(testing_support::kKeyHome, kRootWindow);  // position 1 in the sounding window
  ASSERT_EQ(shell().ProfilePosition, 1);
  ProfileRecord& profile = openProfile();
  // Held by value, since the command replaces the parameter that the typed numbers are derived
  // from.
  const float rho = shell().WorkSounding.PAR(1);
  const std::string lower = std::to_string(0.5f * rho);
  const std::string value = std::to_string(2.0f * rho);
  const std::string upper = std::to_string(4.0f * rho);
  // Columns 2, 3 and 4 of row 1 take the lower limit, the value and the upper limit, which arrive
  // in PARD, PAR and PARU. For a first parameter of 100 the texts stand for 50, 200 and 400, so
  // the value lies between its limits.
  session_->dialogs.whileShown(kSoftLimitsDialog)
      .cell(kSoftLimitsGrid, 2, 1, lower)
      .cell(kSoftLimitsGrid, 3, 1, value)
      .cell(kSoftLimitsGrid, 4, 1, upper)
      .moveTo(kSoftLimitsGrid, 2, 2)
      .press(kDialogButtonOk);
  session_->dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kSoftModelLimits, stateCommon().ProfileWindow));
  for (int k = 1; k <= copyCount(profile); ++k) {
    // The margins allow for the trip through text, which std::to_string writes with six decimals.
    EXPECT_NEAR(profile.SoundingCopies(k).PAR(1), 2.0f * rho, 1e-3f * rho) << k;
    EXPECT_NEAR(profile.SoundingCopies(k).PARD(1), 0.5f * rho, 1e-3f * rho) << k;
  }
  EXPECT_NEAR(shell().WorkSounding.PAR(1), 2.0f * rho, 1e-3f * rho) << "the position shown follows";
  EXPECT_NEAR(shell().WorkSounding.PARU(1), 4.0f * rho, 1e-3f * rho);
  // Moving on stores the shown position back: the limits stay.
  session_->key(testing_support::kKeyRight, kRootWindow);
  // A work sounding left with the old value would have overwritten position 1 when the key moved
  // on.
  EXPECT_NEAR(profile.SoundingCopies(1).PAR(1), 2.0f * rho, 1e-3f * rho);
}

// An empty profile is imitated by setting the count to 0 while the copies remain.
TEST_F(EditCommandsSession, ProfileSoftLimitsOnAnEmptyProfileSayNoSoundings) {
  open(0);
  ProfileRecord& profile = openProfile();
  const int count = profile.SoundingCount;
  profile.SoundingCount = 0;
  session_->command(kSoftModelLimits, stateCommon().ProfileWindow);
  // Put back at once, before the checks and before the session is closed with the profile still
  // open.
  profile.SoundingCount = count;
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"No Soundings!"});
  EXPECT_TRUE(session_->dialogsShown().empty());
}

// Edit > Data on MET5 through the sounding window's menu with the sounding's name typed in the
// loop entry dialog's name field and the dialog ended by the button, with a base frequency of 25 Hz
// typed (the example's TEM soundings hold none).
void EditCommandsSession::editDataName(const char* name, int button) {
  // Expects a TEM sounding with the loop entry dialog in the sounding window. The cursor is moved
  // off the frequency cell before the name is typed.
  session_->dialogs.whileShown(testing_support::kLoopEntryDialog)
      .cell(kSweepGrid, kSweepFrequencyColumn, 1, "25")
      .moveTo(kSweepGrid, kSweepFrequencyColumn + 1, 1)
      .type(testing_support::kSoundingNameField, name)
      .press(button);
  ASSERT_TRUE(session_->choose(testing_support::kEditDataCommand, soundingWindow()));
  // The box list covers the whole session, so a test that calls this must not have raised a
  // message earlier.
  EXPECT_TRUE(session_->boxTexts().empty()) << ::testing::PrintToString(session_->boxTexts());
}

// A name typed in the dialog has to reach the window title, the profile's list, the database's
// list and the readout under the pointer as soon as OK is pressed, but the stored record only when
// the profile is saved. The cancelled round first shows that none of the lists takes a rejected
// name.
TEST_F(EditCommandsSession, ANameEditedInEditDataOfAProfilePositionGoesIntoTheProfileAndDatabaseLists) {
  open(0);
  // Home goes to position 1 and Right to the next, so position 2 is shown whatever was shown
  // before.
  session_->key(testing_support::kKeyHome, kRootWindow);
  session_->key(testing_support::kKeyRight, kRootWindow);
  ASSERT_EQ(shell().ProfilePosition, 2);
  ASSERT_EQ(shell().WorkSounding.SoundingName.trimmed(), "MET5");
  ProfileRecord& profile = openProfile();
  const int d = profile.DatabaseIndex(2);
  const int profileWindow = stateCommon().ProfileWindow;
  // Moves the simulated pointer onto position 2 in the profile window and returns what the status
  // bar then says. The pointer is moved again at each call, so a readout left from before the
  // renaming is not mistaken for a new one.
  const auto readoutOverPosition = [&](unsigned long t) {
    testing_support::pointerAt(shell(), profileWindow, platform::SimulatedMouse::Move, 0,
                               testing_support::profilePositionPoint(profile, 2), t);
    return std::string(trimmedText(windowSlot(profileWindow).native->statusText(kProfileNameStatusPart)));
  };
  // Shows that the readout works with the old name, which gives the later check its meaning.
  ASSERT_EQ(readoutOverPosition(100000), "MET5");

  editDataName("CANCELLED5", kDialogButtonCancel);
  EXPECT_EQ(shell().WorkSounding.SoundingName.trimmed(), "MET5");
  EXPECT_EQ(profile.SoundingNames(2).trimmed(), "MET5");
  EXPECT_EQ(shell().Database.SoundingNames(d).trimmed(), "MET5");

  editDataName("RENAMED5", kDialogButtonOk);
  EXPECT_NE(windowSlot(soundingWindow()).native->title().find("RENAMED5"), std::string::npos);
  EXPECT_EQ(profile.SoundingNames(2).trimmed(), "RENAMED5");
  EXPECT_EQ(shell().Database.SoundingNames(d).trimmed(), "RENAMED5");
  EXPECT_EQ(readoutOverPosition(101000), "RENAMED5");

  // The profile window closed, its changes saved: the toolbar's sounding list names the stored
  // sounding as it is now called.
  session_->dialogs.next().press(testing_support::kYes);
  session_->closeBox(profileWindow);
  ASSERT_EQ(stateCommon().OpenProfile, 0);
  const std::vector<std::string> listed = testing_support::comboEntries(shell().SoundingSelectorId, kSoundingListField);
  // One entry stands before the soundings in the list, so sounding d is at index d and the list
  // must be longer than d.
  ASSERT_GT(listed.size(), static_cast<std::size_t>(d));
  EXPECT_EQ(listed[static_cast<std::size_t>(d)], "RENAMED5");
  EXPECT_EQ(shell().Database.Soundings(d).SoundingName.trimmed(), "RENAMED5");
}

// Here the sounding is opened from the database with no profile open, so the new name goes into
// the database's list and the toolbar but not into any profile's list, and the stored record keeps
// the old name.
TEST_F(EditCommandsSession, ANameEditedInEditDataOfADatabaseSoundingGoesIntoTheToolbarsSoundingList) {
  open(0);
  session_->closeBox(stateCommon().ProfileWindow);  // unchanged: nothing asked
  ASSERT_EQ(stateCommon().OpenProfile, 0);
  const int d = testing_support::soundingNamed(shell().Database, "MET5");
  ASSERT_GT(d, 0);
  // The selector's entries are counted from 1 here and one entry precedes the soundings: sounding
  // 5 is chosen as the sixth entry, and selection() further down, which counts from 0, reports 5.
  ASSERT_TRUE(testing_support::chooseInSelector(*session_, kSoundingListField, d + 1));
  ASSERT_EQ(stateCommon().OpenSounding, d);
  ASSERT_EQ(shell().SoundingSelectorId, kSoundingSelector);
  const ProfileRecord& metzabok = shell().Database.Profiles(1);
  std::vector<Name24> profileNames;
  // Copied before the edit so that the profile's list can be compared name by name afterwards.
  for (int k = 1; k <= positionCount(metzabok); ++k) profileNames.push_back(metzabok.SoundingNames(k));

  editDataName("RENAMED5", kDialogButtonOk);
  EXPECT_EQ(shell().Database.SoundingNames(d).trimmed(), "RENAMED5");
  const std::vector<std::string> listed = testing_support::comboEntries(kSoundingSelector, kSoundingListField);
  ASSERT_GT(listed.size(), static_cast<std::size_t>(d));
  EXPECT_EQ(listed[static_cast<std::size_t>(d)], "RENAMED5");
  const LoadedDialog* selector = loadedDialog(kSoundingSelector);
  // Renaming rewrites an entry of the list, which must not lose the choice the user had made in
  // it.
  EXPECT_EQ(selector->native->selection(selector->native->fieldIndex(kSoundingListField)), d) << "still chosen";
  EXPECT_EQ(shell().Database.Soundings(d).SoundingName.trimmed(), "MET5") << "stored when the sounding is";
  for (int k = 1; k <= positionCount(metzabok); ++k) {
    EXPECT_EQ(metzabok.SoundingNames(k), profileNames[static_cast<std::size_t>(k - 1)]) << "no profile open: " << k;
  }
}

// Sorted as text the names would run 10, 100, 300, 40, 7, 8, 9, so the expected order tells the
// two kinds of comparison apart. Positions refer to soundings by index, and those indices have to
// be rewritten when the soundings move.
TEST_F(EditCommandsSession, SortSoundingsOrdersNumericNamesNumericallyAndTheProfilesFollow) {
  open(0);
  closeTheProfile();
  SoundingDatabase& db = shell().Database;
  // The list of new names has exactly seven entries, so the loop over it depends on this count.
  ASSERT_EQ(db.NumSoundings, 7);
  const char* names[] = {"10", "9", "100", "40", "7", "300", "8"};
  for (int k = 1; k <= 7; ++k) rename(k, names[k - 1]);
  // Every profile position by the name of its sounding, before.
  std::vector<std::vector<std::string>> before;
  // Names are recorded and not indices, as the indices are meant to change: a position on "9"
  // points to sounding 2 before the sort and to sounding 3 after it.
  for (int p = 1; p <= db.NumProfiles; ++p) {
    std::vector<std::string> line;
    for (int i = 1; i <= positionCount(db.Profiles(p)); ++i) {
      line.push_back(db.Soundings(db.Profiles(p).DatabaseIndex(i)).SoundingName.str());
    }
    before.push_back(line);
  }
  db.Saved = true;
  ASSERT_TRUE(session_->choose(kSortSoundings, kRootWindow));
  std::vector<std::string> sorted;
  for (int k = 1; k <= db.NumSoundings; ++k) {
    std::string name = db.Soundings(k).SoundingName.str();
    // Leading blanks are stripped, so the comparison does not depend on how the names are padded
    // after sorting.
    sorted.push_back(name.erase(0, name.find_first_not_of(' ')));
  }
  EXPECT_EQ(sorted, (std::vector<std::string>{"7", "8", "9", "10", "40", "100", "300"}));
  for (int p = 1; p <= db.NumProfiles; ++p) {
    for (int i = 1; i <= positionCount(db.Profiles(p)); ++i) {
      std::string name = db.Soundings(db.Profiles(p).DatabaseIndex(i)).SoundingName.str();
      name.erase(0, name.find_first_not_of(' '));
      EXPECT_EQ(name, before[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(i - 1)]) << p << " " << i;
    }
  }
  EXPECT_FALSE(db.Saved);
  EXPECT_TRUE(session_->boxTexts().empty());
}

// Soundings count as duplicates by name. The later one goes, and a profile position that used it
// must be turned to the one kept, since its old index no longer exists.
TEST_F(EditCommandsSession, RemoveDuplicatesKeepsTheFirstAndRedirectsTheProfiles) {
  open(0);
  closeTheProfile();
  SoundingDatabase& db = shell().Database;
  ASSERT_EQ(db.NumSoundings, 7);
  rename(7, "MET1");  // MET20 repeats MET1's name
  ProfileRecord& metzabok = db.Profiles(1);
  const int last = positionCount(metzabok);
  // The last position must use the sounding about to be removed; otherwise the redirection would
  // not be exercised.
  ASSERT_EQ(metzabok.DatabaseIndex(last), 7);
  db.Saved = true;
  session_->dialogs.next().press(kDialogButtonCancel);
  ASSERT_TRUE(session_->choose(kRemoveDuplicates, kRootWindow));
  EXPECT_EQ(db.NumSoundings, 7) << "cancelled";
  EXPECT_TRUE(db.Saved);

  session_->dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kRemoveDuplicates, kRootWindow));
  EXPECT_EQ(db.NumSoundings, 6);
  // MET1 is sounding 4, so the position moves from 7 to 4 while the database shrinks from 7 to 6.
  EXPECT_EQ(metzabok.DatabaseIndex(last), 4) << "the profile shows the sounding kept";
  // The count is right-aligned in five characters. A single entry also means that the cancelled
  // round reported nothing.
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"    1 Duplicate soundings removed"});
  EXPECT_FALSE(db.Saved);
}

// A database of one sounding, or of none, has no duplicates: Edit > Remove Duplicate Soundings says
// so with the count 0, chosen through the map window's menu bar, as for a larger database.
TEST_F(EditCommandsSession, RemoveDuplicatesOfFewerThanTwoSoundingsSaysNoneWereRemoved) {
  // Each pass opens a new session, so the dialog and box lists checked at the end cover that pass
  // alone.
  for (const int kept : {1, 0}) {
    SCOPED_TRACE(kept);
    open(0);
    closeTheProfile();
    SoundingDatabase& db = shell().Database;
    int status = 0;
    while (db.NumProfiles > 0) DeleteProfile(db, db.NumProfiles, status);
    // The profiles are deleted before this, so none is left pointing at a sounding that is
    // dropped.
    DropLastSoundings(db, kept);
    ASSERT_EQ(db.NumSoundings, kept);
    session_->dialogs.next().press(kDialogButtonOk);
    ASSERT_TRUE(session_->choose(kRemoveDuplicates, kRootWindow));
    EXPECT_EQ(session_->dialogsShown().size(), 1u) << "the question before the removal";
    EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"    0 Duplicate soundings removed"});
    EXPECT_EQ(db.NumSoundings, kept);
  }
}

// Both commands would renumber soundings that an open sounding or profile refers to by index, so
// they must refuse before asking anything and leave the order and the count alone.
TEST_F(EditCommandsSession, BothOrderingsRefuseWhileASoundingOrProfileIsOpen) {
  open(kMet1);
  SoundingDatabase& db = shell().Database;
  // A real duplicate is made, so the unchanged count of 7 proves the refusal and not merely that
  // there was nothing to remove.
  rename(7, "MET1");
  const std::string first = db.Soundings(1).SoundingName.str();
  session_->command(kSortSoundings, kRootWindow);
  session_->command(kRemoveDuplicates, kRootWindow);
  EXPECT_EQ(session_->boxTexts(), (std::vector<std::string>{"Cannot sort soundings with profile or sounding open",
                                                            "Cannot remove duplicate soundings with profile or "
                                                            "sounding open"}));
  EXPECT_TRUE(session_->dialogsShown().empty());
  EXPECT_EQ(db.NumSoundings, 7);
  EXPECT_EQ(db.Soundings(1).SoundingName.str(), first);

  open(0);  // the profile the database opens with, and no sounding
  // Confirms the second case: a profile alone, with no sounding open, is enough for the removal to
  // be refused.
  ASSERT_GT(stateCommon().OpenProfile, 0);
  rename(7, "MET1");
  session_->command(kRemoveDuplicates, kRootWindow);
  EXPECT_EQ(session_->boxTexts(),
            std::vector<std::string>{"Cannot remove duplicate soundings with profile or sounding open"});
  EXPECT_EQ(shell().Database.NumSoundings, 7);
}

}  // namespace
}  // namespace orva::edit_commands_session
