#pragma once
// The hardcopy dialogs: the one entry point WHardcopyOptions, the master dialog of the plotter,
// PostScript, printer-file and HP-GL/2 output (resource 32098) and the options dialog of each
// driver (32000 + device code; 32021..32025 for the printer families), in which field 1000 + k
// shows option k of the hardcopy options. Lengths show in the dialog's units (HardcopyUnits).

#include <optional>
#include <string>
#include <string_view>

namespace orva {

inline constexpr int kMasterDialog = 32098;
inline constexpr int kDriverDialogBase = 32000;
inline constexpr int kFileField = 1201;
inline constexpr int kBrowseButton = 1202;
inline constexpr int kOptionFieldBase = 1000;  // field 1000 + k: option k
inline constexpr int kUnitLabelBase = 2000;    // field 2000 + k: the unit of length option k

enum HardcopyUnits : int { kUnitPoints = 0, kUnitInches = 1, kUnitCentimetres = 2, kUnitMillimetres = 3 };

// A length in points shown in the units, and back: value / factor rounded half away from 0 (a
// length beyond the points a whole number holds gives the largest of them).
double pointsToUnits(int points, int units);
int unitsToPoints(double value, int units);
// "points", "inches", "cm", "mm" (the master dialog) and "pts", "ins", "cm", "mm" (driver dialogs).
std::string_view unitName(int units);
std::string_view shortUnitName(int units);

// The options dialog of the selected driver (DriverCode). mode: its magnitude chooses the units
// (0..3 as HardcopyUnits; the page set-up takes 0 or 1 as inches, 2 or 3 as millimetres), any
// other magnitude or none the locale's measurement system (U.S. inches, metric centimetres, in
// the page set-up millimetres); negative locks the drawing attributes (options 6, 7, 9, 10, 11).
// fileName, when given, is the file shown and receives the one chosen, else DefaultFileName.
// WDialogInfo(4) is 1 after OK, 0 after Cancel. No driver selected: error 46; the printer driver
// without a printer: error 63; neither shows a dialog.
void WHardcopyOptions(std::optional<int> mode = std::nullopt, std::string* fileName = nullptr);

// The master dialog for device (1, 2, 4, 12) on the live hardcopy options, name the work name; 1
// after OK (the values stored directly), 0 after Cancel (type, driver state and options 1..29 as
// they were). A length that is no number, 0 or below for the page sides, or beyond the largest
// page is refused with a message and its field keeps the focus.
int YYHardcopyDialog(int units, std::string& name, int device, int attributeLock);

// The options dialog resource dialog: mode 3 with its own loop and destination field (name), mode
// 1 modal from the master dialog. Changed values go through IGrHardCopyOption; 1 after OK, else 0.
int YYDriverOptionsDialog(int units, std::string& name, int dialog, int mode, int attributeLock);

// The options dialog resource of device code (the printer file's by the selected printer family).
int driverDialogOf(int device);

// Shows the current dialog in the show mode with the focus on field (0 none), at its place.
void YYDialogShowAt(int field, int mode, int window = -1);

}  // namespace orva
