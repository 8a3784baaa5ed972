#pragma once
// The Format commands of a rich-text editor on its selection: the font dialog, Bold, Italic and
// Underline, the alignments and bullets, and the state of the format buttons. A format change
// keeps the position cache (the text is the same).
//
// The system's font dialog has no mixed state: it opens with the font of the selection's first
// character, and only what the person changes in it is set on the selection (a property mixed
// before stays mixed unless it was changed).

#include "toolkit/editor/editor_record.h"

namespace orva {

// The font dialog for the selection; the choice is set on it.
void YYEditChooseFont(EditorRecord& record);
// Bold, Italic or Underline (command 32166, 32167, 32168): toggled when the effect is uniform over
// the selection, switched on when it is mixed.
void YYEditToggleCharStyle(EditorRecord& record, int command);
// Left, centre or right alignment (command 32163, 32164, 32165) of the selected paragraphs.
void YYEditAlign(EditorRecord& record, int command);
// Bullets off when every selected paragraph has them, else on for all of them.
void YYEditToggleBullets(EditorRecord& record);
// The format buttons (and the Bullet Style item's check) as the selection's formats are: enabled
// where the selection is unprotected, checked where the format is uniformly on (rich text only).
void YYEditFormatButtons(EditorRecord& record);

}  // namespace orva
