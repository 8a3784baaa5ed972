#pragma once
// The rich-text editor: a toolkit child window turned into a text editor (YYEditCreate,
// editor_create.h). Its state is an EditorRecord held by the window's procedure, which takes the
// window's menu commands and close box and hears its editor control.
//
// Positions in the record and the buffer table are the control's (a line break is one character).

#include "platform/qt/native_dialog.h"
#include "platform/qt/native_editor.h"
#include "platform/qt/native_menu.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace orva {

inline constexpr int kEditorKind = 1;  // the record kind of an editor window
inline constexpr int kEditorBuffers = 35;
inline constexpr int kEditorTextLimit = 104857500;  // characters
inline constexpr int kEditorHistoryLimit = 100;     // command-line history entries kept

// Creation flags of YYEditCreate (a bit set means what is written).
enum EditorFlag : int {
  kEditorNoHorizontalScroll = 0x1,
  kEditorReadOnly = 0x4,              // a browser: no New, no Save, no Replace, no editing
  kEditorPlainCommandLine = 0x8,
  kEditorHistoryCommandLine = 0x10,
  kEditorNoToolbar = 0x20,
  kEditorRichText = 0x40,             // Format menu and buttons, RTF files
  kEditorModifiedMark = 0x80,         // " *" in the caption
  kEditorNoOpen = 0x100,              // and no New
  kEditorNoSaveAs = 0x200,
  kEditorNoPrint = 0x400,
  kEditorNoSave = 0x2000,             // and no Save As, no New
  kEditorSeveralBuffers = 0x4000,     // Close command, View menu
  kEditorNoCloseItem = 0x8000,
  kEditorControlPositions = 0x10000,
  kEditorBackup = 0x20000,            // ".bak" copy before saving
  kEditorHideName = 0x400000,
  kEditorNoMenuBar = 0x800000,
  kEditorQuietLoad = 0x1000000,       // no "Open Error" box when the initial load fails
  kEditorProgramPrints = 0x4000000,   // Print only posts its event
  kEditorExtraToolbar = 0x8000000,    // picture, link and help buttons; Ctrl+Shift alignment keys
};

// Command identifiers of the menus, toolbar and accelerators (the values posted as menu events).
enum EditorCommand : int {
  kEditFilePopup = 32100,
  kEditNew = 32101,
  kEditOpen = 32102,
  kEditSave = 32103,
  kEditSaveAs = 32104,
  kEditPrint = 32105,
  kEditPrintSelection = 32106,
  kEditClose = 32107,
  kEditExit = 32108,
  kEditEditPopup = 32120,
  kEditUndo = 32121,
  kEditCut = 32122,
  kEditCopy = 32123,
  kEditPaste = 32124,
  kEditDelete = 32125,
  kEditSelectAll = 32126,
  kEditRedo = 32127,
  kEditSearchPopup = 32140,
  kEditFind = 32141,
  kEditFindNext = 32142,
  kEditReplace = 32143,
  kEditSetBookmark = 32147,
  kEditGotoBookmark = 32148,
  kEditFormatPopup = 32160,
  kEditFont = 32161,
  kEditBulletStyle = 32162,
  kEditAlignLeft = 32163,
  kEditAlignCentre = 32164,
  kEditAlignRight = 32165,
  kEditBold = 32166,
  kEditItalic = 32167,
  kEditUnderline = 32168,
  kEditViewPopup = 32180,
  kEditFirstBufferItem = 32181,  // buffer n is 32180 + n
  kEditLastBufferItem = 32215,
  kEditInsertPicture = 40019,
  kEditInsertLink = 40020,
  kEditHelp = 40073,
};

// The find dialog's switches.
enum EditorFindFlag : int { kFindDown = 1, kFindWholeWord = 2, kFindMatchCase = 4 };

// What the creation flags allow.
struct EditorSwitches {
  bool newAllowed = false;
  bool readOnly = false;
  bool openAllowed = false;
  bool saveAllowed = false;
  bool saveAsAllowed = false;
  bool printAllowed = false;
  bool richText = false;
  bool severalBuffers = false;
  bool closeItem = false;
  bool hideName = false;
  bool quietLoad = false;
  bool programPrints = false;
  bool extraToolbar = false;
  bool customPainted = false;  // off at creation
  bool controlPositions = false;
  bool backup = false;
  bool modifiedMark = false;
};

struct EditorRecord {
  int kind = kEditorKind;
  int window = -1;  // the toolkit window
  std::unique_ptr<platform::NativeEditor> control;
  bool toolbar = false;
  bool statusBar = false;
  bool caption = true;   // false for a window inside its parent (the file name goes to the status bar)
  int commandLine = 0;   // 0 none, 1 plain, 2 with history
  platform::EditorPart focused = platform::EditorPart::Text;  // the part that last had the focus
  bool menus = false;    // the editor's menus were built
  std::vector<platform::MenuItemSpec> editItems;  // the Edit popup's items (its context menu)
  int mode = 2;          // 1 modal, 2 modeless, 3 modal returning at once
  int textLimit = kEditorTextLimit;
  int changed = 0;       // 1 after every change of the text by the person
  int protection = 1;    // 0 while the editor changes its text itself
  std::array<int, kEditorBuffers> filterIndex{};  // of buffer b at b - 1, from 1
  int currentBuffer = 1;
  int bufferCount = 1;
  std::string fileName;       // the current buffer's, full path; empty: untitled
  std::string savedCaption;   // the caption the window had when it became an editor
  std::string findText;
  std::string replaceText;
  std::string filterList;     // as given (pairs ended by its last character); empty: the default ones
  bool loopEnds = false;      // a modal editor's loop ends
  int insertMode = 1;         // 1 insert, 0 overtype
  EditorSwitches switches;
  int fontIndex = 0;
  int fontSize = 0;           // points
  int lineHeight = 0;         // pixels
  int textHeight = 0;
  std::array<int, kEditorBuffers> bookmark{};        // control position, -1 none
  std::array<int, kEditorBuffers> bookmarkLength{};  // text length when the bookmark was set or moved
  // The position cache of the program's positions (a line break counted 2): a control position and
  // the program position of that character; -1 invalid. Text changes invalidate it.
  int cachedControl = -1;
  int cachedProgram = -1;
  bool updatesSuspended = false;
  int findFlags = kFindDown;  // EditorFindFlag bits of the find dialog
  std::unique_ptr<platform::NativeDialog> findDialog;  // the open Find or Replace dialog
  int findDialogTag = 0;
};

// The record of window n when it is an editor, else nullptr.
EditorRecord* editorRecord(int window);

// The buffer's per-buffer word (buffer from 1).
inline int& bufferWord(std::array<int, kEditorBuffers>& words, int buffer) {
  return words[static_cast<std::size_t>(buffer - 1)];
}

}  // namespace orva
