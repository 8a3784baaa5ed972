#pragma once
// The Save Changes prompt (dialog 127): "Save Changes To" and the name of a sounding, profile or
// database, with Yes, No and Cancel.

#include <string_view>

namespace orva {

// Shows dialog 127 with the name after "Save Changes To" and answers the button that ended it:
// 6 Yes, 7 No, 2 Cancel (anything else: another way out, such as a prompt that could not be shown).
int showSaveChangesDialog(std::string_view name);

// Yes gives save true and cancel false; No both false; Cancel gives cancel true and leaves save as
// it was; another way out leaves both.
void AskSaveChanges(std::string_view name, bool& save, bool& cancel);

// Yes gives yes true and cancel false; No both false; Cancel yes false and cancel true; another way
// out leaves both.
void ConfirmSaveChanges(std::string_view text, bool& yes, bool& cancel);

}  // namespace orva
