#pragma once
// The hardcopy state (HardcopyState): which driver is selected, the hardcopy being written, its
// output file and a pending print command, and the printer, plotter and HP-GL/2 printer types.
// Process-wide, for the life of the process.
//
// Some words of the hardcopy state live in the graphics layer, which reads them while it draws:
// HardcopyOpen is graphicsState().hardcopyOpen, the option words (HardcopyOptions) are
// hardcopyOptions() (toolkit/graphics/hardcopy_option_words.h), and the device information words
// of the hardcopy device, DriverCapabilities among them, are graphicsState().hardcopyInfo;
// PrinterAvailable is printImagePage().printerAvailable (toolkit/graphics/printer_context.h).
// DeviceRequest is deviceParams() (RequestText is its text); the request words that only the
// drivers share (PageAspect, PenX, PenY, ScaleX, ScaleY) are here.

#include "base/fixed_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

// The document title of a printed or metafile hardcopy that is given none.
inline constexpr std::string_view kUntitledHardcopy = "Strandoveil graphic";

// Device codes of the drivers (driver_table.h).
inline constexpr int kHpglDevice = 1;
inline constexpr int kPostScriptDevice = 2;
inline constexpr int kSvgDevice = 3;
inline constexpr int kPrinterFileDevice = 4;
inline constexpr int kBitImageDevice = 6;
inline constexpr int kDxfDevice = 8;
inline constexpr int kCgmDevice = 9;
inline constexpr int kPrinterDevice = 10;
inline constexpr int kMetafileDevice = 11;
inline constexpr int kHpgl2Device = 12;
inline constexpr int kLastDeviceCode = 12;

// The opcodes of the line join and cap (options 10 and 11).
inline constexpr int kLineJoinOpcode = 36;
inline constexpr int kLineCapOpcode = 37;

// Count of opcode 1 asking a driver for its device code only (the probe).
inline constexpr int kProbeCount = -999;
// Code of opcode 1 from the state reset that keeps the hardcopy settings.
inline constexpr int kKeepSettingsCode = -998;
// PenX, PenY when no pen position is known.
inline constexpr float kNoPenPosition = -9999.0f;

// The printer (printer-file driver), plotter (HP-GL driver) and HP-GL/2 printer types, with what
// the printer type's descriptor and family give (device_types.h).
struct DeviceTypes {
  std::int32_t printerType = 0;  // 2..38
  std::int32_t plotterType = 0;  // 1..10
  std::int32_t hpgl2Type = 0;    // 1..5
  bool printerGiven = false;     // given explicitly (settings file or dialog)
  bool plotterGiven = false;
  bool hpgl2Given = false;
  std::int32_t family = 0;        // 1..12 (11 and 12 kept as 7 and 8 once their resolutions are set)
  std::int32_t planes = 0;        // colour planes, 1 or 3
  std::int32_t colourKind = 0;    // 0 monochrome, 1 additive, 2 subtractive
  std::int32_t option24Limit = 0;
  std::array<std::int32_t, 4> resolutions{};  // dots per inch; resolution number 1 first
  std::int32_t resolutionCount = 0;
  std::int32_t familyWord1 = 0;   // for the printer-file driver: 8, 24 or 1
  std::int32_t familyWord2 = 0;   // 23, 22, 29 or 24 for families 1..5
  std::int32_t resolution = 0;    // the printer-file driver's current resolution number (option 13)
};

struct HardcopyState {
  std::int32_t DeviceCode = kPrinterDevice;  // the selected driver (IGrDriverSelect)
  std::int32_t DriverCode = 0;               // the driver fully selected last; 0 none yet
  std::string DefaultFileName;               // the driver's default output file (full, never cut)
  FixedText<200> Title;                      // document title of the current hardcopy
  std::string PrintCommand;                  // pending print command; empty when none
  std::string SpoolFileName;                 // output of a hardcopy with a print command; made at first use
  std::string OutputFileName;                // the output file of the hardcopy being started (full, never cut)
  std::int32_t PrintCommandAllowed = 0;      // 1: the driver's output may go through a print command
  std::int32_t PaperLongSide = 0;            // the printer's paper, points
  std::int32_t PaperShortSide = 0;
  std::int32_t PenCount = 0;                 // pens of the plotter or HP-GL/2 printer type (info code 7)
  bool PageDirty = false;                    // something was drawn on the current page

  // Request words the drivers share.
  float PageAspect = 1.0f;  // page width over height in drawing orientation (YYPageAspect)
  float PenX = kNoPenPosition, PenY = kNoPenPosition;
  float ScaleX = 0.0f, ScaleY = 0.0f;  // the driver's output units per device unit

  DeviceTypes types;
};

HardcopyState& hardcopyState();

}  // namespace orva
