#pragma once
// The program's resources (its dialogs among them) installed before the tests of a test program
// run: a test that includes this header gets them.

#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

namespace orva::testing_support {

class ProgramResourcesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { installResources(programResources()); }
};

inline ::testing::Environment* const kProgramResourcesEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProgramResourcesEnvironment);

}  // namespace orva::testing_support
