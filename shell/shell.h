#pragma once
// The program's one long-lived object: the Shell owns the document (the open database, the working
// sounding pair and the plot frames of the windows), the run state (which sounding, profile and
// windows are open) and the interaction state of the message loop. Every message handler and command
// body is a member; no other subsystem keeps a reference to these records between calls, the shell
// hands them by reference to every routine it calls.
//
// The process-wide records SettingsCommon and StateCommon hold the rest of the run state: the open
// sounding and profile (`OpenSounding`, `OpenProfile`), the child-window numbers, the view switches
// (named after their settings keys: `LZOOM` is the zoom mode, `LAYERED` the layered view, ...), the
// Debug setting (`LogSession`) and the batch and drag flags. The database's `Saved` is the document's
// "no unsaved change" flag; lastFileName() (data/last_file_name.h) is the name written back as "Last
// File=" at exit, which the database file routine keeps.
//
// Member files by topic: shared_operations.cpp (the operations many handlers share), start_up.cpp,
// command_line.cpp, message_loop.cpp, command_table.cpp, keys_expose_resize.cpp,
// close_exit_help.cpp, calculate_menu_commands.cpp, model_edit_commands.cpp, usf_commands.cpp and
// single_import_commands.cpp.

#include "base/function_ref.h"
#include "data/model_record.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "data/sounding_store.h"
#include "data/well_log_record.h"
#include "dialogs/commands/batch_progress.h"
#include "inversion/synthetic_noise.h"
#include "shell/calculation_state.h"
#include "shell/core/menu_mode_option.h"
#include "shell/pointer_state.h"
#include "shell/profile_run.h"
#include "shell/shell_document_view.h"
#include "shell/unattended_log.h"
#include "toolkit/core/event_record.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/plot_frame.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace orva {

// The imports of one sounding: the flat column files and the MT files.
enum class SingleImportKind { Dc, DcIp, Fem, Ems, Edi, Res, Tbl, LsgLsi, Tem, TemFile, HFieldTem, Mt, Loop, MarineTem, MarineFem, BoreholeTem };

// The three gestures that draw a profile on the map.
enum class ProfileGesture { Line, DraggedPolygon, ClickedPolygon };

// The three root menu sets; each chooses the root menu, the data type offered for new soundings
// and the About dialog.
enum class RootMenuSet { Land, Marine, SurfaceToBorehole };

// The one of three menus that belongs to the root menu set.
constexpr int menuOfSet(RootMenuSet set, int land, int marine, int borehole) {
  switch (set) {
    case RootMenuSet::Marine: return marine;
    case RootMenuSet::SurfaceToBorehole: return borehole;
    case RootMenuSet::Land: break;
  }
  return land;
}

// Corners of a rubber band or the highlight box, window units 0..10000.
struct BandCorners {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// The SEG-Y output options (trace sample format code, byte order, textual header in EBCDIC), as
// the SEG-Y Output Parameters dialog edits them; a standard SEG-Y file until the user changes them.
struct SegyOutputOptions {
  int formatCode = 1;  // IBM floating point
  bool bigEndian = true;
  bool ebcdicHeader = true;
};

// How the program ends: the status the process ends with once the loop returns.
inline constexpr int kExitNormal = 0;                 // done
inline constexpr int kExitStartUpFailed = 1;          // "Cannot allocate database", the database of an
                                                      // unattended run could not be read, or a session
                                                      // without a display
inline constexpr int kExitRunLogNotOpened = 2;        // the run log could not be made: no command run (a USF
                                                      // file's database written all the same)
inline constexpr int kExitInvalidSmooth = 3;          // invalid SMOOTH values (or values the Starting
                                                      // Smooth Model dialog refuses): nothing written
inline constexpr int kExitUnreadableSmooth = 4;       // a SMOOTH word that cannot be read: the database written
inline constexpr int kExitUnattendedUnanswered = 5;   // an unknown command, or a box or dialog met unattended
inline constexpr int kExitDatabaseNotWritten = 6;     // the database could not be written into its
                                                      // file (another program changed that file during
                                                      // the run, or its name could not take it: written
                                                      // beside it, the log says where)
inline constexpr int kExitUnknownOption = 7;          // an unknown or misplaced command-line option, or two modes
inline constexpr int kExitDatabaseWrittenNowhere = 8;  // neither the database's file nor a file beside it
                                                       // could take the run's result: kept nowhere, the
                                                       // log names every place tried
inline constexpr int kExitSoundingCountDisagrees = 9;  // the USF file's SOUNDINGS count was below the
                                                       // soundings it holds, 0, negative or none (or
                                                       // lines after them were no sounding): every
                                                       // sounding read and the run done, the log says
                                                       // how; the statuses 3 to 8 win over it (a file
                                                       // that ends before its count is status 1)

struct SmoothValues;
struct NewSoundingMember;

class Shell {
 public:
  Shell();
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // --- The program's run: start-up, the message loop, the end.
  // Start-up steps 1 to 23 (step 24 clears the interaction state); false when the program ends
  // during start-up (exitStatus() then tells how).
  bool StartUp();
  // Waits for messages and handles them until the program ends; returns the exit status.
  int MessageLoop();
  // One turn of the loop for a message already taken: bookkeeping, then its handler.
  void HandleMessage(int kind, const EventRecord& event);
  // Handles the messages waiting in the toolkit's queue, without waiting for more (tests and
  // scripted runs); stops when the program ends.
  void HandleWaitingMessages();
  bool exitRequested() const { return exitRequested_; }
  int exitStatus() const { return exitStatus_; }

  // --- Shared operations.
  // Clears the interaction flags at the end of a command body.
  void EndHandler();
  // Shows database sounding OpenSounding in the sounding window. fresh: from start-up or File >
  // Open (the working pair is emptied first); fromSelector: from start-up or the map selector (the
  // model frames are laid out again when the depth axis switch says so).
  void ShowDatabaseSounding(bool fresh, bool fromSelector);
  // Shows profile OpenProfile in the profile window; makeCurrent: the profile window becomes current.
  void ShowOpenProfile(bool makeCurrent);
  // Stores the shown profile position back into its profile (no question) and closes the sounding
  // window.
  void StoreBackProfilePosition();
  // Offers to save the open profile, then closes the profile window.
  void CloseOpenProfile();

  // --- Message handlers.
  void KeyPressed();
  void ExposeWindow();
  void ResizeWindow();
  void CloseBox();
  void DispatchCommand();
  void FieldChanged();  // a modeless dialog's field changed: the toolbar selectors
  void PushButton();    // a modeless dialog's push button: the model table's OK and Forward
  // Pointer input of every window (pointer_input.cpp): button down, button up, move.
  void MouseDown();
  void MouseUp();
  void MouseMove();

  // --- Command bodies of this part of the program (the command table names the others).
  void FileExit();
  void HelpContents();
  void HelpAbout();
  void CalculateForward();
  void SingleIteration();
  void MultipleIterations();
  void ModelSuiteCommand();  // Calculate > Model Suite, and File > New Suite of the suite window
  // The estimation and restricted calculation commands (estimation_commands.cpp,
  // profile_run_commands.cpp, restricted_inversion_commands.cpp, calculation_switch_commands.cpp).
  void MultipleInversionIterations();  // the profile selection popups' Multiple Inversion Iterations
  void EstimateSmoothModel();          // Calculate > Estimate Smooth Model
  void EstimateSmoothModels();         // the profile selection popups' Estimate Smooth Models
  void EstimateLayeredModel();         // Calculate > Estimate Layered Model
  void AnalyzeEquivalence();           // Calculate > Analyze Equivalence
  // Calculate > Inverse... > Single Iteration and Multiple Iteration(s) for Resistivity Only and IP
  // Only: one body, the command chooses.
  void RestrictedInversion();
  void EstimateStartingSmoothModel();  // Calculate > Estimate Starting Smooth Model (a switch)
  void OccamsInversion();              // Calculate > Occam's Inversion (a switch)
  void UseErrorBars();                 // Calculate > Use Error Bars (a switch)
  // Calculate > Calculation Method > its three items: one body, the command chooses.
  void CalculationMethodCommand();
  void EditModelCommand();
  void SoftLimitsCommand();
  void EditDataCommand();
  void EditSystemResponseCommand();
  // The data-point popup (point_popup_commands.cpp): the six masking items and the three deletion
  // items, one body each, the command chooses.
  void PointMaskCommand();
  void PointDeleteCommand();
  // The layer and boundary popups (layer_popup_commands.cpp): the six fix and free items in one
  // body, Split Layer and Delete Layer in another.
  void LayerFixCommand();
  void LayerEditCommand();
  // The sounding commands of the map and profile popups (sounding_popup_commands.cpp).
  void SelectStationCommand();          // the map popups' Select
  void SelectProfileSoundingCommand();  // the profile popup's Select Sounding
  void RenameSoundingCommand();         // the popups' and File menu's Rename Sounding
  void ExportStationModelCommand();     // the map popups' Export Model
  void ExportStationDataCommand();      // the map popups' Export Data
  void DeleteSoundingCommand();         // the popups' and File menu's Delete Sounding
  // The profile commands of the map and profile popups (profile_popup_commands.cpp).
  void SelectProfileCommand();          // the map's Select Profile
  void RenameProfileCommand();          // Rename Profile
  void DeleteProfileCommand();          // Delete Profile and Delete Profile AND Soundings
  void RemoveProfileSoundingCommand();  // the profile popup's Remove Sounding
  // Remove Soundings, Remove Models and Remove Smooth Models of the selection popups.
  void RemoveFromSelectionCommand();
  // Plot labels of the label popups (label_commands.cpp).
  void NewLabelCommand();
  void EditLabelCommand();
  void DeleteLabelCommand();
  void AddArrowCommand();
  void DeleteArrowCommand();
  // The model-suite window's Edit > Labels (the grid of every label) and File > Export > SEG-Y
  // Suite Data File (the SEG-Y output options only; suite_window_commands.cpp).
  void EditSuiteLabelsCommand();
  void SuiteSegyOptionsCommand();
  void FileOpen();        // File > Open
  void FileSave();        // File > Save
  void FileSaveAs();      // File > Save As
  void ClearData();       // File > New > Clear Data
  void ClearModels();     // File > Clear Models
  void NewSoundingPopup();         // the New Sounding toolbar button
  void TransferSyntheticToData();  // File > Transfer Synthetic to Data
  void CalculateWhileMovingCommand();  // Calculate > Calculate while Moving
  void LoadSoundingFiles();  // File > Load OVR files
  void ImportUsfFile();   // File > Import > USF Data File
  void ExportUsfFile();   // the database, the open profile or the working sounding to USF
  void ExportPrinterListing();  // File > Export > Printer Listing: the same choice as a text listing
  void FontTypeCommand();       // Edit > Font Type: the Font Parameters dialog (font_type_command.cpp)
  void EditBatchFlags();     // Batch > Edit Batch Flags
  // File > Print and File > Export > WMF, CGM and DXF Graphics File of every window
  // (print_commands.cpp): the window's picture on the printer or into a graphics file.
  void FilePrint();
  void GraphicsFileExport();   // one body, the command chooses the driver
  // Batch > Batch Print, Batch Graphics Export and Free All Resistivities / Thicknesses
  // (batch_print_commands.cpp).
  void BatchPrint();
  void BatchGraphicsExport();  // one body, the command chooses the driver
  void FreeAllCommand();       // one body, the command chooses resistivities or thicknesses
  void StartBatchProcess();  // Batch > Start Batch Process (shell/batch_run.h)
  void StationLocations();   // Edit > Station Locations
  void ViewPropertiesCommand();  // View > Properties of the map, sounding, profile, well-log and suite windows
  void ImportDcData();    // File > Import > ASCII Data File > DC Resistivity Data
  void ImportDcIpData();  // ... > DC Resistivity/IP Data
  void ImportFemData();   // ... > Frequency EM Data
  void ImportEmsData();   // ... > EM Conductivity Data
  void ImportTemData();        // ... > TEM Data > TEM Data
  void ImportHFieldTemData();  // ... > TEM Data > Magnetic Field TEM Data
  void ImportMtData();         // ... > MT/CSMT Data > MT/CSMT Data
  void ImportLoopData();       // ... > Circular Loop Hz Data
  void ImportMarineTemData();  // ... > Marine TEM Data (marine menus)
  void ImportBoreholeTemData();  // ... > ASCII Data File (surface-to-borehole menus)
  void ImportMarineFemData();  // ... > Marine FEM Data (marine menus)
  void ImportXyzFemData();     // File > Import > XYZ Data File > Frequency EM Data
  void ImportXyzEmCondData();  // ... > EM Conductivity Data
  void ImportXyzTemData();     // ... > TEM Data
  void ImportXyzDcData();      // ... > DC Resistivity Data
  void ConvertTem3deToSegy();  // File > Import > Convert TEM3DE to SEGY: the SEG-Y options only
  void HexFloatConversion();   // Edit > Hex/Float Conversion (marine menus)
  void SurfaceFileToGrid();    // File > Import > Surface File: surfaces to a 3-D TEM model file
  // The fixed-column TEM files and the print-file conversion (tem_file_commands.cpp): TEM Data from
  // BRASK .TEM file (40087), from several BRASK .TEM files (40208), from a multi-sounding ASCII file
  // (40269); File > Export > TEM Data Files (40235); File > Import > Modall Data File (40209).
  void ImportTemFile();
  void ImportTemFiles();
  void ImportMultiSoundingTem();
  void ExportTemFiles();
  void ConvertPrtFile();
  // ... > MT/CSMT Data > MT/CSMT Data from SEG standard EDI file (40040), RES file (40271), EMI Data
  // file (40063) or Geotools TBL file (40065): one body, the command chooses the reader.
  void ImportMtFileData();
  // File > New > Sounding: the eleven new-sounding members, one body; the command chooses the
  // member (shell/core/new_sounding_rules.h).
  void NewSoundingCommand();
  void MergeEHSoundings();  // File > New > Sounding > Merge E and H Soundings
  // New Model (40034; File > New > Model in the root menus) and New Anisotropic Model (40164): one
  // body, the command chooses the properties per layer.
  void NewModelCommand();
  // File > Import > ASCII Data File (40033): in the sounding window the open sounding's data read
  // again; elsewhere (the root toolbar) the import popup of the root menu set.
  void AsciiDataFile();
  // The flat model, well-log and station files (flat_file_commands.cpp): File > Import > ASCII
  // Model File and ASCII Anisotropic Model File (one body, the command decides), Well Log File and
  // Open Well Log (one body), Station locations; File > Export > ASCII Model File and Smooth Model
  // File.
  void ImportModelFile();
  void ImportWellLogFile();
  void ImportStationLocations();
  void ExportModelFileCommand();
  void ExportSmoothModelFileCommand();
  // The flat data and system-response files (flat_data_commands.cpp): File > Export > ASCII Data
  // File, ASCII Synthetics File and ASCII Smooth Synthetics File (one body, the command decides),
  // Apparent Resistivity (the TEM export switch and its check mark), ASCII System File, RMS Error
  // Values; File > Import > System Response.
  void ExportFlatDataFile();
  void ExportSyntheticsFile();
  void ToggleApparentResistivityExport();
  void ExportSystemResponseFile();
  void ExportFitErrorValues();
  void ImportSystemResponse();
  // File > Export > Data Pseudosection Grid, Model Section Grid (the profile window) and Equivalent
  // Models File (section_export_commands.cpp).
  void ExportPseudosectionGrid();
  void ExportModelSectionGrid();
  void ExportEquivalentModels();
  // File > Export > OVR Binary Sounding File(s): a binary sounding file per sounding of the
  // window (ovr_export_command.cpp).
  void ExportOvrFiles();
  // Batch > Compare Files: two databases merged, per sounding the better-fitting models
  // (compare_files_command.cpp).
  void CompareFiles();
  // Create Profile > Line Projection, Polygon Drag and Draw, Polygon Point and Click
  // (profile_creation.cpp).
  void LineProjectionMode();
  void PolygonDragMode();
  void PolygonClickMode();
  // View > Zoom, Unzoom and Last Zoom (zoom_commands.cpp).
  void ZoomCommand();
  void UnzoomCommand();
  void LastZoomCommand();
  // The View menus' switches of the map, sounding and profile windows (view_switch_commands.cpp):
  // one body, the command decides.
  void ViewSwitchCommand();
  void WellLogViewCommand();  // the well-log window's panel and grid switches
  // The well-log window's segment and model commands and the child windows' Close
  // (well_log_commands.cpp).
  void AddSegmentCommand();       // Edit > Add Segment
  void ClearSegmentsCommand();    // Edit > Clear Segments
  void SetLayeredModelCommand();  // File > Set Layered Model
  void CloseWindowCommand();      // File > Close of the well-log window, OK of the suite and system windows
  // View > Colors, System Response, Labels and Change Contour Parameters (view_window_commands.cpp).
  void ColorsCommand();
  void SystemResponseViewCommand();
  void LabelsCommand();
  void ContourParametersCommand();
  // Edit > Copy and Paste of models and graphs (clipboard_commands.cpp): one body, the command decides.
  void ClipboardCommand();
  // The profile window's pane display modes and model-pane views (profile_display_modes.cpp).
  void ProfileDisplayCommand();
  // Edit > Runon Parameters (map, profile and sounding windows), Clear System Response and Shift
  // Data Segments (sounding window) (sounding_edit_commands.cpp).
  void RunonParametersCommand();
  void ClearSystemResponseCommand();
  void ShiftDataSegmentsCommand();
  // Edit > Convert Model to Anisotropic and Convert to Segmented Source (conversion_commands.cpp).
  void ConvertModelToAnisotropic();
  void ConvertToSegmentedSource();
  // Edit > Sort Soundings and Remove Duplicate Soundings of the map (database_order_commands.cpp).
  void SortSoundings();
  void RemoveDuplicateSoundingsCommand();
  // Ends the program: closes the child windows, frees the database, keeps the root window's
  // geometry, writes the settings file and shuts the toolkit down.
  void ExitProgram();

  // --- The document, and the view through which its routines reach the windows and the user.
  ShellDocumentView View;
  SoundingDatabase Database;
  SoundingRecord WorkSounding;  // the working pair of the sounding window
  SmoothTwin WorkTwin;
  SoundingRecord NewSounding;   // the pair the new-sounding and import commands fill
  SmoothTwin NewTwin;
  WorkingFrames NewDataFrames;  // the template pair's frames
  WorkingFrames NewModelFrames;
  ModelRecord WorkModel;        // working layered model of the model commands
  InversionControls InversionParameters{0.98f, 1.0f, 9};       // layered and smooth fits
  InversionControls SmoothInversionParameters{0.98f, 1.0f, 3};  // the staged passes of a DC-with-IP smooth fit
  WellLogRecord WellLog;
  PlotFrame MapFrame;           // the station map of the root window
  PlotFrame MapFrameHome;       // the unzoomed map, taken whenever a database is loaded
  WorkingFrames DataFrames;     // the sounding window's data plot
  WorkingFrames ModelFrames;    // and model plot
  WorkingFrames DataFramesHome;   // their unzoomed copies, taken whenever a sounding is loaded
  WorkingFrames ModelFramesHome;
  std::array<PlotFrame, 3> WellLogFrames;
  PlotFrame SystemFrame;        // the axes of the working sounding's system response
  Name24 LastFileName;          // "Last File=" as read at start-up

  // --- Run state beside StateCommon.
  int ProfilePosition = 0;      // position of the open profile shown in the sounding window, 0 none
  float SelectionFrom = 0.0f;   // the distance range boxed in the profile window (SelectionFrom <=
  float SelectionTo = 0.0f;     // SelectionTo): what the selection popups' commands take
  Text4 LastDataPaneMode = "ZABO";   // a profile pane's mode before it was switched off
  Text4 LastModelPaneMode = "ZABO";
  int MapMarkWindow = 0;        // copy of the sounding window's number for the map redraws
  int HoveredEquivalentModel = 0;  // equivalent model drawn highlighted, 0 none
  // The menu mode chosen on the command line, set before start-up; the root window's opening
  // gives the root menu set and the display mode words from it.
  MenuMode ChosenMenuMode = MenuMode::Land;
  RootMenuSet MenuSet = RootMenuSet::Land;
  bool InteractiveStart = false;   // the command line loaded a database, nothing unattended follows
  bool UnattendedRun = false;      // the command line loaded a database and asked for more
  bool ProfileIsEMConductivity = false;
  bool ProfileIsTEM = false;
  bool SystemRangeReset = false;   // the next ScaleSystemAxes starts its ranges afresh
  WindowDescription RootDescription;
  WindowDescription SoundingDescription;
  WindowDescription ProfileDescription;

  // --- Message state.
  int MessageKind = 0;
  EventRecord CurrentEvent;
  int CurrentWindow = 0;
  bool Cancelled = false;
  int PointerX = 0;  // window units 0..10000 of the last key
  int PointerY = 0;
  int SoundingSelectorId = 0;
  int ProfileSelectorId = 0;
  int StepCount = 0;
  NoiseSource SyntheticNoise;    // the noise of Transfer Synthetic to Data, one sequence per run
  float NoisePercent = 0.0f;     // the noise of the synthetic exports, asked each time
  int FlatExportSeed = 0;        // the synthetic exports' seed word on SyntheticNoise's generator
  CalculationState Calculation;  // the progress dialogs' places and the inversion's work storage
  BatchDialogPlace BatchPlace;   // where the batch progress dialog stood when the last batch ended
  int BatchWorkers = 0;          // worker threads of a batch run; 0 one per core
  SegyOutputOptions SegyOptionsKept;  // the SEG-Y Output Parameters, kept for the run
  bool ListingWanted = false;    // a listing part was ticked in the last Print Selection

  // --- Interaction state (the first five are cleared by EndHandler).
  bool ZoomBoxShown = false;
  bool LineBandShown = false;
  bool SegmentBandShown = false;
  int ButtonHeld = 0;
  bool LabelDragging = false;
  BandCorners Band;
  int HighlightCountdown = 0;
  BandCorners Highlight;
  int LabelUnderCursor = 0;
  PointerState Pointer;  // the press, the picks under the pointer, the model drag, the popup picks

  // The difference between the stored root height and its client height, measured at start-up
  // and added back at exit.
  int RootHeightDifference = 0;
  // The folder the program was started in: relative names on the command line are taken from it.
  std::filesystem::path LaunchFolder;

 private:
  // Start-up steps by topic (start_up.cpp).
  void resetDocument();
  void openRootWindow();
  bool allocateDatabaseStorage();
  void showLoadedDatabase();
  void definePalette();
  void clearInteractionState();
  // Argument 1 of the command line (command_line.cpp).
  void ProcessCommandLine();
  void loadCommandLineDatabase(const std::string& argument);
  void importCommandLineUsfFile(const std::string& argument, std::string& notStarted);
  void importCommandLineEdiFile(const std::string& argument);
  void endUnattendedStart(const std::string& why);
  // The unattended run and its SMOOTH command (unattended_run.cpp).
  void RunUnattended();
  std::string smoothAllSoundings(const SmoothValues& values);
  void exportSmoothModelsUnattended();
  // The band erasing of the loop (message_loop.cpp): every shown band (mouse-down: not the line and
  // segment bands in point-and-click mode).
  void eraseBands(bool keepPolygonBands);
  // The root window's close-box sequence (close_exit_help.cpp): false when the user cancelled.
  bool offerToSaveBeforeLeaving();
  void closeSoundingWindowOf(bool fromCloseBox);
  // The XYZ model exports' one body (xyz_export_commands.cpp): the layered or the smooth models.
  void exportXyzModelFile(bool smooth);
  // After an XYZ survey import: the map and the selector show what it added (xyz_import_commands.cpp).
  void showXyzImport(int soundingsBefore);
  // After an import that added soundings: the database changed, the root window current, the map
  // scaled over every station and drawn, the selector refilled (shared_operations.cpp).
  void showAddedSoundings();
  // The open profile, nullptr when none.
  ProfileRecord* openProfile();
  void markOpenProfileChanged();
  // The working pair's data changed: its response, resolution and equivalence no longer belong to
  // it, it is out of step with the database and the open profile is changed.
  void invalidateEditedData();
  // The popups' picks of a sounding, cleared by the commands that used them.
  void clearSoundingPicks();
  // Asks for a new name for the sounding at the database index (AskString with the old name in
  // the prompt) until one is accepted or the question is cancelled (false, name unchanged).
  bool askNewSoundingName(Name24& name, int databaseIndex);
  // A sounding renamed: the database changed, the map and the sounding selector show it.
  void renamedOnMap();
  // The shown sounding's name, edited in its data entry dialog, into the name lists at once: the
  // database's at the sounding shown (`OpenSounding`, or the database sounding of the profile
  // position shown) and the open profile's at `ProfilePosition`; the sounding selector refilled.
  void takeEditedSoundingName();
  void clearProfilePicks();
  // The open profile after removals: redrawn, its selector filled, changed; the picks cleared.
  void profileRemovalsShown(ProfileRecord& profile);
  // Profiles of the database renamed or deleted: the open one's kinds again, the map redrawn.
  void databaseProfilesChanged();
  // When target is the open profile: its shown position stored back and closed, the profile saved
  // and closed (false when the user cancelled).
  bool closeProfileForDeletion(int target);
  // Deletes the soundings of profile target from the database, from its last position to its first.
  void deleteProfileSoundings(int target);
  // The inversion commands of the sounding window: multiple iterations, or one.
  void inversionCommand(bool multiple);
  // The profile calculation runs (profile_run_commands.cpp): the run's inputs from the shell's
  // state; the run over the open profile behind the progress dialog (false: nothing ran: no open
  // profile, or BatchStart was cancelled); the Forward and iteration runs; the estimation runs.
  ProfileRunInputs profileRunInputs(ProfileRunStep step) const;
  bool runOverOpenProfile(std::string_view title, int dialog, const ProfileRunInputs& inputs);
  void profileCalculation(ProfileRunStep step, std::string_view title);
  void estimateSmoothModelsOverProfile(bool selectionOnly);
  void estimateLayeredModelsOverProfile();
  void analyzeEquivalenceOverProfile();
  void estimateSmoothModelOfSounding();
  // The restricted inversions of the working sounding (its model and data checked first).
  void restrictedFit(bool resistivityOnly, bool multiple);
  // The working pair drawn again in the sounding window when that is open.
  void redrawWorkingPairIfShown();
  // The single-sounding imports' one sequence (single_import_commands.cpp): the open sounding offered
  // for storing and closed, the New Sounding dialog of the kind, the reader, the new sounding added
  // and shown.
  // An MT file's import takes the file named (from the command line), or asks for it when blank.
  void importSingleSounding(SingleImportKind kind, const FileNameField& named = {});
  // The start of every command that fills the working pair with another sounding (an import, a new
  // sounding, a merged or compared one): the sounding shown ended, whether a database sounding
  // (offered for storing, its crosshair taken off the map) or a position of the open profile (stored
  // back as a pick of another position does), then the sounding window closed; false when cancelled.
  // So no key, save or exit later stores the new pair over a profile's sounding.
  bool storeAndCloseShownSounding();
  // The database sounding shown stops being the open sounding: offered for storing (StoreSounding),
  // its crosshair taken off the map, `OpenSounding` := 0; the sounding window stays. False when the
  // question was cancelled (the sounding stays open).
  bool releaseOpenDatabaseSounding();
  // The profile position shown ends as a pick of another position ends it: its mark taken away, the
  // working pair stored back into the profile's copy without a question (UpdateProfileSounding),
  // the profile drawn again and marked changed when the pair was out of step; `ProfilePosition` :=
  // 0. The sounding window stays.
  void endShownProfilePosition();
  // The new-sounding sequence of a member, and its end shared with the merged E/H sounding: the
  // frames laid out (the model frames again when asked), the sounding window opened, the pair
  // added to the database and the map and selectors redrawn (new_sounding_commands.cpp).
  void newSoundingOf(const NewSoundingMember& member);
  bool enterNewSoundingData(const NewSoundingMember& member);
  void showNewSounding(bool modelFramesAfterData);
  // Both records' synthetic responses sized for the working sounding's points and components;
  // false after "Allocation error in " + routine.
  bool sizeWorkingResponses(std::string_view routine);
  // The root and profile window forms of New Model: the template's model put into every sounding
  // of the database or of the open profile once the question was answered.
  void newModelForMany(int propertiesPerLayer, bool profile);
  void newModelInSoundingWindow(int propertiesPerLayer);
  // The model dialog on a pair drawn in the sounding window's frames; calculations: its Forward
  // and iteration buttons shown (model_edit_commands.cpp).
  void editModelOf(SoundingRecord& sounding, SmoothTwin& twin, WorkingFrames& dataFrames,
                   WorkingFrames& modelFrames, bool calculations);
  // A choice in the toolbar selectors (modeless_dialogs.cpp).
  void soundingChosenInSelector();
  void profileChosenInSelector();
  // The database file commands' shared steps (database_file_commands.cpp): the open profile saved
  // and closed, the sounding window closed with its crosshair, the changed database offered for saving (false: cancelled), the working pair stored
  // into the open sounding and the file written, the working pair added under a name asked for
  // (false: cancelled), the well-log window drawn again, the database emptied after a file that
  // could not be read whole (named, marked saved, nothing open), the system response exported as text.
  bool closeOpenProfileForNewDocument();
  void closeShownSounding();
  // File > Open's reading of the database file the user picks (false: cancelled or not read; a
  // file read only in part leaves an empty database), and its drawing of the database read: the
  // map, the selectors, the root menu with its checks, then, when showOpen, the sounding or
  // profile the file keeps open.
  bool openDatabaseFile();
  void drawOpenedDatabase(bool showOpen);
  // Compare Files after the first database was read: the second read beside it, both checked,
  // merged into the open database and offered for saving under a new name.
  void compareWithSecondDatabase();
  bool offerToSaveChangedDatabase();
  // The working pair copied into the open database sounding, marked in step, and the database
  // written (ProfileFileIO with the operation word).
  void storeWorkingPairAndSave(std::string_view operation = "SAVE      ");
  bool addWorkingPairUnderNewName();
  // The root window's caption, kept in RootDescription, names the database.
  void showDatabaseCaption();
  void saveDatabaseFromRoot(std::string_view operation);
  void redrawWellLog();
  // A well log changed since it was last written offered for saving while its window is open
  // (false: the user cancelled, or the save failed); then its window closed (false: left open).
  bool offerToSaveWellLog();
  bool closeWellLogWindowAfterOffer();
  // The redraws of the view switches: each window's check marks from the switches, then the window
  // (nothing while it is closed), its frames rescaled first where asked.
  enum class FrameRescale { None, Data, Model, Both };
  void redrawSoundingView(FrameRescale rescale);
  void redrawProfileView(bool rescale);
  void redrawMapView();
  void modelOnData();
  void timeDomainView();
  void depthInFeet();
  // The clipboard commands' steps: a sounding shown (open or a profile position), every window's
  // paste items enabled by what the clipboards hold, the model clipboard put into the working
  // sounding (or another model put into it), the model or a graph pasted into many soundings.
  bool soundingShown() const;
  void refreshClipboardMenus();
  void pasteModelIntoWorkingSounding(const ModelRecord& model);
  void pasteModelToMany(bool selection);
  void pasteGraphToAll(bool model);
  // A display mode's closing (check marks, the profile changed, ranges if asked, the redraw), the
  // estimates' switch of the model pane to the elevation section, and the profile plot's test that
  // every sounding has the first one's points.
  void finishDisplayMode(ProfileRecord& profile, bool ranges);
  void showModelsAsElevationSection(ProfileRecord& profile);
  bool profilePlotConsistent(ProfileRecord& profile);
  // The database orderings' steps: false after the refusal when a profile or sounding is open; the
  // map and the sounding selector showing the new order.
  bool databaseFreeForOrdering(std::string_view refusal);
  void databaseOrderShown();
  // Soft Model Limits over the open profile: one sounding's model and limits edited, then given to
  // every position (model_edit_commands.cpp).
  void profileSoftLimits(ProfileRecord& profile);
  void emptyDocumentAfterFailedRead(const Name24& name);
  void exportSystemResponse();
  // The mouse (pointer_input.cpp): input for a window still open; the moves of the map; the bands;
  // the left click of each window.
  bool pointerWindowServed() const;
  void mapMove(bool leftBand);
  void updateZoomBox();
  void updateLineBand();
  void updateSegmentBand();
  void updateBand(bool& shown, void (*draw)(int, int, int, int));  // a band drawn by draw follows the pointer
  void leftClick();
  void wellLogClick(bool right);  // right: removes a boundary, else adds one
  // The sounding window (sounding_mouse.cpp): hover, press, model drag and its end, clicks.
  void soundingMove(bool leftBand);
  void soundingHover();
  void hoverEquivalentModels();
  void soundingPress();
  void soundingDrag();
  // The dragged parameter given the value at (x, y) and its band drawn; with erasingLast the band at
  // the band's last corner is erased first, under the same switch to exclusive-or.
  void drawDraggedModel(int x, int y, bool erasingLast = false);
  void drawDraggedResponse();
  void finishModelDrag();
  void soundingLeftClick();
  void soundingRightClick();
  // The map and profile windows and the right click of every window (window_clicks.cpp).
  void mapHover();
  void mapLeftClick();
  void openMapStation(int station);
  void openMapProfile(int line, ProfileRecord& picked);
  void profileHover();
  void highlightProfilePosition(int position);
  void removeProfileHighlight();
  void profileLeftClick();
  void rightClick();
  void profileRightClick();
  // Plot labels under the pointer, dragged and resized (label_mouse.cpp).
  PlotFrame* labelFrameOf(int window);
  int labelOwnerOf(int window) const;
  void labelHover();
  void labelPress();
  void finishLabelDrag();
  void dragLabelStep();  // the model-suite window shows a dragged label as it goes
  void dropLabelHighlight();
  void endLabelCommand();
  // Zoom and selection boxes (zoom_boxes.cpp).
  void finishZoomBox();
  void zoomSoundingPlot();
  // The frame zoomed to the band; nothing when that would show the ranges it shows.
  std::optional<PlotFrame> zoomedFrame(const PlotFrame& frame) const;
  void zoomProfilePanel();
  void selectProfileRange();
  // Profile creation on the map (profile_creation.cpp): the mode commands' one body, a click of a
  // clicked polygon, the open sounding and profile released (false: cancelled), the completion.
  void chooseProfileMode(bool pointClick, bool dragDraw);
  void polygonClick();
  bool releaseForNewProfile(bool line);
  void completeProfile(ProfileGesture gesture);
  // The open profile's kind flags (EM conductivity, TEM, all with IP).
  void takeOpenProfileKind(ProfileRecord& profile);
  // Position ProfilePosition of the profile marked and shown in the sounding window.
  void showProfilePosition(ProfileRecord& profile);
  // The print and export commands' window pictures (print_commands.cpp): which of the six kinds
  // a window is (-1 is the sounding window), its picture drawn into the current destination, and
  // the PDF the last print made named in the window's status bar (nothing when it went to a printer).
  enum class PictureKind { None, Map, Sounding, Profile, WellLog, Suite, System };
  PictureKind pictureKindOf(int window) const;
  void drawWindowPicture(PictureKind kind);
  void showPrintedFile(int window);
  // The name of what a print of the picture holds: the database's (the map), the working
  // sounding's (the sounding, suite and system windows), the open profile's or the well log's.
  std::string_view printedName(PictureKind kind);
  // Opens the print bracket for a print of what is named: its document (and, without a printer,
  // its PDF, which goes into the database's folder) is named after the name's safe file stem.
  void openPrintBracket(std::string_view name);
  // The batch commands' frame (batch_print_commands.cpp): the progress dialog shown over the
  // database's soundings (BatchStart2) or the open profile's (BatchStart), the open sounding put
  // away first (false: cancelled); each sounding the Batch Print Selection takes handed to page,
  // the bar moved and Cancel polled between soundings, the dialog hidden at the end.
  bool startBatch(std::string_view caption, int dialog, bool overDatabase);
  void runBatchPages(FunctionRef<void(int)> page);
  void drawBatchSoundingPlot(int k);
  // Tells the user that the graphics driver of the output the text names could not be started.
  void tellDriverNotStarted(std::string_view what);
  void endProgram(int status);

  bool exitRequested_ = false;
  int exitStatus_ = kExitNormal;
  // The run log of an unattended run, from the reading of the command line's file to the end.
  std::unique_ptr<UnattendedLog> unattendedLog_;
  // Why the settings file was refused (SettingsReading), told once the command line has shown
  // whether a person or the run log is there to be told; empty when it was not.
  std::string settingsRefusal_;
  // How the command line's USF file's SOUNDINGS count disagreed with the soundings it holds (told
  // once as a message; an unattended run ends with kExitSoundingCountDisagrees); empty when it agreed.
  std::string usfCountDisagreement_;
};

}  // namespace orva
