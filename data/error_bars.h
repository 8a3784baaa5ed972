#pragma once
// Whether a sounding's error bars can weight its misfit. Only the points in use count: a masked
// point is not fitted, so its error bar (often 0, as for a gate of no voltage) does not matter, and
// neither does a value the sounding does not have (the no-value, such as the missing mode of a
// conductivity meter).

#include "data/sounding_record.h"

#include <string>

namespace orva {

// Every error bar of the points in use above 0 (or no values at all): the misfit may be weighted
// by them.
bool errorBarsUsable(const SoundingData& s);

// The points in use whose error bar of some value in use is 0 or less, and the points in use.
struct ErrorBarGaps {
  int points = 0;
  int usedPoints = 0;
  bool anyErrorBar = false;  // some value in use has an error bar above 0
};
ErrorBarGaps errorBarGapsOf(const SoundingData& s);

// What an import tells when a sounding carries error bars but some points in use have none, so
// that Use Error Bars stays off: the sounding's name, how many of its points in use, and why.
// Empty when every point in use has its error bar, or none has any (a sounding without errors)
// unless errorsGiven: the user gave the errors (an error column of a column file, or Use Error
// Bars on before the data were edited), so a sounding whose every point lacks one is told too.
std::string errorBarGapNote(const SoundingData& s, bool errorsGiven = false);

// Whether component c keeps its error bars (UVOLTS) as a percent of the datum: its log flag on, or
// log flags that do not cover every component (none at all: every component on a log scale). On a
// linear scale they are kept in the data's unit.
bool errorsKeptInPercent(const SoundingData& s, int c);

// Error bar (i, c) as a percent of its datum, from the unit the sounding keeps it in; 0 (no error
// bar) where UVOLTS does not reach (i, c), or a datum of 0 or no value gives a percent no meaning.
float errorBarPercent(const SoundingData& s, int i, int c);

// The rule every way in of error bars applies to Use Error Bars (WeightMisfit): it stays on only
// while every point in use has its error bar, and is never turned on. The note to tell
// (errorBarGapNote, the errors given) when the rule turned it off; empty otherwise.
std::string applyErrorBarRule(SoundingRecord& s);

}  // namespace orva
