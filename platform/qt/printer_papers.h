#pragma once
// The papers and paper sources of the default printer, and the system's print dialog, for the
// page set-up. Without a system printer the PDF printer offers a fixed list of standard papers and
// no sources. Header without Qt.

#include <string>
#include <vector>

namespace orva::platform {

// A paper as the printer lists it: its name, the system's paper number (9 A4, 1 letter, ...; 256
// a paper of the printer's own) and its sides in tenths of a millimetre, portrait.
struct PrinterPaper {
  std::string name;  // Windows-1252
  int code = 0;
  int width = 0;
  int height = 0;
};

// A paper source (bin) with the system's bin number. Qt lists none outside Windows.
struct PrinterSource {
  std::string name;
  int code = 0;
};

// The default printer's papers and sources in the printer's own order (empty when there is no
// printer at all, the test switch of printer_device.h).
std::vector<PrinterPaper> printerPapers();
std::vector<PrinterSource> printerSources();

// The system's paper number of the default printer's paper (0 without a printer).
int defaultPaperCode();

// The system's print dialog for the default printer with orientation and copies; true when a
// printer was confirmed (both then take the choice). pdfFile (Windows-1252): in, the file the
// dialog offers when it prints to a PDF file (empty: the dialog's own); out, the file confirmed
// there when it prints to a PDF file, empty when it prints on a printer.
bool runNativePrintDialog(bool& landscape, int& copies, std::string& pdfFile);

}  // namespace orva::platform
