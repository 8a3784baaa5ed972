#pragma once
// Images shown in dialog fields: the program's bitmap and icon resources, and the graphics
// layer's memory bitmaps and picture slots.

namespace orva {

// Shows an image in a static or button field: kind 1 the bitmap resource image, 2 the icon
// resource image (0: "ICON1"), 3 a copy of memory bitmap image, 4 the metafile of picture slot
// image 1..20, 5 the metafile resource image; other kinds are 1.
void WDialogPutImage(int field, int image, int kind = 1);

// Shows an image (kinds of WDialogPutImage, 4 a picture slot) in a static or button field: -1 for
// another field or a metafile on a button, -2 when there is no such image.
void YYFieldPutImage(int& field, int image, int kind);

}  // namespace orva
