#pragma once
// YYEditCreate: the current toolkit child window becomes a text editor, or, when it is one
// already, opens another file. Nothing in this program opens an editor itself; a command or tool
// that shows a text or a console does.

#include <string_view>

namespace orva {

// Results of YYEditCreate. Codes 4, 5 and 7 do not stop the creation; a later code may replace
// them.
enum EditorCreateResult : int {
  kEditorCreated = 0,
  kEditorRootWindow = 1,         // the current window is the root window
  kEditorMenuWhenModal = 2,      // a menu id with mode 1 (no program menu)
  kEditorMenuNotLoaded = 3,      // no menu of that id (the editor's popups alone)
  kEditorMenuInsideParent = 4,   // a menu id for a window inside its parent (no menu bar)
  kEditorModeInsideParent = 5,   // a window inside its parent takes mode 2 only
  kEditorNoControl = 6,          // the editor control could not be made
  kEditorCommandLineModal = 7,   // no command line in mode 1
  kEditorOtherKind = 8,          // the window is special already (combined with a dialog)
  kEditorHasChildren = 11,       // windows live inside it
  kEditorNoBuffer = 12,          // all 35 buffers are in use
};

// Mode 1 modal (returns when the window has closed; the window is closed then), 2 modeless,
// 3 modal returning at once (the other windows stay disabled until the editor closes). menuId: the
// program's menu put after the editor's popups (modes 2 and 3), 0 none. flags: EditorFlag
// (editor_record.h). Font index and size: YYEditMakeFont (editor_files.h). filterIndex: the first
// buffer's file filter (-1: 1). fileName: loaded at once (blank: none). filterList: the open and
// save dialogs' filters, descriptions and patterns each ended by its last character (blank: the
// editor's own). Texts end at a NUL or at their trailing blanks.
void YYEditCreate(int& result, int mode, int menuId, int flags, int fontIndex, int fontSize, int filterIndex,
                  std::string_view fileName, std::string_view filterList);

// The session layer hands down how a child window closes with all it holds: a modal editor
// closes its window when its loop ends.
using EditorWindowCloser = void (*)(int window);
void setEditorWindowCloser(EditorWindowCloser closer);

}  // namespace orva
