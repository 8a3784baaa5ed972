#pragma once
// The time-domain response of a frequency-domain kernel at a sounding's data times, as the marine
// digital-filter method and the surface-to-borehole response form it:
// 1. a time grid of 15 points per decade and two more (at least three) from the smallest data time
//    between 1e-15 and 1e15 s (from the start of the system response when that lies earlier) to the
//    largest plus the runon cycles' periods when runon (`WaveformPresent`) is on (`WaveformKind` 1:
//    the on time, 2: on + off, 3: twice that; times `NumPeriods`); at most 1000 points, else the
//    caller's message and no response (the arrays hold no more);
// 2. the kernel transformed to the grid by FreqToTime (forward/freq_to_time.h) in the caller's form,
//    times the normalisation, splined (natural cubic, 0 outside the grid);
// 3. at each data time the spline, or with a system response its convolution C with it
//    (ConvolveWaveform, forward/tem_waveform.h), or the spline less C; with runon the earlier pulses
//    added (forward/waveform_integral.h) on the spline of the convolved values when there is a system
//    response (through the grid's knots, or through the data times).
// Values that are not numbers or reach 1e10 are stored as 1e20.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "data/sounding_record.h"
#include "forward/freq_to_time.h"
#include "util/cubic_spline.h"

namespace orva {

struct ResponseSeriesWork {
  std::vector<double> times, values;  // the grid and the transformed response there
  SplineStore spline;
  std::array<float, kSplineCapacity> rhs{}, widths{}, knots{};
  int gridPoints = 0;    // n of the last series
  int waveformCode = 0;  // the FreqToTime code of the last series
};

enum class SystemUse {
  Convolved,             // the response at t is C(t)
  ResponseLessConvolved  // the response at t is S(t) - C(t)
};

enum class RunonKnots {
  Grid,      // the convolved response is splined through the grid times
  DataTimes  // through the data times
};

struct ResponseSeries {
  int code = kStepOffCode;
  double normalisation = 1.0;
  int component = 1;                               // the SVOLT column to fill
  std::span<const float> system, systemTimes;      // empty: no system response
  SystemUse systemUse = SystemUse::Convolved;
  RunonKnots runonKnots = RunonKnots::Grid;
  bool stepOn = false;                             // the runon sum's step-on form
  std::string_view tooManyPoints;                  // the message of a grid beyond 1000 points
  bool concurrentKernel = false;                   // the kernel may run on several threads at once
};

// Writes SVOLT(i, component) for every point, the response of the kernel. False, with the column
// untouched, when no data time lies between 1e-15 and 1e15 s, the grid would exceed 1000 points
// (after reporting series.tooManyPoints), the column does not exist or the memory cannot be had.
bool respondAtDataTimes(SoundingRecord& sounding, const ResponseSeries& series, FrequencyKernel kernel,
                        ResponseSeriesWork& work, DiagnosticsSink& diagnostics);

}  // namespace orva
