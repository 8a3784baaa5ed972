#pragma once
// A calibration file of fixed-length binary records turned into text (a utility no command
// reaches): each record of eight little-endian 4-byte integers c1 .. c8 (32 bytes) becomes one line
// of four differences, c2 - c1, c3 - c4, c5 - c6 and c7 - c8 (the first pair in the opposite
// order), each formed in integer arithmetic, then taken to single precision and written with one
// decimal, separated by one blank ("5.0 5.0 0.0 -7.0"). Reading stops at the first record that is
// not whole, or after record 100000. The text file is written through a work file that replaces
// the old one only when complete; an input that cannot be opened, or an output that cannot be made,
// is "CANNOT OPEN FILE: " + its name, and nothing is written.

#include <string_view>

namespace orva {

// The names are the caller's (the instrument's tools call them "efmal_E_calib_generic" and
// "outfile"), so that no file is replaced without being named.
void DumpCalibFile(std::string_view input, std::string_view output);

}  // namespace orva
