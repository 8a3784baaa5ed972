// The printer's page set-up, its print dialog and the printer's papers (see page_setup.h).

#include "toolkit/hardcopy/page_setup.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/printer_device.h"
#include "platform/qt/printer_papers.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/printer_driver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orva {

namespace {

// Innermost living script, or null when there is none; the constructor and destructor below move
// it.
PrintDialogScript*& activeScript() {
  static PrintDialogScript* script = nullptr;
  return script;
}

// A paper side in tenths of a millimetre in the set-up's units.
int paperInUnits(int tenths, bool millimetres) {
  // A tenth of a millimetre is 10 hundredths, or 1/0.254 thousandths of an inch: a side of 2100
  // becomes 21000 or, rounded, 8268.
  return static_cast<int>(std::lround(millimetres ? tenths * 10.0 : tenths / 0.254));
}

}  // namespace

PageSetupRecord& pageSetupRecord() {
  static PageSetupRecord record;
  return record;
}

// Scripts nest: each keeps the one active before it and puts it back when destroyed, so they must
// end in the reverse order of their creation.
PrintDialogScript::PrintDialogScript() : previous_(activeScript()) { activeScript() = this; }
PrintDialogScript::~PrintDialogScript() { activeScript() = previous_; }

std::optional<PrintDialogScript::Answer> PrintDialogScript::next(const std::string& offeredFile) {
  // Noted before the answers are looked at, so shown() also counts dialogs that end up cancelled.
  offered_.push_back(offeredFile);
  if (next_ >= answers_.size()) return std::nullopt;
  return answers_[next_++];
}

PrintDialogScript* activePrintDialogScript() { return activeScript(); }

int YYPaperCount(int kind) {
  if (kind == 1) return static_cast<int>(platform::printerPapers().size());
  if (kind == 2) return static_cast<int>(platform::printerSources().size());
  return 0;
}

// Names and codes both keep the printer's order, because sortedList pairs them by index and later
// hands that index to YYPaperDimension.
std::vector<std::string> YYPaperNames(int kind) {
  std::vector<std::string> names;
  if (kind == 1) {
    for (const platform::PrinterPaper& paper : platform::printerPapers()) names.push_back(paper.name);
  } else if (kind == 2) {
    for (const platform::PrinterSource& source : platform::printerSources()) names.push_back(source.name);
  }
  return names;
}

std::vector<int> YYPaperCodes(int kind) {
  std::vector<int> codes;
  if (kind == 1 || kind == 3) {
    for (const platform::PrinterPaper& paper : platform::printerPapers()) codes.push_back(paper.code);
  } else if (kind == 2 || kind == 4) {
    for (const platform::PrinterSource& source : platform::printerSources()) codes.push_back(source.code);
  }
  return codes;
}

void YYPaperGet(int& paper, int& source) {
  const platform::PrinterModeFields& mode = savedPrinterSettings().mode;
  // A stored size of 0 or less means no paper was chosen, so the printer's default stands in.
  paper = mode.paperSize > 0 ? mode.paperSize : platform::defaultPaperCode();
  source = mode.defaultSource;
}

void YYPaperSet(int paper, int source) {
  platform::PrinterModeFields& mode = savedPrinterSettings().mode;
  mode.paperSize = paper;
  mode.defaultSource = source;
  // Sides left from an earlier setting must not stay beside the new paper code.
  mode.paperWidth = 0;
  mode.paperLength = 0;
}

void YYPaperDimension(int index, int& width, int& height) {
  const std::vector<platform::PrinterPaper> papers = platform::printerPapers();
  // Cleared first, so an index out of range yields 0 x 0.
  width = height = 0;
  if (index < 0 || index >= static_cast<int>(papers.size())) return;
  width = papers[static_cast<std::size_t>(index)].width;
  height = papers[static_cast<std::size_t>(index)].height;
}

void YYHardcopyPageSetup(PageGeometry& page, int units, int& colours, int& result) {
  result = 0;
  const bool millimetres = units >= 2;
  const std::vector<platform::PrinterPaper> papers = platform::printerPapers();
  if (papers.empty()) return;
  int code = 0;
  int source = 0;
  YYPaperGet(code, source);
  const auto found = std::find_if(papers.begin(), papers.end(), [code](const auto& p) { return p.code == code; });
  // A saved code that the printer does not list falls back to its first paper; the return on an
  // empty list above keeps front() valid.
  const platform::PrinterPaper& paper = found == papers.end() ? papers.front() : *found;
  const int shorter = paperInUnits(std::min(paper.width, paper.height), millimetres);
  const int longer = paperInUnits(std::max(paper.width, paper.height), millimetres);

  PageSetupRecord& record = pageSetupRecord();
  record.millimetres = millimetres;
  record.page = page;
  // Only the paper is replaced; the dialog works out the right and bottom margins from it, less
  // the page size and the left or top margin.
  record.page.paperWidth = page.landscape != 0 ? longer : shorter;
  record.page.paperHeight = page.landscape != 0 ? shorter : longer;
  // The dialog writes paper and source into the saved settings while still open, so anything but
  // OK has to put this copy back.
  const SavedPrinterSettings before = savedPrinterSettings();
  if (!YYPageSetup(record)) {
    savedPrinterSettings() = before;
    return;
  }
  page = record.page;
  SavedPrinterSettings& saved = savedPrinterSettings();
  saved.setupPaperWidth = page.paperWidth;
  saved.setupPaperHeight = page.paperHeight;
  saved.setupInThousandths = millimetres ? 0 : 1;
  saved.valid = 1;
  record.printerChosen = true;
  const platform::PrinterFigures figures = platform::defaultPrinterFigures();
  // With no printer found the caller's colours stay unchanged.
  if (figures.found) colours = figures.colours;
  result = 1;
}

bool YYPageSetup(PageSetupRecord& record) {
  int result = 0;
  // The hook only tests for units of 2 or more, so 2 and 0 cover both cases; its -1 for a dialog
  // that failed to load counts as not accepted.
  YYPageSetupHook(record.page, record.millimetres ? 2 : 0, result);
  return result == 1;
}

void YYPrintDialog(int& landscape, int& copies, int& result) {
  result = 0;
  std::string pdfFile = bracketPdfFile();
  // Asked before the headless check, so a script can answer where no dialog can be shown.
  if (PrintDialogScript* script = activePrintDialogScript()) {
    const std::optional<PrintDialogScript::Answer> choice = script->next(pdfFile);
    if (!choice) return;
    landscape = choice->landscape;
    copies = choice->copies;
    pdfFile = choice->pdfFile.value_or(std::string());
  } else {
    if (platform::guiIsHeadless()) return;
    bool turned = landscape != 0;
    if (!platform::runNativePrintDialog(turned, copies, pdfFile)) return;
    landscape = turned ? 1 : 0;
  }
  // Reached only after a confirmed dialog; a cancelled one returns earlier and leaves the
  // bracket's file as it was.
  nameBracketPdf(pdfFile);
  result = 1;
}

}  // namespace orva
