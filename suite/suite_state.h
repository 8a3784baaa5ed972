#pragma once
// The model suite's state: the family of the open sounding, what the wizard pages set beyond the
// [Suite] settings (SettingsCommon, saved with the settings file) and the three suite sounding
// pairs. It lives as long as the process, so "New Suite" in the suite window edits the suite
// that is there.

#include "data/sounding_record.h"
#include "dialogs/model/grid_column_edits.h"
#include "toolkit/graphics/contour_trace.h"
#include "util/plot_frame.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
// Marine TEM: the source-receiver offset and the time of every point.
inline constexpr int kVaryOffset = 4;
inline constexpr int kVaryTime = 5;
// Marine TEM and marine FEM: the sea, and the marine TEM source depth.
inline constexpr int kVarySeaDepth = 6;
inline constexpr int kVarySeaResistivity = 7;
inline constexpr int kVaryTxDepth = 8;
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

// The frames of the suite window: a data frame per data panel, the model frames, the contoured
// section's frame and the label frames (copies of the data frames the labels are placed in), with
// the unzoomed copies taken after the first drawing.
struct SuiteFrames {
  std::array<PlotFrame, 2> data{};
  std::array<PlotFrame, 2> model{};
  PlotFrame contour{};
  std::array<PlotFrame, 2> label{};
  std::array<PlotFrame, 2> savedData{};
  std::array<PlotFrame, 2> savedModel{};
  std::array<PlotFrame, 2> savedLabel{};
};

// The ranges the drawing takes from the members: lows start at +1e20, highs at -1e20. No-value
// marks (1e20 and above) never enter them.
struct SuiteRanges {
  std::array<float, 2> dataLow{1e20f, 1e20f};    // value range of data panels 1 and 2
  std::array<float, 2> dataHigh{-1e20f, -1e20f};
  float abscissaLow = 1e20f;                     // abscissa range of the members
  float abscissaHigh = -1e20f;
  std::array<float, 2> propertyLow{1e20f, 1e20f};  // model panels: the layers' properties
  std::array<float, 2> propertyHigh{-1e20f, -1e20f};
  float depthLow = 1e20f;                        // the model-parameter ranges: depths and elevations
  float depthHigh = -1e20f;
  float elevationLow = 1e20f;
  float elevationHigh = -1e20f;
  bool operator==(const SuiteRanges&) const = default;
};

// The contoured section's value grid, kept between redraws: recomputed only when the suite or the
// contour settings it was made from change.
struct SuiteContourGridKey {
  std::uint64_t generation = 0;  // the suite's run (SuiteState::generation); 0 no grid
  bool logarithm = false;
  std::array<float, 4> extent{};  // x low, x high, y low, y high
  bool operator==(const SuiteContourGridKey&) const = default;
};
// The colour numbers of the kept grid's cells, kept with the fill range they were found for.
struct SuiteContourColoursKey {
  int grid = 0;  // SuiteContourGrid::computed when they were found; 0 none
  float zmin = 0.0f;
  float zmax = 0.0f;
  bool reversed = false;
  bool operator==(const SuiteContourColoursKey&) const = default;
};
// The contour lines of the kept grid, kept with the grid and the number of levels (sets) they
// were traced for: an expose draws them again without following them through the grid.
struct SuiteContourLinesKey {
  int grid = 0;  // SuiteContourGrid::computed when they were traced; 0 none
  int sets = 0;
  bool operator==(const SuiteContourLinesKey&) const = default;
};
struct SuiteContourGrid {
  std::vector<float> values;  // 400 x 400, column by column; logarithms with the logarithm switch
  SuiteContourGridKey madeFor;
  int computed = 0;           // how often it was computed (for tests and the bench)
  std::vector<int> colours;   // the cells' colour numbers (suiteCellColour) over coloursFor's range
  SuiteContourColoursKey coloursFor;
  std::vector<TracedContour> lines;  // in grid steps, so the frame's place does not matter
  SuiteContourLinesKey linesFor;
  int traced = 0;                    // how often lines were traced (for tests and the bench)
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
  // The abscissa column of the marine TEM sounding the suite soundings were copied from
  // (abscissaColumn: 2 for an offset series), else 1. SuiteBase's own SoundingMode is the run's.
  int seriesColumn = 1;

  // What the computation leaves for the window (released and made again at every run).
  int NSuitePoints = 0;
  int NSuiteComps = 0;
  int computedMembers = 0;               // members with a response: NSuite, fewer after a Cancel
  std::vector<float> SuiteResponse;      // (NSuitePoints, NSuiteComps, NSuite), point fastest
  std::vector<float> SuiteNoiseLevel;    // (NSuitePoints)
  std::vector<float> SuiteValue;         // (NSuite) offset of each member's first point (SEG-Y export)
  bool segyExport = false;               // the SEG-Y suite export is offered
  // Why no member holds a value at any point (suiteNoValueText), told when the run ends and when its
  // export is asked for; empty when some member holds one.
  std::string noValue;
  float SuiteFixedValue = 0.0f;          // the base value of the varied quantity (loop size: x)
  float SuiteFixedValue2 = 0.0f;         // loop size: y
  ModelRecord SuiteBaseModel;            // the base model while members vary the whole model
  int legendCorner = 1;                  // 1 bottom left, 2 top left, 3 top right, 4 bottom right
  std::uint64_t generation = 0;          // counts the runs (from 1): a new run makes the section grid again
  SuiteRanges ranges;
  SuiteFrames frames;
  SuiteContourGrid contourGrid;

  // SuiteResponse(k, c, m), all from 1.
  float& response(int k, int c, int m) { return SuiteResponse[responseIndex(k, c, m)]; }
  float response(int k, int c, int m) const { return SuiteResponse[responseIndex(k, c, m)]; }
  std::size_t responseIndex(int k, int c, int m) const {
    return static_cast<std::size_t>(k - 1) +
           static_cast<std::size_t>(NSuitePoints) * (static_cast<std::size_t>(c - 1) +
                                                     static_cast<std::size_t>(NSuiteComps) * static_cast<std::size_t>(m - 1));
  }
};

// The owner (PlotLabels::IWINDOW) of the suite window's labels: its window number moved past the
// owner codes of the other plots (1 map, 2 data, 3 model, 4 well log), which a window number could
// equal.
inline constexpr int kSuiteLabelOwnerBase = 1000;
constexpr int suiteLabelOwner(int window) { return kSuiteLabelOwnerBase + window; }

// The one suite of the process.
SuiteState& suiteState();

// The [Suite] settings as the suite takes them at every start: NSuite brought into 1..1000, the
// stored values of the varied quantity (the first ten) into VParam.
void takeSuiteSettings(SuiteState& suite);
// Hands the first ten values of VParam back to the settings, to be saved with them.
void keepSuiteSettings(const SuiteState& suite);

}  // namespace orva
