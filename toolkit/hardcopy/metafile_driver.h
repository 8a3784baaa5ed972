#pragma once
// The metafile driver, device 11 (driver_table.h): the drawing requests recorded as a Windows
// metafile by option 27: 0 a plain WMF, 1 a placeable WMF (the default: the 22-byte header with
// the page's box and its checksum before the records), 2 an enhanced metafile (EMF). A WMF counts
// in 1/720 inch in the anisotropic mapping mode; an EMF in the pixels of its reference device
// (toolkit/graphics/picture_slots.h), its frame in 0.01 mm, its description "JQZ metafile
// driver", the title. Pens, dashes, fonts, colours and text follow the printer driver's rules
// (printer_state.h). The file is written when the hardcopy ends; a failed write reports error 2
// once and leaves no file. A hardcopy without a file name puts the picture on the clipboard
// (platform/qt/picture_clipboard.h) with a PNG of it; error 1094 when there is no clipboard.
//
// A shaded fill becomes pictures rather than a record per pixel: one for each run of rows whose
// pixels span the same columns (one for a rectangle), so a filled section stays small.

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYMetafileDriver(int opcode);

// Frees picture slot 1..20 (picture_slots.h): error 1060 "Invalid metafile handle" under
// "WMetafileDestroy" for a slot outside 1..20 (nothing else happens) and for a free slot (which
// is cleared all the same).
void WMetafileDestroy(int slot);

}  // namespace orva
