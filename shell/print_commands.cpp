// File > Print (40022) and File > Export > WMF (40030), CGM (40029) and DXF (40059) Graphics File
// of every window: no drawing of their own, the ordinary redraw of the window runs while a
// hardcopy is open on the chosen driver, then once more on the screen. Print goes to the printer
// driver (device 10): without a printer its pages make one PDF in the database's folder (where the
// person looks for it, whatever folder a file dialog chose last), named after what it holds (the
// sounding, the profile, the well log or the database), never replacing a file, and named with its
// folder in the window's status bar. The print dialog of the page set-up offers that file, and a
// file named there instead is the one written (printer or not). The printer's page width, height and shifts (IPRWIDTH ... IPRYSHIFT)
// are handed to the page set-up and taken back from it, so they outlive the graphics state's
// reset and the program.

#include "data/safe_file_name.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/print_selections.h"
#include "dialogs/model/sounding_title.h"
#include "listings/page_listing.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_window.h"
#include "plots/sounding_window.h"
#include "plots/sysresp/system_graph.h"
#include "plots/welllog/well_log_window.h"
#include "suite/suite_plot.h"
#include "plots/windows/printer_page_settings.h"
#include "shell/cursor_shapes.h"
#include "shell/shell.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/library_messages.h"
#include "util/penplot/pen_plotter.h"

#include <string>
#include <string_view>

namespace orva {
namespace {

constexpr int kFileAnswerCode = 4;  // WDialogInfo: the answer of the file dialog
constexpr int kGraphicsFileDialogFlags = 47;  // a save dialog that asks before replacing
constexpr int kPrintedStatusPart = 1;
constexpr int kCgmExport = 40029;
constexpr int kWmfExport = 40030;

// The driver, file filter and dialog title of a graphics-file export.
struct GraphicsFileKind {
  int device;
  std::string_view filter;
  std::string_view title;
};

GraphicsFileKind graphicsFileKindOf(int command) {
  switch (command) {
    case kWmfExport: return {kMetafileDevice, "WMF graphics file|*.WMF|", "WMF graphics file"};
    case kCgmExport: return {kCgmDevice, "CGM graphics file|*.CGM|", "CGM graphics file"};
    default: return {kDxfDevice, "DXF graphics file|*.DXF|", "DXF graphics file"};
  }
}

bool isChildWindow(int window, int number) { return window > 0 && window == number; }

// The window a command of window number window draws in: -1 stands for the sounding window.
int pictureWindowOf(int window) { return window == -1 ? stateCommon().SoundingWindow : window; }

// Makes the window current when it is open (a closed sounding window's number is -1).
void chooseOpenWindow(int window) {
  if (window >= kRootWindow && windowIsOpen(window)) WindowChoose(window);
}

}  // namespace

Shell::PictureKind Shell::pictureKindOf(int window) const {
  const StateCommon& common = stateCommon();
  if (window == kRootWindow) return PictureKind::Map;
  if (window == -1 || isChildWindow(window, common.SoundingWindow)) return PictureKind::Sounding;
  if (isChildWindow(window, common.ProfileWindow)) return PictureKind::Profile;
  if (isChildWindow(window, common.WellLogWindow)) return PictureKind::WellLog;
  if (isChildWindow(window, common.SuiteWindow)) return PictureKind::Suite;
  if (isChildWindow(window, common.SystemWindow)) return PictureKind::System;
  return PictureKind::None;
}

void Shell::drawWindowPicture(PictureKind kind) {
  switch (kind) {
    case PictureKind::Map: RedrawMapWindow(Database, MapFrame); break;
    case PictureKind::Sounding: {
      int status = 0;
      RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
      break;
    }
    case PictureKind::Profile:
      if (ProfileRecord* profile = openProfile()) DrawProfileWindow(*profile, ProfilePosition);
      break;
    case PictureKind::WellLog: PlotWellLog(WellLog, WellLogFrames); break;
    case PictureKind::Suite: PlotSuite(WorkSounding, WorkTwin); break;
    case PictureKind::System:
      DrawSystemAxes(WorkSounding.TSYSTEM.values(), WorkSounding.SYSTEM.values(), WorkSounding.NumSystem, " ",
                     SystemFrame);
      break;
    case PictureKind::None: break;
  }
}

void Shell::showPrintedFile(int window) {
  if (printedPdfFile().empty() || window < kRootWindow || !windowIsOpen(window)) return;
  WindowChoose(window);
  WindowStatusText(kPrintedStatusPart, "Printed to " + printedPdfFile());
}

std::string_view Shell::printedName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Map: return Database.DatabaseName.view();
    case PictureKind::Sounding:
    case PictureKind::Suite:
    case PictureKind::System: return WorkSounding.SoundingName.view();
    case PictureKind::Profile: {
      const ProfileRecord* profile = openProfile();
      return profile != nullptr ? profile->ProfileName.view() : std::string_view();
    }
    case PictureKind::WellLog: return WellLog.Name.view();
    case PictureKind::None: break;
  }
  return {};
}

void Shell::openPrintBracket(std::string_view name) {
  std::string document;
  safeFileStem(name, document);
  // Beside the database (the folder it was last read from or written to), where the person looks
  // for what it made; a database never saved prints into the folder the program was started in.
  const std::string folder = Database.FileFolder.empty() ? LaunchFolder.string() : Database.FileFolder;
  YYPrintBracketOpen(document, folder);
}

void Shell::FilePrint() {
  const int window = pictureWindowOf(CurrentWindow);
  IGrDriverSelect(kOpStart, kPrinterDevice);
  chooseOpenWindow(window);
  putPrinterPageSettings();
  const PictureKind kind = pictureKindOf(CurrentWindow);
  if (kind == PictureKind::None) return EndHandler();
  if (kind == PictureKind::Sounding) {
    SelectListingItems(ListingWanted, false, Cancelled);
    if (Cancelled) return EndHandler();
  }
  // The bracket first: the page set-up's print dialog offers its PDF and may name another.
  openPrintBracket(printedName(kind));
  if (!printerPageSetUp()) {
    YYPrintBracketClose();
    return EndHandler();
  }
  if (kind == PictureKind::Map) {
    IGrHardCopy("S");
    IGrInitState("P");
  }
  if (kind != PictureKind::Profile) WCursorShape(kBusyCursorShape);
  const bool plotPage = kind != PictureKind::Sounding || settingsCommon().LPGRAPH;
  if (plotPage) {
    PlotPen(0.0f, 1.0f, kPenInitialise);
    drawWindowPicture(kind);
    IGrHardCopy("S");
  }
  if (kind == PictureKind::Sounding) DrawListingPages(WorkSounding, WorkTwin, ListingWanted);
  const bool printed = YYPrintBracketClose();
  IGrInitState(" ");

  chooseOpenWindow(window);
  PlotPen(1.0f, 0.0f, kPenInitialise);
  drawWindowPicture(kind);
  WCursorShape(kArrowCursorShape);
  if (printed && (plotPage || (kind == PictureKind::Sounding && ListingWanted))) showPrintedFile(window);
  EndHandler();
}

void Shell::GraphicsFileExport() {
  const GraphicsFileKind file = graphicsFileKindOf(CurrentEvent.Value1);
  FileNameField name;
  WFileChoose(file.filter, kGraphicsFileDialogFlags, name.span(), file.title);
  if (WDialogInfo(kFileAnswerCode) != 1 || name.isBlank()) return EndHandler();
  IGrDriverSelect(kOpStart, file.device);
  if (hardcopyState().DriverCode != file.device) {
    tellDriverNotStarted(file.title);
    return EndHandler();
  }
  // The file is replaced only once the new one is whole: a failed write leaves the old one, and
  // the user is told.
  IGrHardCopy(name.trimmed());
  const PictureKind kind = pictureKindOf(CurrentWindow);
  const int window = pictureWindowOf(CurrentWindow);
  if (kind != PictureKind::None) {
    chooseOpenWindow(window);
    PlotPen(0.0f, 0.0f, kPenInitialise);
    drawWindowPicture(kind);
  }
  IGrHardCopy("S");
  if (outputFailed() != 0) {
    LibMessage("Cannot write to file: " + std::string(name.trimmed()) + notAFileReasonAt(name.trimmed()));
  }
  IGrInitState(" ");
  if (kind != PictureKind::None) {
    chooseOpenWindow(window);
    PlotPen(1.0f, 0.0f, kPenInitialise);
    drawWindowPicture(kind);
  }
  EndHandler();
}

}  // namespace orva
