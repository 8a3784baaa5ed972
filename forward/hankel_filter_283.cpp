/*
 * Serves the weights and abscissas of a digital filter, both orders' weights lying end to end in
 * one array.
 */
#include "forward/hankel_filter_283.h"

#include <cmath>

namespace orva {

std::span<const double, kFilter283Points> filter283Weights(int order) {
  // Any order but 1 selects the first block.
  const int first = order == 1 ? kFilter283Points : 0;
  return std::span<const double, kFilter283Points>(J01Filter283.data() + first, kFilter283Points);
}

double filter283Abscissa(int index, double b) {
  return std::exp(kFilter283Spacing * index - kFilter283Offset) / b;
}

}  // namespace orva
