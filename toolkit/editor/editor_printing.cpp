// The editor's page set-ups and printing (see editor_printing.h).

#include "toolkit/editor/editor_printing.h"

#include "platform/locale_facts.h"
#include "platform/qt/print_job.h"
#include "toolkit/core/message_box.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/window/windows.h"

#include <string>

namespace orva {

namespace {

// Keeps two page set-ups for the whole run and prints an editor's text with one of them. A slot is
// filled from the default paper at first use, changed by the dialog or by the program, and turned
// into a rectangle in twips when printing. Paper, margins and unprintable edges have to be in the
// same units for that sum, so the edges are fetched again after the page may have changed. Slot 1
// asks the person first and reports a failure in a box; slot 0 works silently from the caller's
// arguments.
constexpr int kRenderTwipsPerInch = 1440;
constexpr int kDefaultMargin = 1000;  // thousandths of an inch
// The page set-up's factor between thousandths of an inch and hundredths of a millimetre.
constexpr double kInchesToMillimetres = 2.54065;

struct EditorPageSlots {
  std::array<EditorPageSlot, 2> slots;
  bool prepared = false;
};

EditorPageSlots& pageSlots() {
  static EditorPageSlots kept;
  return kept;
}

// Equal units return at once, so repeated calls do not wear the values down. The casts drop
// fractions: a margin of 1000 thousandths of an inch becomes 2540 (from 2540.65).
void convertUnits(GridPrintSettings& page, int unitsPerInch) {
  if (page.unitsPerInch == unitsPerInch) return;
  const double factor = unitsPerInch == kHundredthsOfMillimetre ? kInchesToMillimetres : 1.0 / kInchesToMillimetres;
  for (int* value : {&page.paperWidth, &page.paperHeight, &page.marginLeft, &page.marginTop, &page.marginRight,
                     &page.marginBottom}) {
    *value = static_cast<int>(*value * factor);
  }
  page.unitsPerInch = unitsPerInch;
}

// The printer's unprintable edges in the slot's units.
void takeMinimumMargins(EditorPageSlot& slot) {
  // The edges depend on whether the page goes to a PDF file and arrive in thousandths of an inch:
  // 250 becomes 250 * 2540 / 1000 = 635 in hundredths of a millimetre.
  const platform::PrinterMinimumMargins edges = platform::printerMinimumMargins(slot.page.pdfFile);
  const auto inUnits = [&slot](int thousandths) { return thousandths * slot.page.unitsPerInch / kThousandthsOfInch; };
  slot.minimum = {inUnits(edges.left), inUnits(edges.top), inUnits(edges.right), inUnits(edges.bottom)};
}

bool runPageSetup(EditorPageSlot& slot) {
  GridPrintSettings& page = slot.page;
  PageSetupRecord setup;
  setup.millimetres = page.unitsPerInch == kHundredthsOfMillimetre;
  setup.page.paperWidth = page.paperWidth;
  setup.page.paperHeight = page.paperHeight;
  setup.page.left = page.marginLeft;
  setup.page.top = page.marginTop;
  // The dialog works with a text area, the slot with four margins. Paper 8500 wide with margins of
  // 1000 gives an area 6500 wide; on the way back the right margin is 8500 - 1000 - 6500 = 1000.
  setup.page.pageWidth = page.paperWidth - page.marginLeft - page.marginRight;
  setup.page.pageHeight = page.paperHeight - page.marginTop - page.marginBottom;
  setup.page.landscape = page.landscape ? 1 : 0;
  // Cancel leaves before anything is copied back, so the slot keeps its paper and margins.
  if (!YYPageSetup(setup)) return false;
  page.paperWidth = setup.page.paperWidth;
  page.paperHeight = setup.page.paperHeight;
  page.marginLeft = setup.page.left;
  page.marginTop = setup.page.top;
  page.marginRight = setup.page.paperWidth - setup.page.left - setup.page.pageWidth;
  page.marginBottom = setup.page.paperHeight - setup.page.top - setup.page.pageHeight;
  page.landscape = setup.page.landscape != 0;
  takeMinimumMargins(slot);
  return true;
}

}  // namespace

void YYEditPageDefaults() {
  EditorPageSlots& kept = pageSlots();
  // Later calls must not reset the slots, since editorPageSlot comes through here each time and
  // would undo the person's or program's settings.
  if (kept.prepared) return;
  kept.prepared = true;
  const platform::DefaultPaper paper = platform::defaultPaper();
  for (EditorPageSlot& slot : kept.slots) {
    slot.page.unitsPerInch = kThousandthsOfInch;
    slot.page.paperWidth = paper.width;
    slot.page.paperHeight = paper.height;
    slot.page.marginLeft = slot.page.marginTop = slot.page.marginRight = slot.page.marginBottom = kDefaultMargin;
    slot.page.prepared = true;
    takeMinimumMargins(slot);
  }
}

EditorPageSlot& editorPageSlot(int slot) {
  YYEditPageDefaults();
  return pageSlots().slots[slot == 1 ? 1 : 0];
}

void YYEditPageSetupDialog(int units, int slot, int& result) {
  EditorPageSlot& kept = editorPageSlot(slot);
  // A negative value takes the locale's system; after that, 2 or more means metric and anything
  // lower inches.
  if (units < 0) units = platform::measurementSystem() == platform::MeasurementSystem::Us ? 0 : 2;
  // The conversion comes before the dialog and stays even when the dialog is cancelled.
  convertUnits(kept.page, units >= 2 ? kHundredthsOfMillimetre : kThousandthsOfInch);
  result = runPageSetup(kept) ? 1 : 0;
}

void YYEditPageInfo(int code, int& value, int slot) { pageValueGet(editorPageSlot(slot).page, code, value); }

void YYEditPageSetInfo(int code, int value, int slot) { pageValueSet(editorPageSlot(slot).page, code, value); }

EditorRenderRect editorRenderRect(const EditorPageSlot& slot) {
  const GridPrintSettings& page = slot.page;
  const int units = page.unitsPerInch;
  EditorRenderRect rect;
  // The multiplication comes before the division to keep precision in whole numbers. A margin of
  // 1000 with an unprintable edge of 250 gives 750 * 1440 / 1000 = 1080 twips.
  rect.left = (page.marginLeft - slot.minimum[0]) * kRenderTwipsPerInch / units;
  rect.top = (page.marginTop - slot.minimum[1]) * kRenderTwipsPerInch / units;
  rect.right = (page.paperWidth - page.marginRight - slot.minimum[2]) * kRenderTwipsPerInch / units;
  rect.bottom = (page.paperHeight - page.marginBottom - slot.minimum[3]) * kRenderTwipsPerInch / units;
  rect.pageWidth = page.paperWidth * kRenderTwipsPerInch / units;
  rect.pageHeight = page.paperHeight * kRenderTwipsPerInch / units;
  return rect;
}

int YYEditPrint(EditorRecord& record, bool selectionOnly, int slot, int start, int end, std::string_view documentName) {
  EditorPageSlot& kept = editorPageSlot(slot);
  const bool interactive = slot == 1;
  if (interactive && !runPageSetup(kept)) {
    YYFocusWindow(record.window);
    return 0;
  }
  // Fetched again because a cancelled set-up dialog may have converted the page's units and left
  // the edges in the former ones.
  takeMinimumMargins(kept);
  const EditorRenderRect rect = editorRenderRect(kept);
  platform::NativeEditor& control = *record.control;
  platform::EditorPrintRequest request;
  request.start = 0;
  request.end = control.length();
  if (selectionOnly) {
    // The Print commands take the selection from the control; a program's range is passed on as
    // given, in control positions.
    request.start = interactive ? control.selectionStart() : start;
    request.end = interactive ? control.selectionEnd() : end;
  }
  request.documentName = interactive ? record.fileName : std::string(documentName);
  if (request.documentName.empty()) request.documentName = "Untitled";
  // The printer draws from the paper's corner: the rectangle moves by the unprintable edges.
  const int originX = kept.minimum[0] * kRenderTwipsPerInch / kept.page.unitsPerInch;
  const int originY = kept.minimum[1] * kRenderTwipsPerInch / kept.page.unitsPerInch;
  // Adding the edge back restores the full margin: 1080 + 360 = 1440 twips, one inch from the
  // paper's corner.
  request.left = rect.left + originX;
  request.top = rect.top + originY;
  request.right = rect.right + originX;
  request.bottom = rect.bottom + originY;
  request.paperWidth = rect.pageWidth;
  request.paperHeight = rect.pageHeight;
  request.pdfFile = kept.page.pdfFile;
  // A negative result means the print failed; for slot 0 the return value 0 is the sole sign of
  // it.
  if (control.print(request) < 0) {
    if (interactive) editorMessageBox(record, kButtonsOk, kIconExclamation, "Unable to print text", "Print Error");
    return 0;
  }
  return 1;
}

}  // namespace orva
