#pragma once
// The toolkit's start-up state: what WStartUp finds out and sets once per process, and what the
// other toolkit parts read afterwards.

#include <cstdint>
#include <string>
#include <vector>

namespace orva {

// Texts of file and folder names the toolkit keeps are at most this long.
inline constexpr std::size_t kPathTextWidth = 260;

struct ToolkitState {
  bool started = false;  // set by the first WStartUp; later calls do nothing

  // Screen (YYScreenCaps).
  int screenWidth = 0;         // pixels
  int screenHeight = 0;        // pixels
  int pixelsPerInch = 0;       // horizontal
  int colourCount = 0;         // 2^(bits per pixel), bits capped at 24
  int defaultPaletteSize = 0;  // 2, 8, 16 or 256 by the colour count
  int capabilities = 0;        // its two low bits are reported by WScreenQuery
  int screenWord22 = 0;        // reported by IOsInfo codes 22 and 23
  int screenWord23 = 0;
  int ntFamily = 0;            // 1: the system is of the NT family
  int osMajorVersion = 0;
  int osMinorVersion = 0;

  char pathSeparator = '/';
  char decimalCharacter = '.';             // first character of the user locale's separator
  bool conversionsUseLocaleDecimal = false;  // number-to-text writes the decimal character
  std::string homeDirectory;               // ends with the separator when taken from QELVAR
  int generalFileNumber = 40;              // unit of the toolkit's text files
  int plotInputFileNumber = 42;            // unit of the plot-file reader
  std::string charsetDirectory;            // ends with the separator when not blank
  std::string charsetFile = "standard.chr";
  int printerType = 0;                     // key PRINTER, for the hardcopy device selections
  int plotterType = 0;                     // key PLOTTER
  int hpgl2Type = 0;                       // key HPGL2
  std::string temporaryDirectory;          // ends with the separator
  std::string temporaryDumpFile;           // "jqzNN  .dmp" in the temporary directory
  std::string windowDumpFileName;          // set once window-image printing is set up
  std::string hardcopyFileName;            // set by the hardcopy routines

  bool commandWordsCached = false;
  std::vector<std::string> commandWords;   // word 0 the program, then the arguments

  int beepOnInvalidInput = 1;              // YYBeepSet
  int localeDecimalInFields = 0;           // YYLocaleDecimalSet: numeric fields take the locale's

  // Start values that the dialog, graphics and hardcopy parts read.
  int undefinedInteger = -999;             // returned for an empty integer field
  float undefinedReal = -999.0F;           // for an empty real field
  double undefinedDouble = -999.0;         // for an empty double field
  float drawingAspectRatio = 1.32F;        // width over height of the drawing surface
  int bitmapLimit = 50;                    // highest memory-bitmap number accepted
  int windowTextAttributes[5] = {-1, -1, -1, -1, -1};

  // Graphics: while fontNameForInfo is not blank, WInfoFilename code 9 reports it; else "H".
  std::string fontNameForInfo;
};

ToolkitState& toolkitState();

// The decimal point of the numeric fields and their editors: the locale's character while the
// fields take it (localeDecimalInFields), else ".".
inline char numericFieldDecimal() {
  const ToolkitState& state = toolkitState();
  return state.localeDecimalInFields != 0 ? state.decimalCharacter : '.';
}

}  // namespace orva
