// The Batch menu's printing and graphics files over the database (Batch Print, Batch Graphics
// Export > DXF, WMF and CGM Graphics File) and its Free All Resistivities and Free All Thicknesses.
//
// Batch Print and the graphics export draw each sounding's plot page from its stored pair and
// frames while the sounding window is closed, honouring the Batch Print Selection: its group choice
// picks the soundings and its items the parts of the plot. They run in this one thread (the
// graphics state is single-threaded) and stop between soundings when the progress dialog's Cancel
// is pressed. Batch Print's pages go to the printer as one document named after the database
// (without a printer, one PDF in the current folder, never replacing a file); the graphics export writes one file per sounding (shell/core/batch_file_names.h).

#include "data/batch_flags.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "dialogs/commands/print_selections.h"
#include "inversion/free_all_parameters.h"
#include "listings/page_listing.h"
#include "plots/map/station_map_window.h"
#include "plots/sounding_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/printer_page_settings.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/core/batch_file_names.h"
#include "shell/cursor_shapes.h"
#include "shell/shell.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/windows.h"
#include "util/interrupt.h"
#include "util/library_messages.h"
#include "util/penplot/pen_plotter.h"

#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

constexpr int kFreeAllResistivities = 40202;
constexpr int kBatchWmfExport = 40248;
constexpr int kBatchCgmExport = 40249;
constexpr std::string_view kBatchPrintingCaption = "ORVA Batch Printing";
constexpr std::string_view kBatchGraphicsCaption = "ORVA Batch Graphics Export";

// The driver and file extension of a batch graphics export.
struct BatchGraphicsKind {
  int device;
  std::string_view extension;
  std::string_view what;
};

BatchGraphicsKind batchGraphicsKindOf(int command) {
  switch (command) {
    case kBatchWmfExport: return {kMetafileDevice, ".WMF", "WMF graphics files"};
    case kBatchCgmExport: return {kCgmDevice, ".CGM", "CGM graphics files"};
    default: return {kDxfDevice, ".DXF", "DXF graphics files"};
  }
}

// Whether the Batch Print Selection takes the sounding: every one with "Print All Groups", else
// those of the chosen group (group 0 never).
bool batchSelectionTakes(const SoundingDataHead& sounding) {
  if (!stateCommon().BatchPlotGroup) return true;
  const int group = batchGroup(sounding);
  return group != 0 && group == settingsCommon().BatchGroup;
}

// The parts of the plot the Batch Print Selection's items ask for.
SoundingPlotParts batchPlotParts(const SoundingRecord& sounding) {
  const SettingsCommon& settings = settingsCommon();
  SoundingPlotParts parts;
  parts.data = settings.BatchPlotData;
  parts.model = settings.BatchPlotModel;
  parts.layered = settings.BatchPlotLayered;
  parts.equivalents = settings.BatchPlotEquivalent && isTrue(sounding.EquivalencePresent);
  parts.smooth = settings.BatchPlotSmooth;
  return parts;
}

}  // namespace

bool Shell::startBatch(std::string_view caption, int dialog, bool overDatabase) {
  const bool soundingWasOpen = stateCommon().OpenSounding > 0;
  const OpenWork work{WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters};
  if (overDatabase) {
    BatchStart2(caption, View, Database, work, dialog, BatchPlace, Cancelled);
  } else {
    BatchStart(caption, View, Database, work, dialog, BatchPlace, Cancelled);
  }
  if (Cancelled) return false;
  if (soundingWasOpen) {
    SetMapMenuChecks();
    FillSoundingSelector(Database, SoundingSelectorId);
  }
  return true;
}

void Shell::runBatchPages(FunctionRef<void(int)> page) {
  StateCommon& common = stateCommon();
  common.BatchInProgress = true;
  const int count = Database.NumSoundings;
  PollInterrupt(1);
  for (int k = 1; k <= count; ++k) {
    BatchShowSounding(kBatchProgressDialog, k, count, Database.Soundings(k).SoundingName.trimmed());
    if (batchSelectionTakes(Database.Soundings(k))) page(k);
    BatchProgress(kBatchProgressDialog, k, count);
    if (PollInterrupt(0)) break;
  }
  BatchEnd2(kBatchProgressDialog, BatchPlace);
  common.BatchInProgress = false;
}

void Shell::drawBatchSoundingPlot(int k) {
  WorkingFrames dataFrames = {Database.DataFrames(1, k), Database.DataFrames(2, k)};
  WorkingFrames modelFrames = {Database.ModelFrames(1, k), Database.ModelFrames(2, k)};
  int status = 0;
  UseSoundingPlotFont();
  DrawSoundingPlot(Database.Soundings(k), Database.Twins(k), dataFrames, modelFrames,
                   batchPlotParts(Database.Soundings(k)), status);
}

void Shell::BatchPrint() {
  if (CurrentWindow != kRootWindow) return EndHandler();
  SelectListingItems(ListingWanted, false, Cancelled);
  if (Cancelled) return EndHandler();
  SelectBatchPrint(Cancelled);
  if (Cancelled) return EndHandler();
  IGrDriverSelect(kOpStart, kPrinterDevice);
  putPrinterPageSettings();
  openPrintBracket(Database.DatabaseName.view());  // before the page set-up, whose print dialog offers its PDF
  if (!printerPageSetUp() || !startBatch(kBatchPrintingCaption, kBatchProgressDialog, true)) {
    YYPrintBracketClose();
    return EndHandler();
  }
  int pages = 0;
  runBatchPages([this, &pages](int k) {
    if (settingsCommon().LPGRAPH) {
      PlotPen(0.0f, 1.0f, kPenInitialise);
      drawBatchSoundingPlot(k);
      IGrHardCopy("S");
      ++pages;
    }
    DrawListingPages(Database.Soundings(k), Database.Twins(k), ListingWanted);
  });
  const bool printed = YYPrintBracketClose();
  IGrInitState(" ");
  WCursorShape(kArrowCursorShape);
  WindowChoose(kRootWindow);
  RedrawMapWindow(Database, MapFrame);
  if (printed && (pages > 0 || ListingWanted)) showPrintedFile(kRootWindow);
  EndHandler();
}

void Shell::BatchGraphicsExport() {
  if (CurrentWindow != kRootWindow) return EndHandler();
  const BatchGraphicsKind kind = batchGraphicsKindOf(CurrentEvent.Value1);
  SelectBatchPrint(Cancelled);
  if (Cancelled) return EndHandler();
  IGrDriverSelect(kOpStart, kind.device);
  if (hardcopyState().DriverCode != kind.device) {
    tellDriverNotStarted(kind.what);
    return EndHandler();
  }
  if (!startBatch(kBatchGraphicsCaption, kBatchProgressDialog, true)) return EndHandler();
  BatchFileNames names(kind.extension);
  std::vector<std::string> failed;
  runBatchPages([this, &names, &failed](int k) {
    // Each file is replaced only once it is whole; a file that cannot be written is left as it
    // was and the next sounding goes on.
    const std::string file = names.next(Database.Soundings(k).SoundingName.trimmed(), k);
    IGrInitState("HP");
    IGrHardCopy(file);
    PlotPen(0.0f, 0.0f, kPenInitialise);
    drawBatchSoundingPlot(k);
    IGrHardCopy("S");
    if (outputFailed() != 0) failed.push_back(file);
  });
  IGrInitState(" ");
  if (!failed.empty()) {
    const std::size_t more = failed.size() - 1;
    LibMessage("Cannot write to file: " + failed.front() +
               (more > 0 ? " (and " + std::to_string(more) + " more)" : std::string()) +
               notAFileReasonAt(failed.front()));
  }
  WCursorShape(kArrowCursorShape);
  WindowChoose(kRootWindow);
  RedrawMapWindow(Database, MapFrame);
  WindowStatusParts(static_cast<int>(kRootStatusWidths.size()), kRootStatusWidths.data());
  EndHandler();
}

void Shell::FreeAllCommand() {
  const bool resistivities = CurrentEvent.Value1 == kFreeAllResistivities;
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    FreeAllParameters(Database, resistivities, !resistivities, 0);
    Database.Saved = false;
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow && openProfile() != nullptr) {
    FreeAllParameters(Database, resistivities, !resistivities, common.OpenProfile);
    markOpenProfileChanged();
  }
  EndHandler();
}

}  // namespace orva
