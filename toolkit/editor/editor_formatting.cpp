// The Format commands (see editor_formatting.h).

#include "toolkit/editor/editor_formatting.h"

#include "platform/qt/native_menu.h"
#include "platform/qt/native_window.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/window_table.h"

namespace orva {

namespace {

using platform::EditorCharFormat;
using platform::EditorParaFormat;

// Gives 0 for a command that is no character style, which YYEditToggleCharStyle takes as nothing
// to do. The bit returned is used both as an effect and as a mask part, so the kEffect and kFormat
// values of these three styles have to be the same bits.
int effectOfCommand(int command) {
  switch (command) {
    case kEditBold: return platform::kEffectBold;
    case kEditItalic: return platform::kEffectItalic;
    case kEditUnderline: return platform::kEffectUnderline;
    default: return 0;
  }
}

// In the format returned, a mask bit is set where the property is uniform over the selection.
// Where it is clear the selection is mixed, so callers test the mask before they rely on the
// value.
EditorCharFormat selectionCharFormat(const EditorRecord& record) {
  const platform::NativeEditor& control = *record.control;
  return control.charFormat(control.selectionStart(), control.selectionEnd());
}

void setSelectionCharFormat(EditorRecord& record, const EditorCharFormat& change) {
  platform::NativeEditor& control = *record.control;
  control.setCharFormat(control.selectionStart(), control.selectionEnd(), change);
}

void setSelectionParaFormat(EditorRecord& record, const EditorParaFormat& change) {
  platform::NativeEditor& control = *record.control;
  control.setParaFormat(control.selectionStart(), control.selectionEnd(), change);
}

}  // namespace

// The dialog edits a copy of the selection's format, and what is set afterwards is the difference
// between that copy before and after. Comparing with the opened state, not with the selection, is
// what lets a mixed property that was left alone stay mixed.
void YYEditChooseFont(EditorRecord& record) {
  const EditorCharFormat current = selectionCharFormat(record);
  platform::EditorFontChoice choice;
  choice.face = current.face;
  choice.twips = current.twips;
  // Protection is no font property, so its bit is kept out of the dialog.
  choice.effects = current.effects & ~platform::kEffectProtected;
  choice.colour = current.colour;
  choice.mixed = ~current.mask;
  // Copied before chooseFont, which writes the person's choice over its argument.
  const platform::EditorFontChoice opened = choice;
  if (!record.control->chooseFont(choice)) return;
  EditorCharFormat change;
  change.effects = choice.effects;
  // The exclusive or leaves the effects that differ: opened as bold and closed as bold italic, it
  // gives italic alone, and bold is not set again on the selection.
  change.mask = (choice.effects ^ opened.effects) &
                (platform::kFormatBold | platform::kFormatItalic | platform::kFormatUnderline | platform::kFormatStrikeOut);
  if (choice.face != opened.face) change.mask |= platform::kFormatFace;
  if (choice.twips != opened.twips) change.mask |= platform::kFormatSize;
  if (choice.colour != opened.colour) change.mask |= platform::kFormatColour;
  change.face = choice.face;
  change.twips = choice.twips;
  change.colour = choice.colour;
  if (change.mask != 0) setSelectionCharFormat(record, change);
  YYEditFormatButtons(record);
}

void YYEditToggleCharStyle(EditorRecord& record, int command) {
  const int effect = effectOfCommand(command);
  if (effect == 0) return;
  const EditorCharFormat current = selectionCharFormat(record);
  const bool uniform = (current.mask & effect) != 0;
  EditorCharFormat change;
  change.mask = effect;
  // A uniform effect is inverted: on gives 0, off gives the effect's bit. With a mixed selection
  // the inverted value would mean nothing, so the effect is switched on throughout and the next
  // call switches it off.
  change.effects = uniform ? (current.effects ^ effect) & effect : effect;
  setSelectionCharFormat(record, change);
  YYEditFormatButtons(record);
}

void YYEditAlign(EditorRecord& record, int command) {
  EditorParaFormat change;
  change.mask = platform::kParagraphAlignment;
  switch (command) {
    case kEditAlignLeft: change.alignment = platform::EditorAlignment::Left; break;
    case kEditAlignCentre: change.alignment = platform::EditorAlignment::Centre; break;
    case kEditAlignRight: change.alignment = platform::EditorAlignment::Right; break;
    // Leaves before the selection is touched, as the mask already names the alignment.
    default: return;
  }
  setSelectionParaFormat(record, change);
  YYEditFormatButtons(record);
}

void YYEditToggleBullets(EditorRecord& record) {
  const platform::NativeEditor& control = *record.control;
  const EditorParaFormat current = control.paraFormat(control.selectionStart(), control.selectionEnd());
  EditorParaFormat change;
  change.mask = platform::kParagraphBullets;
  // Mixed bullets count as not on, so the first call gives them to all the paragraphs and a second
  // takes them away.
  change.bullets = !((current.mask & platform::kParagraphBullets) != 0 && current.bullets);
  setSelectionParaFormat(record, change);
  YYEditFormatButtons(record);
}

// Called after each format change here and after a load, since the buttons hold no state of their
// own and are set afresh from the selection.
void YYEditFormatButtons(EditorRecord& record) {
  if (!record.switches.richText || record.switches.readOnly) return;
  const platform::NativeEditor& control = *record.control;
  const EditorCharFormat characters = selectionCharFormat(record);
  const EditorParaFormat paragraphs = control.paraFormat(control.selectionStart(), control.selectionEnd());
  // A partly protected selection has the mask bit clear and so disables the buttons just as a
  // fully protected one does.
  const bool base = (characters.mask & platform::kFormatProtected) != 0 && (characters.effects & platform::kEffectProtected) == 0;
  platform::NativeWindow& native = editorNativeWindow(record);
  // Part 1 is the enabled state and part 2 the check. A disabled button is also shown unchecked,
  // whatever the format is.
  const auto show = [&native, base](int command, bool checked) {
    native.setToolbarButtons(command, 1, base);
    native.setToolbarButtons(command, 2, base && checked);
  };
  for (const int command : {kEditBold, kEditItalic, kEditUnderline}) {
    const int effect = effectOfCommand(command);
    show(command, (characters.mask & effect) != 0 && (characters.effects & effect) != 0);
  }
  const bool bullets = (paragraphs.mask & platform::kParagraphBullets) != 0 && paragraphs.bullets;
  show(kEditBulletStyle, bullets);
  // Unlike the button, the menu item's check ignores protection. The menu pointer is tested
  // because the record's menus switch alone does not prove that the window has one.
  if (record.menus && windowSlot(record.window).menu != nullptr) windowSlot(record.window).menu->setState(kEditBulletStyle, 2, bullets);
  const bool aligned = (paragraphs.mask & platform::kParagraphAlignment) != 0;
  show(kEditAlignLeft, aligned && paragraphs.alignment == platform::EditorAlignment::Left);
  show(kEditAlignCentre, aligned && paragraphs.alignment == platform::EditorAlignment::Centre);
  show(kEditAlignRight, aligned && paragraphs.alignment == platform::EditorAlignment::Right);
}

}  // namespace orva
