#pragma once
// The ranges of a profile (data values and abscissae per DataFamily, model properties, depths and
// elevations) and the layout of its nineteen plot frames on the 10 x 8 inch page of the profile
// window: the data pane over the model pane, each 3 in high, or one pane 6 in high when the other
// shows nothing.
//
// Frames (ProfileRecord): ProfileDataFrame 1, 2 the "PROF" and "ZABO" data panels;
// PseudosectionFrame 1, 2 the "SECS" data panels (one above the other when both components are
// shown); ProfileModelFrame 1, 2 and ElevationFrame 1, 2 the model panels; ZaboDataFrames(g) the
// small data graphs of DataFamily g; ZaboModelFrame the small model graphs. The profile's ranges are
// read from its working copies (SoundingCopies, TwinCopies), which must be made first, or from the
// stations given.

#include "data/profile_record.h"

#include <span>

namespace orva {

inline constexpr float kProfileLeft = 1.25f;       // in: x of every panel's origin
inline constexpr float kProfileWidth = 7.5f;       // in: length of the distance axis
inline constexpr float kProfileBottom = 1.25f;     // in: y of the lower pane's origin
inline constexpr float kProfileFullPane = 6.0f;    // in: height of a pane shown alone
inline constexpr float kProfileHalfPane = 3.0f;    // in: height of each of two panes

// The soundings a profile's ranges are read from, position i at index i - 1: its working copies,
// or, for a profile being built over database pairs, those pairs read in place.
struct ProfileStations {
  std::span<SoundingRecord> soundings;
  std::span<SmoothTwin> twins;  // as many as soundings
  int count() const { return static_cast<int>(soundings.size()); }
};

// The count pairs of the lists from position first on (the lists hold their records one after
// another).
ProfileStations stationsAt(RecordList<SoundingRecord>& soundings, RecordList<SmoothTwin>& twins, int first,
                           int count);
// The profile's working copies (copyCount of them), for the ranges and the drawing of the profile
// window: writable only because the routines below take writable records, so not counted as a
// write of the copies (WriteCountedList).
ProfileStations workingCopiesOf(ProfileRecord& profile);

// True when the pane mode (a 4-character word) is the given one ("NONE", "PROF", ...).
bool paneModeIs(const Text4& mode, std::string_view word);

// The height of each pane: 6 in when either pane shows nothing, else 3 in.
float profilePaneHeight(const ProfileRecord& profile);

// Whether the data axis is logarithmic: always for a "Mixed" profile; for the six marine types
// unless View > Linear Data Axis is on; otherwise the first LOGDAT of the first working copy.
bool profileDataAxisLogarithmic(const ProfileRecord& profile);

// Every data-value and abscissa range to its start (minima 1e20, maxima -1e20).
void resetProfileRanges(ProfileRecord& profile);

// The eight model range bounds to their start: the lower ones (PropertyMin, DepthMin,
// BottomElevationMin) 1e20, the upper ones (PropertyMax, DepthMax, ElevationMax) -1e20.
void resetProfileModelRanges(ProfileRecord& profile);
// Widens the model ranges by position i's working copies: its layered model (with its equivalent
// models when equivalents is set and it has them) and its smooth model when that has a response.
void widenProfileModelRanges(ProfileRecord& profile, int i, bool equivalents);
// Widens the profile's abscissa range (AbscissaMin, AbscissaMax) and data-value ranges (DataMin,
// DataMax) by position i's working copy: slot g = its family (SoundingFamily), the data by the
// first component (the first only for DC and MT-family soundings with more), slot 6 by the second
// data column of a DC sounding (magnitudes when logarithmic). status: 0, or
// kAllocationFailed.
void widenProfileRanges(ProfileRecord& profile, int i, bool logarithmic, int& status);
// The same by position i of the stations.
void widenProfileRanges(ProfileRecord& profile, const ProfileStations& stations, int i, bool logarithmic,
                        int& status);

// Resets every range, gathers abscissa, model and data ranges over the working copies and lays out
// the frames (ProfilePlotRanges). One data and one model panel.
void ProfileAxisRanges(ProfileRecord& profile);

// Lays out all nineteen frames from the profile's ranges (the model ranges are gathered afresh);
// logarithmic: the data axis is logarithmic. Clears View > Linear Time Scale (shared with the
// sounding window) and the profile's Saved flag; a panel choice outside 1..3 becomes 1.
void ProfilePlotRanges(ProfileRecord& profile, bool logarithmic);
// The same with the model ranges and small graphs from the stations.
void ProfilePlotRanges(ProfileRecord& profile, const ProfileStations& stations, bool logarithmic);

// The section colour range ZVMIN .. ZVMAX (settings) from the layer resistivities of every working
// copy's layered and smooth model; with no model at all it is left as 1e20 .. -1e20, which the
// sections replace by their defaults.
void ProfileValueRange(const ProfileRecord& profile);

}  // namespace orva
