#pragma once
// Stand-ins for the prompt dialogs that are not built yet. Each does the least its description
// promises, so its callers' flow can be run and tested. The prompt dialogs replace this file.

#include "data/sounding_database.h"

#include <string_view>

namespace orva {

// Prompts for a sounding name that no other sounding of the database bears and puts it into name;
// status 1 when the user cancelled, else 0. Stand-in: takes the queued answers in order, passing
// over those that are blank, hold "*" or name another sounding; with none left it is cancelled.
void AskSoundingName(Name24& name, const SoundingDatabase& database, int& status);

// For tests and scripted runs: the next answer of AskSoundingName.
void queueSoundingNameAnswer(std::string_view name);

}  // namespace orva
