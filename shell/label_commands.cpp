// The commands of the label popups: New Label at the pointer, and Edit Label, Delete Label, Add
// Arrow and Delete Arrow on the label under the pointer. Each marks the database changed and draws
// the window again.

#include "data/state_common.h"
#include "dialogs/commands/prompts.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_editing.h"
#include "plots/labels/label_geometry.h"
#include "shell/core/label_rules.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/window_units.h"
#include "util/plot_labels.h"

#include <cstddef>

namespace orva {

namespace {

constexpr char kLabelPrompt[] = "Label Text:";

// Label numbers start at 1; LabelUnderCursor is 0 when no label is picked, which fails this test.
bool labelExists(int label) { return label > 0 && label <= labelsInUse(plotLabels()); }

}  // namespace

void Shell::NewLabelCommand() {
  PlotLabels& labels = plotLabels();
  if (labels.LabelCount >= kMaxPlotLabels) {
    LibMessage("Too many labels");
    Database.Saved = false;
    return EndHandler();
  }
  const PlotFrame* frame = labelFrameOf(CurrentWindow);
  if (frame == nullptr) return EndHandler();
  WindowChoose(CurrentWindow);
  const float x = PaperToDataX(windowToPageX(PointerX), *frame);
  const float y = PaperToDataY(windowToPageY(PointerY), *frame);
  // The count is raised only after this test, so a pointer outside the plot leaves no empty label
  // behind.
  if (!InPlotRange(x, y, *frame)) return EndHandler();
  const int label = ++labels.LabelCount;
  // The arrays start at 0, so label 5 is kept at index 4.
  const auto k = static_cast<std::size_t>(label - 1);
  const int owner = labelOwnerOf(CurrentWindow);
  labels.IWINDOW[k] = owner;
  labels.IPARAM[k] = kPlainTextLabel;
  labels.Pens[k] = kNewLabelPen;
  assignText(labels.Texts[k], "");
  sizeNewLabel(labels, label, owner, *frame);
  // A tip lying on the label's centre stands for no arrow, so a new label starts without one.
  labels.XCLAB[k] = labels.XARRO[k] = x;
  labels.YCLAB[k] = labels.YARRO[k] = y;
  bool cancel = false;
  AskString(kLabelPrompt, labels.Texts[k].span(), cancel);
  stateCommon().LabelsShown = true;
  // Redraws the window through ExposeWindow, so it has to come after the text and LabelsShown are
  // set for the new label to appear.
  endLabelCommand();
  Database.Saved = false;
  EndHandler();
}

void Shell::EditLabelCommand() {
  PlotLabels& labels = plotLabels();
  const int label = LabelUnderCursor;
  if (!labelExists(label)) return EndHandler();
  const auto k = static_cast<std::size_t>(label - 1);
  // Refused before the prompt, so the label keeps its text and the database its saved state.
  if (labels.IPARAM[k] == kIntegerValueLabel) {
    LibMessage("Cannot edit text in resistivity labels");
    return EndHandler();
  }
  bool cancel = false;
  AskString(kLabelPrompt, labels.Texts[k].span(), cancel);
  endLabelCommand();
  Database.Saved = false;
  EndHandler();
}

void Shell::DeleteLabelCommand() {
  int label = LabelUnderCursor;
  DeleteLabel(label);
  // Also clears LabelUnderCursor, so the deleted label's number is not used for a later command.
  endLabelCommand();
  Database.Saved = false;
  EndHandler();
}

void Shell::AddArrowCommand() {
  if (labelExists(LabelUnderCursor)) addLabelArrow(plotLabels(), LabelUnderCursor);
  endLabelCommand();
  Database.Saved = false;
  EndHandler();
}

void Shell::DeleteArrowCommand() {
  if (labelExists(LabelUnderCursor)) {
    PlotLabels& labels = plotLabels();
    // Taken before endLabelCommand, which sets LabelUnderCursor to 0.
    const auto k = static_cast<std::size_t>(LabelUnderCursor - 1);
    // There is no separate arrow flag to clear: putting the tip back on the centre is what removes
    // the arrow.
    labels.XARRO[k] = labels.XCLAB[k];
    labels.YARRO[k] = labels.YCLAB[k];
    endLabelCommand();
  }
  Database.Saved = false;
  EndHandler();
}

}  // namespace orva
