/*
 * Saves and restores drawing attributes and the clip rectangle in slots held by the graphics
 * state. Codes 0 and 1 form one pair; code 3 uses the area stored by code 2 or 4. A second save
 * overwrites the first, so pairs must not be nested.
 */
#include "toolkit/graphics/state_save.h"

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/units.h"

namespace orva {

namespace {

void saveArea(GraphicsState& s) { s.savedArea = {s.areaX0, s.areaY0, s.areaX1, s.areaY1}; }

bool clipCoversSurface(const GraphicsState& s) {
  // The clip box includes its last pixel: a surface 800 wide is covered when clipIX1 is at least
  // 799.
  return s.clipIX0 <= 0 && s.clipIY0 <= 0 && s.clipIX1 >= s.surfaceWidth - 1 && s.clipIY1 >= s.surfaceHeight - 1;
}

}  // namespace

void YYGraphicsStateSave(int code) {
  GraphicsState& s = graphicsState();
  SavedAttributes& saved = s.savedAttributes;
  const auto width = static_cast<float>(s.surfaceWidth);
  const auto height = static_cast<float>(s.surfaceHeight);
  switch (code) {
    case 0:
      // The values are matched by position, so this order must follow that of SavedAttributes.
      saved = {s.prevIndex, s.prevRgb, s.prevDevColour, s.curIndex, s.curRgb, s.curDevColour,
               s.lineType,  s.stacked, s.hatchStyle,    s.hatchDirection, s.hatchDensity};
      break;
    case 1:
      YYColourRestore(saved.prevIndex, saved.prevRgb, saved.prevDevColour, kColourBothSides);
      // Restored after the previous colour, so that the current one is the last set.
      YYColourRestore(saved.curIndex, saved.curRgb, saved.curDevColour, kColourBothSides);
      if (s.lineType != saved.lineType) YYLineTypeSet(saved.lineType);
      s.stacked = saved.stacked;
      s.hatchStyle = saved.hatchStyle;
      s.hatchDirection = saved.hatchDirection;
      s.hatchDensity = saved.hatchDensity;
      break;
    case 2:
      saveArea(s);
      break;
    case 3:
      // Fractions are scaled by the present surface size: 0.25 of 800 gives 200.
      YYClipSet(s.savedArea[0] * width, s.savedArea[1] * height, s.savedArea[2] * width, s.savedArea[3] * height);
      break;
    case 4:
      // Saved even when the clip stays as it is, so code 3 can follow in either case.
      saveArea(s);
      if (!clipCoversSurface(s)) YYClipSet(0.0f, 0.0f, width, height);
      break;
    default:
      break;
  }
}

}  // namespace orva
