// The editor's menus, accelerators, toolbar, greying and help texts (see editor_menus.h).

#include "toolkit/editor/editor_menus.h"

#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_window.h"

#include <string>

namespace orva {

namespace {

// Windows virtual-key codes of the accelerators.
constexpr int kVkF2 = 0x71;
constexpr int kVkF3 = 0x72;
constexpr int kVkF12 = 0x7B;

platform::MenuItemSpec item(const std::string& text, int id, bool greyed = false) {
  platform::MenuItemSpec spec;
  spec.text = text;
  spec.id = id;
  spec.greyed = greyed;
  return spec;
}

platform::MenuItemSpec separator() {
  platform::MenuItemSpec spec;
  spec.separator = true;
  return spec;
}

platform::MenuItemSpec popup(const std::string& text, int id, std::vector<platform::MenuItemSpec> items) {
  platform::MenuItemSpec spec;
  spec.text = text;
  spec.id = id;
  spec.popup = true;
  spec.items = std::move(items);
  return spec;
}

bool formatCommandsBuilt(const EditorRecord& record) { return record.switches.richText && !record.switches.readOnly; }

std::vector<platform::MenuItemSpec> fileItems(const EditorSwitches& allowed) {
  std::vector<platform::MenuItemSpec> items;
  if (allowed.newAllowed) items.push_back(item("&New\tCtrl+N", kEditNew));
  if (allowed.openAllowed) items.push_back(item("&Open\tCtrl+O", kEditOpen));
  if (allowed.severalBuffers && allowed.closeItem) {
    items.push_back(item("&Close", kEditClose));
    if (allowed.saveAllowed || allowed.saveAsAllowed) items.push_back(separator());
  }
  if (allowed.saveAllowed) items.push_back(item("&Save\tCtrl+S", kEditSave));
  if (allowed.saveAsAllowed) items.push_back(item("Save &As\tF12", kEditSaveAs));
  if (allowed.newAllowed || allowed.openAllowed || allowed.saveAllowed || allowed.saveAsAllowed) {
    items.push_back(separator());
  }
  if (allowed.printAllowed) {
    items.push_back(item("&Print\tCtrl+P", kEditPrint));
    items.push_back(item("Prin&t Selection\tCtrl+Shift+P", kEditPrintSelection));
    items.push_back(separator());
  }
  items.push_back(item("E&xit", kEditExit));
  return items;
}

std::vector<platform::MenuItemSpec> searchItems(const EditorSwitches& allowed) {
  std::vector<platform::MenuItemSpec> items{item("&Find\tCtrl+F", kEditFind), item("Find &Next\tF3", kEditFindNext)};
  if (!allowed.readOnly) items.push_back(item("&Replace\tCtrl+H", kEditReplace));
  items.push_back(separator());
  items.push_back(item("&Set Bookmark\tShift+F2", kEditSetBookmark));
  items.push_back(item("Goto &Bookmark\tF2", kEditGotoBookmark, true));
  return items;
}

std::vector<platform::MenuItemSpec> formatItems(const EditorSwitches& allowed) {
  const std::string keys = allowed.extraToolbar ? "\tCtrl+Shift+" : "\tCtrl+";
  return {item("&Font", kEditFont), item("&Bullet Style", kEditBulletStyle), separator(),
          item("Align &Left" + keys + "L", kEditAlignLeft), item("Align &Centre" + keys + "E", kEditAlignCentre),
          item("Align &Right" + keys + "R", kEditAlignRight)};
}

struct Button {
  int command;
  const char* tip;
  const char* themeIcon;
};

void addButton(platform::ToolbarSpec& spec, const Button& button) {
  spec.commands.push_back(button.command);
  spec.tips.emplace_back(button.tip);
  spec.themeIcons.emplace_back(button.themeIcon);
}

void addSeparator(platform::ToolbarSpec& spec) { addButton(spec, {0, "", ""}); }

// Status-bar help of the editor's own items and popups.
struct HelpText {
  int command;
  const char* text;
};
constexpr HelpText kHelpTexts[] = {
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

std::vector<platform::MenuItemSpec> editorEditItems(const EditorRecord& record) {
  const bool browser = record.switches.readOnly;
  std::vector<platform::MenuItemSpec> items;
  if (!browser) {
    items = {item("&Undo\tCtrl+Z", kEditUndo), item("&Redo\tCtrl+Y", kEditRedo), separator(),
             item("Cu&t\tCtrl+X", kEditCut)};
  }
  items.push_back(item("&Copy\tCtrl+C", kEditCopy));
  if (!browser) {
    items.push_back(item("&Paste\tCtrl+V", kEditPaste));
    items.push_back(item("&Delete\tDel", kEditDelete));
  }
  items.push_back(separator());
  items.push_back(item("Select &All\tCtrl+A", kEditSelectAll));
  return items;
}

std::vector<platform::MenuItemSpec> editorPopups(const EditorRecord& record) {
  std::vector<platform::MenuItemSpec> popups{popup("&File", kEditFilePopup, fileItems(record.switches)),
                                             popup("&Edit", kEditEditPopup, editorEditItems(record)),
                                             popup("&Search", kEditSearchPopup, searchItems(record.switches))};
  if (formatCommandsBuilt(record)) popups.push_back(popup("F&ormat", kEditFormatPopup, formatItems(record.switches)));
  if (record.switches.severalBuffers) {
    platform::MenuItemSpec first = item(viewItemText(1, record.fileName), kEditFirstBufferItem);
    first.checked = true;
    popups.push_back(popup("&View", kEditViewPopup, {first}));
  }
  return popups;
}

std::vector<platform::Accelerator> editorAccelerators(const EditorRecord& record) {
  const EditorSwitches& allowed = record.switches;
  std::vector<platform::Accelerator> keys;
  const auto add = [&keys](bool wanted, int key, bool shift, bool ctrl, int command) {
    if (wanted) keys.push_back({key, shift, ctrl, command});
  };
  add(allowed.newAllowed, 'N', false, true, kEditNew);
  add(allowed.openAllowed, 'O', false, true, kEditOpen);
  add(allowed.saveAllowed, 'S', false, true, kEditSave);
  add(allowed.saveAsAllowed, kVkF12, false, false, kEditSaveAs);
  add(allowed.printAllowed, 'P', false, true, kEditPrint);
  add(allowed.printAllowed, 'P', true, true, kEditPrintSelection);
  add(true, 'F', false, true, kEditFind);
  add(true, kVkF3, false, false, kEditFindNext);
  add(true, kVkF2, true, false, kEditSetBookmark);
  add(true, kVkF2, false, false, kEditGotoBookmark);
  add(!allowed.readOnly, 'H', false, true, kEditReplace);
  const bool format = formatCommandsBuilt(record);
  add(format, 'B', false, true, kEditBold);
  add(format, 'I', false, true, kEditItalic);
  add(format && !allowed.extraToolbar, 'U', false, true, kEditUnderline);
  add(format, 'L', allowed.extraToolbar, true, kEditAlignLeft);
  add(format, 'E', allowed.extraToolbar, true, kEditAlignCentre);
  add(format, 'R', allowed.extraToolbar, true, kEditAlignRight);
  return keys;
}

platform::ToolbarSpec editorToolbar(const EditorRecord& record) {
  const EditorSwitches& allowed = record.switches;
  constexpr int kImageSize = 16;
  platform::ToolbarSpec spec{kImageSize, kImageSize, {}, {}, {}, {}};
  if (allowed.newAllowed) addButton(spec, {kEditNew, "New", "document-new"});
  if (allowed.openAllowed) addButton(spec, {kEditOpen, "Open", "document-open"});
  if (allowed.saveAllowed) addButton(spec, {kEditSave, "Save", "document-save"});
  if (allowed.printAllowed) addButton(spec, {kEditPrint, "Print", "document-print"});
  addButton(spec, {kEditFind, "Find", "edit-find"});
  addSeparator(spec);
  if (!allowed.readOnly) addButton(spec, {kEditCut, "Cut", "edit-cut"});
  addButton(spec, {kEditCopy, "Copy", "edit-copy"});
  if (!allowed.readOnly) {
    addButton(spec, {kEditPaste, "Paste", "edit-paste"});
    addButton(spec, {kEditUndo, "Undo", "edit-undo"});
    addButton(spec, {kEditRedo, "Redo", "edit-redo"});
  }
  if (formatCommandsBuilt(record)) {
    addSeparator(spec);
    addButton(spec, {kEditBold, "Bold", "format-text-bold"});
    addButton(spec, {kEditItalic, "Italic", "format-text-italic"});
    if (!allowed.extraToolbar) addButton(spec, {kEditUnderline, "Underline", "format-text-underline"});
    addButton(spec, {kEditAlignLeft, "Align Left", "format-justify-left"});
    addButton(spec, {kEditAlignCentre, "Centre", "format-justify-center"});
    addButton(spec, {kEditAlignRight, "Align Right", "format-justify-right"});
    addButton(spec, {kEditBulletStyle, "Bullets", "format-list-unordered"});
  }
  if (allowed.extraToolbar) {
    addButton(spec, {kEditInsertPicture, "Insert Picture", "insert-image"});
    addButton(spec, {kEditInsertLink, "Insert Link", "insert-link"});
    addButton(spec, {kEditHelp, "Help", "help-contents"});
  }
  return spec;
}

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
      menu.setState(kEditPaste, 1, control.clipboardHasText() && unprotected);
      break;
    case kEditSearchPopup:
      menu.setState(kEditFindNext, 1, !record.findText.empty());
      menu.setState(kEditGotoBookmark, 1, bufferWord(record.bookmark, record.currentBuffer) >= 0);
      break;
    case kEditFormatPopup:
      menu.setState(kEditFont, 1, unprotected);
      menu.setState(kEditBulletStyle, 1, unprotected);
      break;
    default: break;
  }
}

const char* editorMenuHelp(const EditorRecord& record, int command) {
  const EditorSwitches& allowed = record.switches;
  if (command == kEditClose) {
    return allowed.readOnly || !allowed.saveAllowed ? "Closes the current document"
                                                    : "Closes the current document; prompts you to save changes";
  }
  if (command == kEditExit) {
    if (allowed.readOnly) return "Closes the browser";
    return allowed.saveAllowed ? "Closes the editor; prompts you to save changes" : "Closes the editor";
  }
  if (command >= kEditFirstBufferItem && command <= kEditLastBufferItem) return "Switch to this edit buffer";
  if (command == 0) return "";
  for (const HelpText& help : kHelpTexts) {
    if (help.command == command) return help.text;
  }
  return nullptr;
}

}  // namespace orva
