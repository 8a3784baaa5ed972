#pragma once
// The editor's files and the routines behind its plain commands: loading and saving a buffer's
// text, the save prompt, paste, clearing, and the editor font. A rich-text editor reads and writes
// a file whose name ends in ".rtf" (any case) as RTF (rtf_codec.h), any other as plain text.
// Message boxes use the editor's texts: "Open Error", "Read Error", "Write Error" with the
// system's error text.

#include "toolkit/editor/editor_record.h"

#include <string>

namespace orva {

// Loads the current buffer's file name into the control: 1 loaded, 0 not (a box said why, unless
// this is the initial load of a quiet editor; the control is unchanged). NUL bytes become blanks,
// a final Ctrl+Z is dropped; a text beyond the control's limit is refused.
int YYEditLoad(EditorRecord& record, bool initial);
// Saves the current buffer (asked for a name when ask is set or it has none): 1 saved, 0 not. The
// text (plain text with CR LF line ends) is written to a work file renamed over the file
// (file_replacement.h), so a failed save leaves the old file and the text modified; with the
// backup switch the old file is copied to name + ".bak" first (a failed copy is passed over).
int YYEditSave(EditorRecord& record, bool ask);
// Asks whether to save a modified buffer: 1 go on (saved, declined or nothing to save), 0 cancelled.
int YYEditSavePrompt(EditorRecord& record);
// Nothing in a browser; the control's own paste in rich text; otherwise the clipboard's text
// replaces the selection as plain text (undoable).
void YYEditPaste(EditorRecord& record);
// The Open or Save As dialog with the editor's filters, starting at name and the filter index;
// false when cancelled (name and index then unchanged).
bool chooseEditorFile(EditorRecord& record, bool save, std::string& name, int& filterIndex);
// Empties the control: editor font, default paragraph formats.
void YYEditClear(EditorRecord& record);
// Makes the editor font of font index (1 the fixed system font, 2 serif, 3 sans serif, 4 monospace,
// 7..10 a console face at 10, 11, 13, 14 points, others the system font) and size (points, 0: 12)
// and gives it to the control; the record keeps index, size and heights.
void YYEditMakeFont(EditorRecord& record, int fontIndex, int fontSize);

}  // namespace orva
