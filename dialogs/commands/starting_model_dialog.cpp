// The starting models' settings (see model_choice_dialogs.h).

#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

namespace orva {
namespace {

// Edits the depth range, starting value and layer count of a starting model, in one dialog for
// layered models and another for smooth ones. The settings are repaired before they are shown, and
// the fields are greyed or enabled as the estimate box changes. On OK the editable fields are
// stored and, unless the estimate is ticked, judged by startingModelRefusal, whose message keeps
// the dialog open.
constexpr int kLayeredDialog = 286;
constexpr int kSmoothDialog = 187;
constexpr int kMinDepthField = 1290;
constexpr int kMaxDepthField = 1291;
constexpr int kStartingValueField = 1292;
constexpr int kIpValueField = 1293;
constexpr int kLayerCountField = 1294;
constexpr int kStartingValueLabel = 1369;
constexpr int kIpValueLabel = 1308;
constexpr int kEstimateBox = 1538;
constexpr int kOccamBox = 1494;
constexpr int kGreyed = 0;
constexpr int kEnabled = 1;
constexpr int kHidden = 3;
constexpr int kSmoothLayersLeast = 4;
constexpr int kLayersMost = 1000;

// The minimum depth is repaired before the maximum, which is derived from it: 0 and 0 become 1 and
// 10, while 20 and 5 become 20 and 200. Equal depths pass here, but startingModelRefusal turns
// them down.
void repairSettings(SoundingDatabase& database, bool layered) {
  if (database.SmoothSetting1 <= 0.0f) database.SmoothSetting1 = 1.0f;
  if (database.SmoothSetting2 < database.SmoothSetting1) database.SmoothSetting2 = 10.0f * database.SmoothSetting1;
  if (database.SmoothSetting3 <= 0.0f) database.SmoothSetting3 = 10.0f;
  if (layered) {
    if (database.SmoothLayers <= 0) database.SmoothLayers = 2;
  } else if (database.SmoothCount < kSmoothLayersLeast) {
    database.SmoothCount = 10;
  }
}

// Holds what decides which fields exist, so that grey gives the same result on opening and after
// each change.
struct StartingModelFields {
  bool layered;
  bool ipShown;

  // The values are greyed while the automatic estimate is ticked (the smooth layer count too).
  void grey(bool estimate) const {
    const int state = estimate ? kGreyed : kEnabled;
    for (const int field : {kMinDepthField, kMaxDepthField, kStartingValueField}) WDialogFieldState(field, state);
    if (ipShown) WDialogFieldState(kIpValueField, state);
    // The layered count stays editable under the estimate, and OK reads it in that case too.
    WDialogFieldState(kLayerCountField, layered ? kEnabled : state);
  }
};

}  // namespace

// The first failing test chooses the message, and an empty result means accepted. The comparisons
// are negated so that a NaN, which compares false with everything, is refused. A smooth model
// passes with 4 to 1000 layers, a layered one with 1 to 1000.
std::string_view startingModelRefusal(const StartingModelValues& values, bool layered) {
  if (!(values.minimumDepth < values.maximumDepth)) return kMaxDepthNotAboveMin;
  if (!(values.startingValue > 0.0f)) return kStartingValueNotPositive;
  if (layered && values.layers < 1) return kTooFewLayeredLayers;
  if (!layered && values.layers < kSmoothLayersLeast) return kTooFewSmoothLayers;
  if (values.layers > kLayersMost) return kTooManyLayers;
  return {};
}

void StartingModelDialog(SoundingDatabase& database, bool ip, bool conductivity, bool& occam, bool layered,
                         bool& cancel) {
  StateCommon& common = stateCommon();
  const int dialog = layered ? kLayeredDialog : kSmoothDialog;
  repairSettings(database, layered);
  const StartingModelFields fields{layered, !layered && ip};
  // Being a reference, it makes the same count serve for display, reading and judging, and leaves
  // the other model kind's count alone.
  int& layers = layered ? database.SmoothLayers : database.SmoothCount;
  WDialogLoad(dialog);
  WDialogPutInteger(kLayerCountField, layers);
  WDialogPutReal(kMinDepthField, database.SmoothSetting1);
  WDialogPutReal(kMaxDepthField, database.SmoothSetting2);
  WDialogPutReal(kStartingValueField, database.SmoothSetting3);
  const std::string_view valueCaption =
      conductivity && !fields.ipShown ? "Starting Conductivity:" : "Starting Resistivity:";
  WDialogPutString(kStartingValueLabel, valueCaption);
  if (!layered) {
    putCheckBox(kOccamBox, occam);
    WDialogFieldState(kIpValueField, fields.ipShown ? kEnabled : kHidden);
    WDialogFieldState(kIpValueLabel, fields.ipShown ? kEnabled : kHidden);
    if (fields.ipShown) WDialogPutReal(kIpValueField, database.StartingIpValue);
  }
  putCheckBox(kEstimateBox, common.LESTSTART);
  fields.grey(common.LESTSTART);
  runDialogLoop(
      dialog, [&] { fields.grey(checkBoxTicked(kEstimateBox)); },
      [&] {
        const bool estimate = checkBoxTicked(kEstimateBox);
        FieldNumbers numbers;
        // Greyed fields are not read: with the estimate ticked, the smooth dialog reads no number
        // at all and the layered one reads just its count.
        if (!estimate || layered) numbers.integer(kLayerCountField, layers);
        if (!estimate) {
          numbers.real(kMinDepthField, database.SmoothSetting1).real(kMaxDepthField, database.SmoothSetting2);
          numbers.real(kStartingValueField, database.SmoothSetting3);
          if (fields.ipShown) numbers.real(kIpValueField, database.StartingIpValue);
        }
        // A refused number returns to the dialog before the estimate and Occam boxes are taken
        // over.
        if (!numbers.store()) return false;
        common.LESTSTART = estimate;
        if (!layered) occam = checkBoxTicked(kOccamBox);
        if (common.LESTSTART) return true;
        const std::string_view refusal = startingModelRefusal(
            {database.SmoothSetting1, database.SmoothSetting2, database.SmoothSetting3, layers}, layered);
        if (refusal.empty()) return true;
        LibMessage(refusal);
        return false;
      },
      cancel);
  // WDialogUnload works on the current dialog, so this one is selected first.
  WDialogSelect(dialog);
  WDialogUnload();
}

}  // namespace orva
