#pragma once
// Stand-ins for the routines of later subsystems that the database, profile and database-file
// routines call: the map, profile and child windows' services and the command dialogs' prompts.
// Each does the least its subsystem's description promises, so the callers' flow can be run and
// tested; the later subsystems replace this file and later_subsystem_standins.cpp. Every call is
// recorded by name for tests.
//
// Not here: the sounding window (plots/, reached from here through sounding_window_redraw.h),
// SortProfileByDistance, which is complete (profile_order.h), and the station map, which the
// database reaches through station_map_seam.h.

#include "data/sounding_database.h"
#include "data/well_log_record.h"
#include "toolkit/window/windows.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// --- Map, profile and child windows.
// Gives the sounding window (number `window`, when open) the menu and toolbar of the sounding's data
// type and deletes the menu items that do not apply to it.
void SetSoundingMenu(SoundingRecord& sounding, int window);
// Sets the sounding window's check marks. Stand-in: recorded only.
void SetSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin);
// Closes the sounding window (and the model-suite window) when open, keeping its geometry in
// SettingsCommon when it is in the normal state: its window number becomes -1 and the root window
// current.
void CloseSoundingWindow();
// Closes the profile window the same way: its window number becomes -1.
void CloseProfileWindow();
// The same for the well-log (its number becomes 0), system-response and model-suite windows.
void CloseWellLogWindow();
void CloseSystemWindow();
void CloseSuiteWindow();
// Opens the sounding window unless it is open (then it is only made current): a child window of
// flags 295 at the geometry given (width and height raised to 200 at least and stored back; a
// state outside 1..2 taken as 1) with the caption "Tavrolen Limited Inversion", a status bar of
// seven parts and no menu (SetSoundingMenu gives it one). window: its number in and out.
void OpenInversionWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                         int& state);
// Opens the profile window in the same way, captioned "Tavrolen Sounding Profile: " and the
// profile's name, with four status-bar parts. Stand-in: no menu, toolbar or drawing yet.
void OpenProfileWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                       int& state, const Text20& profileName, bool marineMode, bool emConductivity, bool tem);
// Attaches the root menu of the root menu set (30022 in marine mode, 30033 in surface-to-borehole
// mode, else 30011) to the root window.
void SetMainMenu(int unused);
// Check marks and enabled items of the root, profile, well-log, model-suite and system-response
// windows' menus. Stand-ins: recorded only.
void SetMapMenuChecks();
void SetMapMenuEnable(int state);
void SetProfileMenuChecks(ProfileRecord& profile);
// Shows the toolbar selector that fits the open sounding and profile; shown: the dialog now shown,
// 0 for none. Stand-in: hides nothing, shows none (shown 0).
void FillSoundingSelector(SoundingDatabase& database, int& shown);
// Hides the profile window's selector (shown 0). Stand-in: recorded only.
void FillProfileSelector(SoundingDatabase& database, int& shown);
// Marks and draws of the profile window in exclusive-or mode, the rubber band of a profile line,
// and the profile window's redraws. Stand-ins: recorded only.
void RubberBandSegment(int& anchorX, int& anchorY, int x, int y);
void DrawProfileWindow(ProfileRecord& profile, int position);
void MarkProfileSounding(ProfileRecord& profile, int position);
// Sets the profile's flag telling that every sounding is a DC sounding with an IP model.
void ProfileHasIP(ProfileRecord& profile);
// Fits the system-response frame to a response (count <= 0: nothing); reset: start the ranges
// afresh, cleared here. Stand-in: recorded, and the reset flag cleared.
void ScaleSystemAxes(std::span<const float> times, std::span<const float> values, int count, bool& reset,
                     PlotFrame& frame);
// Draws the system-response frame, axes, title and curve. Stand-in: recorded only.
void DrawSystemAxes(std::span<const float> times, std::span<const float> values, int count, std::string_view title,
                    PlotFrame& frame);
// Draws the well-log window. Stand-in: recorded only.
void PlotWellLog(WellLogRecord& wellLog, std::span<PlotFrame> frames);
// Draws the model-suite window. Stand-in: recorded only.
void PlotSuite(SoundingRecord& sounding, SmoothTwin& twin);

// --- Command dialogs.
// The Save Changes prompt (dialog 127) with the text after "Save Changes To": Yes gives yes true
// and cancel false; No both false; Cancel yes false and cancel true; any other way out leaves both.
void ConfirmSaveChanges(std::string_view text, bool& yes, bool& cancel);
// Prompts for a sounding name that no other sounding of the database bears and puts it into name;
// status 1 when the user cancelled, else 0. Stand-in: takes the queued answers in order, passing
// over those that are blank, hold "*" or name another sounding; with none left it is cancelled.
void AskSoundingName(Name24& name, const SoundingDatabase& database, int& status);
// Puts the sounding's name into the caption of the current window and its counts and fits into
// status-bar parts 1 to 5, when the current window is the open sounding window (elsewhere: recorded
// only).
void ShowTitle(SoundingRecord& sounding, SmoothTwin& twin);

// --- For tests and unattended runs.
void queueSoundingNameAnswer(std::string_view name);
// The stand-ins called since the last clear, by routine name, in order.
const std::vector<std::string>& standInCalls();
void clearStandInCalls();

}  // namespace orva
