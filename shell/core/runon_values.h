#pragma once
// The five run-on words of a sounding as Edit > Runon Parameters hands them to its dialog and back:
// the waveform kind (1 square wave with reversing polarity, 2 on/off with single polarity, 3
// reversing on/off), the number of cycles to consider, the current on and off times (s) and the
// use-runon-calculations switch.

#include "data/sounding_record.h"

namespace orva {

struct RunonValues {
  int waveform = 0;
  int cycles = 0;
  float onTime = 0.0f;
  float offTime = 0.0f;
  bool useRunon = false;
  friend bool operator==(const RunonValues&, const RunonValues&) = default;
};

// The sounding's run-on words (WaveformKind, NumPeriods, OnTime, OffTime, WaveformPresent).
RunonValues runonValuesOf(const SoundingData& data);

// Gives the sounding the run-on words; true when any of them changed.
bool giveRunonValues(SoundingData& data, const RunonValues& values);

}  // namespace orva
