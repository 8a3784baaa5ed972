#pragma once
// The program's child windows (sounding, profile, well-log, system-response and model-suite
// windows) opened and closed with their geometry kept in SettingsCommon, the root window's menu,
// and the sounding window's menu and toolbar by data type.

#include "data/sounding_record.h"
#include "toolkit/window/windows.h"

namespace orva {

// Opens the sounding window unless it is open (then it is only made current): a child window of
// flags 295 at the geometry given (width and height raised to 200 at least and stored back; a
// state outside 1..2 taken as 1) with the caption "Tavrolen Limited Inversion", a status bar of
// seven parts and no menu (SetSoundingMenu gives it one). window: its number in and out.
void OpenInversionWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                         int& state);
// Opens the profile window in the same way, captioned "Tavrolen Sounding Profile: " and the
// profile's name, with four status-bar parts (no menu, toolbar or drawing yet).
void OpenProfileWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                       int& state, const Text20& profileName, bool marineMode, bool emConductivity, bool tem);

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

// Attaches the root menu of the root menu set (30022 in marine mode, 30033 in surface-to-borehole
// mode, else 30011) to the root window.
void SetMainMenu(int unused);

// Gives the sounding window (number `window`, when open) the menu and toolbar of the sounding's data
// type and deletes the menu items that do not apply to it.
void SetSoundingMenu(SoundingRecord& sounding, int window);

}  // namespace orva
