#include "shell/core/unattended_commands.h"

#include "base/fixed_format.h"
#include "data/profile_file.h"

#include <algorithm>

namespace orva {
namespace {

constexpr std::size_t kLoggedWordWidth = 256;
constexpr std::size_t kSmoothKeywordLength = 6;

std::string upperCased(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return upper;
}

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The next blank-separated word from position at on; empty when none is left.
std::string_view nextWord(std::string_view text, std::size_t& at) {
  at = std::min(text.find_first_not_of(' ', at), text.size());
  const std::size_t end = std::min(text.find(' ', at), text.size());
  const std::string_view word = text.substr(at, end - at);
  at = end;
  return word;
}

}  // namespace

FirstArgument firstArgumentKind(std::string_view argument) {
  const std::string upper = upperCased(argument);
  if (holds(upper, ".OVP")) return FirstArgument::Database;
  if (holds(upper, ".USF")) return FirstArgument::UsfFile;
  if (holds(upper, ".EDI")) return FirstArgument::EdiFile;
  return FirstArgument::Other;
}

bool asksForUnattendedRun(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return false;
  return firstArgumentKind(arguments[0]) != FirstArgument::EdiFile &&
         !trimmedText(unattendedWord(arguments[1])).empty();
}

std::string databaseNameWithExtension(std::string_view argument) {
  const std::size_t folderEnd = argument.find_last_of("/\\");
  const std::string_view file = argument.substr(folderEnd == std::string_view::npos ? 0 : folderEnd + 1);
  if (trimmedText(file).empty() || holds(file, ".")) return {};
  return std::string(argument) + ".OVP";
}

std::string unattendedWord(std::string_view argument) {
  std::string word(argument);
  for (char& c : word) {
    if (static_cast<unsigned char>(c) < 32 || c == 127 || c == ',') {
      c = ' ';
    } else if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return word;
}

UnattendedCommand unattendedCommandOf(std::string_view word) {
  if (trimmedText(word).empty() || holds(word, "EXIT")) return UnattendedCommand::Exit;
  if (holds(word, "EXPORTSMOOTH")) return UnattendedCommand::ExportSmooth;
  if (holds(word, "BATCH")) return UnattendedCommand::Batch;
  if (holds(word, "SMOOTH")) return UnattendedCommand::Smooth;
  return UnattendedCommand::Unknown;
}

bool readSmoothValues(std::string_view word, SmoothValues& values) {
  const std::string_view rest = word.substr(std::min(word.size(), kSmoothKeywordLength));
  std::size_t at = 0;
  const std::string_view count = nextWord(rest, at);
  if (count.empty() || !readInteger(count, values.layers)) return false;
  for (float* value : {&values.minimumDepth, &values.maximumDepth, &values.startingValue}) {
    const std::string_view real = nextWord(rest, at);
    if (real.empty() || !readReal(real, *value)) return false;
  }
  return true;
}

bool smoothValuesValid(const SmoothValues& values) {
  return values.layers > 0 && values.minimumDepth > 0.0f && values.maximumDepth > 0.0f && values.startingValue > 0.0f;
}

std::string batchNothingToDoLine(int flaggedSoundings, int soundings) {
  return "BATCH: nothing to do: an unattended run starts no batch process. " + std::to_string(flaggedSoundings) +
         " of " + std::to_string(soundings) +
         " soundings carry a batch flag; Batch > Edit Batch Flags marks soundings, and Batch > Start Batch "
         "Process runs the steps its options choose (on all soundings or on the flagged ones) in a session. "
         "Unattended, SMOOTH,layers,minimum depth,maximum depth,starting resistivity fits a smooth model to every "
         "sounding";
}

std::string unknownCommandLine(std::string_view word) {
  std::string field(word.substr(0, std::min(word.size(), kLoggedWordWidth)));
  field.resize(kLoggedWordWidth, ' ');
  return "Unknown command string: " + field;
}

std::string invalidSmoothLine(const SmoothValues& values) {
  return "INVALID SMOOTH PARAMETER:" + formatInteger(values.layers, 5) + formatFixed(values.minimumDepth, 11, 2) +
         formatFixed(values.maximumDepth, 11, 2) + formatFixed(values.startingValue, 11, 2);
}

std::string databaseSaveLine(const DatabaseSave& save) {
  if (!save.written) {
    if (save.changed.empty()) {
      return "The database could not be written" + (save.failure.empty() ? std::string() : ": " + save.failure);
    }
    std::string line = "The database was written nowhere. Tried:";
    for (std::size_t i = 0; i < save.tried.size(); ++i) {
      line += std::string(i == 0 ? " " : "; ") + save.tried[i].file + " (" + save.tried[i].why + ")";
    }
    return line;
  }
  std::string line = "Database written: " + save.file;
  if (!save.changed.empty()) {
    line += ", beside " + save.changed +
            (save.howChanged.empty() && !save.tried.empty()
                 ? ", which could not take it (" + save.tried.front().why + ")"
                 : ", which another program changed during the run (" + save.howChanged + ") and which was left as it is");
  }
  if (!save.durable) {
    line += ", but it could not be made safe on disk (" + save.failure + "): a power loss may still lose it";
  }
  if (!save.backup.empty()) line += "; the other database of its name kept as " + save.backup;
  return line;
}

}  // namespace orva
