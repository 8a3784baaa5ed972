#pragma once
// The TEM members' column files: time-base files (".TIM", a sweep's gate times in ms, one F14.6
// value a line, up to 1000 read and 999 loaded) and segment files (".SEG", source corners, easting
// and northing in two F14.6 fields a line, up to 200 read and 199 loaded). Both are read and written
// as geometry files are (geometry_file.h): six implied decimals on reading, CR LF, the old file
// replaced only by a complete new one, a missing file never made by Open.

#include "dialogs/dataentry/geometry_file.h"

namespace orva {

inline constexpr ColumnFileFormat kTimeBaseFormat{14,
                                                  6,
                                                  1000,
                                                  999,
                                                  "Tavrolen Timebase Files|*.TIM *.tim|",
                                                  "Tavrolen Timebase File",
                                                  "Tavrolen Timebase File",
                                                  ".TIM",
                                                  "Value too large for a time-base file"};

inline constexpr ColumnFileFormat kSegmentFormat{14,
                                                 6,
                                                 200,
                                                 199,
                                                 "Tavrolen Segment Files|*.SEG *.seg|",
                                                 "Tavrolen segment File",
                                                 "Tavrolen Segment File",
                                                 ".SEG",
                                                 "Value too large for a segment file"};

}  // namespace orva
