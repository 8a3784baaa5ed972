#pragma once
// The sounding window showing one sounding of the example database (examples/EXAMPLES.OVP) as a
// fresh program shows it, for the tests that photograph or print it.

#include "tests/plots/example_sounding.h"
#include "tests/plots/sounding_window_fixture.h"

#include <memory>
#include <string_view>

namespace orva::testing_support {

class ShownExampleSounding {
 public:
  ShownExampleSounding(int width, int height, std::string_view name)
      : window_(width, height), pair_(std::make_unique<ShownPair>(exampleSounding(name))) {
    stateCommon().SoundingWindow = window_.number();  // reading the examples starts from a fresh state
    showLayeredViews();
    status_ = pair_->sounding.NumPoints == 0 ? 3 : (pair_->redraw() != 0 ? 4 : 0);
  }

  // 0 when the sounding is shown; 3 the examples or the sounding could not be had, 4 its redraw
  // failed.
  int status() const { return status_; }
  ShownPair& pair() { return *pair_; }

 private:
  struct FreshProgramState {
    FreshProgramState() { stateCommon() = StateCommon{}; }
  };

  FreshProgramState fresh_;
  SoundingWindow window_;
  std::unique_ptr<ShownPair> pair_;
  int status_ = 0;
};

}  // namespace orva::testing_support
