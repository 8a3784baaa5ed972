#pragma once
// Toolkit start-up: WStartUp measures the screen, finds the toolkit's home folder, reads the
// toolkit settings file "qelvar.ini" and the environment (QELVINIT settings file, QELVDEBUG
// error mode, QELVAR and ZEDA home folder, TEMP and TMP temporary folder), chooses the
// temporary file names and caches the command line. It opens no window.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// The settings file's name in the working or home folder.
inline constexpr std::string_view kToolkitSettingsFile = "qelvar.ini";
// Settings lines longer than this are cut.
inline constexpr std::size_t kSettingsLineWidth = 270;

// Starts the toolkit once; later calls do nothing. A settings file that is given, not blank and
// exists is read in place of the one the environment or the folders offer.
void WStartUp(std::string_view settingsFile = {});

// Path separator, decimal character, home folder and general file number.
void YYHomeDir();
// The temporary folder and the name "jqzNN  .dmp" in it (NN the first of 00..99 whose name is
// free; 99 when all are taken). The name is only chosen here. The hardcopy's spool file is made
// when it is first needed (toolkit/hardcopy/print_command.h).
void YYTempNames();
// Word n of the command line into text (0 the program's full path). Returns n when the word
// exists (text then holds it), else the number of the last word, leaving text unchanged; n = -1
// only caches the words and returns the argument count.
int YYCommandArg(int n, std::span<char> text);
// Replaces the cached command words (the program's main may hand its own; tests use it).
// Empty words are not counted.
void setCommandWords(const std::vector<std::string>& words);
// The screen items of the toolkit state.
void YYScreenCaps();
void YYBeepSet(int flag);
void YYLocaleDecimalSet(int flag);
// 1: windows are composed by the desktop (always so here).
int YYCompositionFlag();
void YYDate(int& year, int& month, int& day);
void YYDateMonthDay(int& month, int& day);

}  // namespace orva
