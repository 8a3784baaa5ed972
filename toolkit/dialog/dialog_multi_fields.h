#pragma once
// The fields of the current dialog that hold more than one text or number, by identifier: lists
// and combo boxes as menus whose options count from 1, tab fields by the dialogs their tabs show,
// progress bars; and the routines for any field: clearing it, showing an image in it, its
// options. Failures are reported as with the field routines of dialog_fields.h (1005, 1006), and:
// 1010 a menu with no choice, 1011 an option that cannot be chosen, 1012 a tab that does not
// exist (or is disabled), 1013 a progress range outside 0..65535, 1015 an image that cannot be
// had, 1061 a picture that is no metafile.

#include <optional>
#include <span>
#include <string_view>

namespace orva {

// Replaces the options of a list or combo box (not a list of several choices) by the first n
// options, without their trailing blanks, and chooses option number option (0 none). On a combo
// box with an edit field, option 0 with a text chooses the option equal to the text apart from
// letter case, else shows the text with no option chosen. A list given option 0, or any field an
// option beyond its options, reports 1011, filled and with nothing chosen.
void WDialogPutMenu(int field, std::span<const std::string_view> options, int n, int option,
                    std::optional<std::string_view> text = std::nullopt);
// The number of the chosen option (0 for a combo box's typed text that is no option) and, when
// text has room, its text blank-padded; -999 and 1010 when nothing is chosen or typed.
void WDialogGetMenu(int field, int& option, std::span<char> text = {});
// Chooses option n (from 1) of a list or combo box.
void WDialogPutOption(int field, int n);

// Tab fields name their tabs by the dialogs the tabs show: the first enabled tab that shows
// pageId is selected and its page shown (no tab-changed event); the page of the selected tab;
// state 0 disables the tab that shows pageId, any other value enables it.
void WDialogSetTab(int field, int pageId);
void WDialogGetTab(int field, int& pageId);
void WDialogTabState(int field, int pageId, int state);

// Progress bars: a range of 0 <= minValue < maxValue <= 65535; a position (mode 0) or an advance
// (any other mode), held to the range.
void WDialogRangeProgressBar(int field, int minValue, int maxValue);
void WDialogPutProgressBar(int field, int value, int mode = 0);
// Lets the shown dialogs paint what has changed while the caller works without reading events (a
// reader with a progress dialog); input stays queued for the next event read.
void WDialogRepaint();

// Empties a field by its class (texts, options, checks, a radio group, a progress bar's position,
// a trackbar's selection, a tree's items); its value becomes undefined.
void WDialogClearField(int field);
// WDialogPutImage, which shows the graphics layer's images too, is in
// toolkit/graphics/dialog_field_images.h.
// Option 3 on (value not 0) or off: the field reports its text changes as field changes (edit,
// numeric and grid fields, combo boxes); options 1 and 2 set or clear the grid style bits 0x1000
// and 0x4000; other options do nothing.
void WDialogFieldOptions(int field, int option, int value);

}  // namespace orva
