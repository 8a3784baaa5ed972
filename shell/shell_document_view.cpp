/*
 * Forwards a document's display and prompt requests to the free functions that draw the plots, set
 * menus and run dialogs. The methods here keep no data of their own: records, frames and the
 * database arrive by reference and are passed straight on. Answers from the user come back through
 * reference parameters such as yes, cancel or choice, and chooseFile also returns a bool.
 */
#include "shell/shell_document_view.h"

#include "data/state_common.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/file_choice.h"
#include "dialogs/model/sounding_title.h"
#include "dialogs/save_changes_prompt.h"
#include "dialogs/save_over_prompt.h"
#include "plots/child_windows.h"
#include "plots/map/station_map_window.h"
#include "plots/sounding_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"

namespace orva {

void ShellDocumentView::redrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                                       std::span<PlotFrame> modelFrames, int& status) {
  // ShowTitle goes along as a callback, so the redraw code can update the title without naming
  // this function itself.
  RedrawSounding(sounding, twin, dataFrames, modelFrames, status, ShowTitle);
}

void ShellDocumentView::setSoundingMenu(SoundingRecord& sounding) {
  // The window comes from the shared state at the moment of the call, so that state must be
  // current before this runs.
  SetSoundingMenu(sounding, stateCommon().SoundingWindow);
}

void ShellDocumentView::setSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin) {
  SetSoundingMenuChecks(sounding, twin);
}

void ShellDocumentView::showTitle(SoundingRecord& sounding, SmoothTwin& twin) { ShowTitle(sounding, twin); }

void ShellDocumentView::closeSoundingWindow() { CloseSoundingWindow(); }

void ShellDocumentView::hideSoundingSelectors() {
  for (const int selector : {kSoundingSelector, kSoundingProfileSelector}) {
    // WDialogHide takes no argument and acts on the currently selected dialog, so each selector
    // must be selected first.
    WDialogSelect(selector);
    WDialogHide();
  }
}

void ShellDocumentView::closeProfileWindow() { CloseProfileWindow(); }

void ShellDocumentView::makeRootWindowCurrent() { WindowChoose(kRootWindow); }

void ShellDocumentView::autoScaleMap(SoundingDatabase& database, PlotFrame& mapFrame) {
  AutoScaleMap(database, mapFrame);
}

void ShellDocumentView::redrawMap(SoundingDatabase& database, PlotFrame& mapFrame) {
  RedrawMapWindow(database, mapFrame);
}

void ShellDocumentView::showDatabaseName(SoundingDatabase& database, PlotFrame& mapFrame) {
  // The name is shown by redrawing the map, through the variant that keeps the current window,
  // unlike redrawMap.
  RedrawMapKeepingCurrentWindow(database, mapFrame);
}

void ShellDocumentView::confirmSaveChanges(std::string_view text, bool& yes, bool& cancel) {
  ConfirmSaveChanges(text, yes, cancel);
}

// Only yes is reported here; there is no separate cancel result as in confirmSaveChanges.
void ShellDocumentView::confirmSaveOverFile(std::string_view text, bool& yes) { LibAsk(text, yes); }

void ShellDocumentView::chooseSaveOver(std::string_view text, SaveOverChoice& choice) { AskSaveOver(text, choice); }

void ShellDocumentView::askSoundingName(Name24& name, const SoundingDatabase& database, bool& cancel) {
  AskSoundingName(name, database, cancel);
}

bool ShellDocumentView::chooseFile(std::string_view filter, std::string_view title, bool forOpening,
                                   FileNameField& fileName) {
  return chooseFileInDialog(filter, title, forOpening, fileName);
}

}  // namespace orva
