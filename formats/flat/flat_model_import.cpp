// The flat model import and its column dialog 120 (see flat_model_files.h).

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_model_files.h"
#include "toolkit/dialog/dialogs.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

// Reads a layered model from a text table into the model part of a sounding. The data type and the
// number of properties pick the file dialog's title and filter; the column dialog then stores
// columns and row range in the shared settings and state, and one pass over the file collects the
// layers. Their count is known only after that pass, so the parameter vector is sized afterwards,
// in a separate record that is installed at the end. Until then a failure leaves the sounding's
// model as it was.
constexpr int kModelColumnsDialog = 120;
constexpr int kModelValueField = 1045;
constexpr int kModelDistanceField = 1077;
constexpr int kModelThirdField = 1134;
constexpr int kModelValueLabel = 1066;
constexpr int kModelThirdLabel = 1173;
constexpr std::array<int, 2> kModelDistanceButtons = {1075, 1076};  // "Thickness", "Depth"

constexpr std::string_view kAnisotropicModelFilter = "Flat ASCII Anisotropic Resistivity Model File|*.MDL;*.mdl|";

enum class ModelKind { Conductivity, Resistivity, Anisotropic, ResistivityIp };

// Matching order of the model's quantities: distance, value, third value.
enum ModelQuantity { kModelDistance, kModelValue, kModelThird };

constexpr std::array<std::string_view, 5> kAnisotropicTypes = {kMarineTEMInlineE, kMarineTEMBroadsideE,
                                                               kMarineTEMCrosslineH, kMarineFEMInlineE,
                                                               kMarineFEMBroadsideE};

bool isAnisotropicType(const DataTypeName& type) {
  for (const std::string_view t : kAnisotropicTypes) {
    if (sameDataType(type, t)) return true;
  }
  return false;
}

ModelKind modelKind(const DataTypeName& type, int p) {
  if (sameDataType(type, kEmConductivityData)) return ModelKind::Conductivity;
  if (p < 2) return ModelKind::Resistivity;
  return isAnisotropicType(type) ? ModelKind::Anisotropic : ModelKind::ResistivityIp;
}

// The columns of one model import as the dialog leaves them.
struct ModelColumns {
  // These refer to the shared settings and state, so the columns accepted in the dialog stay
  // chosen even when reading the file then fails.
  int& distance;
  int& value;
  int& third;
  int& firstRow;
  int& lastRow;
};

// Dialog 120. With two properties the third column is shown (Rho-V when anisotropic, else IP);
// the resistivity kind sets it to 0 as the dialog opens.
void GTCOLSMOD(ModelColumns columns, const FlatFile& file, bool& depths, bool twoProperties, bool conductivity,
               bool anisotropic, bool& cancel) {
  flat_dialog::loadColumnDialog(kModelColumnsDialog, file, columns.firstRow, columns.lastRow);
  // 3 and 2 are the places of thickness and value in an exported line with one property, after the
  // layer number. With two properties the second value is word 3 and the thickness word 4.
  WDialogPutInteger(kModelDistanceField, flat_dialog::templateValueUnlessAbove0(columns.distance, 3));
  WDialogPutInteger(kModelValueField, flat_dialog::templateValueUnlessAbove0(columns.value, 2));
  const bool thirdShown = twoProperties || anisotropic;
  if (thirdShown) {
    WDialogPutString(kModelValueLabel, anisotropic ? "Column for Rho-H:" : "Column for Resistivity:");
    WDialogPutString(kModelThirdLabel, anisotropic ? "Column for Rho-V:" : "Column for IP:");
    WDialogPutInteger(kModelThirdField, std::max(columns.third, 0));
  } else {
    if (conductivity) WDialogPutString(kModelValueLabel, "Column for Conductivity:");
    if (!conductivity) columns.third = 0;
  }
  flat_dialog::showField(kModelThirdField, kModelThirdLabel, thirdShown);
  selectPlace(kModelDistanceButtons, depths ? 2 : 1);
  runDialogLoop(
      kModelColumnsDialog, [] {},
      [&] {
        std::vector<flat_dialog::ColumnField> fields = {{kModelDistanceField, "the distance", true},
                                                        {kModelValueField, "the layer values", true}};
        if (thirdShown) fields.push_back({kModelThirdField, anisotropic ? "Rho-V" : "the IP values", false});
        // The columns are assigned after both checks pass, so a refused entry leaves the earlier
        // choice. fields[2] exists when the third column is shown, hence the same test around its
        // use.
        if (!flat_dialog::readColumnFields(fields)) return false;
        if (!flat_dialog::readRowRange(columns.firstRow, columns.lastRow)) return false;
        columns.distance = fields[0].value;
        columns.value = fields[1].value;
        if (thirdShown) columns.third = fields[2].value;
        depths = radioPlace(kModelDistanceButtons[0]) == 2;
        return true;
      },
      cancel);
  WDialogUnload();
}

// One layer line as read: the distance is kMissingValue for the half-space line.
using LayerRow = std::array<float, 3>;

// The layers of the file: complete rows from the first on; a short line with a value above 0
// after a layer is the half-space; in depth mode a depth not below the one before ends the model
// at its row. False after a message (or a Cancel of the dropped-lines question).
bool readLayerRows(const FlatFile& file, const FlatLayout& layout, bool depths, std::vector<LayerRow>& layers) {
  std::ifstream stream;
  float previous = 0.0f;
  const int rows = flat_detail::scanRowsAsked(file, layout, stream, [&](const FlatScanRow& row) {
    const LayerRow values = {row.values[kModelDistance], row.values[kModelValue], row.values[kModelThird]};
    if (row.shortRow) {
      const float value = values[kModelValue];
      // Before the first layer a short line is passed over, as is one without a value above 0;
      // returning true goes on to the next row. Otherwise the line becomes the half-space and
      // returning false ends the pass.
      if (layers.empty() || value == kMissingValue || !(value > 0.0f)) return true;
      layers.push_back(values);
      return false;
    }
    layers.push_back(values);
    // The row was kept before this test, so the one that ends the model becomes its half-space:
    // depths 5, 12, 12 give 3 layers with boundaries 5 and 12. The first row has nothing to be
    // compared with.
    if (depths && layers.size() >= 2 && !(values[kModelDistance] > previous)) return false;
    previous = values[kModelDistance];
    return true;
  });
  if (rows < 0) return false;
  if (layers.empty()) {
    LibMessage("No data found in file: " + file.bareName);
    return false;
  }
  return true;
}

}  // namespace

void ReadFlatModel(SoundingRecord& sounding, bool& cancel, bool anisotropic) {
  cancel = true;
  const int p = anisotropic || sounding.PropsPerLayer == 2 ? 2 : 1;
  const ModelKind kind = modelKind(sounding.DataType, p);
  FlatFile file;
  bool chosen = false;
  switch (kind) {
    case ModelKind::Conductivity:
      chosen = chooseFlatFile(flatModelFilter(kFlatConductivityModelTitle), kFlatConductivityModelTitle, file);
      break;
    case ModelKind::Resistivity: chosen = chooseFlatFile(flatModelFilter(kFlatModelTitle), kFlatModelTitle, file); break;
    case ModelKind::Anisotropic: chosen = chooseFlatFile(kAnisotropicModelFilter, kFlatModelIpTitle, file); break;
    case ModelKind::ResistivityIp: chosen = chooseFlatFile(flatModelFilter(kFlatModelIpTitle), kFlatModelIpTitle, file); break;
  }
  if (!chosen) return;
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  bool depths = isTrue(sounding.UseDepths);
  GTCOLSMOD({settings.DistanceColumn, settings.ModelResistColumn, state.ModelThirdColumn, state.FirstRow, state.LastRow},
            file, depths, p == 2, kind == ModelKind::Conductivity, anisotropic, cancel);
  if (cancel) return;
  // The dialog leaves cancel false on OK; it is set again so that each return below reports
  // failure until the last step.
  cancel = true;
  FlatLayout layout;
  // The order must be that of ModelQuantity, which indexes the row's values. With one property the
  // third column is 0, whatever number was kept from an earlier run.
  layout.columns = {settings.DistanceColumn, settings.ModelResistColumn, p == 2 ? state.ModelThirdColumn : 0};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  // The half-space line ends before the distance; this lets it reach readLayerRows as a short row.
  layout.shortRows = true;
  std::vector<LayerRow> layers;
  if (!readLayerRows(file, layout, depths, layers)) return;
  const int n = static_cast<int>(layers.size());
  ModelRecord model;
  model.NumLayers = n;
  model.PropsPerLayer = p;
  model.NumParams = p * n + n - 1;
  model.UseDepths = toLogical(depths);
  if (!allocateParameterArrays(model, model.NumParams)) {
    flat_detail::allocationFailed("ReadFlatModel");
    return;
  }
  const auto known = [](float v) { return v == kMissingValue ? 0.0f : v; };
  for (int i = 1; i <= n; ++i) {
    const LayerRow& layer = layers[static_cast<std::size_t>(i - 1)];
    model.PAR(i) = layer[kModelValue];
    if (p == 2) model.PAR(n + i) = known(layer[kModelThird]);
    // The last layer's distance is not stored, since the half-space has no base; when every row of
    // the file is complete, the distance of the last one is therefore ignored.
    if (i < n) model.PAR(p * n + i) = layer[kModelDistance];
  }
  installParameters(sounding, model);
  // With two properties one of these counts is n and the other 0, and with one property both are
  // 0, so no count from the model before stays behind.
  const bool anisotropicModel = p == 2 && isAnisotropicType(sounding.DataType);
  sounding.ModelInt1 = anisotropicModel ? n : 0;
  sounding.ModelInt2 = p == 2 && !anisotropicModel ? n : 0;
  cancel = false;
}

}  // namespace orva
