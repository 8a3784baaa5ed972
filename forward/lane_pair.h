#pragma once
// Two doubles side by side, one vector register: the loop kernels (forward/loop_kernels.h) evaluate
// the two wavenumbers a filter walk asks for next, one upwards and one downwards, in one stream of
// instructions. Their square roots and divisions, one long chain each, then run together; each
// lane gives bit for bit what its wavenumber alone gives. The same code serves one wavenumber with
// `double` in place of `LanePair`.

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orva {

using LanePair = double __attribute__((vector_size(16)));

template <class Real>
inline constexpr int kLanes = 1;
template <>
inline constexpr int kLanes<LanePair> = 2;

// Lane k of x, read and written.
inline double lane(double x, int) { return x; }
inline double lane(LanePair x, int k) { return x[k]; }
inline void setLane(double& x, int, double value) { x = value; }
inline void setLane(LanePair& x, int k, double value) { x[k] = value; }

// |x| of each lane.
inline double absOf(double x) { return std::abs(x); }
inline LanePair absOf(LanePair x) {
  using LaneBits = long long __attribute__((vector_size(16)));
  const LaneBits sign = reinterpret_cast<LaneBits>(LanePair{-0.0, -0.0});
  return reinterpret_cast<LanePair>(reinterpret_cast<LaneBits>(x) & ~sign);
}

// Whether a lane's condition holds, of a comparison's result: a bool (or int) for one lane, a lane
// mask for a pair.
inline bool anyLane(bool holds) { return holds; }
inline bool anyLane(int holds) { return holds != 0; }
using LaneMask = decltype(LanePair{} < LanePair{});
inline bool anyLane(LaneMask holds) { return (holds[0] | holds[1]) != 0; }

// The correctly rounded square root of each lane.
inline double rootOf(double x) { return std::sqrt(x); }
inline LanePair rootOf(LanePair x) {
#if defined(__SSE2__)
  return _mm_sqrt_pd(x);
#else
  return LanePair{std::sqrt(x[0]), std::sqrt(x[1])};
#endif
}

// A complex number of lanes; its arithmetic written out (see forward/loop_kernels.cpp).
template <class Real>
struct ComplexOf {
  Real re;
  Real im;
};

template <class Real>
ComplexOf<Real> operator+(ComplexOf<Real> a, ComplexOf<Real> b) {
  return {a.re + b.re, a.im + b.im};
}
template <class Real>
ComplexOf<Real> operator-(ComplexOf<Real> a, ComplexOf<Real> b) {
  return {a.re - b.re, a.im - b.im};
}
// s a and s + a for a real s, of lanes or one for all lanes.
template <class Real, class Scale>
ComplexOf<Real> operator*(Scale s, ComplexOf<Real> a) {
  return {s * a.re, s * a.im};
}
template <class Real>
ComplexOf<Real> operator+(Real s, ComplexOf<Real> a) {
  return {s + a.re, a.im};
}
// a b.
template <class Real>
ComplexOf<Real> product(ComplexOf<Real> a, ComplexOf<Real> b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// a where the lanes' condition holds, else b: a bool for one lane, a lane mask (a comparison's
// result) for a pair.
template <class Real, class Where>
ComplexOf<Real> choose(Where where, ComplexOf<Real> a, ComplexOf<Real> b) {
  return {where ? a.re : b.re, where ? a.im : b.im};
}

}  // namespace orva
