#pragma once
// The life of a hardcopy: IGrHardCopy starts one on the selected driver, closes it, and hands a
// finished spool file to the pending print command; the option defaults every driver shares; the
// hardcopy part of the graphics state reset; and the joining of the hardcopy layer to the
// graphics layer.

#include <optional>
#include <string_view>

namespace orva {

// Closes any open hardcopy (opcode 20 with count 1 and code 32 when its page holds a drawing,
// then 19). Then, when cmd is the single letter "S" or "s" (of length 1), runs the pending print
// command on the spool file (print_command.h); otherwise starts a new hardcopy on the selected
// driver: cmd (present and not blank) names the output file, else the driver's DefaultFileName;
// title (present) is the document title, cut at 200 characters. A name holding " @ " (a blank,
// "@", a blank; a name's end counts as a blank) on a driver whose output may be printed is a
// print command: the output goes to the spool file and waits for "S". Failures are reported by the
// routines that meet them; a device code without a driver opens nothing and reports nothing.
void IGrHardCopy(std::optional<std::string_view> cmd = std::nullopt,
                 std::optional<std::string_view> title = std::nullopt);

// Resets the options every driver shares: 6, 7 := 0, 8 := 1, 9 := 5, 10, 11, 17 := 0, 101 := 80,
// 102 := 60, 103 := 1, 104 := 999999, 105 := 1, 106, 107 := 0, 108 := 8, 109 := 0.
void YYHardcopyDefaults();

// The hardcopy part of IGrInitState: PageDirty cleared, any open hardcopy closed and printed
// ("S"), options 1..29 cleared and the selected driver fully selected again. With keepOptions and
// a driver fully selected before, the selection gets code kKeepSettingsCode and options 1..29,
// 101..109 and DefaultFileName are put back afterwards, the options through IGrHardCopyOption in
// that order.
void YYHardcopyReset(bool keepOptions);

// Joins the hardcopy layer to the graphics layer (again: no change): the driver dispatch becomes
// the hardcopy side of the graphics devices and YYHardcopyReset the hardcopy part of the state
// reset; while no printer type is selected yet, the printer, plotter and HP-GL/2 types of the
// toolkit's settings file are selected. The toolkit's session layer joins it when a window opens.
void joinHardcopyLayer();

}  // namespace orva
