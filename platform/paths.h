#pragma once
// File names and the folders the program lives in, on Linux.
// - Names arriving from the program (settings, dialogs, files written on Windows) may use "\" or
//   "/" between folders; nativePath turns them into "/" names. No drive letters exist.
// - The per-user folder is $XDG_CONFIG_HOME/Tavrolen, by default (and when the variable holds a
//   relative path, which the XDG rules say to ignore) ~/.config/Tavrolen; the per-user state folder
//   (the debug log) likewise $XDG_STATE_HOME/Tavrolen, by default ~/.local/state/Tavrolen.
// - The program's folder is the folder of the running executable.

#include <string>
#include <string_view>

namespace orva::platform {

inline constexpr char kPathSeparator = '/';

// The name with every "\" replaced by "/".
std::string nativePath(std::string_view name);

// Full path of the running program (/proc/self/exe); empty when the system cannot tell.
std::string programPath();

// Folder of the running program, without a trailing "/"; empty when unknown.
std::string programFolder();

// The user's home folder: $HOME, else the password database's entry; empty when neither is known.
std::string homeFolder();

// The per-user folder of the program's settings (not created here); empty when no home is known
// and XDG_CONFIG_HOME holds no absolute path.
std::string userSettingsFolder();

// The per-user folder of the program's state (not created here); empty when no home is known and
// XDG_STATE_HOME holds no absolute path.
std::string userStateFolder();

}  // namespace orva::platform
