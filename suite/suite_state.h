#pragma once
// The model suite's state: the family of the open sounding, what the wizard pages set beyond the
// [Suite] settings (SettingsCommon, saved with the settings file) and the three suite sounding
// pairs. It lives as long as the process, so "New Suite" in the suite window edits the suite
// that is there.

#include "data/sounding_record.h"
#include "dialogs/model/grid_column_edits.h"
#include "util/plot_frame.h"

#include <array>
#include <string>
#include <string_view>

namespace orva {

// The four families a suite is built for, decided by the whole DataTypeName.
enum class SuiteFamily { None, MarineTem, MarineFem, SurfaceBorehole, LandTem };

SuiteFamily suiteFamilyOf(std::string_view dataType);

// The entries of the family's "Curves with varying:" group (9, 8, 5, 9; 0 for None): the last
// is always "Fade in Second Model".
int suiteChoiceCount(SuiteFamily family);

inline constexpr int kMaxSuiteMembers = 1000;

// What the suite says when the memory for its models or responses cannot be had.
inline constexpr std::string_view kSuiteAllocationFailed = "Error allocating array in Model Suite";

// The varied quantities that every family shares (ISuiteType values); from 4 on they are the
// family's own.
inline constexpr int kVaryLayerResistivity = 1;
inline constexpr int kVaryLayerThickness = 2;
inline constexpr int kVaryLayerDepth = 3;
// Marine TEM and marine FEM: the sea, and the marine TEM source depth.
inline constexpr int kVarySeaDepth = 6;
inline constexpr int kVarySeaResistivity = 7;
inline constexpr int kVaryTxDepth = 8;
// Marine FEM: the frequency varied over the members, drawn as a contoured section.
inline constexpr int kVaryFrequencyContours = 5;
// Land TEM: the receiver position (meaningless for a loop at the centre or coincident).
inline constexpr int kVaryLoopSize = 4;
inline constexpr int kVaryRampTime = 5;
inline constexpr int kVaryReceiverX = 7;
inline constexpr int kVaryReceiverY = 8;

// Where the wizard's pages and the contour-parameter dialog open (screen pixels; -1 the
// toolkit's default place). Each page stores back where it was left.
struct WizardPosition {
  int x = -1;
  int y = -1;
};

// The source waveform names of a suite sounding's SourceMode.
inline constexpr std::string_view kStepOffWaveform = "STEP OFF        ";
inline constexpr std::string_view kStepOnWaveform = "STEP ON         ";
inline constexpr std::string_view kImpulseWaveform = "IMPULSE         ";

// How the contoured suite section is drawn (dialog 241); kept until the program ends. The reversed
// colour sequence is the section plots' shared switch (StateCommon::LREDTOBLUE).
struct ContourSettings {
  int displayType = 4;      // 1 contours, 2 contour fill, 3 fill with contours, 4 colour fill, 5 colour fill with contours, 6 surface
  bool useLogarithm = true;
  int rangeMode = 1;        // 1 the suite's data range, 2 the contour range
  float dataLow = 0.0f;     // the value range of the suite's first data panel
  float dataHigh = 0.0f;
  float contourLow = 0.0f;  // the user's range
  float contourHigh = 0.0f;
};

struct SuiteState {
  SuiteFamily family = SuiteFamily::None;
  int NSuiteChoices = 0;
  bool LNormLoop = false;  // land TEM: "Normalize Curves for Loop Size Change"
  int IDiffMode = 1;       // marine FEM: 1 subtract, 2 divide, 3 subtract and divide the second model
  // The varied quantity's value per member; the settings file keeps the first ten.
  std::array<float, kMaxSuiteMembers> VParam = {};
  std::string SuiteVaryText;  // "Parameter to vary is ..." of the variation page
  std::string SuiteUnits;     // its unit
  bool LSuiteNoise = false;   // a noise level is drawn
  WizardPosition wizard;
  ColumnMathNumbers gridMath;
  ContourSettings contour;  // the numbers the model grid pages' column math offers again
  // The suite soundings: copies of the open sounding pair; the base model and the second model
  // (fade-in target or the model whose response is subtracted); the air wave's.
  SoundingRecord SuiteBase;
  SmoothTwin SuiteBaseTwin;
  SoundingRecord SuiteSecond;
  SmoothTwin SuiteSecondTwin;
  SoundingRecord SuiteAirWave;
  SmoothTwin SuiteAirWaveTwin;
  // The members' responses, (NSuitePoints, NSuiteComps, NSuite) as displayed, and the suite
  // window's frames: a data frame per data panel, the model frames, the contoured section's frame
  // and the label frames (the data frames with every logarithmic axis in decade units).
  int NSuitePoints = 0;
  int NSuiteComps = 0;
  RecordArray<float> SuiteResponse;
  std::array<PlotFrame, 2> SuiteDataFrames{};
  std::array<PlotFrame, 2> SuiteModelFrames{};
  PlotFrame SuiteContourFrame{};
  std::array<PlotFrame, 2> SuiteLabelFrames{};
};

// The one suite of the process.
SuiteState& suiteState();

// The [Suite] settings as the suite takes them at every start: NSuite brought into 1..1000, the
// stored values of the varied quantity (the first ten) into VParam.
void takeSuiteSettings(SuiteState& suite);
// Hands the first ten values of VParam back to the settings, to be saved with them.
void keepSuiteSettings(const SuiteState& suite);

}  // namespace orva
