#pragma once
// SettingsCommon: the process-wide user settings. The values written here are the built-in
// defaults; the settings file read at start-up overrides them and the file written at exit keeps
// them (data/settings_file.h). Every application subsystem reads and changes them in place.
//
// Fields are named after their settings-file keys ("Window X=" is WindowX, "KGRID=" is KGRID);
// where another subsystem's design names a field by its role, the comment gives that name.
// Fields owned by a later subsystem are declared here, since SettingsCommon and StateCommon are
// the only process-wide records; the comment names the owner. Window geometry is in screen
// pixels; a position of -1 and a size of 0 are handed to the window toolkit as they are.
// Logical values are plain bool here: these records are never written as memory images.

#include <array>

#include "data/axis_titles.h"

namespace orva {

// Display state of a window as the window toolkit reports it.
inline constexpr int kWindowStateNormal = 1;
inline constexpr int kWindowStateMaximised = 2;

// How many varied-parameter values of the model suite the settings file keeps.
inline constexpr int kSuiteParameterCount = 10;

// How many data and synthetic curve colours "KCALC=" holds.
inline constexpr int kCurveColourCount = 6;

// Status-bar part widths of the root, sounding and profile windows, relative units of the client
// width.
inline constexpr std::array<int, 5> kRootStatusWidths = {2800, 2800, 4500, 500, 500};
inline constexpr std::array<int, 7> kSoundingStatusWidths = {1200, 1200, 1500, 2000, 1500, 1200, 1200};
inline constexpr std::array<int, 4> kProfileStatusWidths = {2600, 2600, 2600, 2600};

struct SettingsCommon {
  // --- Window geometry ([Windows]); the shell sets part of it from the screen size first.
  int WindowX = 466;  // root (station-map) window left; shell: 0.5 x screen width
  int WindowY = 7;    // root window top; shell: 3
  int WindowW = 371;  // root window width; shell: 0.45 x screen width
  int WindowH = 465;  // root window height; shell: 0.5 x screen height
  int WindowState = kWindowStateNormal;   // root window display state; stored at exit
  int WellLogX = -1;                      // well-log window left (owner: map, profile and auxiliary windows)
  int WellLogY = -1;                      // well-log window top
  int WellLogState = kWindowStateNormal;  // well-log window display state
  int SystemX = -1;                       // System Response window left (owner: map, profile and auxiliary windows)
  int SystemY = -1;                       // System Response window top
  int SystemW = -1;                       // System Response window width
  int SystemState = kWindowStateNormal;   // System Response window display state
  int SoundingX = 3;                      // sounding window left; shell: 3
  int SoundingY = 5;                      // sounding window top; shell: 3
  int SoundingW = 455;                    // sounding window width; shell: 0.45 x screen width
  int SoundingH = 465;                    // sounding window height; shell: 0.5 x screen height
  int SoundingState = kWindowStateNormal;  // sounding window display state
  int ProfLineX = 237;                    // profile window left
  int ProfLineY = 435;                    // profile window top
  int ProfLineW = 455;                    // profile window width
  int ProfLineH = 265;                    // profile window height
  int ProfLineState = kWindowStateNormal;  // profile window display state
  int SuiteX = -1;                        // Model Suite window left (owner: model suite)
  int SuiteY = -1;                        // Model Suite window top
  int SuiteState = kWindowStateNormal;    // Model Suite window display state
  int SoftDialogX = -1;                   // model soft-limits dialog left (owner: model, view and command dialogs)
  int SoftDialogY = -1;                   // model soft-limits dialog top

  // --- Import columns and export choices ([Data Input]); columns count from 1.
  // Owner: flat ASCII and foreign formats, unless said otherwise.
  int SpacingColumn = 2;       // resistivity import: electrode spacing
  int ResistivityColumn = 3;   // resistivity, resistivity/IP and MT import: apparent resistivity
  int MNColumn = 3;            // resistivity import: MN spacing
  int CurrentColumn = 6;       // resistivity import: current
  int DistanceColumn = 3;      // model import: distance
  int ModelResistColumn = 2;   // model import: layer resistivity
  int FrequencyColumn = 1;     // FEM, EM-conductivity and MT import: frequency or period
  int InPhaseColumn = 2;       // FEM import: in-phase component
  int QuadratureColumn = 4;    // FEM import: quadrature component
  int WellDepthColumn = 1;     // well-log import: depth
  int WellResistColumn = 3;    // well-log import: horizontal or total resistivity
  int WellResistVColumn = 5;   // well-log import: vertical resistivity
  int RhoErrorColumn = 4;      // MT import: resistivity error
  int PhaseErrorColumn = 6;    // MT import: phase error
  int IPDataColumn = 4;        // resistivity/IP import: IP data
  int TimeColumn = 2;          // TEM import: time
  int VoltageColumn = 3;       // TEM import: voltage; EM-conductivity import: measured value
  int SpaceColumn = 3;         // EM-conductivity import: spacing
  int HeightColumn = 4;        // EM-conductivity import: instrument height
  int EastingColumn = 1;       // XYZ import: easting (owner: XYZ import and export)
  int NorthingColumn = 2;      // XYZ import: northing
  int ElevationColumn = 3;     // XYZ import: elevation
  int PDistColumn = 4;         // XYZ import: profile distance
  int DataColumn = 5;          // XYZ import: first data value
  int IXYZFormat = 1;          // XYZ model export layout: 1 "Tavrolen Format", 2 "Geosoft Format"
  bool LSplit = true;          // XYZ import: "Split on direction change"
  int IThkDpthElev = 1;        // XYZ model export: 1 "Thicknesses of Layer", then depth/elevation choices
  int IPctPpmUnit = 1;         // FEM data unit: 1 "Percent", 2 "ppm"
  int TemTimeUnit = 2;         // New Sounding TEM time unit: 1 uSec, 2 mSec, 3 Sec (kept for the run, no key)
  int NPDEC = -10;             // TEM import: points per decade of the logarithmic resampling
  int BatchForward = 1;        // Batch Run Options, forward step: 1 "No Soundings" .. 5 (owner: shell)
  int BatchInverse = 1;        // the same choice for the inversion
  int BatchEquivalence = 1;    // the same choice for the equivalence analysis
  int BatchSmooth = 1;         // the same choice for the smooth-model estimation
  int Method = 2;              // marine EM method: 1 Gaver-Stehfest, 2 and 3 the two digital filters (owner: forward modelling)

  // --- Switches kept in SettingsCommon ([Flags]).
  bool LVSource = true;        // station map draws the source geometry (shell: SourceShown)
  bool LPINNED = true;         // section colours beyond the range "Saturated" (true) or "White" (false)
  bool LOGCOLOR = true;        // "Logarithmic Color Sequence" of section plots
  bool LShowWater = true;      // section plots: "Show Water Layer"
  bool LPGRAPH = true;         // Print Selection: "Print Graphic" (owner: printer listings)
  bool LPDATA = true;          // Print Selection: "Print Data and Synthetics"
  bool LPMODEL = true;         // Print Selection: "Print Layered Model"
  bool LPBOUND = true;         // Print Selection: "Print Layered Equivalence Information"
  bool LPRESOLV = true;        // Print Selection: "Print Layered Resolution Matrix"
  bool LPMODELS = true;        // Print Selection: "Print Smooth Model"
  bool BatchPlotData = true;        // Batch Print Selection: "Print Data Graph" (owner: shell)
  bool BatchPlotModel = true;       // Batch Print Selection: "Print Model Graph"
  bool BatchPlotLayered = true;     // Batch Print Selection: "Print Layered Model/Synthetic"
  bool BatchPlotEquivalent = true;  // Batch Print Selection: "Print Layered Equivalent models"
  bool BatchPlotSmooth = true;      // Batch Print Selection: "Print Smooth Model/Synthetic"
  int BatchGroup = 1;               // Batch Print Selection: the group number printed
  bool LEQUIVP = true;         // profile window shows equivalent models (shell: ProfileEquivalenceView)
  bool LAYEREDP = true;        // profile window shows layered models (shell: ProfileLayeredView)
  bool LSMOOTHP = true;        // profile window shows smooth models (shell: ProfileSmoothView)
  // Spline option of the TEM step response for loop sources, one copy per parameter set of the
  // forward calculation (owner: forward modelling). "LSPLINE=" is read into the first and then
  // copied to the second; the first is written.
  bool LSPLINECoincidentLoop = true;  // parameter set of "Coincident Loop TEM" soundings
  bool LSPLINEOtherLoops = true;      // parameter set of the other loop sources

  // --- Plot text and colours ([Graphs]). Heights and offsets in inches; colours are palette
  // numbers of the graphics toolkit.
  AxisTitleTable axisTitles = defaultAxisTitleTable();
  float HICNAME = 0.27f;   // height of the data set name
  float HIDATV = 0.15f;    // label height, data plot vertical axis
  float HIDATH = 0.15f;    // label height, data plot horizontal axis
  float HIMODV = 0.18f;    // label height, model plot vertical axis
  float HIMODH = 0.18f;    // label height, model plot horizontal axis
  float HIMAPV = 0.18f;    // label height, station map vertical axis (written, never read back)
  float HIMAPH = 0.18f;    // label height, station map horizontal axis (written, never read back)
  int LineWidth = 2;       // line width of the plots
  float ZVMIN = 0.1f;      // lower end of the colour-fill range of section plots
  float ZVMAX = 1000.0f;   // upper end of that range
  int KGRID = 4;           // "Color for Axes:"
  int KBEST = 11;          // "Color for Best Fit Model:"
  int KEQUV = 5;           // "Color for Equivalent Models:"
  int KSMOO = 10;          // "Color for Smooth Model:"
  int KPLIN = 9;           // "Color for Profile Liines:"
  int KSOUN = 5;           // "Color for Soundings:"
  int LogPen = 3;          // curves of the well-log and array display windows (not in the settings file)
  std::array<int, kCurveColourCount> KCALC = {2, 4, 6, 8, 10, 12};  // "Color for Data/Synthetic:"

  // --- The well-log window (owner: map, profile and auxiliary windows; not in the settings file).
  // What it draws (View menu of the well-log window), all shown at start; the vertical ones,
  // the resistance and its segments only for marine logs.
  bool ShowHorizontalLog = true;        // "&Horizontal Log": resistivity against depth
  bool ShowVerticalLog = true;          // "&Vertical Log"
  bool ShowHorizontalLayered = true;    // "Horizontal L&ayered": the layers' resistivity staircase
  bool ShowVerticalLayered = true;      // "Vertical Layered"
  bool ShowConductance = true;          // "&Conductance": cumulative conductance against depth
  bool ShowResistance = true;           // "&Resistance": cumulative transverse resistance
  bool ShowConductanceSegments = true;  // "Conductance &Segments": a straight line per layer
  bool ShowResistanceSegments = true;   // "Resistance Segments"
  // Heights and offsets (inches) of its depth and conductance titles; its resistivity title takes
  // the model plot's HIMODH and OFFMODH.
  float WellDepthTitleHeight = 0.18f;
  float WellDepthTitleOffset = 0.0f;
  float WellConductanceTitleHeight = 0.18f;
  float WellConductanceTitleOffset = 0.0f;

  // --- Model suite ([Suite]; owner: inversion and model estimation, model suite). The values
  // that the suite starts at 0 or false are 0 or false here too.
  int NSuite = 5;             // number of curves ("Generate")
  int ISuiteType = 0;         // what varies: 1 "Single Layer Resistivity", then the suite's own list
  bool LRhoaDisplay = true;   // data shown as apparent resistivity
  bool LNormVolt = false;     // data shown as received voltage
  bool LDataPct = false;      // data shown as "Percent Difference"
  bool LDifference = false;   // "Subtract Second Model"
  bool LAirWave = false;      // "Show Air Wave"
  float TxLength = 0.0f;      // source moment: length, m
  float TxAmps = 0.0f;        // source moment: current, A
  float RxLength = 1.0f;      // receiver moment: length, m
  float VNoise = 0.0f;        // "Noise Voltage (nV):", nV
  // The varied quantity's value per curve; the file keeps the first min(NSuite, 10).
  std::array<float, kSuiteParameterCount> VParam = {};
  int ILayer = 1;             // the layer whose parameter varies
  int IAbscissa = 1;          // 1 "Use Abscissa from existing Data", 2 "Generate Abscissa using the following:"
  int NAbscissa = 31;         // number of generated abscissa values
  float AbStart = 1.0f;       // first generated abscissa value
  float AbEnd = 1000.0f;      // last generated abscissa value (logarithmic spacing)
  bool LDataDisplay = false;  // "Display existing data with Suite"
  bool LogAbscissa = true;    // logarithmic abscissa axis
  bool LogData = false;       // logarithmic data axis of the suite window
  float SpacingCS = 0.0f;     // fixed spacing of the curve generation ("Other value is:")
  float TimeCS = 0.0f;        // fixed time of the curve generation ("Other value is:")

  // --- Plot font and hardcopy geometry ([Font]).
  int IFont = 103;          // font of the plot text: 101, 102 or 103
  int IStyle = 1;           // font style 0..3
  float FWidth = 0.022f;    // character width of the plot text, the graphics toolkit's units
  float FHeight = 0.04f;    // character height of the plot text, the graphics toolkit's units
  int IPRWIDTH = 749;       // hardcopy width handed to the hardcopy options (owner: shell)
  int IPRHEIGHT = 569;      // hardcopy height
  int IPRXSHIFT = 22;       // hardcopy horizontal shift
  int IPRYSHIFT = 22;       // hardcopy vertical shift

  friend bool operator==(const SettingsCommon&, const SettingsCommon&) = default;
};

// The one process-wide instance.
SettingsCommon& settingsCommon();

}  // namespace orva
