// The Format commands of a rich-text editor through its menu and keys: Bold on a partly bold
// selection, toggling, alignment, bullets, the Bullet Style check, and the font dialog answered
// by script (a mixed selection keeps what the person did not change).

#include "platform/qt/editor_formats.h"
#include "tests/toolkit/editor/editor_fixture.h"

#include <string>

namespace orva {
namespace {

using platform::EditorAlignment;
using platform::EditorCharFormat;
using testing_support::EditorTest;

constexpr int kRichFlags = kEditorRichText;

class EditorFormatting : public EditorTest {
 protected:
  // Positions are the control's own, where a line break counts one, and end is exclusive: 0, 11
  // covers the eleven letters of "resistivity".
  static EditorCharFormat format(int window, int start, int end) { return control(window).charFormat(start, end); }
  // The mask bit says that the whole range agrees on the effect, the effects bit that it is on; a
  // mixed range has no mask bit, so both are needed. The mask is tested with the effect's own bit,
  // so this relies on mask and effects using the same bit for an effect.
  static bool uniformlyOn(const EditorCharFormat& f, int effect) { return (f.mask & effect) != 0 && (f.effects & effect) != 0; }
  // Bold, Italic and Underline by their keys (Ctrl+B, I, U), the others from the Format menu.
  static bool command(int window, int id) {
    // A key of 0 sends the command through the menu. A key press reports nothing back, so the
    // three keyed commands return true and only the format checks after them show whether they
    // worked.
    const char key = id == kEditBold ? 'b' : id == kEditItalic ? 'i' : id == kEditUnderline ? 'u' : 0;
    if (key == 0) return choose(window, id);
    pressCtrl(window, key);
    return true;
  }
  // The person selects characters start..end with Shift+Right from start.
  static void selectByKeys(int window, int start, int end) {
    // Puts the caret at start without a selection, then presses Shift+Right end - start times, 11
    // times for 6 to 17. start must not exceed end; when they are equal only the caret is placed.
    control(window).select(start, start);
    for (int k = start; k < end; ++k) pressKey(window, platform::SimulatedKey::Right, true);
  }
};

TEST_F(EditorFormatting, BoldOnAPartlyBoldSelectionMakesAllOfItBoldThenToggles) {
  const int window = openEditor(kRichFlags);
  typeText(window, "resistivity model");
  selectByKeys(window, 0, 11);
  ASSERT_TRUE(command(window, kEditBold));
  ASSERT_TRUE(uniformlyOn(format(window, 0, 11), platform::kEffectBold));
  EXPECT_FALSE(format(window, 11, 17).effects & platform::kEffectBold);

  selectByKeys(window, 6, 17);  // "ivity model": partly bold
  EXPECT_EQ(format(window, 6, 17).mask & platform::kFormatBold, 0) << "mixed";
  ASSERT_TRUE(command(window, kEditBold));
  EXPECT_TRUE(uniformlyOn(format(window, 0, 17), platform::kEffectBold)) << "mixed: switched on";
  // The selection outlives the command, so this second press acts on 6 to 17 again, now bold
  // throughout.
  ASSERT_TRUE(command(window, kEditBold));
  EXPECT_TRUE(uniformlyOn(format(window, 0, 6), platform::kEffectBold)) << "outside the selection: kept";
  const EditorCharFormat toggled = format(window, 6, 17);
  // Spelled out because a negated uniformlyOn would also pass for a range that is still mixed.
  EXPECT_TRUE((toggled.mask & platform::kFormatBold) && !(toggled.effects & platform::kEffectBold)) << "uniform: toggled off";

  selectByKeys(window, 0, 3);
  ASSERT_TRUE(command(window, kEditItalic));
  ASSERT_TRUE(command(window, kEditUnderline));
  const EditorCharFormat both = format(window, 0, 3);
  EXPECT_TRUE(uniformlyOn(both, platform::kEffectItalic));
  EXPECT_TRUE(uniformlyOn(both, platform::kEffectUnderline));
  EXPECT_FALSE(format(window, 3, 17).effects & platform::kEffectItalic);
  EXPECT_TRUE(control(window).isModified());
}

TEST_F(EditorFormatting, BoldWithoutSelectionSetsWhatIsTypedNext) {
  const int window = openEditor(kRichFlags);
  typeText(window, "plain ");
  // With no selection the command changes no existing text: "plain " at 0 to 6 stays as it was,
  // and "bold" at 6 to 10 takes the effect.
  ASSERT_TRUE(command(window, kEditBold));
  typeText(window, "bold");
  EXPECT_TRUE(uniformlyOn(format(window, 6, 10), platform::kEffectBold));
  EXPECT_FALSE(format(window, 0, 6).effects & platform::kEffectBold);
}

TEST_F(EditorFormatting, AlignmentAndBulletsApplyToTheSelectedParagraphs) {
  const int window = openEditor(kRichFlags);
  // Control positions of the paragraphs: "Heading" starts at 0, "first point" at 8, "second point"
  // at 20 and "closing" at 33.
  typeText(window, "Heading\nfirst point\nsecond point\nclosing");
  // Two selected characters are enough, since alignment belongs to the whole paragraph.
  selectByKeys(window, 0, 2);
  ASSERT_TRUE(command(window, kEditAlignCentre));
  EXPECT_EQ(control(window).paraFormat(0, 0).alignment, EditorAlignment::Centre);
  EXPECT_EQ(control(window).paraFormat(8, 8).alignment, EditorAlignment::Left);
  ASSERT_TRUE(command(window, kEditAlignRight));
  EXPECT_EQ(control(window).paraFormat(0, 0).alignment, EditorAlignment::Right);

  selectByKeys(window, 10, 25);  // from "first point" into "second point"
  ASSERT_TRUE(command(window, kEditBulletStyle));
  EXPECT_TRUE(control(window).paraFormat(8, 25).bullets);
  // The mask bit shows that both paragraphs agree; the bullets value alone would not prove that
  // for a range.
  EXPECT_EQ(control(window).paraFormat(8, 25).mask & platform::kParagraphBullets, platform::kParagraphBullets);
  EXPECT_FALSE(control(window).paraFormat(0, 0).bullets);
  EXPECT_FALSE(control(window).paraFormat(33, 33).bullets);
  // menuChecked reads the item without opening its popup, so the check mark has to be current as
  // soon as the command is done.
  EXPECT_TRUE(menuChecked(window, kEditBulletStyle)) << "the item shows the selection's bullets";

  // Partly bulleted: bullets for all; all bulleted: off.
  selectByKeys(window, 10, 35);
  // The selection now reaches into "closing", so two of its three paragraphs have bullets. As with
  // Bold, a mixed selection is switched on first and only a uniform one is switched off.
  ASSERT_TRUE(command(window, kEditBulletStyle));
  EXPECT_TRUE(control(window).paraFormat(8, 35).bullets);
  EXPECT_EQ(control(window).paraFormat(8, 35).mask & platform::kParagraphBullets, platform::kParagraphBullets);
  ASSERT_TRUE(command(window, kEditBulletStyle));
  EXPECT_FALSE(control(window).paraFormat(8, 35).bullets);
  EXPECT_FALSE(menuChecked(window, kEditBulletStyle));
  EXPECT_EQ(shownText(window), "Heading\nfirst point\nsecond point\nclosing") << "the text is the same";
}

TEST_F(EditorFormatting, APlainEditorHasNoFormatCommands) {
  const int window = openEditor(0);
  typeText(window, "text");
  EXPECT_FALSE(menuHas(window, kEditBold));
  control(window).select(0, 4);
  // The item is not in the menu, so the command is sent directly to show that a plain editor
  // ignores it too. The text is selected first, as otherwise there would be no range to turn bold.
  editorCommand(record(window), kEditBold);
  EXPECT_FALSE(format(window, 0, 4).effects & platform::kEffectBold);
}

TEST_F(EditorFormatting, TheFontDialogSetsOnlyWhatThePersonChanged) {
  const int window = openEditor(kRichFlags);
  typeText(window, "small LARGE");
  // Sizes are in twips, 20 to a point: "LARGE" gets 360 and "small " 200. The mask limits each
  // call to the properties it names, so the first leaves the effects alone.
  control(window).setCharFormat(6, 11, {platform::kFormatSize, 0, 18 * 20, -1, -1, {}});
  control(window).setCharFormat(0, 6, {platform::kFormatItalic | platform::kFormatSize, platform::kEffectItalic, 10 * 20, -1, -1, {}});
  selectByKeys(window, 0, 11);
  std::string opened;
  // The answer must be in place before the command opens the dialog. It starts from the font the
  // dialog was opened with and adds only Bold, so whatever else differs afterwards was not the
  // person's doing. It holds a reference to a local variable and is removed once the command
  // returns.
  platform::setFontDialogAnswer([&opened](void* dialog) {
    platform::EditorFontChoice font = platform::fontDialogFont(dialog);
    opened = font.face;
    font.effects |= platform::kEffectBold;
    platform::setFontDialogFont(dialog, font);
    platform::endFontDialog(dialog, true);
  });
  ASSERT_TRUE(command(window, kEditFont));
  platform::setFontDialogAnswer({});
  // A face name here proves that the dialog was opened and filled from the selection.
  EXPECT_FALSE(opened.empty());
  const EditorCharFormat all = format(window, 0, 11);
  EXPECT_TRUE(uniformlyOn(all, platform::kEffectBold)) << "the change";
  EXPECT_EQ(all.mask & platform::kFormatSize, 0) << "sizes stay mixed";
  EXPECT_EQ(format(window, 6, 11).twips, 18 * 20);
  EXPECT_TRUE(uniformlyOn(format(window, 0, 5), platform::kEffectItalic)) << "italics stay where they were";
  EXPECT_FALSE(format(window, 6, 11).effects & platform::kEffectItalic);

  // Cancelled: nothing changes.
  platform::setFontDialogAnswer([](void* dialog) { platform::endFontDialog(dialog, false); });
  control(window).select(0, 11);
  // The same range is selected again, so an unwanted change of size would show in the 360 twips of
  // "LARGE".
  editorCommand(record(window), kEditFont);
  platform::setFontDialogAnswer({});
  EXPECT_EQ(format(window, 6, 11).twips, 18 * 20);
}

}  // namespace
}  // namespace orva
