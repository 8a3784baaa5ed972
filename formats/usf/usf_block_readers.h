#pragma once
// The readers of the data blocks of a USF file, one per family of data types. Each reads the block
// that follows a sounding header (UsfReadSounding has filled the sounding's header fields and
// per-sweep arrays), from its column line to the line that ends it, into the sounding's data
// arrays, counting every line read in lineCounter. cancel is set on entry and cleared when the
// block was read to its end; after a stop the sounding keeps what was read, and the message said
// why (through UsfLineError at the line).
//
// Every reader puts in a decimal point before it reads a value ("100" reads 100), and stops the
// sounding at a word that is no number ("Error reading data value: " + the word).

#include "data/sounding_record.h"
#include "formats/usf/usf_read_channel.h"

#include <string_view>

namespace orva {

// DC resistivity and IP: every data type no other reader takes. A point count of 0 is accepted.
// "MN" outside a Schlumberger array is reported and ignored; a Schlumberger block without MN gets
// MN = AB/2 / 10.
void UsfReadDC(SoundingData& sounding, UsfReadChannel& channel, int& lineCounter, bool& cancel);

// EM conductivity (HMD column 1, VMD column 2).
void UsfReadEMS(SoundingData& sounding, UsfReadChannel& channel, int& lineCounter, bool& cancel);

// Frequency EM: in-phase and quadrature; the abscissae the file does not give are the header's
// frequency, spacing and height, which become the run's last FEM geometry (StateCommon) on entry.
void UsfReadFEM(SoundingData& sounding, UsfReadChannel& channel, int& lineCounter, bool& cancel);

// The MT rotations: the curve the import keeps.
inline constexpr int kUsfRotationXY = 1;
inline constexpr int kUsfRotationYX = 2;
inline constexpr int kUsfRotationInvariant = 3;

// MT and CSMT: the curve of the rotation (1 xy, 2 yx, anything else the invariant) as apparent
// resistivity and phase; the name gains "XY", "YX" or "Inv" where it fits, and the mode text
// becomes "Z-xy", "Z-yx" or "Z-Invariant". A mean phase below 0 puts 180 degrees on every phase.
// When the file's channel takes the curves of the blocks (UsfFileState::mtCurveHeldTaken), a block
// without the rotation's curve takes the first it holds (xy, yx, invariant), which it tells as an
// answer taken (toolkit/core/unattended_dialogs.h).
void UsfReadMT(SoundingData& sounding, UsfReadChannel& channel, int& lineCounter, int rotation, bool& cancel);

// Circular-loop Hz: amplitude and phase by frequency.
void UsfReadClHz(SoundingData& sounding, UsfReadChannel& channel, int& lineCounter, bool& cancel);

// Land TEM (the six land types): gate times in seconds to milliseconds after the sweep's ramp and
// delay, voltages by the unit factor, absolute error bars to percent. A sweep section
// ("SWEEP_NUMBER") before a sweep's first point gives its transmitter values; the block ends at its
// end line even when sweeps are missing (reported; those sweeps get no points). One line too many
// is reported ("Attempt to read beyond allocated data") and the block is read past to its end, the
// points kept. A zero voltage gets error bar 0 and stays out of the percentage rule (reported once).
void UsfReadTEM(SoundingData& sounding, UsfReadChannel& channel, int& lineCounter, bool& cancel);

// The reader of a data type: the three coil types FEM, "EM Conductivity Data" EMS, MT and CSMT MT,
// "Circular Loop Hz    " circular-loop Hz, the six land TEM types TEM, any other type (the marine
// types and unknown type words among them) DC.
enum class UsfBlockReaderKind { kFEM, kEMS, kMT, kClHz, kTEM, kDC };
UsfBlockReaderKind usfBlockReaderOf(std::string_view dataType);

// The block by the reader of the sounding's data type (MT with the rotation).
void UsfReadBlock(SoundingData& sounding, UsfReadChannel& channel, int& lineCounter, int rotation, bool& cancel);

// How a sweep section ended.
enum class UsfSweepSectionEnd {
  kEnd,       // its end line
  kDataLine,  // a data line, left in the line for the caller (the section had no end line)
  kStop,      // the end of the file ("end of file while trying to read line"), a failed read or a split value
};

// Reads the keyword lines of one sweep section into sweep's entries of the per-sweep arrays.
UsfSweepSectionEnd UsfReadSweepSection(SoundingData& sounding, UsfReadChannel& channel, int sweep, UsfLine& line,
                                       int& lineCounter);

}  // namespace orva
