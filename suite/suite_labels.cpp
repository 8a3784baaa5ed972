// The labels grid of the model-suite window (see suite_labels.h).

#include "suite/suite_labels.h"

#include "dialogs/commands/prompt_steps.h"
#include "plots/labels/label_geometry.h"
#include "toolkit/grid/grids.h"
#include "util/library_messages.h"
#include "util/plot_labels.h"

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

// Puts the plot labels into a grid, lets the user edit them, and writes the rows back. The two
// callbacks given to runPrompt share buffers of one entry per label: the first fills them from the
// labels and loads the grid, the second refills them from the grid and stores them. The label
// arrays themselves change only in the second callback.
constexpr int kSuiteLabelsDialog = 300;
constexpr int kLabelsGrid = 1259;
constexpr int kTextColumn = 2;
constexpr int kFirstNumberColumn = 3;
constexpr std::size_t kLabelTextLength = 50;

// The grid's number columns after the text: the label field and its format.
struct LabelColumn {
  LabelCoordinates PlotLabels::*field;
  std::string_view format;
};
// Position decides the grid column: entry c is shown in column 3 + c, so HILAB at index 3 is
// column 6. Loading and reading both walk this table, so a new entry needs a matching column in
// the dialog.
constexpr std::array<LabelColumn, 4> kLabelColumns = {{{&PlotLabels::XCLAB, "(F11.3)"},
                                                       {&PlotLabels::YCLAB, "(F11.3)"},
                                                       {&PlotLabels::WDLAB, "(F11.3)"},
                                                       {&PlotLabels::HILAB, "(F7.3)"}}};

}  // namespace

void EditSuiteLabels(bool& cancel) {
  PlotLabels& labels = plotLabels();
  const int count = labelsInUse(labels);
  if (count < 1) {
    LibMessage("No Labels!");
    cancel = true;
    return;
  }
  const auto rows = static_cast<std::size_t>(count);
  // Recorded before the edit, because the write-back must know which labels had no arrow at the
  // start, whatever centre the user types.
  std::vector<bool> arrowless(rows);
  for (std::size_t k = 0; k < rows; ++k) arrowless[k] = !labelHasArrow(labels, static_cast<int>(k));
  std::vector<std::vector<float>> values(kLabelColumns.size(), std::vector<float>(rows));
  std::vector<std::string> texts(rows);
  runPrompt(
      kSuiteLabelsDialog, cancel,
      [&] {
        std::vector<int> numbers(rows);
        for (std::size_t k = 0; k < rows; ++k) {
          numbers[k] = static_cast<int>(k) + 1;
          texts[k] = std::string(labels.Texts[k].trimmed());
          for (std::size_t c = 0; c < kLabelColumns.size(); ++c) values[c][k] = (labels.*kLabelColumns[c].field)[k];
        }
        WGridRows(kLabelsGrid, count);
        WGridPutInteger(kLabelsGrid, 1, numbers, count);
        WGridPutString(kLabelsGrid, kTextColumn, texts, count);
        for (std::size_t c = 0; c < kLabelColumns.size(); ++c) {
          WGridPutReal(kLabelsGrid, kFirstNumberColumn + static_cast<int>(c), values[c], count, kLabelColumns[c].format);
        }
        WGridSetCell(kLabelsGrid, kFirstNumberColumn, 1);
      },
      [&] {
        WGridSetCell(kLabelsGrid, kFirstNumberColumn, 1);  // an edit in progress is taken into its cell
        for (std::string& text : texts) text.assign(kLabelTextLength, ' ');  // each is read to its length
        // Set again before each column is read, so a count changed by one read cannot shorten the
        // next.
        int n = count;
        WGridGetString(kLabelsGrid, kTextColumn, texts, n);
        for (std::size_t c = 0; c < kLabelColumns.size(); ++c) {
          n = count;
          WGridGetReal(kLabelsGrid, kFirstNumberColumn + static_cast<int>(c), values[c], n);
        }
        for (std::size_t k = 0; k < rows; ++k) {
          labels.Texts[k].assign(texts[k]);
          for (std::size_t c = 0; c < kLabelColumns.size(); ++c) (labels.*kLabelColumns[c].field)[k] = values[c][k];
          // Without an arrow the tip follows the centre: a centre moved from (120, 40) to (130,
          // 45) takes the tip to (130, 45).
          if (!arrowless[k]) continue;
          labels.XARRO[k] = labels.XCLAB[k];
          labels.YARRO[k] = labels.YCLAB[k];
        }
      });
}

}  // namespace orva
