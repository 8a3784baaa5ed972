// The menu mode's command-line option (see menu_mode_option.h).

#include "shell/core/menu_mode_option.h"

#include <array>
#include <optional>

namespace orva {
namespace {

struct ModeOption {
  MenuMode mode;
  std::string_view option;
};
// Land has no row, so its option comes out empty. A new mode needs a row here and a mention in
// kKnownOptions.
constexpr std::array<ModeOption, 4> kModeOptions = {{{MenuMode::Marine, "--marine"},
                                                     {MenuMode::SurfaceToBorehole, "--borehole"},
                                                     {MenuMode::Tem, "--tem"},
                                                     {MenuMode::Reduced, "--reduced"}}};

constexpr std::string_view kKnownOptions =
    "the options are --marine, --borehole, --tem and --reduced (the land methods without one), before the file name";

// A lone "-" is not an option, so it ends the leading options and stands as the file name.
bool isOption(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

std::optional<MenuMode> modeOfOption(std::string_view word) {
  for (const ModeOption& known : kModeOptions) {
    if (known.option == word) return known.mode;
  }
  return std::nullopt;
}

}  // namespace

std::string_view menuModeOption(MenuMode mode) {
  for (const ModeOption& known : kModeOptions) {
    if (known.mode == mode) return known.option;
  }
  return {};
}

// Reads the path, then the options, then checks the rest. An error return leaves the mode at Land
// and only the path in words, so callers must look at error first. For example, "prog --tem a.dat"
// gives Tem and the words "prog", "a.dat".
MenuModeChoice menuModeOfCommandLine(const std::vector<std::string>& words) {
  MenuModeChoice choice;
  std::size_t next = 0;
  // The path is taken unchecked, so one that begins with "-" is not read as an option.
  if (!words.empty()) choice.words.push_back(words[next++]);
  std::optional<MenuMode> chosen;
  for (; next < words.size() && isOption(words[next]); ++next) {
    const std::string& word = words[next];
    const std::optional<MenuMode> mode = modeOfOption(word);
    if (!mode) {
      choice.error = "unknown option " + word + "; " + std::string(kKnownOptions);
      return choice;
    }
    // The same option given twice passes; only two different modes conflict.
    if (chosen && *chosen != *mode) {
      choice.error = "one menu mode at a time: " + std::string(menuModeOption(*chosen)) + " and " + word +
                     " were both given";
      return choice;
    }
    chosen = mode;
  }
  // A word that looks like an option after the file name is refused before anything is opened:
  // taken as a command of an unattended run, it would run one and write the database.
  for (std::size_t later = next + 1; later < words.size(); ++later) {
    const std::string& word = words[later];
    if (!isOption(word)) continue;
    choice.error = std::string(modeOfOption(word) ? "option " : "unknown option ") + word + " after the file name " +
                   words[next] + "; " + std::string(kKnownOptions);
    return choice;
  }
  choice.mode = chosen.value_or(MenuMode::Land);
  choice.words.insert(choice.words.end(), words.begin() + static_cast<std::ptrdiff_t>(next), words.end());
  return choice;
}

}  // namespace orva
