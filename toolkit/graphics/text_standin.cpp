/*
 * Keeps the one current stroke font in a function static that callers change through the returned
 * reference.
 */
#include "toolkit/graphics/text_standin.h"

namespace orva {

namespace {
constexpr int kBuiltInFontNumber = 8;
}  // namespace

StrokeFontTable& currentStrokeFont() {
  static StrokeFontTable font;
  return font;
}

void YYFontStandard(int selector) {
  if (selector == 1) return;
  currentStrokeFont().fontNumber = kBuiltInFontNumber;
  currentStrokeFont().fileName = "standard.chr";
}

}  // namespace orva
