// The joint E/H sounding's selection dialog (see select_joint_eh.h).

#include "dialogs/commands/select_joint_eh.h"

#include "data/joint_marine_eh.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_record.h"
#include "toolkit/dialog/dialog_multi_fields.h"

#include <array>
#include <string_view>
#include <vector>

namespace orva {
namespace {

// Lets the user choose two soundings from the same list of names and the source of the model, with
// the shared StateCommon choices serving both as the preselection and as the result. Choices that
// cannot be met are corrected in StateCommon before the dialog opens, so the fields are filled
// from usable values. Of the two steps given to runPrompt, the first fills the fields and the
// second reads them back.
constexpr std::array<int, 4> kModelButtons = {kModelFromEButton, kModelFromHButton, kModelFromClipboardButton,
                                              kDefaultModelButton};

// Positions run from 1 to NumSoundings: with 5 soundings, 0 and 6 both become 1 while 5 stays. An
// empty database gives 1 too, for which putSoundingList shows option 0.
int withinDatabase(int position, const SoundingDatabase& database) {
  return position < 1 || position > database.NumSoundings ? 1 : position;
}

void putSoundingList(int field, const std::vector<std::string_view>& names, int chosen) {
  WDialogPutMenu(field, names, static_cast<int>(names.size()), names.empty() ? 0 : chosen);
}

// Only an option of 1 or more is stored, so a list that reports no pick keeps the earlier choice.
void readChoice(int field, int& choice) {
  int option = 0;
  WDialogGetMenu(field, option);
  if (option >= 1) choice = option;
}

}  // namespace

void SelectJointEH(const SoundingDatabase& database, bool& cancel) {
  StateCommon& common = stateCommon();
  common.JointEChoice = withinDatabase(common.JointEChoice, database);
  common.JointHChoice = withinDatabase(common.JointHChoice, database);
  std::vector<std::string_view> names;
  for (int k = 1; k <= database.NumSoundings; ++k) names.push_back(database.SoundingNames(k).view());
  const bool clipboardHoldsModel = holdsModel(modelClipboard());
  if (!clipboardHoldsModel && common.JointModelChoice == kModelFromClipboard) common.JointModelChoice = kDefaultModel;
  runPrompt(
      kJointSelectionDialog, cancel,
      [&] {
        putSoundingList(kJointEList, names, common.JointEChoice);
        putSoundingList(kJointHList, names, common.JointHChoice);
        WDialogFieldState(kModelFromClipboardButton, clipboardHoldsModel ? FieldState::kFieldEnabled : FieldState::kFieldDisabled);
        selectPlace(kModelButtons, common.JointModelChoice);
      },
      [&] {
        readChoice(kJointEList, common.JointEChoice);
        readChoice(kJointHList, common.JointHChoice);
        common.JointModelChoice = radioPlace(kModelFromEButton);
      });
}

}  // namespace orva
