// The head of a DXF drawing: the page's extent and limits, the line types, the text style and the
// layers.

#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/dxf_driver.h"
#include "toolkit/hardcopy/dxf_groups.h"

#include <array>
#include <string>

namespace orva {

namespace {

struct DxfLineType {
  const char* name;
  const char* description;  // 46 characters
  float length;
  std::array<float, 6> elements;
  int elementCount;
};

// The position in this array is the line type number less one (see dxfLineTypeName), so reordering
// or inserting entries changes which pattern a number selects.
constexpr std::array<DxfLineType, 7> kDxfLineTypes = {{
    {"DOT", "..............................................", 0.25f, {0.0f, -0.25f}, 2},
    {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __  ", 0.75f, {0.5f, -0.25f}, 2},
    {"DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ .  ", 1.0f, {0.5f, -0.25f, 0.0f, -0.25f}, 4},
    {"DIVIDE", "__ . . __ . . __ . . __ . . __ . . __ . . __  ", 1.25f,
     {0.5f, -0.25f, 0.0f, -0.25f, 0.0f, -0.25f}, 6},
    {"CENTER", "____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____", 2.0f, {1.25f, -0.25f, 0.25f, -0.25f}, 4},
    {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", 0.25f, {0.12f, -0.12f}, 2},
    {"PHANTOM", "____ _ _ ____ _ _ ____ _ _ ____ _ _ ____ _ _ _", 2.5f,
     {1.25f, -0.25f, 0.25f, -0.25f, 0.25f, -0.25f}, 6},
}};

// The LAYER table states its count as the literal "9"; change both together.
constexpr int kDxfLayerCount = 9;

// Takes the page in inches and uses it for both the extent and the limits, with the view centred
// on it: 8.5 by 11 gives the centre 4.25, 5.5. The current line type named here, DASHDOT, has to
// remain a name of kDxfLineTypes.
void dxfHeaderSection(float width, float height) {
  YYDxfPair("0", "SECTION");
  YYDxfPair("2", "HEADER");
  YYDxfPair("9", "$EXTMIN");
  YYDxfPair("10", "0.0");
  YYDxfPair("20", "0.0");
  YYDxfPair("9", "$EXTMAX");
  YYDxfReal("10", width);
  YYDxfReal("20", height);
  YYDxfPair("9", "$CECOLOR");
  YYDxfPair("62", "7");
  YYDxfPair("9", "$CELTYPE");
  YYDxfPair("6", "DASHDOT");
  YYDxfPair("9", "$VIEWCTR");
  YYDxfReal("10", width / 2.0f);
  YYDxfReal("20", height / 2.0f);
  YYDxfPair("9", "$LIMMIN");
  YYDxfPair("10", "0.0");
  YYDxfPair("20", "0.0");
  YYDxfPair("9", "$LIMMAX");
  YYDxfReal("10", width);
  YYDxfReal("20", height);
  YYDxfPair("0", "ENDSEC");
}

void dxfLineTypeTable() {
  YYDxfPair("0", "TABLE");
  YYDxfPair("2", "LTYPE");
  YYDxfPair("70", "9");
  // CONTINUOUS, which every layer names, is defined too: CAD readers expect it.
  YYDxfPair("0", "LTYPE");
  YYDxfPair("2", "CONTINUOUS");
  YYDxfPair("70", "0");
  YYDxfPair("3", "Solid line");
  YYDxfPair("72", "65");
  YYDxfPair("73", "0");
  YYDxfPair("40", "0.0");
  for (const DxfLineType& type : kDxfLineTypes) {
    YYDxfPair("0", "LTYPE");
    YYDxfPair("2", type.name);
    YYDxfPair("70", "0");
    YYDxfPair("3", type.description);
    YYDxfPair("72", "65");
    YYDxfInteger("73", type.elementCount);
    YYDxfReal("40", type.length);
    // Writes the first elementCount entries alone; the zeros that fill up the array would
    // otherwise be read as extra dots.
    for (int k = 0; k < type.elementCount; ++k) YYDxfReal("49", type.elements[static_cast<std::size_t>(k)]);
  }
  YYDxfPair("0", "ENDTAB");
}

void dxfStyleTable() {
  YYDxfPair("0", "TABLE");
  YYDxfPair("2", "STYLE");
  YYDxfPair("70", "1");
  YYDxfPair("0", "STYLE");
  YYDxfPair("2", "STANDARD");
  YYDxfPair("70", "0");
  YYDxfPair("40", "0");
  YYDxfPair("41", "1");
  YYDxfPair("50", "0");
  YYDxfPair("71", "0");
  YYDxfPair("42", "0");
  YYDxfPair("3", "txt");
  YYDxfPair("0", "ENDTAB");
}

// The layers are named "1" to "9". YYDxfEntity puts its entities on layer "1", so that name must
// stay defined.
void dxfLayerTable() {
  YYDxfPair("0", "TABLE");
  YYDxfPair("2", "LAYER");
  YYDxfPair("70", "9");
  for (int layer = 1; layer <= kDxfLayerCount; ++layer) {
    YYDxfPair("0", "LAYER");
    YYDxfPair("2", std::to_string(layer));
    YYDxfPair("70", "0");
    YYDxfPair("62", "7");
    YYDxfPair("6", "CONTINUOUS");
  }
  YYDxfPair("0", "ENDTAB");
}

}  // namespace

// Line types count from 1: 1 gives DOT and 7 PHANTOM. Any other number gives a null pointer, which
// the caller has to test before using the name.
const char* dxfLineTypeName(int lineType) {
  if (lineType < 1 || lineType > static_cast<int>(kDxfLineTypes.size())) return nullptr;
  return kDxfLineTypes[static_cast<std::size_t>(lineType - 1)].name;
}

// Writes the header and the tables, then opens the ENTITIES section and leaves it open, so
// entities can follow at once and the end of the drawing has to close it. The line types come
// before the layers that name them. Options 1 and 2 hold the page sides in points, so 612 by 792
// becomes 8.5 by 11 inches.
void YYDxfHead() {
  dxfHeaderSection(static_cast<float>(hardcopyOption(1)) / kDxfPointsPerInch,
                static_cast<float>(hardcopyOption(2)) / kDxfPointsPerInch);
  YYDxfPair("0", "SECTION");
  YYDxfPair("2", "TABLES");
  dxfLineTypeTable();
  dxfStyleTable();
  dxfLayerTable();
  YYDxfPair("0", "ENDSEC");
  YYDxfPair("0", "SECTION");
  YYDxfPair("2", "ENTITIES");
}

}  // namespace orva
