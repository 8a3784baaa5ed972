#pragma once
// The two records of grid printing's page set-up, scale and options: record 1 for grids in
// dialogs, record 2 for the grid editor window. Page values are kept in thousandths of an inch.

#include <array>
#include <string>

namespace orva {

struct GridPrintSettings {
  int unitsPerInch = 1000;
  int paperWidth = 8500;  // as printed: a landscape page is wider than high
  int paperHeight = 11000;
  int marginLeft = 1000;
  int marginTop = 1000;
  int marginRight = 1000;
  int marginBottom = 1000;
  bool landscape = false;
  std::array<int, 4> printable{};  // left, right, top, bottom of the last print, printer pixels
  int scale = 100;                 // percent
  // 1 ruled rows, 2 lines between columns, 3 headings and labels on every page, 4 text colours,
  // 5 background colours.
  std::array<int, 5> options{1, 1, 1, 1, 1};
  // Printing goes to this PDF file when it is named (also when the system has no printer:
  // then to the document's name with ".pdf" when none is named).
  std::string pdfFile;
  bool prepared = false;
};

// Record 1, or record 2 for any other index; the defaults are fetched on first use.
GridPrintSettings& gridPrintSettings(int index);

// Once per run: both records from the default printer's paper, scale 100, options 1 to 3 on and
// 4 and 5 on for a colour printer.
void YYGridPrintDefaults();
// Options 1 to 5 (1 on, 0 off) and the scale; an option is on exactly when it is set to 1.
void YYGridPrintOptionsGet(std::array<int, 5>& options, int& scale, int index);
void YYGridPrintOptionsSet(const std::array<int, 5>& options, int scale, int index);
// Page values in points: 1 width between the margins (right - left), 2 height between them
// (bottom - top), 3 left margin, 4 top margin, 5 orientation (1 landscape). Setting 5: 0 or 2
// portrait, 1 or 3 landscape (paper turned when it changes); 2 then makes the pair of codes 1 and
// 2 tall, 3 wide. Other codes and orientations change nothing.
void YYGridPageInfo(int code, int& value, int index);
// The same page values on any settings record (the editor's page set-ups take them too).
void pageValueGet(const GridPrintSettings& settings, int code, int& value);
void pageValueSet(GridPrintSettings& settings, int code, int value);
void YYGridPageSetInfo(int code, int value, int index);

}  // namespace orva
