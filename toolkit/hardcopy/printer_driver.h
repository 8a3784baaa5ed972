#pragma once
// The printer driver, device 10 (driver_table.h), the initial device: it paints the drawing
// requests on the system's default printer through Qt's print support (printer_context.h), as
// lines, fills and text at the printer's resolution. Each hardcopy is one job titled with the
// hardcopy's title (without one, the print bracket's document or "Strandoveil graphic"); opcode 20 ends a
// page and the next page starts with the next drawing. Without a printer, or when a PDF file is
// named at the start, the job is a PDF at 300 dots per inch. Shaded fills are gathered into one
// image per fill.
//
// The print bracket: while it is open, the PDF jobs go as pages into one PDF, in order (a plot
// and its listing pages, each its own hardcopy); outside it each PDF job writes its own file.
// Without a printer the PDF is named after the title, never replacing a file: "T.pdf", or
// "T-2.pdf", "T-3.pdf", ... when that exists. Jobs on a real printer stay jobs of their own.

#include <string>
#include <string_view>

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYPrinterDriver(int opcode);

// Opens the print bracket (a second open keeps the first). document: what the command prints (a
// sounding's, a profile's or the database's name, fit for a file name), the title of the bracket's
// jobs that have none of their own; empty: "Strandoveil graphic". folder: where the bracket's PDF goes
// when its jobs were given no file name (empty: the current folder).
void YYPrintBracketOpen(std::string_view document = {}, std::string_view folder = {});
// Closes the print bracket and ends the PDF its jobs were writing; false when the PDF could not
// be written (error 2 is reported then).
bool YYPrintBracketClose();

// The PDF file the open print bracket's jobs would write without a printer: the one named for it
// (nameBracketPdf), else the one named after its document in its folder; empty without an open
// bracket. The print dialog offers it.
std::string bracketPdfFile();
// The PDF file named in the print dialog for the open bracket: its jobs write that file (replacing
// one of that name once complete), printer or not; empty: the bracket's own choice. Nothing
// without an open bracket.
void nameBracketPdf(std::string_view file);

// The PDF the last finished PDF job or bracket wrote; empty when it printed on a printer.
const std::string& printedPdfFile();

}  // namespace orva
