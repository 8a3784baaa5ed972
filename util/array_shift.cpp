#include "util/array_shift.h"

#include "base/counted_span.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <cstddef>

namespace orva {

namespace {

// The shift rule of the header for every element type. Both directions move the elements in
// place: upwards from the top down, downwards from the bottom up, so no element is overwritten
// before it has been moved.
template <class T>
void shiftElements(std::span<T> a, int n, int k, T fill) {
  const std::span<T> elements = countedElements(a, n);
  const long long places = k < 0 ? -static_cast<long long>(k) : k;  // k may be INT_MIN
  if (places == 0 || places >= static_cast<long long>(elements.size())) return;
  const auto s = static_cast<std::ptrdiff_t>(places);
  if (k > 0) {
    std::copy_backward(elements.begin(), elements.end() - s, elements.end());
    std::fill(elements.begin(), elements.begin() + s, fill);
  } else {
    std::copy(elements.begin() + s, elements.end(), elements.begin());
    std::fill(elements.end() - s, elements.end(), fill);
  }
}

// Insertion: the shift by +1 of a(p..last), then a(p) = value.
template <class T>
void insertElement(std::span<T> a, int p, int last, T value) {
  const int end = usableCount(last, a.size());
  if (p < 1 || p > end) return;
  const std::span<T> section = a.subspan(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(end - p + 1));
  shiftElements(section, static_cast<int>(section.size()), 1, value);
  section.front() = value;  // a section of one element is not shifted, so not filled either
}

}  // namespace

void ShiftIntArray(std::span<std::int32_t> a, int n, int k) { shiftElements<std::int32_t>(a, n, k, 0); }
void ShiftRealArray(std::span<float> a, int n, int k) { shiftElements(a, n, k, 0.0f); }
void ShiftLogicalArray(std::span<Logical> a, int n, int k) { shiftElements(a, n, k, kFalse); }
void ShiftShortArray(std::span<std::int16_t> a, int n, int k) { shiftElements<std::int16_t>(a, n, k, 0); }
void ShiftByteArray(std::span<std::int8_t> a, int n, int k) { shiftElements<std::int8_t>(a, n, k, 0); }
void ShiftCharArray(std::span<char> a, int n, int k) { shiftElements(a, n, k, kBlank); }

void InsertIntElement(std::span<std::int32_t> a, int p, int last, std::int32_t value) {
  insertElement(a, p, last, value);
}
void InsertRealElement(std::span<float> a, int p, int last, float value) { insertElement(a, p, last, value); }
void InsertLogicalElement(std::span<Logical> a, int p, int last, Logical value) {
  insertElement(a, p, last, value);
}
void InsertCharElement(std::span<char> a, int p, int last, char value) { insertElement(a, p, last, value); }

}  // namespace orva
