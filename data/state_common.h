#pragma once
// StateCommon: the process-wide program state. Everything starts at 0 or false (but two switches
// of the map, which start true); the application shell sets some start values before the
// settings file is read (noted as "shell:"). The fields
// below are those the settings file keeps, SettingsWritable and the run-state words already
// used; the other run-state words (label count, ...) join this record with the subsystems that
// own them.
//
// Fields are named after their settings-file keys, as in SettingsCommon; the comment gives the
// name another subsystem's design uses for the same field. Logical values are plain bool: this
// record is never written as a memory image.

#include "base/fixed_text.h"

#include <array>

namespace orva {

struct StateCommon {
  // --- Settings file.
  bool SettingsWritable = false;  // WriteSettings may write; set only by ReadSettings

  // --- The open document (not kept in the settings file; the database file keeps the two numbers).
  int OpenSounding = 0;    // database position of the sounding in the sounding window; 0 none
  int OpenProfile = 0;     // number of the open profile; 0 none
  int SoundingWindow = 0;  // child-window number of the sounding window; open while positive
  int ProfileWindow = 0;   // child-window number of the profile window; open while positive
  int WellLogWindow = 0;   // child-window number of the well-log window; open while positive
  int SystemWindow = 0;    // child-window number of the system-response window; open while positive
  int SuiteWindow = -1;    // child-window number of the model-suite window; open while positive
  // The root menu set in use (the shell sets them): the marine or the surface-to-borehole menus,
  // neither for the land menus.
  bool MarineMode = false;
  bool BoreholeMode = false;
  // The reduced mode (menus without the commands that create, open or import data) and the TEM
  // mode (every sounding but a Schlumberger one gets the TEM sounding menu). The shell sets all four
  // from the menu mode chosen on the command line; the settings file does not hold them.
  bool ReducedMode = false;
  bool TemMode = false;
  // The height the menu bar and toolbar take from the sounding window's client area and the
  // toolbar from the profile window's, measured once (0 until then): closing the window adds it to
  // its kept height, so that it opens again as large as it was.
  int SoundingToolbarHeight = 0;
  int ProfileToolbarHeight = 0;
  // The array display window: its number (open while positive) and its geometry while the program
  // runs (state 1 normal; screen pixels; a size below 200 opens as 200).
  int ArrayWindow = -1;
  int ArrayState = 1;
  int ArrayX = -1;
  int ArrayY = -1;
  int ArrayW = 0;
  int ArrayH = 0;

  // --- The last FEM geometry: the last frequency-EM coil sounding's first abscissae, kept for the
  // run (not in the settings file). The sounding reader sets them; data entry, the new-sounding
  // dialogs, the importers and the listings read and set them.
  float LastFemFrequency = 0.0f;  // Hz
  float LastFemSpacing = 0.0f;    // coil spacing, length unit of the sounding
  float LastFemHeight = 0.0f;     // coil height, length unit of the sounding
  float LastMarineTime = 0.0f;    // marine TEM spacing soundings: the time kept fixed, s (the
                                  // offset of temporal ones is LastFemSpacing)

  // --- The joint marine E/H sounding's last choices (SelectJointEH), kept for the run: the
  // database positions of the inline E and crossline H soundings and where the model comes from
  // (JointModelChoice values, data/joint_marine_eh.h); 0 before the first use.
  int JointEChoice = 0;
  int JointHChoice = 0;
  int JointModelChoice = 0;

  // --- The XYZ model export's choices kept for the run (ModelXyzExportParams).
  int XyzLineChoice = 0;     // what identifies a line: 1 easting, 2 northing, 3 station, 4 name
  float XyzMaxDepth = 0.0f;  // deepest depth written; 0 all depths

  // --- What the USF header reader keeps for the run (not in the settings file).
  bool UsfLastAnswer = false;        // the last answer to its questions, the next one's default (Yes)
  float UsfElectrodeEasting = 0.0f;  // midpoint of the electrodes of the last TX_ELECTRODES line
  float UsfElectrodeNorthing = 0.0f;
  float UsfHeight = 0.0f;   // HEIGHT and SPACING of the last sounding header read (coil soundings'
  float UsfSpacing = 0.0f;  // RAMP and AMPS), each kept until a header gives it anew
  int UsfMtRotation = 3;  // the MT curve the last USF import kept (1 xy, 2 yx, 3 invariant), the next one's
                          // preset: the invariant first, the curve the program's own MT files carry

  // --- The shell's run state (not in the settings file); the calculations read it.
  bool BatchInProgress = false;  // a batch run is in progress: nothing is drawn
  bool DragInProgress = false;   // the user drags the model with the mouse (the shell's mouse-editing flag)

  // --- The sounding window's view switches without a settings key (menu commands and the plots set them).
  bool RawDataPlot = false;            // data shown as stored (no apparent-resistivity conversion)
  bool EmsAsResistivity = false;       // EM conductivity shown as resistivity (1000 / mS/m)
  // Land TEM data shown as late-time (true) or early-time apparent resistivity. Late time until a
  // drawing's passes set it: the one-pass types (the coincident loop, the H-field types) read it as
  // it stands, and their early-time values are no resistivity of the ground.
  bool TemLateTime = true;
  bool LinearTimeScale = false;        // View > Linear Time Scale: linear abscissa axis
  bool LinearDataAxis = false;         // View > Linear Data Axis: linear value axis of marine TEM data
  bool SmoothEquivalenceView = false;  // the smooth model's equivalent models are shown
  bool CalculateWhileMoving = false;   // Calculate > Calculate while Moving: the response follows a drag
  float LabelHeightFraction = 0.0f;    // height of a data curve's name label per inch of its frame's width
  Line80 PreparedForTitle;             // the report title: top right of the plots, after "Prepared for " in listings

  // --- What the prompt dialogs remember for the run (not in the settings file).
  int ProceedX = -1;  // where the "Proceed?" dialog was last left (WDialogInfo 6 and 7); -1 -1 the
  int ProceedY = -1;  // toolkit's default placement
  // The station coordinate of the next profile, chosen in the Profile Line Finish dialog and read
  // by the profile builder: 1 easting, 2 northing, 3 the distance along the profile from
  // ProfileStartValue; 0 none chosen yet (the dialog then offers easting).
  int StationCoordinateChoice = 0;
  float ProfileStartValue = 0.0f;  // distance of the profile's first station (length unit)

  // --- The station map and the plot labels (not in the settings file).
  bool SelectProfiles = true;   // the map's cursor readout looks for profiles (starts true; menu 40211)
  bool SelectSoundings = true;  // the map's cursor readout looks for soundings (starts true; menu 40212)
  bool PointClickMode = false;  // Create Profile > Polygon Point and Click: profiles picked by clicks
  bool DragDrawMode = false;    // Create Profile > Polygon Drag and Draw: profiles picked by a drag
  bool LabelsShown = false;     // plot labels have been added (also the model-suite window's View > Labels):
                                // only then does the label hit test find any
  // --- The profile window's view switches without a settings key.
  bool ProfileIPView = false;            // View > Model > IP Data: the sections show the IP values
  bool VerticalResistivityView = false;  // View > Model > Vertical Resistivity
  // The profile data pane's vertical titles (the profile View Properties dialog sets them): height
  // and offset towards the axis, in, of the first panel and of the second.
  float ProfileTitleHeight1 = 0.18f;
  float ProfileTitleOffset1 = 0.0f;
  float ProfileTitleHeight2 = 0.18f;
  float ProfileTitleOffset2 = 0.0f;
  // The distance axis's and the model section's depth axis's titles (the profile View Properties
  // dialog sets them): height and offset, in.
  float ProfileDistanceTitleHeight = 0.18f;
  float ProfileDistanceTitleOffset = 0.0f;
  float ProfileDepthTitleHeight = 0.18f;
  float ProfileDepthTitleOffset = 0.0f;
  FixedText<80> ReportTitle;    // drawn at the top right of the map and the other plots; blank unless set
  // --- The View Properties dialogs (not in the settings file).
  bool ViewSizeInches = false;  // sizes are typed in inches (true) or cm (false), shared by the four dialogs
  int SoundingViewTab = 0;      // page selected at the last OK of the sounding window's dialog, 0 none yet
  int MapViewTab = 0;           // the same for the station map's dialog
  int SectionViewTab = 0;       // and for the profile window's
  // The label heights of the two IP pages and the label offset of the IP model page of the sounding
  // window's dialog: kept for the run, read by no plot.
  float IpDataTitleHeight = 0.0f;
  float IpModelTitleHeight = 0.0f;
  float IpModelTitleOffset = 0.0f;

  // --- Window geometry ([Windows]), screen pixels.
  int DialogX = 0;    // modeless model-table dialog left; shell: 0.72 x screen width
  int DialogY = 0;    // that dialog's top; shell: -1
  int WellLogW = 0;   // well-log window width; shell: 0.6 x screen width
  int WellLogH = 0;   // well-log window height; shell: 0.6 x screen height
  int SystemH = 0;    // System Response window height
  int SuiteW = 0;     // Model Suite window width; shell: 0.6 x screen width
  int SuiteH = 0;     // Model Suite window height; shell: 0.6 x screen height

  // --- Import and export ([Data Input]).
  int FirstRow = 0;              // flat ASCII and XYZ import: row at which reading starts
  int LastRow = 0;               // flat ASCII and XYZ import: row at which reading stops
  int EmsHmdColumn = 0;          // flat EM-conductivity import: HMD column, kept for the run (no key)
  int FlatErrorColumn = 0;       // flat data imports: the first component's error column of the file read (0: none)
  int FlatMaskColumn = 0;        // flat data imports: the first component's mask column of the file read (0: none)
  bool FlatErrorsInDataUnit = false;  // flat data imports: the file read gives its errors in the data's unit
  // Each Flat File Columns dialog's own answer to the errors' unit (true: the data's unit), which it
  // opens on again when the file's heading names none; by dialog: DC 102, DC/IP 142, frequency EM
  // 131, EM conductivity 170, TEM 161, magnetic-field TEM 275. Percent at start, kept for the run (no key).
  std::array<bool, 6> FlatErrorsInDataUnitOfDialog{};
  // Each Flat File Columns dialog's own first error column and first mask column (0: none), which it
  // opens on again: errors by dialog as above; masks the same six, then MT 141 and amplitude/phase
  // 229. None at start, kept for the run (no key): a column one file gave means nothing in another's.
  std::array<int, 6> FlatErrorColumnOfDialog{};
  std::array<int, 8> FlatMaskColumnOfDialog{};
  bool FlatMtPeriods = false;    // flat MT import: the first column holds periods (kept for the run, no key)
  bool FlatDifference = false;   // flat magnetic-field TEM import: data as difference quotients (the run, no key)
  bool LX1000 = false;           // well-log import: multiply depths by 1000
  int ModelThirdColumn = 3;      // flat model import: IP or Rho-V column, kept for the run (no key)
  // Flat station import: its columns (0: the dialog's template value) and rows, kept for the run.
  int StationNameColumn = 0;
  int StationEastingColumn = 0;
  int StationNorthingColumn = 0;
  int StationElevationColumn = 0;
  int StationFirstRow = 0;
  int StationLastRow = 0;
  int ColumnIncrement = 0;       // XYZ import: step between successive data columns
  bool LNoPages = false;         // printer listings: "Do Not Split Printout into Pages"
  int ToolkitErrorMode = 0;      // key "Debug=": the toolkit's error-report mode 0..4; shell: 0
  bool LogSession = false;       // the debug log records start, end and menu commands; shell: false
  int SystemTimeColumn = 0;      // system-response import: time column
  int SystemResponseColumn = 0;  // system-response import: response column
  float SystemDT = 0.0f;         // system-response import: time step

  // --- View, grid and export switches ([Flags]).
  bool LZOOM = false;        // zoom mode (shell: ZoomMode)
  bool LEQUIV = false;       // sounding window shows equivalent models (shell: EquivalenceView); shell: true
  bool LAYERED = false;      // sounding window shows the layered model (shell: LayeredView); shell: true
  bool LSMOOTH = false;      // sounding window shows the smooth model (shell: SmoothView)
  bool LMODONDAT = false;    // model drawn on the data plot (shell: ModelOnData)
  bool LRHOAExport = false;  // TEM data shown and exported as apparent resistivity
  bool LateRhoa = false;     // late-time apparent resistivity (shell: LateTimeRhoa; set by the shell when neither is on)
  bool LEarlyRhoa = false;   // early-time apparent resistivity (shell: EarlyTimeRhoa)
  bool LINEARMOD = false;    // linear depth axis of model plots (shell: LinearDepthAxis)
  bool LGRIDJD = false;      // sounding window: major grid on data (shell: DataGridMajor)
  bool LGRIDND = false;      // sounding window: minor grid on data (shell: DataGridMinor)
  bool LGRIDJM = false;      // sounding window: major grid on model (shell: ModelGridMajor)
  bool LGRIDNM = false;      // sounding window: minor grid on model (shell: ModelGridMinor)
  bool LGRIDJPD = false;     // profile window: major grid on data (shell: ProfileDataGridMajor)
  bool LGRIDNPD = false;     // profile window: minor grid on data (shell: ProfileDataGridMinor)
  bool LGRIDJPM = false;     // profile window: major grid on model (shell: ProfileModelGridMajor)
  bool LGRIDNPM = false;     // profile window: minor grid on model (shell: ProfileModelGridMinor)
  bool LDATALINE = false;    // data drawn as a line (shell: DataAsLine)
  bool LINECOLORS = false;   // coloured profile lines (shell: ProfileLineColors)
  bool LREDTOBLUE = false;   // section plots: "Reverse Color Sequence"
  bool LESTSTART = false;    // "&Estimate Starting Smooth Model" (shell: EstimateAutomatically)
  bool LGRIDJMP = false;     // station map: major grid (shell: MapGridMajor)
  bool LGRIDNMP = false;     // station map: minor grid (shell: MapGridMinor)
  bool LPBOUNDS = false;     // printer listing: smooth model's equivalence bounds
  bool LPRESOLVS = false;    // printer listing: smooth model's resolution matrix
  bool LPWORK = false;       // printer listing: voltage and current table
  bool LBOSTICK = false;     // sounding window: Bostick model (shell: BostickView)
  bool LNIBLETT = false;     // sounding window: Niblett model (shell: NiblettView)
  bool LREDLINE = false;     // sounding window: 10 Ohm-m, 1 Hz reference line (shell: RedlineView)
  bool LGRIDJL = false;      // well-log window: "Major on Log"
  bool LGRIDNL = false;      // well-log window: "Minor on Log"
  bool LGRIDJC = false;      // well-log window: "Major on Conductance"
  bool LGRIDNC = false;      // well-log window: "Minor on Conductance"
  bool LSEA = false;         // sea-layer switch of the sounding and model plots
  bool LPOLYLINE = false;    // station map: profiles picked along a polyline
  bool XYZSurface = false;     // XYZ model export: "Write Surface Elevations"
  bool CSVOutput = false;      // XYZ model and section export: "Comma Separated Values"
  bool LatLongOutput = false;  // XYZ model export: "Format for Lattitude/Longitude"
  bool LDInFeet = false;       // depths shown in feet (shell: DepthInFeet)
  bool BatchPlotGroup = false;  // Batch Print Selection: only the group of BatchGroup (true) or all groups

  // --- Axis label offsets ([Graphs]), inches towards the graph.
  float OFFDATV = 0.0f;  // data plot vertical axis
  float OFFDATH = 0.0f;  // data plot horizontal axis
  float OFFDATP = 0.0f;  // data plot phase or IP axis (read when present, never written)
  float OFFMODV = 0.0f;  // model plot vertical axis
  float OFFMODH = 0.0f;  // model plot horizontal axis
  float OFFMAPV = 0.0f;  // station map vertical axis (written, never read back)
  float OFFMAPH = 0.0f;  // station map horizontal axis (written, never read back)

  friend bool operator==(const StateCommon&, const StateCommon&) = default;
};

// The one process-wide instance.
StateCommon& stateCommon();

}  // namespace orva
