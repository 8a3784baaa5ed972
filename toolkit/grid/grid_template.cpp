// The column-template dialog (see grid_template.h).

#include "toolkit/grid/grid_template.h"

#include "toolkit/dialog/dialog_extras.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/resources/resource_bundle.h"

namespace orva {

namespace {

using platform::ControlClass;

// Every control but the numeric ones starts with a record of no range, no colours, no format and
// no text length, as the template dialog's own procedure gives them.
void zeroFieldRecords(LoadedDialog& dialog) {
  for (int index = 0; index < dialog.native->fieldCount(); ++index) {
    if (!platform::isNumericClass(dialog.native->fieldTemplate(index).controlClass)) {
      dialog.fields[static_cast<std::size_t>(index)] = FieldRecord{};
    }
  }
}

// An up-down control adds no template when one stands before it; it stretches that template to its
// own right edge. An edit field at 10 to 60 followed by arrows at 60 to 72 gives one template of
// width 62. An up-down control that comes first has nothing to join and becomes a template itself.
// The stored index counts every control, so it can run ahead of the position in the returned
// vector.
std::vector<ColumnTemplate> columnTemplates(const platform::NativeDialog& native) {
  std::vector<ColumnTemplate> templates;
  for (int index = 0; index < native.fieldCount(); ++index) {
    const platform::ControlTemplate& control = native.fieldTemplate(index);
    const platform::PixelRect rect = native.fieldRect(index);
    if (control.controlClass == ControlClass::UpDown && !templates.empty()) {
      ColumnTemplate& buddy = templates.back();
      buddy.width = rect.right - native.fieldRect(buddy.index).left;
      buddy.upDown = true;
      continue;
    }
    templates.push_back({index, rect.right - rect.left, platform::isSpinClass(control.controlClass)});
  }
  return templates;
}

}  // namespace

GridTemplateDialog gridTemplateDialog(int resourceId) {
  GridTemplateDialog made;
  const auto found = resources().dialogs.find(resourceId);
  if (found == resources().dialogs.end()) return made;
  auto dialog = std::make_unique<LoadedDialog>();
  dialog->resourceId = resourceId;
  dialog->spec = found->second;
  platform::NativeDialog::Options options;
  // The options point into the heap-held LoadedDialog, so the address of the spec stays the same
  // when the owning pointer is moved into the result.
  options.dialogTemplate = &dialog->spec;
  {
    const CreationScope creating;
    dialog->native = platform::NativeDialog::create(options);
  }
  if (dialog->native == nullptr) return made;
  initialiseDialogFields(*dialog);
  // This must follow initialiseDialogFields, whose records the numeric controls keep, and precede
  // WDialogExtras, whose settings it would otherwise wipe.
  zeroFieldRecords(*dialog);
  WDialogExtras(*dialog, resourceId, -1);
  made.templates = columnTemplates(*dialog->native);
  made.dialog = std::move(dialog);
  return made;
}

}  // namespace orva
