#pragma once
// The New Sounding Parameters dialogs: what a sounding is before its data are typed or read (the
// DataTypeName, the length and data units, and the geometry its method needs in the header). Each
// preselects its choices from the SoundingData it is given, which still holds the previous working
// sounding's values, and on OK writes the choices into it; Cancel sets the cancel flag, and the
// caller abandons the command.
//
// DC, IP and TEM are modal: OK writes and clears the cancel flag. The others run on their own event
// loop so that values are checked while the dialog stays open: OK writes the choices first and then
// checks them, each failed check telling its message (a library message) and the dialog staying
// with what was typed; choices written on such an OK stay written. Length units are preselected as
// feet when the sounding's unit is feet in any spelling (lengthUnitIsFeet), else metres, and written
// as "(meters)  " or "(feet)    ".

#include "data/sounding_record.h"

#include <string_view>

namespace orva {

// Dialog 103: the eight DC arrays (an unknown name opens on "Wenner Array"), the length unit and the
// voltage-and-current flag. With lockDataKind (the importers) the kind of data is shown greyed and
// kept.
void NewSoundingDC(SoundingData& sounding, bool lockDataKind, bool& cancel);
// Whether the name is one of the eight arrays dialog 103 offers.
bool isNewSoundingDcArray(std::string_view dataType);
// Dialog 143: the five surface arrays, the IP unit, the length unit and the kind of data; ipData
// tells whether the kind chosen carries IP values.
void NewSoundingIP(SoundingData& sounding, bool& ipData, bool& cancel);
// Dialog 128: the coil configuration, the kind of sounding with the two quantities it keeps fixed
// (StateCommon's LastFemFrequency, LastFemSpacing, LastFemHeight), the data unit (also stored as
// "IPctPpmUnit=") and the length unit. With lockDataKind (the importers) an instrument-height
// sounding cannot be chosen.
void NewSoundingFEM(SoundingData& sounding, bool lockDataKind, bool& cancel);
// Dialog 163: the land TEM configuration (an unknown name opens on "Fixed Loop TEM Data"), the
// voltage unit, the time unit (SettingsCommon::TemTimeUnit), the instrument and the length unit.
// askForSweeps (File > New) shows the sweep count and fixes the time unit to mSec; without it (the
// XYZ importers) the sweep count is hidden and the time unit chosen. "Segmented Wire LOTEM" always
// leaves with one sweep.
void NewSoundingTEM(SoundingData& sounding, bool askForSweeps, bool& cancel);
// Dialog 271: vertical magnetic-field TEM, the transmitter (end points, or centre and widths when
// the sounding's centre-and-width flag is set), the receiver, the source waveform and the field
// unit. The sweep count becomes 1; OK sets the receiver depth to 0.
void NewSoundingHField(SoundingData& sounding, bool& cancel);
// Dialog 232: the circular loop's receiver offset and diameter, both positive.
void NewSoundingLoop(SoundingData& sounding, bool& cancel);
// Dialog 202: marine TEM, temporal or spacing sounding with the time or offset kept fixed
// (StateCommon's LastMarineTime, LastFemSpacing), the sea, the transmitter and receiver depths.
void NewSoundingMarineTEM(SoundingData& sounding, bool& cancel);
// Dialog 237: marine frequency-domain CSEM (a spacing sounding), the sea and the frequency. The
// frequency typed is kept: as StateCommon::LastFemFrequency and as every point's frequency of a
// sounding that has points. A sounding of another type before it takes the source the marine FEM
// forward assumes, which no dialog asks for: a dipole of length 1 and a source depth of 0 (not in
// the sea, so 1 m above the sea floor, forward/calc_mfem.h); a marine FEM sounding keeps its own.
void NewSoundingMarineFEM(SoundingData& sounding, bool& cancel);
// Dialog 257: MT or CSMT; the transmitter wire is read back for CSMT only.
void NewSoundingMT(SoundingData& sounding, bool& cancel);
// Dialog 264: surface-to-borehole TEM, the transmitter wire, the receiver in the borehole (its depth
// not 0) and the source waveform.
void NewSoundingSBTEM(SoundingData& sounding, bool& cancel);

// The transmitter centre-and-width flag of magnetic-field TEM soundings: the four transmitter words
// are a centre and two widths instead of two end points.
bool txCentreAndWidth(const SoundingData& sounding);

}  // namespace orva
