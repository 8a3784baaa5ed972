#pragma once
// The hardcopy's output file: the file-writing drivers open, write and close it through these
// routines, which keep its handle in a slot (every driver uses slot 2) and report failures in the
// toolkit's way.
//
// The output replaces an existing file only once it is complete: it is written to a work file
// beside the target (toolkit/core/file_replacement.h) and committed when it is closed; a
// failed write leaves the old file as it was. A name that names no file (a named pipe, a device, a
// folder) is refused at the open. After the first failed write nothing more is written and nothing
// more reported.

#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

inline constexpr int kPlotFileSlot = 2;

// OutputFailed: 0 after a successful open, -1 after an open or a write failed, or after the close
// when the complete output could not replace the target. The image writers stop writing when it is
// set; a command reads it after the close to tell the user that its file was not written.
int& outputFailed();

// Creates the output file HardcopyState::OutputFileName (its trailing blanks dropped) for the
// slot. A blank name, a name longer than the system's path limit, or a file that cannot be made
// report error 1 "Error opening file or device" (with the system's reason) under the routine
// that caused the open (the routine-name buffer: "IGrHardCopy" for a starting hardcopy) and set
// OutputFailed; no file is made then.
void YYPlotFileOpen(int slot);
// Writes the first length characters of text and CR LF in one write (a record of a text format).
// A failed write reports error 2 "Error reading/writing file or device" under "YYPROU" (once).
void YYPROU(int slot, std::string_view text, int length);
// Writes count bytes of buffer as they are; failures as YYPROU.
void YYPlotBytes(int slot, std::span<const std::byte> buffer, int count);
// Closes the slot: a complete output replaces the target, a failed one is dropped.
void YYPlotFileClose(int slot);
// The slot's system handle (-1 when it is not open), for writers that write through the file
// services themselves.
void YYPlotFileHandle(int slot, int& handle);

}  // namespace orva
