#pragma once
// Scales for a data range: simple linear divisions (NiceScale) and whole decades
// (LogDecadeRange). Single precision, truncation toward zero, as the frames' words are.

namespace orva {

// Added to a magnitude before its log10, so that 0 gives a finite decade.
inline constexpr float kLogFloor = 1e-20f;

// Decade exponents low and high of a logarithmic axis covering |lo| to |hi| (in that order; each
// with 1e-20 added): low = trunc(log10 a), less one when a < 1; high = trunc(log10 b), plus one
// when b >= 1; high = low + 1 when it is not above low. So 1..100 gives 0..3. A bound that is not
// finite counts as 1.
void LogDecadeRange(float lo, float hi, int& low, int& high);
// The same in powers of two (octaves), on the magnitudes as LogDecadeRange takes them: low =
// trunc(log2 a), less one when a < 1; high = trunc(log2 b), plus one when b >= 1; high is not
// raised above low. So 1..8 gives 0..4.
void OctaveRange(float lo, float hi, int& low, int& high);

// A linear axis start, start + step, ..., start + count * step covering lo..hi with a step of 1,
// 2 or 5 (or 2.5 or 4 by halving and doubling) times a power of ten, mostly 2 to 5 divisions;
// minor (subdivisions per division) is always 5. lo = hi is widened to lo - 10..hi + 10; a range
// given upside down, or with a NaN, is taken as 0..1 (start 0, step 0.5, two divisions). A range
// that single precision cannot divide (a span beyond the float range, a degenerate range too far
// from 0 to widen) gets that 0..1 scale too, so every result is finite with a count of at least 1.
// Where single precision shifts the start of a narrow range far from 0 past its low end (1e7 ..
// 1e7 + 10), the scale is worked out on the range less a round number and covers it again.
void NiceScale(float lo, float hi, float& start, float& step, int& count, int& minor);

// The smallest step of 1, 1.5, 2, 2.5, 3, 4, 5 or 8 times a power of ten (10 being 1 of the next)
// that divides lo..hi (either order) into at most `divisions` steps, in double precision. 0 when
// the range is empty or not finite or divisions < 1.
double NiceStepAlt(double lo, double hi, int divisions);

}  // namespace orva
