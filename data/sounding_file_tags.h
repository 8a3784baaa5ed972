#pragma once
// The record tags of a sounding image (a ".OVR" file, or one sounding in a database file): one
// table for the writer and the reader, in the order the writer writes the records, then the tags
// of older files that only the reader knows. Each constant is named after its tag, "%" written
// "_"; the tags are 8 characters, their blanks included. The image ends with kEndTag
// (sounding_file_types.h).

#include <string_view>

namespace orva::ovr {

// The fixed records: heads, switches, inversion controls and frames.
inline constexpr std::string_view DATAHEAD = "DATAHEAD";
inline constexpr std::string_view LAYRHEAD = "LAYRHEAD";
inline constexpr std::string_view SMOOHEAD = "SMOOHEAD";
inline constexpr std::string_view MODLHEAD = "MODLHEAD";
inline constexpr std::string_view SMOOMODL = "SMOOMODL";
inline constexpr std::string_view MODONDAT = "MODONDAT";
inline constexpr std::string_view INVRTPAR = "INVRTPAR";
inline constexpr std::string_view DATAAXS1 = "DATAAXS1";
inline constexpr std::string_view DATAAXS2 = "DATAAXS2";
inline constexpr std::string_view MODLAXS1 = "MODLAXS1";
inline constexpr std::string_view MODLAXS2 = "MODLAXS2";

// The sounding's data arrays.
inline constexpr std::string_view LOGDAT = "LOGDAT  ";
inline constexpr std::string_view KCALC = "KCALC   ";
inline constexpr std::string_view NSET = "NSET    ";
inline constexpr std::string_view AMPS = "AMPS    ";
inline constexpr std::string_view NTURNS = "NTURNS  ";
inline constexpr std::string_view RAMP = "RAMP    ";
inline constexpr std::string_view FREQ = "FREQ    ";
inline constexpr std::string_view AREA = "AREA    ";
inline constexpr std::string_view TSHIFT = "TSHIFT  ";
inline constexpr std::string_view TIME = "TIME    ";
inline constexpr std::string_view VOLTS = "VOLTS   ";
inline constexpr std::string_view VOLTAGE = "VOLTAGE ";
inline constexpr std::string_view CURRENT = "CURRENT ";
inline constexpr std::string_view SHIFTS = "SHIFTS  ";
inline constexpr std::string_view LMASK = "LMASK   ";
inline constexpr std::string_view UVOLTS = "UVOLTS  ";
inline constexpr std::string_view TSYSTEM = "TSYSTEM ";
inline constexpr std::string_view SYSTEM = "SYSTEM  ";
inline constexpr std::string_view TSYSTEMH = "TSYSTEMH";
inline constexpr std::string_view SYSTEMH = "SYSTEMH ";

// The layered model's response, parameters and results ("S%").
inline constexpr std::string_view S_SVOLT = "S%SVOLT ";
inline constexpr std::string_view S_M_PAR = "S%M%PAR ";
inline constexpr std::string_view S_M_PARU = "S%M%PARU";
inline constexpr std::string_view S_M_PARD = "S%M%PARD";
inline constexpr std::string_view S_M_LMTP = "S%M%LMTP";
inline constexpr std::string_view S_M_LFIX = "S%M%LFIX";
inline constexpr std::string_view S_RESOLV = "S%RESOLV";
inline constexpr std::string_view S_EQUIVA = "S%EQUIVA";
inline constexpr std::string_view S_ECURVE = "S%ECURVE";
inline constexpr std::string_view S_PARMIN = "S%PARMIN";
inline constexpr std::string_view S_PARMAX = "S%PARMAX";
inline constexpr std::string_view S_ERER = "S%ERER  ";
inline constexpr std::string_view S_ZNMIN = "S%ZNMIN ";
inline constexpr std::string_view S_ZNMAX = "S%ZNMAX ";

// The smooth model of the twin ("SM%"); it has no curves.
inline constexpr std::string_view SM_SVOLT = "SM%SVOLT";
inline constexpr std::string_view SM_M_PAR = "SM%M%PAR";
inline constexpr std::string_view SM_M_PRU = "SM%M%PRU";
inline constexpr std::string_view SM_M_PRD = "SM%M%PRD";
inline constexpr std::string_view SM_M_LMT = "SM%M%LMT";
inline constexpr std::string_view SM_M_LFX = "SM%M%LFX";
inline constexpr std::string_view SM_RESLV = "SM%RESLV";
inline constexpr std::string_view SM_EQUVA = "SM%EQUVA";
inline constexpr std::string_view SM_PARMN = "SM%PARMN";
inline constexpr std::string_view SM_PARMX = "SM%PARMX";
inline constexpr std::string_view SM_ERER = "SM%ERER ";
inline constexpr std::string_view SM_ZNMIN = "SM%ZNMIN";
inline constexpr std::string_view SM_ZNMAX = "SM%ZNMAX";

// The source corners of a segmented wire.
inline constexpr std::string_view ECORNER = "ECORNER ";
inline constexpr std::string_view NCORNER = "NCORNER ";

// Older files: single-frame axes records, and a first record in place of the magic word.
inline constexpr std::string_view DATAAXES = "DATAAXES";
inline constexpr std::string_view MODLAXES = "MODLAXES";
inline constexpr std::string_view MAINHEAD = "MAINHEAD";

}  // namespace orva::ovr
