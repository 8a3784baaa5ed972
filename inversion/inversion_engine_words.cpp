/*
 * Holds the engine's shared words, constructed at the first call.
 */
#include "inversion/inversion_engine_words.h"

namespace orva {

InversionEngineWords& inversionEngineWords() {
  static InversionEngineWords words;
  return words;
}

}  // namespace orva
