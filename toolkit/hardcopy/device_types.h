#pragma once
// The printer types of the printer-file driver (codes 2..38), the plotter types of the HP-GL
// driver (1..10) and the HP-GL/2 printer types (1..5): their names, the order the dialogs list
// them in, the printer types' descriptors and the resolutions of their families; the routines that
// select a type, and the names of the selected types.
//
// A printer descriptor has five characters: the family, its position in "MFSXQ2LDP345"; the
// number of colour planes (1 or 3); the colour kind, its position in "RC" (0 monochrome, 1 R
// additive, 2 C subtractive); the limit of option 24; "2" when the printer also takes HP-GL/2.

#include <array>
#include <span>
#include <string_view>

namespace orva {

inline constexpr int kFirstPrinterType = 2;
inline constexpr int kLastPrinterType = 38;
inline constexpr int kUnofferedPrinterType = 27;  // no name: only the settings file names it
inline constexpr int kFallbackPrinterType = 28;
inline constexpr int kPlotterTypes = 10;
inline constexpr int kHpgl2Types = 5;
inline constexpr std::size_t kPrinterNameWidth = 27;
inline constexpr std::size_t kPlotterNameWidth = 27;
inline constexpr std::size_t kHpgl2NameWidth = 31;

struct PrinterType {
  std::string_view name;
  std::string_view descriptor;
};

// Printer type t is element t - 2.
const std::array<PrinterType, kLastPrinterType - kFirstPrinterType + 1>& printerTypes();
// Plotter type t is element t - 1, HP-GL/2 printer type t element t - 1.
const std::array<std::string_view, kPlotterTypes>& plotterTypeNames();
const std::array<std::string_view, kHpgl2Types>& hpgl2TypeNames();

// Type codes in the order the dialogs list them, and the position (from 1) shown first when the
// current type is not in the list.
const std::array<int, 36>& printerListOrder();
const std::array<int, kPlotterTypes>& plotterListOrder();
const std::array<int, kHpgl2Types>& hpgl2ListOrder();
inline constexpr int kPrinterListFallback = 25;
inline constexpr int kPlotterListFallback = 5;
inline constexpr int kHpgl2ListFallback = 4;

// A type 2..38 other than 27 is taken, given explicitly; any other selects 28. The descriptor and
// the family's resolutions set the type state; a printer that takes HP-GL/2 makes the HP-GL/2
// type follow it unless that was given explicitly.
void YYPrinterSelect(int type);
// 1..10 select that plotter; 11..15 plotter 1 and HP-GL/2 printer type - 10; all given
// explicitly. Any other value selects plotter 1.
void YYPlotterSelect(int type);
// 1..5 select that type, given explicitly; any other value follows the printer type: 35 and 32
// give 2, 29 gives 3, 38 gives 5, any other 1.
void YYHpgl2Select(int type);

// The name of the selected printer (code 1), plotter (2) or HP-GL/2 printer type (3), the system's
// printer's device name (4) or port (5) as YYDefaultPrinter read them, blank padded; any other code, or no
// default printer, gives a blank. A name that does not fit is cut and error 1023 "Variable too
// small to receive text" reported under "WInfoDeviceName".
void WInfoDeviceName(int code, std::span<char> name);

}  // namespace orva
