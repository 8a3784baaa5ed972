#pragma once
// Finding and replacing in an editor: the Find and Replace dialogs (templates 1540 and 1541 of
// the editor's resources, one open at a time, owned by the editor's window), Find Next, Replace
// and Replace All. The find text, replace text and switches live in the editor's record.

#include "toolkit/editor/editor_record.h"

namespace orva {

inline constexpr int kFindDialogTemplate = 1540;
inline constexpr int kReplaceDialogTemplate = 1541;
// Fields of the two dialogs.
inline constexpr int kFindTextField = 1152;
inline constexpr int kReplaceTextField = 1153;
inline constexpr int kWholeWordField = 1040;
inline constexpr int kMatchCaseField = 1041;
inline constexpr int kSearchUpField = 1056;
inline constexpr int kSearchDownField = 1057;
inline constexpr int kFindNextButton = 1;
inline constexpr int kReplaceButton = 1024;
inline constexpr int kReplaceAllButton = 1025;
// The most characters of a find or replace text kept.
inline constexpr int kFindTextLimit = 1023;

// Opens the Find (replace false) or Replace dialog, closing one already open; false when it could
// not be made.
bool openEditorFindDialog(EditorRecord& record, bool replace);
// Selects the next match of the find text after the selection (or the one before it searching
// up) and scrolls it into view: 1 found; 0 not, after the box "End of text reached".
int YYEditFindNext(EditorRecord& record);
// Replaces the selection by the replace text when it is the find text, then finds the next one.
int YYEditReplaceOnce(EditorRecord& record);
// From the start of the text, replaces every match until none is left.
void editorReplaceAll(EditorRecord& record);

}  // namespace orva
