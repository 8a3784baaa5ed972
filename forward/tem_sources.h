#pragma once
// The transmitter of a land TEM sounding reduced to equivalent sources (forward/wire_factors.h):
// - central loop: one side of the square loop (LoopSizeX) seen from its centre, F and R, four times;
// - coincident loop: the circle of the loop's area, radius R;
// - grounded wire: the wire of length LoopSizeX between the transmitter ends, seen from the
//   receiver (RxX east, RxY north), F and R;
// - segmented sources: every side between successive corners (and the closing side of a closed
//   source), seen from the receiver at (Easting, Northing), one `WireTable` entry each;
// - fixed loop (and every other type, which leaves as "Fixed Loop TEM      "): the four sides of the
//   LoopSizeX x LoopSizeY loop seen from the receiver at (RxX, RxY) from its centre.
// Table entries at one distance whose weights have one sign are merged for a closed source, so each
// distance needs one step response.

#include "data/sounding_record.h"
#include "forward/wire_factors.h"

namespace orva {

enum class TemSourceKind { CentralLoop, CoincidentLoop, GroundedWire, Segmented, FixedLoop, VerticalHField };

// The kind of the record's type; any name that is none of the land TEM types is a fixed loop.
TemSourceKind temSourceKindOf(const SoundingRecord& sounding);

struct TemSources {
  TemSourceKind kind = TemSourceKind::FixedLoop;
  bool closed = false;    // the source is a closed loop
  bool outside = false;   // the receiver lies outside that loop
  bool usesReceiverFilters = false;  // the record's switch, cleared for the coincident loop and the wire
  double F = 0.0;         // factor and distance of the one equivalent source of a central loop or a
  double R = 0.0;         // wire; R is the radius of a coincident loop
  WireTable table;        // the entries of a fixed loop or segmented source
  bool usable = false;    // false for a source that can give no response (see temSources)
};

// The sources of the sounding. Not usable: a loop without area (a side not positive), a wire of no
// length, a segmented source without a side, a closed one of fewer than three corners, one of more
// than 200 sides or with fewer corner values than its count. Writes "Fixed Loop TEM      " into the
// DataType of a record whose type is none of the land TEM types.
TemSources temSources(SoundingRecord& sounding);

}  // namespace orva
