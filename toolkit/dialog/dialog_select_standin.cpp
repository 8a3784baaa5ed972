// Stand-in dialog selection (see dialog_select_standin.h).

#include "toolkit/dialog/dialog_select_standin.h"

namespace orva {
namespace {

// Selecting stores an identifier in shared static state; hiding appends it to a list kept until
// cleared.
struct SelectState {
  int selected = 0;
  std::vector<int> hidden;
};

SelectState& state() {
  static SelectState s;
  return s;
}

}  // namespace

void WDialogSelect(int dialogId) { state().selected = dialogId; }

// Records 0 before any selection; repeated hides add duplicates.
void WDialogHide() { state().hidden.push_back(state().selected); }

const std::vector<int>& hiddenStandInDialogs() { return state().hidden; }

// The selection stays, so a later hide still records it.
void clearHiddenStandInDialogs() { state().hidden.clear(); }

}  // namespace orva
