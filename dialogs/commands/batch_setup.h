#pragma once
// The set-up of a batch run: which soundings each calculation takes (BatchRunOptions) and the
// per-sounding batch flags and group numbers (BatchSubmitFlags).

#include "data/record_list.h"
#include "data/sounding_record.h"

#include <array>
#include <string_view>

namespace orva {

// The choices of the four batch run options ("Batch Forward=", ...), 1..5.
inline constexpr std::array<std::string_view, 5> kBatchChoiceTexts = {
    "No Soundings", "All Soundings", "All Soundings not calculated", "All Flagged Soundings",
    "Flagged Sndgs not calculated"};

// Whether a sounding takes a step under a choice: flagged its batch flag of the step, computed it
// already has the step's result. A choice outside 1..5 takes none.
bool batchChoiceTakes(int choice, bool flagged, bool computed);

// Dialog 196 "Batch Run Options": the four choices (each outside 1..5 shown as "No Soundings"). OK
// stores them and clears the cancel flag; Cancel sets it and stores nothing.
void BatchRunOptions(int& forward, int& inverse, int& equivalence, int& smooth, bool& cancel);

// The flags grid holds one row a sounding, at most this many.
inline constexpr int kBatchGridRows = 5000;
inline constexpr std::string_view kTooManySoundingsForGrid = "Too many soundings for the grid (at most 5000)";

// Dialog 180 "Batch Submit Flags" over soundings 1..count (and their twins): the five flags and
// the group number of each. "Column Off", "Column On" and "Toggle Column" set the flag column of the
// current cell from the current row down. OK stores every row's flags and group (a group outside
// 0..10 or read empty keeps the stored one) and clears the cancel flag; Cancel stores nothing.
// More soundings than the grid holds are refused with the message above, cancel set.
void BatchSubmitFlags(RecordList<SoundingRecord>& soundings, const RecordList<SmoothTwin>& twins, int count,
                      bool& cancel);

}  // namespace orva
