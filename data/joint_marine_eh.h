#pragma once
// The joint marine E/H sounding: an inline electric-field and a crossline magnetic-field marine TEM
// sounding of the database joined into one two-component sounding, so that both fields are fitted
// with one layered model. The choice of the two soundings and of the model is made by the caller
// (the selection dialog, dialogs/commands/select_joint_eh.h); this routine checks and joins.

#include "data/model_record.h"
#include "data/sounding_database.h"
#include "data/sounding_record.h"

#include <string_view>

namespace orva {

// Where the joint sounding's model comes from.
inline constexpr int kModelFromE = 1;
inline constexpr int kModelFromH = 2;
inline constexpr int kModelFromClipboard = 3;
inline constexpr int kDefaultModel = 4;

struct JointEHChoices {
  int eSounding = 0;  // database position of the inline E sounding
  int hSounding = 0;  // of the crossline H sounding
  int modelChoice = 0;  // kModelFromE .. kDefaultModel; any other value the default model
};

// The warning given when the two soundings' abscissae differ (they are joined all the same, both
// components at the E sounding's times).
inline constexpr std::string_view kJointTimesDifferWarning =
    "The E and H data sets have different times:\r\n\r\nthe joint sounding takes the E-field times";

// The warning given when the two sets of an offset series differ in their offsets (joined at the E
// sounding's offsets).
inline constexpr std::string_view kJointOffsetsDifferWarning =
    "The E and H data sets have different offsets:\r\n\r\nthe joint sounding takes the E-field offsets";

// A time series and an offset series, refused.
inline constexpr std::string_view kJointKindsDiffer =
    "Data sets are of different kinds: one a time series, the other an offset series";

// Checks the choice and builds the joint sounding in joint: the E sounding's header and both its
// abscissa columns (times, and receiver offsets: per point for an offset series), its data, masks
// and error bars as component 1 and the H sounding's as component 2, the name "Merged*", one sweep,
// both system responses and the chosen model (the clipboard's only while it holds one, else the
// default model). Both components are on a log scale (LOGDAT), their error bars kept as a percent of
// each value whatever unit the set kept them in; the joint sounding weighs its misfit by them
// (WeightMisfit) when both sets did and every point in use has one, and leaves masked points out
// (UseMask) when either set did. The data type is still the E sounding's; the caller names the joint
// sounding's type. A sounding of the wrong type (only the first wrong one is told), different point
// counts, a time series with an offset series, a position outside the database or storage that
// cannot be had: its message, cancel set and joint untouched. Offsets (EOffset, HOffset) come from
// the second abscissa column of each set's first point, 0 for a sounding that has only one.
void JoinMarineEH(SoundingDatabase& database, SoundingRecord& joint, const ModelRecord& defaultModel,
                  const JointEHChoices& choices, bool& cancel);

// The two data sets of a joint sounding.
enum class JointSet { InlineE, CrosslineH };

// A sounding of one set made from the joint sounding: `read` is a copy of `joint` into which one
// set's points were read (its own counts, abscissae, values, errors and masks, one component). It
// becomes that set's sounding as the set was before the join: its type ("Marine TEM Inline E " or
// "Marine TEM XLine H  "), the abscissa its points share (the set's offset, EOffset or HOffset, for
// a time series; the time of the joint sounding's first point for an offset series), and for the
// H set the source waveform (the joint sounding's Waveform) and system response (SYSTEMH) of that
// set as its own. The other set's system response is released. Takes no storage.
void keepJointSet(const SoundingRecord& joint, JointSet set, SoundingRecord& read);

}  // namespace orva
