#pragma once
// The vocabulary of the Universal Sounding Format (USF), the program's own text format for one
// sounding or a whole database of every method: the fixed table of 80 keywords, the type words of
// ARRAY and the unit words of VOLTAGE_UNITS. Constant data, shared by the readers and the writers;
// everything is compared case-sensitively, as written here.
//
// A file is a signature line, a main header ("//KEYWORD: value" lines up to "//END") and the
// soundings, each a sounding header ("/KEYWORD: value" lines up to "/END") and a data block (a
// column line, one line per data point, "/END").

#include "base/fixed_text.h"

#include <array>
#include <string_view>

namespace orva {

// The keywords by their number in the table (1..80). Entries 1 to 5 are the segmented-source and
// marine words, 6 to 38 mostly column words, 39 to 80 mostly header words.
enum class UsfKeyword : int {
  TX_CORNER = 1, TX_DEPTH, ON_AND_OFF_TIME /* ON&OFF_TIME */, SEA_RESISTIVITY, SEA_DEPTH,
  STATIC, WIDTH, VZ, VY, VX, VOLTAGE, VMD, TIME, THICKNESS, RHOYX, RHOXY, RHOINV, RESPONSE, RESISTIVITY,
  RESISTANCE, QUADRATURE, PHASEYX, PHASEXY, PHASEINV, PHASE, PFE, NORTHING, MN, MASK, INPHASE, INDEX, HMD,
  ERROR_BAR, ELEVATION, EASTING, CONDUCTIVITY, CHARGEABILITY, AMPLITUDE, Z_DIRECTION, WINDOW,
  VOLTAGE_UNITS, TX_REMOTE_LOCATION, TX_ELECTRODES, TIME_DELAY, SWEEPS, SWEEP_NUMBER, SPACING,
  SOUNDING_NAME, SOUNDINGS, SOUNDING_NUMBER, RX_REMOTE_LOCATION, RX_FRONT_GATE, RAMP_TIME, PROFILE, POINTS,
  OFFSET, NO_TX_CORNERS, NOTCH, MODE, LOW_PASS, LOOP_TURNS, LOOP_SIZE, LOCATION, LENGTH_UNITS, INSTRUMENT,
  HIGH_PASS, HEIGHT, FREQUENCY, END, DUMMY, DIPOLE_LENGTH, DEPTH, DAYTIME, DATE, DATA_TYPE, CURRENT,
  COIL_SIZE, COIL_LOCATION, AZIMUTH, ARRAY,
};

inline constexpr int kUsfKeywordCount = 80;
inline constexpr int kUsfKeywordWidth = 20;  // each entry is a blank-padded word of 20 characters

// The words of the table, in its order (without their padding).
inline constexpr std::array<std::string_view, kUsfKeywordCount> kUsfKeywords = {
    "TX_CORNER", "TX_DEPTH", "ON&OFF_TIME", "SEA_RESISTIVITY", "SEA_DEPTH", "STATIC", "WIDTH", "VZ", "VY", "VX",
    "VOLTAGE", "VMD", "TIME", "THICKNESS", "RHOYX", "RHOXY", "RHOINV", "RESPONSE", "RESISTIVITY", "RESISTANCE",
    "QUADRATURE", "PHASEYX", "PHASEXY", "PHASEINV", "PHASE", "PFE", "NORTHING", "MN", "MASK", "INPHASE", "INDEX",
    "HMD", "ERROR_BAR", "ELEVATION", "EASTING", "CONDUCTIVITY", "CHARGEABILITY", "AMPLITUDE", "Z_DIRECTION",
    "WINDOW", "VOLTAGE_UNITS", "TX_REMOTE_LOCATION", "TX_ELECTRODES", "TIME_DELAY", "SWEEPS", "SWEEP_NUMBER",
    "SPACING", "SOUNDING_NAME", "SOUNDINGS", "SOUNDING_NUMBER", "RX_REMOTE_LOCATION", "RX_FRONT_GATE",
    "RAMP_TIME", "PROFILE", "POINTS", "OFFSET", "NO_TX_CORNERS", "NOTCH", "MODE", "LOW_PASS", "LOOP_TURNS",
    "LOOP_SIZE", "LOCATION", "LENGTH_UNITS", "INSTRUMENT", "HIGH_PASS", "HEIGHT", "FREQUENCY", "END", "DUMMY",
    "DIPOLE_LENGTH", "DEPTH", "DAYTIME", "DATE", "DATA_TYPE", "CURRENT", "COIL_SIZE", "COIL_LOCATION", "AZIMUTH",
    "ARRAY"};

// The keyword's text as the readers search for it and the writers write it.
constexpr std::string_view usfKeyword(UsfKeyword keyword) {
  return kUsfKeywords[static_cast<std::size_t>(static_cast<int>(keyword) - 1)];
}

// The first line of every file contains this text.
inline constexpr std::string_view kUsfSignature = "//USF: Universal Sounding Format";

using UsfTypeWord = FixedText<20>;  // the value of ARRAY, cut to 20 characters

// One type word of ARRAY and the DataTypeName it gives.
struct UsfTypeWordEntry {
  std::string_view word;      // as written, compared as a whole 20-character field
  std::string_view dataType;  // the DataTypeName
  bool closedSource;          // the segmented source's corners form a closed loop
};

// The entry of a type word; nullptr for a word that is not in the table (it stays the type as
// written, and its data block is read as DC resistivity data).
const UsfTypeWordEntry* usfTypeWordEntry(const UsfTypeWord& word);

// The type words that the header readers treat apart.
inline constexpr std::string_view kUsfCentralLoopWord = "CENTRAL LOOP TEM";
inline constexpr std::string_view kUsfFixedLoopWord = "FIXED LOOP TEM";

using UsfUnitWord = FixedText<10>;  // the value of VOLTAGE_UNITS

// The data unit text of a unit word; false for a word not in the table, which gives "(nV/A-m^2)".
bool usfDataUnitOfWord(const UsfUnitWord& word, Text10& dataUnit);

// The length unit of a LENGTH_UNITS value: "(feet)" for FEET, "(m)" for anything else.
Text10 usfLengthUnitOfWord(std::string_view word);

}  // namespace orva
