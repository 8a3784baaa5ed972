#pragma once
// Names the rows of a parameterised test table after their `name` member.

#include <gtest/gtest.h>

#include <string>

namespace orva::testing_support {

template <class Row>
std::string rowName(const testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

}  // namespace orva::testing_support
