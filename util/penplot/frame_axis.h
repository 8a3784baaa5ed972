#pragma once
// One axis of a plot frame seen on its own: references to the x words or the y words of the
// record, so the frame routines state each rule once for both axes. A const frame gives const
// references.

#include "base/logical.h"
#include "util/plot_frame.h"

#include <cstdint>
#include <type_traits>

namespace orva {

template <bool IsConst>
struct BasicFrameAxis {
  template <class T>
  using Word = std::conditional_t<IsConst, const T&, T&>;
  Word<float> origin;
  Word<float> inchesPerUnit;  // per division (linear) or decade (logarithmic)
  Word<float> start;
  Word<float> step;
  Word<float> offset;
  Word<float> scale;
  Word<float> clipLow;
  Word<float> clipHigh;
  Word<std::int32_t> divisions;
  Word<std::int32_t> decadeOrMinor;
  Word<Logical> logarithmic;

  bool isLogarithmic() const { return isTrue(logarithmic); }
};

using FrameAxis = BasicFrameAxis<false>;
using ConstFrameAxis = BasicFrameAxis<true>;

template <class Frame>
BasicFrameAxis<std::is_const_v<Frame>> xAxisOf(Frame& f) {
  return {f.XOrigin, f.XInchesPerUnit, f.XStart,     f.XStep,          f.XOffset,     f.XScale,
          f.ClipLowX, f.ClipHighX,     f.XDivisions, f.XDecadeOrMinor, f.XLogarithmic};
}

template <class Frame>
BasicFrameAxis<std::is_const_v<Frame>> yAxisOf(Frame& f) {
  return {f.YOrigin, f.YInchesPerUnit, f.YStart,     f.YStep,          f.YOffset,     f.YScale,
          f.ClipLowY, f.ClipHighY,     f.YDivisions, f.YDecadeOrMinor, f.YLogarithmic};
}

}  // namespace orva
