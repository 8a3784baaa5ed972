#pragma once
// The routines a program calls on an open editor: its text and parts of it, the selection and
// scrolling, formats of ranges, the font, the command line and its history, the find texts and
// switches, its state, saving and printing, buffers and display updates. They act on the current
// window and first check that it is an editor; positions are the program's (a line break counts
// two, see editor_positions.h), the text's line breaks CR LF. Results as each routine says; no
// message boxes. Positions beyond the text count as its end.

#include <string>
#include <string_view>

namespace orva {

// Result codes of the command-line and find routines.
inline constexpr int kNotAnEditor = 1028;
inline constexpr int kNoCommandLine = 1032;
inline constexpr int kNoCommandHistory = 1092;

// Font index and size (-1 keeps each): 0; 1 no editor.
void YYEditSetFont(int fontIndex, int size, int& result);
// The current buffer's file-type filter index: 0; 1 no editor.
void YYEditSetFilterIndex(int index, int& result);
// The prompt left of the command line (its first length characters): 0; 1 no editor; 2 no
// command line.
void YYEditSetPrompt(int& result, std::string_view text, int length);
// The command line's text with the caret at caretPosition: 0; 1028; 1032.
void YYEditSetCommand(int& result, std::string_view text, int caretPosition);
// 0 with a history; 1028 no editor; 1092 no command line or one without history.
void YYEditHasHistory(int& result);
// Empties the history: 0; 1 no editor; 2 no history.
void YYEditClearHistory(int& result);
void YYEditAddHistory(int position, std::string_view text);
// The history entry (empty when none).
void YYEditGetHistory(int index, std::string& text);
// The command line's text: 0; 2 it did not fit (length >= capacity: the first capacity - 1
// characters given); 1 no editor; 3 no command line.
void YYEditGetCommand(int& result, std::string& text, int capacity);
// which 1 the find text, other values the replace text (at most 1023 characters kept): 0; 1028.
void YYEditSetFindText(int which, int& result, std::string_view text);
// 2 ignore case (else match case), 4 search up (else down), 16 whole word: 0; 1028.
void YYEditSetFindFlags(int flags, int& result);
// The whole text replaced: 0; 1 no editor.
void YYEditPutText(int& result, std::string_view text);
// The range start..end replaced by the text (undoable); start becomes 0, or -1 without editor.
void YYEditReplaceRange(int& start, int end, std::string_view text);
// The whole text (0), or its first capacity - 1 characters (2); 1 no editor.
void YYEditGetText(int& result, int capacity, std::string& text);
// count characters from start; start becomes 0, or -1 without editor.
void YYEditGetRange(int& start, int count, std::string& text);
// The state of window (-1: the modal editor closed last), by code: 1 not modified, 2 text length,
// 3 changed, 4 selection start + 1, 5 selection end, 6 current buffer, 7 buffers, 8 control
// version, 9 first visible line, 10 history entries, 11 font index, 12 font size, 13 find switches
// (as YYEditSetFindFlags takes them), 102 last visible line, 103 lines, 104 control positions.
// Other codes leave the value.
void YYEditInfo(int window, int code, int& value);
// which 1 the find text, 2 the replace text, 3 the file name, cut to capacity - 1 characters;
// length its whole length.
void YYEditInfoText(int window, int which, int& length, std::string& text, int capacity);
// mode 1: the line of position value; otherwise the position of line value's first character.
// -2 no editor.
void YYEditLinePos(int mode, int value, int& result);
// Selects start..end, scrolled into view; start becomes -1 without editor.
void YYEditSelect(int& start, int end);
void YYEditGotoPos(int position);
void YYEditScrollTo(int line);
void YYEditSetModified(int notModified, int changed);
void YYEditResetUndo();
// Character formats of the characters start..end (start from 1): bold, italic, strike-out 1 on,
// underline above 0 on, each -1 kept; size in points (-1 kept); colour and background
// r + 256 g + 65536 b, -1 automatic, -2 kept; face (empty kept). 0; -1 no editor; -2 not rich text.
void YYEditCharFormat(int& result, int start, int end, int bold, int italic, int underline, int strikeOut, int size,
                      int colour, int background, std::string_view face);
// Paragraph formats of start..end (start from 1): bullets 0 off, 1 on; alignment 0 left, 1 centre,
// 2 right; -1 kept. 0; -1 no editor; -2 not rich text.
void YYEditParaFormat(int& result, int start, int end, int bullets, int alignment);
// Shows buffer n: 0; 1 no editor; 2 not several buffers or no such buffer.
void YYEditBufferChoose(int buffer, int& result);
// 0 suspends the display's following of changes (one editor at a time), others resume it: the
// selection and first visible line as they were when suspended.
void YYEditUpdates(int on);
void YYEditRedraw(int window);
void YYEditSetBackup(int on);
// Saves the current window's buffer (ask: the Save As dialog): 1 saved, 0 not.
int YYEditSaveCurrent(int ask);
// Prints with the program's page set-up (slot 0), no dialog: start..end when 0 <= start < end,
// else the whole text. result 1 printed, 0 not.
void YYEditPrintRange(int& result, int start, int end, std::string_view documentName);

}  // namespace orva
