#pragma once
// Small option dialogs over settings or the caller's values: the XYZ model export's layout, the
// Schlumberger segment shifts, the abscissae of generated data, the run-on waveform and the plot
// colours. Each answers through the cancel flag: OK clears it and stores the choices, Cancel sets
// it and stores nothing. (The Save Changes question is ConfirmSaveChanges, dialogs/save_changes_prompt.h.)

#include "data/sounding_record.h"

#include <span>
#include <string_view>

namespace orva {

// Dialog 197 "Model  XYZ Export Parameters": "IXYZFormat=" (1 the program's own layout, 2 the
// third-party XYZ layout), "IThkDpthElev=" (1..5), the line choice (StateCommon::XyzLineChoice,
// 1..4), "CSV Output=", "XYZ Surface=", "Lat/Long Output=" and the maximum depth
// (StateCommon::XyzMaxDepth, 0 all). Stored choices out of range open on the first button. The
// cancel flag is set until OK.
void ModelXyzExportParams(bool& cancel);

// Dialog 201 "Shift Data Options": the segment-shift mode (1..3) and target (1..2) of a
// Schlumberger sounding (a mode out of range opens as 1, a target as 2). Any other sounding is left
// alone, and so is the cancel flag.
void ShiftDataOptions(SoundingData& sounding, bool& cancel);

// Dialog 221 "Data Generation Parameters": count values from first, by increment, or log spaced
// from first to last. Without log spacing the last value shown follows the count, the first value
// and the increment, (count - 1) increment + first.
void DataGenParams(float& first, float& last, float& increment, int& count, bool& logSpacing, bool& cancel);

// Dialog 242 "Runon Parameters": the waveform (1 square wave, 2 on/off, 3 reversing on/off), the
// number of cycles, the on and off times (the off time greyed for the square wave) and the run-on
// switch.
void RunonParams(int& waveform, int& cycles, float& onTime, float& offTime, bool& useRunon, bool& cancel);

// Dialog 253 "Plot Colors": the colours 0..15 of "KGRID=", "KBEST=", "KEQUV=", "KSMOO=", "KPLIN=",
// "KSOUN=" and the six "KCALC=" (a stored colour out of range opens as "Black").
void PlotColorsDialog(bool& cancel);

// The 16 colour names, colour k at position k (0..15).
std::span<const std::string_view> plotColourNames();

}  // namespace orva
