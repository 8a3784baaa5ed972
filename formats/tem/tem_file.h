#pragma once
// The fixed-column ASCII TEM data file (.TEM): one land TEM sounding of the fixed, central or
// coincident loop kind with up to three sweeps and 90 time gates. The writer writes the standard
// form; the reader also takes the three tagged forms (a first line holding "DWELK", "MOLVERT" or
// "BRASK-Z", in that order of precedence).
//
// Record fields the file carries: the two per-sweep codes are SweepWork1 and SweepWork2, the
// first sweep line's first flag is AuxFlag4 (a loop TEM sounding has no other use for it), the
// receiver-filter switch AuxFlag9 is set for the "GEON" instrument. The first line's four-letter
// instrument code sets the system name: "GEON" "Geonics" (and the data unit "(nV/m^2)"), "PHOE"
// "Phoenix", "CRON" "Crone", "SIRO" "Sirotem MK-3", "ZONG" "Zonge GDP-16", "LOTM" "Lotem", "BISN"
// "Bison"; the tagged forms "Geonics", "Sirotem MK-2" or "Sirotem MK-3", "Zonge GDP-16". The code
// itself is held for the writer, so a file written after a read names the same instrument.
//
// The reader reads into a copy: the sounding takes the file's values only when the whole file was
// read and held at least one gate. Every failure leaves it as it was, after one message:
// "FILE NOT FOUND: ", "CANNOT OPEN FILE: " (with what the name names when it is no file: a named
// pipe, a device, a folder), "READ ERROR AT LINE " + I5 + ": " + name,
// "PREMATURE END OF FILE AT LINE;" + I5 + ": " + name, "No data found in file: " + name.
// The gates' error column is in percent, as the sounding holds its TEM errors, both ways; it is
// written only while Use Error Bars is on. A file whose gates carry errors but not every one
// reads with Use Error Bars off, and says so.
// Fields without a decimal point read as written (no implied decimals). An unknown instrument code
// warns ("FILE MAY NOT BE BRASK COMPATIBLE"); a blank one, as the writer writes before any file was
// read, does not.

#include "data/sounding_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kTemFileGates = 90;  // gates a file holds at most
inline constexpr int kTemFileSweeps = 3;
inline constexpr std::string_view kTemFileFilter = "BRASK ASCII TEM Data File|*.TEM;*.tem|";
inline constexpr std::string_view kTemFileTitle = "BRASK ASCII TEM Data File";

// The values held from the last file read to the next file written (empty before any read).
struct TemFileCodes {
  std::string instrument;  // four characters of the first line
  std::string loop;        // four characters of the first line
  std::string text1;       // the header texts of line 4 (30 characters each)
  std::string text2;
  bool sweepFlag2 = false;  // the second flag of the first sweep line
};

// The held values of this run of the program.
TemFileCodes& temFileCodes();

// Reads (write false) or writes (write true) the file at path; a blank path asks for it in the
// file dialog. status is true on return unless a read reached the data lines and was accepted, or
// the file was written. Writing over an existing file asks "File <name> exists. Overwrite?"; No
// offers the save dialog. The writer changes nothing in the
// sounding (the sweep codes are brought into 37..58 in the written copy only).
void AscioTEM(SoundingRecord& sounding, std::string_view path, bool write, bool& status);

// The lines of the standard form for the sounding with the held codes (for the writer and tests).
std::vector<std::string> temFileLines(const SoundingRecord& sounding, const TemFileCodes& codes);

}  // namespace orva
