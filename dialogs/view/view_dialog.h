#pragma once
// What the four View Properties dialogs share: their axis pages tied to a frame, a title entry and
// two sizes; the name size, line width and size unit of the main dialog; and the dialog's loop,
// in which title, size and line-width edits are stored at once, the unit buttons switch the
// enabled size fields, exposes and resizes of the window behind redraw it, and OK, Apply and
// Cancel go to the caller.

#include "base/fixed_text.h"
#include "base/function_ref.h"
#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "dialogs/view/axis_pages.h"
#include "util/plot_frame.h"

#include <vector>

namespace orva {

inline constexpr int kViewTabField = 1089;
inline constexpr int kViewApplyButton = 1090;
// "Show Sea?" on the depth pages.
inline constexpr int kShowSeaCheckBox = 1414;

// The settings' axis title of an entry, as the pages edit it.
inline Text40& titleEntry(int entry) { return axisTitle(settingsCommon().axisTitles, entry); }

// One page of a dialog: its fields, the kind of its axis, the frame axis it edits, the title entry
// and the label height and offset (inches) it shows. A page without sizes (nullptr) has its size
// fields stored nowhere.
struct AxisPageUse {
  AxisPageFields fields;
  bool linear = false;
  bool xAxis = false;
  PlotFrame* frame = nullptr;
  Text40* title = nullptr;
  float* height = nullptr;
  float* offset = nullptr;
};

// The page filled from its frame, title and sizes by the Put routine of its kind.
void putAxisPage(const AxisPageUse& use);
// The page read back by the Get routine of its kind (false: a count was not taken).
bool getAxisPage(const AxisPageUse& use, bool inches);
// Every page read back (the size unit from StateCommon); when a count was not taken the user is
// told once. Refused (false, nothing read, the focus on the field) when a page's number field holds
// no number (axisPageNumbersTaken) or a linear page's step is 0.
bool readAxisPages(const std::vector<AxisPageUse>& pages);

struct ViewDialog {
  int dialog = 0;       // the main dialog, loaded and filled
  int window = 0;       // the window drawn behind it
  std::vector<AxisPageUse> pages;  // the pages in use
  float* nameSize = nullptr;       // the name height (1114, 1115), inches
  int* lineWidth = nullptr;        // the line width (1256); nullptr where the dialog has none
  int* rememberedTab = nullptr;    // the page selected at the last OK; nullptr: not remembered
};

// What the dialog's buttons do: OK and Apply run accept (applying: true for Apply), which reads the
// dialog back, rescales and redraws, and answers false to keep the dialog open; Cancel runs
// cancelled. redraw draws the window behind.
struct ViewDialogActions {
  FunctionRef<void()> redraw;
  FunctionRef<bool(bool applying)> accept;
  FunctionRef<void()> cancelled;
};

// Puts the name size (inches and cm) and the line width; shows the dialog semi-modeless at the
// toolkit's default place with the remembered tab, Apply greyed and the size unit applied; then
// waits until OK or Cancel. After OK the selected tab is remembered. cancel: set by Cancel and the
// close box, cleared by OK. Field-change and push-button messages are as before afterwards; the
// main dialog is current (the caller hides or unloads it).
void runViewDialog(const ViewDialog& view, const ViewDialogActions& actions, bool& cancel);

}  // namespace orva
