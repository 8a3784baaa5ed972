// Stand-ins of the prompt dialogs (see prompt_standins.h).

#include "dialogs/prompt_standins.h"

#include <deque>
#include <string>

namespace orva {
namespace {

// Answers the sounding-name prompt from a queue that lasts as long as the program.
// queueSoundingNameAnswer adds at the back and AskSoundingName takes from the front, so answers
// left over wait for the next call.
std::deque<std::string>& queuedNames() {
  static std::deque<std::string> names;
  return names;
}

bool nameIsTaken(const SoundingDatabase& database, const Name24& name) {
  for (int i = 1; i <= database.NumSoundings && i <= database.SoundingNames.size(); ++i) {
    if (database.SoundingNames(i) == name) return true;
  }
  return false;
}

}  // namespace

void AskSoundingName(Name24& name, const SoundingDatabase& database, int& status) {
  auto& answers = queuedNames();
  while (!answers.empty()) {
    const Name24 answer(answers.front());
    // Removed before it is judged, so a refused answer is not met again.
    answers.pop_front();
    if (answer.isBlank() || answer.view().find('*') != std::string_view::npos || nameIsTaken(database, answer)) {
      continue;
    }
    name = answer;
    status = 0;
    return;
  }
  // With no usable answer, name keeps its old value.
  status = 1;
}

void queueSoundingNameAnswer(std::string_view name) { queuedNames().emplace_back(name); }

}  // namespace orva
