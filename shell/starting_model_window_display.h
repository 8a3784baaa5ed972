#pragma once
// What the sounding window shows of a starting model being built: its layer count in part 4 of the
// status bar and, unless a batch run is in progress, the data and the new model drawn as the
// window follows a fit.

#include "inversion/starting_depth_range.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

inline constexpr int kLayerCountStatusPart = 4;

class StartingModelWindowDisplay final : public StartingModelDisplay {
 public:
  StartingModelWindowDisplay(std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames);

  void showLayerCount(std::string_view text) override;
  void showStartingModel(SoundingRecord& record) override;

 private:
  std::span<PlotFrame> dataFrames_;
  std::span<PlotFrame> modelFrames_;
};

}  // namespace orva
