#pragma once
// Stand-in for the stroke fonts until they exist: the current stroke font's number and file name,
// and YYFontStandard, which makes the standard font "standard.chr" (font number 8) current
// without glyphs. The stroke-font tables replace this file and text_standin.cpp.

#include "base/fixed_text.h"

#include <cstdint>

namespace orva {

struct StrokeFontTable {
  std::int32_t fontNumber = 0;
  FixedText<260> fileName;
};

StrokeFontTable& currentStrokeFont();

// Selector 0 (or absent) makes the standard stroke font current; 1 loads the second font slot,
// which text output never reads.
void YYFontStandard(int selector = 0);

}  // namespace orva
