#pragma once
// Stand-ins for the routines of later subsystems that the database, profile and database-file
// routines call: the map, profile and child windows' services and the command dialogs' prompts.
// Each does the least its subsystem's description promises, so the callers' flow can be run and
// tested; the later subsystems replace this file and later_subsystem_standins.cpp. Every call is
// recorded by name for tests.
//
// Not here: the sounding window's routines (sounding_window_standin.h) and SortProfileByDistance,
// which is complete (profile_order.h).

#include "data/sounding_database.h"

#include <string>
#include <string_view>
#include <vector>

namespace orva {

// --- Map, profile and child windows.
// Chooses the sounding window's menu and toolbar by data type. Stand-in: recorded only.
void SetSoundingMenu(SoundingRecord& sounding, int flag);
// Sets the sounding window's check marks. Stand-in: recorded only.
void SetSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin);
// Sets the station-map frame to the extent of all soundings. Stand-in: recorded only.
void AutoScaleMap(SoundingDatabase& database, PlotFrame& mapFrame);
// Redraws the station map in the root window. Stand-in: recorded only.
void RedrawMapWindow(SoundingDatabase& database, PlotFrame& mapFrame);
// Closes the sounding window: its window number becomes -1 and the root window current.
void CloseSoundingWindow();
// Closes the profile window: its window number becomes -1.
void CloseProfileWindow();

// --- Command dialogs.
// The Save Changes prompt (dialog 127) with the text after "Save Changes To": Yes gives yes true
// and cancel false; No both false; Cancel yes false and cancel true; any other way out leaves both.
void ConfirmSaveChanges(std::string_view text, bool& yes, bool& cancel);
// Prompts for a sounding name that no other sounding of the database bears and puts it into name;
// status 1 when the user cancelled, else 0. Stand-in: takes the queued answers in order, passing
// over those that are blank, hold "*" or name another sounding; with none left it is cancelled.
void AskSoundingName(Name24& name, const SoundingDatabase& database, int& status);
// Sets the main window's title and the sounding window's status bar. Stand-in: recorded only.
void ShowTitle(SoundingRecord& sounding, SmoothTwin& twin);

// --- For tests and unattended runs.
void queueSoundingNameAnswer(std::string_view name);
// The stand-ins called since the last clear, by routine name, in order.
const std::vector<std::string>& standInCalls();
void clearStandInCalls();

}  // namespace orva
