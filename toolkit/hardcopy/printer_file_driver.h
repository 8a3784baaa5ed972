#pragma once
// The printer-file driver, device 4 (driver_table.h): a hardcopy becomes a printer job in the
// graphics commands of the selected printer type (device_types.h), which a print command such as
// "lpr -o raw @" sends to the printer. It draws on the raster device (raster_device.h) and writes
// each page from the raster: Epson ESC/P bands for 9- and 24-pin printers (families 1-3 and 5),
// IBM 24-pin bands (4), Epson ESC/P2 raster rows (6) and HP PCL raster rows (7-10), one plane or
// three colour planes.
//
// Printed lines run across the page from its top: dot p of line q is raster pixel
// (p, LastRow - q) on an upright page and (LastColumn - q, LastRow - p) on a turned one (option 5).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orva {

// The colour kind of a printer type with red, green and blue planes (device_types.h).
inline constexpr int kRgbPrinterPlanes = 1;

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYPrinterFileDriver(int opcode);

// Whether dot p of printed line q is printed; called with p = 0, 1, 2, ... along a line.
using DotRoutine = bool (*)(int p, int q);

// One bit: the pixel is 1.
bool YYDotMono(int p, int q);
bool YYDotMonoTurned(int p, int q);
// Three planes (dot matrix and ESC/P2): the colour pass of plane k prints pixels with bit k set
// that are not black (all three bits), the black pass (CurrentPass -1) the black ones. Turned by
// option 5.
bool YYDotColour(int p, int q);
// PCL: bit CurrentPass of the pixel.
bool YYDotPlane(int p, int q);
bool YYDotPlaneTurned(int p, int q);
// ESC/P2 reads the raster as the dot matrix does.
inline constexpr DotRoutine YYDotMonoP2 = YYDotMono;
inline constexpr DotRoutine YYDotMonoTurnedP2 = YYDotMonoTurned;
bool YYDotColourP2(int p, int q);
bool YYDotColourTurnedP2(int p, int q);

// The driver's page state and the control sequences of the current printer type.
struct PrinterFileState {
  int LineLength = 0;  // dots per printed line
  int LineCount = 0;   // printed lines of the page
  int PassCount = 1;   // dot matrix: 2 interleaved passes a band above 100 dots per inch
  int LeftMarginDots = 0;
  int Resolution = 0;  // dots per inch of the job
  int CurrentPass = 0;  // the plane of the colour pass being written; -1 the black pass
  std::string SetupString, PageEndString, LineAdvance;
  std::string RowPrefix;                       // dot matrix and ESC/P2
  std::size_t CountAt = 0;                     // where RowPrefix holds its count, low byte first
  std::string FirstPassSpacing, SecondPassSpacing;  // interleaved dot matrix
  std::array<std::string, 4> ColourSelect;     // passes of planes 2, 1, 0, then black
  int InitialCount = 0;                        // dot matrix: the count of a row sent whole
};

PrinterFileState& printerFileState();

// Builds the page's control sequences for the printer type, resolution and options.
void YYPrinterFileWrite(int lineLength, int lineCount);
// Writes one page into the output file of the slot from the raster, through the dot routine.
void YYPrinterPageWrite(int slot, DotRoutine dot);

// PCL row packing in place by method 1 (run-length pairs of a repeat count 0..255 and a byte) or
// 2 (TIFF-style, packBitsRow): count becomes the packed length. Returns the row command,
// ESC "*b" n and the terminator ('W' the last plane of a line, 'V' the others), n the packed
// length without leading zeros.
std::string YYPclPackRow(std::vector<std::uint8_t>& row, int& count, int method, char terminator);
// ESC/P2 rows: the TIFF-style packing of the count bytes into work; true (and count the packed
// length, the packed bytes in row) when that is shorter.
bool YYRunPackRow(std::vector<std::uint8_t>& row, int& count, std::vector<std::uint8_t>& work);
// Dot matrix: puts the count of a row of byteCount data bytes into RowPrefix (24 pins: the bytes
// rounded up to whole columns of 3; byteCount becomes that).
void YYDotCountSet(int& byteCount);

// The TIFF-style packing shared by PCL method 2 and ESC/P2 (appended to out): repeats of 2 to 128
// bytes as 1 - length and the byte, literal groups of up to 128 as length - 1 and the bytes, a
// literal group ending before three equal bytes or two at the end. splitLongRuns: a run of 129
// goes as 127 and 2 rather than 128 and a single.
void packBitsRow(const std::uint8_t* bytes, int count, bool splitLongRuns, std::vector<std::uint8_t>& out);

}  // namespace orva
