// The plot colours (see option_dialogs.h).

#include "data/settings_common.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

// Shows six single colours in combo boxes and the curve colours in a grid column, and writes the
// choices straight into the shared settings. Settings count colours from 0 and menus count entries
// from 1, so the fill step adds one and the read step takes one off. runPrompt calls the read step
// on OK only, which is why Cancel changes no colour.
constexpr int kPlotColorsDialog = 253;
constexpr int kCurveColourGrid = 1500;
constexpr int kColourCount = 16;

// The position is the stored colour number, so reordering the names would change the meaning of
// saved settings.
constexpr std::array<std::string_view, kColourCount> kPlotColourNames = {
    "Black", "Light Cyan", "Magenta", "Light Magenta", "Light Blue", "Cyan",        "Dark Blue",   "Green",
    "Light Green", "Yellow", "Brown", "Light Red", "Red", "Gray", "Light White", "White"};

// A colour combo box and its setting.
struct ColourBox {
  int box;
  int SettingsCommon::*setting;
};
constexpr std::array<ColourBox, 6> kColourBoxes = {{{1130, &SettingsCommon::KGRID},
                                                    {1495, &SettingsCommon::KBEST},
                                                    {1496, &SettingsCommon::KEQUV},
                                                    {1497, &SettingsCommon::KSMOO},
                                                    {1498, &SettingsCommon::KPLIN},
                                                    {1499, &SettingsCommon::KSOUN}}};

// The menu entry (from 1) of a colour; "Black" for one out of range.
int entryOfColour(int colour) { return colour >= 0 && colour < kColourCount ? colour + 1 : 1; }

}  // namespace

std::span<const std::string_view> plotColourNames() { return kPlotColourNames; }

void PlotColorsDialog(bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  const std::vector<std::string> names(kPlotColourNames.begin(), kPlotColourNames.end());
  // Outlives both steps: the first fills it for the grid, the second receives the grid's choices
  // in it.
  std::array<int, kCurveColourCount> curveEntries{};
  runPrompt(
      kPlotColorsDialog, cancel,
      [&] {
        for (const ColourBox& entry : kColourBoxes) {
          WDialogPutMenu(entry.box, kPlotColourNames, kColourCount, entryOfColour(settings.*entry.setting));
        }
        for (std::size_t k = 0; k < curveEntries.size(); ++k) curveEntries[k] = entryOfColour(settings.KCALC[k]);
        WGridPutMenu(kCurveColourGrid, 1, names, kColourCount, curveEntries, kCurveColourCount);
      },
      [&] {
        for (const ColourBox& entry : kColourBoxes) {
          int option = 0;
          WDialogGetMenu(entry.box, option);
          // Entry 5, "Light Blue", is stored as colour 4; with no choice the old colour stays.
          if (option >= 1) settings.*entry.setting = option - 1;  // -999 when none is chosen
        }
        int rows = kCurveColourCount;
        WGridGetMenu(kCurveColourGrid, 1, curveEntries, rows);
        for (int k = 0; k < rows; ++k) {
          const int option = curveEntries[static_cast<std::size_t>(k)];
          // As for the boxes, a row without a choice keeps its KCALC colour.
          if (option >= 1) settings.KCALC[static_cast<std::size_t>(k)] = option - 1;
        }
      });
}

}  // namespace orva
