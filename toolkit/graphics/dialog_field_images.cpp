// Images shown in dialog fields (see dialog_field_images.h).

#include "toolkit/graphics/dialog_field_images.h"

#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/picture_slots.h"
#include "toolkit/resources/resource_bundle.h"

#include <optional>
#include <string>

namespace orva {

namespace {

using platform::ControlClass;
using platform::FieldImageKind;

constexpr int kErrorUnsupportedMetafile = 1061;

enum ImageSource : int { kBitmapResource = 1, kIconResource = 2, kMemoryBitmap = 3, kPicture = 4, kMetafileResource = 5 };

std::optional<std::string_view> bitmapResource(int id) {
  const auto found = resources().bitmaps.find(id);
  if (found == resources().bitmaps.end()) return std::nullopt;
  return resourceFile(found->second);
}

// Shows the image in the field: 0, or -1 for a field that shows no such image, -2 for an image
// that does not exist. Metafiles (pictures and metafile resources) exist neither as pictures of
// the recorder nor among the program's resources.
int putImage(platform::NativeDialog& native, int index, int image, int kind) {
  const ControlClass fieldClass = native.fieldTemplate(index).controlClass;
  if (fieldClass != ControlClass::Static && fieldClass != ControlClass::Button) return kFieldMissing;
  if (kind == kPicture || kind == kMetafileResource) return fieldClass == ControlClass::Button ? kFieldMissing : kFieldRefused;
  bool shown = false;
  if (kind == kMemoryBitmap) {
    const platform::Canvas* bitmap = bitmapSurface(image - 1);
    if (bitmap == nullptr) return kFieldRefused;
    shown = native.setFieldImage(index, *bitmap);
  } else {
    // The default icon's name: resource names are the same in any case.
    const std::optional<std::string_view> xpm =
        kind == kIconResource ? iconImage(image == 0 ? std::string("icon1") : std::to_string(image)) : bitmapResource(image);
    if (!xpm) return kFieldRefused;
    shown = native.setFieldImage(index, *xpm, kind == kIconResource ? FieldImageKind::Icon : FieldImageKind::Bitmap);
  }
  return shown ? 0 : kFieldMissing;
}

}  // namespace

void YYFieldPutImage(int& field, int image, int kind) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  if (kind < kBitmapResource || kind > kMetafileResource) kind = kBitmapResource;
  const int result = putImage(*dialog->native, index, image, kind);
  if (result != 0) field = result;
}

void WDialogPutImage(int field, int image, int kind) {
  int index = -1;
  if (routineField(field, index, "WDialogPutImage") == nullptr) return;
  if (kind == kPicture) {
    const bool slot = image >= 1 && image <= kPictureSlots;
    WErrorReport(slot ? kErrorUnsupportedMetafile : kErrorInvalidImage, "WDialogPutImage");
    return;
  }
  int put = field;
  YYFieldPutImage(put, image, kind);
  if (put == kFieldMissing) WErrorReport(kErrorInvalidField, "WDialogPutImage");
  if (put == kFieldRefused) WErrorReport(kErrorInvalidImage, "WDialogPutImage");
}

}  // namespace orva
