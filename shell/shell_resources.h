#pragma once
// Identifiers of the program's resources that the shell loads itself (resources/*.rc).

#include "plots/windows/toolbar_selectors.h"

#include <array>

namespace orva {

inline constexpr int kSplashDialog = 212;        // shown while the settings file is read
inline constexpr int kAboutDialog = 114;         // Help > About ORVA
inline constexpr int kMarineAboutDialog = 268;   // Help > About ORVA with the marine menus
inline constexpr int kRootToolbar = 30107;
// The toolbar selector dialogs of the root window, in the order start-up loads them: a sounding
// open, a profile open, neither.
inline constexpr std::array<int, 3> kSelectorDialogs = {kSoundingSelector, kProfileSelector, kSoundingProfileSelector};

}  // namespace orva
