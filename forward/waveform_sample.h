#pragma once
// Sample i of a waveform's or a response's arrays, numbered from 1 as the waveform routines number
// them (forward/tem_waveform.h, forward/step_response_convolution.h).

#include <cstddef>
#include <span>

namespace orva {

inline double waveformSample(std::span<const float> values, int i) { return values[static_cast<std::size_t>(i - 1)]; }

}  // namespace orva
