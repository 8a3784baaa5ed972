// The prompts for a new profile's name and a new sounding's name (see prompts.h).

#include "data/state_common.h"
#include "dialogs/commands/prompt_steps.h"
#include "dialogs/commands/prompts.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"
#include "util/text_edit.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr int kProfileLineDialog = 189;
constexpr int kProfileNameField = 1303;
constexpr int kEastingButton = 1524;
constexpr int kNorthingButton = 1525;
constexpr int kDistanceButton = 1526;
constexpr int kStartValueField = 1551;
constexpr int kSoundingNameDialog = 199;
constexpr int kSoundingNameField = 1026;

constexpr int kChoiceEasting = 1;
constexpr int kChoiceNorthing = 2;
constexpr int kChoiceDistance = 3;
constexpr int kFixedDistanceHint = 100;  // a hint above it fixes the distance along the profile

constexpr int kFieldDisabled = 0;
constexpr int kFieldEnabled = 1;

// The name field read back as a name: cut or blank-padded to its width, control characters blanked.
template <class Name>
Name nameFromField(int field) {
  Name name;
  WDialogGetString(field, name);
  BlankControlCharsGuarded(name, static_cast<int>(Name::width));
  return name;
}

// Puts the name, its control characters blanked, into the field.
template <class Name>
void putName(int field, Name name) {
  BlankControlCharsGuarded(name, static_cast<int>(Name::width));
  WDialogPutString(field, name);
}

// Shows the loaded dialog until it ends with OK and a name that refusal passes (it answers an empty
// text), or another way. A refused name is told and the dialog shown again with what was typed.
// True when a name passed: it is in name and the cancel flag is clear; otherwise the flag is set
// by Cancel and left by any other way out, and name is as it was.
template <class Name, class Refusal>
bool askForName(int dialog, int field, Name& name, bool& cancel, Refusal refusal) {
  for (;;) {
    const PromptExit exit = showPrompt();
    if (exit != PromptExit::Ok) return acceptPromptExit(exit, cancel);
    const Name typed = nameFromField<Name>(field);
    const std::string refused = refusal(typed);
    if (refused.empty()) {
      name = typed;
      return acceptPromptExit(exit, cancel);
    }
    LibMessage(refused);
    WDialogSelect(dialog);
  }
}

std::string alreadyUsed(std::string_view kind, std::string_view name) {
  return std::string(kind) + " name must be unique. " + std::string(name) + " already used";
}

// The station-coordinate buttons set from the direction hint and the choice remembered.
void offerStationCoordinate(int directionHint) {
  int& choice = stateCommon().StationCoordinateChoice;
  bool enabled = true;
  if (directionHint > kFixedDistanceHint) {
    choice = kChoiceDistance;
    enabled = false;
  } else if (directionHint == 0 || choice == kChoiceDistance) {
    // the choice stays
  } else if (directionHint > 0) {
    choice = kChoiceEasting;
  } else {
    choice = kChoiceNorthing;
  }
  for (const int button : {kEastingButton, kNorthingButton, kDistanceButton}) {
    WDialogFieldState(button, enabled ? kFieldEnabled : kFieldDisabled);
  }
  WDialogPutRadioButton(choice == kChoiceNorthing ? kNorthingButton
                        : choice == kChoiceDistance ? kDistanceButton
                                                    : kEastingButton);
}

}  // namespace

std::string profileNameRefusal(const Text20& typed, const SoundingDatabase& database, int renamed) {
  if (typed.isBlank()) return "Profile name must not be blank";
  const int profiles = std::min(database.NumProfiles, database.Profiles.size());
  for (int i = 1; i <= profiles; ++i) {
    if (i != renamed && database.Profiles(i).ProfileName == typed) return alreadyUsed("Profile", typed.view());
  }
  return std::string();
}

void FinishProfileLine(Text20& name, const SoundingDatabase& database, bool& cancel, int directionHint) {
  StateCommon& state = stateCommon();
  WDialogLoad(kProfileLineDialog);
  putName(kProfileNameField, name);
  offerStationCoordinate(directionHint);
  WDialogPutReal(kStartValueField, state.ProfileStartValue);
  float startValue = state.ProfileStartValue;
  // The name, then the start value, is refused with what was typed kept.
  const auto refusal = [&](const Text20& typed) {
    std::string refused = profileNameRefusal(typed, database, 0);
    if (!refused.empty()) return refused;
    FieldNumbers numbers;
    numbers.real(kStartValueField, startValue);
    if (numbers.refusal()) return numbers.refusal()->sentence();
    numbers.store();
    return std::string();
  };
  if (askForName(kProfileLineDialog, kProfileNameField, name, cancel, refusal)) {
    WDialogGetRadioButton(kEastingButton, state.StationCoordinateChoice);
    state.ProfileStartValue = startValue;
  }
  unloadPrompt(kProfileLineDialog);
}

std::string soundingNameRefusal(const Name24& typed, const SoundingDatabase& database, int renamed) {
  if (typed.isBlank()) return "Sounding name must not be blank";
  if (typed.view().find('*') != std::string_view::npos) return "Sounding name must not contain the \"*\" character";
  const int soundings = std::min(database.NumSoundings, database.Soundings.size());
  for (int i = 1; i <= soundings; ++i) {
    if (i != renamed && database.Soundings(i).SoundingName == typed) return alreadyUsed("Sounding", typed.view());
  }
  return std::string();
}

void AskSoundingName(Name24& name, const SoundingDatabase& database, bool& cancel) {
  WDialogLoad(kSoundingNameDialog);
  putName(kSoundingNameField, name);
  askForName(kSoundingNameDialog, kSoundingNameField, name, cancel,
             [&database](const Name24& typed) { return soundingNameRefusal(typed, database, 0); });
  unloadPrompt(kSoundingNameDialog);
}

}  // namespace orva
