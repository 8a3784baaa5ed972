// The batch run options and the batch flags grid (see batch_setup.h).

#include "dialogs/commands/batch_setup.h"

#include "base/logical.h"
#include "data/batch_flags.h"
#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kBatchOptionsDialog = 196;
// The order must match the choices array in BatchRunOptions, which pairs box and value by index;
// the ids themselves are not ascending.
constexpr std::array<int, 4> kChoiceBoxes = {1314, 1316, 1315, 1317};  // forward, inverse, equivalence, smooth
constexpr int kNoSoundingsChoice = 1;
constexpr int kChoiceCount = static_cast<int>(kBatchChoiceTexts.size());

constexpr int kFlagsDialog = 180;
constexpr int kFlagsGrid = 1273;
constexpr int kColumnOff = 1323;
constexpr int kColumnOn = 1324;
constexpr int kToggleColumn = 1325;
constexpr int kGroupColumn = 14;
constexpr int kGridCurrentColumn = 4;  // WGridQuery codes
constexpr int kGridCurrentRow = 5;

// The grid column of each flag's check box; the "d" column beside it tells the step's result.
constexpr std::array<int, 5> kFlagColumns = {5, 7, 9, 11, 13};

// Keeps the column buttons away from the name, coordinate, result and group columns.
bool isFlagColumn(int column) {
  return std::find(kFlagColumns.begin(), kFlagColumns.end(), column) != kFlagColumns.end();
}

std::string yesNo(bool present) { return present ? "Y" : "N"; }

// Needs both a layer count and a parameter array. It serves soundings and their smooth twins
// alike.
bool hasModel(const SoundingRecord& record) { return record.NumLayers > 0 && record.PAR.size() > 0; }

// Gathers whole columns first, because the grid is filled a column at a time. Records count from 1
// and the vectors from 0, hence k - 1. The caller ensures that count fits both lists.
void putFlagRows(const RecordList<SoundingRecord>& soundings, const RecordList<SmoothTwin>& twins, int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::vector<int> groups(numbers.size());
  std::vector<std::string> names(numbers.size());
  std::vector<float> north(numbers.size());
  std::vector<float> east(numbers.size());
  std::array<std::vector<int>, 5> flags;
  std::array<std::vector<std::string>, 4> results;
  for (int k = 1; k <= count; ++k) {
    const SoundingRecord& s = soundings(k);
    const std::size_t i = static_cast<std::size_t>(k - 1);
    numbers[i] = k;
    names[i] = std::string(s.SoundingName.view());
    north[i] = s.Northing;
    east[i] = s.Easting;
    groups[i] = batchGroup(s);
    for (std::size_t f = 0; f < kBatchFlags.size(); ++f) flags[f].push_back(batchFlag(s, kBatchFlags[f]) ? 1 : 0);
    results[0].push_back(yesNo(hasModel(s)));
    results[1].push_back(yesNo(isTrue(s.ResolutionPresent)));
    results[2].push_back(yesNo(isTrue(s.EquivalencePresent)));
    results[3].push_back(yesNo(hasModel(twins(k))));
  }
  // The rows are set before the columns are filled, so that there is a row for each value.
  WGridRows(kFlagsGrid, count);
  WGridPutInteger(kFlagsGrid, 1, numbers, count);
  WGridPutString(kFlagsGrid, 2, names, count);
  WGridPutReal(kFlagsGrid, 3, north, count, "(F10.1)");
  WGridPutReal(kFlagsGrid, 4, east, count, "(F10.1)");
  for (std::size_t f = 0; f < flags.size(); ++f) WGridPutCheckBox(kFlagsGrid, kFlagColumns[f], flags[f], count);
  // Each result stands one column right of its flag, in 6, 8, 10 and 12. The fifth flag, in column
  // 13, has none, because column 14 holds the group.
  for (std::size_t f = 0; f < results.size(); ++f) WGridPutString(kFlagsGrid, kFlagColumns[f] + 1, results[f], count);
  WGridPutInteger(kFlagsGrid, kGroupColumn, groups, count);
}

// "Column Off" (0), "Column On" (1) or "Toggle Column" (-1) on the current flag column, from the
// current row down.
void setColumnFromCurrentRow(int count, int how) {
  const int column = WGridQuery(kFlagsGrid, kGridCurrentColumn);
  const int row = WGridQuery(kFlagsGrid, kGridCurrentRow);
  // Without a current cell in a flag column and a filled row, the button does nothing.
  if (!isFlagColumn(column) || row < 1 || row > count) return;
  std::vector<int> states(static_cast<std::size_t>(count));
  int n = count;
  // The whole column is read so that it can be written back whole, with the rows above the current
  // one unchanged.
  WGridGetCheckBox(kFlagsGrid, column, states, n);
  for (int r = row; r <= n; ++r) {
    int& state = states[static_cast<std::size_t>(r - 1)];
    // With five soundings and row 3 current, a toggle turns states 1 1 0 1 0 into 1 1 1 0 1.
    state = how < 0 ? (state > 0 ? 0 : 1) : how;
  }
  WGridPutCheckBox(kFlagsGrid, column, states, n);
}

// Reads all the columns from the grid before it changes the first record.
void storeFlagRows(RecordList<SoundingRecord>& soundings, int count) {
  std::array<std::vector<int>, 5> flags;
  for (std::size_t f = 0; f < flags.size(); ++f) {
    flags[f].assign(static_cast<std::size_t>(count), 0);
    int n = count;
    WGridGetCheckBox(kFlagsGrid, kFlagColumns[f], flags[f], n);
  }
  // Starting from -1 lets a row without a group value fail the range test below, so its sounding
  // keeps its group.
  std::vector<int> groups(static_cast<std::size_t>(count), -1);
  int n = count;
  WGridGetInteger(kFlagsGrid, kGroupColumn, groups, n);
  for (int k = 1; k <= count; ++k) {
    SoundingRecord& s = soundings(k);
    const std::size_t i = static_cast<std::size_t>(k - 1);
    for (std::size_t f = 0; f < flags.size(); ++f) setBatchFlag(s, kBatchFlags[f], flags[f][i] > 0);
    // A group outside 0 to kBatchGroupLimit is ignored without a message, while the flags of that
    // row are still stored.
    if (groups[i] >= 0 && groups[i] <= kBatchGroupLimit) setBatchGroup(s, groups[i]);
  }
}

}  // namespace

// Decides whether a batch step runs for a sounding. For one that is flagged and already computed,
// choices 2 and 4 take it while 3 and 5 do not. Choice 1 and any unknown number take nothing.
bool batchChoiceTakes(int choice, bool flagged, bool computed) {
  switch (choice) {
    case 2: return true;
    case 3: return !computed;
    case 4: return flagged;
    case 5: return flagged && !computed;
    default: return false;
  }
}

void BatchRunOptions(int& forward, int& inverse, int& equivalence, int& smooth, bool& cancel) {
  const std::array<int*, 4> choices = {&forward, &inverse, &equivalence, &smooth};
  for (int* choice : choices) {
    // An out-of-range choice becomes the first entry before the menus are filled, so each menu
    // opens on a valid entry. This correction remains even if the dialog is cancelled.
    if (*choice < 1 || *choice > kChoiceCount) *choice = kNoSoundingsChoice;
  }
  runPrompt(
      kBatchOptionsDialog, cancel,
      [&] {
        for (std::size_t k = 0; k < choices.size(); ++k) {
          WDialogPutMenu(kChoiceBoxes[k], kBatchChoiceTexts, kChoiceCount, *choices[k]);
        }
      },
      [&] {
        for (std::size_t k = 0; k < choices.size(); ++k) {
          // Zero lies outside the valid options, so a menu that yields no selection leaves the
          // caller's choice alone.
          int option = 0;
          WDialogGetMenu(kChoiceBoxes[k], option);
          if (option >= 1 && option <= kChoiceCount) *choices[k] = option;
        }
      });
}

void BatchSubmitFlags(RecordList<SoundingRecord>& soundings, const RecordList<SmoothTwin>& twins, int count,
                      bool& cancel) {
  // Set at once so that the return for too many soundings counts as cancelled; after that the
  // dialog loop decides.
  cancel = true;
  // The same row number indexes both lists, so the shorter one sets the limit.
  count = std::min({count, soundings.size(), twins.size()});
  if (count > kBatchGridRows) {
    LibMessage(kTooManySoundingsForGrid);
    return;
  }
  WDialogLoad(kFlagsDialog);
  if (count > 0) putFlagRows(soundings, twins, count);
  runDialogLoop(
      kFlagsDialog, [] {},
      [&](int button) {
        // An empty grid has no current row to start from, so the column buttons are ignored.
        if (count < 1) return;
        if (button == kColumnOff) setColumnFromCurrentRow(count, 0);
        if (button == kColumnOn) setColumnFromCurrentRow(count, 1);
        if (button == kToggleColumn) setColumnFromCurrentRow(count, -1);
      },
      [&] {
        // Records change only here; the column buttons alter nothing but the grid.
        if (count > 0) storeFlagRows(soundings, count);
        return true;
      },
      cancel);
  // Unloading takes no id and acts on the current dialog, so this one is selected again first.
  WDialogSelect(kFlagsDialog);
  WDialogUnload();
}

}  // namespace orva
