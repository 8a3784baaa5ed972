#pragma once
// The elements of a record array as a vector, for comparing arrays whole.

#include "data/record_array.h"

#include <vector>

namespace orva::testing_support {

template <class T>
std::vector<T> valuesOf(const RecordArray<T>& array) {
  return {array.values().begin(), array.values().end()};
}

}  // namespace orva::testing_support
