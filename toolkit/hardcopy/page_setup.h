#pragma once
// The printer's page set-up: the program's own dialog 32010 with a drawn preview of the page, the
// system's print dialog behind its "Printer..." button, and the papers and sources of the printer.
// Lengths are thousandths of an inch (units 0, 1) or hundredths of a millimetre (2, 3); paper
// dimensions from the printer are tenths of a millimetre. The chosen paper, source, orientation
// and copies stay in the saved printer settings (savedPrinterSettings()), which the next printer
// job uses.

#include <optional>
#include <string>
#include <vector>

namespace orva {

inline constexpr int kPageSetupDialog = 32010;
inline constexpr int kPaperField = 1033;
inline constexpr int kSourceField = 1034;
inline constexpr int kPortraitButton = 1208;
inline constexpr int kLandscapeButton = 1209;
inline constexpr int kMarginsGroup = 1038;
inline constexpr int kLeftMarginField = 1039;
inline constexpr int kRightMarginField = 1040;
inline constexpr int kTopMarginField = 1042;
inline constexpr int kBottomMarginField = 1044;
inline constexpr int kPreviewField = 1024;
inline constexpr int kPrinterButton = 1301;
inline constexpr int kPreviewBitmapLimit = 51;
inline constexpr int kBitmapLimit = 50;

// The page of a set-up: paper, page (paper less margins), left and top margins, in the units.
struct PageGeometry {
  int paperWidth = 0;
  int paperHeight = 0;
  int pageWidth = 0;
  int pageHeight = 0;
  int left = 0;
  int top = 0;
  int landscape = 0;
  int copies = 1;
};

// The page set-up record, kept across calls: the last geometry and its units, and whether a
// printer was chosen.
struct PageSetupRecord {
  PageGeometry page;
  bool millimetres = false;
  bool printerChosen = false;
};
PageSetupRecord& pageSetupRecord();

// The page set-up of the printer. In: the page size, margins, orientation and copies in the units
// (the paper given is not used: the paper comes from the printer). Out after OK (result 1): the
// chosen paper and the same values, colours the printer's number of colours; after Cancel result
// 0 and the values as they were.
void YYHardcopyPageSetup(PageGeometry& page, int units, int& colours, int& result);
// Runs the program's own dialog on the record; true after OK.
bool YYPageSetup(PageSetupRecord& record);
// The program's own dialog: result 1 OK, 0 Cancel, -1 when it could not be loaded.
void YYPageSetupHook(PageGeometry& page, int units, int& result);
// The system's print dialog for the printer with orientation (0, 1) and copies; result 1 when a
// printer was confirmed (both then take the choice). While a print bracket is open the dialog
// offers its PDF file (bracketPdfFile, printer_driver.h) and the file confirmed there is the one
// the bracket's jobs write (nameBracketPdf); a printer confirmed instead prints them.
void YYPrintDialog(int& landscape, int& copies, int& result);

// Papers (kind 1) or sources (kind 2) of the printer; 0 for other kinds.
int YYPaperCount(int kind);
// Names (1, 2) or codes (3, 4) of the papers or sources, in the printer's order.
std::vector<std::string> YYPaperNames(int kind);
std::vector<int> YYPaperCodes(int kind);
// The paper code and source of the saved settings (the printer's defaults before any set-up).
void YYPaperGet(int& paper, int& source);
void YYPaperSet(int paper, int source);
// The sides of entry index (from 0) of the printer's papers, tenths of a millimetre.
void YYPaperDimension(int index, int& width, int& height);

// The outline of the current area on the drawing surface as four clipped lines.
void YYAreaOutline();

// Answers the system's print dialog from a script while it lives (tests and unattended runs);
// with no answer queued the dialog is cancelled, and without a script it is cancelled on the
// offscreen platform, where nobody can answer it.
class PrintDialogScript {
 public:
  struct Answer {
    int landscape = 0;
    int copies = 1;
    std::optional<std::string> pdfFile;  // typed as the dialog's output file; none: as offered
  };
  PrintDialogScript();
  ~PrintDialogScript();
  PrintDialogScript(const PrintDialogScript&) = delete;
  PrintDialogScript& operator=(const PrintDialogScript&) = delete;
  // The next dialog is confirmed with this orientation and copies (nullopt: cancelled).
  void answer(std::optional<std::pair<int, int>> choice) {
    answers_.push_back(choice ? std::optional<Answer>(Answer{choice->first, choice->second, std::nullopt})
                              : std::nullopt);
  }
  // The next dialog prints to the PDF file typed in its output field.
  void answerToFile(int landscape, int copies, std::string pdfFile) {
    answers_.push_back(Answer{landscape, copies, std::move(pdfFile)});
  }
  int shown() const { return static_cast<int>(offered_.size()); }
  // The PDF file each dialog shown offered (empty: none of the program's).
  const std::vector<std::string>& offered() const { return offered_; }
  std::optional<Answer> next(const std::string& offeredFile);

 private:
  std::vector<std::optional<Answer>> answers_;
  std::size_t next_ = 0;
  std::vector<std::string> offered_;
  PrintDialogScript* previous_;
};
PrintDialogScript* activePrintDialogScript();

}  // namespace orva
