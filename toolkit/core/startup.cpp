/*
 * Brings the toolkit's shared state to its starting values. WStartUp runs in a fixed order:
 * screen, home folder, defaults built on it, temporary names, error mode, command words and last
 * the settings file, whose lines overwrite defaults already stored. Results go into toolkitState()
 * and toolkitErrors() rather than back to the caller, so a step can rely only on what earlier
 * steps stored. A version key in the settings file ends the start in WAbnormalExit after the other
 * settings are applied.
 */
#include "base/fixed_format.h"

#include "toolkit/core/startup.h"

#include "platform/environment.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "toolkit/core/abnormal_exit.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/core/os_services.h"
#include "toolkit/core/screen_facts.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/toolkit_state.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orva {

namespace {

// Keys are compared as words of this many characters; shorter keys are no keys.
constexpr std::size_t kKeyWidth = 8;
constexpr std::size_t kShortestKey = 3;
// Temporary names are numbered 00..99.
constexpr int kLastTemporaryNumber = 99;
// Bytes read from the settings file at a time.
constexpr std::size_t kReadChunk = 4096;

// An unset, empty or too long variable leaves the text blank, so each of these comes back as an
// empty string.
std::string environmentText(std::string_view name) {
  std::string value(kPathTextWidth, kBlank);
  IOsVariable(name, value);
  return std::string(trimmedText(value));
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Tests only that the name exists and is no folder. Whether it opens shows in readSettingsFile,
// whose false sends WStartUp on to the candidate.
bool isReadableFile(const std::string& name) {
  return !name.empty() && platform::nameExists(name) && !platform::folderExists(name);
}

// The settings file that the environment or the folders offer; empty for none.
std::string settingsCandidate() {
  const std::string fromEnvironment = platform::nativePath(environmentText("QELVINIT"));
  if (isReadableFile(fromEnvironment)) return fromEnvironment;
  if (isReadableFile(std::string(kToolkitSettingsFile))) return std::string(kToolkitSettingsFile);
  // YYHomeDir must have run by now, or the home folder is not searched.
  const std::string& home = toolkitState().homeDirectory;
  if (!home.empty() && isReadableFile(platform::nativePath(home) + std::string(kToolkitSettingsFile))) {
    return platform::nativePath(home) + std::string(kToolkitSettingsFile);
  }
  return {};
}

// Acts on one settings line (TABs already blanks); sets versionRequested for a VER... key.
void applySettingsLine(std::string line, bool& versionRequested) {
  const std::size_t equals = line.find('=');
  // An "=" at index 0 has no key; one at index 269, the last that a 270-character line can hold,
  // has no value.
  if (equals == std::string::npos || equals == 0 || equals + 1 == kSettingsLineWidth) return;
  std::replace(line.begin(), line.end(), '\t', kBlank);

  int first = 0;
  int last = 0;
  const std::string_view beforeEquals(line.data(), equals);
  // Bounds count from 1, with 0 for no word. " debug x" before the "=" gives 2 and 6, so substr(1,
  // 5) takes "debug" and the "x" is ignored.
  YYWordBounds(beforeEquals, first, last);
  if (first == 0 || static_cast<std::size_t>(last - first + 1) < kShortestKey) return;
  std::string key(beforeEquals.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
  YYUpperCase(key);
  // The names below are compared with their padding. A longer key is cut to 8, so "LFNPLOTINPUT"
  // counts as "LFNPLOTI".
  key.resize(kKeyWidth, kBlank);
  // Tested before the value is looked at, so "VERSION=" counts even with nothing after the sign.
  if (key.compare(0, 3, "VER") == 0) versionRequested = true;

  const std::string_view value = std::string_view(line).substr(equals + 1);
  if (YYFirstNonBlank(value) == 0) return;
  std::int32_t number = 0;
  // The error code is what tells a failed conversion, so an old one must go first. It is cleared
  // again afterwards because a folder name failing as a number is no error.
  toolkitErrors().lastErrorCode = 0;
  IStringToInteger(value, number);
  const bool converted = toolkitErrors().lastErrorCode == 0;
  toolkitErrors().lastErrorCode = 0;

  ToolkitState& state = toolkitState();
  const std::string text(trimmedText(value.substr(value.find_first_not_of(kBlank))));
  // The text keys come before the converted test, since their values need not be numbers.
  if (key == "CHARDIR ") {
    state.charsetDirectory = text;
  } else if (key == "CHARSET ") {
    state.charsetFile = text;
  } else if (!converted) {
    return;
  } else if (key == "DEBUG   ") {
    WErrorMode(number);
  } else if (key == "HPGL2   ") {
    state.hpgl2Type = number;
  } else if (key == "LFNGEN  ") {
    // The two file numbers must differ, so line order matters: with the defaults 40 and 42,
    // "LFNGEN=42" is ignored unless an earlier "LFNPLOTI=50" has freed the 42.
    if (number != state.plotInputFileNumber) state.generalFileNumber = number;
  } else if (key == "LFNPLOTI") {
    if (number != state.generalFileNumber) state.plotInputFileNumber = number;
  } else if (key == "PLOTTER ") {
    state.plotterType = number;
  } else if (key == "PRINTER ") {
    state.printerType = number;
  }
}

// Reads the settings file line by line, each cut to kSettingsLineWidth characters; stops at the
// end of the file or at a read error. False when it cannot be opened.
bool readSettingsFile(const std::string& name, bool& versionRequested) {
  int handle = -1;
  if (platform::openFile(name, platform::FileOpenMode::Read, handle) != 0) return false;
  std::string line;
  std::array<std::byte, kReadChunk> chunk{};
  std::int32_t got = 0;
  // A line may span two chunks, so its text is kept between reads. A read error ends the loop as
  // the file's end does, and lines already applied stay applied.
  while (platform::readFile(handle, chunk, got) == 0 && got > 0) {
    for (std::int32_t i = 0; i < got; ++i) {
      const char c = static_cast<char>(chunk[static_cast<std::size_t>(i)]);
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        applySettingsLine(line, versionRequested);
        line.clear();
      } else if (line.size() < kSettingsLineWidth) {
        line += c;
      }
    }
  }
  // The last line may lack its newline.
  if (!line.empty()) applySettingsLine(line, versionRequested);
  platform::closeFile(handle);
  return true;
}

// The number 7 is formatted as " 7" and then "07", giving "jqz07  .dmp". The loop keeps its last
// candidate when no name is free.
std::string numberedTemporaryName(const std::string& folder, std::string_view extension) {
  std::string candidate;
  for (int number = 0; number <= kLastTemporaryNumber; ++number) {
    std::string digits = formatInteger(number, 2);
    std::replace(digits.begin(), digits.end(), ' ', '0');
    candidate = folder + "jqz" + digits + "  " + std::string(extension);
    if (!platform::nameExists(candidate)) break;
  }
  return candidate;
}

// Later words move up: "prog", "", "a" makes "a" word 1.
std::vector<std::string> nonEmptyWords(const std::vector<std::string>& words) {
  std::vector<std::string> kept;
  std::copy_if(words.begin(), words.end(), std::back_inserter(kept), [](const std::string& w) { return !w.empty(); });
  return kept;
}

}  // namespace

void YYScreenCaps() {
  ToolkitState& state = toolkitState();
  const ScreenFacts facts = screenFacts();
  state.screenWidth = facts.width;
  state.screenHeight = facts.height;
  state.pixelsPerInch = facts.pixelsPerInch;
  // A depth of 32 is held to 24, giving 16777216 colours and a palette size of 256; the cap also
  // keeps the shift below within an int.
  const int bits = std::min(facts.planes * facts.bitsPerPixel, kMostColourBits);
  state.colourCount = 1 << bits;
  state.defaultPaletteSize = defaultPaletteSize(state.colourCount);
  state.capabilities = kScreenCapabilities;
  state.screenWord22 = 0;
  state.screenWord23 = 0;
  YYOsVersion(state.osMajorVersion, state.osMinorVersion);
  int platformCode = 0;
  YYOsPlatform(platformCode);
  state.ntFamily = platformCode == kPlatformNt ? 1 : 0;
}

void YYHomeDir() {
  ToolkitState& state = toolkitState();
  state.pathSeparator = platform::kPathSeparator;
  YYLocaleDecimal(state.decimalCharacter);
  state.conversionsUseLocaleDecimal = false;
  const std::string qelvar = environmentText("QELVAR");
  if (!qelvar.empty()) {
    state.homeDirectory = qelvar;
    if (!isSeparator(state.homeDirectory.back())) state.homeDirectory += state.pathSeparator;
  } else {
    const std::string zeda = environmentText("ZEDA");
    const int at = YYIndexNoCase(zeda, "ZEDA", true);
    // The position counts from 1: "/opt/zeda/" gives 6, and the first 5 characters, "/opt/",
    // become the home folder.
    state.homeDirectory = at > 0 ? zeda.substr(0, static_cast<std::size_t>(at - 1)) : zeda;
  }
  state.generalFileNumber = 40;
}

void YYTempNames() {
  ToolkitState& state = toolkitState();
  state.temporaryDirectory = temporaryFolder();
  state.temporaryDumpFile = numberedTemporaryName(state.temporaryDirectory, ".dmp");
}

void setCommandWords(const std::vector<std::string>& words) {
  ToolkitState& state = toolkitState();
  state.commandWords = nonEmptyWords(words);
  // Words set before the first YYCommandArg call are therefore not replaced by the platform's.
  state.commandWordsCached = true;
}

int YYCommandArg(int n, std::span<char> text) {
  ToolkitState& state = toolkitState();
  if (!state.commandWordsCached) setCommandWords(platform::commandWords());
  const int lastWord = static_cast<int>(state.commandWords.size()) - 1;
  // With no words lastWord is -1, so even n = 0 leaves here and front() below is not reached on an
  // empty list.
  if (n < 0 || n > lastWord) return std::max(lastWord, 0);
  if (n == 0) {
    std::string program;
    YYModuleName(program);
    assignText(text, program.empty() ? state.commandWords.front() : program);
  } else {
    assignText(text, state.commandWords[static_cast<std::size_t>(n)]);
  }
  return n;
}

void YYBeepSet(int flag) { toolkitState().beepOnInvalidInput = flag; }

void YYLocaleDecimalSet(int flag) { toolkitState().localeDecimalInFields = flag == 1 ? 1 : 0; }

int YYCompositionFlag() { return 1; }

void YYDate(int& year, int& month, int& day) { YYLocalDate(year, month, day); }

void YYDateMonthDay(int& month, int& day) {
  int year = 0;
  YYLocalDate(year, month, day);
}

void WStartUp(std::string_view settingsFile) {
  ToolkitState& state = toolkitState();
  if (state.started) return;
  // Set before the work, so a call made during the start returns at once.
  state.started = true;

  YYScreenCaps();
  YYHomeDir();
  state.plotInputFileNumber = 42;
  // Drops error state left by the steps above, before the error mode is chosen.
  toolkitErrors() = ToolkitErrorState{};
  YYBeepSet(1);
  state.charsetDirectory = state.homeDirectory.empty() ? std::string() : state.homeDirectory + "charsets";
  const std::string candidate = settingsCandidate();
  state.charsetFile = "standard.chr";
  state.hardcopyFileName.clear();
  state.windowDumpFileName.clear();
  YYTempNames();

  // One character wide: "3" gives mode 3, while a longer value is not copied and its 1023 is
  // cleared below.
  std::string mode(1, kBlank);
  IOsVariable("QELVDEBUG", mode);
  WErrorMode(mode.front() - '0');
  toolkitErrors().lastErrorCode = 0;

  // Only fills the word cache; -1 returns before the empty text is used.
  YYCommandArg(-1, std::span<char>());

  bool versionRequested = false;
  const int first = YYFirstNonBlank(settingsFile);
  const std::string given =
      first == 0 ? std::string() : platform::nativePath(trimmedText(settingsFile.substr(static_cast<std::size_t>(first - 1))));
  // The candidate is read only when the given file is missing or cannot be opened; the two are not
  // merged.
  const bool readGiven = isReadableFile(given) && readSettingsFile(given, versionRequested);
  if (!readGiven && !candidate.empty()) readSettingsFile(candidate, versionRequested);

  // Done after the settings, since CHARDIR may name a folder without its separator.
  if (!state.charsetDirectory.empty() && !isSeparator(state.charsetDirectory.back())) {
    state.charsetDirectory += state.pathSeparator;
  }
  if (versionRequested) WAbnormalExit("Strandoveil version " + std::string(kToolkitVersion), 0);
}

}  // namespace orva
