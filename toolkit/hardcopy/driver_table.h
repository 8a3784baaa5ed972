#pragma once
// The hardcopy drivers by device code, and the dispatch of a drawing request to the selected one.
//
// A driver is one routine per device code that executes one opcode (the DrawingOpcode); all its
// other inputs and outputs are the parameter block (deviceParams()), the hardcopy state and the
// graphics state. Its contract by opcode: opcode 1 with count kProbeCount (the probe) only puts
// its device code in count; any other opcode 1 is a full selection (YYHardcopyDefaults, then its
// own options, DefaultFileName, DriverCode, PrintCommandAllowed and its device information
// words); 18 begins (code 1: a new document, opening its output through plot_file.h, setting
// hardcopyOpen to 0 when that fails; code -1: the surface changed size, the scale only); 19
// ends; 20 outputs the page and clears PageDirty; drawing opcodes set PageDirty. A driver ignores
// opcodes it does not handle.
//
// Adding a driver is one row of the table in driver_table.cpp (with the routine's declaration
// beside it) and the driver's own file. A device code without a driver (5, 7, and every code
// whose driver is not built yet) answers nothing: the probe leaves count as it was, so
// IGrHardCopy opens nothing on it.

#include "toolkit/graphics/device.h"

namespace orva {

using HardcopyDriverRoutine = void (*)(int opcode);

// The driver of the selected device code (HardcopyState::DeviceCode) executes the opcode; nothing
// happens for a code without a driver.
void YYDriverDispatch(int opcode);

// With opcode 1: code becomes the DeviceCode and its driver gets a full selection (opcode 1 with
// count 0). Any other opcode does nothing.
void IGrDriverSelect(int opcode, int code);

// Puts a driver (a device that executes opcodes) in place of the one of device code 1..12 and
// returns the one it replaces (nullptr: none); nullptr puts no driver there. Tests install
// recording drivers this way. Other codes are ignored (nullptr is returned).
GraphicsDevice* installHardcopyDriver(int code, GraphicsDevice* driver);

// The hardcopy side of the graphics layer's devices: the dispatch above.
GraphicsDevice& driverDispatchDevice();

}  // namespace orva
