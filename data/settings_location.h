#pragma once
// Where the settings file lies, and the folder services the settings file needs.
//
// On Linux the settings file is named after the program: its file name upper-cased, every
// ".EXE" in it replaced by ".INI" and ".INI" added when the name then holds none ("orva" gives
// "ORVA.INI"). It lies in the per-user settings folder $XDG_CONFIG_HOME/Tavrolen (default
// ~/.config/Tavrolen, made with its parents when missing), or beside the program while no
// per-user settings folder exists and a settings file is there, or when the user's home folder
// does not exist. The work file is the settings file's name with every ".INI" in the file name
// (never in the folders) replaced by ".INW", so it always differs from the settings file.
//
// The system is reached through the toolkit's operating-system routines, which report their
// failures through WErrorReport.

#include <string>
#include <string_view>

namespace orva {

// What the location rule looks at; taken from the running process by currentSettingsPlaces.
struct SettingsPlaces {
  std::string programPath;          // full path of the running program
  std::string userProfileFolder;    // the user's home folder ($HOME, else the password entry),
                                    // else an absolute $XDG_CONFIG_HOME
  std::string userSettingsFolder;   // $XDG_CONFIG_HOME/Tavrolen, else home/.config/Tavrolen
};

SettingsPlaces currentSettingsPlaces();

// "ORVA.INI" for a program path ".../orva", and for an unknown (empty) program path.
std::string settingsFileName(std::string_view programPath);

// The work file's path for a settings file's path: ".../ORVA.INW" for ".../ORVA.INI".
std::string workFileName(std::string_view settingsPath);

// Chooses the settings file's path. With create true the per-user settings folder is made when
// missing (a failure is reported by IOsDirMake and the path still names the folder).
void locateSettingsFile(const SettingsPlaces& places, bool create, std::string& path);

// The same for the running program.
void FindSettingsFile(std::string& path, bool create);

// The per-user settings folder itself, made when missing; the program's folder when the user has
// no profile folder.
void FindUserFolder(std::string& folder);

// The folder of the debug log: the per-user state folder $XDG_STATE_HOME/Tavrolen (default
// ~/.local/state/Tavrolen), made with its parents when missing; empty when no home folder is known
// or the folder cannot be made (the log is then off).
std::string debugLogFolder();

// The process's working directory; empty when the system cannot tell (it was removed), which
// IOsDirName reports.
std::string workingDirectoryName();

}  // namespace orva
