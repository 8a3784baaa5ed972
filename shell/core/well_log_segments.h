#pragma once
// The well-log window's Edit menu on the segment list: the sample nearest a depth typed by the
// user (Add Segment inserts it with insertWellLogBoundary, well_log_clicks.h), and the list cleared
// back to one segment. Pure routines on the log.

#include "data/well_log_record.h"

namespace orva {

// A typed depth finds no sample farther than this from it, in the log's depth unit.
inline constexpr float kSegmentDepthReach = 100.0f;

// The sample 1..n whose depth lies nearest the depth and closer than kSegmentDepthReach; the first
// of equal distances wins; 0 when none is that close.
int wellLogSampleNearDepth(const WellLogRecord& log, float depth);

// The boundaries back to the first and the last sample (one segment); the boundary slots are made
// when the log has fewer than two. Nothing for a log without samples.
void clearWellLogSegments(WellLogRecord& log);

}  // namespace orva
