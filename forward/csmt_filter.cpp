/*
 * Supplies the weights of the lagged transform as two function-local statics, each built on its
 * first call and shared by reference afterwards.
 */
#include "forward/csmt_filter.h"

#include <algorithm>

#include "forward/filter_150_tables.h"

namespace orva {

const CsmtFilterTable& CsmtFilter() {
  static const CsmtFilterTable table{kCsmtFilterPoints, kCsmtFilterOffset, kCsmtFilterJ0, kCsmtFilterJ1};
  return table;
}

namespace {

// The 150-point table holds the 100 points at its entries 41..140.
constexpr std::size_t kFirstWindowEntry = 40;

CsmtWindow makeWindow() {
  CsmtWindow window;
  // Index 40 is entry 41; a 110-point window then ends at index 149, the table's last.
  std::copy_n(kFilter150J0.begin() + kFirstWindowEntry, kCsmtWindowPoints, window.w0.begin());
  std::copy_n(kFilter150J1.begin() + kFirstWindowEntry, kCsmtWindowPoints, window.w1.begin());
  return window;
}

}  // namespace

const CsmtWindow& CsmtTransformWindow() {
  static const CsmtWindow window = makeWindow();
  return window;
}

}  // namespace orva
