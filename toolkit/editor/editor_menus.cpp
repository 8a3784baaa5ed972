// The editor's menus, accelerators, toolbar, greying and help texts (see editor_menus.h).

#include "toolkit/editor/editor_menus.h"

#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_keys.h"
#include "toolkit/editor/editor_window.h"

#include <string>

namespace orva {

namespace {

// Turns the editor's creation switches into plain descriptions of popups, accelerators and toolbar
// buttons, and later greys the items of a menu built from them. The builders only read the record
// and return lists, so they can run before any native menu or toolbar exists. One command can be
// gated separately in the popup, the accelerator table and the toolbar, so a changed condition has
// to be carried to each of them. Once the menu exists, greyEditorPopup finds its items by command
// id and takes their state from the control, the find text and the current buffer's bookmark.
// editorMenuHelp looks up its texts by the same ids.
platform::MenuItemSpec editorMenuItem(const std::string& text, int id, bool greyed = false) {
  platform::MenuItemSpec spec;
  spec.text = text;
  spec.id = id;
  spec.greyed = greyed;
  return spec;
}

platform::MenuItemSpec editorMenuSeparator() {
  platform::MenuItemSpec spec;
  spec.separator = true;
  return spec;
}

// The popup gets an id of its own because greyEditorPopup and editorMenuHelp recognise it by id,
// not by its place in the menu bar.
platform::MenuItemSpec editorPopup(const std::string& text, int id, std::vector<platform::MenuItemSpec> items) {
  platform::MenuItemSpec spec;
  spec.text = text;
  spec.id = id;
  spec.popup = true;
  spec.items = std::move(items);
  return spec;
}

// The Format popup and its accelerators both ask here, so they appear and vanish together; a
// read-only editor has neither, even with rich text.
bool editorFormatCommandsBuilt(const EditorRecord& record) { return record.switches.richText && !record.switches.readOnly; }

// Separators are added by condition so that no two adjoin and none comes first. With New, Close
// and Save allowed but no printing, the result is New, Close, separator, Save, separator, Exit;
// with everything off only Exit is left.
std::vector<platform::MenuItemSpec> editorFileItems(const EditorSwitches& allowed) {
  std::vector<platform::MenuItemSpec> items;
  if (allowed.newAllowed) items.push_back(editorMenuItem("&New\tCtrl+N", kEditNew));
  if (allowed.openAllowed) items.push_back(editorMenuItem("&Open\tCtrl+O", kEditOpen));
  if (allowed.severalBuffers && allowed.closeItem) {
    items.push_back(editorMenuItem("&Close", kEditClose));
    // Needed only when a save item follows: with New and Close but no saving, this separator and
    // the one below would otherwise stand next to each other.
    if (allowed.saveAllowed || allowed.saveAsAllowed) items.push_back(editorMenuSeparator());
  }
  if (allowed.saveAllowed) items.push_back(editorMenuItem("&Save\tCtrl+S", kEditSave));
  if (allowed.saveAsAllowed) items.push_back(editorMenuItem("Save &As\tF12", kEditSaveAs));
  // Close is not among these conditions, so when it is the only document command Print or Exit
  // follows it directly.
  if (allowed.newAllowed || allowed.openAllowed || allowed.saveAllowed || allowed.saveAsAllowed) {
    items.push_back(editorMenuSeparator());
  }
  if (allowed.printAllowed) {
    items.push_back(editorMenuItem("&Print\tCtrl+P", kEditPrint));
    items.push_back(editorMenuItem("Prin&t Selection\tCtrl+Shift+P", kEditPrintSelection));
    items.push_back(editorMenuSeparator());
  }
  items.push_back(editorMenuItem("E&xit", kEditExit));
  return items;
}

std::vector<platform::MenuItemSpec> editorSearchItems(const EditorSwitches& allowed) {
  std::vector<platform::MenuItemSpec> items{editorMenuItem("&Find\tCtrl+F", kEditFind), editorMenuItem("Find &Next\tF3", kEditFindNext)};
  if (!allowed.readOnly) items.push_back(editorMenuItem("&Replace\tCtrl+H", kEditReplace));
  items.push_back(editorMenuSeparator());
  items.push_back(editorMenuItem("&Set Bookmark\tShift+F2", kEditSetBookmark));
  // Starts greyed; greyEditorPopup enables it when the current buffer has a bookmark.
  items.push_back(editorMenuItem("Goto &Bookmark\tF2", kEditGotoBookmark, true));
  return items;
}

std::vector<platform::MenuItemSpec> editorFormatItems(const EditorSwitches& allowed) {
  // The tab parts the label from the key shown beside it. The text only displays the key:
  // editorAccelerators makes it work and must choose Shift by the same switch, giving Ctrl+Shift+L
  // with extraToolbar and Ctrl+L without.
  const std::string keys = allowed.extraToolbar ? "\tCtrl+Shift+" : "\tCtrl+";
  return {editorMenuItem("&Font", kEditFont), editorMenuItem("&Bullet Style", kEditBulletStyle), editorMenuSeparator(),
          editorMenuItem("Align &Left" + keys + "L", kEditAlignLeft), editorMenuItem("Align &Centre" + keys + "E", kEditAlignCentre),
          editorMenuItem("Align &Right" + keys + "R", kEditAlignRight)};
}

// One button in a single piece, before addEditorButton spreads it over the lists of the toolbar
// spec.
struct EditorButton {
  int command;
  const char* tip;
  const char* themeIcon;
};

// The three lists run in parallel, entry i of each describing the same button. Every call must add
// to all of them, or the later tips and icons would slip to the wrong command.
void addEditorButton(platform::ToolbarSpec& spec, const EditorButton& button) {
  spec.commands.push_back(button.command);
  spec.tips.emplace_back(button.tip);
  spec.themeIcons.emplace_back(button.themeIcon);
}

// A gap is an entry with command 0 and empty texts, which keeps the parallel lists equally long.
void addEditorButtonGap(platform::ToolbarSpec& spec) { addEditorButton(spec, {0, "", ""}); }

// Status-bar help of the editor's own items and popups.
struct EditorHelpText {
  int command;
  const char* text;
};
// Searched from the top for an equal id. Close, Exit and the buffer items are absent because
// editorMenuHelp answers them itself, by switches or by id range; the alignment commands have no
// entry and so yield nullptr.
constexpr EditorHelpText kEditorHelpTexts[] = {
    {kEditFilePopup, "Commands to Load, Save and Print files"},
    {kEditEditPopup, "Commands for editing text"},
    {kEditSearchPopup, "Commands to locate and replace text"},
    {kEditFormatPopup, "Commands to change the formatting of text"},
    {kEditViewPopup, "Commands to switch between files"},
    {kEditNew, "Creates a new document"},
    {kEditOpen, "Opens an existing document"},
    {kEditSave, "Saves the active document"},
    {kEditSaveAs, "Saves the active document with a new name"},
    {kEditPrint, "Prints the active document"},
    {kEditPrintSelection, "Prints the selected text"},
    {kEditUndo, "Reverses the last action"},
    {kEditCut, "Cuts the selected text and places it on the clipboard"},
    {kEditCopy, "Copies the selected text and places it on the clipboard"},
    {kEditPaste, "Inserts clipboard contents"},
    {kEditDelete, "Deletes the selected text"},
    {kEditSelectAll, "Selects the entire document"},
    {kEditRedo, "Redoes the last action that was undone"},
    {kEditFind, "Finds the specified text"},
    {kEditFindNext, "Repeats the last find"},
    {kEditReplace, "Replaces specific text with different text"},
    {kEditSetBookmark, "Bookmarks the current cursor position"},
    {kEditGotoBookmark, "Moves to a previously bookmarked position"},
    {kEditFont, "Selects the font for the selected or new text"},
    {kEditBulletStyle, "Inserts a bullet on this line"},
};

}  // namespace

// A read-only editor gets Copy, a separator and Select All; an editable one gets those plus Undo,
// Redo, Cut, Paste and Delete.
std::vector<platform::MenuItemSpec> editorEditItems(const EditorRecord& record) {
  const bool browser = record.switches.readOnly;
  std::vector<platform::MenuItemSpec> items;
  if (!browser) {
    // This assignment replaces the whole list, so it has to stay ahead of the first push_back.
    items = {editorMenuItem("&Undo\tCtrl+Z", kEditUndo), editorMenuItem("&Redo\tCtrl+Y", kEditRedo), editorMenuSeparator(),
             editorMenuItem("Cu&t\tCtrl+X", kEditCut)};
  }
  items.push_back(editorMenuItem("&Copy\tCtrl+C", kEditCopy));
  if (!browser) {
    items.push_back(editorMenuItem("&Paste\tCtrl+V", kEditPaste));
    items.push_back(editorMenuItem("&Delete\tDel", kEditDelete));
  }
  items.push_back(editorMenuSeparator());
  items.push_back(editorMenuItem("Select &All\tCtrl+A", kEditSelectAll));
  return items;
}

// Format and View are appended only when wanted, so View is fourth in a plain-text editor and
// fifth in an editable rich-text one. Code that looks for a popup should go by its id.
std::vector<platform::MenuItemSpec> editorPopups(const EditorRecord& record) {
  std::vector<platform::MenuItemSpec> popups{editorPopup("&File", kEditFilePopup, editorFileItems(record.switches)),
                                             editorPopup("&Edit", kEditEditPopup, editorEditItems(record)),
                                             editorPopup("&Search", kEditSearchPopup, editorSearchItems(record.switches))};
  if (editorFormatCommandsBuilt(record)) popups.push_back(editorPopup("F&ormat", kEditFormatPopup, editorFormatItems(record.switches)));
  if (record.switches.severalBuffers) {
    // setViewCheck reaches this item as kEditViewPopup + 1, so kEditFirstBufferItem has to agree
    // with that sum. Items for later buffers are appended by addEditorBuffer.
    platform::MenuItemSpec first = editorMenuItem(viewItemText(1, record.fileName), kEditFirstBufferItem);
    first.checked = true;
    popups.push_back(editorPopup("&View", kEditViewPopup, {first}));
  }
  return popups;
}

// Undo, Redo and the clipboard keys named in the Edit popup's texts are not entered here; Ctrl+V,
// for one, is taken by editorTextKey.
std::vector<platform::Accelerator> editorAccelerators(const EditorRecord& record) {
  const EditorSwitches& allowed = record.switches;
  std::vector<platform::Accelerator> keys;
  // The two flags after the key are Shift, then Ctrl: 'P', true, true is Ctrl+Shift+P, while F12
  // with false, false is the bare key.
  const auto add = [&keys](bool wanted, int key, bool shift, bool ctrl, int command) {
    if (wanted) keys.push_back({key, shift, ctrl, command});
  };
  add(allowed.newAllowed, 'N', false, true, kEditNew);
  add(allowed.openAllowed, 'O', false, true, kEditOpen);
  add(allowed.saveAllowed, 'S', false, true, kEditSave);
  add(allowed.saveAsAllowed, editor_keys::kF12, false, false, kEditSaveAs);
  add(allowed.printAllowed, 'P', false, true, kEditPrint);
  add(allowed.printAllowed, 'P', true, true, kEditPrintSelection);
  add(true, 'F', false, true, kEditFind);
  add(true, editor_keys::kF3, false, false, kEditFindNext);
  add(true, editor_keys::kF2, true, false, kEditSetBookmark);
  add(true, editor_keys::kF2, false, false, kEditGotoBookmark);
  add(!allowed.readOnly, 'H', false, true, kEditReplace);
  const bool format = editorFormatCommandsBuilt(record);
  add(format, 'B', false, true, kEditBold);
  add(format, 'I', false, true, kEditItalic);
  // Unlike Bold and Italic, Underline loses its key when extraToolbar is on.
  add(format && !allowed.extraToolbar, 'U', false, true, kEditUnderline);
  // extraToolbar is passed as the Shift flag here and in the next two calls, matching the key
  // texts of editorFormatItems.
  add(format, 'L', allowed.extraToolbar, true, kEditAlignLeft);
  add(format, 'E', allowed.extraToolbar, true, kEditAlignCentre);
  add(format, 'R', allowed.extraToolbar, true, kEditAlignRight);
  return keys;
}

platform::ToolbarSpec editorToolbar(const EditorRecord& record) {
  const EditorSwitches& allowed = record.switches;
  constexpr int kImageSize = 16;
  platform::ToolbarSpec spec{kImageSize, kImageSize, {}, {}, {}, {}};
  if (allowed.newAllowed) addEditorButton(spec, {kEditNew, "New", "document-new"});
  if (allowed.openAllowed) addEditorButton(spec, {kEditOpen, "Open", "document-open"});
  if (allowed.saveAllowed) addEditorButton(spec, {kEditSave, "Save", "document-save"});
  if (allowed.printAllowed) addEditorButton(spec, {kEditPrint, "Print", "document-print"});
  addEditorButton(spec, {kEditFind, "Find", "edit-find"});
  // Find before the gap and Copy after it are unconditional, so the gap never ends up at either
  // edge of the toolbar.
  addEditorButtonGap(spec);
  if (!allowed.readOnly) addEditorButton(spec, {kEditCut, "Cut", "edit-cut"});
  addEditorButton(spec, {kEditCopy, "Copy", "edit-copy"});
  if (!allowed.readOnly) {
    addEditorButton(spec, {kEditPaste, "Paste", "edit-paste"});
    addEditorButton(spec, {kEditUndo, "Undo", "edit-undo"});
    addEditorButton(spec, {kEditRedo, "Redo", "edit-redo"});
  }
  return spec;
}

// Needs a live control. In setState, 1 addresses the enabled state, as 2 addresses the check mark
// in setViewCheck. The Edit case also sets items that editorEditItems omits for a read-only
// editor, so setState has to accept ids the menu lacks.
void greyEditorPopup(EditorRecord& record, platform::NativeMenu& menu, int popupId) {
  const platform::NativeEditor& control = *record.control;
  const bool selected = control.selectionStart() != control.selectionEnd();
  const bool unprotected = control.selectionUnprotected();
  switch (popupId) {
    case kEditFilePopup: menu.setState(kEditPrintSelection, 1, selected); break;
    case kEditEditPopup:
      menu.setState(kEditUndo, 1, control.canUndo());
      menu.setState(kEditRedo, 1, control.canRedo());
      menu.setState(kEditCopy, 1, selected);
      menu.setState(kEditCut, 1, selected && unprotected);
      menu.setState(kEditDelete, 1, selected && unprotected);
      // Paste needs no selection, only text on the clipboard and an unprotected place to put it.
      menu.setState(kEditPaste, 1, control.clipboardHasText() && unprotected);
      break;
    case kEditSearchPopup:
      menu.setState(kEditFindNext, 1, !record.findText.empty());
      // Bookmarks are kept per buffer and 0 is a valid position, so the test is >= 0;
      // addEditorBuffer stores -1 for none.
      menu.setState(kEditGotoBookmark, 1, bufferWord(record.bookmark, record.currentBuffer) >= 0);
      break;
    case kEditFormatPopup:
      menu.setState(kEditFont, 1, unprotected);
      menu.setState(kEditBulletStyle, 1, unprotected);
      break;
    default: break;
  }
}

// An empty string and nullptr differ: id 0 has a deliberately blank help text, while nullptr means
// the id is not one the editor explains.
const char* editorMenuHelp(const EditorRecord& record, int command) {
  const EditorSwitches& allowed = record.switches;
  if (command == kEditClose) {
    // The prompt is mentioned only when the text can be edited and Save is allowed.
    return allowed.readOnly || !allowed.saveAllowed ? "Closes the current document"
                                                    : "Closes the current document; prompts you to save changes";
  }
  if (command == kEditExit) {
    if (allowed.readOnly) return "Closes the browser";
    return allowed.saveAllowed ? "Closes the editor; prompts you to save changes" : "Closes the editor";
  }
  if (command >= kEditFirstBufferItem && command <= kEditLastBufferItem) return "Switch to this edit buffer";
  if (command == 0) return "";
  for (const EditorHelpText& help : kEditorHelpTexts) {
    if (help.command == command) return help.text;
  }
  return nullptr;
}

}  // namespace orva
