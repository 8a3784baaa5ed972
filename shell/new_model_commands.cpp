// New Model (40034, one property per layer) and New Anisotropic Model (40164, two), under File > New
// in the root menus and in the File menus of the sounding and profile windows: a layered model typed
// in the model dialog. In the sounding window it becomes the open sounding's model; in the root
// window it replaces the model of every sounding of the database, in the profile window that of
// every sounding of the open profile, after a question. The template pair (NewSounding) keeps the
// model typed as the start of the next such command.

#include "base/logical.h"
#include "data/model_record.h"
#include "data/profile_record.h"
#include "data/state_common.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/model/sounding_title.h"
#include "plots/profile/profile_window.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "shell/core/model_conversions.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"

#include <string_view>

namespace orva {
namespace {

constexpr int kAnisotropicModelCommand = 40164;
constexpr std::string_view kReplaceInDatabase =
    "This will replace the layered model in EVERY sounding of thedatabase with the model you just created";
constexpr std::string_view kReplaceInProfile =
    "This will replace the layered model in EVERY sounding of theprofile with the model you just created";

// The model results of a record and their in-step word, as New Model keeps them to give back.
struct ModelResults {
  Logical response = kFalse;
  Logical resolution = kFalse;
  Logical equivalence = kFalse;
};

ModelResults takeModelResults(SoundingRecord& record) {
  const ModelResults kept{record.ResponseValid, record.ResolutionPresent, record.EquivalencePresent};
  record.ResponseValid = kFalse;
  record.ResolutionPresent = kFalse;
  record.EquivalencePresent = kFalse;
  return kept;
}

void giveModelResults(SoundingRecord& record, const ModelResults& kept) {
  record.ResponseValid = kept.response;
  record.ResolutionPresent = kept.resolution;
  record.EquivalencePresent = kept.equivalence;
}

// The template's properties per layer as the command asks: the model typed last is laid out with
// them (an isotropic model's resistivities repeated as the vertical ones, or the first property
// kept), so the model dialog opens with it whichever command comes next; a model that cannot be laid
// out so leaves the template without layers.
void giveTemplateProperties(SoundingRecord& model, int propertiesPerLayer) {
  if (model.NumLayers >= 1 && model.PropsPerLayer != propertiesPerLayer) {
    ModelRecord typed;
    ModelRecord laidOut;
    const bool laid = GetModel(model, typed) == 0 &&
                      (propertiesPerLayer == 2 ? anisotropicLayout(typed, laidOut) : isotropicLayout(typed, laidOut)) &&
                      PutModel(model, laidOut) == 0;
    if (!laid) model.NumLayers = 0;
  }
  model.PropsPerLayer = propertiesPerLayer;
}

}  // namespace

void Shell::NewModelCommand() {
  const int properties = CurrentEvent.Value1 == kAnisotropicModelCommand ? 2 : 1;
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    newModelForMany(properties, false);
  } else if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    newModelInSoundingWindow(properties);
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    newModelForMany(properties, true);
  }
  EndHandler();
}

void Shell::newModelForMany(int propertiesPerLayer, bool profile) {
  ProfileRecord* open = profile ? openProfile() : nullptr;
  if (profile && open == nullptr) return;
  giveTemplateProperties(NewSounding, propertiesPerLayer);
  const int layers = NewSounding.NumLayers;
  editModelOf(NewSounding, NewTwin, NewDataFrames, NewModelFrames, false);
  if (Cancelled) {
    NewSounding.NumLayers = layers;
    return;
  }
  AskProceed(profile ? kReplaceInProfile : kReplaceInDatabase, Cancelled);
  if (Cancelled) return;
  if (profile) {
    const int positions = copyCount(*open);
    for (int j = 1; j <= positions; ++j) PutModel(open->SoundingCopies.edit(j), NewSounding);
    // The profile's copies now differ from the database: its save is offered when it closes.
    if (positions > 0) open->Saved = false;
    WindowChoose(stateCommon().ProfileWindow);
    DrawProfileWindow(*open, ProfilePosition);
    return;
  }
  for (int k = 1; k <= Database.NumSoundings; ++k) PutModel(Database.Soundings(k), NewSounding);
  // The database's soundings changed: the exit offers to save them.
  if (Database.NumSoundings > 0) Database.Saved = false;
}

void Shell::newModelInSoundingWindow(int propertiesPerLayer) {
  const int layers = WorkSounding.NumLayers;
  const int properties = WorkSounding.PropsPerLayer;
  const ModelResults sounding = takeModelResults(WorkSounding);
  const ModelResults twin = takeModelResults(WorkTwin);
  WorkSounding.NumLayers = 0;
  WorkSounding.PropsPerLayer = propertiesPerLayer;
  WindowChoose(stateCommon().SoundingWindow);
  editModelOf(WorkSounding, WorkTwin, DataFrames, ModelFrames, true);
  if (Cancelled) {
    WorkSounding.NumLayers = layers;
    WorkSounding.PropsPerLayer = properties;
    giveModelResults(WorkSounding, sounding);
    giveModelResults(WorkTwin, twin);
  } else {
    WorkSounding.InStep = kFalse;
    markOpenProfileChanged();
  }
  SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  WindowChoose(stateCommon().SoundingWindow);
  int status = 0;
  RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
}

}  // namespace orva
