// Grid fields as the dialog routines see them (see grid_field.h).

#include "toolkit/dialog/grid_field.h"

namespace orva {

namespace {

GridFieldMaker& installedMaker() {
  static GridFieldMaker maker = nullptr;
  return maker;
}

}  // namespace

GridField* gridFieldOf(platform::NativeGrid* native) {
  if (native == nullptr || native->removed()) return nullptr;
  return static_cast<GridField*>(native->client());
}

void setGridFieldMaker(GridFieldMaker maker) { installedMaker() = maker; }

void makeGridField(platform::NativeGrid& native, int dialogId, int fieldId) {
  if (installedMaker() != nullptr) installedMaker()(native, dialogId, fieldId);
}

}  // namespace orva
