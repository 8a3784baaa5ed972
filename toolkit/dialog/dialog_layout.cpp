// The layout of resizable dialogs (see dialog_layout.h).

#include "toolkit/dialog/dialog_layout.h"

#include "platform/qt/window_styles.h"

namespace orva {

namespace {

using platform::ControlClass;
using platform::PixelRect;

// Spin buttons and scroll bars (size grips among them) take no part in the layout.
bool laidOut(const platform::NativeDialog& native, int index) {
  const ControlClass c = native.fieldTemplate(index).controlClass;
  return c != ControlClass::UpDown && c != ControlClass::ScrollBar;
}

// Equal edges count as contained, so two fields with the same rectangle contain each other.
bool contains(const PixelRect& outer, const PixelRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right && outer.bottom >= inner.bottom;
}

// The anchor bits along one axis: near and far are the edges (left/right or top/bottom).
int axisAnchors(int rNear, int rFar, int oNear, int sNear, int sFar, bool both, int nearBit, int farBit) {
  // Take a stretch field from 10 to 100 with both set. A field from 10 to 100 gets the far bit and
  // grows; one from 50 to 100 gets both bits and moves; one starting at 20 inside a frame from 10
  // to 100 gets none and stays.
  if (both && rFar == sFar) {
    if (rNear != sNear || oNear == sNear) return farBit | (oNear != sNear ? nearBit : 0);
    return 0;
  }
  // Otherwise only what starts at or beyond the stretch field's far edge moves, with both edges
  // and so at the same size.
  return rNear >= sFar ? (nearBit | farBit) : 0;
}

}  // namespace

void setUpResizableLayout(LoadedDialog& dialog, int stretchId, int both) {
  platform::NativeDialog& native = *dialog.native;
  const int stretch = native.fieldIndex(stretchId);
  if (stretch < 0) return;
  dialog.record.stretchField = stretchId;
  const PixelRect s = native.fieldRect(stretch);
  const int width = native.clientWidth();
  const int height = native.clientHeight();
  auto& fields = dialog.fields;
  for (int index = 0; index < native.fieldCount(); ++index) {
    if (!laidOut(native, index)) continue;
    FieldRecord& field = fields[static_cast<std::size_t>(index)];
    PixelRect r = native.fieldRect(index);
    // r may be replaced by a surrounding frame below, while axisAnchors also needs the field's own
    // near edge.
    const PixelRect o = r;
    // The margins come from the field's own rectangle, before a frame can replace r, because
    // layOutResizableDialog applies them to the field itself.
    field.rightMargin = width - r.right;
    field.bottomMargin = height - r.bottom;
    // Frames around the stretch field grow with it; a field inside a frame moves as its frame.
    for (int other = 0; other < native.fieldCount(); ++other) {
      if (other == index || !laidOut(native, other)) continue;
      const PixelRect around = native.fieldRect(other);
      if (!contains(around, r)) continue;
      if (index == stretch) {
        // Bits are added with |= because the frame's own pass may come before or after this one,
        // and must not lose them.
        fields[static_cast<std::size_t>(other)].anchors |= kAnchorRight | kAnchorBottom;
      } else if (!contains(around, s)) {
        // Later fields are then tested against the frame, so with nested frames r ends as the
        // outermost one that does not hold the stretch field.
        r = around;
      }
    }
    if (index == stretch) {
      field.anchors |= kAnchorRight | kAnchorBottom;
      continue;
    }
    field.anchors |= axisAnchors(r.left, r.right, o.left, s.left, s.right, both != 0, kAnchorLeft, kAnchorRight);
    field.anchors |= axisAnchors(r.top, r.bottom, o.top, s.top, s.bottom, both != 0, kAnchorTop, kAnchorBottom);
    const platform::ControlTemplate& spec = native.fieldTemplate(index);
    if (spec.controlClass == ControlClass::Static) {
      const unsigned int type = spec.style & platform::kStaticTypeMask;
      // A horizontal etched line may move down but not grow thicker, so the bottom bit stays only
      // together with the top bit; the vertical line is treated likewise across.
      if (type == platform::kSsEtchedHorz && (field.anchors & kAnchorTop) == 0) field.anchors &= ~kAnchorBottom;
      if (type == platform::kSsEtchedVert && (field.anchors & kAnchorLeft) == 0) field.anchors &= ~kAnchorRight;
    }
  }
  native.setResizable(dialog.record.createdWidth, dialog.record.createdHeight);
}

void layOutResizableDialog(LoadedDialog& dialog, int width, int height) {
  platform::NativeDialog& native = *dialog.native;
  for (int index = 0; index < native.fieldCount(); ++index) {
    const FieldRecord& field = dialog.fields[static_cast<std::size_t>(index)];
    if (field.anchors == 0 || !laidOut(native, index)) continue;
    PixelRect r = native.fieldRect(index);
    // The distance from the right edge to where its margin now puts it. A field ending at 150 in a
    // width of 200 has margin 50; at width 260, dx is 260 - 150 - 50 = 60. With both horizontal
    // bits it moves by 60, with the right bit alone it becomes 60 wider.
    const int dx = width - r.right - field.rightMargin;
    const int dy = height - r.bottom - field.bottomMargin;
    if ((field.anchors & kAnchorLeft) != 0) r.left += dx;
    if ((field.anchors & kAnchorRight) != 0) r.right += dx;
    if ((field.anchors & kAnchorTop) != 0) r.top += dy;
    if ((field.anchors & kAnchorBottom) != 0) r.bottom += dy;
    native.setFieldRect(index, r);
  }
}

}  // namespace orva
