// Edit > Convert Model to Anisotropic and Edit > Convert to Segmented Source in the sounding window:
// the working sounding's isotropic model laid out with a vertical resistivity per layer (the old
// model left in the model clipboard), and a loop TEM sounding's loop turned into the four corners of
// a segmented source (shell/core/model_conversions.h). Both change the working sounding only: it is
// then out of step with its stored copy.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/dataentry/edit_tem.h"
#include "plots/child_windows.h"
#include "plots/sounding_frames.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/calculation_closing.h"
#include "shell/core/model_conversions.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"

#include <cstddef>
#include <utility>

namespace orva {
namespace {

constexpr std::string_view kAlreadyAnisotropic = "Model is already anisotropic";
constexpr std::string_view kModelNotAllocated = "Error allocating model";
constexpr std::string_view kNoLayeredModel = "No layered model to convert";
constexpr std::string_view kCornersNotAllocated = "Error allocating corners";
constexpr std::string_view kNotALoop =
    "Only a central, coincident or fixed loop TEM sounding with its loop size can be converted to a segmented source";

// What a cancelled conversion gives back besides the model the clipboard holds.
struct KeptModelWords {
  int modelInt1 = 0;
  int modelInt2 = 0;
  Logical response = kFalse;
  Logical resolution = kFalse;
  Logical equivalence = kFalse;
  Logical inStep = kFalse;
};

KeptModelWords keptModelWords(const SoundingRecord& s) {
  return {s.ModelInt1, s.ModelInt2, s.ResponseValid, s.ResolutionPresent, s.EquivalencePresent, s.InStep};
}

void giveModelWords(SoundingRecord& s, const KeptModelWords& kept) {
  s.ModelInt1 = kept.modelInt1;
  s.ModelInt2 = kept.modelInt2;
  s.ResponseValid = kept.response;
  s.ResolutionPresent = kept.resolution;
  s.EquivalencePresent = kept.equivalence;
  s.InStep = kept.inStep;
}

}  // namespace

void Shell::ConvertModelToAnisotropic() {
  const StateCommon& common = stateCommon();
  if (common.SoundingWindow <= 0 || CurrentWindow != common.SoundingWindow) {
    EndHandler();
    return;
  }
  if (WorkSounding.PropsPerLayer == 2) {
    LibMessage(kAlreadyAnisotropic);
    EndHandler();
    return;
  }
  ModelRecord isotropic;
  ModelRecord layout;
  if (WorkSounding.NumLayers < 1) {
    LibMessage(kNoLayeredModel);
  } else if (GetModel(WorkSounding, isotropic) != 0 || !anisotropicLayout(isotropic, layout) ||
             GetModel(WorkSounding, modelClipboard()) != 0) {
    LibMessage(kModelNotAllocated);
  } else {
    const KeptModelWords kept = keptModelWords(WorkSounding);
    if (PutModel(WorkSounding, layout) != 0) {
      PutModel(WorkSounding, modelClipboard());
      giveModelWords(WorkSounding, kept);
      LibMessage(kModelNotAllocated);
    } else {
      WorkSounding.ModelInt1 = layout.ModelInt1;
      WorkSounding.ModelInt2 = layout.ModelInt2;
      WindowChoose(common.SoundingWindow);
      editModelOf(WorkSounding, WorkTwin, DataFrames, ModelFrames, false);
      if (Cancelled) {
        PutModel(WorkSounding, modelClipboard());
        giveModelWords(WorkSounding, kept);
      } else {
        WorkSounding.InStep = kFalse;
        markOpenProfileChanged();
        SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
        WindowChoose(common.SoundingWindow);
        redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
      }
    }
    // The clipboard holds the isotropic model now: the paste items follow.
    refreshClipboardMenus();
  }
  WindowChoose(0);
  EndHandler();
}

void Shell::ConvertToSegmentedSource() {
  StateCommon& common = stateCommon();
  if (common.SoundingWindow <= 0 || CurrentWindow != common.SoundingWindow) {
    EndHandler();
    return;
  }
  if (!convertibleToSegmentedSource(WorkSounding)) {
    LibMessage(kNotALoop);
    EndHandler();
    return;
  }
  const std::array<MapPoint, 4> corners = segmentedSourceCorners(WorkSounding);
  const int count = static_cast<int>(corners.size());
  RecordArray<float> east;
  RecordArray<float> north;
  if (!east.allocate(count) || !north.allocate(count)) {
    // Nothing changed yet: the sounding keeps its loop and its type.
    LibMessage(kCornersNotAllocated);
    EndHandler();
    return;
  }
  for (int k = 1; k <= count; ++k) {
    east(k) = static_cast<float>(corners[static_cast<std::size_t>(k - 1)].easting);
    north(k) = static_cast<float>(corners[static_cast<std::size_t>(k - 1)].northing);
  }
  WorkSounding.ECORNER = std::move(east);
  WorkSounding.NCORNER = std::move(north);
  WorkSounding.NumCorners = count;
  WorkSounding.ClosedSource = kTrue;  // the corners go round the loop
  WorkSounding.DataType.assign(kSegmentedWireTEM);
  WindowChoose(common.SoundingWindow);
  // The conversion stands whatever the dialog's answer; points it changed size the responses again.
  EditTEM(WorkSounding, Cancelled);
  sizeWorkingResponses("ConvertToSegmentedSource");
  common.LMODONDAT = false;
  WorkSounding.ResponseValid = kFalse;
  WorkSounding.ResolutionPresent = kFalse;
  WorkSounding.EquivalencePresent = kFalse;
  WorkSounding.InStep = kFalse;
  setErrorBarSwitch(WorkSounding, WorkTwin, true);
  shareSoundingData(WorkTwin, WorkSounding);
  WorkTwin.PropsPerLayer = 1;
  WorkTwin.ResponseValid = kFalse;
  StepCount = 0;
  markOpenProfileChanged();
  SetSoundingMenu(WorkSounding, common.SoundingWindow);
  FillSoundingSelector(Database, SoundingSelectorId);
  WindowChoose(common.SoundingWindow);
  redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  WindowChoose(0);
  EndHandler();
}

}  // namespace orva
